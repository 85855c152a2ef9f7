#pragma once

#include <gtest/gtest.h>

namespace testsupport {

// Makes a test fail when a member failed quietly (automation::quietly) on
// the test's thread and the test did not announce it with
// ExpectQuietFailures: a swallowed failure is otherwise invisible to a test
// that only checks what the member returned. Call it once before the tests
// run, from a test main or from a static initialiser in one test source:
//
//     [[maybe_unused]] static const bool quietFailuresWatched = (testsupport::failOnUnexpectedQuietFailures(), true);
//
// Further calls do nothing. Failures on threads the test starts are not
// seen (the count is per thread).
void failOnUnexpectedQuietFailures();

// The listener that failOnUnexpectedQuietFailures() installs: it resets
// the thread's count at each test's start and fails the test at its end
// when more quiet failures happened than the test announced.
class QuietFailureListener : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo &test) override;
    void OnTestEnd(const ::testing::TestInfo &test) override;
};

// Announces the quiet failures that a test provokes on purpose: within the
// scope, exactly count of them (or at least one) must happen on this
// thread, else the test fails; those do not count as unexpected.
//
//     const testsupport::ExpectQuietFailures expect(1);
//     list.call("Load"); // the table is gone: Load ends quietly
class ExpectQuietFailures
{
public:
    explicit ExpectQuietFailures(int count);
    static ExpectQuietFailures atLeastOne();
    ~ExpectQuietFailures();

    ExpectQuietFailures(const ExpectQuietFailures &) = delete;
    ExpectQuietFailures &operator=(const ExpectQuietFailures &) = delete;

    // Quiet failures on this thread since the scope began.
    int seen() const;

private:
    ExpectQuietFailures(int least, int most);

    int m_before;
    int m_least;
    int m_most; // -1: no upper bound
};

} // namespace testsupport
