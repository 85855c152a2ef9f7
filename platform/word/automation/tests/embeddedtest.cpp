// The document a view shows, driven through its embedded object as the
// viewer does: new fields at the cursor, the field maintenance messages,
// the glossary lookup of the selection and the cross-reference jump.
#include "callscript.h"
#include "wordtestsupport.h"

#include "platform/word/automation/embeddeddocument.h"
#include "platform/word/automation/worderror.h"

#include "platform/automation/object.h"
#include "platform/word/view/embedding/documentcontainer.h"
#include "testsupport/core/qtprinters.h"

#include <QSignalSpy>

using automation::Object;
using namespace wordtest;

namespace {

class EmbeddedTest : public WordServerTest
{
protected:
    void show(std::unique_ptr<word::Document> doc)
    {
        m_host = std::make_shared<TestHost>(std::move(doc));
        m_embedded = Object(wordauto::EmbeddedDocument::create(m_host));
    }
    word::Document &doc() { return m_host->document(); }
    word::Selection &selection() { return m_host->selection(); }
    // What the view stores back: the document saved to its file and read again.
    std::unique_ptr<word::Document> storedBack()
    {
        writeDocument(doc(), file("stored.DOC"));
        return readDocument(file("stored.DOC"));
    }
    // The text form field the viewer inserts (new field, and a copy's).
    static QString insertFormField(const QString &name, const QString &prompt)
    {
        return "InsertFormField Name:=" + CallScript::quoted(name)
               + ", Enable:=1, TextType:=0, TextWidth:=\"0\", TextDefault:=" + CallScript::quoted(prompt)
               + ", TextFormat:=\"\", Type:=0, OwnHelp:=0, HelpText:=" + CallScript::quoted(name)
               + ", OwnStat:=0, StatText:=\"\"";
    }

    std::shared_ptr<TestHost> m_host;
    Object m_embedded;
};

TEST_F(EmbeddedTest, ANewFieldGoesInAtTheViewsCursorWithItsBookmark)
{
    show(documentWithFields({"Tenant: here."}));
    selection().setPosition(8); // after "Tenant: "
    CallScript viewer(m_embedded);
    viewer.run("Application.WordBasic." + insertFormField("b002612101530", "Tenant name"));
    EXPECT_GT(m_host->changes, 0);

    const auto stored = storedBack();
    EXPECT_EQ(bodyParagraphs(*stored), QStringList{"Tenant: Tenant namehere."});
    const int id = stored->formFieldByName("b002612101530");
    ASSERT_GE(id, 0);
    const word::FormField &options = *stored->field(id).formField;
    EXPECT_EQ(options.type, word::FormFieldType::Text);
    EXPECT_EQ(options.defaultText, "Tenant name");
    EXPECT_EQ(options.helpText, "b002612101530");
    const auto bookmark = stored->bookmark("b002612101530");
    ASSERT_TRUE(bookmark);
    EXPECT_EQ(stored->plainText(bookmark->start, bookmark->end), "Tenant name");
}

TEST_F(EmbeddedTest, FieldMaintenanceGoesToCopiesMakesAndRemovesThem)
{
    const QString own = "b002612101530", copy1 = "b012612101530", copy2 = "b022612101530";
    show(documentWithFields({"Landlord {" + own + "}", "Again {" + copy1 + "}", "End"}));
    CallScript wb(Object(CallScript(m_embedded).run("Application.WordBasic")));

    // Goto: the copy is selected in the view.
    wb.run("EditGoTo " + CallScript::quoted(copy1));
    const auto b = doc().bookmark(copy1);
    ASSERT_TRUE(b);
    EXPECT_EQ(selection().start(), b->start);
    EXPECT_EQ(selection().end(), b->end);

    // Copy: a new form field at the cursor, after the last paragraph's text.
    selection().setPosition(doc().length() - 1);
    wb.run(insertFormField(copy2, "Landlord"));
    // Remove: copy 1 goes with its bookmark.
    wb.run({"EditGoTo " + CallScript::quoted(copy1), "EditClear"});

    const auto stored = storedBack();
    EXPECT_EQ(bodyParagraphs(*stored), (QStringList{"Landlord " + fieldResult(*stored, own), "Again ", "EndLandlord"}));
    EXPECT_TRUE(stored->bookmark(own));
    EXPECT_FALSE(stored->bookmark(copy1));
    EXPECT_TRUE(stored->bookmark(copy2));
    EXPECT_EQ(stored->formFields().size(), 2u);
}

TEST_F(EmbeddedTest, TheLookupReadsTheViewsSelection)
{
    show(documentWithFields({"The deposit is due."}));
    selection().select(4, 12); // "deposit "
    EXPECT_EQ(m_embedded.get("Application").toObject()->get("WordBasic").toObject()->call("Selection").toString(),
              "deposit ");
    EXPECT_EQ(CallScript(m_embedded).run("Application.Selection.Text").toString(), "deposit ");
}

enum class Path { Word95, Word97 };

class CrossReferenceTest : public EmbeddedTest, public testing::WithParamInterface<Path>
{
protected:
    bool jump(const QString &bookmark)
    {
        CallScript viewer(m_embedded);
        if (GetParam() == Path::Word95)
            return viewer.tryRun("EditGoTo Destination:=" + CallScript::quoted(bookmark));
        return viewer.tryRun("Application.selection.GoTo What:=-1, Name:=" + CallScript::quoted(bookmark));
    }
};

TEST_P(CrossReferenceTest, TheReferencedTemplateOpensAtItsBookmark)
{
    auto tpl = documentWithFields({"1. Parties", "7. Termination of the lease", "8. Notices"});
    const qsizetype at = tpl->text().indexOf("7. Termination");
    ASSERT_TRUE(tpl->addBookmark("Clause7", int(at), int(at) + 27));
    show(std::move(tpl));
    EXPECT_TRUE(jump("Clause7"));
    EXPECT_EQ(CallScript(m_embedded).run("WordBasic.Selection").toString(), "7. Termination of the lease");
    EXPECT_GT(m_host->changes, 0);
}

TEST_P(CrossReferenceTest, AMissingBookmarkLeavesTheCursorWhereItWas)
{
    show(documentWithFields({"1. Parties", "2. Rent"}));
    selection().setPosition(3);
    const bool went = jump("Clause9");
    EXPECT_EQ(selection().start(), 3);
    EXPECT_EQ(selection().end(), 3);
    // EditGoTo reports the missing bookmark, for its caller to ignore;
    // GoTo stays quiet.
    EXPECT_EQ(went, GetParam() == Path::Word97);
}

INSTANTIATE_TEST_SUITE_P(BothPaths, CrossReferenceTest, testing::Values(Path::Word95, Path::Word97),
                         [](const auto &info) { return info.param == Path::Word95 ? "Word95" : "Word97"; });

TEST_F(EmbeddedTest, TheEmbeddedDocumentIsADocumentOfTheObjectModel)
{
    show(documentWithFields({"A {b000000000001} field"}));
    CallScript viewer(m_embedded);
    EXPECT_EQ(viewer.run("FormFields.Count").toInt32(), 1);
    viewer.run("FormFields.Item(1).Result = \"filled\"");
    EXPECT_EQ(fieldResult(doc(), "b000000000001"), "filled");
    EXPECT_EQ(viewer.run("Application.ActiveDocument.Bookmarks.Count").toInt32(), 1);
    // Closing it only lets go of the view's document.
    viewer.run("Close 0");
    EXPECT_THROW(m_embedded.get("FormFields"), automation::Error);
    EXPECT_EQ(fieldResult(doc(), "b000000000001"), "filled");
}

// The program's container hands out the embedded document's object; its
// calls act on the container's document and the user's selection.
TEST_F(EmbeddedTest, AContainersDocumentIsDrivenThroughItsAutomationObject)
{
    auto tpl = documentWithFields({"1. Parties {b000000000007}", "7. Termination"});
    const qsizetype at = tpl->text().indexOf("7. Termination");
    ASSERT_TRUE(tpl->addBookmark("Clause7", int(at), int(at) + 14));
    writeDocument(*tpl, file("ZYN1.DOC"));

    word::DocumentContainer container;
    ASSERT_TRUE(container.createObjectFromFile(file("ZYN1.DOC"))) << container.errorString().toStdString();
    const Object embedded(container.automationObject());
    ASSERT_FALSE(embedded.isNothing()) << container.errorString().toStdString();
    QSignalSpy changed(&container, &word::DocumentContainer::documentChanged);

    CallScript viewer(embedded);
    viewer.run("Application.Selection.GoTo What:=-1, Name:=\"Clause7\"");
    EXPECT_EQ(container.selection()->start(), int(at));
    EXPECT_EQ(container.selection()->end(), int(at) + 14);
    viewer.run("EditGoTo Destination:=\"b000000000007\"");
    viewer.run("FormFieldOptions Name:=\"b000000000007\", TextDefault:=\"Acme\", StatText:=\"\"");
    EXPECT_EQ(fieldResult(*container.document(), "b000000000007"), "Acme");
    EXPECT_GT(changed.count(), 0);

    // Once the container lets go of its document the object says so.
    container.destroyObject();
    EXPECT_THROW(embedded.call("EditGoTo", {"Clause7"}), automation::Error);
}

} // namespace
