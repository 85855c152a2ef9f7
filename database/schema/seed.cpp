#include "database/schema/seed.h"

#include "database/schema/mastergroups.h"
#include "database/schema/tables.h"

namespace database {

namespace {

struct CodedValues
{
    int group;
    std::vector<std::pair<int, const char *>> entries;
};

// Coded values whose ids the services, the frame's code tables and the type
// library's enumerations fix; their texts are those the programs show.
const std::vector<CodedValues> &codedValues()
{
    static const std::vector<CodedValues> values = {
        {1005, {{1, "Section"}, {2, "Question"}, {3, "Auto Text"}}},
        {1006, {{1, "Organisation"}, {2, "Individual"}, {3, "Employee"}}},
        {1007, {{1, "In Progress"}, {2, "Complete"}, {3, "Deleted"}}},
        {1009,
         {{1, "Employer"},
          {2, "Employee"},
          {3, "Manager"},
          {4, "Reports"},
          {5, "Bank"},
          {6, "Doctor"},
          {7, "Next of Kin"},
          {8, "Department"},
          {9, "Branch"},
          {10, "Headquarters"},
          {11, "Customer"},
          {12, "Supplier"},
          {13, "Patient"},
          {14, "Head"},
          {15, "Spouse"},
          {16, "Partner"},
          {17, "Wife"},
          {18, "Husband"}}},
        // The id of each skill kind is the group that holds the skills of
        // that kind.
        {1012, {{1030, "Computer Skills"}, {1031, "Qualifications"}, {1032, "Languages"}, {1033, "Medical Conditions"}}},
        {1020, {{1, "User"}, {2, "Database"}, {3, "System"}, {4, "Master List"}}},
        {1027,
         {{1, "Document"},
          {2, "Appraisal"},
          {3, "Task"},
          {4, "Appraisal Template"},
          {5, "Contact"},
          {6, "Organisation"},
          {7, "Employee"}}},
        {1028, {{1, "In Progress"}, {2, "Completed"}, {3, "Deleted"}}},
        // Shown by the contact editor without editing of the list.
        {1029, {{1, "Male"}, {2, "Female"}}},
        {1036,
         {{4, "Operating Organisation"},
          {5, "Bank"},
          {6, "Doctor"},
          {7, "Next of Kin"},
          {8, "Department"},
          {9, "Branch"},
          {10, "Location"}}},
        {1038, {{1, "Completed"}, {2, "Cancelled"}, {3, "Postponed"}, {4, "In Progress"}, {5, "Overdue"}}},
        {1039, {{1, "Low"}, {2, "High"}, {3, "None"}, {4, "Normal"}}},
        {1040, {{1, "Current"}, {2, "Expired"}, {3, "Deleted"}}},
    };
    return values;
}

std::vector<Seed::TypeRow> makeRows()
{
    std::vector<Seed::TypeRow> rows;
    for (const MasterGroup &g : codedGroups())
        rows.push_back({g.id, g.id, g.title, QString()});
    for (const CodedValues &v : codedValues()) {
        for (const auto &[id, title] : v.entries)
            rows.push_back({id, v.group, QString::fromLatin1(title), QString()});
    }
    for (const TableDef &t : suiteTables()) {
        // Field definitions read the table's name from its group's title.
        rows.push_back({t.tableGroup, t.tableGroup, t.name, QString()});
        int id = 1;
        for (const ColumnDef &c : t.columns) {
            // An entry whose id equals its group would read as a group row.
            if (id == t.tableGroup)
                ++id;
            QString code;
            if (c.masterGroup > 0)
                code = QStringLiteral("TY-%1").arg(c.masterGroup);
            else if (c.partyId)
                code = QStringLiteral("Party");
            rows.push_back({id++, t.tableGroup, c.name, code});
        }
    }
    return rows;
}

} // namespace

const std::vector<Seed::TypeRow> &Seed::typeRows()
{
    static const std::vector<TypeRow> rows = makeRows();
    return rows;
}

} // namespace database
