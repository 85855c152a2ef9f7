// The document model: editing the story, bookmarks that follow edits, form
// field results, tables, search.

#include "platform/word/tests/wordtestsupport.h"

#include <gtest/gtest.h>

using namespace word;
using namespace word::test;

namespace {

std::unique_ptr<Document> docFrom(const char* rtf)
{
    auto doc = readRtf(QByteArray(rtf));
    EXPECT_TRUE(doc);
    return doc;
}

void expectValid(const Document& doc)
{
    QString why;
    EXPECT_TRUE(doc.checkInvariants(&why)) << qPrintable(why);
}

} // namespace

TEST(Document, NewDocumentIsOneEmptyParagraph)
{
    Document doc;
    EXPECT_EQ(doc.length(), 1);
    EXPECT_EQ(doc.charAt(0), marks::Paragraph);
    EXPECT_FALSE(doc.isModified());
    expectValid(doc);
}

TEST(Document, InsertTextSplitsParagraphsAndKeepsTheirFormat)
{
    auto doc = docFrom(R"({\rtf1\pard\qc ab\par})");
    doc->insertText(1, QStringLiteral("1\r2\r\n3\n4\v5\f6\x01"), CharFormat{});
    EXPECT_EQ(textOf(*doc), QStringLiteral("a1\n2\n3\n4\v5\f6b\n"));
    for (const Structure::Paragraph& p : doc->structure().paragraphs)
        EXPECT_EQ(doc->paraFormatAt(p.end).alignment, Alignment::Center);
    EXPECT_TRUE(doc->isModified());
    expectValid(*doc);
}

TEST(Document, RemoveJoinsParagraphsButKeepsTableStructure)
{
    auto doc = docFrom(R"({\rtf1 one\par two\par\trowd\cellx1000\cellx2000\pard\intbl A1\par A2\cell B\cell\row\pard end\par})");
    // Across a paragraph mark: the paragraphs join.
    doc->remove(2, 5);
    EXPECT_EQ(textOf(*doc), QStringLiteral("onwo\nA1\nA2|B||end\n"));
    // From the text before the table into a cell: the marks stay.
    const int a1 = doc->plainText().indexOf(QLatin1String("A1"));
    const int b = doc->plainText().indexOf(QLatin1Char('B'));
    doc->remove(a1 + 1, b + 1);
    EXPECT_EQ(textOf(*doc), QStringLiteral("onwo\nA|||end\n"));
    expectValid(*doc);
    // A whole row goes with its marks.
    const Structure& s = doc->structure();
    const Structure::Row row = s.rows[0];
    doc->remove(row.start, row.end + 1);
    EXPECT_EQ(textOf(*doc), QStringLiteral("onwo\nend\n"));
    EXPECT_TRUE(doc->structure().tables.empty());
    // The final paragraph mark stays.
    doc->remove(0, doc->length());
    EXPECT_EQ(doc->length(), 1);
    expectValid(*doc);
}

TEST(Document, BookmarksFollowEditsAroundThem)
{
    Document doc;
    doc.insertText(0, QStringLiteral("0123456789"), CharFormat{});
    ASSERT_TRUE(doc.addBookmark(QStringLiteral("Mark"), 3, 6));
    ASSERT_TRUE(doc.addBookmark(QStringLiteral("Empty"), 8, 8));
    struct Step
    {
        const char* what;
        std::function<void()> edit;
        QString mark;
        int emptyAt;
    };
    const Step steps[] = {
        {"insert before", [&] { doc.insertText(1, QStringLiteral("ab"), {}); }, QStringLiteral("345"), 10},
        {"insert at its start", [&] { doc.insertText(5, QStringLiteral("S"), {}); }, QStringLiteral("345"), 11},
        {"insert inside", [&] { doc.insertText(8, QStringLiteral("in"), {}); }, QStringLiteral("34in5"), 13},
        {"insert at its end", [&] { doc.insertText(11, QStringLiteral("E"), {}); }, QStringLiteral("34in5"), 14},
        {"insert at the empty one", [&] { doc.insertText(14, QStringLiteral("Z"), {}); }, QStringLiteral("34in5"), 15},
        {"delete across its start", [&] { doc.remove(4, 8); }, QStringLiteral("in5"), 11},
    };
    for (const Step& step : steps) {
        step.edit();
        const auto mark = doc.bookmark(QStringLiteral("mark"));
        ASSERT_TRUE(mark) << step.what;
        EXPECT_EQ(doc.plainText(mark->start, mark->end), step.mark) << step.what;
        EXPECT_EQ(doc.bookmark(QStringLiteral("Empty"))->start, step.emptyAt) << step.what;
    }
    // Deleting all its text deletes the bookmark.
    const auto mark = doc.bookmark(QStringLiteral("Mark"));
    doc.remove(mark->start - 1, mark->end + 1);
    EXPECT_FALSE(doc.bookmark(QStringLiteral("Mark")));
    EXPECT_TRUE(doc.bookmark(QStringLiteral("Empty")));
    EXPECT_FALSE(doc.addBookmark(QString(), 0, 0));
    EXPECT_FALSE(doc.addBookmark(QStringLiteral("x"), 5, 2));
}

TEST(Document, FormFieldResults)
{
    Document doc;
    doc.insertText(0, QStringLiteral("Name: "), CharFormat{});
    FormField ff;
    ff.name = QStringLiteral("b00");
    const int id = doc.insertFormField(6, ff, QString(), CharFormat{});
    ASSERT_GE(id, 0);
    EXPECT_EQ(doc.fieldResult(id), Document::emptyTextResult());
    const auto b = doc.bookmark(QStringLiteral("b00"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->start, 6);
    EXPECT_EQ(b->end, 6 + 2 + 5);
    // A result of several paragraphs, then an empty one again.
    ASSERT_TRUE(doc.setFieldResult(id, QStringLiteral("a,\rb,\rc")));
    EXPECT_EQ(doc.fieldResult(id), QStringLiteral("a,\rb,\rc"));
    EXPECT_EQ(doc.structure().paragraphs.size(), 3u);
    const auto grown = doc.bookmark(QStringLiteral("b00"));
    EXPECT_EQ(grown->end - grown->start, 2 + 7);
    ASSERT_TRUE(doc.setFieldResult(id, QString()));
    EXPECT_EQ(doc.fieldResult(id), Document::emptyTextResult());
    EXPECT_EQ(doc.structure().paragraphs.size(), 1u);
    expectValid(doc);
    // Renaming moves the bookmark with it.
    FormField renamed = *doc.field(id).formField;
    renamed.name = QStringLiteral("Other");
    ASSERT_TRUE(doc.setFormField(id, renamed));
    EXPECT_FALSE(doc.bookmark(QStringLiteral("b00")));
    EXPECT_TRUE(doc.bookmark(QStringLiteral("Other")));
    EXPECT_EQ(doc.formFieldByName(QStringLiteral("other")), id);
    // Deleting the bookmarked field deletes field and bookmark.
    const auto all = doc.bookmark(QStringLiteral("Other"));
    doc.remove(all->start, all->end);
    EXPECT_TRUE(doc.formFields().empty());
    EXPECT_FALSE(doc.bookmark(QStringLiteral("Other")));
    EXPECT_FALSE(doc.field(id).alive);
    expectValid(doc);
}

TEST(Document, CheckBoxesAndDropDownsCountAsFormFields)
{
    Document doc;
    FormField box;
    box.type = FormFieldType::CheckBox;
    FormField list;
    list.type = FormFieldType::DropDown;
    list.entries = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    doc.insertFormField(0, box, QStringLiteral("ignored"), CharFormat{});
    const int l = doc.insertFormField(0, list, QString(), CharFormat{});
    doc.insertFormField(0, FormField{}, QStringLiteral("t"), CharFormat{});
    EXPECT_EQ(doc.formFields().size(), 3u);
    EXPECT_TRUE(doc.setFieldResult(l, QStringLiteral("b")));
    EXPECT_EQ(doc.field(l).formField->selectedEntry(), QStringLiteral("b"));
    EXPECT_FALSE(doc.setFieldResult(l, QStringLiteral("zz")));
}

TEST(Document, RemovingPartOfAFieldRemovesAllOfIt)
{
    auto doc = docFrom(R"({\rtf1 a{\field{\*\fldinst PAGE}{\fldrslt 12}}b\par})");
    doc->remove(2, 5);  // from inside the result to past its end mark
    EXPECT_EQ(textOf(*doc), QStringLiteral("ab\n"));
    EXPECT_TRUE(doc->fieldSpans().empty());
    expectValid(*doc);
}

TEST(Document, TablesColumnsAndBorders)
{
    Document doc;
    doc.insertText(0, QStringLiteral("before after"), CharFormat{});
    const int first = doc.insertTable(7, 3, 4, 8000);
    ASSERT_EQ(first, 8);
    expectValid(doc);
    EXPECT_EQ(textOf(doc), QStringLiteral("before \n") + QString(15, QLatin1Char('|')) + QStringLiteral("after\n"));
    const Structure& s = doc.structure();
    ASSERT_EQ(s.tables.size(), 1u);
    EXPECT_EQ(s.tables[0].rows.size(), 3u);
    EXPECT_EQ(s.rows[0].cells.size(), 4u);
    ASSERT_TRUE(doc.setColumnWidth(0, 1, 500));
    for (int r = 0; r < 3; ++r) {
        const RowFormat& row = doc.rowFormatAt(doc.structure().rows[size_t(r)].end);
        EXPECT_EQ(row.cellWidth(0), 2000);
        EXPECT_EQ(row.cellWidth(1), 500);
        EXPECT_EQ(row.cellWidth(2), 2000);
    }
    ASSERT_TRUE(doc.setOutsideBorders(0, 0, 2, 0, 3, Border::single(15)));
    const RowFormat& top = doc.rowFormatAt(doc.structure().rows[0].end);
    EXPECT_EQ(top.cells[1].top.style, BorderStyle::Single);
    EXPECT_EQ(top.cells[1].bottom.style, BorderStyle::None);
    EXPECT_EQ(top.cells[0].left.width, 15);
    EXPECT_EQ(top.cells[1].left.style, BorderStyle::None);
    const RowFormat& bottom = doc.rowFormatAt(doc.structure().rows[2].end);
    EXPECT_EQ(bottom.cells[3].bottom.style, BorderStyle::Single);
    EXPECT_EQ(bottom.cells[3].right.style, BorderStyle::Single);
    // Text goes into a cell before its mark.
    const int c = doc.structure().cell(0, 1, 2);
    doc.insertText(doc.cellContent(c).second, QStringLiteral("x"), CharFormat{});
    EXPECT_EQ(doc.plainText(doc.cellContent(doc.structure().cell(0, 1, 2)).first,
                  doc.cellContent(doc.structure().cell(0, 1, 2)).second),
        QStringLiteral("x"));
    EXPECT_EQ(doc.insertText(doc.structure().rows[0].end, QStringLiteral("no"), CharFormat{}), 0);
    expectValid(doc);
}

TEST(Document, FindWithOptions)
{
    Document doc;
    doc.insertText(0, QStringLiteral("Term term terminal TERM"), CharFormat{});
    struct Case
    {
        FindOptions options;
        int from;
        int expected;
    };
    FindOptions caseSensitive;
    caseSensitive.matchCase = true;
    FindOptions whole;
    whole.wholeWord = true;
    FindOptions back;
    back.forward = false;
    FindOptions noWrap;
    noWrap.wrap = false;
    const Case cases[] = {{FindOptions{}, 0, 0}, {FindOptions{}, 1, 5}, {caseSensitive, 1, 5},
        {whole, 6, 19}, {back, 10, 5}, {FindOptions{}, 20, 0}, {noWrap, 20, -1}};
    for (const Case& c : cases) {
        const auto hit = doc.find(QStringLiteral("term"), c.from, c.options);
        EXPECT_EQ(hit ? hit->first : -1, c.expected) << c.from;
    }
}

TEST(Document, ParagraphFormatKeepsTableDepth)
{
    Document doc;
    doc.insertTable(0, 1, 2);
    doc.applyParaFormat(0, doc.length() - 1, [](ParaFormat& f) {
        f.alignment = Alignment::Right;
        f.depth = 0;
    });
    expectValid(doc);
    EXPECT_EQ(doc.paraFormatAt(0).alignment, Alignment::Right);
    EXPECT_EQ(doc.paraFormatAt(0).depth, 1);
}
