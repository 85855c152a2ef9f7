#include "services/hearth/core/ghearth.h"
#include "services/hearth/core/enumerations.h"
#include "services/hearth/core/threadstate.h"

#include "platform/automation/error.h"
#include "services/common/tests/servicetest.h"
#include "testsupport/automation/quietfailures.h"

#include <QDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace hearth {
namespace {

using automation::Variant;

TEST(gHearthKeys, EightDigitsWithTheirPrefix)
{
    struct Case
    {
        const char16_t *prefix;
        qint32 id;
        const char *key;
    };
    const Case cases[] = {
        {u"PY", 7, "PYID=00000007"},
        {u"PY", 42, "PYID=00000042"},
        {u"AD", 0, "ADID=00000000"},
        // More than eight digits keep the last eight: ids 100000000 apart share a key.
        {u"PH", 123456789, "PHID=23456789"},
        {u"PH", 23456789, "PHID=23456789"},
        // A negative id keeps its sign inside the eight characters.
        {u"PY", -5, "PYID=000000-5"},
        {u"SK", 2147483647, "SKID=47483647"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(gHearth::MakeKey(c.prefix, c.id), QString::fromLatin1(c.key)) << c.id;
}

TEST(gHearthNationality, EUForOneToEighteen)
{
    for (const auto &[id, eu] :
         std::vector<std::pair<qint32, bool>>{{0, false}, {1, true}, {18, true}, {19, false}, {-1, false}})
        EXPECT_EQ(gHearth::IsEUNational(id), eu) << id;
}

class gHearthDb : public service::testing::ServiceTest
{
protected:
    void insertParty(qint32 id, qint32 type, const QString &name)
    {
        execute(QStringLiteral("Insert Into Party (Id, Type, Name) Values (?, ?, ?)"), {id, type, name});
    }
    qint64 relationships(const QString &where)
    {
        return scalar(QStringLiteral("Select count(*) From PartyRelationShip Where ") + where)->toInt32();
    }
};

TEST_P(gHearthDb, NextIdIsTheLargestPlusOneAndOneForAnEmptyTable)
{
    EXPECT_EQ(gHearth::NextId(QStringLiteral("Phone")), 1);
    execute(QStringLiteral("Insert Into Phone (Id, PartyId, Type) Values (41, 1, 0)"));
    EXPECT_EQ(gHearth::NextId(QStringLiteral("Phone")), 42);
    // Only the suite's own tables enter the text.
    {
        const testsupport::ExpectQuietFailures expect(2);
        EXPECT_EQ(gHearth::NextId(QStringLiteral("Phone; Drop Table Phone")), 0);
        EXPECT_EQ(gHearth::NextId(QStringLiteral("NoSuchTable")), 0);
    }
    EXPECT_EQ(ThreadState::current().lastRecordset, nullptr);
}

TEST_P(gHearthDb, GetTypeIdFindsTheExactTitleAsAValue)
{
    insertType(901, 1015, QStringLiteral("O'Neill's Cross"));
    EXPECT_EQ(gHearth::GetTypeId(1015, QStringLiteral("O'Neill's Cross")), 901);
    EXPECT_EQ(gHearth::GetTypeId(1015, QStringLiteral("' Or '1' = '1")), 0);
    EXPECT_EQ(gHearth::GetTypeId(1006, QStringLiteral("Employee")), 3);
    EXPECT_EQ(ThreadState::current().lastRecordset, nullptr);
}

TEST_P(gHearthDb, GetTypeIdWithoutATitleOrGroupAsksNothing)
{
    EXPECT_EQ(gHearth::GetTypeId(1006, QString()), 0);
    EXPECT_EQ(gHearth::GetTypeId(0, QStringLiteral("Employee")), 0);
    EXPECT_EQ(gHearth::GetTypeId(-3, QStringLiteral("Employee")), 0);
    // Not even the connection was made.
    EXPECT_EQ(ThreadState::current().connection, nullptr);
    EXPECT_FALSE(ThreadState::current().commandBound);
}

TEST_P(gHearthDb, PartyTypeAndNameById)
{
    insertParty(5, 3, QStringLiteral("Ann O'Hara"));
    EXPECT_EQ(gHearth::GetPartyTypeById(5), 3);
    EXPECT_EQ(gHearth::GetPartyTypeById(6), 0);
    EXPECT_EQ(gHearth::GetPartyTypeById(0), 0);
    EXPECT_EQ(gHearth::GetPartyName(5), u"Ann O'Hara");
    EXPECT_EQ(gHearth::GetPartyName(6), u"");
    EXPECT_EQ(gHearth::GetPartyName(-1), u"");
}

TEST_P(gHearthDb, TheSharedRoutinesRunOnHearthsOwnCommand)
{
    EXPECT_EQ(gHearth::GetTypeTitle(1006, 2), u"Individual");
    EXPECT_EQ(gHearth::GetTypeTitle(1006, 9), u"");
    EXPECT_EQ(gHearth::GetTypeTitle(0, 2), u"");
    ThreadState &state = ThreadState::current();
    ASSERT_TRUE(state.commandBound);
    const ado::CommandPtr command = state.sharedCommand;
    EXPECT_EQ(gHearth::GetTypeTitle(1006, 3), u"Employee");
    EXPECT_EQ(state.sharedCommand, command);
    EXPECT_EQ(state.lastRecordset, nullptr);
    gHearth::ReleaseCommand();
    EXPECT_FALSE(state.commandBound);
    EXPECT_EQ(state.sharedCommand, nullptr);
    // The next text binds a new command.
    EXPECT_EQ(gHearth::GetTypeTitle(1006, 1), u"Organisation");
    EXPECT_NE(state.sharedCommand, command);
    // A failure travels to the caller.
    execute(QStringLiteral("Drop Table Type"));
    EXPECT_THROW(gHearth::GetTypeTitle(1006, 1), automation::Error);
    EXPECT_THROW(gHearth::GetTypeId(1006, QStringLiteral("Employee")), automation::Error);
}

TEST_P(gHearthDb, RelationshipRowsInBothDirections)
{
    gHearth::InsertRelationship(1, 2, envZYNRELEmployer);
    gHearth::InsertRelationship(1, 3, envZYNRELEmployer);
    gHearth::InsertRelationship(1, 4, envZYNRELBank);
    gHearth::InsertRelationship(5, 1, envZYNRELSpouse);
    EXPECT_TRUE(gHearth::RelationshipExists(1, envZYNRELEmployer, true));
    EXPECT_FALSE(gHearth::RelationshipExists(1, envZYNRELEmployer, false));
    EXPECT_TRUE(gHearth::RelationshipExists(2, envZYNRELEmployer, false));
    EXPECT_TRUE(gHearth::RelationshipExists(1, envZYNRELSpouse, false));

    // Party 0 deletes nothing; one relationship of one direction; then every
    // relationship of that direction, the other direction untouched.
    gHearth::DeleteRelationships(0, 0, true);
    EXPECT_EQ(relationships(QStringLiteral("1 = 1")), 4);
    gHearth::DeleteRelationships(1, envZYNRELBank, true);
    EXPECT_EQ(relationships(QStringLiteral("PartyId1 = 1")), 2);
    gHearth::DeleteRelationships(1, 0, true);
    EXPECT_EQ(relationships(QStringLiteral("PartyId1 = 1")), 0);
    EXPECT_EQ(relationships(QStringLiteral("PartyId2 = 1")), 1);
    gHearth::DeleteRelationships(1, 0, false);
    EXPECT_EQ(relationships(QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(ThreadState::current().lastRecordset, nullptr);
}

TEST_P(gHearthDb, TheQuietRoutinesEndQuietlyAndSilently)
{
    execute(QStringLiteral("Drop Table PartyRelationShip"));
    {
        const testsupport::ExpectQuietFailures expect(3);
        EXPECT_FALSE(gHearth::RelationshipExists(1, 1, true));
        EXPECT_NO_THROW(gHearth::InsertRelationship(1, 2, 1));
        EXPECT_NO_THROW(gHearth::DeleteRelationships(1, 0, true));
    }
    execute(QStringLiteral("Drop Table Phone"));
    {
        const testsupport::ExpectQuietFailures expect(1);
        EXPECT_EQ(gHearth::NextId(QStringLiteral("Phone")), 0);
    }
    // The service keeps no log: nothing is written where it runs.
    EXPECT_TRUE(QDir(folder().path()).isEmpty());
}

SERVICE_ON_EVERY_ENGINE(gHearthDb);

} // namespace
} // namespace hearth
