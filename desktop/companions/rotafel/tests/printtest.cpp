// Print: the task sheet through the word processor's WordBasic, printed to
// a PDF in the test's print folder and read back with pdftotext; dates as
// short dates or "None"; the box when the word processor cannot start.
#include "desktop/companions/rotafel/tests/rotafeltest.h"

#include "desktop/frame/settings/settingsstore.h"
#include "testsupport/core/missing.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace rotafel::testing {
namespace {

const QString pdftotextPath = QStringLiteral("/usr/bin/pdftotext");

class TaskPrint : public RotafelTest
{
protected:
    // The text of the one PDF printed so far as laid out, its lines with
    // their blanks run together, empty ones left out.
    QStringList printedLines()
    {
        const QStringList files = printedFiles();
        EXPECT_EQ(files.size(), 1) << files.join(u',').toStdString();
        if (files.isEmpty())
            return {};
        QProcess reader;
        reader.start(pdftotextPath,
                     {QStringLiteral("-layout"), QDir(printFolder()).filePath(files.first()), QStringLiteral("-")});
        EXPECT_TRUE(reader.waitForFinished(30000));
        QStringList lines;
        for (const QString &line : QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n'))
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        return lines;
    }
};

TEST_P(TaskPrint, TheTaskSheetComesOutWithItsDatesOrNone)
{
    if (!QFileInfo(pdftotextPath).isExecutable())
        TARVEL_MISSING("pdftotext is not installed (poppler-utils)");
    insertThreeTasks();
    frame::WriteRegistryValue(QStringLiteral("Company"), QStringLiteral("Acme Ltd"));
    struct Case
    {
        const char *id;
        QStringList lines;
    };
    const Case cases[] = {
        {"2",
         {"Acme Ltd", "Subject: Renew the lease", "Due Date: 31/01/2027", "Date Start: 03/01/2027",
          "Status: In Progress", "Priority: High", "Call the landlord first.", "Then the bank."}},
        // "None" chosen: no dates, whatever the pickers hold; no text.
        {"3",
         {"Acme Ltd", "Subject: Order paper", "Due Date: None", "Date Start: None", "Status: Postponed",
          "Priority: Normal"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        for (const QString &file : printedFiles())
            QDir(printFolder()).remove(file);
        const auto window = start({QString::fromLatin1(c.id)});
        window->mnuPrint->trigger();
        EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(printedLines(), c.lines);
        // Printing is no edit.
        EXPECT_FALSE(window->isChanged());
    }
}

TEST_P(TaskPrint, AWordProcessorThatCannotStartIsSaidSoAndNothingPrints)
{
    insertThreeTasks();
    tempRegistry().registry().deleteKey(registry::Hive::ClassesRoot, QStringLiteral("Word.Application"));
    const auto window = start({"2"});
    window->mnuPrint->trigger();
    // The program's box, then the error's own.
    const QStringList texts = boxes.texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(u'|').toStdString();
    EXPECT_EQ(texts.first(), u"Word cannot start itself. Printing cannot take place.");
    EXPECT_EQ(boxes.shown().first().icon, frame::MessageIcon::Error);
    EXPECT_FALSE(texts.last().isEmpty());
    EXPECT_TRUE(printedFiles().isEmpty());
    EXPECT_TRUE(window->isVisible());
}

SERVICE_ON_SQLITE(TaskPrint);

} // namespace
} // namespace rotafel::testing
