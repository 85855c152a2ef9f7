// The RTF writer: unchanged documents keep their bytes, escaping, and what
// it writes reads back as the same model, kept content included.

#include "platform/word/tests/wordtestsupport.h"

#include "platform/word/editing/selection.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace word;
using namespace word::test;

namespace {

// A document with a little of everything the model holds.
std::unique_ptr<Document> richDocument()
{
    auto doc = std::make_unique<Document>();
    Selection sel(*doc);
    sel.setBold(true);
    sel.setFontSize(16);
    sel.insertText(QStringLiteral("Title {with} \\braces\\"));
    sel.setAlignment(Alignment::Center);
    sel.insertParagraph();
    sel.setBold(false);
    sel.setFontSize(10);
    sel.insertText(QString::fromUtf16(u"Caf\u00E9 \u20AC \uF0B7 \u4E2D"));
    sel.insertParagraph();
    FormField name;
    name.name = QStringLiteral("b000101120000");
    name.helpText = QStringLiteral("b000101120000");
    name.defaultText = QStringLiteral("Prompt");
    const int id = sel.insertFormField(name, QStringLiteral("Prompt"));
    doc->setFieldResult(id, QStringLiteral("line one\rline two"));
    sel.moveToStoryEnd();
    sel.insertParagraph();
    FormField box;
    box.type = FormFieldType::CheckBox;
    box.name = QStringLiteral("Check1");
    box.result = 1;
    sel.insertFormField(box);
    FormField list;
    list.type = FormFieldType::DropDown;
    list.name = QStringLiteral("List1");
    list.entries = QStringList{QStringLiteral("one"), QStringLiteral("two")};
    sel.insertFormField(list);
    sel.insertParagraph();
    sel.insertTable(2, 3, 6000);
    sel.insertText(QStringLiteral("cell 1"));
    sel.moveCells(1);
    sel.insertTable(1, 2, 2000);
    sel.insertText(QStringLiteral("nested"));
    doc->setOutsideBorders(0, 0, 1, 0, 2, Border::single(10));
    sel.moveToStoryEnd();
    sel.insertText(QStringLiteral("after table"));
    sel.insertBreak(marks::PageBreak);
    sel.insertText(QStringLiteral("next page"));
    SectionFormat landscape;
    landscape.landscape = true;
    sel.insertBreak(marks::Section, landscape);
    sel.insertText(QStringLiteral("new section"));
    doc->addBookmark(QStringLiteral("empty"), 3, 3);
    doc->addBookmark(QStringLiteral("span"), 2, 30);
    return doc;
}

} // namespace

TEST(Writer, UnchangedDocumentKeepsItsBytes)
{
    const QByteArray original = "{\\rtf1\\ansi {\\b  odd   spacing }\\par\r\n}";
    auto doc = readRtf(original);
    ASSERT_TRUE(doc);
    EXPECT_EQ(RtfWriter::write(*doc), original);
    doc->insertText(0, QStringLiteral("x"), CharFormat{});
    EXPECT_NE(RtfWriter::write(*doc), original);
    EXPECT_TRUE(textOf(*readRtf(RtfWriter::write(*doc))).startsWith(QLatin1String("x odd")));
}

TEST(Writer, EscapesAndUnicode)
{
    Document doc;
    doc.insertText(0, QString::fromUtf16(u"a\\b{c}d \u00E9\u20AC\uF0B7\t"), CharFormat{});
    const QByteArray rtf = regenerate(doc);
    EXPECT_TRUE(rtf.contains("a\\\\b\\{c\\}d \\u233?\\u8364?\\u-3913?\\tab")) << rtf.constData();
    for (char c : rtf)
        EXPECT_LT(uchar(c), 0x80);
    auto back = readRtf(rtf);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->plainText(), doc.plainText());
}

TEST(Writer, BuiltDocumentReadsBackAsTheSameModel)
{
    auto doc = richDocument();
    QString why;
    ASSERT_TRUE(doc->checkInvariants(&why)) << qPrintable(why);
    auto back = roundTrip(*doc);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->checkInvariants(&why)) << qPrintable(why);
    EXPECT_EQ(DocumentDump::toText(*back), DocumentDump::toText(*doc));
    // And once more: what is written from the re-read model is the same.
    EXPECT_EQ(regenerate(*back), regenerate(*doc));
}

TEST(Writer, FormFieldsAreWrittenAsWordProcessorsWriteThem)
{
    auto doc = richDocument();
    const QByteArray rtf = regenerate(*doc);
    EXPECT_TRUE(rtf.contains("{\\*\\bkmkstart b000101120000}{\\field")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("FORMTEXT {\\*\\formfield{\\fftype0"));
    EXPECT_TRUE(rtf.contains("{\\*\\ffname b000101120000}{\\*\\ffdeftext Prompt}"));
    EXPECT_TRUE(rtf.contains("{\\fldrslt line one\\par"));
    EXPECT_TRUE(rtf.contains("FORMCHECKBOX {\\*\\formfield{\\fftype1\\ffres1"));
    EXPECT_TRUE(rtf.contains("{\\*\\ffl one}{\\*\\ffl two}"));
    EXPECT_TRUE(rtf.contains("\\nestcell"));
    EXPECT_TRUE(rtf.contains("\\clbrdrt\\brdrs\\brdrw10"));
}

// A row's definition goes before its cells and again, in a group of its
// own, before \row, as word processors write it: some readers take row
// properties only from the second copy.
TEST(Writer, RowsAreDefinedBeforeTheirCellsAndAgainBeforeTheirEnd)
{
    const QByteArray rtf = R"({\rtf1\trowd\trftsWidthA3\trwWidthA900\clwWidth1000\cellx1000\pard\intbl a\cell\row)"
                           R"(\trowd\cellx500\cellx1500\pard\intbl b\cell c\cell\row\pard\par})";
    auto doc = readRtf(rtf);
    ASSERT_TRUE(doc);
    doc->setModified(true);
    const QByteArray out = RtfWriter::write(*doc);
    EXPECT_EQ(out.count("\\trwWidthA900"), 2) << out.constData();
    EXPECT_EQ(out.count("\\trowd"), 4) << out.constData();
    const QRegularExpression rowEnd(QStringLiteral(
                                        R"(\{\\trowd[^{}]*\\cellx1000\\row\}.*)"
                                        R"(\\cellx1500\r\n\\pard.*b.*c.*\{\\trowd[^{}]*\\cellx500\\cellx1500\\row\})"),
                                    QRegularExpression::DotMatchesEverythingOption);
    EXPECT_TRUE(rowEnd.match(QString::fromLatin1(out)).hasMatch()) << out.constData();
    auto back = readRtf(out);
    ASSERT_TRUE(back);
    EXPECT_EQ(DocumentDump::toText(*back), DocumentDump::toText(*doc));
}

TEST(Writer, KeptContentIsWrittenBackInItsPlace)
{
    const QByteArray pict = "{\\*\\shppict{\\pict\\pngblip\\picw10\\pich10 89504e470d0a}}";
    const QByteArray header = "{\\header \\pard\\plain head\\par}";
    const QByteArray style = "{\\stylesheet{\\s0 Normal;}{\\s1\\b Heading 1;}}";
    const QByteArray unknown = "{\\*\\madeup {\\deep \\'e9 \\bin2 }{}}";
    const QByteArray field = "{\\*\\fldinst { PAGE \\\\* MERGEFORMAT }}";
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252" + style + "{\\info{\\author A}}\\deflang1033\\sectd" + header
                           + "\\pard\\s1 a" + pict + "b" + unknown + "{\\field" + field + "{\\fldrslt 1}}\\par}";
    auto doc = readRtf(rtf);
    ASSERT_TRUE(doc);
    doc->insertText(0, QStringLiteral("changed "), CharFormat{});
    const QByteArray out = RtfWriter::write(*doc);
    for (const QByteArray &part : {pict, header, style, unknown, field, QByteArray("{\\info{\\author A}}"),
                                   QByteArray("\\deflang1033"), QByteArray("\\ansicpg1252")})
        EXPECT_TRUE(out.contains(part)) << part.constData() << "\n" << out.constData();
    EXPECT_LT(out.indexOf(pict), out.indexOf("b" + unknown));
    auto back = readRtf(out);
    ASSERT_TRUE(back);
    EXPECT_EQ(DocumentDump::toText(*back), DocumentDump::toText(*doc));
}

TEST(Writer, WriteFileReportsAFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Document doc;
    doc.insertText(0, QStringLiteral("saved"), CharFormat{});
    const QString good = dir.filePath(QStringLiteral("doc.rtf"));
    ASSERT_TRUE(RtfWriter::writeFile(doc, good));
    EXPECT_EQ(textOf(*readRtf(fileBytes(good))), QStringLiteral("saved\n"));
    // A folder where the file should be.
    const QString blocked = dir.filePath(QStringLiteral("folder.rtf"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    QString error;
    EXPECT_FALSE(RtfWriter::writeFile(doc, blocked, &error));
    EXPECT_TRUE(error.contains(QLatin1String("folder.rtf"))) << qPrintable(error);
}

TEST(Writer, LookingAtADocumentChangesNothing)
{
    const QByteArray original = "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                                "{\\*\\bkmkstart b}x{\\*\\bkmkend b}\\par}";
    auto doc = readRtf(original);
    ASSERT_TRUE(doc);
    Selection sel(*doc);
    sel.moveToStoryEnd(MoveMode::Extend);
    sel.moveWords(-1);
    sel.moveLines(1);
    (void)sel.text();
    (void)doc->structure();
    (void)doc->formFields();
    (void)doc->bookmarks();
    EXPECT_EQ(doc->ensureFont(QStringLiteral("arial")), 0);
    EXPECT_EQ(doc->ensureColor(QColor(255, 0, 0)), 1);
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(RtfWriter::write(*doc), original);
    // A saved document is written as what was saved until it changes again.
    sel.insertText(QStringLiteral("y"));
    const QByteArray saved = RtfWriter::write(*doc);
    doc->markSaved(saved);
    EXPECT_EQ(RtfWriter::write(*doc), saved);
    EXPECT_EQ(doc->ensureFont(QStringLiteral("Courier")), 1);
    EXPECT_TRUE(doc->isModified());
}

TEST(Writer, TextTypedInAnyFontReadsBackAsTyped)
{
    // Fonts whose code pages hold characters back (1258) or do not keep
    // ASCII (an EBCDIC \cpg, not taken) still read back what was typed.
    auto doc = readRtf(
        R"({\rtf1{\fonttbl{\f0\fcharset163 V;}{\f1\cpg1026 E;}{\f2\fcharset2 Symbol;}{\f3\fcharset136 B;}}\f0 a\f1 b\f2 c\f3 d\par})");
    ASSERT_TRUE(doc);
    for (int pos : {0, 1, 2, 3})
        doc->insertText(pos * 2 + 1, QStringLiteral("xyz"), doc->charFormatAt(pos * 4));
    auto back = roundTrip(*doc);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->plainText(), doc->plainText());
    EXPECT_EQ(DocumentDump::toText(*back), DocumentDump::toText(*doc));
}
