// The glossary, cross references, document links, documents and templates
// as the desktop programs reach them: created by class id from the
// registered libquarry.so and called by name. Only the loaded library is
// called here (see services/README.md on the two copies of the service in
// one test).
#include "services/quarry/core/identifiers.h"

#include "platform/automation/createobject.h"
#include "platform/automation/foreach.h"
#include "platform/automation/object.h"
#include "services/quarry/documents/tests/documentstest.h"
#include "services/quarry/tests/byidtest.h"

#include <gtest/gtest.h>

namespace quarry {
namespace {

using automation::Object;
using automation::Variant;

using DocumentsByIdTest = quarry::testing::ByIdTest<quarry::testing::DocumentsTest>;

TEST_P(DocumentsByIdTest, GlossaryCrossReferencesAndLinksCalledByName)
{
    const Object glossary = create(clsid::clsGlossaryList);
    glossary.call("Create");
    glossary.call("Load");
    const Object entry = create(clsid::clsGlossary);
    entry.call("Create");
    entry.let("Title", "Term");
    entry.let("Content", "A text");
    glossary.call("Add", {entry});
    EXPECT_EQ(entry.get("Id"), Variant(qint32(1)));
    EXPECT_EQ(Object(glossary.get("ItemWithKey", {"ID=00000001"})), entry);
    EXPECT_EQ(stored("Glossary", "Content", "Id = 1")->toString(), "A text");

    const Object xrefs = create(clsid::clsXRefList);
    xrefs.call("Create");
    xrefs.call("Load");
    const Object xref = create(clsid::clsXRef);
    xref.call("Create");
    xref.let("Title", "Annex");
    xref.let("Document", qint32(3));
    xref.let("Bookmark", "bmAnnex");
    xrefs.call("Add", {xref});
    xref.let("Bookmark", "bmOther");
    EXPECT_EQ(stored("XRef", "Bookmark", "Id = 1")->toString(), "bmOther");

    const Object glossaryLinks = create(clsid::clsDocGlossaryList);
    glossaryLinks.call("Create");
    glossaryLinks.let("Document", qint32(5));
    glossaryLinks.call("Load");
    const Object glossaryLink = create(clsid::clsDocGlossary);
    glossaryLink.call("Create");
    glossaryLink.let("Id", qint32(1));
    glossaryLinks.call("Add", {glossaryLink});
    EXPECT_EQ(glossaryLink.get("Title").toString(), "Term");
    EXPECT_EQ(glossaryLink.get("Content").toString(), "A text");

    const Object xrefLinks = create(clsid::clsDocXRefList);
    xrefLinks.call("Create");
    xrefLinks.let("Document", qint32(5));
    xrefLinks.call("Load");
    const Object xrefLink = create(clsid::clsDocXref);
    xrefLink.call("Create");
    xrefLink.let("Id", qint32(1));
    xrefLinks.call("Add", {xrefLink});
    EXPECT_EQ(xrefLink.get("ReferencedDocument"), Variant(qint32(3)));
    EXPECT_EQ(xrefLink.get("Bookmark").toString(), "bmOther");
    // These lists publish NewEnum as an ordinary property, not for-each's.
    EXPECT_THROW(automation::elements(xrefLinks.ref()), automation::Error);
    for (const Object &list : {glossary, xrefs, glossaryLinks, xrefLinks}) {
        const Object items(list.get("NewEnum"));
        Variant first;
        EXPECT_EQ(items.call("Next", {automation::Argument::byRef(first)}), Variant(true));
        EXPECT_EQ(Object(first).get("Id"), Variant(qint32(1)));
    }
    // The service's own operations are not reachable by name.
    EXPECT_THROW(xrefLink.call("LoadEntry"), automation::Error);
    EXPECT_THROW(glossary.call("ReadContent", {entry}), automation::Error);

    xrefLinks.call("Remove", {xrefLink});
    glossary.call("Remove", {entry});
    EXPECT_EQ(rows("DocXRef"), 0);
    EXPECT_EQ(rows("DocGlossary"), 1);
    for (const Object &list : {glossary, xrefs, glossaryLinks, xrefLinks})
        list.call("Destroy");
    EXPECT_EQ(glossaryLinks.get("Document"), Variant(qint32(5)));
}

TEST_P(DocumentsByIdTest, TheRoadOfOpeningAndSavingADocumentCalledByName)
{
    insertParty(42, "Ada Lovelace");
    Definition typed;
    insertDefinition(typed);
    insertDocument({2, "Letters", 1, 1, 1, 42, 42, 1});
    insertDocument({3, "To Bob", 0, 1, 1, 42, 42, 2, QByteArray("{\\rtf1 Bob}")});
    insertField({1, 3, 1, false, false, 0, 0, QString(), QString(), "bmName", "Bob", 0});

    const Object t = create(clsid::clsTemplate);
    t.call("Create");
    t.call("CreateStandAlone", {qint32(2)});
    const Object documents(t.get("DocumentList"));
    EXPECT_EQ(documents->classInfo().name(), "clsDocumentList");
    const Object d(documents.get("ItemWithId", {qint32(3)}));
    EXPECT_EQ(d.get("AuthorText").toString(), "Ada Lovelace");
    EXPECT_EQ(d.get("Content"), Variant(QByteArray("{\\rtf1 Bob}")));
    const Object field(Object(d.get("FieldList")).get("ItemWithIndex", {qint16(1)}));
    d.let("Content", QByteArray("{\\rtf1 Robert}"));
    field.let("Value", "Robert");
    EXPECT_EQ(storedContent(3), QByteArray("{\\rtf1 Robert}"));
    EXPECT_EQ(fieldText(3, 1, "Value"), "Robert");
    EXPECT_EQ(automation::elements(documents.ref()).size(), 1u);

    // A document opened alone, its id passed by reference.
    const Object alone = create(clsid::clsDocument);
    alone.call("Create");
    Variant id(qint32(0));
    alone.call("CreateStandAlone", {automation::Argument::byRef(id)});
    EXPECT_EQ(id, Variant(qint32(0)));
    EXPECT_EQ(alone.get("Id"), Variant(qint32(4)));
    alone.let("Title", "New");
    EXPECT_EQ(documentText(4, "Title"), "New");

    // Templates of a folder; a list is given by reference to a set.
    const Object templates = create(clsid::clsTemplateList);
    templates.call("Create");
    templates.let("ParentId", qint32(1));
    templates.let("WithFields", true);
    templates.call("Load");
    EXPECT_EQ(templates.get("Count"), Variant(qint32(0)));
    const Object copy = create(clsid::clsTemplate);
    copy.call("Create");
    copy.let("Title", "Copy");
    copy.let("Parent", qint32(1));
    templates.call("Add", {copy});
    copy.set("FieldList", d.get("FieldList"));
    EXPECT_EQ(fieldText(5, 1, "Value"), "Robert");
    EXPECT_EQ(documentNumber(5, "Type"), 1);
    templates.call("Remove", {copy});
    EXPECT_EQ(rows("Field", "DocumentId = 5"), 0);
    EXPECT_THROW(t.call("RemoveDependents"), automation::Error);
    t.call("Destroy");
    templates.call("Destroy");
    EXPECT_EQ(templates.get("ParentId"), Variant(qint32(-1)));
}

QUARRY_ON_EVERY_ENGINE(DocumentsByIdTest);

} // namespace
} // namespace quarry
