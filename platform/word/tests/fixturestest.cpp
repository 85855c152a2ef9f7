// The RTF files of real word processors in the shared fixtures folder: each
// reads (the hostile ones cleanly), shows the text its manifest gives, has
// its form fields and bookmarks, is written back as its own bytes while
// unchanged and reads back as the same model when written anew.

#include "platform/word/tests/wordtestsupport.h"

#include <gtest/gtest.h>

using namespace word;
using namespace word::test;

namespace {

class Fixture : public ::testing::Test
{
protected:
    std::unique_ptr<Document> load(const QString &name)
    {
        QString error;
        auto doc = readRtf(fileBytes(rtfFixture(name)), &error);
        EXPECT_TRUE(doc) << qPrintable(name) << ": " << qPrintable(error);
        return doc;
    }
    void SetUp() override { TARVEL_REQUIRE_FIXTURES(dir, RtfFixtures); }
};

QString cellText(const Document &doc, int cell)
{
    const auto [start, end] = doc.cellContent(cell);
    return doc.plainText(start, end);
}

const char *const allFixtures[] = {
    "tdf152839_formtext.rtf",
    "FORMDROPDOWN.rtf",
    "fdo44984.rtf",
    "tdf96326.rtf",
    "bookmark.rtf",
    "tdf98806.rtf",
    "fdo86750.rtf",
    "tdf117268.rtf",
    "fdo68779.rtf",
    "cont-section-pagebreak.rtf",
    "fdo68076.rtf",
    "testRTFWordPadCzechCharacters.rtf",
    "fdo85889-pc.rtf",
    "test950Encoding.rtf",
    "fdo64671.rtf",
    "tdf137683_charHighlightNone.rtf",
    "invalid-hex.rtf",
    "bin-skipping.rtf",
    "sf_2063317381c4a46d642c79a4b1817dc0-101375-minimized.rtf",
};

class EveryFixture : public Fixture, public ::testing::WithParamInterface<const char *>
{};

} // namespace

TEST_P(EveryFixture, ReadsKeepsItsBytesAndRoundTrips)
{
    const QString name = QString::fromLatin1(GetParam());
    const QByteArray bytes = fileBytes(rtfFixture(name));
    auto doc = load(name);
    ASSERT_TRUE(doc);
    QString why;
    EXPECT_TRUE(doc->checkInvariants(&why)) << qPrintable(why);
    EXPECT_EQ(RtfWriter::write(*doc), bytes);
    auto back = roundTrip(*doc);
    ASSERT_TRUE(back);
    EXPECT_EQ(DocumentDump::toText(*back), DocumentDump::toText(*doc));
}

// A copy is the same model, written as the same bytes, also when the
// original was edited in its middle; edits of either leave the other alone.
TEST_P(EveryFixture, CopiesAsTheSameModelApartFromTheOriginal)
{
    const QString name = QString::fromLatin1(GetParam());
    const QByteArray bytes = fileBytes(rtfFixture(name));
    auto doc = load(name);
    ASSERT_TRUE(doc);
    for (bool edited : {false, true}) {
        SCOPED_TRACE(edited ? "after an edit in the middle" : "as read");
        if (edited) {
            // The first place from the middle on that takes text (not before a row's mark).
            int inserted = 0;
            for (int pos = doc->length() / 2; pos < doc->length() && inserted == 0; ++pos)
                inserted = doc->insertText(pos, QStringLiteral("inserted "), doc->insertionFormat(pos));
            ASSERT_GT(inserted, 0);
        } else {
            doc->structure();
        }
        // Copied with the structure up to date as read, out of date after the edit.
        auto copy = doc->copy();
        const QString dump = DocumentDump::toText(*doc);
        QString why;
        EXPECT_TRUE(copy->checkInvariants(&why)) << qPrintable(why);
        EXPECT_EQ(DocumentDump::toText(*copy), dump);
        EXPECT_EQ(copy->isModified(), edited);
        EXPECT_EQ(RtfWriter::write(*copy), edited ? RtfWriter::write(*doc) : bytes);
        EXPECT_EQ(regenerate(*copy), regenerate(*doc));
        copy->insertText(0, QStringLiteral("copy only "), copy->insertionFormat(0));
        EXPECT_EQ(DocumentDump::toText(*doc), dump);
        doc->remove(0, std::min(3, doc->length() - 1));
        EXPECT_TRUE(copy->plainText().startsWith(QStringLiteral("copy only ")));
        doc = readRtf(bytes);
        ASSERT_TRUE(doc);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, EveryFixture, ::testing::ValuesIn(allFixtures));

struct TextCase
{
    const char *file;
    const char16_t *expected; // substring of the text
    bool startsWith;
};

class FixtureText : public Fixture, public ::testing::WithParamInterface<TextCase>
{};

TEST_P(FixtureText, ShowsTheManifestText)
{
    auto doc = load(QString::fromLatin1(GetParam().file));
    ASSERT_TRUE(doc);
    const QString text = textOf(*doc);
    const QString expected = QString::fromUtf16(GetParam().expected);
    if (GetParam().startsWith)
        EXPECT_TRUE(text.startsWith(expected)) << qPrintable(text.left(80));
    else
        EXPECT_TRUE(text.contains(expected)) << qPrintable(text.left(200));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, FixtureText,
    ::testing::Values(TextCase{"fdo64671.rtf", u"\u017D", true},
                      TextCase{"fdo85889-pc.rtf", u"\u00B1\u2265\u2264", true},
                      TextCase{"fdo68076.rtf", u"\u041E\u0431\u044A\u0435\u043A\u0442 \u2013 \u0443", true},
                      TextCase{"testRTFWordPadCzechCharacters.rtf", u"\u010Cl\u00E1nek t\u00FDdne", true},
                      TextCase{"testRTFWordPadCzechCharacters.rtf", u"mo\u0159e", false},
                      TextCase{"testRTFWordPadCzechCharacters.rtf", u"Izaj\u00E1\u0161", false},
                      TextCase{"test950Encoding.rtf", u"Test Text\n", true},
                      TextCase{"test950Encoding.rtf", u"2004-2013 Test Project", false},
                      TextCase{"bookmark.rtf", u"Hello world!\n", true}, TextCase{"invalid-hex.rtf", u"x\u0159", true},
                      TextCase{"fdo86750.rtf", u"click\ntarget\n", true},
                      TextCase{"tdf137683_charHighlightNone.rtf", u"A white background is so nice.", true}));

TEST_F(Fixture, BinaryDataInAnUnknownDestinationIsSkipped)
{
    auto doc = load(QStringLiteral("bin-skipping.rtf"));
    ASSERT_TRUE(doc);
    EXPECT_EQ(textOf(*doc), QStringLiteral("text\n"));
    // The font table, a symbol font's name too, reads as written.
    ASSERT_TRUE(doc->fonts().find(1));
    EXPECT_EQ(doc->fonts().find(1)->name, QStringLiteral("Symbol"));
    EXPECT_EQ(doc->fonts().find(3)->name, QStringLiteral("Liberation Serif"));
}

TEST_F(Fixture, HighlightNoneOnTheParagraph)
{
    auto doc = load(QStringLiteral("tdf137683_charHighlightNone.rtf"));
    ASSERT_TRUE(doc);
    const int at = doc->plainText().indexOf(QLatin1String("white"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(doc->charFormatAt(at).highlight, 0);
    EXPECT_TRUE(doc->charFormatAt(at).bold);
    EXPECT_EQ(doc->charFormatAt(at).sizeHalfPoints, 96);
}

TEST_F(Fixture, TextFormFieldsInTableCells)
{
    auto doc = load(QStringLiteral("tdf152839_formtext.rtf"));
    ASSERT_TRUE(doc);
    const auto fields = doc->formFields();
    ASSERT_EQ(fields.size(), 2u);
    const Structure &s = doc->structure();
    const QString names[] = {QStringLiteral("Text1"), QString()};
    const int columns[] = {0, 3};
    for (int i = 0; i < 2; ++i) {
        const Field &f = doc->field(fields[size_t(i)].id);
        EXPECT_EQ(f.formField->type, FormFieldType::Text);
        EXPECT_EQ(f.formField->name, names[i]);
        EXPECT_EQ(doc->fieldResult(fields[size_t(i)].id), Document::emptyTextResult());
        const int cell = s.cellAt(fields[size_t(i)].begin);
        ASSERT_GE(cell, 0);
        EXPECT_EQ(s.rows[size_t(s.cells[size_t(cell)].row)].index, 1);
        EXPECT_EQ(s.cells[size_t(cell)].column, columns[i]);
    }
    // The named field has the bookmark that names it, around the whole field.
    const auto b = doc->bookmark(QStringLiteral("Text1"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->start, fields[0].begin);
    EXPECT_EQ(b->end, fields[0].end + 1);
    // Cell borders: 30 twips single on the first cell of row 2.
    const int rowMark = s.rows[size_t(s.tables[0].rows[1])].end;
    const RowFormat &row = doc->rowFormatAt(rowMark);
    ASSERT_EQ(row.cells.size(), 4u);
    EXPECT_EQ(row.cells[0].top.style, BorderStyle::Single);
    EXPECT_EQ(row.cells[0].top.width, 30);
    EXPECT_EQ(row.cells[0].verticalAlignment, VerticalAlignment::Center);
    EXPECT_EQ(row.cells[1].top.style, BorderStyle::None);
    EXPECT_EQ(row.cellWidth(0), 4536);
}

TEST_F(Fixture, DropDownWithItsBookmarkAcrossGroups)
{
    auto doc = load(QStringLiteral("FORMDROPDOWN.rtf"));
    ASSERT_TRUE(doc);
    const auto fields = doc->formFields();
    ASSERT_EQ(fields.size(), 1u);
    const FormField &ff = *doc->field(fields[0].id).formField;
    EXPECT_EQ(ff.type, FormFieldType::DropDown);
    EXPECT_EQ(ff.name, QStringLiteral("Dropdown1"));
    EXPECT_EQ(ff.entries, QStringList({QStringLiteral("x"), QStringLiteral("v"), QStringLiteral("d")}));
    EXPECT_EQ(ff.result, 1);
    EXPECT_EQ(ff.defaultResult, 0);
    EXPECT_EQ(ff.selectedEntry(), QStringLiteral("v"));
    EXPECT_TRUE(doc->fieldResult(fields[0].id).isEmpty());
    const auto b = doc->bookmark(QStringLiteral("Dropdown1"));
    ASSERT_TRUE(b);
    EXPECT_EQ(doc->plainText(b->start, b->end), QStringLiteral("Dropdown list: "));
    EXPECT_EQ(b->end, fields[0].end + 1);
}

TEST_F(Fixture, CheckBoxes)
{
    auto doc = load(QStringLiteral("fdo44984.rtf"));
    ASSERT_TRUE(doc);
    auto fields = doc->formFields();
    ASSERT_EQ(fields.size(), 1u);
    const FormField &ff = *doc->field(fields[0].id).formField;
    EXPECT_EQ(ff.type, FormFieldType::CheckBox);
    EXPECT_EQ(ff.name, QString::fromUtf16(u"Kontrollk\u00E4stchen1"));
    EXPECT_FALSE(ff.isChecked());
    EXPECT_EQ(ff.checkBoxSize, 20);
    const Structure &s = doc->structure();
    const int cell = s.cellAt(fields[0].begin);
    ASSERT_GE(cell, 0);
    EXPECT_EQ(s.cells[size_t(cell)].column, 0);
    EXPECT_EQ(cellText(*doc, cell), QStringLiteral("B "));

    auto two = load(QStringLiteral("tdf96326.rtf"));
    ASSERT_TRUE(two);
    fields = two->formFields();
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_FALSE(two->field(fields[0].id).formField->isChecked());
    EXPECT_TRUE(two->field(fields[1].id).formField->isChecked());
    EXPECT_TRUE(two->field(fields[0].id).formField->name.isEmpty());
}

TEST_F(Fixture, Bookmarks)
{
    struct Case
    {
        const char *file;
        const char *name;
        const char *encloses;
    };
    const Case cases[] = {{"bookmark.rtf", "firstword", "Hello"},
                          {"tdf98806.rtf", "bookmark", "BBB"},
                          {"fdo86750.rtf", "anchor", "target"}};
    for (const Case &c : cases) {
        auto doc = load(QString::fromLatin1(c.file));
        ASSERT_TRUE(doc);
        ASSERT_EQ(doc->bookmarkCount(), 1) << c.file;
        const auto b = doc->bookmark(QString::fromLatin1(c.name));
        ASSERT_TRUE(b) << c.file;
        EXPECT_EQ(doc->plainText(b->start, b->end), QString::fromLatin1(c.encloses)) << c.file;
    }
    auto doc = load(QStringLiteral("tdf98806.rtf"));
    const Structure &s = doc->structure();
    const int cell = s.cellAt(doc->bookmark(QStringLiteral("bookmark"))->start);
    EXPECT_EQ(s.cells[size_t(cell)].column, 1);
    EXPECT_EQ(cellText(*doc, cell), QStringLiteral("AAABBBCCC"));
}

TEST_F(Fixture, HyperlinkFieldKeepsItsInstructionAndShowsItsResult)
{
    auto doc = load(QStringLiteral("fdo86750.rtf"));
    ASSERT_TRUE(doc);
    const auto fields = doc->fieldSpans();
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(doc->field(fields[0].id).instruction.trimmed(), QStringLiteral("HYPERLINK \\l \"anchor\""));
    EXPECT_EQ(doc->fieldResult(fields[0].id), QStringLiteral("click"));
    EXPECT_TRUE(doc->formFields().empty());
}

TEST_F(Fixture, NestedTables)
{
    auto doc = load(QStringLiteral("tdf117268.rtf"));
    ASSERT_TRUE(doc);
    const Structure &s = doc->structure();
    ASSERT_EQ(s.tables.size(), 3u);
    int topLevel = 0;
    for (const Structure::Block &b : s.body)
        topLevel += b.isTable ? 1 : 0;
    EXPECT_EQ(topLevel, 2);
    const Structure::Table &first = s.tables[0];
    ASSERT_EQ(first.rows.size(), 1u);
    EXPECT_EQ(cellText(*doc, s.cell(0, 0, 0)), QStringLiteral("Text 1"));
    const Structure::Table &outer = s.tables[1];
    ASSERT_EQ(outer.rows.size(), 2u);
    EXPECT_EQ(cellText(*doc, s.cell(1, 0, 0)), QStringLiteral("Text 2"));
    const Structure::Table &nested = s.tables[2];
    EXPECT_EQ(nested.depth, 2);
    EXPECT_EQ(nested.parentCell, s.cell(1, 1, 0));
    EXPECT_EQ(cellText(*doc, s.cell(2, 0, 0)), QStringLiteral("Text 3"));
    EXPECT_EQ(doc->rowFormatAt(s.rows[size_t(nested.rows[0])].end).cells.at(0).rightEdge, 1000);
}

TEST_F(Fixture, CellBordersWithoutWidth)
{
    auto doc = load(QStringLiteral("fdo68779.rtf"));
    ASSERT_TRUE(doc);
    const Structure &s = doc->structure();
    ASSERT_EQ(s.tables.size(), 4u);
    const BorderStyle styles[] = {BorderStyle::Single, BorderStyle::Dotted, BorderStyle::Double, BorderStyle::Other};
    for (int t = 0; t < 4; ++t) {
        const RowFormat &row = doc->rowFormatAt(s.rows[size_t(s.tables[size_t(t)].rows[0])].end);
        ASSERT_EQ(row.cells.size(), 1u);
        for (const Border *b : {&row.cells[0].top, &row.cells[0].left, &row.cells[0].bottom, &row.cells[0].right}) {
            EXPECT_EQ(b->style, styles[t]);
            EXPECT_EQ(b->width, 0);
        }
        EXPECT_EQ(cellText(*doc, s.cell(t, 0, 0)), QStringLiteral("foo"));
    }
    EXPECT_EQ(doc->rowFormatAt(s.rows[size_t(s.tables[3].rows[0])].end).cells[0].top.styleWord,
              QByteArray("brdrtnthmg"));
}

TEST_F(Fixture, SectionsAndPageBreaksKeptApart)
{
    auto doc = load(QStringLiteral("cont-section-pagebreak.rtf"));
    ASSERT_TRUE(doc);
    const Structure &s = doc->structure();
    QStringList paragraphs;
    int sectionMarks = 0;
    int pageBreaks = 0;
    for (const Structure::Paragraph &p : s.paragraphs) {
        paragraphs << doc->plainText(p.start, p.end).remove(QLatin1Char('\f'));
        sectionMarks += p.mark == marks::Section ? 1 : 0;
        for (int i = p.start; i < p.end; ++i)
            pageBreaks += doc->charAt(i) == marks::PageBreak ? 1 : 0;
    }
    EXPECT_EQ(paragraphs, QStringList({QStringLiteral("FIRST"), QStringLiteral("SECOND"), QString(),
                                       QStringLiteral("THIRD"), QString()}));
    EXPECT_EQ(sectionMarks, 3);
    EXPECT_EQ(pageBreaks, 1);
    EXPECT_EQ(doc->sectionFormatAt(s.paragraphs[0].end).breakKind, SectionBreak::None);
}

TEST_F(Fixture, MalformedFileGivesABestEffortDocument)
{
    auto doc = load(QStringLiteral("sf_2063317381c4a46d642c79a4b1817dc0-101375-minimized.rtf"));
    ASSERT_TRUE(doc);
    EXPECT_TRUE(textOf(*doc).contains(QLatin1String("curriculum vitae")));
    EXPECT_FALSE(doc->structure().tables.empty());
}
