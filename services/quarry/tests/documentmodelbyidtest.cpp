// The classes of the document model as the desktop programs reach them:
// created by class id from the registered libquarry.so and called by name.
// Only the loaded library is called here (see services/README.md on the
// two copies of the service in one test).
#include "services/quarry/core/identifiers.h"

#include "platform/automation/createobject.h"
#include "platform/automation/foreach.h"
#include "platform/automation/object.h"
#include "services/quarry/documentmodel/tests/documentmodeltest.h"
#include "services/quarry/tests/byidtest.h"

#include <gtest/gtest.h>

namespace quarry {
namespace {

using automation::Object;
using automation::Variant;

using DocumentModelByIdTest = quarry::testing::ByIdTest<quarry::testing::DocumentModelTest>;

TEST_P(DocumentModelByIdTest, DefinitionsCalledByName)
{
    const Object definitions = create(clsid::clsAvailableFieldList);
    definitions.call("Create");
    definitions.call("Load");
    EXPECT_EQ(definitions.get("ReadOnly"), Variant(false));
    const Object d = create(clsid::clsAvailableField);
    d.call("Create");
    d.let("FieldType", qint32(1));
    d.let("Source", qint32(envZYNSourceDataBase));
    d.let("Table", qint32(envZYNIndividual));
    d.let("FieldName", columnIds(envZYNIndividual, {"FirstName", "LastName"}));
    d.let("fielddelimiter", " ");
    d.let("InitialDisplay", "Name?");
    definitions.call("Add", {d});
    EXPECT_EQ(d.get("Id"), Variant(qint32(1)));
    EXPECT_EQ(Object(definitions.get("ItemWithKey", {"AFID=00000001"})), d);
    EXPECT_EQ(d.get("TableText").toString(), "Individual");
    EXPECT_EQ(d.get("FieldNameText").toString(), "FirstName,LastName");
    EXPECT_EQ(d.get("SourceText").toString(), "Database");
    d.let("Comment", "A person");
    EXPECT_EQ(stored("AvailableField", "Comment", "Id = 1")->toString(), "A person");
    EXPECT_EQ(automation::elements(definitions.ref()).size(), 1u);
    definitions.call("Remove", {d});
    EXPECT_EQ(definitions.get("Count"), Variant(qint32(0)));
    definitions.call("Destroy");
}

TEST_P(DocumentModelByIdTest, FieldsAndTheirSelectionCalledByName)
{
    insertTableDefinition(1, envZYNIndividual, {"FirstName", "LastName"});
    insertParty(42, "Ada Lovelace");
    insertIndividual(42, "Ada", "Lovelace");

    const Object fields = create(clsid::clsFieldList);
    fields.call("Create");
    fields.let("Document", qint32(5));
    fields.call("Load");
    const Object given = create(clsid::clsField);
    given.call("Create");
    given.let("AvailableFieldId", qint32(1));
    given.let("IsMaster", true);
    given.let("Parent", qint32(0));
    given.let("Bookmark", "bmName");
    fields.call("Add", {given});
    const Object field(fields.get("ItemWithID", {qint32(1)}));
    EXPECT_NE(field, given);
    EXPECT_EQ(field.get("Document"), Variant(qint32(5)));
    EXPECT_EQ(field.get("IsMaster"), Variant(true));
    EXPECT_EQ(field.get("FieldTableText").toString(), "Individual");
    field.let("Value", "Ada Lovelace");
    EXPECT_EQ(fieldText(5, 1, "Value"), "Ada Lovelace");

    const Object selection(field.get("SelectionList"));
    EXPECT_EQ(selection->classInfo().name(), "clsSelectionList");
    EXPECT_EQ(selection.get("Count"), Variant(qint32(1)));
    const Object value(selection.get("ItemWithIndex", {qint16(1)}));
    EXPECT_EQ(value->classInfo().name(), "clsSelectionData");
    EXPECT_EQ(value.get("Id"), Variant(qint32(42)));
    EXPECT_EQ(value.get("RecordValue"), Variant(QStringLiteral("Ada Lovelace")));
    EXPECT_EQ(selection.get("SelectionName").toString(), "FirstName,LastName");
    QStringList walked;
    automation::forEach(selection.ref(),
                        [&](const Variant &item) { walked << Object(item).get("RecordValue").toString(); });
    EXPECT_EQ(walked, QStringList{"Ada Lovelace"});
    EXPECT_EQ(automation::elements(fields.ref()).size(), 1u);

    // The service's own operations are not reachable by name.
    EXPECT_THROW(selection.call("Fill"), automation::Error);
    EXPECT_THROW(fields.call("PassMasterRecord", {qint32(0), qint32(1), qint32(42)}), automation::Error);
    EXPECT_THROW(fields.call("FillFieldFromAvailableField", {field}), automation::Error);

    fields.call("Remove", {field});
    EXPECT_EQ(rows("Field"), 0);
    fields.call("Destroy");
    EXPECT_EQ(fields.get("Document"), Variant(qint32(0)));
}

QUARRY_ON_EVERY_ENGINE(DocumentModelByIdTest);

} // namespace
} // namespace quarry
