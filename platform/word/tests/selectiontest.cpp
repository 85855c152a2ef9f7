// The cursor and selection, driven the way the suite's automation drives a
// word processor: building an appraisal heading and tables, moving by word,
// line, cell and story, formatting at a bare cursor, form fields.

#include "platform/word/tests/wordtestsupport.h"

#include "platform/word/editing/linemetrics.h"
#include "platform/word/editing/selection.h"

#include <gtest/gtest.h>

using namespace word;
using namespace word::test;

namespace {

QString cell(const Document &doc, int table, int row, int column)
{
    const int c = doc.structure().cell(table, row, column);
    if (c < 0)
        return QStringLiteral("<none>");
    const auto [s, e] = doc.cellContent(c);
    return doc.plainText(s, e);
}

// One WordBasic "Bold": toggles the format of the selection or of what is
// typed next.
void toggleBold(Selection &sel)
{
    sel.setBold(!sel.charFormat().bold);
}

} // namespace

TEST(Selection, HeadingLinesFormattedAfterTyping)
{
    Document doc;
    Selection sel(doc);
    sel.insertText(QStringLiteral("Acme Ltd"));
    sel.insertParagraph();
    EXPECT_EQ(sel.moveLines(-1), 1);
    sel.moveToLineEnd(MoveMode::Extend);
    EXPECT_EQ(sel.text(), QStringLiteral("Acme Ltd"));
    toggleBold(sel);
    sel.setFontSize(12);
    sel.setAlignment(Alignment::Center);
    sel.setUnderline(true);
    EXPECT_EQ(sel.moveLines(1), 1);
    EXPECT_TRUE(sel.isEmpty());
    sel.insertText(QStringLiteral("Performance Appraisal"));
    const Structure &s = doc.structure();
    ASSERT_EQ(s.paragraphs.size(), 2u);
    EXPECT_TRUE(doc.charFormatAt(0).bold);
    EXPECT_EQ(doc.charFormatAt(0).sizeHalfPoints, 24);
    EXPECT_EQ(doc.charFormatAt(0).underline, Underline::Single);
    EXPECT_EQ(doc.paraFormatAt(s.paragraphs[0].end).alignment, Alignment::Center);
    EXPECT_FALSE(doc.charFormatAt(s.paragraphs[1].start).bold);
    EXPECT_EQ(doc.paraFormatAt(s.paragraphs[1].end).alignment, Alignment::Left);
}

TEST(Selection, FormatAtABareCursorAppliesToWhatIsTypedNext)
{
    Document doc;
    Selection sel(doc);
    sel.insertText(QStringLiteral("plain "));
    toggleBold(sel);
    sel.setFontSize(12);
    sel.insertText(QStringLiteral("Bold"));
    toggleBold(sel);
    sel.setFontSize(10);
    sel.insertText(QStringLiteral(" after"));
    EXPECT_FALSE(doc.charFormatAt(0).bold);
    EXPECT_TRUE(doc.charFormatAt(6).bold);
    EXPECT_EQ(doc.charFormatAt(6).sizeHalfPoints, 24);
    EXPECT_FALSE(doc.charFormatAt(11).bold);
    EXPECT_EQ(doc.charFormatAt(11).sizeHalfPoints, 20);
    // Moving the cursor drops a format set and not used.
    toggleBold(sel);
    sel.moveCharacters(-1);
    sel.moveCharacters(1);
    sel.insertText(QStringLiteral("!"));
    EXPECT_FALSE(doc.charFormatAt(doc.length() - 2).bold);
}

TEST(Selection, TwoColumnDetailsTableFilledByWordAndLineMoves)
{
    Document doc;
    Selection sel(doc);
    ASSERT_TRUE(sel.insertTable(7, 2));
    const char *labels[] = {"Employee Name:", "Job Title:",      "Department:",     "Appraisal Form Name:",
                            "Review Period:", "Reviewer Title:", "Salary Increase:"};
    const char *values[] = {"Ann Smith", "Clerk", "Sales", "Standard", "1/1 to 2/2", "Manager", ""};
    for (int r = 0; r < 7; ++r) {
        sel.insertText(QString::fromLatin1(labels[r]));
        EXPECT_EQ(sel.moveWords(1), 1);
        sel.insertText(QString::fromLatin1(values[r]));
        sel.moveLines(1);
        sel.moveWords(-1);
    }
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(cell(doc, 0, r, 0), QString::fromLatin1(labels[r])) << r;
        EXPECT_EQ(cell(doc, 0, r, 1), QString::fromLatin1(values[r])) << r;
    }
    // The last word move went back into the last cell; below it the cursor
    // leaves the table.
    EXPECT_TRUE(sel.isInTable());
    sel.moveLines(1);
    EXPECT_FALSE(sel.isInTable());
    QString why;
    EXPECT_TRUE(doc.checkInvariants(&why)) << qPrintable(why);
}

TEST(Selection, RatingGridWithOutsideBorder)
{
    Document doc;
    Selection sel(doc);
    const int questions = 3;
    const int ratings[] = {0, 5, 2};
    ASSERT_TRUE(sel.insertTable(questions + 1, 7));
    sel.moveWords(1);
    sel.insertText(QStringLiteral("n/a"));
    for (int k = 1; k <= 5; ++k) {
        sel.moveWords(1);
        sel.insertText(QString::number(k));
        sel.setAlignment(Alignment::Center);
    }
    sel.moveLines(1);
    for (int n = 1; n <= questions; ++n) {
        ASSERT_TRUE(sel.moveToRowStart());
        sel.insertText(QStringLiteral("%1. Question").arg(n));
        for (int k = 0; k < ratings[n - 1] + 1; ++k)
            sel.moveWords(1);
        sel.insertText(QStringLiteral("\u2022"));
        sel.moveLines(1);
    }
    EXPECT_EQ(cell(doc, 0, 0, 1), QStringLiteral("n/a"));
    EXPECT_EQ(cell(doc, 0, 0, 6), QStringLiteral("5"));
    for (int n = 1; n <= questions; ++n) {
        EXPECT_EQ(cell(doc, 0, n, 0), QStringLiteral("%1. Question").arg(n));
        EXPECT_EQ(cell(doc, 0, n, ratings[n - 1] + 1), QStringLiteral("\u2022")) << n;
    }
    // Select the whole grid and put a border around it.
    sel.moveLines(-(questions + 1));
    ASSERT_TRUE(sel.moveToRowStart());
    ASSERT_TRUE(sel.moveToRowEnd(MoveMode::Extend));
    EXPECT_EQ(sel.moveLines(questions, MoveMode::Extend), questions);
    const auto block = sel.cellBlock();
    ASSERT_TRUE(block);
    EXPECT_EQ(block->firstRow, 0);
    EXPECT_EQ(block->lastRow, questions);
    EXPECT_EQ(block->firstColumn, 0);
    EXPECT_EQ(block->lastColumn, 6);
    ASSERT_TRUE(sel.setOutsideBorders(Border::single()));
    const Structure &s = doc.structure();
    const RowFormat &top = doc.rowFormatAt(s.rows[0].end);
    const RowFormat &bottom = doc.rowFormatAt(s.rows[size_t(questions)].end);
    EXPECT_EQ(top.cells[3].top.style, BorderStyle::Single);
    EXPECT_EQ(top.cells[0].left.style, BorderStyle::Single);
    EXPECT_EQ(top.cells[6].right.style, BorderStyle::Single);
    EXPECT_EQ(bottom.cells[3].bottom.style, BorderStyle::Single);
    EXPECT_EQ(top.cells[3].bottom.style, BorderStyle::None);
}

TEST(Selection, CellMovesAndTypingIntoATableAddedAtTheCursor)
{
    Document doc;
    Selection sel(doc);
    sel.insertText(QStringLiteral("Title"));
    sel.moveToStoryEnd();
    sel.insertParagraph();
    ASSERT_TRUE(sel.insertTable(1, 2));
    sel.setItalic(true);
    sel.insertText(QStringLiteral("Weighting: 20%"));
    EXPECT_EQ(sel.moveCells(1), 1);
    sel.insertText(QStringLiteral("Score: 3"));
    EXPECT_EQ(sel.moveWords(-2, MoveMode::Extend), 2);
    sel.setAlignment(Alignment::Right);
    EXPECT_EQ(sel.moveCells(1), 0);
    EXPECT_EQ(cell(doc, 0, 0, 0), QStringLiteral("Weighting: 20%"));
    EXPECT_EQ(cell(doc, 0, 0, 1), QStringLiteral("Score: 3"));
    EXPECT_TRUE(doc.charFormatAt(doc.cellContent(doc.structure().cell(0, 0, 0)).first).italic);
    const int second = doc.structure().cell(0, 0, 1);
    EXPECT_EQ(doc.paraFormatAt(doc.cellContent(second).second).alignment, Alignment::Right);
    // Down and out of the table, to the paragraph after it; then the story's end.
    EXPECT_EQ(sel.moveLines(1), 1);
    EXPECT_FALSE(sel.isInTable());
    sel.insertText(QStringLiteral("after"));
    sel.moveToStoryStart();
    EXPECT_EQ(sel.position(), 0);
    sel.moveToStoryEnd(MoveMode::Extend);
    EXPECT_EQ(sel.end(), doc.length() - 1);
    EXPECT_TRUE(sel.text().startsWith(QLatin1String("Title")));
}

TEST(Selection, WordAndCharacterMoves)
{
    Document doc;
    Selection sel(doc);
    sel.insertText(QStringLiteral("Hello, world  again.\rNext"));
    sel.moveToStoryStart();
    const int stops[] = {5, 7, 14, 19, 20, 21};
    for (int stop : stops) {
        sel.moveWords(1);
        EXPECT_EQ(sel.position(), stop);
    }
    sel.moveWords(-1);
    EXPECT_EQ(sel.position(), 20);
    sel.moveWords(-2);
    EXPECT_EQ(sel.position(), 14);
    sel.moveCharacters(3, MoveMode::Extend);
    EXPECT_EQ(sel.text(), QStringLiteral("aga"));
    sel.moveCharacters(1);
    EXPECT_TRUE(sel.isEmpty());
    EXPECT_EQ(sel.position(), 17);
    // Across a table the cursor never rests before a row mark.
    Document table;
    Selection t(table);
    t.insertTable(2, 2);
    for (int i = 0; i < 8; ++i) {
        t.moveCharacters(1);
        EXPECT_NE(table.charAt(t.position()), marks::Row);
    }
    for (int i = 0; i < 8; ++i) {
        t.moveCharacters(-1);
        EXPECT_NE(table.charAt(t.position()), marks::Row);
    }
}

TEST(Selection, FormFieldsBookmarksAndSearch)
{
    Document doc;
    Selection sel(doc);
    sel.insertText(QStringLiteral("Dear "));
    FormField ff;
    ff.name = QStringLiteral("b001234567890");
    ff.helpText = ff.name;
    ff.defaultText = QStringLiteral("Name");
    const int id = sel.insertFormField(ff, ff.defaultText);
    ASSERT_GE(id, 0);
    sel.insertText(QStringLiteral(", welcome."));
    EXPECT_EQ(textOf(doc), QStringLiteral("Dear Name, welcome.\n"));
    ASSERT_TRUE(sel.selectBookmark(QStringLiteral("B001234567890")));
    EXPECT_EQ(sel.text(), QStringLiteral("Name"));
    // Changing the options leaves the result; the result is set on its own.
    FormField options = *doc.field(id).formField;
    options.defaultText = QStringLiteral("Other");
    ASSERT_TRUE(doc.setFormField(id, options));
    EXPECT_EQ(doc.fieldResult(id), QStringLiteral("Name"));
    doc.setFieldResult(id, QStringLiteral("Ann"));
    EXPECT_EQ(textOf(doc), QStringLiteral("Dear Ann, welcome.\n"));
    // Going to the bookmark and clearing deletes the field and its bookmark.
    ASSERT_TRUE(sel.selectBookmark(ff.name));
    sel.deleteSelection();
    EXPECT_TRUE(doc.formFields().empty());
    EXPECT_FALSE(doc.bookmark(ff.name));
    EXPECT_EQ(textOf(doc), QStringLiteral("Dear , welcome.\n"));
    // Search selects the hit; highlighting applies to it.
    sel.moveToStoryStart();
    ASSERT_TRUE(sel.find(QStringLiteral("welcome")));
    EXPECT_EQ(sel.text(), QStringLiteral("welcome"));
    sel.setHighlight(QColor(0, 255, 0));
    EXPECT_EQ(doc.colors().color(doc.charFormatAt(sel.start()).highlight), QColor(0, 255, 0));
    sel.setHighlight(QColor());
    EXPECT_EQ(doc.charFormatAt(sel.start()).highlight, 0);
    EXPECT_FALSE(sel.find(QStringLiteral("absent")));
    ASSERT_TRUE(sel.addBookmark(QStringLiteral("greeting")));
    EXPECT_EQ(doc.plainText(doc.bookmark(QStringLiteral("greeting"))->start,
                            doc.bookmark(QStringLiteral("greeting"))->end),
              QStringLiteral("welcome"));
}

TEST(Selection, SelectionFollowsEditsMadeThroughTheDocument)
{
    Document doc;
    doc.insertText(0, QStringLiteral("abc def"), CharFormat{});
    Selection sel(doc);
    sel.select(4, 7);
    doc.insertText(0, QStringLiteral("xx"), CharFormat{});
    EXPECT_EQ(sel.text(), QStringLiteral("def"));
    doc.remove(0, 3);
    EXPECT_EQ(sel.text(), QStringLiteral("def"));
}

namespace {

// Lines of at most four characters, as a narrow view would lay them out.
class FourPerLine : public LineMetrics
{
public:
    std::vector<int> lineStarts(const Document &, int start, int mark) const override
    {
        std::vector<int> out;
        for (int p = start; p < mark || p == start; p += 4)
            out.push_back(p);
        return out;
    }
};

} // namespace

TEST(Selection, LinesFollowTheViewsLayout)
{
    Document doc;
    Selection sel(doc);
    sel.insertText(QStringLiteral("abcdefghij\rxy"));
    FourPerLine metrics;
    sel.setLineMetrics(&metrics);
    sel.setPosition(1);
    EXPECT_EQ(sel.moveLines(1), 1);
    EXPECT_EQ(sel.position(), 5);
    sel.moveToLineEnd(MoveMode::Extend);
    EXPECT_EQ(sel.text(), QStringLiteral("fg"));
    EXPECT_EQ(sel.moveLines(2), 2);
    EXPECT_EQ(sel.position(), 13); // "xy" is shorter: its end
    EXPECT_EQ(sel.moveLines(-1), 1);
    EXPECT_EQ(sel.position(), 10); // the end of "ij", short of the column kept
    sel.setLineMetrics(nullptr);
    sel.moveToLineStart();
    EXPECT_EQ(sel.position(), 0);
}

TEST(Selection, ParagraphMovesAndDeletingCharacters)
{
    Document doc;
    Selection sel(doc);
    sel.insertText(QStringLiteral("one\rtwo\rthree"));
    sel.moveToStoryStart();
    EXPECT_EQ(sel.moveParagraphs(2), 2);
    EXPECT_EQ(sel.position(), 8);
    sel.moveCharacters(2);
    EXPECT_EQ(sel.moveParagraphs(-1), 1);
    EXPECT_EQ(sel.position(), 8);
    sel.deleteCharacter(false); // joins "two" and "three"
    EXPECT_EQ(textOf(doc), QStringLiteral("one\ntwothree\n"));
    sel.deleteCharacter(true);
    EXPECT_EQ(textOf(doc), QStringLiteral("one\ntwohree\n"));
    sel.moveToStoryEnd();
    sel.deleteCharacter(true); // the final paragraph mark stays
    EXPECT_EQ(textOf(doc), QStringLiteral("one\ntwohree\n"));
}
