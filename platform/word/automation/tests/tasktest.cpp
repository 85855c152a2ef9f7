// The task editor's print: built through the application's WordBasic,
// printed by the application, closed without saving; the word processor
// stays running.
#include "callscript.h"
#include "wordtestsupport.h"

#include "platform/automation/object.h"
#include "testsupport/core/qtprinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

using automation::Object;
using namespace wordtest;

namespace {

class TaskPrintTest : public WordServerTest
{};

QStringList taskCalls(bool withDates)
{
    QStringList s{"FileNew", "FontSize 12", "Underline",  "Bold",      "Insert \"Acme Ltd\"",
                  "Bold",    "Underline",   "InsertPara", "InsertPara"};
    const QList<QPair<QString, QString>> lines{
        {"Subject:", "Renew the lease"},
        {"Due Date:", withDates ? "31/01/2027" : "None"},
        {"Date Start:", withDates ? "02/01/2027" : "None"},
        {"Status:", "Not Started"},
        {"Priority:", "High"},
    };
    for (const auto &[label, value] : lines)
        s << "Bold"
          << "Insert " + CallScript::quoted(label) << "Bold"
          << "Insert " + CallScript::quoted("\t" + value) << "InsertPara"
          << "InsertPara";
    s << "Insert " + CallScript::quoted("Call the landlord first.");
    return s;
}

TEST_F(TaskPrintTest, TheTaskIsPrintedAndTheWordProcessorLeftRunning)
{
    const Object app = Object::create("Word.Application");
    CallScript a(app);
    const Object wb(a.run("WordBasic"));
    CallScript w(wb);
    w.run(taskCalls(true));

    const QString text = a.run("ActiveDocument.Content.Text").toString();
    EXPECT_TRUE(text.startsWith("Acme Ltd\r\rSubject:\tRenew the lease\r\rDue Date:\t31/01/2027\r\r")) << text;
    EXPECT_TRUE(text.contains("Priority:\tHigh\r\rCall the landlord first.")) << text;
    a.run("PrintOut FileName:=\"\", Range:=0, Item:=0, Copies:=1, Pages:=\"\", PageType:=0, Collate:=True, "
          "Background:=True, PrintToFile:=False");
    w.run("FileClose 2");

    const QStringList printed = printedFiles();
    ASSERT_EQ(printed.size(), 1);
    const QString pdf = QDir(printFolder()).filePath(printed.front());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    f.close();
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (!pdftotext.isEmpty()) {
        QProcess p;
        p.start(pdftotext, {pdf, "-"});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString printedText = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(printedText.contains("Renew the lease")) << printedText;
        EXPECT_TRUE(printedText.contains("Call the landlord")) << printedText;
    }
    // Closed without saving, and still running.
    EXPECT_EQ(a.run("Documents.Count").toInt32(), 0);
    EXPECT_TRUE(w.tryRun("FileNew"));
}

TEST_F(TaskPrintTest, TheFormatsOfTheTaskSheet)
{
    const Object app = Object::create("Word.Application");
    CallScript a(app);
    CallScript w(Object(a.run("WordBasic")));
    w.run(taskCalls(false));
    a.run("ActiveDocument.SaveAs " + CallScript::quoted(file("task.doc")));
    const auto doc = readDocument(file("task.doc"));
    const word::CharFormat company = formatOf(*doc, "Acme Ltd");
    EXPECT_TRUE(company.bold);
    EXPECT_NE(company.underline, word::Underline::None);
    EXPECT_EQ(company.sizeHalfPoints, 24);
    EXPECT_TRUE(formatOf(*doc, "Subject:").bold);
    EXPECT_FALSE(formatOf(*doc, "\tRenew").bold);
    EXPECT_EQ(formatOf(*doc, "\tRenew").underline, word::Underline::None);
    EXPECT_TRUE(doc->plainText().contains("Due Date:\tNone\r\rDate Start:\tNone"));
}

TEST_F(TaskPrintTest, NoPrinterIsAnErrorTheCallerReports)
{
    const Object app = Object::create("Word.Application");
    CallScript a(app);
    CallScript(Object(a.run("WordBasic"))).run({"FileNew", "Insert \"x\""});
    // The print folder's place is taken by a file: nothing can be printed there.
    QFile taken(file("taken"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    testsupport::ScopedEnv folder("TARVEL_PRINT_PDF_DIR", file("taken"));
    EXPECT_FALSE(a.tryRun("PrintOut"));
    EXPECT_TRUE(printedFiles().isEmpty());
}

} // namespace
