// The RTF reader: text and its encodings, destinations, structure, fields,
// and hostile input.

#include "platform/word/tests/wordtestsupport.h"

#include "testsupport/core/casename.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

using namespace word;
using namespace word::test;

namespace {

struct TextCase
{
    const char *what;
    const char *rtf;
    const char16_t *text;
};
TARVEL_PRINT_BY_WHAT(TextCase)

class ReaderText : public ::testing::TestWithParam<TextCase>
{};

} // namespace

// What is read is kept: the unchanged document is written back as its own
// bytes, and written anew it reads as the same text.
TEST_P(ReaderText, DecodesTheTextAndKeepsIt)
{
    QString error;
    const QByteArray rtf(GetParam().rtf);
    auto doc = readRtf(rtf, &error);
    ASSERT_TRUE(doc) << qPrintable(error);
    EXPECT_EQ(textOf(*doc), QString::fromUtf16(GetParam().text));
    QString why;
    EXPECT_TRUE(doc->checkInvariants(&why)) << qPrintable(why);
    EXPECT_EQ(RtfWriter::write(*doc), rtf);
    const QByteArray written = regenerate(*doc);
    auto back = readRtf(written);
    ASSERT_TRUE(back) << written.constData();
    EXPECT_EQ(back->plainText(), doc->plainText()) << written.constData();
}

INSTANTIATE_TEST_SUITE_P(
    Reader, ReaderText,
    ::testing::Values(
        TextCase{"Escapes", R"({\rtf1 a\\b\{c\}d\par})", u"a\\b{c}d\n"},
        TextCase{"UnicodeWithFallback", R"({\rtf1\uc1 \u8364?\u-3913?x\par})", u"\u20AC\uF0B7x\n"},
        TextCase{"TwoByteFallback", R"({\rtf1\uc2 \u8364\'80\'81y\par})", u"\u20ACy\n"},
        TextCase{"NoFallback", R"({\rtf1\uc0 \u8364 y\par})", u"\u20ACy\n"},
        TextCase{"FallbackEndsAtGroup", R"({\rtf1\uc3 {\u8364 a}b\par})", u"\u20ACb\n"},
        TextCase{"HexInAnsiCodePage", R"({\rtf1\ansi\ansicpg1252 caf\'e9\par})", u"caf\u00E9\n"},
        TextCase{"FontCharsetWins",
                 R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fcharset238 A;}{\f1\fcharset204 B;}}\f0\'c8 \f1\'c8\par})",
                 u"\u010C \u0418\n"},
        TextCase{"ShiftJis", R"({\rtf1\ansi\ansicpg932 \'82\'a0\'82\'a2\par})", u"\u3042\u3044\n"},
        TextCase{"Big5", R"({\rtf1\ansi{\fonttbl{\f0\fcharset136 M;}}\f0 \'a4\'a4\'a4\'e5\par})", u"\u4E2D\u6587\n"},
        TextCase{"LoneLeadByte", R"({\rtf1\ansi\ansicpg950 \'a9 x\par})", u"\uFFFD x\n"},
        TextCase{"PcCodePage", R"({\rtf1\pc \'9b\par})", u"\u00A2\n"},
        TextCase{"PcaCodePage", R"({\rtf1\pca \'9b\par})", u"\u00F8\n"},
        TextCase{"Vietnamese", R"({\rtf1\ansi\ansicpg1258 Vi\'ea\'d2t x\par})", u"Vi\u00EA\u0309t x\n"},
        TextCase{"MacCodePage", R"({\rtf1\mac \'8e\par})", u"\u00E9\n"},
        TextCase{"SymbolFont", R"({\rtf1{\fonttbl{\f0\fcharset2 Symbol;}}\f0\'b7\par})", u"\uF0B7\n"},
        TextCase{"ControlSymbols", R"({\rtf1 a\~b\-c\_d\emdash\endash\bullet\lquote\rdblquote\par})",
                 u"a\u00A0b\u00ADc\u2011d\u2014\u2013\u2022\u2018\u201D\n"},
        TextCase{"Breaks", R"({\rtf1 a\line b\tab c\page d\par})", u"a\vb\tc\fd\n"},
        TextCase{"BackslashNewlineIsParagraph", "{\\rtf1 a\\\nb}", u"a\nb\n"},
        TextCase{"UnknownDestinationSkipped", R"({\rtf1 a{\*\foo hidden {\b deep}}b\par})", u"ab\n"},
        TextCase{"UnknownWordIgnored", R"({\rtf1 a\madeupword12 b\par})", u"ab\n"},
        TextCase{"BinInBodySkipped", R"({\rtf1 a\bin3 }{zb\par})", u"ab\n"},
        TextCase{"BinLongerThanInput", R"({\rtf1 a\bin999999999 xyz})", u"a\n"},
        TextCase{"HugeNumbers", R"({\rtf1\fs99999999999999999999 a\u99999999999 b\li-99999999999\par})", u"a\uFFFF\n"},
        TextCase{"FieldResultOnly",
                 R"({\rtf1 {\field{\*\fldinst INCLUDETEXT "c:\\\\secret.txt"}{\fldrslt shown}}\par})", u"shown\n"},
        TextCase{"DdeFieldNotRun", R"({\rtf1 {\field{\*\fldinst DDEAUTO excel "x" }{\fldrslt old}}\par})", u"old\n"},
        TextCase{
            "ObjectKeptOpaque",
            R"({\rtf1 a{\object\objemb{\*\objclass Word.Document.8}{\*\objdata 0102}{\result{\pict\wmetafile8 00}}}b\par})",
            u"a\uFFFCb\n"},
        TextCase{"UprTakesUnicode", R"({\rtf1 {\upr{ansi}{\*\ud{\u20320?}}}\par})", u"\u4F60\n"},
        TextCase{"ControlCharactersDropped", R"({\rtf1 a\'07\'01b\par})", u"ab\n"},
        TextCase{"TruncatedGroups", R"({\rtf1 {\b bold {\i more)", u"bold more\n"},
        TextCase{"ExtraClosingBraces", R"({\rtf1 a\par}}}} trailing)", u"a\n"},
        TextCase{"TextAfterLastParagraph", R"({\rtf1 a\par b})", u"a\nb\n"}),
    TARVEL_CASE_NAMES);

// A font that declares its charset is read in that charset's code page,
// ANSI (0) as Windows-1252; \ansicpg is for fonts that declare none. Each
// document's own code page differs from its font's.
INSTANTIATE_TEST_SUITE_P(
    Charsets, ReaderText,
    ::testing::Values(
        TextCase{"Ansi", R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset0 F;}}\f0\'c0\'a9\par})", u"\u00C0\u00A9\n"},
        TextCase{"AnsiInABig5Document", R"({\rtf1\ansi\ansicpg950{\fonttbl\f0\fnil\fcharset0 X;}\f0 A\'a9 B\par})",
                 u"A\u00A9 B\n"},
        TextCase{"Symbol", R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset2 F;}}\f0\'c0\par})", u"\uF0C0\n"},
        TextCase{"Mac", R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset77 F;}}\f0\'8e\'a9\par})", u"\u00E9\u00A9\n"},
        TextCase{"ShiftJis", R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset128 F;}}\f0\'82\'a0\par})", u"\u3042\n"},
        TextCase{"Hangul", R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset129 F;}}\f0\'b0\'a1\par})", u"\uAC00\n"},
        TextCase{"Gb2312", R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset134 F;}}\f0\'d6\'d0\par})", u"\u4E2D\n"},
        TextCase{"ChineseBig5", R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset136 F;}}\f0\'a4\'a4\par})", u"\u4E2D\n"},
        TextCase{"Greek", R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset161 F;}}\f0\'e1\par})", u"\u03B1\n"},
        TextCase{"Turkish", R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset162 F;}}\f0\'f0\par})", u"\u011F\n"},
        TextCase{"Hebrew", R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset177 F;}}\f0\'e0\par})", u"\u05D0\n"},
        TextCase{"Arabic", R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset178 F;}}\f0\'c7\par})", u"\u0627\n"},
        TextCase{"Baltic", R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset186 F;}}\f0\'e0\par})", u"\u0105\n"},
        TextCase{"Russian", R"({\rtf1\ansi\ansicpg1253{\fonttbl{\f0\fcharset204 F;}}\f0\'c0\par})", u"\u0410\n"},
        TextCase{"Thai", R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset222 F;}}\f0\'a1\par})", u"\u0E01\n"},
        TextCase{"EastEurope", R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset238 F;}}\f0\'c8\par})", u"\u010C\n"},
        TextCase{"Oem", R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset255 F;}}\f0\'9b\par})", u"\u00F8\n"},
        TextCase{"DefaultCharsetFollowsTheDocument",
                 R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset1 F;}}\f0\'c0\par})", u"\u0410\n"},
        TextCase{"NoCharsetFollowsTheDocument", R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0 F;}}\f0\'c0\par})", u"\u0410\n"},
        TextCase{"DefaultFontWithoutCharset", R"({\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0 F;}}\'c0\par})",
                 u"\u0410\n"},
        TextCase{"DefaultFontWithAnsi", R"({\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\fcharset0 F;}}\'c0\par})",
                 u"\u00C0\n"},
        TextCase{"CodePageOverCharset", R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fcharset0\cpg1251 F;}}\f0\'c0\par})",
                 u"\u0410\n"}),
    TARVEL_CASE_NAMES);

TEST(Reader, RejectsWhatIsNotRtf)
{
    struct Case
    {
        QByteArray input;
        const char *message;
    };
    const Case cases[] = {{QByteArray(), "empty"}, {"plain text", "not an RTF"}, {"{\\rt", "not an RTF"}};
    for (const Case &c : cases) {
        QString error;
        EXPECT_FALSE(readRtf(c.input, &error));
        EXPECT_TRUE(error.contains(QLatin1String(c.message))) << qPrintable(error);
    }
}

TEST(Reader, DeepNestingIsAClearError)
{
    const QByteArray deep = "{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "}";
    QString error;
    EXPECT_FALSE(readRtf(deep, &error));
    EXPECT_TRUE(error.contains(QLatin1String("nested deeper"))) << qPrintable(error);
    // The same depth inside a destination that is skipped is refused too.
    const QByteArray skipped = "{\\rtf1 {\\*\\foo " + QByteArray(100000, '{') + "}";
    EXPECT_FALSE(readRtf(skipped, &error));
    // Depth within the limit reads.
    const QByteArray fine = "{\\rtf1 " + QByteArray(400, '{') + "x" + QByteArray(400, '}') + "}";
    EXPECT_TRUE(readRtf(fine));
}

TEST(Reader, TruncatedFileWarns)
{
    RtfReader reader;
    auto doc = reader.read("{\\rtf1 {\\b a");
    ASSERT_TRUE(doc);
    EXPECT_FALSE(reader.warnings().isEmpty());
    EXPECT_TRUE(doc->charFormatAt(0).bold);
}

namespace {

QStringList g_logged;

void keepWordMessages(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QByteArrayView(context.category) == "tarvel.word")
        g_logged << message;
}

} // namespace

// The warnings a reader gives go to the category tarvel.word too, which
// shows nothing unless a rule enables it.
TEST(Reader, WarningsGoToTheWordLoggingCategoryWhenEnabled)
{
    const QtMessageHandler previous = qInstallMessageHandler(keepWordMessages);
    g_logged.clear();
    const QByteArray cutOff = "{\\rtf1 {\\b a";
    RtfReader().read(cutOff);
    EXPECT_TRUE(g_logged.isEmpty()) << g_logged.join(u'|');

    QLoggingCategory::setFilterRules(QStringLiteral("tarvel.word.warning=true"));
    RtfReader reader;
    reader.read(cutOff);
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    ASSERT_EQ(g_logged.size(), reader.warnings().size());
    EXPECT_TRUE(g_logged.first().contains(reader.warnings().first())) << g_logged.first();
}

TEST(Reader, CharacterAndParagraphFormats)
{
    auto doc = readRtf(
        R"({\rtf1{\fonttbl{\f0 Arial;}{\f3 Courier New;}}{\colortbl;\red255\green0\blue0;\red0\green255\blue0;}
\pard\qc\li720\sb120 {\b\i\ul\f3\fs28\cf1\highlight2 x}{\uldb y}{\strike\super z}\par
\pard\qr r\par\pard\qj j\par})");
    ASSERT_TRUE(doc);
    const CharFormat &x = doc->charFormatAt(0);
    EXPECT_TRUE(x.bold);
    EXPECT_TRUE(x.italic);
    EXPECT_EQ(x.underline, Underline::Single);
    EXPECT_EQ(doc->fontName(x), QStringLiteral("Courier New"));
    EXPECT_EQ(x.pointSize(), 14.0);
    EXPECT_EQ(doc->colors().color(x.color), QColor(255, 0, 0));
    EXPECT_EQ(doc->colors().color(x.highlight), QColor(0, 255, 0));
    EXPECT_EQ(doc->charFormatAt(1).underline, Underline::Double);
    EXPECT_FALSE(doc->charFormatAt(1).bold);
    EXPECT_TRUE(doc->charFormatAt(2).strike);
    EXPECT_EQ(doc->charFormatAt(2).position, VerticalPosition::Superscript);
    const Structure &s = doc->structure();
    ASSERT_EQ(s.paragraphs.size(), 3u);
    EXPECT_EQ(doc->paraFormatAt(s.paragraphs[0].end).alignment, Alignment::Center);
    EXPECT_EQ(doc->paraFormatAt(s.paragraphs[0].end).leftIndent, 720);
    EXPECT_EQ(doc->paraFormatAt(s.paragraphs[0].end).spaceBefore, 120);
    EXPECT_EQ(doc->paraFormatAt(s.paragraphs[1].end).alignment, Alignment::Right);
    EXPECT_EQ(doc->paraFormatAt(s.paragraphs[2].end).alignment, Alignment::Justify);
}

TEST(Reader, TablesWithWidthsBordersAndNesting)
{
    auto doc = readRtf(R"({\rtf1
\trowd\trgaph108\trleft-108\clbrdrt\brdrs\brdrw10\clbrdrb\brdrdb\brdrcf1\cellx2000\cellx5000
\pard\intbl A\cell \pard\intbl\itap2 inner\nestcell{\*\nesttableprops\trowd\cellx900\nestrow}{\nonesttables\par}\pard\intbl after\cell\row
\pard next\par})");
    ASSERT_TRUE(doc);
    const Structure &s = doc->structure();
    ASSERT_EQ(s.tables.size(), 2u);
    const RowFormat &row = doc->rowFormatAt(s.rows[size_t(s.tables[0].rows[0])].end);
    ASSERT_EQ(row.cells.size(), 2u);
    EXPECT_EQ(row.cellWidth(0), 2108);
    EXPECT_EQ(row.cellWidth(1), 3000);
    EXPECT_EQ(row.cells[0].top.style, BorderStyle::Single);
    EXPECT_EQ(row.cells[0].top.width, 10);
    EXPECT_EQ(row.cells[0].bottom.style, BorderStyle::Double);
    EXPECT_EQ(row.cells[0].bottom.color, 1);
    EXPECT_EQ(s.tables[1].depth, 2);
    EXPECT_EQ(s.tables[1].parentCell, s.cell(0, 0, 1));
    EXPECT_EQ(textOf(*doc), QStringLiteral("A|inner||after||next\n"));
}

TEST(Reader, RowsMissingTheirMarksAreClosed)
{
    const char *cases[] = {
        R"({\rtf1\trowd\cellx1000\cellx2000\pard\intbl a\cell b\row\pard c\par})",
        R"({\rtf1\trowd\cellx1000\pard\intbl a\par b\pard c\par})",
        R"({\rtf1\trowd\cellx1000\pard\intbl a\cell})",
        R"({\rtf1\pard\intbl\itap3 deep\nestcell\pard x\par})",
        R"({\rtf1\row\cell\nestrow\nestcell x\par})",
    };
    for (const char *rtf : cases) {
        auto doc = readRtf(QByteArray(rtf));
        ASSERT_TRUE(doc) << rtf;
        QString why;
        EXPECT_TRUE(doc->checkInvariants(&why)) << rtf << ": " << qPrintable(why);
        auto back = roundTrip(*doc);
        ASSERT_TRUE(back) << rtf;
        EXPECT_EQ(DocumentDump::toText(*back), DocumentDump::toText(*doc)) << rtf;
    }
}

// Inputs whose model changed on the way through the writer (found by
// fuzzing): a destination word after a group is no destination, and every
// underline word replaces the one before.
TEST(Reader, WrittenAndReadAgainGivesTheSameModel)
{
    struct Case
    {
        const char *rtf;
        const char16_t *text;
    };
    const Case cases[] = {
        {R"({\rtf{{ }\noqfpromote})", u" \n"},  {R"({\rtf1{{x}\info}})", u"x\n"},
        {R"({\rtf1{{x}\header}})", u"x\n"},     {R"({\rtf1{{x}\pict}})", u"x\n"},
        {R"({\rtf1{{x}\stylesheet}})", u"x\n"}, {R"({\rtf1{{\*\madeup k}{x}\info y}})", u"xy\n"},
        {R"({\rtf1\ulthd\uld x})", u"x\n"},     {R"({\rtf1\ulthd\ulwave0 x})", u"x\n"},
    };
    for (const Case &c : cases) {
        auto doc = readRtf(QByteArray(c.rtf));
        ASSERT_TRUE(doc) << c.rtf;
        EXPECT_EQ(textOf(*doc), QString::fromUtf16(c.text)) << c.rtf;
        auto back = roundTrip(*doc);
        ASSERT_TRUE(back) << c.rtf;
        EXPECT_EQ(DocumentDump::toText(*back), DocumentDump::toText(*doc)) << c.rtf;
    }
    auto dotted = readRtf(R"({\rtf1\ulthd\uld x})");
    EXPECT_EQ(dotted->charFormatAt(0).underline, Underline::Dotted);
    EXPECT_TRUE(dotted->charFormatAt(0).underlineWord.isEmpty());
}

// Bookmarks never ended are kept in the order they were opened, the same in
// every run (not in the order of a hash seeded per process).
TEST(Reader, BookmarksLeftOpenKeepTheOrderTheyWereOpened)
{
    QByteArray rtf = "{\\rtf1 a";
    QStringList opened;
    for (int i = 0; i < 200; ++i) {
        const QString name = QStringLiteral("mark%1").arg((i * 37) % 200);
        opened << name;
        rtf += "{\\*\\bkmkstart " + name.toLatin1() + "}";
        if (i % 50 == 49)
            rtf += "b";
    }
    rtf += "\\par}";
    auto doc = readRtf(rtf);
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->bookmarkCount(), 200);
    const QByteArray written = regenerate(*doc);
    QStringList order;
    for (qsizetype at = written.indexOf("bkmkstart "); at >= 0; at = written.indexOf("bkmkstart ", at + 1)) {
        const qsizetype from = at + 10;
        order << QString::fromLatin1(written.mid(from, written.indexOf('}', from) - from));
    }
    EXPECT_EQ(order, opened);
}

TEST(Reader, FormFieldOptions)
{
    auto doc = readRtf(
        R"({\rtf1 {\*\bkmkstart Name1}{\field\flddirty{\*\fldinst { FORMTEXT }{\*\formfield{\fftype0\ffownhelp\ffownstat\fftypetxt0\ffmaxlen20{\*\ffname Name1}{\*\ffdeftext Your name}{\*\ffhelptext Type it}{\*\ffstattext Status}}}}{\fldrslt {first\par second}}}{\*\bkmkend Name1} tail\par})");
    ASSERT_TRUE(doc);
    const auto fields = doc->formFields();
    ASSERT_EQ(fields.size(), 1u);
    const FormField &ff = *doc->field(fields[0].id).formField;
    EXPECT_EQ(ff.name, QStringLiteral("Name1"));
    EXPECT_EQ(ff.defaultText, QStringLiteral("Your name"));
    EXPECT_EQ(ff.helpText, QStringLiteral("Type it"));
    EXPECT_EQ(ff.statusText, QStringLiteral("Status"));
    EXPECT_TRUE(ff.ownHelp);
    EXPECT_TRUE(ff.ownStatus);
    EXPECT_EQ(ff.maxLength, 20);
    EXPECT_EQ(doc->fieldResult(fields[0].id), QStringLiteral("first\rsecond"));
    const auto b = doc->bookmark(QStringLiteral("name1"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->start, fields[0].begin);
    EXPECT_EQ(b->end, fields[0].end + 1);
}

TEST(Reader, BookmarkStartingInsideAFieldAndEndingAfterIt)
{
    auto doc = readRtf(R"({\rtf1 a{\field{\*\fldinst PAGE}{\fldrslt 1{\*\bkmkstart m}2}}3{\*\bkmkend m}\par})");
    ASSERT_TRUE(doc);
    const auto b = doc->bookmark(QStringLiteral("m"));
    ASSERT_TRUE(b);
    EXPECT_EQ(doc->plainText(b->start, b->end), QStringLiteral("23"));
    EXPECT_TRUE(doc->bookmark(QStringLiteral("m")).has_value());
    auto empty = readRtf(R"({\rtf1 a{\*\bkmkstart e}{\*\bkmkend e}b\par})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->bookmark(QStringLiteral("e"))->isEmpty());
    EXPECT_EQ(empty->bookmark(QStringLiteral("e"))->start, 1);
}

TEST(Reader, KeptContentStaysInPlace)
{
    auto doc = readRtf(
        R"({\rtf1{\stylesheet{\s1 Heading;}}{\info{\title T}}\sectd{\header {\pard head\par}}\pard a{\*\shppict{\pict\pngblip 89504e47}}{\nonshppict{\pict\wmetafile8 0102}}b{\footnote note}\par})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(textOf(*doc), QString::fromUtf16(u"a\uFFFCb\uFFFC\n"));
    EXPECT_TRUE(doc->prologue().contains("{\\stylesheet{\\s1 Heading;}}"));
    EXPECT_TRUE(doc->prologue().contains("{\\info{\\title T}}"));
    EXPECT_TRUE(doc->finalSection().extra.text().contains("{\\header {\\pard head\\par}}"));
    ASSERT_EQ(doc->opaqueCount(), 3);
    EXPECT_EQ(doc->opaque(0).kind, OpaqueKind::Picture);
    EXPECT_EQ(doc->opaque(1).kind, OpaqueKind::PictureFallback);
    EXPECT_EQ(doc->opaque(2).kind, OpaqueKind::Footnote);
    EXPECT_EQ(doc->opaque(0).rtf, QByteArray("{\\*\\shppict{\\pict\\pngblip 89504e47}}"));
}
