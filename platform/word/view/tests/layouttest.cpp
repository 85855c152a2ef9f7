// The page layout: page size and margins from the document, pagination by
// lines, page and section breaks, table cells side by side, positions that
// map to places on the page and back, and changes and reloads that lay out
// again only what shows differently.

#include "viewtestsupport.h"

#include "platform/word/editing/selection.h"
#include "platform/word/model/marks.h"
#include "platform/word/view/layout/documentlayout.h"
#include "platform/word/view/layout/layoutlinemetrics.h"
#include "platform/word/view/layout/paragraphlayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace word;
using namespace word::test;

namespace {

int find(const Document &doc, const QString &text)
{
    return int(doc.text().indexOf(text));
}

QByteArray paragraphs(int count, const QByteArray &header = {})
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}" + header;
    for (int i = 0; i < count; ++i)
        rtf += "\\pard\\plain\\fs24 Paragraph number " + QByteArray::number(i) + " of the long document.\\par\n";
    return rtf + "}";
}

} // namespace

TEST(DocumentLayout, PagesTakeTheSizeAndMarginsOfTheDocument)
{
    auto doc = readFile(viewFixture(QStringLiteral("appraisal-form.rtf")));
    ASSERT_TRUE(doc);
    DocumentLayout layout(*doc);
    ASSERT_EQ(layout.pageCount(), 2);
    const DocumentLayout::Page &first = layout.page(0);
    EXPECT_EQ(first.size, QSizeF(11906, 16838));
    EXPECT_EQ(first.textArea, QRectF(1134, 1134, 11906 - 2268, 16838 - 2268));
    // The text after the page break is on the second page.
    EXPECT_EQ(layout.pageOf(find(*doc, QStringLiteral("End of the first"))), 0);
    EXPECT_EQ(layout.pageOf(find(*doc, QStringLiteral("Second page"))), 1);
}

TEST(DocumentLayout, DefaultPageIsLetterWithTheUsualMargins)
{
    Document doc;
    DocumentLayout layout(doc);
    ASSERT_EQ(layout.pageCount(), 1);
    EXPECT_EQ(layout.page(0).size, QSizeF(12240, 15840));
    EXPECT_EQ(layout.page(0).textArea, QRectF(1800, 1440, 12240 - 3600, 15840 - 2880));
    EXPECT_TRUE(layout.caret(0).isValid());
}

struct PageCountCase
{
    const char *name;
    QByteArray rtf;
    int pages;
};

void PrintTo(const PageCountCase &c, std::ostream *os)
{
    *os << c.name;
}

class PageCounts : public ::testing::TestWithParam<PageCountCase>
{};

TEST_P(PageCounts, BreakWhereTheDocumentSays)
{
    auto doc = readRtf(GetParam().rtf);
    ASSERT_TRUE(doc);
    DocumentLayout layout(*doc);
    EXPECT_EQ(layout.pageCount(), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageCounts,
    ::testing::Values(PageCountCase{"one", "{\\rtf1 Hello\\par}", 1},
                      PageCountCase{"pagebreak", "{\\rtf1 One\\page Two\\par}", 2},
                      PageCountCase{"pagebreaktwice", "{\\rtf1 One\\page\\page Three\\par}", 3},
                      PageCountCase{"sectionbreak", "{\\rtf1 One\\sect Two\\par}", 2},
                      PageCountCase{"continuous", "{\\rtf1 One\\sect\\sectd\\sbknone Two\\par}", 1},
                      PageCountCase{"pagebreakinlongparagraph",
                                    "{\\rtf1 " + QByteArray(20, 'x') + "\\page " + QByteArray(20, 'y') + "\\par}", 2}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DocumentLayout, ContinuousSectionAndPageBreakFixture)
{
    TARVEL_REQUIRE_FIXTURES(rtfFixtures, RtfFixtures);
    // FIRST and SECOND, a continuous section; a page break; THIRD.
    auto doc = readFile(rtfFixture(QStringLiteral("cont-section-pagebreak.rtf")));
    ASSERT_TRUE(doc);
    DocumentLayout layout(*doc);
    EXPECT_EQ(layout.pageCount(), 2);
    EXPECT_EQ(layout.pageOf(find(*doc, QStringLiteral("FIRST"))), 0);
    EXPECT_EQ(layout.pageOf(find(*doc, QStringLiteral("SECOND"))), 0);
    EXPECT_EQ(layout.pageOf(find(*doc, QStringLiteral("THIRD"))), 1);
}

TEST(DocumentLayout, LongTextFillsPagesWithinTheirMargins)
{
    for (const QByteArray &header :
         {QByteArray(), QByteArray("\\paperw4000\\paperh3000\\margl200\\margr200\\margt200\\margb200")}) {
        auto doc = readRtf(paragraphs(200, header));
        ASSERT_TRUE(doc);
        DocumentLayout layout(*doc);
        ASSERT_GT(layout.pageCount(), 1);
        int lines = 0;
        for (int p = 0; p < layout.pageCount(); ++p) {
            const DocumentLayout::Page &page = layout.page(p);
            ASSERT_FALSE(page.lines.empty()) << "page " << p;
            for (const DocumentLayout::PlacedLine &l : page.lines) {
                EXPECT_GE(l.box.top(), page.textArea.top() - 0.5);
                EXPECT_LE(l.box.bottom(), page.textArea.bottom() + 0.5);
                ++lines;
            }
        }
        // Every paragraph shows, in story order from page to page.
        int previousPage = 0;
        for (int i = 0; i < 200; ++i) {
            const int page = layout.pageOf(find(*doc, QStringLiteral("number %1 ").arg(i)));
            ASSERT_GE(page, previousPage) << i;
            previousPage = page;
        }
        EXPECT_GE(lines, 200);
    }
}

TEST(DocumentLayout, LandscapeSectionPrintsWide)
{
    TARVEL_REQUIRE_FIXTURES(rtfFixtures, RtfFixtures);
    auto doc = readFile(rtfFixture(QStringLiteral("tdf152839_formtext.rtf")));
    ASSERT_TRUE(doc);
    DocumentLayout layout(*doc);
    ASSERT_GE(layout.pageCount(), 1);
    EXPECT_GT(layout.page(0).size.width(), layout.page(0).size.height());
}

TEST(DocumentLayout, TableCellsStandSideBySideAtTheirEdges)
{
    auto doc = readFile(viewFixture(QStringLiteral("appraisal-form.rtf")));
    ASSERT_TRUE(doc);
    DocumentLayout layout(*doc);
    const auto a = layout.caret(find(*doc, QStringLiteral("Competency")));
    const auto b = layout.caret(find(*doc, QStringLiteral("Weighting")));
    const auto c = layout.caret(find(*doc, QStringLiteral("Score")));
    const auto below = layout.caret(find(*doc, QStringLiteral("Teamwork")));
    ASSERT_TRUE(a.isValid() && b.isValid() && c.isValid() && below.isValid());
    EXPECT_EQ(a.rect.top(), b.rect.top());
    EXPECT_EQ(b.rect.top(), c.rect.top());
    EXPECT_GT(below.rect.top(), a.rect.top());
    // Cells begin at their \cellx edges plus the gap, from the left margin.
    EXPECT_NEAR(a.rect.left(), 1134 - 108 + 108, 1);
    EXPECT_NEAR(b.rect.left(), 1134 + 3000 + 108, 1);
    EXPECT_NEAR(c.rect.left(), 1134 + 6000 + 108, 1);
    EXPECT_NEAR(below.rect.left(), a.rect.left(), 1);
    // Four borders a cell, six cells.
    EXPECT_EQ(layout.page(0).rules.size(), 24u);
}

TEST(DocumentLayout, EveryTextPositionIsFoundAgainWhereItShows)
{
    TARVEL_REQUIRE_FIXTURES(rtfFixtures, RtfFixtures);
    for (const QString &file :
         {viewFixture(QStringLiteral("appraisal-form.rtf")), rtfFixture(QStringLiteral("tdf152839_formtext.rtf")),
          rtfFixture(QStringLiteral("tdf117268.rtf"))}) {
        auto doc = readFile(file);
        ASSERT_TRUE(doc) << file.toStdString();
        DocumentLayout layout(*doc);
        int checked = 0;
        for (int pos = 1; pos < doc->length() - 1; ++pos) {
            const char16_t before = doc->charAt(pos - 1);
            const char16_t at = doc->charAt(pos);
            if (marks::isMark(before) || marks::isMark(at) || before < 0x20 || at < 0x20
                || doc->charFormatAt(pos).hidden || doc->charFormatAt(pos - 1).hidden)
                continue;
            const auto caret = layout.caret(pos);
            ASSERT_TRUE(caret.isValid()) << pos;
            const QPointF point(caret.rect.left() + 1, caret.rect.center().y());
            EXPECT_EQ(layout.hitTest(caret.page, point), pos) << file.toStdString() << " at " << pos;
            ++checked;
        }
        EXPECT_GT(checked, 10);
    }
}

TEST(DocumentLayout, FormFieldsShowAsTheyPrint)
{
    auto doc = readFile(viewFixture(QStringLiteral("appraisal-form.rtf")));
    ASSERT_TRUE(doc);
    DocumentLayout layout(*doc);
    QString shown;
    for (int p = 0; p < int(doc->structure().paragraphs.size()); ++p)
        if (const ParagraphLayout *pl = layout.paragraph(p))
            shown += pl->textLayout().text() + QLatin1Char('\n');
    EXPECT_TRUE(shown.contains(QStringLiteral("Employee: Anna Smith")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Confirmed: ") + ParagraphLayout::checkBoxText(true)));
    EXPECT_TRUE(shown.contains(QStringLiteral("Grade: Fair")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Reviewer: ") + Document::emptyTextResult()));
    // Clicking the check box finds it.
    const int confirmed = doc->formFieldByName(QStringLiteral("Confirmed"));
    const Structure::FieldSpan span = doc->structure().fields[size_t(doc->structure().fieldById(confirmed))];
    const auto caret = layout.caret(span.begin);
    const auto hit = layout.fieldAt(caret.page, caret.rect.center() + QPointF(20, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->fieldId, confirmed);
    EXPECT_EQ(hit->type, FormFieldType::CheckBox);
}

TEST(DocumentLayout, FollowsTheDocumentAsItChanges)
{
    auto doc = readRtf(paragraphs(3));
    ASSERT_TRUE(doc);
    DocumentLayout layout(*doc);
    EXPECT_EQ(layout.pageCount(), 1);
    Selection sel(*doc);
    sel.moveToStoryEnd();
    for (int i = 0; i < 120; ++i)
        sel.insertText(QStringLiteral("More text in a new paragraph.\r"));
    EXPECT_GT(layout.pageCount(), 1);
    EXPECT_TRUE(layout.caret(sel.position()).isValid());
    EXPECT_EQ(layout.pageOf(sel.position()), layout.pageCount() - 1);
}

TEST(LayoutLineMetrics, CursorMovesDownTheWrappedLinesOfAParagraph)
{
    QByteArray rtf = "{\\rtf1\\ansi\\paperw4000\\margl400\\margr400 ";
    for (int i = 0; i < 30; ++i)
        rtf += "word" + QByteArray::number(i) + " ";
    rtf += "\\par Next\\par}";
    auto doc = readRtf(rtf);
    ASSERT_TRUE(doc);
    DocumentLayout layout(*doc);
    LayoutLineMetrics metrics(layout);
    const Structure::Paragraph &p = doc->structure().paragraphs[0];
    const std::vector<int> starts = metrics.lineStarts(*doc, p.start, p.end);
    ASSERT_GT(starts.size(), 3u);
    Selection sel(*doc);
    sel.setLineMetrics(&metrics);
    sel.setPosition(find(*doc, QStringLiteral("word1 ")) + 2);
    const qreal x = layout.caret(sel.position()).rect.left();
    ASSERT_EQ(sel.moveLines(1), 1);
    EXPECT_GE(sel.position(), starts[1]);
    EXPECT_LT(sel.position(), starts[2]);
    EXPECT_NEAR(layout.caret(sel.position()).rect.left(), x, 200);
    // From the last line down to the next paragraph.
    sel.setPosition(starts.back());
    ASSERT_EQ(sel.moveLines(1), 1);
    EXPECT_EQ(sel.position(), find(*doc, QStringLiteral("Next")));
}

TEST(DocumentLayout, MalformedTablesStillLayOut)
{
    TARVEL_REQUIRE_FIXTURES(rtfFixtures, RtfFixtures);
    auto doc = readFile(rtfFixture(QStringLiteral("sf_2063317381c4a46d642c79a4b1817dc0-101375-minimized.rtf")));
    ASSERT_TRUE(doc);
    DocumentLayout layout(*doc);
    EXPECT_GE(layout.pageCount(), 1);
    for (int pos = 0; pos < doc->length(); ++pos) {
        const auto c = layout.caret(pos);
        if (c.isValid())
            layout.hitTest(c.page, c.rect.center());
    }
}

namespace {

// Forty paragraphs; the term of one of them highlighted (or formatted
// otherwise) when asked.
QByteArray reviewDocument(const QByteArray &header, int highlighted = -1, const QByteArray &mark = "\\highlight1")
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0" + header;
    for (int i = 0; i < 40; ++i)
        rtf += "\\pard\\plain\\fs24 Paragraph number " + QByteArray::number(i) + " records "
               + (i == highlighted ? "{" + mark + " keyterm}" : QByteArray("keyterm"))
               + " among the objectives of the period under review, long enough to wrap.\\par\n";
    return rtf + "}";
}

const QByteArray timesFonts = "{\\fonttbl{\\f0 Times New Roman;}}";
const QByteArray yellow = "{\\colortbl;\\red255\\green255\\blue0;}";

// A layout that took lines from elsewhere shows exactly what one made afresh
// shows: the same pages, lines in the same places, the same contents.
void expectLaidOutAsAfresh(const DocumentLayout &layout)
{
    const DocumentLayout fresh(layout.document());
    ASSERT_EQ(layout.pageCount(), fresh.pageCount());
    for (int p = 0; p < fresh.pageCount(); ++p) {
        const DocumentLayout::Page &a = layout.page(p);
        const DocumentLayout::Page &b = fresh.page(p);
        EXPECT_EQ(a.size, b.size);
        EXPECT_EQ(a.textArea, b.textArea);
        ASSERT_EQ(a.lines.size(), b.lines.size()) << "page " << p;
        for (size_t k = 0; k < b.lines.size(); ++k) {
            EXPECT_EQ(a.lines[k].paragraph, b.lines[k].paragraph);
            EXPECT_EQ(a.lines[k].line, b.lines[k].line);
            EXPECT_EQ(a.lines[k].origin, b.lines[k].origin);
            EXPECT_EQ(a.lines[k].box, b.lines[k].box);
        }
    }
    const Document &doc = layout.document();
    for (int i = 0; i < int(doc.structure().paragraphs.size()); ++i) {
        const ParagraphLayout *a = layout.paragraph(i);
        const ParagraphLayout *b = fresh.paragraph(i);
        ASSERT_EQ(a == nullptr, b == nullptr);
        if (!b)
            continue;
        EXPECT_EQ(a->start(), b->start());
        EXPECT_TRUE(a->content() == b->content()) << "paragraph " << i;
        EXPECT_EQ(a->lineCount(), b->lineCount());
    }
}

struct ReloadCase
{
    const char *name;
    QByteArray reloaded;
    int keptLines; // paragraphs whose lines the reloaded layout takes again
    QByteArray before = reviewDocument(timesFonts);
};

void PrintTo(const ReloadCase &c, std::ostream *os)
{
    *os << c.name;
}

class Reloads : public ::testing::TestWithParam<ReloadCase>
{};

} // namespace

TEST_P(Reloads, KeepTheLinesOfParagraphsThatShowTheSame)
{
    auto before = readRtf(GetParam().before);
    ASSERT_TRUE(before);
    DocumentLayout first(*before);
    ASSERT_GT(first.pageCount(), 1);
    auto taken = first.takeParagraphs();
    ASSERT_EQ(taken.size(), 40u);
    std::set<const ParagraphLayout *> old;
    for (const auto &p : taken)
        old.insert(p.get());

    auto after = readRtf(GetParam().reloaded);
    ASSERT_TRUE(after);
    DocumentLayout second(*after);
    second.offerParagraphs(std::move(taken));
    int kept = 0;
    for (int i = 0; i < int(after->structure().paragraphs.size()); ++i)
        kept += int(old.count(second.paragraph(i)));
    EXPECT_EQ(kept, GetParam().keptLines);
    expectLaidOutAsAfresh(second);
    // The layout that gave its lines away lays itself out again when asked.
    expectLaidOutAsAfresh(first);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Reloads,
    ::testing::Values(ReloadCase{"TheSameFile", reviewDocument(timesFonts), 40},
                      ReloadCase{"OneTermHighlightedWithANewColour", reviewDocument(timesFonts + yellow, 7), 39},
                      ReloadCase{"AnotherFontUnderTheSameNumber", reviewDocument("{\\fonttbl{\\f0 Courier New;}}"), 0},
                      ReloadCase{"ANarrowerPage", reviewDocument(timesFonts + "\\paperw8000"), 0},
                      ReloadCase{"ABoldTermItalic", reviewDocument(timesFonts, 7, "\\i"), 39,
                                 reviewDocument(timesFonts, 7, "\\b")},
                      // Hidden text shows nothing, whatever else its format is.
                      ReloadCase{"ABoldTermHidden", reviewDocument(timesFonts, 7, "\\b\\v"), 39,
                                 reviewDocument(timesFonts, 7, "\\b")}),
    [](const ::testing::TestParamInfo<ReloadCase> &info) { return std::string(info.param.name); });

TEST(DocumentLayout, AColourAddedForOneParagraphKeepsTheOthersLines)
{
    auto doc = readRtf(reviewDocument(timesFonts));
    ASSERT_TRUE(doc);
    DocumentLayout layout(*doc);
    ASSERT_GT(layout.pageCount(), 1);
    std::vector<const ParagraphLayout *> before;
    for (int i = 0; i < 40; ++i)
        before.push_back(layout.paragraph(i));
    Selection sel(*doc);
    ASSERT_TRUE(sel.find(QStringLiteral("keyterm")));
    const int marked = doc->structure().paragraphAt(sel.position());
    const int colour = doc->ensureColor(QColor(Qt::yellow));
    sel.applyCharFormat([&](CharFormat &f) { f.highlight = colour; });
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(layout.paragraph(i) == before[size_t(i)], i != marked) << "paragraph " << i;
    // The marked paragraph shows its highlight.
    const auto ranges = layout.paragraph(marked)->textLayout().formats();
    EXPECT_TRUE(std::any_of(ranges.begin(), ranges.end(), [](const QTextLayout::FormatRange &r) {
        return r.format.background().color() == Qt::yellow;
    }));
    expectLaidOutAsAfresh(layout);
}

namespace {

struct ShownCase
{
    const char *name;
    QByteArray body; // one paragraph's RTF
    QString shown;   // its laid-out text
    std::vector<int> runStarts;
};

void PrintTo(const ShownCase &c, std::ostream *os)
{
    *os << c.name;
}

class ShownText : public ::testing::TestWithParam<ShownCase>
{};

} // namespace

// What a paragraph lays out, and the maps between its story positions and
// the laid-out text, whatever hides, breaks or changes format in it.
TEST_P(ShownText, MapsEveryStoryPositionToWhereItShows)
{
    const ShownCase &c = GetParam();
    auto doc = readRtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\pard\\plain " + c.body + "\\par}");
    ASSERT_TRUE(doc);
    DocumentLayout layout(*doc);
    const ParagraphLayout *pl = layout.paragraph(0);
    ASSERT_TRUE(pl);
    const ParagraphLayout::Content &content = pl->content();
    EXPECT_EQ(content.text, c.shown);
    std::vector<int> starts;
    for (const auto &run : content.runs)
        starts.push_back(run.first);
    EXPECT_EQ(starts, c.runStarts);
    ASSERT_EQ(content.shown.size(), content.runs.size());

    ASSERT_EQ(int(content.storyToLayout.size()), pl->mark() - pl->start() + 1);
    ASSERT_EQ(content.layoutToStory.size(), size_t(content.text.size()) + 1);
    EXPECT_EQ(content.storyToLayout.back(), int(content.text.size()));
    EXPECT_EQ(content.layoutToStory.back(), pl->mark() - pl->start());
    int next = 0; // where the next shown position goes
    for (int k = 0; k + pl->start() < pl->mark(); ++k) {
        const int pos = pl->start() + k;
        const int at = content.storyToLayout[size_t(k)];
        EXPECT_GE(at, next) << "story offset " << k;
        if (doc->charFormatAt(pos).hidden || doc->charAt(pos) == marks::FieldBegin
            || doc->charAt(pos) == marks::FieldEnd) {
            EXPECT_EQ(at, next) << "story offset " << k;
            continue;
        }
        ASSERT_LT(at, int(content.text.size())) << "story offset " << k;
        EXPECT_EQ(content.layoutToStory[size_t(at)], k);
        const char16_t ch = doc->charAt(pos);
        if (ch == marks::LineBreak || ch == marks::PageBreak)
            EXPECT_EQ(content.text[at], QChar(0x2028)) << "story offset " << k;
        else
            EXPECT_EQ(content.text[at], QChar(ch)) << "story offset " << k;
        next = at + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownText,
    ::testing::Values(
        ShownCase{"Plain", "Plain words", QStringLiteral("Plain words"), {0}},
        ShownCase{"FormatsChange", "Plain {\\b bold} again", QStringLiteral("Plain bold again"), {0, 6, 10}},
        ShownCase{"HiddenInside", "Plain {\\v secret}shown", QStringLiteral("Plain shown"), {0}},
        ShownCase{"HiddenFirst", "{\\v secret}shown", QStringLiteral("shown"), {0}},
        ShownCase{"HiddenLast", "shown{\\v secret}", QStringLiteral("shown"), {0}},
        ShownCase{"TabsAndBreaks",
                  "one\\tab and\\line two\\page three",
                  QStringLiteral("one\tand\u2028two\u2028three"),
                  {0}},
        ShownCase{"HiddenTabAndBreak", "a{\\v \\tab x\\line}b", QStringLiteral("ab"), {0}},
        ShownCase{"FieldResult",
                  "Name: {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt {\\i Anna}}} end",
                  QStringLiteral("Name: Anna end"),
                  {0, 6, 10}}),
    [](const ::testing::TestParamInfo<ShownCase> &info) { return std::string(info.param.name); });
