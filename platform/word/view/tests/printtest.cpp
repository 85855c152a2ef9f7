// Printing through Qt Print Support: to PDF files (read back with
// pdftotext), page by page as the view shows them, synchronously; the
// default printer's stand-in folder; page ranges; the print preview.

#include "viewtestsupport.h"

#include "platform/word/view/embedding/documentcontainer.h"
#include "platform/word/view/layout/documentlayout.h"
#include "platform/word/view/printing/documentpreview.h"
#include "platform/word/view/printing/documentprinter.h"
#include "platform/word/view/printing/printdestination.h"
#include "testsupport/core/filemodes.h"
#include "testsupport/core/scopedenv.h"

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace word;
using namespace word::test;

namespace {

QStringList linesOf(const QString &text)
{
    return text.split(QLatin1Char('\n'));
}

bool someLineHasAll(const QString &text, const QStringList &words)
{
    for (const QString &line : linesOf(text)) {
        bool all = true;
        for (const QString &w : words)
            all = all && line.contains(w);
        if (all)
            return true;
    }
    return false;
}

} // namespace

TEST(DocumentPrinter, PrintsTablesAndFormFieldsToPdf)
{
    QTemporaryDir dir;
    auto doc = readFile(viewFixture(QStringLiteral("appraisal-form.rtf")));
    ASSERT_TRUE(doc);
    const QString pdf = dir.filePath(QStringLiteral("form.pdf"));
    QString error;
    ASSERT_TRUE(DocumentPrinter::printToPdf(*doc, pdf, &error)) << error.toStdString();
    EXPECT_EQ(pdfPageCount(pdf), DocumentLayout(*doc).pageCount());
    const QString text = pdfText(pdf);
    for (const char *expected : {"Performance Appraisal", "Employee: Anna Smith", "Grade: Fair",
                                 "Notes in italic and highlighted text.", "End of the first page.", "Second page text."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // The table's cells stand side by side on their rows.
    EXPECT_TRUE(someLineHasAll(text, {QStringLiteral("Competency"), QStringLiteral("Weighting"), QStringLiteral("Score")}))
        << text.toStdString();
    EXPECT_TRUE(someLineHasAll(text, {QStringLiteral("Teamwork"), QStringLiteral("20%"), QStringLiteral("4")}));
    EXPECT_TRUE(text.contains(QStringLiteral("\u2612"))) << "the check box";
    // The second page holds only what follows the page break.
    const QStringList pages = text.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Second page")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Second page")));
}

TEST(DocumentPrinter, PrintsWordsFormFieldsInTablesOnLandscapePaper)
{
    TARVEL_REQUIRE_FIXTURES(rtfFixtures, RtfFixtures);
    QTemporaryDir dir;
    auto doc = readFile(rtfFixture(QStringLiteral("tdf152839_formtext.rtf")));
    ASSERT_TRUE(doc);
    const QString pdf = dir.filePath(QStringLiteral("landscape.pdf"));
    ASSERT_TRUE(DocumentPrinter::printToPdf(*doc, pdf));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(someLineHasAll(text, {QStringLiteral("FU"), QStringLiteral("(von-bis)"), QStringLiteral("Ablage am:")}))
        << text.toStdString();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"))
                       .match(QString::fromUtf8(info.readAllStandardOutput()));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());
}

TEST(DocumentPrinter, PrintingIsDoneWhenTheCallReturns)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("closed-at-once.pdf"));
    {
        auto doc = readFile(viewFixture(QStringLiteral("appraisal-form.rtf")));
        ASSERT_TRUE(DocumentPrinter::printToPdf(*doc, pdf));
        // The document is closed right after printing.
    }
    const QByteArray bytes = fileBytes(pdf);
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(pdfPageCount(pdf), 2);
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Second page text.")));
}

TEST(DocumentPrinter, PrintsThePrintersPageRange)
{
    QTemporaryDir dir;
    auto doc = readFile(viewFixture(QStringLiteral("appraisal-form.rtf")));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("range.pdf")));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 2);
    ASSERT_TRUE(DocumentPrinter::print(*doc, printer));
    EXPECT_EQ(pdfPageCount(printer.outputFileName()), 1);
    const QString text = pdfText(printer.outputFileName());
    EXPECT_TRUE(text.contains(QStringLiteral("Second page text.")));
    EXPECT_FALSE(text.contains(QStringLiteral("Performance Appraisal")));
}

TEST(DocumentPrinter, TheDefaultPrinterIsAFolderOfPdfFilesWhenTheEnvironmentSaysSo)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("printed"));
    const testsupport::ScopedEnv env(PrintDestination::environmentVariable, folder);
    auto doc = readFile(viewFixture(QStringLiteral("appraisal-form.rtf")));
    QString where, error;
    ASSERT_TRUE(DocumentPrinter::printToDefault(*doc, QStringLiteral("Appraisal: ../../Anna"), 1, &where, &error))
        << error.toStdString();
    EXPECT_EQ(QFileInfo(where).absolutePath(), QDir(folder).absolutePath());
    EXPECT_EQ(QFileInfo(where).fileName(), QStringLiteral("Appraisal ....Anna.pdf"));
    EXPECT_TRUE(pdfText(where).contains(QStringLiteral("Performance Appraisal")));
    // Another job makes another file; two copies, twice the pages.
    QString second;
    ASSERT_TRUE(DocumentPrinter::printToDefault(*doc, QStringLiteral("Appraisal: ../../Anna"), 2, &second));
    EXPECT_EQ(QFileInfo(second).fileName(), QStringLiteral("Appraisal ....Anna-2.pdf"));
    EXPECT_EQ(pdfPageCount(second), 4);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
}

// Printouts hold what documents hold: the folder levels the stand-in makes
// and the files it writes are the user's alone, whatever the umask.
TEST(DocumentPrinter, ThePrintFolderAndItsFilesAreTheUsersOnlyWhateverTheUmask)
{
    const testsupport::ScopedUmask umask(0);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("made/printed"));
    const testsupport::ScopedEnv env(PrintDestination::environmentVariable, folder);
    auto doc = readFile(viewFixture(QStringLiteral("appraisal-form.rtf")));
    QString where, error;
    ASSERT_TRUE(DocumentPrinter::printToDefault(*doc, QStringLiteral("Appraisal"), 1, &where, &error))
        << error.toStdString();
    EXPECT_EQ(testsupport::modeOf(dir.filePath(QStringLiteral("made"))), 0700u);
    EXPECT_EQ(testsupport::modeOf(folder), 0700u);
    EXPECT_EQ(testsupport::modeOf(where), 0600u);
}

struct StemCase
{
    const char *name;
    const char *job;
    const char *stem;
};

void PrintTo(const StemCase &c, std::ostream *os)
{
    *os << c.name;
}

class JobNames : public ::testing::TestWithParam<StemCase>
{};

TEST_P(JobNames, BecomeFileNamesInsideThePrintFolder)
{
    EXPECT_EQ(PrintDestination::fileStem(QString::fromUtf8(GetParam().job)), QString::fromUtf8(GetParam().stem));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JobNames,
    ::testing::Values(StemCase{"Plain", "Task - Call Anna", "Task - Call Anna"}, StemCase{"Empty", "", "Document"},
                      StemCase{"ParentFolders", "../..", "Document"},
                      StemCase{"AbsolutePath", "/etc/passwd", "etcpasswd"}, StemCase{"Separators", "a\\b:c*?", "abc"},
                      StemCase{"LeadingDot", ".hidden", "hidden"}, StemCase{"Letters", "Über  Größe", "Über Größe"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DocumentPrinter, WithoutAPrinterTheDefaultPrintSaysSo)
{
    const testsupport::ScopedEnv env(PrintDestination::environmentVariable, std::nullopt);
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer";
    Document doc;
    QString error;
    EXPECT_FALSE(DocumentPrinter::printToDefault(doc, QStringLiteral("x"), 1, nullptr, &error));
    EXPECT_EQ(error, QStringLiteral("There is no printer to print to."));
}

TEST(DocumentPrinter, AFileThatCannotBeWrittenIsAClearError)
{
    QTemporaryDir dir;
    Document doc;
    QString error;
    EXPECT_FALSE(DocumentPrinter::printToPdf(doc, dir.path(), &error));
    EXPECT_TRUE(error.contains(dir.path()));
    const QString below = dir.filePath(QStringLiteral("no-such-folder/x.pdf"));
    EXPECT_FALSE(DocumentPrinter::printToPdf(doc, below, &error));
    EXPECT_TRUE(error.contains(below)) << error.toStdString();
    // A folder standing where the print folder should be.
    QFile file(dir.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const testsupport::ScopedEnv env(PrintDestination::environmentVariable, file.fileName());
    EXPECT_FALSE(DocumentPrinter::printToDefault(doc, QStringLiteral("x"), 1, nullptr, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(DocumentPreview, ShowsThePagesAsTheyPrintFromACopy)
{
    auto doc = readFile(viewFixture(QStringLiteral("appraisal-form.rtf")));
    ASSERT_TRUE(doc);
    DocumentPreview preview(*doc);
    doc.reset(); // the preview keeps its own copy
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    ASSERT_TRUE(preview.previewWidget());
    preview.previewWidget()->updatePreview();
    EXPECT_EQ(preview.pageCount(), 2);
    preview.close();
}

TEST(DocumentPreview, OpensMaximisedAndFreesItselfWhenClosed)
{
    Document doc;
    QPointer<DocumentPreview> preview = DocumentPreview::open(doc);
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(preview.isNull());
}

TEST(DocumentContainer, PrintsTheDocumentItShows)
{
    QTemporaryDir dir;
    DocumentContainer container;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("container.pdf")));
    EXPECT_FALSE(container.print(printer)); // nothing to print yet
    ASSERT_TRUE(container.createObjectFromFile(viewFixture(QStringLiteral("appraisal-form.rtf"))));
    ASSERT_TRUE(container.print(printer)) << container.errorString().toStdString();
    EXPECT_TRUE(pdfText(printer.outputFileName()).contains(QStringLiteral("Anna Smith")));
}
