// Field definitions on a real database: loading, adding, updating and
// removing them, the read-only list, the four texts, and the thread's
// definition cache that fields are filled from.
#include "services/quarry/documentmodel/clsavailablefieldlist.h"

#include "platform/automation/quietly.h"
#include "services/quarry/core/threadstate.h"
#include "services/quarry/documentmodel/clsfield.h"
#include "services/quarry/documentmodel/tests/documentmodeltest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

namespace quarry {
namespace {

using automation::Variant;
using testsupport::ExpectQuietFailures;

class AvailableFieldListTest : public quarry::testing::DocumentModelTest
{
protected:
    std::shared_ptr<clsAvailableFieldList> list(bool readOnly = false, bool load = true)
    {
        auto l = std::make_shared<clsAvailableFieldList>();
        l->Create();
        l->letReadOnly(readOnly);
        if (load)
            l->Load();
        return l;
    }
    static std::shared_ptr<clsAvailableField> definition(qint32 id = 0)
    {
        auto d = std::make_shared<clsAvailableField>();
        d->Create();
        d->letId(id);
        d->letFieldType(2);
        d->letSource(envZYNSourceDataBase);
        d->letTable(envZYNParty);
        d->letFieldDelimiter(", ");
        d->letFieldName("3");
        d->letSize(40);
        d->letInitialDisplay("Who?");
        d->letComment("The contact");
        return d;
    }
    // A field named after a definition, filled from the thread's cache.
    static std::shared_ptr<clsField> filled(qint32 definitionId)
    {
        auto f = std::make_shared<clsField>();
        f->Create();
        f->letAvailableFieldId(definitionId);
        clsAvailableFieldList::FillFieldFromAvailableField(*f);
        return f;
    }
    static bool cached() { return clsAvailableFieldList::availableFieldCache() != nullptr; }
    QString storedText(qint32 id, const QString &column)
    {
        const auto v = stored(QStringLiteral("AvailableField"), column, QStringLiteral("Id = ?"), {id});
        return v ? (v->isNull() ? QStringLiteral("<null>") : v->toString()) : QStringLiteral("<no row>");
    }
};

TEST_P(AvailableFieldListTest, ANewListAndANewDefinitionHaveTheirDefaults)
{
    auto l = list(false, false);
    EXPECT_FALSE(l->ReadOnly());
    EXPECT_EQ(l->Count(), 0);
    EXPECT_TRUE(l->IsEmpty());
    EXPECT_EQ(l->ItemWithIndex(1), nullptr);

    auto d = std::make_shared<clsAvailableField>();
    d->Create();
    EXPECT_EQ(d->Id(), 0);
    EXPECT_EQ(d->FieldType(), 0);
    EXPECT_EQ(d->Source(), 0);
    EXPECT_EQ(d->Table(), 0);
    EXPECT_EQ(d->Size(), 0);
    EXPECT_EQ(d->FieldName(), "");
    EXPECT_EQ(d->FieldDelimiter(), "");
    EXPECT_EQ(d->InitialDisplay(), "");
    EXPECT_EQ(d->Comment(), "");
    EXPECT_FALSE(d->inList());
    // No lookup for the ids of 0.
    EXPECT_EQ(d->FieldTypeText(), "");
    EXPECT_EQ(d->TableText(), "");
    EXPECT_EQ(d->FieldNameText(), "");
}

TEST_P(AvailableFieldListTest, LoadReadsEveryRowAndTheTableOnlyForTableAndMasterListSources)
{
    const QString nameIds = columnIds(envZYNParty, {"Name"});
    for (const qint32 source : {1, 2, 3, 4}) {
        Definition d;
        d.id = source * 10;
        d.source = source;
        d.table = qint32(envZYNParty);
        d.delimiter = "/";
        d.name = nameIds;
        d.initialDisplay = QStringLiteral("Show %1").arg(source);
        d.comment = Variant::null();
        insertDefinition(d);
    }
    auto l = list();
    ASSERT_EQ(l->Count(), 4);
    for (qint16 i = 1; i <= 4; ++i) {
        const auto d = l->ItemWithIndex(i);
        EXPECT_EQ(d->Id(), i * 10); // in Id order
        EXPECT_EQ(d->Source(), i);
        EXPECT_EQ(d->Size(), 10);
        EXPECT_EQ(d->InitialDisplay(), QStringLiteral("Show %1").arg(i));
        EXPECT_EQ(d->Comment(), ""); // a Null comment reads as empty text
        EXPECT_TRUE(d->inList());
        const bool readsTable = i == 2 || i == 4;
        EXPECT_EQ(d->Table(), readsTable ? envZYNParty : 0) << i;
        EXPECT_EQ(d->FieldName(), readsTable ? nameIds : QString()) << i;
        EXPECT_EQ(d->FieldDelimiter(), readsTable ? QStringLiteral("/") : QString()) << i;
    }
    EXPECT_EQ(l->ItemWithKey("afid=00000020"), l->ItemWithIndex(2));
    EXPECT_EQ(l->ItemWithId(30), l->ItemWithIndex(3));
    // A writable list keeps its row set for its writes.
    EXPECT_NE(l->recordset(), nullptr);
    EXPECT_EQ(list(true)->recordset(), nullptr);
}

TEST_P(AvailableFieldListTest, LoadEndsAtARowWithoutAnInitialDisplay)
{
    Definition d;
    insertDefinition(d);
    d.id = 2;
    d.initialDisplay = Variant::null();
    insertDefinition(d);
    d.id = 3;
    d.initialDisplay = "third";
    insertDefinition(d);
    std::shared_ptr<clsAvailableFieldList> l;
    {
        const ExpectQuietFailures expect(1);
        l = list();
    }
    EXPECT_EQ(l->Count(), 1);
    EXPECT_NE(l->ItemWithId(1), nullptr);
}

TEST_P(AvailableFieldListTest, AddNumbersOnlyADefinitionWithoutAnIdAndWritesEveryColumn)
{
    auto l = list();
    auto first = definition(0);
    first->letSource(envZYNSourceSystem); // every column is written, whatever the source
    l->Add(first);
    EXPECT_EQ(first->Id(), 1); // an empty table starts at 1
    EXPECT_EQ(l->ItemWithId(1), first);
    EXPECT_TRUE(first->inList());
    EXPECT_EQ(storedText(1, "Type"), "2");
    EXPECT_EQ(storedText(1, "Source"), "3");
    EXPECT_EQ(storedText(1, "Table"), QString::number(envZYNParty));
    EXPECT_EQ(storedText(1, "Delimiter"), ", ");
    EXPECT_EQ(storedText(1, "Name"), "3");
    EXPECT_EQ(storedText(1, "Size"), "40");
    EXPECT_EQ(storedText(1, "InitialDisplay"), "Who?");
    EXPECT_EQ(storedText(1, "Comment"), "The contact");

    auto seventh = definition(7);
    l->Add(seventh);
    EXPECT_EQ(seventh->Id(), 7);
    EXPECT_EQ(rows("AvailableField", "Id = 7"), 1);
    auto next = definition(0);
    l->Add(next);
    EXPECT_EQ(next->Id(), 8);
    EXPECT_EQ(l->Count(), 3);
}

TEST_P(AvailableFieldListTest, LetsOnAnItemWriteEveryColumnButTheId)
{
    auto l = list();
    auto d = definition(0);
    l->Add(d);
    d->letComment("Changed");
    EXPECT_EQ(storedText(1, "Comment"), "Changed");
    d->letTable(envZYNIndividual);
    d->letFieldName("3,5");
    d->letFieldDelimiter("-");
    d->letSize(12);
    d->letInitialDisplay("Name?");
    d->letFieldType(3);
    d->letSource(envZYNSourceMasterList);
    EXPECT_EQ(storedText(1, "Table"), QString::number(envZYNIndividual));
    EXPECT_EQ(storedText(1, "Name"), "3,5");
    EXPECT_EQ(storedText(1, "Delimiter"), "-");
    EXPECT_EQ(storedText(1, "Size"), "12");
    EXPECT_EQ(storedText(1, "InitialDisplay"), "Name?");
    EXPECT_EQ(storedText(1, "Type"), "3");
    EXPECT_EQ(storedText(1, "Source"), "4");
    // The id only stores; the next write goes to the row of the new id,
    // which does not exist, and so writes nothing.
    d->letId(9);
    {
        const ExpectQuietFailures expect(1);
        d->letComment("Lost");
    }
    EXPECT_EQ(storedText(1, "Comment"), "Changed");
    EXPECT_EQ(rows("AvailableField"), 1);
}

TEST_P(AvailableFieldListTest, RemoveDeletesTheRowAndKeepsTheObjectAndTheFieldsNamingIt)
{
    insertDefinition({});
    insertField({.definition = 1});
    auto l = list();
    const auto d = l->ItemWithId(1);
    l->Remove(d);
    EXPECT_EQ(rows("AvailableField"), 0);
    EXPECT_EQ(l->Count(), 0);
    EXPECT_EQ(d->Size(), 10); // not destroyed
    EXPECT_EQ(rows("Field", "AvailableFieldId = 1"), 1);
    // Removing it again finds no row and changes nothing.
    {
        const ExpectQuietFailures expect(1);
        l->Remove(d);
    }
    EXPECT_EQ(l->Count(), 0);
}

TEST_P(AvailableFieldListTest, AReadOnlyListChangesNothingAndReportsNothing)
{
    insertDefinition({});
    auto l = list(true);
    filled(1); // the thread's cache is loaded
    ASSERT_TRUE(cached());
    const auto held = l->ItemWithId(1);
    auto added = definition(0);
    l->Add(added);
    EXPECT_EQ(added->Id(), 0);
    EXPECT_FALSE(added->inList());
    l->Update(held);
    l->Remove(held);
    EXPECT_EQ(l->Count(), 1);
    EXPECT_EQ(rows("AvailableField"), 1);
    // A let on an item of a read-only list changes only the object.
    held->letComment("Only here");
    EXPECT_EQ(held->Comment(), "Only here");
    EXPECT_EQ(storedText(1, "Comment"), "");
    EXPECT_TRUE(cached());
}

TEST_P(AvailableFieldListTest, WritesBeforeLoadEndQuietly)
{
    auto l = list(false, false);
    auto d = definition(0);
    {
        const ExpectQuietFailures expect(1);
        l->Add(d);
    }
    EXPECT_EQ(rows("AvailableField"), 0);
    EXPECT_EQ(l->Count(), 0);
    {
        const ExpectQuietFailures expect(3); // one each
        l->Add(nullptr);
        l->Update(nullptr);
        l->Remove(nullptr);
    }
    EXPECT_EQ(rows("AvailableField"), 0);
}

TEST_P(AvailableFieldListTest, TheFourTextsAreLookedUpOnceAndKept)
{
    insertTableDefinition(1, envZYNIndividual, {"FirstName", "LastName"});
    execute("Update AvailableField Set Type = 1 Where Id = 1");
    insertRow("Type", {{"Id", qint32(1)}, {"Grp", qint32(envZYNFieldType)}, {"Title", "Text"}});
    insertRow("Type", {{"Id", qint32(2)}, {"Grp", qint32(envZYNFieldType)}, {"Title", "Date"}});
    auto l = list();
    const auto d = l->ItemWithId(1);
    EXPECT_EQ(d->FieldTypeText(), "Text");
    EXPECT_EQ(d->SourceText(), "Database");
    EXPECT_EQ(d->TableText(), "Individual");
    EXPECT_EQ(d->FieldNameText(), "FirstName,LastName");

    // Changing what they stand for does not refresh them.
    d->letFieldType(2);
    d->letTable(envZYNParty);
    d->letFieldName(columnIds(envZYNParty, {"Name"}));
    d->letSource(envZYNSourceUser);
    EXPECT_EQ(d->FieldTypeText(), "Text");
    EXPECT_EQ(d->SourceText(), "Database");
    EXPECT_EQ(d->TableText(), "Individual");
    EXPECT_EQ(d->FieldNameText(), "FirstName,LastName");

    // An empty answer is asked again at the next read.
    auto other = definition(0);
    other->letFieldType(3);
    EXPECT_EQ(other->FieldTypeText(), "");
    insertRow("Type", {{"Id", qint32(3)}, {"Grp", qint32(envZYNFieldType)}, {"Title", "Number"}});
    EXPECT_EQ(other->FieldTypeText(), "Number");
}

TEST_P(AvailableFieldListTest, FillingCopiesTheDefinitionByItsSource)
{
    insertTableDefinition(1, envZYNIndividual, {"FirstName", "LastName"}, "; ");
    execute("Update AvailableField Set Size = 25, InitialDisplay = 'Name', Comment = 'Full name' Where Id = 1");
    Definition typed;
    typed.id = 2;
    typed.source = envZYNSourceUser;
    typed.table = qint32(envZYNParty);
    typed.name = "3";
    typed.delimiter = "+";
    typed.initialDisplay = "Type it";
    insertDefinition(typed);

    const auto table = filled(1);
    EXPECT_EQ(table->FieldType(), 1);
    EXPECT_EQ(table->Source(), envZYNSourceDataBase);
    EXPECT_EQ(table->FieldTable(), envZYNIndividual);
    EXPECT_EQ(table->FieldTableText(), "Individual");
    EXPECT_EQ(table->FieldName(), columnIds(envZYNIndividual, {"FirstName", "LastName"}));
    EXPECT_EQ(table->FieldNameText(), "FirstName,LastName");
    EXPECT_EQ(table->Delimiter(), "; ");
    EXPECT_EQ(table->Size(), 25);
    EXPECT_EQ(table->InitialDisplay(), "Name");
    EXPECT_EQ(table->AvailableComment(), "Full name");

    // A typed value has no table, and an empty comment keeps the field's.
    const auto user = filled(2);
    EXPECT_EQ(user->Source(), envZYNSourceUser);
    EXPECT_EQ(user->FieldTable(), -1);
    EXPECT_EQ(user->FieldTableText(), "");
    EXPECT_EQ(user->FieldName(), "");
    EXPECT_EQ(user->Delimiter(), "");
    EXPECT_EQ(user->InitialDisplay(), "Type it");
    EXPECT_EQ(user->AvailableComment(), "");

    // A field without a definition keeps the values of its Create.
    const auto none = filled(0);
    EXPECT_EQ(none->FieldType(), -1);
    EXPECT_EQ(none->Size(), -1);
}

TEST_P(AvailableFieldListTest, TheCacheIsLoadedOnceAndKeepsWhatItRead)
{
    insertTableDefinition(1, envZYNIndividual, {"FirstName"});
    EXPECT_FALSE(cached());
    filled(1);
    const auto cache = clsAvailableFieldList::availableFieldCache();
    ASSERT_NE(cache, nullptr);
    EXPECT_TRUE(cache->ReadOnly());
    EXPECT_EQ(cache->recordset(), nullptr); // closed after loading

    // Changes made elsewhere are not seen: no query per field, and the
    // titles were looked up once per definition.
    execute("Update AvailableField Set Size = 99 Where Id = 1");
    execute("Update Type Set Title = 'Renamed' Where Grp = 2010 And Id = 2010");
    insertTableDefinition(2, envZYNIndividual, {"LastName"});
    const auto again = filled(1);
    EXPECT_EQ(again->Size(), 10);
    EXPECT_EQ(again->FieldTableText(), "Individual");
    EXPECT_EQ(clsAvailableFieldList::availableFieldCache(), cache);

    // A definition the cache does not hold fails the copy.
    auto missing = std::make_shared<clsField>();
    missing->Create();
    missing->letAvailableFieldId(2);
    EXPECT_THROW(clsAvailableFieldList::FillFieldFromAvailableField(*missing), automation::Error);
}

TEST_P(AvailableFieldListTest, EverySuccessfulWriteOfAWritableListDropsTheCache)
{
    insertDefinition({});
    auto l = list();
    const auto d = l->ItemWithId(1);
    const std::function<void()> writes[] = {
        [&] { l->Add(definition(0)); },
        [&] { l->Update(d); },
        [&] { d->letSize(11); },
        [&] { l->Remove(l->ItemWithId(2)); },
    };
    for (const auto &write : writes) {
        filled(1);
        const auto cache = clsAvailableFieldList::availableFieldCache();
        ASSERT_NE(cache, nullptr);
        write();
        EXPECT_FALSE(cached());
        EXPECT_EQ(cache->Count(), 0); // the dropped list was destroyed
    }
    // The next fill reads the table again.
    EXPECT_EQ(filled(1)->Size(), 11);

    // A write that finds no row keeps the cache.
    auto gone = definition(55);
    {
        const ExpectQuietFailures expect(2); // one each
        l->Update(gone);
        l->Remove(gone);
    }
    EXPECT_TRUE(cached());
}

TEST_P(AvailableFieldListTest, TheCacheBelongsToItsThread)
{
    insertDefinition({});
    filled(1);
    bool otherHadNone = false;
    bool otherFilled = false;
    int otherQuietFailures = -1;
    std::thread other([&] {
        otherHadNone = clsAvailableFieldList::availableFieldCache() == nullptr;
        otherFilled = filled(1)->Size() == 10;
        clsAvailableFieldList::ReleaseAvailableFieldCache();
        ThreadState::release();
        // The listener sees only the test's own thread.
        otherQuietFailures = automation::QuietFailures::count();
    });
    other.join();
    EXPECT_TRUE(otherHadNone);
    EXPECT_TRUE(otherFilled);
    EXPECT_EQ(otherQuietFailures, 0);
    EXPECT_TRUE(cached()); // the other thread dropped only its own
}

QUARRY_ON_EVERY_ENGINE(AvailableFieldListTest);

} // namespace
} // namespace quarry
