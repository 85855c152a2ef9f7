// The document model: editing the story, bookmarks that follow edits, form
// field results, tables, search.

#include "platform/word/editing/selection.h"
#include "platform/word/tests/wordtestsupport.h"

#include <climits>
#include <gtest/gtest.h>

using namespace word;
using namespace word::test;

namespace {

std::unique_ptr<Document> docFrom(const char *rtf)
{
    auto doc = readRtf(QByteArray(rtf));
    EXPECT_TRUE(doc);
    return doc;
}

void expectValid(const Document &doc)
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
    for (const Structure::Paragraph &p : doc->structure().paragraphs)
        EXPECT_EQ(doc->paraFormatAt(p.end).alignment, Alignment::Center);
    EXPECT_TRUE(doc->isModified());
    expectValid(*doc);
}

TEST(Document, RemoveJoinsParagraphsButKeepsTableStructure)
{
    auto doc = docFrom(
        R"({\rtf1 one\par two\par\trowd\cellx1000\cellx2000\pard\intbl A1\par A2\cell B\cell\row\pard end\par})");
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
    const Structure &s = doc->structure();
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
        const char *what;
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
    for (const Step &step : steps) {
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
    doc->remove(2, 5); // from inside the result to past its end mark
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
    const Structure &s = doc.structure();
    ASSERT_EQ(s.tables.size(), 1u);
    EXPECT_EQ(s.tables[0].rows.size(), 3u);
    EXPECT_EQ(s.rows[0].cells.size(), 4u);
    ASSERT_TRUE(doc.setColumnWidth(0, 1, 500));
    for (int r = 0; r < 3; ++r) {
        const RowFormat &row = doc.rowFormatAt(doc.structure().rows[size_t(r)].end);
        EXPECT_EQ(row.cellWidth(0), 2000);
        EXPECT_EQ(row.cellWidth(1), 500);
        EXPECT_EQ(row.cellWidth(2), 2000);
    }
    ASSERT_TRUE(doc.setOutsideBorders(0, 0, 2, 0, 3, Border::single(15)));
    const RowFormat &top = doc.rowFormatAt(doc.structure().rows[0].end);
    EXPECT_EQ(top.cells[1].top.style, BorderStyle::Single);
    EXPECT_EQ(top.cells[1].bottom.style, BorderStyle::None);
    EXPECT_EQ(top.cells[0].left.width, 15);
    EXPECT_EQ(top.cells[1].left.style, BorderStyle::None);
    const RowFormat &bottom = doc.rowFormatAt(doc.structure().rows[2].end);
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
    const Case cases[] = {{FindOptions{}, 0, 0}, {FindOptions{}, 1, 5},  {caseSensitive, 1, 5}, {whole, 6, 19},
                          {back, 10, 5},         {FindOptions{}, 20, 0}, {noWrap, 20, -1}};
    for (const Case &c : cases) {
        const auto hit = doc.find(QStringLiteral("term"), c.from, c.options);
        EXPECT_EQ(hit ? hit->first : -1, c.expected) << c.from;
    }
}

TEST(Document, ParagraphFormatKeepsTableDepth)
{
    Document doc;
    doc.insertTable(0, 1, 2);
    doc.applyParaFormat(0, doc.length() - 1, [](ParaFormat &f) {
        f.alignment = Alignment::Right;
        f.depth = 0;
    });
    expectValid(doc);
    EXPECT_EQ(doc.paraFormatAt(0).alignment, Alignment::Right);
    EXPECT_EQ(doc.paraFormatAt(0).depth, 1);
}

// Typing skips the pass that gives form fields their bookmarks once nothing
// but insertions happened since the last; a bookmark of a field's name moved
// just inside the field is still made to hold the whole field at the next
// edit, and a field named without a bookmark still gets one.
// Deleting text that holds no paragraph, cell, row or field mark takes the
// short way past the structure: the fields, their bookmarks and the tables
// around it must come out as the long way leaves them.
TEST(Document, DeletingPlainTextKeepsFieldsBookmarksAndTables)
{
    struct Case
    {
        const char *what;
        QString from; // the deleted code units start at its first occurrence
        int count;
    };
    const Case cases[] = {
        {"inside a form field's result", QStringLiteral("bc"), 1},
        {"all of a result", QStringLiteral("abc"), 3},
        {"just before the field", QStringLiteral(" a"), 2},
        {"a line break", QStringLiteral("\vz"), 1},
        {"in a table cell", QStringLiteral("A1"), 1},
    };
    const auto story = [](const Document &doc) {
        QString raw;
        for (int i = 0; i < doc.length(); ++i)
            raw += QChar(doc.charAt(i));
        return raw;
    };
    for (const Case &c : cases) {
        Document doc;
        doc.insertText(0, QStringLiteral("Name: a\vz"), CharFormat{});
        FormField ff;
        ff.name = QStringLiteral("b00");
        ASSERT_GE(doc.insertFormField(7, ff, QStringLiteral("abc"), CharFormat{}), 0);
        const int tableAt = doc.length() - 1;
        doc.insertText(tableAt, QStringLiteral("\r"), CharFormat{});
        ASSERT_GE(doc.insertTable(tableAt + 1, 1, 2, 2000), 0);
        Selection cell(doc);
        cell.setPosition(tableAt + 1);
        cell.insertText(QStringLiteral("A1"));
        cell.setPosition(tableAt + 4);
        cell.insertText(QStringLiteral("B"));
        doc.insertText(doc.length() - 1, QStringLiteral("end"), CharFormat{});
        doc.structure(); // built before the edit, as a view would have it
        QString expected = story(doc);
        const int at = int(expected.indexOf(c.from));
        ASSERT_GE(at, 0) << c.what;
        expected.remove(at, c.count);

        doc.remove(at, at + c.count);

        EXPECT_EQ(story(doc), expected) << c.what;

        const auto spans = doc.fieldSpans();
        ASSERT_EQ(spans.size(), 1u) << c.what;
        const auto b = doc.bookmark(QStringLiteral("b00"));
        ASSERT_TRUE(b) << c.what;
        EXPECT_EQ(b->start, spans[0].begin) << c.what;
        EXPECT_EQ(b->end, spans[0].end + 1) << c.what;
        EXPECT_EQ(doc.structure().tables.size(), 1u) << c.what;
        expectValid(doc);
    }
}

TEST(Document, FormFieldBookmarksAreMendedAtTheEditAfterAChange)
{
    Document doc;
    doc.insertText(0, QStringLiteral("Name: "), CharFormat{});
    FormField ff;
    ff.name = QStringLiteral("b00");
    const int id = doc.insertFormField(6, ff, QStringLiteral("abc"), CharFormat{});
    ASSERT_GE(id, 0);
    for (int i = 0; i < 3; ++i)
        doc.insertText(0, QStringLiteral("x"), CharFormat{});
    const int begin = 9;
    ASSERT_EQ(doc.charAt(begin), marks::FieldBegin);
    const int end = begin + 4;
    ASSERT_EQ(doc.charAt(end), marks::FieldEnd);
    EXPECT_EQ(doc.bookmark(QStringLiteral("b00"))->start, begin);

    ASSERT_TRUE(doc.addBookmark(QStringLiteral("B00"), begin + 1, end));
    doc.insertText(doc.length() - 1, QStringLiteral("!"), CharFormat{});
    auto b = doc.bookmark(QStringLiteral("b00"));
    EXPECT_EQ(b->start, begin);
    EXPECT_EQ(b->end, end + 1);

    // A field named after it was made has no bookmark until the next edit.
    const int second = doc.insertFormField(0, FormField{}, QStringLiteral("v"), CharFormat{});
    ASSERT_GE(second, 0);
    FormField renamed = *doc.field(second).formField;
    renamed.name = QStringLiteral("Named");
    ASSERT_TRUE(doc.setFormField(second, renamed));
    EXPECT_FALSE(doc.bookmark(QStringLiteral("Named")));
    doc.insertText(doc.length() - 1, QStringLiteral("y"), CharFormat{});
    b = doc.bookmark(QStringLiteral("Named"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->start, 0);
    EXPECT_EQ(b->end, 3);
    expectValid(doc);
}

// Kept words: set() replaces the first word of the name at top level, in
// place, and leaves words inside groups and lists alone.
TEST(RawWords, SetReplacesTheFirstTopLevelWordOfItsName)
{
    struct Step
    {
        char op;          // s: set, a: append, r: appendRaw
        const char *text; // name, or the raw text
        int param;        // INT_MIN: none
    };
    struct Case
    {
        const char *name;
        std::vector<Step> steps;
        const char *expected;
    };
    constexpr int none = INT_MIN;
    const std::vector<Case> cases = {
        {"replaces in place", {{'s', "lang", 1033}, {'s', "kerning", 1}, {'s', "lang", 2052}}, "\\lang2052\\kerning1"},
        {"longer then shorter words keep the rest",
         {{'s', "a", 1}, {'s', "b", none}, {'s', "c", -5}, {'s', "a", 123456}, {'s', "c", none}, {'s', "b", 7}},
         "\\a123456\\b7\\c"},
        {"same word again", {{'s', "loch", none}, {'s', "hich", none}, {'s', "loch", none}}, "\\loch\\hich"},
        {"inside a group", {{'r', "{\\*\\x\\b5}", 0}, {'s', "b", 1}, {'s', "b", 0}}, "{\\*\\x\\b5}\\b0"},
        {"after a control symbol", {{'r', "\\~", 0}, {'s', "b", 1}, {'s', "b", 0}}, "\\~\\b0"},
        {"append keeps earlier ones", {{'a', "tx", 100}, {'a', "tx", 200}, {'s', "tx", 5}}, "\\tx5\\tx200"},
        {"raw digits lengthen the last word", {{'s', "f", 1}, {'r', "2", 0}, {'s', "f", 3}}, "\\f3"},
        {"raw letters lengthen the last name",
         {{'s', "f", none}, {'r', "s", 0}, {'s', "fs", 4}, {'s', "f", 1}},
         "\\fs4\\f1"},
        {"text after a word",
         {{'s', "a", 1}, {'r', " x", 0}, {'s', "b", 2}, {'s', "a", 22}, {'s', "b", 3}},
         "\\a22 x\\b3"},
    };
    for (const Case &c : cases) {
        RawWords w;
        for (const Step &s : c.steps) {
            const std::optional<int> param = s.param == none ? std::nullopt : std::optional<int>(s.param);
            if (s.op == 's')
                w.set(s.text, param);
            else if (s.op == 'a')
                w.append(s.text, param);
            else
                w.appendRaw(s.text);
        }
        EXPECT_EQ(w.text(), QByteArray(c.expected)) << c.name;
    }
    // A copy changed leaves its original as it was.
    RawWords original;
    original.set("b", 1);
    original.set("i", std::nullopt);
    RawWords copy = original;
    copy.set("b", 0);
    EXPECT_EQ(original.text(), QByteArray("\\b1\\i"));
    EXPECT_EQ(copy.text(), QByteArray("\\b0\\i"));
}

// Typing defers moving the bookmarks and merges the moves of characters
// typed one after the other: the same edits give the same bookmarks whether
// they are looked at after every edit or only at the end.
TEST(Document, BookmarksMovedLaterEndWhereTheyWouldHaveBeen)
{
    auto make = [] {
        auto doc = std::make_unique<Document>();
        doc->insertText(0, QStringLiteral("0123456789012345678901234567890123456789"), CharFormat{});
        doc->addBookmark(QStringLiteral("Span"), 5, 10);
        doc->addBookmark(QStringLiteral("Empty"), 10, 10);
        doc->addBookmark(QStringLiteral("After"), 10, 20);
        doc->addBookmark(QStringLiteral("Late"), 30, 31);
        return doc;
    };
    auto looked = make();
    auto notLooked = make();
    std::vector<Bookmark> seen;
    // Runs of characters typed one after the other, at bookmark ends,
    // starts, the empty one and beyond all of them, then a deletion and
    // more typing.
    const std::pair<int, int> runs[] = {{10, 3}, {5, 2}, {40, 4}, {20, 2}, {0, 1}, {13, 5}, {38, 2}};
    auto edit = [&](Document &doc, bool look) {
        for (const auto &[at, count] : runs) {
            for (int k = 0; k < count; ++k) {
                doc.insertText(at + k, QStringLiteral("x"), CharFormat{});
                if (look)
                    seen = doc.bookmarks();
            }
        }
        doc.remove(2, 4);
        doc.insertText(2, QStringLiteral("yy"), CharFormat{});
        doc.insertText(4, QStringLiteral("z"), CharFormat{});
    };
    edit(*looked, true);
    edit(*notLooked, false);
    const std::vector<Bookmark> a = looked->bookmarks();
    const std::vector<Bookmark> b = notLooked->bookmarks();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].name, b[i].name);
        EXPECT_EQ(a[i].start, b[i].start) << qPrintable(a[i].name);
        EXPECT_EQ(a[i].end, b[i].end) << qPrintable(a[i].name);
    }
    EXPECT_EQ(looked->bookmark(QStringLiteral("span"))->start, 9);
    // Names are found without regard to case, as QString compares them,
    // ASCII or not.
    ASSERT_TRUE(notLooked->addBookmark(QStringLiteral("\u212Aey"), 1, 2));
    EXPECT_EQ(notLooked->bookmark(QStringLiteral("key")).has_value(),
              QStringLiteral("\u212Aey").compare(QStringLiteral("key"), Qt::CaseInsensitive) == 0);
    EXPECT_TRUE(notLooked->bookmark(QStringLiteral("LATE")));
    EXPECT_TRUE(notLooked->bookmark(QStringLiteral("\u212AEY")));
    expectValid(*notLooked);
}

// The story's gap buffer against a plain array, through a fixed run of
// inserts and erases that moves its gap both ways and grows it.
TEST(GapBuffer, KeepsTheElementsOfAPlainArray)
{
    GapBuffer<quint32> buffer;
    std::vector<quint32> plain;
    quint32 seed = 12345;
    auto next = [&seed](quint32 bound) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % bound;
    };
    for (int step = 0; step < 3000; ++step) {
        const qsizetype size = qsizetype(plain.size());
        const quint32 op = next(10);
        if (op < 5 || size == 0) {
            const qsizetype at = qsizetype(next(quint32(size) + 1));
            const qsizetype n = 1 + qsizetype(next(op == 0 ? 200 : 4));
            std::vector<quint32> values(static_cast<size_t>(n));
            for (quint32 &v : values)
                v = next(1000000);
            buffer.insert(at, values.data(), n);
            plain.insert(plain.begin() + at, values.begin(), values.end());
        } else if (op < 8) {
            const qsizetype at = qsizetype(next(quint32(size)));
            const qsizetype n = std::min<qsizetype>(1 + qsizetype(next(30)), size - at);
            buffer.erase(at, n);
            plain.erase(plain.begin() + at, plain.begin() + at + n);
        } else if (op == 8) {
            const qsizetype at = qsizetype(next(quint32(size)));
            buffer[at] = 7;
            plain[size_t(at)] = 7;
        } else {
            ASSERT_EQ(buffer.size(), size);
            ASSERT_TRUE(std::equal(plain.begin(), plain.end(), buffer.constData())) << "step " << step;
        }
        ASSERT_EQ(buffer.size(), qsizetype(plain.size()));
        if (!plain.empty()) {
            const size_t probe = size_t(next(quint32(plain.size())));
            ASSERT_EQ(buffer[qsizetype(probe)], plain[probe]) << "step " << step;
        }
    }
    StoryText text;
    text.append(QStringLiteral("abcdef"));
    EXPECT_EQ(text.string(), QStringLiteral("abcdef"));
    text.insert(3, QChar(u'X'));
    text.erase(0, 1);
    EXPECT_EQ(text.string(), QStringLiteral("bcXdef"));
}
