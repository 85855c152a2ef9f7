#include "database/schema/seed.h"
#include "database/schema/mastergroups.h"
#include "database/schema/tables.h"

#include "testsupport/core/qtprinters.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using database::Seed;

namespace {

const Seed::TypeRow *findRow(int grp, int id)
{
    for (const Seed::TypeRow &r : Seed::typeRows()) {
        if (r.grp == grp && r.id == id)
            return &r;
    }
    return nullptr;
}

TEST(SeedTest, RowsAreUniqueByGroupAndId)
{
    std::set<std::pair<int, int>> keys;
    for (const Seed::TypeRow &r : Seed::typeRows())
        EXPECT_TRUE(keys.insert({r.grp, r.id}).second) << r.grp << "/" << r.id;
}

TEST(SeedTest, EveryGroupHasItsGroupRow)
{
    std::set<int> groups;
    for (const Seed::TypeRow &r : Seed::typeRows()) {
        if (r.grp == r.id)
            groups.insert(r.id);
    }
    std::set<int> expected;
    for (int id = 1000; id <= 1041; ++id)
        expected.insert(id);
    for (int id = 2000; id <= 2026; ++id)
        expected.insert(id);
    EXPECT_EQ(groups, expected);
}

TEST(SeedTest, TableGroupsFollowTheEnumerationOrder)
{
    const char *const order[] = {"Account",         "Address",      "AvailableField", "CommPath",   "Document",
                                 "Employment",      "Field",        "Folder",         "Glossary",   "Goal",
                                 "Individual",      "Organisation", "Party",          "PartyAudit", "PartyRelationShip",
                                 "Phone",           "Product",      "Profile",        "Skill",      "Type",
                                 "DocXRef",         "DocGlossary",  "XRef",           "Appraisal",  "AppraisalDetail",
                                 "AppraisalSource", "Task"};
    int group = 2000;
    for (const char *name : order) {
        const Seed::TypeRow *row = findRow(group, group);
        ASSERT_NE(row, nullptr) << group;
        EXPECT_EQ(row->title, QString::fromLatin1(name)) << group;
        ++group;
    }
}

TEST(SeedTest, TableGroupEntriesNameEveryColumnWithItsCode)
{
    for (const database::TableDef &t : database::suiteTables()) {
        std::vector<const Seed::TypeRow *> entries;
        for (const Seed::TypeRow &r : Seed::typeRows()) {
            if (r.grp == t.tableGroup && r.id != r.grp)
                entries.push_back(&r);
        }
        ASSERT_EQ(entries.size(), t.columns.size()) << t.name.toStdString();
        for (size_t i = 0; i < entries.size(); ++i) {
            const database::ColumnDef &c = t.columns[i];
            EXPECT_EQ(entries[i]->id, int(i) + 1);
            EXPECT_EQ(entries[i]->title, c.name);
            if (c.masterGroup)
                EXPECT_EQ(entries[i]->code, QStringLiteral("TY-%1").arg(c.masterGroup));
            else if (c.partyId)
                EXPECT_TRUE(entries[i]->code.contains(QStringLiteral("Party")));
            else
                EXPECT_TRUE(entries[i]->code.isEmpty());
        }
    }
}

// The codes as the services read them: "TY-" and the group in characters 4
// to 7, or a text containing "Party".
TEST(SeedTest, ColumnCodesOfKnownColumns)
{
    const struct
    {
        int group;
        const char *column;
        const char *code;
    } cases[] = {
        {2001, "Country", "TY-1014"},  {2001, "City", "TY-1015"},     {2001, "County", "TY-1016"},
        {2001, "PostCode", ""},        {2000, "Heldat", "Party"},     {2004, "Status", "TY-1028"},
        {2004, "Author", "Party"},     {2007, "Type", "TY-1027"},     {2010, "Title", "TY-1001"},
        {2010, "JobTitle", "TY-1034"}, {2012, "Status", "TY-1040"},   {2018, "Type", "TY-1012"},
        {2018, "SkillList", ""},       {2026, "Priority", "TY-1039"}, {2014, "PartyId2", "Party"},
        {2002, "Table", ""},
    };
    for (const auto &c : cases) {
        const Seed::TypeRow *found = nullptr;
        for (const Seed::TypeRow &r : Seed::typeRows()) {
            if (r.grp == c.group && r.id != r.grp && r.title == QLatin1String(c.column))
                found = &r;
        }
        ASSERT_NE(found, nullptr) << c.group << " " << c.column;
        EXPECT_EQ(found->code, QLatin1String(c.code)) << c.group << " " << c.column;
    }
}

TEST(SeedTest, CodedValuesWithFixedIds)
{
    const struct
    {
        int group;
        int id;
        const char *title;
    } cases[] = {
        {1028, 1, "In Progress"},
        {1028, 2, "Completed"},
        {1028, 3, "Deleted"},
        {1038, 1, "Completed"},
        {1038, 2, "Cancelled"},
        {1038, 3, "Postponed"},
        {1038, 4, "In Progress"},
        {1038, 5, "Overdue"},
        {1039, 1, "Low"},
        {1039, 2, "High"},
        {1039, 3, "None"},
        {1039, 4, "Normal"},
        {1040, 1, "Current"},
        {1040, 2, "Expired"},
        {1040, 3, "Deleted"},
        {1006, 1, "Organisation"},
        {1006, 2, "Individual"},
        {1006, 3, "Employee"},
        {1027, 1, "Document"},
        {1027, 2, "Appraisal"},
        {1027, 3, "Task"},
        {1020, 1, "User"},
        {1020, 2, "Database"},
        {1020, 3, "System"},
        {1020, 4, "Master List"},
        {1007, 1, "In Progress"},
        {1007, 2, "Complete"},
        {1007, 3, "Deleted"},
        {1005, 2, "Question"},
        // The skill kinds: each id is the group of its skills.
        {1012, 1030, "Computer Skills"},
        {1012, 1031, "Qualifications"},
        {1012, 1032, "Languages"},
        {1012, 1033, "Medical Conditions"},
        {1030, 1030, "Computer Skills"},
        {1033, 1033, "Medical Conditions"},
        {1000, 1000, "Phone Type"},
        {1041, 1041, "Part Injured"},
    };
    for (const auto &c : cases) {
        const Seed::TypeRow *row = findRow(c.group, c.id);
        ASSERT_NE(row, nullptr) << c.group << "/" << c.id;
        EXPECT_EQ(row->title, QLatin1String(c.title)) << c.group << "/" << c.id;
    }
    EXPECT_EQ(findRow(1038, 6), nullptr);
}

TEST(SeedTest, CodedGroupsAreNumberedFrom1000)
{
    const auto &groups = database::codedGroups();
    ASSERT_EQ(groups.size(), 42u);
    std::map<QString, int> byName;
    for (const auto &g : groups)
        byName[g.name] = g.id;
    EXPECT_EQ(byName["ProductType"], 1010);
    EXPECT_EQ(byName["FolderType"], 1027);
    EXPECT_EQ(byName["DocumentStatus"], 1028);
    EXPECT_EQ(byName["TaskType"], 1035);
    EXPECT_EQ(byName["PartyStatus"], 1040);
    EXPECT_EQ(byName["PartInjured"], 1041);
}

} // namespace
