#include "testsupport/automation/quietfailures.h"

#include "platform/automation/quietly.h"

#include <QString>

namespace testsupport {

using automation::QuietFailures;

namespace {

// The quiet failures of the running test that an ExpectQuietFailures scope
// accounted for.
thread_local int t_announced = 0;

} // namespace

void failOnUnexpectedQuietFailures()
{
    static const bool installed = [] {
        ::testing::UnitTest::GetInstance()->listeners().Append(new QuietFailureListener);
        return true;
    }();
    (void)installed;
}

void QuietFailureListener::OnTestStart(const ::testing::TestInfo &)
{
    QuietFailures::reset();
    t_announced = 0;
}

void QuietFailureListener::OnTestEnd(const ::testing::TestInfo &)
{
    const int unexpected = QuietFailures::count() - t_announced;
    if (unexpected > 0)
        ADD_FAILURE() << unexpected << " quiet failure(s) the test did not expect (announce them with "
                      << "testsupport::ExpectQuietFailures); the last: " << qPrintable(QuietFailures::last());
}

ExpectQuietFailures::ExpectQuietFailures(int count) : ExpectQuietFailures(count, count) {}

ExpectQuietFailures::ExpectQuietFailures(int least, int most)
    : m_before(QuietFailures::count()), m_least(least), m_most(most)
{}

ExpectQuietFailures ExpectQuietFailures::atLeastOne()
{
    return ExpectQuietFailures(1, -1);
}

ExpectQuietFailures::~ExpectQuietFailures()
{
    const int n = seen();
    if (n < m_least || (m_most >= 0 && n > m_most)) {
        const QString wanted = m_most < 0 ? QStringLiteral("at least %1").arg(m_least) : QString::number(m_least);
        ADD_FAILURE() << "expected " << qPrintable(wanted) << " quiet failure(s), saw " << n
                      << (n > 0 ? "; the last: " : "") << qPrintable(n > 0 ? QuietFailures::last() : QString());
    }
    t_announced += n;
}

int ExpectQuietFailures::seen() const
{
    return QuietFailures::count() - m_before;
}

} // namespace testsupport
