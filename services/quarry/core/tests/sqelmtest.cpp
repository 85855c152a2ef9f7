#include "services/quarry/core/sqelm.h"
#include "services/quarry/core/threadstate.h"

#include "platform/automation/error.h"
#include "services/quarry/core/gqelm.h"
#include "services/quarry/core/tests/servicetest.h"

#include <gtest/gtest.h>

namespace quarry {
namespace {

using automation::Variant;

class SqelmTest : public quarry::testing::ServiceTest
{
protected:
    ThreadState &state() { return ThreadState::current(); }
};

TEST_P(SqelmTest, TheSharedCommandIsBoundOnceAndKeptUntilReleased)
{
    EXPECT_FALSE(state().commandBound);
    sQELM::ExecuteSql("Select Title From Type Where Grp = 1028 And Id = 1");
    EXPECT_TRUE(state().commandBound);
    const auto command = state().sharedCommand;
    ASSERT_NE(state().lastRecordset, nullptr);
    EXPECT_EQ(state().lastRecordset->Fields("Title").Value().toString(), "In Progress");
    sQELM::ExecuteSql("Select Title From Type Where Grp = 1028 And Id = 2");
    EXPECT_EQ(state().sharedCommand, command);
    EXPECT_EQ(command->ActiveConnection(), ThreadState::qelm().Connection());
    sQELM::ReleaseCommand();
    EXPECT_FALSE(state().commandBound);
    EXPECT_EQ(state().sharedCommand, nullptr);
}

TEST_P(SqelmTest, AfterTheConnectionIsReplacedRoutinesFailUntilReleased)
{
    EXPECT_EQ(sQELM::GetTypeTitle(1028, 2), "Completed");
    ThreadState::qelm().Connection()->Close();
    ASSERT_NE(ThreadState::qelm().Connection(), nullptr); // a new one, opened
    EXPECT_THROW(sQELM::GetTypeTitle(1028, 2), automation::Error);
    EXPECT_THROW(sQELM::GetTypeTitle(1028, 2), automation::Error);
    sQELM::ReleaseCommand();
    EXPECT_EQ(sQELM::GetTypeTitle(1028, 2), "Completed");
}

TEST_P(SqelmTest, PartyNames)
{
    execute("Insert Into Party (Id, Type, Name) Values (1, 2, 'Ann Smith')");
    execute("Insert Into Party (Id, Type) Values (2, 2)");
    EXPECT_EQ(sQELM::GetPartyName(1), "Ann Smith");
    EXPECT_EQ(sQELM::GetPartyName(3), "");
    EXPECT_EQ(sQELM::GetPartyName(0), "");
    EXPECT_EQ(sQELM::GetPartyName(-1), "");
    // A Null name fails the caller's step.
    EXPECT_THROW(sQELM::GetPartyName(2), automation::Error);
}

TEST_P(SqelmTest, TypeTitles)
{
    EXPECT_EQ(sQELM::GetTypeTitle(1028, 2), "Completed");
    EXPECT_EQ(sQELM::GetTypeTitle(1028, 9), "");
    EXPECT_EQ(sQELM::GetTypeTitle(0, 2), "");
    EXPECT_EQ(sQELM::GetTypeTitle(1028, 0), "");
}

TEST_P(SqelmTest, TitleByIdTakesTheGroupsRowAndCachesOneEntry)
{
    // An entry of the city list that shares its id with a group.
    insertType(2007, 1015, "Springfield");
    EXPECT_EQ(sQELM::GetTypeTitleById(2007), "Folder");
    EXPECT_EQ(state().titleById.id, 2007);
    // Asked again, the cached title, even after the row changed.
    execute("Update Type Set Title = 'Folders' Where Grp = 2007 And Id = 2007");
    EXPECT_EQ(sQELM::GetTypeTitleById(2007), "Folder");
    insertType(5000, 1015, "Shelbyville");
    EXPECT_EQ(sQELM::GetTypeTitleById(5000), "Shelbyville"); // no group row: the entry
    EXPECT_EQ(sQELM::GetTypeTitleById(2007), "Folders");     // the cache held 5000 meanwhile
    EXPECT_EQ(sQELM::GetTypeTitleById(0), "");
    EXPECT_EQ(sQELM::GetTypeTitleById(99999), ""); // empty results are cached too
    EXPECT_EQ(state().titleById.id, 99999);
}

TEST_P(SqelmTest, AppraisalTitles)
{
    EXPECT_EQ(sQELM::GetAppraisalTitle(0), "Unattached");
    EXPECT_EQ(sQELM::GetAppraisalTitle(-3), "Unattached");
    execute("Insert Into Appraisal (Id, Title) Values (4, 'Annual review')");
    EXPECT_EQ(sQELM::GetAppraisalTitle(4), "Annual review");
    execute("Update Appraisal Set Title = 'Changed' Where Id = 4");
    EXPECT_EQ(sQELM::GetAppraisalTitle(4), "Annual review"); // queried once
    EXPECT_EQ(sQELM::GetAppraisalTitle(5), "");
    EXPECT_EQ(sQELM::GetAppraisalTitle(4), "Changed");
}

TEST_P(SqelmTest, DocumentFieldCount)
{
    execute("Insert Into Field (Id, DocumentId) Values (1, 7)");
    execute("Insert Into Field (Id, DocumentId) Values (2, 7)");
    EXPECT_EQ(sQELM::GetDocumentFieldCount(7), 2);
    EXPECT_EQ(sQELM::GetDocumentFieldCount(8), 0);
    EXPECT_EQ(sQELM::GetDocumentFieldCount(0), 0);
}

TEST_P(SqelmTest, TypeCodeOfAColumn)
{
    EXPECT_EQ(sQELM::GetTypeCode(2001, "Country"), 1014); // TY-1014
    EXPECT_EQ(sQELM::GetTypeCode(2001, "PartyId"), 2001); // a party column: the table group
    EXPECT_EQ(sQELM::GetTypeCode(2001, "PostCode"), 0);   // no code
    EXPECT_EQ(sQELM::GetTypeCode(2001, "NoSuchColumn"), 0);
    EXPECT_EQ(sQELM::GetTypeCode(2001, ""), 0);
    EXPECT_EQ(sQELM::GetTypeCode(0, "Country"), 0);
    insertType(40, 2001, "It's", "TY-1015");
    EXPECT_EQ(sQELM::GetTypeCode(2001, "It's"), 1015); // the title is bound, quote and all
    insertType(41, 2001, "Odd", "TY-abcd");
    EXPECT_THROW(sQELM::GetTypeCode(2001, "Odd"), automation::Error);
    insertType(42, 2001, "Other", "XY");
    EXPECT_EQ(sQELM::GetTypeCode(2001, "Other"), 0);
}

TEST_P(SqelmTest, TitlesOfSeveralEntriesInOneQuery)
{
    insertType(3, 1031, "Degree");
    insertType(5, 1031, "Diploma");
    insertType(7, 1031, "Certificate");
    EXPECT_EQ(sQELM::GetTypeTitles(1031, "3,5"), "Degree,Diploma");
    EXPECT_EQ(sQELM::GetTypeTitles(1031, "5, 3,7"), "Diploma,Degree,Certificate"); // in the order written
    EXPECT_EQ(sQELM::GetTypeTitles(1031, "7"), "Certificate");
    EXPECT_EQ(sQELM::GetTypeTitles(1031, "9"), "");
    EXPECT_EQ(sQELM::GetTypeTitles(1031, ""), "");
    EXPECT_EQ(sQELM::GetTypeTitles(0, "3"), "");

    // The cache answers the same question without a query.
    EXPECT_EQ(sQELM::GetTypeTitles(1031, "3,5"), "Degree,Diploma");
    execute("Update Type Set Title = 'BSc' Where Grp = 1031 And Id = 3");
    EXPECT_EQ(sQELM::GetTypeTitles(1031, "3,5"), "Degree,Diploma");
    EXPECT_EQ(state().titles.ids, "3,5");
}

TEST_P(SqelmTest, TitleListsThatFail)
{
    insertType(3, 1031, "Degree");
    QStringList many;
    for (int i = 1; i <= 22; ++i)
        many << QString::number(i);
    const struct
    {
        const char *ids;
        const char *why;
    } failing[] = {
        {"3,9", "a listed id without a row"},
        {"3,70000", "a piece that is no 16-bit number"},
        {"3,x", "a piece that is no number"},
        {"3) Or (1 = 1", "text that is no id"},
        {"1 Or 1 = 1", "a single id that is no number"},
    };
    for (const auto &f : failing)
        EXPECT_THROW(sQELM::GetTypeTitles(1031, f.ids), automation::Error) << f.why;
    EXPECT_THROW(sQELM::GetTypeTitles(1031, many.join(',')), automation::Error) << "22 ids";
    // A failed lookup leaves the cache as it was.
    EXPECT_EQ(sQELM::GetTypeTitles(1031, "3"), "Degree");
    EXPECT_THROW(sQELM::GetTypeTitles(1031, "3,9"), automation::Error);
    EXPECT_EQ(state().titles.ids, "3");
}

TEST_P(SqelmTest, TitleListsOneQueryPerEntry)
{
    insertType(3, 1031, "Degree");
    insertType(5, 1031, "Diploma");
    EXPECT_EQ(sQELM::GetTypeTitleList(1031, "3,5"), "Degree, Diploma");
    EXPECT_EQ(sQELM::GetTypeTitleList(1031, "3,9,5"), "Degree, , Diploma"); // missing entries: empty
    EXPECT_EQ(sQELM::GetTypeTitleList(1031, "5"), "Diploma");
    EXPECT_EQ(sQELM::GetTypeTitleList(0, "3,5"), "");
    EXPECT_EQ(sQELM::GetTypeTitleList(1031, ""), "");
    EXPECT_THROW(sQELM::GetTypeTitleList(1031, "3,x"), automation::Error);
}

TEST_P(SqelmTest, PartyTables)
{
    for (qint32 group = 1999; group <= 2027; ++group)
        EXPECT_EQ(sQELM::IsPartyTable(group), group >= 2010 && group <= 2012) << group;
}

TEST_P(SqelmTest, ShiftingOrderings)
{
    for (int i = 1; i <= 5; ++i)
        execute("Insert Into Product (Id, Title, Ordering) Values (?, 'p', ?)", {qint32(i), qint32(i)});
    sQELM::ShiftOrdering(2016, 3, 0, 0, false, 0);
    EXPECT_EQ(scalar("Select Sum(Ordering) From Product")->toInt32(), 1 + 2 + 3 + 5 + 6);

    for (int i = 1; i <= 5; ++i)
        execute("Insert Into Folder (Id, Title, Parent, Product, Ordering) Values (?, 'f', 10, 1, ?)",
                {qint32(i), qint32(i)});
    execute("Insert Into Folder (Id, Title, Parent, Product, Ordering) Values (6, 'elsewhere', 11, 1, 3)");
    sQELM::ShiftOrdering(2007, 5, 1, 10, true, 2); // orderings 3 and 4 move down
    EXPECT_EQ(scalar("Select Sum(Ordering) From Folder Where Parent = 10")->toInt32(), 1 + 2 + 2 + 3 + 5);
    sQELM::ShiftOrdering(2007, 1, 1, 10, false, 5); // orderings 2 to 4 move up
    EXPECT_EQ(scalar("Select Sum(Ordering) From Folder Where Parent = 10")->toInt32(), 1 + 3 + 3 + 4 + 5);
    EXPECT_EQ(scalar("Select Ordering From Folder Where Id = 6")->toInt32(), 3);
    // Another table has no statement: the run fails quietly.
    const testsupport::ExpectQuietFailures expect(1);
    sQELM::ShiftOrdering(2024, 1, 1, 10, false, 5);
    EXPECT_EQ(state().lastRecordset, nullptr);
}

TEST_P(SqelmTest, NextOrderings)
{
    EXPECT_EQ(sQELM::GetNextOrdering(1, 0, 2007), Variant(qint32(1)));
    for (int i = 1; i <= 4; ++i)
        execute("Insert Into AppraisalDetail (Id, Appraisal, Parent, Ordering) Values (?, 8, 0, ?)",
                {qint32(i), qint32(i)});
    EXPECT_EQ(sQELM::GetNextOrdering(8, 0, 2024), Variant(qint32(5)));
    EXPECT_EQ(sQELM::GetNextOrdering(8, 3, 2024), Variant(qint32(1)));
    // A failure leaves the result empty.
    ThreadState::qelm().Connection()->Close();
    const testsupport::ExpectQuietFailures expect(1);
    EXPECT_TRUE(sQELM::GetNextOrdering(8, 0, 2024).isEmpty());
}

TEST_P(SqelmTest, AppraisalTextsAreDeletedOnlyWhenUnused)
{
    execute("Insert Into AppraisalSource (Id, Type) Values (1, 2)");
    execute("Insert Into AppraisalSource (Id, Type) Values (2, 2)");
    execute("Insert Into AppraisalSource (Id, Type) Values (3, 2)");
    execute("Insert Into AppraisalDetail (Id, Appraisal, Source) Values (1, 0, 1)"); // unattached line
    execute("Insert Into AppraisalDetail (Id, Appraisal, Source) Values (2, 5, 2)"); // attached line
    for (qint32 id : {1, 2, 3, 0, -1})
        sQELM::DeleteSourceIfUnused(id);
    EXPECT_EQ(scalar("Select count(*) From AppraisalSource")->toInt32(), 2);
    EXPECT_FALSE(scalar("Select Id From AppraisalSource Where Id = 3").has_value());

    EXPECT_TRUE(sQELM::CountUnattachedSourceUse(1));
    EXPECT_FALSE(sQELM::CountUnattachedSourceUse(2));
    EXPECT_FALSE(sQELM::CountUnattachedSourceUse(0));
}

QUARRY_ON_EVERY_ENGINE(SqelmTest);

} // namespace
} // namespace quarry
