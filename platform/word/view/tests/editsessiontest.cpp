// Editing as a user does it, through the session's commands: typing into
// form fields (edited only as fields), the keys at a field's edges, check
// boxes and drop-downs, a document protected for forms, Tab in tables.

#include "viewtestsupport.h"

#include "platform/word/model/marks.h"
#include "platform/word/view/editing/editsession.h"
#include "platform/word/view/editing/fieldrules.h"

#include <gtest/gtest.h>

#include <functional>

using namespace word;
using namespace word::test;

namespace {

QByteArray formBytes(bool protectedForm = false)
{
    QByteArray rtf = fileBytes(viewFixture(QStringLiteral("appraisal-form.rtf")));
    if (protectedForm)
        rtf.replace("\\deff0", "\\deff0\\formprot");
    return rtf;
}

std::unique_ptr<EditSession> formSession(bool protectedForm = false)
{
    return std::make_unique<EditSession>(readRtf(formBytes(protectedForm)));
}

Structure::FieldSpan span(const Document &doc, const QString &name)
{
    const int id = doc.formFieldByName(name);
    const Structure &s = doc.structure();
    const int i = s.fieldById(id);
    return i >= 0 ? s.fields[size_t(i)] : Structure::FieldSpan{-1, -1, -1, -1};
}

QString result(const Document &doc, const QString &name)
{
    return doc.fieldResult(doc.formFieldByName(name));
}

int find(const Document &doc, const QString &text)
{
    return int(doc.text().indexOf(text));
}

} // namespace

TEST(EditSession, TypingIntoAnEmptyFieldReplacesItsPlaceholder)
{
    auto s = formSession();
    Document &doc = s->document();
    ASSERT_EQ(result(doc, QStringLiteral("Reviewer")), Document::emptyTextResult());
    s->setPosition(span(doc, QStringLiteral("Reviewer")).begin + 3);
    EXPECT_TRUE(s->typeText(QStringLiteral("Bob Jones")));
    EXPECT_EQ(result(doc, QStringLiteral("Reviewer")), QStringLiteral("Bob Jones"));
    // The bookmark of the field still holds the whole field.
    const auto b = doc.bookmark(QStringLiteral("Reviewer"));
    ASSERT_TRUE(b);
    const auto f = span(doc, QStringLiteral("Reviewer"));
    EXPECT_EQ(b->start, f.begin);
    EXPECT_EQ(b->end, f.end + 1);
}

TEST(EditSession, DeletingAllOfAFieldsTextBringsBackThePlaceholder)
{
    auto s = formSession();
    Document &doc = s->document();
    const auto f = span(doc, QStringLiteral("Employee"));
    s->selection().select(f.begin + 1, f.end);
    EXPECT_TRUE(s->deleteSelection());
    EXPECT_EQ(result(doc, QStringLiteral("Employee")), Document::emptyTextResult());
    EXPECT_EQ(s->selection().position(), span(doc, QStringLiteral("Employee")).begin + 1);
    EXPECT_TRUE(s->typeText(QStringLiteral("Carl")));
    EXPECT_EQ(result(doc, QStringLiteral("Employee")), QStringLiteral("Carl"));
}

struct EdgeCase
{
    const char *name;
    // Where the cursor starts, from the Employee field's span.
    std::function<int(const Structure::FieldSpan &)> cursor;
    bool forward;
};

void PrintTo(const EdgeCase &c, std::ostream *os)
{
    *os << c.name;
}

class KeysAtFieldEdges : public ::testing::TestWithParam<EdgeCase>
{};

TEST_P(KeysAtFieldEdges, SelectTheWholeFieldFirstThenDeleteIt)
{
    auto s = formSession();
    Document &doc = s->document();
    const auto f = span(doc, QStringLiteral("Employee"));
    s->setPosition(GetParam().cursor(f));
    auto key = [&] { return GetParam().forward ? s->deleteForward() : s->deleteBackward(); };
    EXPECT_TRUE(key());
    EXPECT_EQ(s->selection().start(), f.begin);
    EXPECT_EQ(s->selection().end(), f.end + 1);
    EXPECT_EQ(result(doc, QStringLiteral("Employee")), QStringLiteral("Anna Smith"));
    EXPECT_TRUE(key());
    EXPECT_EQ(doc.formFieldByName(QStringLiteral("Employee")), -1);
    EXPECT_TRUE(doc.text().contains(QStringLiteral("Employee: ")));
    QString why;
    EXPECT_TRUE(doc.checkInvariants(&why)) << why.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeysAtFieldEdges,
    ::testing::Values(EdgeCase{"BackspaceAtResultStart", [](const Structure::FieldSpan &f) { return f.begin + 1; },
                               false},
                      EdgeCase{"DeleteAtResultEnd", [](const Structure::FieldSpan &f) { return f.end; }, true},
                      EdgeCase{"BackspaceAfterField", [](const Structure::FieldSpan &f) { return f.end + 1; }, false},
                      EdgeCase{"DeleteBeforeField", [](const Structure::FieldSpan &f) { return f.begin; }, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(EditSession, KeysInsideAFieldEditItsResult)
{
    auto s = formSession();
    Document &doc = s->document();
    const auto f = span(doc, QStringLiteral("Employee"));
    s->setPosition(f.begin + 1 + 4); // "Anna| Smith"
    EXPECT_TRUE(s->deleteBackward());
    EXPECT_TRUE(s->deleteForward());
    EXPECT_TRUE(s->typeText(QStringLiteral("-")));
    EXPECT_EQ(result(doc, QStringLiteral("Employee")), QStringLiteral("Ann-Smith"));
    s->setPosition(span(doc, QStringLiteral("Employee")).end);
    EXPECT_TRUE(s->deleteBackward(true));
    EXPECT_EQ(result(doc, QStringLiteral("Employee")), QStringLiteral("Ann-"));
}

TEST(EditSession, CheckBoxesAndDropDownsTakeNoText)
{
    auto s = formSession();
    Document &doc = s->document();
    const int box = doc.formFieldByName(QStringLiteral("Confirmed"));
    const auto f = span(doc, QStringLiteral("Confirmed"));
    s->setPosition(f.begin + 1);
    EXPECT_EQ(s->boxFieldAtSelection(), box);
    EXPECT_TRUE(s->typeText(QStringLiteral("x")));
    EXPECT_EQ(doc.charAt(f.end + 1), u'x');
    EXPECT_EQ(span(doc, QStringLiteral("Confirmed")).end, f.end);

    EXPECT_TRUE(doc.field(box).formField->isChecked());
    EXPECT_TRUE(s->toggleCheckBox(box));
    EXPECT_FALSE(doc.field(box).formField->isChecked());
    EXPECT_FALSE(s->toggleCheckBox(doc.formFieldByName(QStringLiteral("Employee"))));

    const int list = doc.formFieldByName(QStringLiteral("Grade"));
    EXPECT_EQ(doc.field(list).formField->selectedEntry(), QStringLiteral("Fair"));
    EXPECT_TRUE(s->setDropDownEntry(list, 2));
    EXPECT_EQ(doc.field(list).formField->selectedEntry(), QStringLiteral("Poor"));
    EXPECT_FALSE(s->setDropDownEntry(list, 3));
    // Both survive writing and reading back.
    auto back = readRtf(RtfWriter::write(doc));
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->field(back->formFieldByName(QStringLiteral("Confirmed"))).formField->isChecked());
    EXPECT_EQ(back->field(back->formFieldByName(QStringLiteral("Grade"))).formField->selectedEntry(),
              QStringLiteral("Poor"));
}

TEST(EditSession, AFormProtectedDocumentTakesInputOnlyInItsFields)
{
    auto s = formSession(true);
    Document &doc = s->document();
    ASSERT_TRUE(s->isFormProtected());
    // It opens with the first field selected.
    const auto employee = span(doc, QStringLiteral("Employee"));
    EXPECT_EQ(s->selection().start(), employee.begin + 1);
    EXPECT_EQ(s->selection().end(), employee.end);

    const QString before = doc.plainText();
    const int title = find(doc, QStringLiteral("Appraisal"));
    s->selection().setPosition(title);
    EXPECT_FALSE(s->typeText(QStringLiteral("x")));
    EXPECT_FALSE(s->deleteBackward());
    EXPECT_FALSE(s->toggleBold());
    EXPECT_FALSE(s->insertPageBreak());
    EXPECT_EQ(doc.plainText(), before);

    // A click outside the fields goes to the next field.
    s->setPosition(title);
    EXPECT_EQ(s->selection().start(), employee.begin + 1);

    // Tab goes from field to field, around the story.
    std::vector<int> visited;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(s->tab(false));
        const auto held = FieldRules(doc).holding(s->selection().start(), s->selection().end());
        const auto box = FieldRules(doc).boxAt(s->selection().start(), s->selection().end());
        visited.push_back(held ? held->id : (box ? box->id : -1));
    }
    const std::vector<int> expected{doc.formFieldByName(QStringLiteral("Reviewer")),
                                    doc.formFieldByName(QStringLiteral("Confirmed")),
                                    doc.formFieldByName(QStringLiteral("Grade")),
                                    doc.formFieldByName(QStringLiteral("Employee")),
                                    doc.formFieldByName(QStringLiteral("Reviewer"))};
    EXPECT_EQ(visited, expected);

    // In a field, typing works; its edges hold.
    EXPECT_TRUE(s->typeText(QStringLiteral("Dana")));
    EXPECT_EQ(result(doc, QStringLiteral("Reviewer")), QStringLiteral("Dana"));
    // Home goes to the field's start, Left from there to the field before.
    s->move(EditSession::Motion::LineStart);
    EXPECT_EQ(s->selection().position(), span(doc, QStringLiteral("Reviewer")).begin + 1);
    s->move(EditSession::Motion::CharacterLeft);
    EXPECT_EQ(FieldRules(doc).holding(s->selection().start(), s->selection().end())->id,
              doc.formFieldByName(QStringLiteral("Employee")));
    s->setPosition(span(doc, QStringLiteral("Reviewer")).begin + 1);
    EXPECT_FALSE(s->deleteBackward());
    EXPECT_EQ(result(doc, QStringLiteral("Reviewer")), QStringLiteral("Dana"));
    // Check boxes still toggle.
    EXPECT_TRUE(s->toggleCheckBox(doc.formFieldByName(QStringLiteral("Confirmed"))));
}

TEST(EditSession, TabMovesThroughTableCells)
{
    auto s = formSession();
    Document &doc = s->document();
    s->setPosition(find(doc, QStringLiteral("Competency")));
    const int cells[] = {find(doc, QStringLiteral("Weighting")), find(doc, QStringLiteral("Score")),
                         find(doc, QStringLiteral("Teamwork")), find(doc, QStringLiteral("20%"))};
    for (int expected : cells) {
        ASSERT_TRUE(s->tab(false));
        EXPECT_EQ(s->selection().position(), expected);
    }
    ASSERT_TRUE(s->tab(true));
    EXPECT_EQ(s->selection().position(), find(doc, QStringLiteral("Teamwork")));
    // The start of a cell does not delete into the cell before.
    const QString before = doc.plainText();
    EXPECT_FALSE(s->deleteBackward());
    EXPECT_EQ(doc.plainText(), before);
    // Outside a table Tab is a tab.
    s->setPosition(find(doc, QStringLiteral("Notes")));
    EXPECT_TRUE(s->tab(false));
    EXPECT_EQ(doc.charAt(find(doc, QStringLiteral("Notes")) - 1), u'\t');
}

TEST(EditSession, SelectionAsPlainTextForTheClipboard)
{
    auto s = formSession();
    Document &doc = s->document();
    const int from = find(doc, QStringLiteral("Competency"));
    s->selection().select(from, find(doc, QStringLiteral("End of")));
    EXPECT_EQ(s->selectedText(), QStringLiteral("Competency\tWeighting\tScore\nTeamwork\t20%\t4\n"));
    s->selectWord(find(doc, QStringLiteral("italic")) + 2);
    EXPECT_EQ(s->selectedText(), QStringLiteral("italic "));
}

TEST(EditSession, FormattingTogglesAtTheCursorAndOverASelection)
{
    auto s = formSession();
    Document &doc = s->document();
    const int at = find(doc, QStringLiteral("End of"));
    s->setPosition(at);
    EXPECT_TRUE(s->toggleBold());
    EXPECT_TRUE(s->toggleUnderline());
    EXPECT_TRUE(s->typeText(QStringLiteral("New ")));
    EXPECT_TRUE(doc.charFormatAt(at).bold);
    EXPECT_EQ(doc.charFormatAt(at).underline, Underline::Single);
    EXPECT_FALSE(doc.charFormatAt(at + 4).bold);
    s->selection().select(at, at + 3);
    EXPECT_TRUE(s->toggleItalic());
    EXPECT_TRUE(doc.charFormatAt(at + 2).italic);
    EXPECT_FALSE(doc.charFormatAt(at + 3).italic);
    EXPECT_TRUE(s->setAlignment(Alignment::Right));
    EXPECT_EQ(doc.paraFormatAt(doc.structure().paragraphs[size_t(doc.structure().paragraphAt(at))].end).alignment,
              Alignment::Right);
}
