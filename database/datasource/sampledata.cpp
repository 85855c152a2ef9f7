#include "database/datasource/sampledata.h"

#include <QDate>

namespace database {

namespace {

using automation::Variant;

const QStringList documentColumns{"Id",     "Title",         "Type",   "Status", "Version",
                                  "Author", "LastUpdatedBy", "Parent", "Content"};
const QStringList fieldColumns{"Id",      "DocumentId", "AvailableFieldId", "IsMaster", "IsMultiLine", "MasterRecordId",
                               "PartyId", "Prompt",     "Comment",          "Bookmark", "Value",       "Parent"};
const QStringList partyColumns{"Id", "Type", "Name", "Status", "CreatedBy", "LastUpdatedBy"};
const QStringList individualColumns{"Id",          "Type", "FirstName", "LastName", "Gender",
                                    "Nationality", "DOB",  "Title",     "JobTitle", "MaritalStatus"};

// A small word-processor document with a text form field at the bookmark
// "Addressee", where the viewer writes the field's value.
QByteArray letter(const QString &addressee)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\n"
                          "\\pard\\fs24 Dear {\\*\\bkmkstart Addressee}{\\field{\\*\\fldinst{ FORMTEXT }}"
                          "{\\fldrslt %1}}{\\*\\bkmkend Addressee},\\par\n"
                          "\\par Welcome to the sample product.\\par\n}\n")
        .arg(addressee)
        .toLatin1();
}

// What the navigator shows beyond the catalogue's own sample: a top-level
// folder of each of the other types with a sub-folder (every kind of tree
// node), a task, an appraisal template and an appraisal of the employee.
// Ids from 101, clear of the catalogue's.
void addNavigatorRows(std::vector<SampleData::Row> &rows)
{
    const QStringList folderColumns{"Id", "Title", "Type", "Parent", "Product", "Ordering"};
    const struct
    {
        qint32 id;
        const char *title;
        qint32 type;
        const char *subTitle;
    } folders[] = {
        {101, "Appraisals", 2, "Staff Appraisals"},
        {103, "Tasks", 3, "Open Tasks"},
        {105, "Appraisal Templates", 4, "Annual Reviews"},
        {107, "Organisations", 6, "Customers"},
        {109, "Employees", 7, "Staff"},
    };
    qint32 ordering = 3;
    for (const auto &f : folders) {
        rows.push_back({"Folder", folderColumns, {f.id, f.title, f.type, 0, 1, ordering++}});
        rows.push_back({"Folder", folderColumns, {f.id + 1, f.subTitle, f.type, f.id, 1, 1}});
    }
    const qint32 john = 3, ann = 2;
    rows.push_back(
        {"Task",
         {"Id", "PartyId", "Type", "Status", "Priority", "Document", "Title", "UseDate", "Start", "Due", "Completed",
          "Comment"},
         // Not completed: the day-0 date (a task reads a Null date as the end of its row).
         {101, ann, 0, 4, 4, 0, "Call Sample Trading about the renewal", true, Variant::fromDate(QDate(2026, 12, 1)),
          Variant::fromDate(QDate(2027, 1, 15)), Variant::date(0), ""}});
    const QStringList appraisalColumns{"Id",     "Title",   "Type",   "ReadOnly",      "Parent",      "PartyId",
                                       "Author", "Version", "Status", "AppraisalFrom", "AppraisalTo", "LastUpdatedBy"};
    // The template sits in the appraisal-template folder; the appraisal of
    // the employee John Smith was made from it.
    rows.push_back({"Appraisal",
                    appraisalColumns,
                    {101, "Annual Review", 1, false, 106, -1, john, 1, 0, Variant::null(), Variant::null(), john}});
    rows.push_back({"Appraisal",
                    appraisalColumns,
                    {102, "Annual Review 2026", 0, false, 101, john, john, 1, 1, Variant::fromDate(QDate(2026, 1, 1)),
                     Variant::fromDate(QDate(2026, 12, 31)), john}});
}

std::vector<SampleData::Row> makeRows()
{
    const Variant dob = Variant::fromDate(QDate(1960, 1, 1));
    // Ids of the contacts below, used as authors.
    const qint32 company = 1, ann = 2, john = 3;
    return {
        {"Product", {"Id", "Title", "Type", "Ordering"}, {1, "Sample Product", 0, 1}},
        // Top-level folders appear in the product bar, their sub-folders in
        // the folder tree; folder type 1 holds documents, 5 contacts.
        {"Folder", {"Id", "Title", "Type", "Parent", "Product", "Ordering"}, {1, "Documents", 1, 0, 1, 1}},
        {"Folder", {"Id", "Title", "Type", "Parent", "Product", "Ordering"}, {2, "Letters", 1, 1, 1, 1}},
        {"Folder", {"Id", "Title", "Type", "Parent", "Product", "Ordering"}, {3, "Contacts", 5, 0, 1, 2}},
        {"Folder", {"Id", "Title", "Type", "Parent", "Product", "Ordering"}, {4, "People", 5, 3, 1, 1}},
        {"Document",
         documentColumns,
         {1, "Welcome Letter", 1, 1, 1, john, john, 2, letter(QStringLiteral("Sir or Madam"))}},
        {"Document",
         documentColumns,
         {2, "Welcome Letter to Ann Lee", 0, 1, 1, john, john, 1, letter(QStringLiteral("Ann Lee"))}},
        // The addressee is a field the user fills in (source 1), shown at
        // its bookmark.
        {"AvailableField",
         {"Id", "Type", "Source", "Table", "Delimiter", "Name", "Size", "InitialDisplay", "Comment"},
         {1, 0, 1, 0, ",", "", 100, "Addressee", "Whom the letter is for"}},
        {"Field", fieldColumns, {1, 1, 1, false, false, 0, 0, "Addressee", "", "Addressee", "", 0}},
        {"Field", fieldColumns, {1, 2, 1, false, false, 0, 0, "Addressee", "", "Addressee", "Ann Lee", 0}},
        {"Party", partyColumns, {company, 1, "Sample Trading Ltd", 1, john, john}},
        // A start date too: a party reads a Null date as the end of its row.
        {"Organisation",
         {"Id", "Type", "TradingName", "CreditTerms", "RegNumber", "VatNumber", "StartDate", "NoEmployees"},
         {company, 0, "Sample Trading", 0, "01234567", "GB123456789", Variant::fromDate(QDate(2001, 4, 1)), 12}},
        {"Party", partyColumns, {ann, 2, "Ann Lee", 1, john, john}},
        {"Individual", individualColumns, {ann, 0, "Ann", "Lee", 0, 0, dob, 0, 0, 0}},
        {"Party", partyColumns, {john, 3, "John Smith", 1, john, john}},
        {"Individual", individualColumns, {john, 0, "John", "Smith", 0, 0, dob, 0, 0, 0}},
        {"Phone",
         {"Id", "PartyId", "Type", "AreaCode", "LocalNumber", "Extension", "InternationalCode"},
         {1, ann, 0, "01632", "960123", "", "+44"}},
        {"CommPath", {"Id", "PartyId", "Type", "Title"}, {1, ann, 0, "ann.lee@example.com"}},
        {"Address",
         {"Id", "PartyId", "Type", "Mailing", "PostCode", "Country", "City", "County", "AddressText"},
         {1, ann, 0, true, "AB1 2CD", 0, 0, 0, "1 High Street\r\nSampleton"}},
        // Ann Lee works for the sample company.
        {"PartyRelationShip", {"PartyId1", "PartyId2", "Relationship"}, {ann, company, 1}},
    };
}

} // namespace

const std::vector<SampleData::Row> &SampleData::rows()
{
    static const std::vector<Row> all = [] {
        std::vector<Row> rows = makeRows();
        addNavigatorRows(rows);
        return rows;
    }();
    return all;
}

QStringList SampleData::tables()
{
    QStringList names;
    for (const Row &r : rows()) {
        if (!names.contains(r.table))
            names << r.table;
    }
    return names;
}

} // namespace database
