// Skills: the ids of a skill list, adding and removing one, the texts the
// skill list fills, and how its Add, Destroy and IsEmpty differ.
#include "services/hearth/details/clsskilllist.h"

#include "platform/automation/error.h"
#include "services/hearth/core/threadstate.h"
#include "services/hearth/details/tests/detailstest.h"
#include "testsupport/automation/quietfailures.h"
#include "testsupport/automation/variantprinter.h"

#include <gtest/gtest.h>

namespace hearth {
namespace {

using automation::Object;
using automation::Variant;

TEST(SkillIds, AddRemoveAndTest)
{
    struct Case
    {
        const char *start;
        const char *step; // "+n" AddSkill, "-n" RemoveSkill
        const char *after;
    };
    const Case cases[] = {
        {"12,7,30", "-7", "12,30"},
        {"12", "-12", ""},
        {"12,7,30", "-8", "12,7,30"},
        {"", "+5", "5"},
        {"5", "+9", "5,9"},
        {"5,9", "+9", "5,9"},
        {"5,9", "+0", "5,9"},
        {"5,9", "-0", "5,9"},
        // More than one id: those below 1 are left out when it is built anew.
        {"0,4", "+6", "4,6"},
    };
    for (const Case &c : cases) {
        clsSkill skill;
        skill.Create();
        skill.letSkillList(QString::fromLatin1(c.start));
        const qint32 id = QByteArray(c.step + 1).toInt();
        if (c.step[0] == '+')
            skill.AddSkill(id);
        else
            skill.RemoveSkill(id);
        EXPECT_EQ(skill.SkillList(), QString::fromLatin1(c.after)) << c.start << " " << c.step;
    }

    clsSkill skill;
    skill.Create();
    EXPECT_EQ(skill.Id(), -1);
    EXPECT_EQ(skill.SkillType(), -1);
    skill.letSkillList(QStringLiteral("12,7,30"));
    EXPECT_EQ(skill.skillIds().size(), 3);
    for (const auto &[id, in] : std::vector<std::pair<qint32, bool>>{{7, true}, {8, false}, {0, false}, {-7, false}})
        EXPECT_EQ(skill.IsSkillInList(id), in) << id;
    // A piece that is no whole number fails after the text was stored.
    for (const char *bad : {"1,,2", "1,", "a,b"}) {
        EXPECT_THROW(skill.letSkillList(QString::fromLatin1(bad)), automation::Error) << bad;
        EXPECT_EQ(skill.SkillList(), QString::fromLatin1(bad));
    }
}

class SkillTest : public hearth::testing::DetailsTest
{
protected:
    void SetUp() override
    {
        DetailsTest::SetUp();
        if (IsSkipped())
            return;
        insertType(4, 1032, QStringLiteral("Irish"));
        insertType(9, 1032, QStringLiteral("Welsh"));
    }
};

TEST_P(SkillTest, TheListFillsTheTexts)
{
    const Object list = loadedList<clsSkillList>(3);
    EXPECT_EQ(list.call("IsEmpty"), Variant(true));
    EXPECT_EQ(list.call("GetSkillListText", {qint32(1032), QStringLiteral("4,9")}),
              Variant(QStringLiteral("Irish, Welsh")));
    EXPECT_EQ(list.call("GetSkillListText", {qint32(1032), QStringLiteral("4,0,9")}),
              Variant(QStringLiteral("Irish, , Welsh")));
    EXPECT_EQ(list.call("GetSkillListText", {qint32(1032), QString()}), Variant(QString()));
    EXPECT_THROW(list.call("GetSkillListText", {qint32(1032), QStringLiteral("4,")}), automation::Error);

    // Added without a type: Type -1, the list's party in the row, the
    // skill's own Party unchanged.
    const Object plain = newItem<clsSkill>();
    list.call("Add", {plain});
    EXPECT_EQ(rows(QStringLiteral("Skill"), QStringLiteral("Id = 1 And PartyId = 3 And Type = -1")), 1);
    EXPECT_EQ(plain.get("Party"), Variant(qint32(-1)));

    const Object languages = newItem<clsSkill>();
    languages.let("SkillType", qint32(1032));
    languages.let("SkillList", QStringLiteral("4"));
    list.call("Add", {languages});
    EXPECT_EQ(languages.get("SkillListText"), Variant(QStringLiteral("Irish")));
    EXPECT_EQ(list.call("IsEmpty"), Variant(false));
    // A held skill writes its new list at once, and its text follows.
    languages.call("AddSkill", {qint32(9)});
    EXPECT_EQ(rows(QStringLiteral("Skill"), QStringLiteral("Id = 2 And SkillList = '4,9'")), 1);
    EXPECT_EQ(languages.get("SkillListText"), Variant(QStringLiteral("Irish, Welsh")));
    // SkillType only stores.
    languages.let("SkillType", qint32(1030));
    EXPECT_EQ(rows(QStringLiteral("Skill"), QStringLiteral("Type = 1032")), 1);

    const Object fresh = loadedList<clsSkillList>(3);
    const Object loaded(fresh.get("Item", {qint32(2)}));
    EXPECT_EQ(loaded.get("SkillTypeText"), Variant(QStringLiteral("Languages")));
    EXPECT_EQ(loaded.get("SkillListText"), Variant(QStringLiteral("Irish, Welsh")));
    // The load ends by dropping the thread's command.
    EXPECT_FALSE(ThreadState::current().commandBound);

    fresh.call("Destroy");
    EXPECT_EQ(fresh.get("Party"), Variant(qint32(-1)));
    EXPECT_EQ(fresh.call("IsEmpty"), Variant(false));
    EXPECT_EQ(loaded.get("Id"), Variant(qint32(-1)));
}

TEST_P(SkillTest, AFreeSkillWritesNothingAndANullListEndsTheLoad)
{
    const Object free = newItem<clsSkill>();
    free.let("SkillType", qint32(1032));
    free.call("AddSkill", {qint32(4)});
    EXPECT_EQ(free.get("SkillList"), Variant(QStringLiteral("4")));
    EXPECT_EQ(free.get("SkillListText"), Variant(QString()));
    EXPECT_EQ(rows(QStringLiteral("Skill")), 0);

    execute(QStringLiteral("Insert Into Skill (Id, PartyId, Type, SkillList) Values (1, 3, 1032, '4')"));
    execute(QStringLiteral("Insert Into Skill (Id, PartyId, Type) Values (2, 3, 1032)"));
    execute(QStringLiteral("Insert Into Skill (Id, PartyId, Type, SkillList) Values (3, 3, 1032, '9')"));
    {
        const testsupport::ExpectQuietFailures expect(1);
        EXPECT_EQ(loadedList<clsSkillList>(3).get("Count"), Variant(qint32(1)));
    }
}

SERVICE_ON_EVERY_ENGINE(SkillTest);

} // namespace
} // namespace hearth
