// The appraisal document, built and printed by the appraisal editor's
// calls on both paths; the document read back from the file it saved.
#include "callscript.h"
#include "wordtestsupport.h"

#include "platform/automation/object.h"
#include "platform/word/model/marks.h"
#include "testsupport/core/qtprinters.h"

#include <QDir>
#include <QFile>

using automation::Object;
using namespace wordtest;

namespace {

struct Question
{
    QString title;
    int rating;
};

struct Competency
{
    QString title;
    int weighting;
    QString score;
    std::vector<Question> questions;
    QString narrative;
};

const QStringList kLabels95{"Employee Name:", "Job Title:",      "Department:",     "Appraisal Form Name:",
                            "Review Period:", "Reviewer Title:", "Salary Increase:"};
const QStringList kValues{"Jane Smith", "Analyst", "Finance", "Annual Review", "01/01/2026 to 31/12/2026",
                          "John Boss",  ""};
const QStringList kHeadings{"Future Goals:\r\r", "Strengths & Weaknesses:\r\r", "Training Requirements:\r\r",
                            "Employee Comments:\r\r", "Summary:\r\r"};
const QString kTotals = QStringLiteral("42/70 - 60.00%");

// Seven competencies: page breaks come before the third and the seventh.
// The first has questions rated 0 and 5, the second none.
std::vector<Competency> competencies()
{
    std::vector<Competency> out;
    for (int i = 1; i <= 7; ++i) {
        Competency c{QStringLiteral("Competency %1").arg(i),
                     10 + i,
                     QStringLiteral("%1 / 10").arg(i),
                     {},
                     QStringLiteral("Jane does well at %1.").arg(i)};
        if (i == 1)
            c.questions = {{QStringLiteral("Plans work"), 0}, {QStringLiteral("Meets deadlines"), 5}};
        else if (i > 2)
            c.questions = {{QStringLiteral("Question of %1").arg(i), i % 6}};
        out.push_back(c);
    }
    return out;
}

bool breakBefore(int i)
{
    return i >= 3 && (i - 3) % 4 == 0;
}

QString q(const QString &text)
{
    return CallScript::quoted(text);
}

// ---- The WordBasic path ----------------------------------------------------

QStringList competencyTable95(const Competency &c)
{
    QStringList s{"InsertPara",
                  "Bold",
                  "Italic",
                  "Insert " + q(c.title),
                  "Bold",
                  "Italic",
                  "InsertPara",
                  "TableInsertTable NumColumns:=\"2\", NumRows:=\"1\", InitialColWidth:=\"Auto\", Format:=\"0\", "
                  "Apply:=\"167\"",
                  "Insert " + q(QStringLiteral(" Weighting: %1%").arg(c.weighting)),
                  "WordRight 1, 0",
                  "TableColumnWidth RulerStyle:=\"1\", ColumnWidth:=210",
                  "Italic",
                  "Insert " + q(" Score: " + c.score),
                  "Italic",
                  "RightPara",
                  "LineDown",
                  "InsertPara"};
    const int n = int(c.questions.size());
    s << QStringLiteral("TableInsertTable NumColumns:=\"7\", NumRows:=\"%1\", InitialColWidth:=\"Auto\", "
                        "Format:=\"0\", Apply:=\"167\"")
             .arg(n + 1)
      << "TableColumnWidth RulerStyle:=\"1\", ColumnWidth:=330"
      << "WordRight 1, 0"
      << "TableColumnWidth RulerStyle:=\"1\", ColumnWidth:=24"
      << "Insert \"n/a\"";
    for (int k = 1; k <= 5; ++k)
        s << "WordRight 1, 0"
          << "TableColumnWidth RulerStyle:=\"1\", ColumnWidth:=16" << QStringLiteral("Insert %1").arg(k)
          << "CenterPara";
    s << "LineDown 1";
    for (int i = 0; i < n; ++i) {
        s << "StartOfRow"
          << "Insert " + q(QStringLiteral("%1. %2").arg(i + 1).arg(c.questions[size_t(i)].title));
        for (int k = 0; k <= c.questions[size_t(i)].rating; ++k)
            s << "WordRight 1, 0";
        s << "Insert \"\\x95\""
          << "LineDown";
    }
    s << QStringLiteral("LineUp %1").arg(n + 1) << "StartOfRow"
      << "EndOfRow 1" << QStringLiteral("LineDown %1, 1").arg(n) << "BorderOutside 1"
      << "LineDown 1"
      << "InsertPara"
      << "Insert " + q(c.narrative) << "InsertPara";
    return s;
}

QStringList preview95(const QString &file)
{
    QStringList s{"FileNew",
                  "Insert \"Acme Ltd\"",
                  "InsertPara",
                  "LineUp 1",
                  "EndOfLine 1",
                  "Bold",
                  "FontSize 12",
                  "CenterPara",
                  "Underline",
                  "LineDown 1",
                  "Insert \"Performance Appraisal\"",
                  "InsertPara",
                  "LineUp 1",
                  "EndOfLine 1",
                  "Bold",
                  "FontSize 12",
                  "CenterPara",
                  "LineDown 1",
                  "InsertPara",
                  "TableInsertTable NumColumns:=\"2\", NumRows:=\"7\", InitialColWidth:=\"Auto\", Format:=\"0\", "
                  "Apply:=\"167\"",
                  "TableColumnWidth RulerStyle:=\"1\", ColumnWidth:=\"2.2\\\"\""};
    for (int r = 0; r < 7; ++r)
        s << "Insert " + q(kLabels95[r]) << "WordRight 1, 0"
          << "Insert " + q(kValues[r]) << "LineDown 1"
          << "WordLeft 1, 0";
    s << "LineDown 1"
      << "InsertPara";
    s << "Bold"
      << "FontSize 12"
      << "Insert \"Performance Competencies\""
      << "Bold"
      << "FontSize 10";
    const auto all = competencies();
    for (int i = 1; i <= int(all.size()); ++i) {
        if (breakBefore(i))
            s << "InsertBreak Type:=0";
        s << competencyTable95(all[size_t(i - 1)]);
    }
    s << "Bold"
      << "Insert \"Overall Competency Score: \""
      << "Bold"
      << "Insert " + q(kTotals);
    s << "InsertBreak Type:=0";
    for (const QString &h : kHeadings)
        s << "FontSize 12"
          << "Bold"
          << "Insert " + q(h);
    s << "FontSize 10";
    for (int i = 0; i < 4; ++i)
        s << "Insert \"\\r\"";
    s << "Insert " + q("Employee Signature:  _______________________________       Date:\r\r")
      << "Insert " + q("Reviewer Signature:  _______________________________       Date:\r\r");
    s << "FileSaveAs Name:=" + q(file) << "FileClose";
    return s;
}

// ---- The object-model path ---------------------------------------------------

QStringList competencyTable97(const Competency &c, int tableNumber)
{
    const QString t = QStringLiteral("ActiveDocument.Tables.Item(%1)").arg(tableNumber);
    const QString grid = QStringLiteral("ActiveDocument.Tables.Item(%1)").arg(tableNumber + 1);
    QStringList s{"Visible = True",
                  "Selection.EndKey Unit:=6",
                  "Selection.Font.Bold = True",
                  "Selection.Font.Italic = True",
                  "Selection.TypeText " + q(c.title),
                  "Selection.Font.Bold = False",
                  "Selection.EndKey Unit:=6",
                  "ActiveDocument.Tables.Add Range:=Selection.Range, NumRows:=1, NumColumns:=2",
                  t + ".AutoFormat Format:=0",
                  "Selection.TypeText " + q(QStringLiteral("Weighting: %1%").arg(c.weighting)),
                  "Selection.Font.Bold = False",
                  "Selection.Font.Italic = False",
                  "Selection.MoveRight Unit:=12, Count:=1",
                  "Selection.Font.Italic = True",
                  "Selection.TypeText Text:=" + q("Score: " + c.score),
                  "Selection.Font.Italic = False",
                  "Selection.MoveLeft Unit:=2, Count:=2, Extend:=1",
                  "Selection.ParagraphFormat.Alignment = 2",
                  "Selection.MoveDown Unit:=5, Count:=4",
                  "Selection.TypeParagraph",
                  "Selection.EndKey Unit:=6"};
    const int n = int(c.questions.size());
    s << QStringLiteral("ActiveDocument.Tables.Add Range:=Selection.Range, NumRows:=%1, NumColumns:=7").arg(n + 1)
      << grid + ".AutoFormat Format:=0";
    const int widths[] = {330, 24, 16, 16, 16, 16, 16};
    for (int col = 1; col <= 7; ++col)
        s << grid
                 + QStringLiteral(".Columns.Item(%1).SetWidth ColumnWidth:=%2, RulerStyle:=0")
                       .arg(col)
                       .arg(widths[col - 1]);
    const QStringList header{"n/a", "1", "2", "3", "4", "5"};
    for (int col = 2; col <= 7; ++col) {
        const QString cell = grid + QStringLiteral(".Cell(1, %1).Range").arg(col);
        s << cell + ".InsertAfter " + q(header[col - 2]) << cell + ".ParagraphFormat.Alignment = 1";
    }
    for (int i = 0; i < n; ++i) {
        const Question &question = c.questions[size_t(i)];
        s << grid + QStringLiteral(".Cell(%1, 1).Range.InsertAfter ").arg(i + 2)
                 + q(QStringLiteral("%1. %2").arg(i + 1).arg(question.title));
        const QString cell = grid + QStringLiteral(".Cell(%1, %2).Range").arg(i + 2).arg(question.rating + 2);
        s << cell + ".InsertAfter \"\\x95\"" << cell + ".ParagraphFormat.Alignment = 1";
    }
    for (int edge : {-1, -4, -3, -2})
        s << grid + QStringLiteral(".Borders.Item(%1).LineStyle = 1").arg(edge);
    s << "Selection.EndKey Unit:=6"
      << "Selection.Font.Italic = False"
      << "Selection.TypeText " + q("\r" + c.narrative + "\r\r") << "Selection.TypeParagraph"
      << "Selection.EndKey Unit:=6";
    return s;
}

QStringList preview97(const QString &file)
{
    QStringList s{"Documents.Add",
                  "Documents.Item(1).Paragraphs.Add",
                  "Documents.Item(1).Paragraphs.Add",
                  "Documents.Item(1).Paragraphs.Add",
                  "Selection.HomeKey Unit:=6",
                  "Selection.ParagraphFormat.Alignment = 1",
                  "Selection.Font.Size = 12",
                  "Selection.Font.Bold = True",
                  "Selection.Font.Underline = True",
                  "Selection.TypeText " + q("Acme Ltd\r"),
                  "Selection.Font.Underline = False",
                  "Selection.TypeText " + q("Performance Appraisal\r\r"),
                  "Selection.Font.Size = 10",
                  "Selection.Font.Bold = False",
                  "Selection.ParagraphFormat.Alignment = 0",
                  "ActiveDocument.Tables.Add Range:=Selection.Range, NumRows:=7, NumColumns:=2",
                  "ActiveDocument.Tables.Item(1).AutoFormat Format:=0",
                  "ActiveDocument.Tables.Item(1).Columns.Item(1).SetWidth ColumnWidth:=110, RulerStyle:=0"};
    for (int r = 0; r < 7; ++r) {
        s << QStringLiteral("ActiveDocument.Tables.Item(1).Cell(%1, 1).Range.InsertAfter ").arg(r + 1)
                 + q(kLabels95[r] + " ");
        s << QStringLiteral("ActiveDocument.Tables.Item(1).Cell(%1, 2).Range.InsertAfter ").arg(r + 1) + q(kValues[r]);
    }
    s << "Selection.EndKey Unit:=6"
      << "Selection.Font.Bold = True"
      << "Selection.Font.Size = 12"
      << "Selection.TypeText " + q("Performance Competencies: \r\r") << "Selection.Font.Bold = False"
      << "Selection.Font.Size = 10";
    const auto all = competencies();
    int table = 2;
    for (int i = 1; i <= int(all.size()); ++i) {
        if (breakBefore(i))
            s << "Selection.InsertBreak Type:=7";
        s << competencyTable97(all[size_t(i - 1)], table);
        table += 2;
    }
    s << "Selection.Font.Bold = True"
      << "Selection.TypeText " + q("\rOverall Competencies Score: " + kTotals) << "Selection.Font.Bold = False";
    s << "Selection.InsertBreak Type:=7"
      << "Selection.Font.Size = 12"
      << "Selection.Font.Bold = True";
    for (const QString &h : kHeadings)
        s << "Selection.TypeText " + q(h);
    s << "Selection.Font.Size = 10"
      << "Selection.Font.Bold = False";
    for (int i = 0; i < 4; ++i)
        s << "Selection.TypeText \"\\r\"";
    const QString blanks(40, u' ');
    s << "Selection.TypeText " + q("Employee Signature:" + blanks + "Date:\r\r")
      << "Selection.TypeText " + q("Reviewer Signature:" + blanks + "Date:\r\r");
    s << "Documents.Item(1).SaveAs " + q(file) << "Quit";
    return s;
}

// ---- Reading the document back ------------------------------------------------

std::vector<int> topTables(const word::Document &doc)
{
    std::vector<int> out;
    const auto &s = doc.structure();
    for (size_t i = 0; i < s.tables.size(); ++i)
        if (s.tables[i].depth == 1)
            out.push_back(int(i));
    return out;
}

int columnWidth(const word::Document &doc, int table, int column)
{
    const auto &s = doc.structure();
    return doc.rowFormatAt(s.rows[size_t(s.tables[size_t(table)].rows.front())].end).cellWidth(column);
}

word::CellFormat cellFormat(const word::Document &doc, int table, int row, int column)
{
    const auto &s = doc.structure();
    return doc.rowFormatAt(s.rows[size_t(s.tables[size_t(table)].rows[size_t(row)])].end).cells[size_t(column)];
}

enum class Path { Word95, Word97 };

class AppraisalDocumentTest : public WordServerTest, public testing::WithParamInterface<Path>
{
protected:
    bool is95() const { return GetParam() == Path::Word95; }

    void build()
    {
        const Object wp = Object::create(is95() ? "Word.Basic" : "Word.Application");
        CallScript(wp).run(is95() ? preview95(m_file) : preview97(m_file));
    }

    QString m_file = file("Appraisal1F2E3D4C.DOC");
};

TEST_P(AppraisalDocumentTest, TheHeadingAndTheDetailsTable)
{
    build();
    const auto doc = readDocument(m_file);
    const QStringList outside = paragraphsOutsideTables(*doc);
    ASSERT_GE(outside.size(), 2);
    EXPECT_EQ(outside[0], "Acme Ltd");
    EXPECT_EQ(outside[1], "Performance Appraisal");
    for (const char *text : {"Acme Ltd", "Performance Appraisal"}) {
        const word::CharFormat f = formatOf(*doc, text);
        EXPECT_TRUE(f.bold) << text;
        EXPECT_EQ(f.sizeHalfPoints, 24) << text;
        EXPECT_EQ(alignmentOf(*doc, text), word::Alignment::Center) << text;
    }
    EXPECT_NE(formatOf(*doc, "Acme Ltd").underline, word::Underline::None);
    EXPECT_EQ(formatOf(*doc, "Performance Appraisal").underline, word::Underline::None);

    const std::vector<int> tables = topTables(*doc);
    ASSERT_EQ(tables.size(), 1u + 2 * 7);
    const int details = tables[0];
    EXPECT_EQ(bodyParagraphs(*doc).count("[table 7 x 2]"), 1);
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(cellText(*doc, details, r, 0), is95() ? kLabels95[r] : kLabels95[r] + " ");
        EXPECT_EQ(cellText(*doc, details, r, 1), kValues[r]);
    }
    // 2.2 inches, or 110 points.
    EXPECT_EQ(columnWidth(*doc, details, 0), is95() ? 3168 : 2200);
}

TEST_P(AppraisalDocumentTest, EachCompetencyHasItsTablesAndNarrative)
{
    build();
    const auto doc = readDocument(m_file);
    const std::vector<int> tables = topTables(*doc);
    ASSERT_EQ(tables.size(), 15u);
    const auto all = competencies();
    const QString bullet(QChar(0x2022));
    for (size_t i = 0; i < all.size(); ++i) {
        const Competency &c = all[i];
        const int head = tables[1 + 2 * i];
        const int grid = tables[2 + 2 * i];
        const QString lead = is95() ? " " : "";
        EXPECT_EQ(cellText(*doc, head, 0, 0), lead + QStringLiteral("Weighting: %1%").arg(c.weighting));
        EXPECT_EQ(cellText(*doc, head, 0, 1), lead + "Score: " + c.score);
        EXPECT_TRUE(formatOf(*doc, "Score: " + c.score).italic);
        EXPECT_EQ(alignmentOf(*doc, "Score: " + c.score), word::Alignment::Right);
        const word::CharFormat title = formatOf(*doc, c.title + (is95() ? "\r" : ""));
        EXPECT_TRUE(title.bold && title.italic) << c.title;

        // The rating grid: a header row, then a row per question with the
        // bullet in the column of its rating (0 is "n/a").
        const int rows = int(c.questions.size()) + 1;
        ASSERT_EQ(int(doc->structure().tables[size_t(grid)].rows.size()), rows) << c.title;
        const QStringList header{"", "n/a", "1", "2", "3", "4", "5"};
        for (int col = 0; col < 7; ++col)
            EXPECT_EQ(cellText(*doc, grid, 0, col), header[col]) << c.title;
        for (int n = 0; n < int(c.questions.size()); ++n) {
            const Question &question = c.questions[size_t(n)];
            EXPECT_EQ(cellText(*doc, grid, n + 1, 0), QStringLiteral("%1. %2").arg(n + 1).arg(question.title));
            for (int col = 1; col < 7; ++col)
                EXPECT_EQ(cellText(*doc, grid, n + 1, col), col == question.rating + 1 ? bullet : QString())
                    << c.title << " row " << n + 1 << " column " << col;
        }
        // The rating columns' numbers are centred (and, on the object-model
        // path, "n/a" and the bullets too: each through its cell's range).
        auto cellAlignment = [&doc, grid](int row, int col) {
            const int cell = doc->structure().cell(grid, row, col);
            return doc->paraFormatAt(doc->structure().cells[size_t(cell)].end).alignment;
        };
        for (int col = 2; col < 7; ++col)
            EXPECT_EQ(cellAlignment(0, col), word::Alignment::Center) << c.title << " column " << col;
        EXPECT_EQ(cellAlignment(0, 1), is95() ? word::Alignment::Left : word::Alignment::Center);
        for (int n = 0; n < int(c.questions.size()) && !is95(); ++n)
            EXPECT_EQ(cellAlignment(n + 1, c.questions[size_t(n)].rating + 1), word::Alignment::Center);
        const int widths[] = {6600, 480, 320, 320, 320, 320, 320};
        for (int col = 0; col < 7; ++col)
            EXPECT_EQ(columnWidth(*doc, grid, col), widths[col]) << c.title << " column " << col;
        // Single borders on the four outer edges, none inside.
        const int last = rows - 1;
        EXPECT_TRUE(cellFormat(*doc, grid, 0, 0).top.isVisible());
        EXPECT_TRUE(cellFormat(*doc, grid, 0, 0).left.isVisible());
        EXPECT_TRUE(cellFormat(*doc, grid, last, 6).bottom.isVisible());
        EXPECT_TRUE(cellFormat(*doc, grid, last, 6).right.isVisible());
        EXPECT_TRUE(cellFormat(*doc, grid, last, 3).bottom.isVisible());
        EXPECT_FALSE(cellFormat(*doc, grid, 0, 0).right.isVisible());
        EXPECT_FALSE(cellFormat(*doc, grid, 0, 3).left.isVisible());
        EXPECT_FALSE(cellFormat(*doc, head, 0, 0).top.isVisible());
        EXPECT_TRUE(paragraphsOutsideTables(*doc).contains(c.narrative)) << c.narrative;
    }
    // The second competency has no questions: a header row only.
    EXPECT_EQ(doc->structure().tables[size_t(tables[4])].rows.size(), 1u);
}

TEST_P(AppraisalDocumentTest, PageBreaksScoreHeadingsAndSignatures)
{
    build();
    const auto doc = readDocument(m_file);
    // Before the third and the seventh competency, and before the headings.
    EXPECT_EQ(countMarks(*doc, word::marks::PageBreak), 3);
    const QString text = doc->plainText();
    const qsizetype third = text.indexOf("Competency 3");
    const qsizetype firstBreak = text.indexOf(u'\f');
    EXPECT_LT(text.indexOf("Jane does well at 2."), firstBreak);
    EXPECT_LT(firstBreak, third);
    const qsizetype secondBreak = text.indexOf(u'\f', firstBreak + 1);
    EXPECT_LT(text.indexOf("Jane does well at 6."), secondBreak);
    EXPECT_LT(secondBreak, text.indexOf("Competency 7"));

    const QString competencies = is95() ? "Performance Competencies" : "Performance Competencies: ";
    // A page break stands inside its paragraph: read the text on each side.
    QStringList outside;
    for (const QString &p : paragraphsOutsideTables(*doc))
        outside << p.split(u'\f');
    EXPECT_TRUE(outside.contains(competencies));
    EXPECT_TRUE(formatOf(*doc, competencies).bold);
    const QString score = (is95() ? "Overall Competency Score: " : "Overall Competencies Score: ") + kTotals;
    EXPECT_TRUE(outside.contains(score)) << outside.join('|');
    EXPECT_TRUE(formatOf(*doc, score.left(score.size() - kTotals.size())).bold);
    EXPECT_LT(text.lastIndexOf(u'\f'), text.indexOf("Future Goals:"));
    for (const QString &h : kHeadings)
        EXPECT_TRUE(outside.contains(h.left(h.size() - 2))) << h;
    // Bold toggles: the headings alternate, as the calls ask.
    for (qsizetype i = 0; i < kHeadings.size(); ++i) {
        const word::CharFormat f = formatOf(*doc, kHeadings[i].left(kHeadings[i].size() - 2));
        EXPECT_EQ(f.bold, is95() ? i % 2 == 0 : true) << kHeadings[i];
        EXPECT_EQ(f.sizeHalfPoints, 24) << kHeadings[i];
    }
    EXPECT_TRUE(text.contains(score + "\f"));
    const QString signature = is95() ? "Employee Signature:  _______________________________       Date:"
                                     : "Employee Signature:" + QString(40, u' ') + "Date:";
    EXPECT_TRUE(outside.contains(signature));
    EXPECT_TRUE(outside.contains(QString(signature).replace("Employee", "Reviewer")));
    EXPECT_EQ(formatOf(*doc, "Reviewer Signature:").sizeHalfPoints, 20);
}

TEST_P(AppraisalDocumentTest, PrintingRebuildsAndPrintsTheDocument)
{
    build();
    const Object wp = Object::create(is95() ? "Word.Basic" : "Word.Application");
    CallScript s(wp);
    if (is95())
        s.run({"FileOpen Name:=" + q(m_file), "FilePrint", "FileClose"});
    else
        s.run({"Documents.Add " + q(m_file), "Documents.Item(1).FilePrint", "Documents.Item(1).SaveAs " + q(m_file),
               "Quit"});
    const QStringList printed = printedFiles();
    ASSERT_EQ(printed.size(), 1);
    QFile pdf(QDir(printFolder()).filePath(printed.front()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    // Saved again, the document is whole.
    EXPECT_EQ(topTables(*readDocument(m_file)).size(), 15u);
}

INSTANTIATE_TEST_SUITE_P(BothPaths, AppraisalDocumentTest, testing::Values(Path::Word95, Path::Word97),
                         [](const auto &info) { return info.param == Path::Word95 ? "Word95" : "Word97"; });

} // namespace
