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

QString addresseeBookmark()
{
    return QStringLiteral("b000000000001");
}

// A small word-processor document with a text form field where the viewer
// writes the field's value: the field and its bookmark named as the viewer
// generates them ("b00" and ten digits), written as the word engine writes
// form fields, so that the field is found by its name.
QByteArray letter(const QString &addressee)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\n"
                          "\\pard\\fs24 Dear {\\*\\bkmkstart %2}{\\field{\\*\\fldinst  FORMTEXT "
                          "{\\*\\formfield{\\fftype0{\\*\\ffname %2}}}}{\\fldrslt %1}}{\\*\\bkmkend %2},\\par\n"
                          "\\par Welcome to the sample product.\\par\n}\n")
        .arg(addressee, addresseeBookmark())
        .toLatin1();
}

// What the viewer needs beyond the first template and document: the kinds
// of value a field takes (master-list group 1019, each with its edit mask in
// the viewer), and a second document of the letter, to step to with Back
// and Forward.
std::vector<SampleData::Row> viewerRows()
{
    const qint32 john = 3;
    const QStringList typeColumns{"Id", "Grp", "Title", "Code"};
    const qint32 fieldTypes = 1019;
    std::vector<SampleData::Row> rows;
    const QStringList titles{"Text", "Number",    "Whole Number", "Date", "Amount",
                             "Name", "Free Text", "Percentage",   "Time"};
    for (qsizetype i = 0; i < titles.size(); ++i)
        rows.push_back({"Type", typeColumns, {qint32(i + 1), fieldTypes, titles.at(i), QString::number(i + 1)}});
    const std::vector<SampleData::Row> documents{
        {"Document",
         documentColumns,
         {3, "Welcome Letter to John Smith", 0, 1, 1, john, john, 1, letter(QStringLiteral("John Smith"))}},
        {"Field", fieldColumns, {1, 3, 1, false, false, 0, 0, "Addressee", "", addresseeBookmark(), "John Smith", 0}},
    };
    rows.insert(rows.end(), documents.begin(), documents.end());
    return rows;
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
         {1, 1, 1, 0, ",", "", 100, "Addressee", "Whom the letter is for"}},
        {"Field", fieldColumns, {1, 1, 1, false, false, 0, 0, "Addressee", "", addresseeBookmark(), "", 0}},
        {"Field", fieldColumns, {1, 2, 1, false, false, 0, 0, "Addressee", "", addresseeBookmark(), "Ann Lee", 0}},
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
        for (Row &row : viewerRows())
            rows.push_back(std::move(row));
        return rows;
    }();
    return all;
}

QStringList SampleData::tables()
{
    QStringList names;
    for (const Row &r : rows()) {
        // The master lists hold their seed rows already; the sample's
        // entries of a group the seed leaves empty go in beside them.
        if (r.table == QLatin1String("Type"))
            continue;
        if (!names.contains(r.table))
            names << r.table;
    }
    return names;
}

} // namespace database
