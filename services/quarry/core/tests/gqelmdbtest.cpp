#include "services/quarry/core/gqelm.h"

#include "platform/automation/argument.h"
#include "services/quarry/core/tests/servicetest.h"

#include <gtest/gtest.h>

namespace quarry {
namespace {

using automation::Variant;

class GqelmDbTest : public quarry::testing::ServiceTest
{
protected:
    // A gQELM whose connection is open, as the thread's is once used.
    std::shared_ptr<gQELM> opened()
    {
        auto q = std::make_shared<gQELM>();
        q->Connection();
        return q;
    }
};

TEST_P(GqelmDbTest, NextIdsOfGroupsEntriesFieldsAndTables)
{
    auto q = opened();
    EXPECT_EQ(q->GetNextId("Type"), 2027);    // after the highest group
    EXPECT_EQ(q->GetNextId("Type", 1028), 4); // entries 1 to 3
    EXPECT_EQ(q->GetNextId("Type", 1001), 1); // a group without entries
    EXPECT_EQ(q->GetNextId("Field", 7), 1);   // a document without fields
    EXPECT_EQ(q->GetNextId("Document"), 1);   // an empty table
    execute("Insert Into Field (Id, DocumentId) Values (1, 7)");
    execute("Insert Into Field (Id, DocumentId) Values (2, 7)");
    execute("Insert Into Field (Id, DocumentId) Values (5, 8)");
    EXPECT_EQ(q->GetNextId("Field", 7), 3); // per document
    EXPECT_EQ(q->GetNextId("Field", 9), 1);
    EXPECT_EQ(q->GetNextId("Field"), 6); // no document: the whole table
    execute("Insert Into Document (Id, Title, Type) Values (0, 'zero', 0)");
    EXPECT_EQ(q->GetNextId("Document"), 1); // Max + 1 = 1
}

TEST_P(GqelmDbTest, NextGroupAfterTheOnlyGroup)
{
    execute("Delete From Type Where Grp <> 1041");
    EXPECT_EQ(opened()->GetNextId("Type"), 1042);
}

TEST_P(GqelmDbTest, EntryIdsOfAGroupSkipItsOwnId)
{
    insertType(3, 3, "Tiny group");
    insertType(1, 3, "one");
    insertType(2, 3, "two");
    EXPECT_EQ(opened()->GetNextId("Type", 3), 4);
}

TEST_P(GqelmDbTest, FailuresGiveZero)
{
    {
        // Never opened: the query runs on an empty connection.
        const testsupport::ExpectQuietFailures expect(1);
        EXPECT_EQ(std::make_shared<gQELM>()->GetNextId("Type"), 0);
    }
    auto q = opened();
    {
        // Only the suite's tables go into the text: one failure each.
        const testsupport::ExpectQuietFailures expect(2);
        EXPECT_EQ(q->GetNextId("Type; Delete From Type"), 0);
        EXPECT_EQ(q->GetNextId("NoSuchTable"), 0);
    }
    EXPECT_EQ(count("Grp = Id"), 69);
    // A closed connection is not opened by it.
    q->heldConnection()->Close();
    const testsupport::ExpectQuietFailures expect(1);
    EXPECT_EQ(q->GetNextId("Type"), 0);
}

TEST_P(GqelmDbTest, GetNextIdThroughDispatch)
{
    auto q = opened();
    EXPECT_EQ(q->call("GetNextId", {"Type"}), Variant(qint32(2027))); // lngId left out
    EXPECT_EQ(q->call("GetNextId", {"Type", automation::named("lngId", qint32(1028))}), Variant(qint32(4)));
}

TEST_P(GqelmDbTest, MasterListIdsByTitle)
{
    auto q = std::make_shared<gQELM>();
    EXPECT_EQ(q->GetMasterListId(1028, "Completed"), 2);
    EXPECT_EQ(q->GetMasterListId(1028, "completed"), 2); // titles compare without regard to case
    EXPECT_EQ(q->GetMasterListId(1028, "No such status"), 0);
    EXPECT_EQ(q->GetMasterListId(1028, ""), 0);
    EXPECT_EQ(q->GetMasterListId(0, "Completed"), 0);
    EXPECT_EQ(q->GetMasterListId(-5, "Completed"), 0);
    // A title with a quote is a value like any other.
    insertType(1, 1001, "O'Brien");
    EXPECT_EQ(q->GetMasterListId(1001, "O'Brien"), 1);
    EXPECT_EQ(q->GetMasterListId(1001, "x' Or '1' = '1"), 0);
    EXPECT_EQ(q->call("GetMasterListId", {qint32(1028), "Deleted"}), Variant(qint32(3)));
}

QUARRY_ON_EVERY_ENGINE(GqelmDbTest);

} // namespace
} // namespace quarry
