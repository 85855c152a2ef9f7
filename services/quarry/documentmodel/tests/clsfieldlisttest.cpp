// Fields and field lists on a real database with a few contact rows: ids
// numbered per document, full loads and loads for delete, adding a copy of
// a field, the write-through of its lets, and the master logic of Update
// that hands a master's chosen record to the fields depending on it.
#include "services/quarry/documentmodel/clsfieldlist.h"

#include "services/common/tests/odbctrace.h"
#include "services/quarry/core/threadstate.h"
#include "services/quarry/documentmodel/clsavailablefieldlist.h"
#include "services/quarry/documentmodel/clsselectionlist.h"
#include "services/quarry/documentmodel/tests/documentmodeltest.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarry {
namespace {

using automation::Variant;
using testsupport::ExpectQuietFailures;

// Definitions of the fixture.
enum : qint32 {
    PartyName = 1,  // the name of a party
    PostCode = 2,   // the post code of an address
    Typed = 3,      // typed by the user
    City = 4,       // chosen from a master list
    PersonName = 5, // first and last name of an individual
};

class FieldListTest : public quarry::testing::DocumentModelTest
{
protected:
    void SetUp() override
    {
        DocumentModelTest::SetUp();
        if (IsSkipped())
            return;
        insertTableDefinition(PartyName, envZYNParty, {"Name"});
        insertTableDefinition(PostCode, envZYNAddress, {"PostCode"});
        Definition typed;
        typed.id = Typed;
        typed.initialDisplay = "Type here";
        typed.comment = "From the definition";
        typed.size = 30;
        insertDefinition(typed);
        Definition city;
        city.id = City;
        city.source = envZYNSourceMasterList;
        city.table = qint32(envZYNCity);
        insertDefinition(city);
        insertTableDefinition(PersonName, envZYNIndividual, {"FirstName", "LastName"});

        // Ada (42) has two addresses, Bob (43) one.
        insertParty(42, "Ada Lovelace");
        insertParty(43, "Bob Stone");
        insertIndividual(42, "Ada", "Lovelace");
        insertIndividual(43, "Bob", "Stone");
        insertAddress(1, 42, "A1");
        insertAddress(2, 43, "B1");
        insertAddress(3, 42, "A2");
    }

    std::shared_ptr<clsFieldList> list(qint32 document, bool load = true, bool forDelete = false)
    {
        auto l = std::make_shared<clsFieldList>();
        l->Create();
        l->letDocument(document);
        l->letLoadForDelete(forDelete);
        if (load)
            l->Load();
        return l;
    }
    // A field as a client makes one before adding it.
    static std::shared_ptr<clsField> field(qint32 definition, bool isMaster = false, qint32 parent = 0)
    {
        auto f = std::make_shared<clsField>();
        f->Create();
        f->letAvailableFieldId(definition);
        f->letIsMaster(isMaster);
        f->letParent(parent);
        f->letMasterId(0);
        return f;
    }
    std::shared_ptr<clsField> add(clsFieldList &l, const std::shared_ptr<clsField> &f)
    {
        const qint32 before = l.Count();
        l.Add(f);
        EXPECT_EQ(l.Count(), before + 1);
        return l.ItemWithIndex(qint16(l.Count()));
    }
};

TEST_P(FieldListTest, ANewFieldAndListHaveTheirDefaults)
{
    auto f = std::make_shared<clsField>();
    EXPECT_EQ(f->AvailableFieldId(), 0);
    f->letAvailableFieldId(5);
    f->Create();
    EXPECT_EQ(f->AvailableFieldId(), 5); // survives Create and Destroy
    f->Destroy();
    f->Create();
    EXPECT_EQ(f->AvailableFieldId(), 5);
    for (qint32 v : {f->Document(), f->Id(), f->MasterId(), f->PartyId(), f->Parent(), f->FieldType(), f->Source(),
                     f->FieldTable(), f->Size()})
        EXPECT_EQ(v, -1);
    EXPECT_FALSE(f->IsMaster());
    EXPECT_FALSE(f->IsMultiLine());
    for (const QString &t :
         {f->Prompt(), f->Value(), f->Bookmark(), f->FieldTableText(), f->FieldName(), f->FieldNameText(),
          f->InitialDisplay(), f->AvailableComment(), f->Comment(), f->Delimiter()})
        EXPECT_EQ(t, "");
    EXPECT_FALSE(f->inList());

    auto l = list(0, false);
    EXPECT_EQ(l->Document(), 0);
    EXPECT_FALSE(l->LoadForDelete());
    EXPECT_TRUE(l->IsEmpty());
}

TEST_P(FieldListTest, FieldsAreNumberedWithinTheirDocument)
{
    insertField({.id = 5, .document = 3, .definition = Typed});
    auto l = list(7);
    EXPECT_EQ(l->Count(), 0);
    const auto first = add(*l, field(Typed));
    const auto second = add(*l, field(Typed));
    EXPECT_EQ(first->Id(), 1);
    EXPECT_EQ(second->Id(), 2);
    EXPECT_EQ(second->Document(), 7);
    EXPECT_EQ(l->ItemWithKey("FDID=00000002"), second);
    EXPECT_EQ(rows("Field", "DocumentId = 7"), 2);

    // A list whose document was never set holds the rows of document 0 and
    // numbers after the highest id of the whole table.
    insertField({.id = 1, .document = 0, .definition = Typed});
    auto none = list(0);
    EXPECT_EQ(none->Count(), 1);
    EXPECT_EQ(add(*none, field(Typed))->Id(), 6);
}

TEST_P(FieldListTest, ListsOfTwoDocumentsHoldAndWriteTheirOwnRows)
{
    // Field 1 of either document: a write finds its row by document and id.
    insertField({.id = 1, .document = 1, .definition = Typed, .value = "one"});
    insertField({.id = 1, .document = 2, .definition = Typed, .value = "other"});
    insertField({.id = 2, .document = 2, .definition = Typed, .value = "other two"});
    // One text with the document bound; the third load runs the statement
    // the connection kept from the first two.
    const auto mine = list(1);
    const auto other = list(2);
    EXPECT_EQ(list(1)->Count(), 1);
    EXPECT_EQ(mine->Count(), 1);
    EXPECT_EQ(other->Count(), 2);
    EXPECT_EQ(other->ItemWithId(2)->Value(), "other two");

    mine->ItemWithId(1)->letValue("mine, changed");
    other->ItemWithId(1)->letValue("other, changed");
    EXPECT_EQ(fieldText(1, 1, "Value"), "mine, changed");
    EXPECT_EQ(fieldText(2, 1, "Value"), "other, changed");
    EXPECT_EQ(add(*other, field(Typed))->Id(), 3);
    EXPECT_EQ(rows("Field", "DocumentId = 2"), 3);
    EXPECT_EQ(rows("Field", "DocumentId = 1"), 1);
    // A third document's list prepares nothing: its text is the one kept.
    insertField({.id = 1, .document = 3, .definition = Typed});
    const int prepared = service::testing::tracedCalls(ThreadState::qelm().Connection(), {"SQLPrepare"},
                                                       [&] { EXPECT_EQ(list(3)->Count(), 1); });
    EXPECT_EQ(prepared, 0);
}

TEST_P(FieldListTest, LoadFillsEachFieldFromItsDefinition)
{
    insertField({.id = 1,
                 .definition = Typed,
                 .isMultiLine = true,
                 .masterRecord = 8,
                 .party = 42,
                 .prompt = "",
                 .comment = Variant::null(),
                 .bookmark = Variant::null(),
                 .value = Variant::null(),
                 .parent = 0});
    insertField({.id = 2,
                 .definition = PersonName,
                 .isMaster = true,
                 .prompt = "Own prompt",
                 .comment = "Own",
                 .bookmark = "bmName",
                 .value = "Ada Lovelace",
                 .parent = 0});
    auto l = list(1);
    ASSERT_EQ(l->Count(), 2);
    const auto typed = l->ItemWithId(1);
    EXPECT_EQ(typed->Document(), 1);
    EXPECT_TRUE(typed->IsMultiLine());
    EXPECT_FALSE(typed->IsMaster());
    EXPECT_EQ(typed->MasterId(), 8);
    EXPECT_EQ(typed->PartyId(), 42);
    EXPECT_EQ(typed->Value(), "");
    EXPECT_EQ(typed->Bookmark(), "");
    EXPECT_EQ(typed->Parent(), 0);
    EXPECT_EQ(typed->Source(), envZYNSourceUser);
    EXPECT_EQ(typed->Size(), 30);
    EXPECT_EQ(typed->Prompt(), "Type here");            // the definition's
    EXPECT_EQ(typed->Comment(), "From the definition"); // likewise
    EXPECT_TRUE(typed->inList());

    const auto person = l->ItemWithId(2);
    EXPECT_TRUE(person->IsMaster());
    EXPECT_EQ(person->Prompt(), "Own prompt");
    EXPECT_EQ(person->Comment(), "Own");
    EXPECT_EQ(person->Bookmark(), "bmName");
    EXPECT_EQ(person->Value(), "Ada Lovelace");
    EXPECT_EQ(person->FieldTable(), envZYNIndividual);
    EXPECT_EQ(person->FieldTableText(), "Individual");
    EXPECT_EQ(person->FieldNameText(), "FirstName,LastName");
    EXPECT_EQ(person->Delimiter(), " ");
    // The row set stays open for the list's writes.
    EXPECT_NE(l->recordset(), nullptr);
}

TEST_P(FieldListTest, ALoadForDeleteReadsOnlyTheNumbers)
{
    insertField({.id = 1, .definition = PersonName, .isMaster = true, .value = "Ada", .parent = 0});
    auto l = list(1, true, true);
    ASSERT_EQ(l->Count(), 1);
    const auto f = l->ItemWithId(1);
    EXPECT_EQ(f->Id(), 1);
    EXPECT_EQ(f->Document(), 1);
    EXPECT_EQ(f->AvailableFieldId(), PersonName);
    EXPECT_EQ(f->Parent(), -1);
    EXPECT_EQ(f->Value(), "");
    EXPECT_EQ(f->FieldType(), -1);
    EXPECT_FALSE(f->IsMaster());
    EXPECT_EQ(clsAvailableFieldList::availableFieldCache(), nullptr);
    // What documents do next: remove every field.
    l->Remove(f);
    EXPECT_EQ(rows("Field"), 0);
}

TEST_P(FieldListTest, LoadEndsAtARowItCannotFill)
{
    const struct
    {
        const char *name;
        FieldRow bad;
    } cases[] = {
        {"a Null where a value must be", {.id = 2, .definition = Typed, .isMaster = false}},
        {"a definition the cache does not hold", {.id = 2, .definition = 99}},
    };
    for (const auto &c : cases) {
        execute("Delete From Field");
        insertField({.id = 1, .definition = Typed});
        insertField(c.bad);
        insertField({.id = 3, .definition = Typed});
        if (c.bad.definition == Typed)
            execute("Update Field Set IsMaster = Null Where Id = 2");
        const ExpectQuietFailures expect(1);
        EXPECT_EQ(list(1)->Count(), 1) << c.name;
    }
}

TEST_P(FieldListTest, AddWritesACopyOfTheGivenField)
{
    auto l = list(1);
    auto given = field(Typed);
    given->letIsMultiLine(true);
    given->letBookmark("bmNote");
    given->letValue("Hello");
    given->letMasterId(4);
    const auto item = add(*l, given);
    EXPECT_NE(item, given); // the given object is only read
    EXPECT_EQ(given->Id(), -1);
    EXPECT_FALSE(given->inList());
    EXPECT_EQ(item->Id(), 1);
    EXPECT_TRUE(item->inList());
    EXPECT_EQ(item->PartyId(), -1); // a client's field has no party
    EXPECT_EQ(item->Value(), "Hello");
    EXPECT_EQ(fieldText(1, 1, "Value"), "Hello");
    EXPECT_EQ(fieldText(1, 1, "Bookmark"), "bmNote");
    EXPECT_EQ(fieldNumber(1, 1, "MasterRecordId"), 4);
    EXPECT_EQ(fieldNumber(1, 1, "PartyId"), -1);
    EXPECT_EQ(fieldNumber(1, 1, "AvailableFieldId"), Typed);
    EXPECT_TRUE(stored("Field", "IsMultiLine", "Id = 1")->toBool());

    // The definition's prompt and comment stand in memory only.
    EXPECT_EQ(item->Prompt(), "Type here");
    EXPECT_EQ(item->Comment(), "From the definition");
    EXPECT_EQ(fieldText(1, 1, "Prompt"), "");
    EXPECT_EQ(fieldText(1, 1, "Comment"), "");
    item->letValue("Changed");
    EXPECT_EQ(fieldText(1, 1, "Prompt"), ""); // still the definition's: not written
    item->letPrompt("Mine");
    EXPECT_EQ(fieldText(1, 1, "Prompt"), "Mine");
    execute("Update Field Set Prompt = '' Where Id = 1");
    EXPECT_EQ(list(1)->ItemWithId(1)->Prompt(), "Type here");

    // An item of another list hands on its party.
    insertField({.id = 1, .document = 2, .definition = Typed, .party = 43});
    const auto copy = add(*l, list(2)->ItemWithId(1));
    EXPECT_EQ(copy->PartyId(), 43);
    EXPECT_EQ(copy->Document(), 1);
    EXPECT_EQ(copy->Id(), 2);
}

TEST_P(FieldListTest, AddAndRemoveBeforeLoadOrWithoutAFieldEndQuietly)
{
    auto unloaded = list(1, false);
    {
        const ExpectQuietFailures expect(2); // one each
        unloaded->Add(field(Typed));
        unloaded->Add(nullptr);
    }
    EXPECT_EQ(unloaded->Count(), 0);
    EXPECT_EQ(rows("Field"), 0);
    auto l = list(1);
    {
        const ExpectQuietFailures expect(3); // one each
        l->Add(nullptr);
        l->Update(nullptr);
        l->Remove(nullptr);
    }
    EXPECT_EQ(rows("Field"), 0);
    // A definition the cache does not hold leaves the row but no item.
    {
        const ExpectQuietFailures expect(1);
        l->Add(field(99));
    }
    EXPECT_EQ(l->Count(), 0);
    EXPECT_EQ(rows("Field"), 1);
}

TEST_P(FieldListTest, AddCopiesWritesAWholeListAsAddWouldFieldByField)
{
    insertField({.id = 3, .document = 1, .definition = Typed});
    insertField({.id = 1, .document = 2, .definition = Typed, .party = 43});
    auto l = list(1);
    auto given = field(Typed);
    given->letValue("Hello");
    const auto other = list(2)->ItemWithId(1);
    {
        // The missing field ends the batch; an unknown definition keeps its
        // row but no item, and ends it too.
        const ExpectQuietFailures expect(2);
        l->AddCopies({given, other, nullptr, field(Typed)});
        l->AddCopies({field(99), field(Typed)});
    }
    // Numbered on from the document's highest id, in the given order.
    ASSERT_EQ(l->Count(), 3);
    EXPECT_EQ(l->ItemWithIndex(2)->Id(), 4);
    EXPECT_EQ(l->ItemWithIndex(3)->Id(), 5);
    EXPECT_EQ(l->ItemWithKey("FDID=00000005")->PartyId(), 43);
    EXPECT_EQ(given->Id(), -1); // the given objects are only read
    EXPECT_EQ(other->Document(), 2);
    EXPECT_EQ(fieldText(1, 4, "Value"), "Hello");
    EXPECT_EQ(fieldNumber(1, 5, "PartyId"), 43);
    EXPECT_EQ(rows("Field", "DocumentId = 1"), 4); // with the unknown definition's
    EXPECT_EQ(l->ItemWithIndex(2)->Prompt(), "Type here");

    // The copies write through their list's row set like any item.
    l->ItemWithIndex(3)->letValue("Changed");
    EXPECT_EQ(fieldText(1, 5, "Value"), "Changed");

    // Before Load nothing is written.
    {
        const ExpectQuietFailures expect(1);
        list(1, false)->AddCopies({field(Typed)});
    }
    EXPECT_EQ(rows("Field", "DocumentId = 1"), 4);
}

TEST_P(FieldListTest, WritingLetsWriteTheirColumnsAndTheOthersOnlyRunTheUpdate)
{
    insertField({.id = 1, .definition = Typed, .bookmark = "bm1", .value = "one", .parent = 0});
    auto l = list(1);
    const auto f = l->ItemWithId(1);

    f->letValue("two");
    EXPECT_EQ(fieldText(1, 1, "Value"), "two");
    f->letMasterId(12);
    EXPECT_EQ(fieldNumber(1, 1, "MasterRecordId"), 12);
    f->letBookmark("bm2");
    EXPECT_EQ(fieldText(1, 1, "Bookmark"), "bm2");
    f->letIsMultiLine(true);
    EXPECT_TRUE(stored("Field", "IsMultiLine", "Id = 1")->toBool());
    f->letComment("Note");
    EXPECT_EQ(fieldText(1, 1, "Comment"), "Note");

    // These columns keep what Add wrote; the Update they run still writes
    // the others.
    execute("Update Field Set Value = 'outside' Where Id = 1");
    f->letIsMaster(true);
    f->letParent(3);
    f->letDocument(9);
    f->letAvailableFieldId(PostCode);
    EXPECT_FALSE(stored("Field", "IsMaster", "Id = 1")->toBool());
    EXPECT_EQ(fieldNumber(1, 1, "Parent"), 0);
    EXPECT_EQ(fieldNumber(1, 1, "AvailableFieldId"), Typed);
    EXPECT_EQ(rows("Field", "DocumentId = 1 And Id = 1"), 1);
    EXPECT_EQ(fieldText(1, 1, "Value"), "two");

    // The delimiter is no column: its let writes nothing.
    execute("Update Field Set Value = 'outside' Where Id = 1");
    f->letDelimiter(";");
    EXPECT_EQ(f->Delimiter(), ";");
    EXPECT_EQ(fieldText(1, 1, "Value"), "outside");

    // After the list's Destroy the field only stores.
    l->Destroy();
    f->letValue("after");
    EXPECT_EQ(fieldText(1, 1, "Value"), "outside");
}

TEST_P(FieldListTest, AnUpdateThatFindsNoRowLeavesWriteThroughOff)
{
    insertField({.id = 1, .document = 1, .definition = Typed, .value = "one"});
    insertField({.id = 5, .document = 2, .definition = Typed, .value = "five"});
    auto first = list(1);
    auto other = list(2);
    const auto f = first->ItemWithId(1);
    {
        const ExpectQuietFailures expect(1);
        other->Update(f); // document 2 has no field 1
    }
    EXPECT_FALSE(f->inList());
    f->letValue("stored only");
    EXPECT_EQ(fieldText(1, 1, "Value"), "one");
    first->Update(f); // its own list writes it and switches write-through on
    EXPECT_EQ(fieldText(1, 1, "Value"), "stored only");
    EXPECT_TRUE(f->inList());
}

TEST_P(FieldListTest, RemoveDeletesTheRowAndLeavesTheObjectAndItsDependants)
{
    insertField({.id = 1, .definition = PartyName, .isMaster = true, .parent = 0});
    insertField({.id = 2, .definition = PostCode, .parent = 1});
    auto l = list(1);
    const auto master = l->ItemWithId(1);
    l->Remove(master);
    EXPECT_EQ(l->Count(), 1);
    EXPECT_EQ(rows("Field", "Id = 1"), 0);
    EXPECT_EQ(fieldNumber(1, 2, "Parent"), 1);
    EXPECT_EQ(master->Id(), 1); // not destroyed
    {
        const ExpectQuietFailures expect(1);
        l->Remove(master); // no row: nothing changes
    }
    EXPECT_EQ(l->Count(), 1);
}

TEST_P(FieldListTest, AMasterOfItsOwnOnAPartyTableHoldsTheChosenParty)
{
    insertField({.id = 1, .definition = PartyName, .isMaster = true, .parent = 0});
    insertField({.id = 2, .definition = PostCode, .value = "kept", .parent = 1});
    auto l = list(1);
    const auto master = l->ItemWithId(1);
    master->letMasterId(42);
    EXPECT_EQ(master->PartyId(), 42);
    EXPECT_EQ(master->MasterId(), 42);
    EXPECT_EQ(fieldNumber(1, 1, "PartyId"), 42);
    EXPECT_EQ(fieldNumber(1, 1, "MasterRecordId"), 42);
    // The value did not change, so nothing was passed on.
    EXPECT_EQ(fieldText(1, 2, "Value"), "kept");
    EXPECT_EQ(l->ItemWithId(2)->Value(), "kept");
}

TEST_P(FieldListTest, AChangedMasterValueHandsTheRecordToItsDependants)
{
    insertField({.id = 1, .definition = PartyName, .isMaster = true, .parent = 0});
    insertField({.id = 2, .definition = PostCode, .value = "old", .parent = 1});
    insertField({.id = 3, .definition = PersonName, .value = "old", .parent = 1});
    insertField({.id = 4, .definition = City, .masterRecord = 5, .value = "untouched", .parent = 1});
    insertField({.id = 5, .definition = PostCode, .value = "other master", .parent = 9});
    auto l = list(1);
    const auto master = l->ItemWithId(1);

    // Bob has one address: its value and id.
    master->letMasterId(43);
    master->letValue("Bob Stone");
    const auto address = l->ItemWithId(2);
    EXPECT_EQ(address->Value(), "B1");
    EXPECT_EQ(address->MasterId(), 2);
    EXPECT_EQ(address->PartyId(), 43);
    EXPECT_EQ(fieldText(1, 2, "Value"), "B1");
    EXPECT_EQ(fieldNumber(1, 2, "MasterRecordId"), 2);
    EXPECT_EQ(fieldNumber(1, 2, "PartyId"), 43);
    const auto person = l->ItemWithId(3);
    EXPECT_EQ(person->Value(), "Bob Stone");
    EXPECT_EQ(fieldNumber(1, 3, "MasterRecordId"), 43);
    // A dependant on a master list, and one of another master, are not touched.
    EXPECT_EQ(fieldText(1, 4, "Value"), "untouched");
    EXPECT_EQ(fieldNumber(1, 4, "MasterRecordId"), 5);
    EXPECT_EQ(fieldText(1, 5, "Value"), "other master");
    // The master's own row.
    EXPECT_EQ(fieldText(1, 1, "Value"), "Bob Stone");
    EXPECT_EQ(fieldNumber(1, 1, "MasterRecordId"), 43);

    // Ada has two addresses: the dependant is emptied.
    master->letMasterId(42);
    master->letValue("Ada Lovelace");
    EXPECT_EQ(address->Value(), "");
    EXPECT_EQ(address->MasterId(), 0);
    EXPECT_EQ(fieldText(1, 2, "Value"), "");
    EXPECT_EQ(fieldNumber(1, 2, "MasterRecordId"), 0);
    EXPECT_EQ(person->Value(), "Ada Lovelace");

    // An update with the value unchanged passes nothing on.
    execute("Update Field Set Value = 'outside' Where Id = 2");
    l->Update(master);
    EXPECT_EQ(fieldText(1, 2, "Value"), "outside");
}

TEST_P(FieldListTest, AChoiceIsCarriedDownThroughSeveralLevels)
{
    insertField({.id = 1, .definition = PartyName, .isMaster = true, .parent = 0});
    insertField({.id = 2, .definition = PostCode, .isMaster = true, .parent = 1});
    insertField({.id = 3, .definition = PostCode, .parent = 2});
    auto l = list(1);
    const auto master = l->ItemWithId(1);
    master->letMasterId(43);
    master->letValue("Bob Stone");
    EXPECT_EQ(l->ItemWithId(2)->Value(), "B1");
    EXPECT_EQ(l->ItemWithId(3)->Value(), "B1");
    EXPECT_EQ(fieldText(1, 3, "Value"), "B1");
    EXPECT_EQ(fieldNumber(1, 3, "MasterRecordId"), 2);
    EXPECT_EQ(fieldNumber(1, 3, "PartyId"), 43);
}

TEST_P(FieldListTest, MastersThatDependOnThemselvesArePassedOnOnce)
{
    const struct
    {
        const char *name;
        std::vector<FieldRow> fields;
    } cases[] = {
        {"its own parent", {{.id = 1, .definition = PostCode, .isMaster = true, .party = 43, .parent = 1}}},
        {"a cycle of two",
         {{.id = 1, .definition = PostCode, .isMaster = true, .party = 43, .parent = 2},
          {.id = 2, .definition = PostCode, .isMaster = true, .party = 43, .parent = 1}}},
        {"a cycle of three",
         {{.id = 1, .definition = PostCode, .isMaster = true, .party = 43, .parent = 3},
          {.id = 2, .definition = PostCode, .isMaster = true, .party = 43, .parent = 1},
          {.id = 3, .definition = PostCode, .isMaster = true, .party = 43, .parent = 2}}},
    };
    for (const auto &c : cases) {
        execute("Delete From Field");
        for (const FieldRow &f : c.fields)
            insertField(f);
        auto l = list(1);
        l->ItemWithId(1)->letValue("chosen");
        // It ends, and every master of the cycle took Bob's one address.
        for (const FieldRow &f : c.fields) {
            EXPECT_EQ(fieldText(1, f.id, "Value"), "B1") << c.name << " " << f.id;
            EXPECT_TRUE(l->ItemWithId(f.id)->inList()) << c.name << " " << f.id;
        }
        l->Destroy();
    }
}

TEST_P(FieldListTest, TheSelectionListFollowsTheRecordOfADependant)
{
    insertField({.id = 1, .definition = PartyName, .isMaster = true, .parent = 0});
    insertField({.id = 2, .definition = PostCode, .masterRecord = 1, .party = 42, .parent = 1});
    insertField({.id = 3, .definition = PostCode, .masterRecord = 1, .party = 42, .parent = 0});
    insertField({.id = 4, .definition = PostCode, .isMaster = true, .party = 42, .parent = 1});
    auto l = list(1);

    // A master of its own offers every record.
    const auto master = l->ItemWithId(1);
    const auto parties = master->SelectionList();
    ASSERT_NE(parties, nullptr);
    EXPECT_EQ(parties->Count(), 2);
    EXPECT_EQ(parties->PartyId(), -1);
    EXPECT_EQ(parties->MasterId(), 0);
    EXPECT_EQ(parties->Id(), 1);
    EXPECT_EQ(parties->TableId(), envZYNParty);
    EXPECT_EQ(parties->SelectionTable(), "Party");
    EXPECT_EQ(parties->SelectionName(), "Name");
    EXPECT_EQ(master->SelectionList(), parties); // kept

    // A dependant shows its record and gets a new list when it changes.
    const auto dependant = l->ItemWithId(2);
    const auto first = dependant->SelectionList();
    EXPECT_EQ(first->Count(), 1);
    EXPECT_EQ(first->ItemWithIndex(1)->RecordValue().toString(), "A1");
    EXPECT_EQ(dependant->SelectionList(), first);
    dependant->letMasterId(3);
    const auto second = dependant->SelectionList();
    EXPECT_NE(second, first);
    EXPECT_EQ(first->Count(), 0); // the old list was destroyed
    EXPECT_EQ(second->ItemWithIndex(1)->RecordValue().toString(), "A2");

    // The same change on a field without a parent keeps the old list.
    const auto alone = l->ItemWithId(3);
    const auto kept = alone->SelectionList();
    alone->letMasterId(3);
    EXPECT_EQ(alone->SelectionList(), kept);

    // A master below a master offers its party's records, and follows the party.
    const auto subMaster = l->ItemWithId(4);
    const auto ofAda = subMaster->SelectionList();
    EXPECT_EQ(ofAda->Count(), 2);
    EXPECT_EQ(ofAda->MasterId(), -1);
    subMaster->letMasterId(3); // the record alone does not change the list
    EXPECT_EQ(subMaster->SelectionList(), ofAda);
    l->PassMasterRecord(0, 1, 43); // the party does
    EXPECT_EQ(subMaster->PartyId(), 43);
    const auto ofBob = subMaster->SelectionList();
    EXPECT_NE(ofBob, ofAda);
    EXPECT_EQ(ofBob->Count(), 1);

    // The delimiter alone never rebuilds it; Destroy drops it.
    subMaster->letDelimiter("/");
    EXPECT_EQ(subMaster->SelectionList(), ofBob);
    subMaster->Destroy();
    EXPECT_EQ(ofBob->Count(), 0);
}

TEST_P(FieldListTest, AFieldWithoutADefinitionHasAnEmptySelection)
{
    auto f = std::make_shared<clsField>();
    f->Create();
    std::shared_ptr<clsSelectionList> selection;
    {
        // Its list names no table: the fill fails and the list stays empty.
        const ExpectQuietFailures expect(1);
        selection = f->SelectionList();
    }
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->TableId(), -1);
    EXPECT_EQ(selection->SelectionTable(), "");
    EXPECT_EQ(selection->Count(), 0);
    // Parent -1: neither a dependant nor a master of its own, never rebuilt.
    f->letMasterId(5);
    EXPECT_EQ(f->SelectionList(), selection);
}

QUARRY_ON_EVERY_ENGINE(FieldListTest);

} // namespace
} // namespace quarry
