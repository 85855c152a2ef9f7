#pragma once

#include "testsupport/core/missing.h"

#include <QByteArray>
#include <QString>

namespace testsupport {

// The shared test data from outside the project (files written by real word
// processors), read in place and never copied: TARVEL_FIXTURES, which the
// test environment sets, else the folder beside the source tree.
//
// fixturesFolder("rtf") is that folder's subfolder, or an empty text when it
// is absent; a test that needs it goes through TARVEL_REQUIRE_FIXTURES, which
// skips with a message where the folder is absent and fails under CI=true.
QString fixturesFolder(const QString &subfolder = QString());
// A file of the shared fixtures ("rtf/name.rtf"); empty when absent.
QString fixtureFile(const QString &relativePath);
// The bytes of a fixture file; empty when absent.
QByteArray fixtureBytes(const QString &relativePath);
// The message of a test that could not find the shared fixtures.
QString fixturesMissingReason(const QString &subfolder = QString());

} // namespace testsupport

// Declares `const QString var` as the fixtures' subfolder, or ends the test
// as TARVEL_MISSING does when it is absent.
#define TARVEL_REQUIRE_FIXTURES(var, subfolder) \
    const QString var = ::testsupport::fixturesFolder(subfolder); \
    if (var.isEmpty()) \
    TARVEL_MISSING(qPrintable(::testsupport::fixturesMissingReason(subfolder)))
