// The appraisal document as the editor builds it on both paths of the word
// processor, read back from the file it saved; and the ways out of a build
// that leave the window enabled.
#include "desktop/trellis/appraisaldocument.h"
#include "desktop/trellis/tests/trellistest.h"

#include "desktop/frame/settings/settingsstore.h"
#include "platform/word/model/document.h"
#include "platform/word/model/marks.h"
#include "platform/word/rtf/rtfreader.h"
#include "testsupport/core/scopedenv.h"

#include <QDir>
#include <QFile>
#include <QWidget>

namespace {

using trellis::AppraisalDocument;
using trellis::AppraisalDocumentInputs;
using trellis::TAppraisal;
using trellistest::TrellisTest;
using wordhelpers::WordInstallation;

std::unique_ptr<word::Document> readDocument(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    word::RtfReader reader;
    auto doc = reader.read(f.readAll());
    EXPECT_TRUE(doc) << reader.errorString().toStdString();
    return doc ? std::move(doc) : std::make_unique<word::Document>();
}

// The paragraphs outside tables, split at page breaks too.
QStringList outsideTables(const word::Document &doc)
{
    QStringList out;
    for (const auto &p : doc.structure().paragraphs)
        if (p.depth == 0)
            out << doc.plainText(p.start, p.end).split(u'\f');
    return out;
}

std::vector<int> topTables(const word::Document &doc)
{
    std::vector<int> out;
    const auto &tables = doc.structure().tables;
    for (std::size_t i = 0; i < tables.size(); ++i)
        if (tables[i].depth == 1)
            out.push_back(int(i));
    return out;
}

QString cellText(const word::Document &doc, int table, int row, int column)
{
    const int c = doc.structure().cell(table, row, column);
    if (c < 0)
        return QStringLiteral("<no cell>");
    const auto [start, end] = doc.cellContent(c);
    return doc.plainText(start, end);
}

int rowCount(const word::Document &doc, int table)
{
    return int(doc.structure().tables[std::size_t(table)].rows.size());
}

int columnCount(const word::Document &doc, int table)
{
    const auto &s = doc.structure();
    return int(s.rows[std::size_t(s.tables[std::size_t(table)].rows.front())].cells.size());
}

// Seven competencies: the first rated 0 and 5, the second without
// questions, the others one question each; level texts with tokens.
std::unique_ptr<TAppraisal> sevenCompetencies(bool rated)
{
    auto model = std::make_unique<TAppraisal>(QStringLiteral("Staff Appraisal"), 7);
    for (int i = 1; i <= 7; ++i) {
        trellis::TCompetencyItem &c = *model->item(i);
        c.title = QStringLiteral("Competency %1").arg(i);
        c.weighting = 10 + i;
        const std::vector<std::pair<const char *, int>> questions =
            i == 1   ? std::vector<std::pair<const char *, int>>{{"Plans work", 0}, {"Meets deadlines", 5}}
            : i == 2 ? std::vector<std::pair<const char *, int>>{}
                     : std::vector<std::pair<const char *, int>>{{"Helps others", i % 6}};
        c.questionCount = qint32(questions.size());
        for (std::size_t q = 0; q < questions.size(); ++q) {
            c.questions[q].title = QString::fromLatin1(questions[q].first);
            for (int k = 0; k < 5; ++k)
                c.questions[q].levels[std::size_t(k)] = QStringLiteral("#n reaches level %1 of %2").arg(k + 1).arg(i);
            c.questions[q].setRating(rated ? questions[q].second : 0);
        }
    }
    return model;
}

class DocumentTest : public TrellisTest
{
protected:
    AppraisalDocumentInputs inputs() const
    {
        AppraisalDocumentInputs in;
        in.organisation = QStringLiteral("Sample Trading Ltd");
        in.fullName = QStringLiteral("John Smith");
        in.jobTitle = QStringLiteral("Analyst");
        in.department = QStringLiteral("Sales Department");
        in.appraiser = QStringLiteral("Mary Jones");
        in.periodFrom = QStringLiteral("01/01/2026");
        in.periodTo = QStringLiteral("31/12/2026");
        in.file = QDir(m_tmp.path()).filePath(QStringLiteral("AppraisalTEST.DOC"));
        in.pronouns = {QStringLiteral("John"), trellis::PronounInputs::Male};
        return in;
    }
};

TEST_F(DocumentTest, BothPathsWriteTheirWordingsGridsAndBreaks)
{
    struct Case
    {
        const char *documentClass;
        QString version;
        QString competencies;
        QString overall;
        QString labelEnd;
        QString signature;
    };
    const Case cases[] = {
        {"Word.Document.6", WordInstallation::Word95, QStringLiteral("Performance Competencies"),
         QStringLiteral("Overall Competency Score: "), QString(),
         QStringLiteral("Employee Signature:  _______________________________       Date:")},
        {"Word.Document.8", WordInstallation::Word97, QStringLiteral("Performance Competencies: "),
         QStringLiteral("Overall Competencies Score: "), QStringLiteral(" "),
         QStringLiteral("Employee Signature:") + QString(40, u' ') + QStringLiteral("Date:")},
    };
    // No organisation in the settings: the heading says so.
    frame::WriteRegistryValue(QStringLiteral("Company"), QString());
    const QString bullet(QChar(0x2022));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.documentClass);
        registerWord(QString::fromLatin1(c.documentClass));
        auto model = sevenCompetencies(true);
        AppraisalDocumentInputs in = inputs();
        in.organisation = AppraisalDocument::OrganisationName();
        QFile::remove(in.file);
        QWidget window;
        ASSERT_TRUE(AppraisalDocument::CreatePreviewDocument(*model, in, c.version, &window));
        EXPECT_TRUE(window.isEnabled());
        const auto doc = readDocument(in.file);
        const QStringList outside = outsideTables(*doc);
        ASSERT_GE(outside.size(), 2);
        EXPECT_EQ(outside[0], QStringLiteral("-UNKNOWN-"));
        EXPECT_EQ(outside[1], QStringLiteral("Performance Appraisal"));

        // The details table, then a weighting table and a 7-column grid per competency.
        const std::vector<int> tables = topTables(*doc);
        ASSERT_EQ(tables.size(), 1u + 2 * 7);
        const QStringList labels{"Employee Name:", "Job Title:",      "Department:",     "Appraisal Form Name:",
                                 "Review Period:", "Reviewer Title:", "Salary Increase:"};
        const QStringList values{"John Smith",
                                 "Analyst",
                                 "Sales Department",
                                 "Staff Appraisal",
                                 "01/01/2026 to 31/12/2026",
                                 "Mary Jones",
                                 ""};
        for (int r = 0; r < 7; ++r) {
            EXPECT_EQ(cellText(*doc, tables[0], r, 0), labels[r] + c.labelEnd);
            EXPECT_EQ(cellText(*doc, tables[0], r, 1), values[r]);
        }
        for (int i = 1; i <= 7; ++i) {
            SCOPED_TRACE(i);
            trellis::TCompetencyItem &competency = *model->item(i);
            const int head = tables[std::size_t(2 * i - 1)];
            const int grid = tables[std::size_t(2 * i)];
            EXPECT_TRUE(cellText(*doc, head, 0, 0).endsWith(QStringLiteral("Weighting: %1%").arg(10 + i)));
            EXPECT_TRUE(
                cellText(*doc, head, 0, 1).endsWith(QStringLiteral("Score: ") + competency.CompetencyScoreText()));
            EXPECT_EQ(columnCount(*doc, grid), 7);
            ASSERT_EQ(rowCount(*doc, grid), competency.questionCount + 1);
            const QStringList header{"", "n/a", "1", "2", "3", "4", "5"};
            for (int col = 0; col < 7; ++col)
                EXPECT_EQ(cellText(*doc, grid, 0, col), header[col]);
            for (int n = 1; n <= competency.questionCount; ++n) {
                const trellis::TQuestionItem &q = competency.questions[std::size_t(n - 1)];
                EXPECT_EQ(cellText(*doc, grid, n, 0), QStringLiteral("%1. ").arg(n) + q.title);
                for (int col = 1; col < 7; ++col)
                    EXPECT_EQ(cellText(*doc, grid, n, col), col == q.rating() + 1 ? bullet : QString())
                        << "row " << n << " column " << col;
            }
            const QString narrative = competency.BuildNarrative(in.pronouns);
            if (!narrative.isEmpty()) {
                EXPECT_TRUE(outside.contains(narrative)) << narrative.toStdString();
            }
        }
        // The first competency: rating 0 in "n/a", rating 5 in the last column.
        EXPECT_EQ(cellText(*doc, tables[2], 1, 1), bullet);
        EXPECT_EQ(cellText(*doc, tables[2], 2, 6), bullet);
        EXPECT_EQ(rowCount(*doc, tables[4]), 1) << "no questions: the header row alone";

        // Breaks before the third and the seventh competency, and before the headings.
        EXPECT_EQ(doc->text().count(QChar(word::marks::PageBreak)), 3);
        const QString text = doc->plainText();
        const qsizetype first = text.indexOf(u'\f');
        const qsizetype second = text.indexOf(u'\f', first + 1);
        EXPECT_LT(text.indexOf(QStringLiteral("Competency 2")), first);
        EXPECT_LT(first, text.indexOf(QStringLiteral("Competency 3")));
        EXPECT_LT(text.indexOf(QStringLiteral("Competency 6")), second);
        EXPECT_LT(second, text.indexOf(QStringLiteral("Competency 7")));
        EXPECT_TRUE(outside.contains(c.competencies));
        EXPECT_TRUE(outside.contains(c.overall + AppraisalDocument::TotalsText(*model)))
            << outside.join(u'|').toStdString();
        for (const char *heading :
             {"Future Goals:", "Strengths & Weaknesses:", "Training Requirements:", "Employee Comments:", "Summary:"})
            EXPECT_TRUE(outside.contains(QString::fromLatin1(heading))) << heading;
        EXPECT_TRUE(outside.contains(c.signature));
        EXPECT_TRUE(
            outside.contains(QString(c.signature).replace(QStringLiteral("Employee"), QStringLiteral("Reviewer"))));
    }
}

TEST_F(DocumentTest, TotalsWithNothingRatedAndTheOrganisation)
{
    // Scores 0+5, none, 3, 4, 5, 0, 1: five rated questions of five points.
    auto rated = sevenCompetencies(true);
    EXPECT_EQ(AppraisalDocument::TotalsText(*rated), QStringLiteral("18/25 - 72.00%"));
    auto unrated = sevenCompetencies(false);
    EXPECT_EQ(AppraisalDocument::TotalsText(*unrated), QStringLiteral("0/0 - 0.00%"));
    frame::WriteRegistryValue(QStringLiteral("Company"), QStringLiteral("Tarvel Trading"));
    EXPECT_EQ(AppraisalDocument::OrganisationName(), QStringLiteral("Tarvel Trading"));

    // A new appraisal previewed before any rating is finished all the same.
    const AppraisalDocumentInputs in = inputs();
    ASSERT_TRUE(AppraisalDocument::CreatePreviewDocument(*unrated, in, WordInstallation::Word97, nullptr));
    const auto doc = readDocument(in.file);
    const QStringList outside = outsideTables(*doc);
    EXPECT_EQ(outside[0], QStringLiteral("Sample Trading Ltd"));
    EXPECT_TRUE(outside.contains(QStringLiteral("Overall Competencies Score: 0/0 - 0.00%")));
    EXPECT_TRUE(outside.contains(QStringLiteral("Reviewer Signature:") + QString(40, u' ') + QStringLiteral("Date:")));
}

TEST_F(DocumentTest, NoWordProcessorBuildsNothingAndTheWindowIsEnabledAgain)
{
    struct Case
    {
        const char *what;
        QString version;
        bool unregister;
    };
    const Case cases[] = {
        {"another version", WordInstallation::VersionUnknown, false},
        {"no version", QString(), false},
        {"Word 95 not creatable", WordInstallation::Word95, true},
        {"Word 97 not creatable", WordInstallation::Word97, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.unregister) {
            for (const char *progId : {"Word.Basic", "Word.Application"})
                m_registry.registry().deleteKey(registry::Hive::ClassesRoot, QString::fromLatin1(progId));
        }
        auto model = sevenCompetencies(true);
        const AppraisalDocumentInputs in = inputs();
        QFile::remove(in.file);
        QWidget window;
        EXPECT_FALSE(AppraisalDocument::CreatePreviewDocument(*model, in, c.version, &window));
        EXPECT_TRUE(window.isEnabled());
        EXPECT_FALSE(QFile::exists(in.file));
        EXPECT_FALSE(AppraisalDocument::PrintAppraisal(*model, in, c.version, &window));
        EXPECT_TRUE(window.isEnabled());
        EXPECT_TRUE(m_boxes.shown().isEmpty()) << "without a message";
    }
}

TEST_F(DocumentTest, AFailingWordProcessorLeavesTheWindowEnabled)
{
    // The document cannot be saved where the name points: the failure
    // travels on to the caller's box, and the window is usable again.
    auto model = sevenCompetencies(true);
    AppraisalDocumentInputs in = inputs();
    in.file = QDir(m_tmp.path()).filePath(QStringLiteral("no such folder/AppraisalX.DOC"));
    for (const QString &version : {WordInstallation::Word95, WordInstallation::Word97}) {
        SCOPED_TRACE(version.toStdString());
        QWidget window;
        EXPECT_THROW(AppraisalDocument::CreatePreviewDocument(*model, in, version, &window), std::exception);
        EXPECT_TRUE(window.isEnabled());
    }
}

TEST_F(DocumentTest, PrintingRebuildsTheDocumentAndPrintsIt)
{
    testsupport::TempDir printed;
    const testsupport::ScopedEnv pdf("TARVEL_PRINT_PDF_DIR", printed.path());
    for (const QString &version : {WordInstallation::Word95, WordInstallation::Word97}) {
        SCOPED_TRACE(version.toStdString());
        m_boxes.clear();
        auto model = sevenCompetencies(true);
        const AppraisalDocumentInputs in = inputs();
        QFile::remove(in.file);
        QWidget window;
        ASSERT_TRUE(AppraisalDocument::PrintAppraisal(*model, in, version, &window));
        EXPECT_TRUE(window.isEnabled());
        ASSERT_EQ(m_boxes.shown().size(), 1);
        EXPECT_EQ(m_boxes.shown().front().text, QStringLiteral("Appraisal Sent to Default Printer..."));
        EXPECT_EQ(m_boxes.shown().front().icon, frame::MessageIcon::Information);
        EXPECT_EQ(topTables(*readDocument(in.file)).size(), 15u);
    }
    const QStringList pdfs = QDir(printed.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 2);
    for (const QString &name : pdfs) {
        QFile f(QDir(printed.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.read(5), QByteArray("%PDF-"));
    }
}

} // namespace
