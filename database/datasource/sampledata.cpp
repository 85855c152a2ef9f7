#include "database/datasource/sampledata.h"

#include "database/schema/seed.h"

#include "platform/word/editing/selection.h"
#include "platform/word/model/document.h"
#include "platform/word/rtf/rtfwriter.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QRegularExpression>

#include <iterator>

namespace database {

const QString SampleData::OrganisationName = QStringLiteral("Sample Trading Ltd");

namespace {

using automation::Variant;
using Rows = std::vector<SampleData::Row>;

const QStringList productColumns{"Id", "Title", "Type", "Ordering"};
const QStringList folderColumns{"Id", "Title", "Type", "Parent", "Product", "Ordering"};
const QStringList documentColumns{"Id",     "Title",         "Type",   "Status", "Version",
                                  "Author", "LastUpdatedBy", "Parent", "Content"};
const QStringList definitionColumns{"Id",   "Type", "Source",         "Table",  "Delimiter",
                                    "Name", "Size", "InitialDisplay", "Comment"};
const QStringList fieldColumns{"Id",      "DocumentId", "AvailableFieldId", "IsMaster", "IsMultiLine", "MasterRecordId",
                               "PartyId", "Prompt",     "Comment",          "Bookmark", "Value",       "Parent"};
const QStringList partyColumns{"Id", "Type", "Name", "Status", "CreatedBy", "LastUpdatedBy"};
const QStringList individualColumns{"Id",          "Type", "FirstName", "LastName", "Gender",
                                    "Nationality", "DOB",  "Title",     "JobTitle", "MaritalStatus"};
const QStringList appraisalColumns{"Id",     "Title",   "Type",   "ReadOnly",      "Parent",      "PartyId",
                                   "Author", "Version", "Status", "AppraisalFrom", "AppraisalTo", "LastUpdatedBy"};
const QStringList appraisalLineColumns{"Id",       "Appraisal", "Source", "Parent",
                                       "Ordering", "Weighting", "Score",  "Comment"};
const QStringList taskColumns{"Id",    "PartyId", "Type",  "Status", "Priority",  "Document",
                              "Title", "UseDate", "Start", "Due",    "Completed", "Comment"};

// Ids of the contacts below, used as authors and parties.
enum : qint32 {
    Company = 1,
    Ann = 2,
    John = 3,
    Sales = 4,
    Mary = 5,
};

// Folder types, as the type library numbers them (5: contact folders, which
// the navigator fills from the contact service).
enum : qint32 {
    DocumentFolder = 1,
    AppraisalFolder = 2,
    TaskFolder = 3,
    ContactFolder = 5,
};

// The bookmark of a field, named as the viewer generates them: "b00" and
// ten digits (its field maintenance cuts the digits out). The form field at
// the bookmark has the same name, by which the viewer's update finds it. A
// copy of a field, written "Name_1", has "b01" and the field's digits.
QString fieldBookmark(const QString &field)
{
    static const QStringList fields{"Addressee",  "Company",   "Supplier", "ReplyBy",        "Employee",
                                    "FromDate",   "ToDate",    "Contact",  "ContactAddress", "Title",
                                    "ContractNo", "StartDate", "Price"};
    const qsizetype copyMark = field.indexOf(u'_');
    const QString name = copyMark < 0 ? field : field.left(copyMark);
    const qsizetype index = fields.indexOf(name);
    if (index < 0)
        return field;
    const int copy = copyMark < 0 ? 0 : field.mid(copyMark + 1).toInt();
    return QStringLiteral("b%1%2").arg(copy, 2, 10, QLatin1Char('0')).arg(index + 1, 10, 10, QLatin1Char('0'));
}

// The field a form field's name stands for (a copy's "_1" dropped).
QString fieldOf(const QString &name)
{
    return name.section(u'_', 0, 0);
}

// A word-processor document as the word engine writes it: a heading, then
// one paragraph per text. "{Name}" in a text stands for a text form field of
// that name (its bookmark, where the viewer writes the field's value),
// showing values[Name] or, without one, the name itself as the prompt; a
// text that begins "[Name]" is a paragraph under a bookmark of that name,
// where a cross reference points.
QByteArray wordDocument(const QString &heading, const QStringList &paragraphs,
                        const QHash<QString, QString> &values = {})
{
    word::Document doc;
    word::Selection sel(doc);
    sel.setFontName(QStringLiteral("Times New Roman"));
    sel.setBold(true);
    sel.setFontSize(14);
    sel.insertText(heading);
    sel.insertParagraph();
    sel.setBold(false);
    sel.setFontSize(12);
    static const QRegularExpression fieldMark(QStringLiteral("\\{(\\w+)\\}"));
    static const QRegularExpression bookmarkMark(QStringLiteral("^\\[(\\w+)\\]"));
    for (QString text : paragraphs) {
        QString bookmark;
        if (const auto m = bookmarkMark.match(text); m.hasMatch()) {
            bookmark = m.captured(1);
            text = text.mid(m.capturedLength());
        }
        const int paragraphStart = sel.start();
        qsizetype at = 0;
        for (auto it = fieldMark.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            sel.insertText(text.mid(at, m.capturedStart() - at));
            word::FormField field;
            field.name = fieldBookmark(m.captured(1));
            field.defaultText = fieldOf(m.captured(1));
            sel.insertFormField(field, values.value(field.defaultText, field.defaultText));
            at = m.capturedEnd();
        }
        sel.insertText(text.mid(at));
        if (!bookmark.isEmpty())
            doc.addBookmark(bookmark, paragraphStart, sel.start());
        sel.insertParagraph();
    }
    return word::RtfWriter::write(doc);
}

// The templates' texts; a document made from one shows its fields' values.
const QString welcomeTitle = QStringLiteral("Welcome Letter");
const QStringList welcomeText{
    QStringLiteral("Dear {Addressee},"),
    QStringLiteral("Welcome to {Company}. We are glad to count you among our customers."),
    QStringLiteral("[Terms]Our invoices are payable within 30 days of their date."),
    QStringLiteral("Yours sincerely,"),
    QStringLiteral("John Smith"),
};
const QString enquiryTitle = QStringLiteral("Order Enquiry");
const QStringList enquiryText{
    QStringLiteral("To {Supplier},"),
    QStringLiteral("Please let us know by {ReplyBy} whether you can deliver the goods listed below."),
    QStringLiteral("[Delivery]Payment follows our usual terms."),
};
const QString leaveTitle = QStringLiteral("Leave Request");
const QStringList leaveText{
    QStringLiteral("{Employee} asks for leave from {FromDate} to {ToDate}."),
    QStringLiteral("[Approval]The request needs the approval of the employee's manager."),
};

// A glossary entry's text, as the viewer shows it.
QString glossaryText(const QString &term, const QString &meaning)
{
    return QString::fromLatin1(wordDocument(term, {meaning}));
}

Rows products()
{
    return {
        {"Product", productColumns, {1, "Office Handbook", 0, 1}},
        {"Product", productColumns, {2, "Staff Handbook", 0, 2}},
    };
}

// Top-level folders appear in the product bar, their sub-folders in the
// folder tree.
Rows folders()
{
    return {
        {"Folder", folderColumns, {1, "Letters", DocumentFolder, 0, 1, 1}},
        {"Folder", folderColumns, {2, "Customers", DocumentFolder, 1, 1, 1}},
        {"Folder", folderColumns, {3, "Suppliers", DocumentFolder, 1, 1, 2}},
        {"Folder", folderColumns, {4, "Appraisals", AppraisalFolder, 0, 1, 2}},
        {"Folder", folderColumns, {5, "Annual Reviews", AppraisalFolder, 4, 1, 1}},
        {"Folder", folderColumns, {6, "Tasks", TaskFolder, 0, 1, 3}},
        {"Folder", folderColumns, {7, "Follow-ups", TaskFolder, 6, 1, 1}},
        {"Folder", folderColumns, {8, "Contacts", ContactFolder, 0, 1, 4}},
        {"Folder", folderColumns, {9, "People", ContactFolder, 8, 1, 1}},
        {"Folder", folderColumns, {10, "Policies", DocumentFolder, 0, 2, 1}},
        {"Folder", folderColumns, {11, "Leave", DocumentFolder, 10, 2, 1}},
        {"Folder", folderColumns, {12, "Reviews", AppraisalFolder, 0, 2, 2}},
        {"Folder", folderColumns, {13, "Probation", AppraisalFolder, 12, 2, 1}},
        {"Folder", folderColumns, {14, "Jobs", TaskFolder, 0, 2, 3}},
        {"Folder", folderColumns, {15, "This Week", TaskFolder, 14, 2, 1}},
    };
}

// Templates (Type 1) in their folders, and documents (Type 0) made from them.
Rows documents()
{
    return {
        {"Document",
         documentColumns,
         {1, welcomeTitle, 1, 1, 1, John, John, 2, wordDocument(welcomeTitle, welcomeText)}},
        {"Document",
         documentColumns,
         {2, enquiryTitle, 1, 1, 1, John, John, 3, wordDocument(enquiryTitle, enquiryText)}},
        {"Document", documentColumns, {3, leaveTitle, 1, 1, 1, John, John, 11, wordDocument(leaveTitle, leaveText)}},
        {"Document",
         documentColumns,
         {4, "Welcome Letter to Ann Lee", 0, 1, 1, John, John, 1,
          wordDocument(welcomeTitle, welcomeText, {{"Addressee", "Ann Lee"}, {"Company", "Sample Trading"}})}},
        {"Document",
         documentColumns,
         {5, "Order Enquiry to Sample Trading", 0, 2, 1, John, John, 2,
          wordDocument(enquiryTitle, enquiryText, {{"Supplier", "Sample Trading Ltd"}, {"ReplyBy", "31 March"}})}},
        {"Document",
         documentColumns,
         {6, "Leave Request of John Smith", 0, 1, 1, John, John, 3,
          wordDocument(leaveTitle, leaveText,
                       {{"Employee", "John Smith"}, {"FromDate", "1 August"}, {"ToDate", "14 August"}})}},
    };
}

// Fields the user fills in (source 1), each shown at its bookmark.
Rows fieldDefinitions()
{
    const auto typed = [](qint32 id, const char *prompt, const char *comment) {
        return SampleData::Row{"AvailableField", definitionColumns, {id, 1, 1, 0, ",", "", 100, prompt, comment}};
    };
    return {
        typed(1, "Addressee", "Whom the letter is for"),  typed(2, "Company", "The company the letter speaks for"),
        typed(3, "Supplier", "Whom the enquiry goes to"), typed(4, "Reply by", "The date the answer is needed by"),
        typed(5, "Employee", "Who asks for leave"),       typed(6, "From", "The first day of leave"),
        typed(7, "To", "The last day of leave"),
    };
}

// The fields of each template and document, numbered within it.
Rows fields()
{
    struct Use
    {
        qint32 definition;
        const char *bookmark;
    };
    const auto of = [](qint32 document, const std::vector<Use> &uses, const QStringList &values) {
        Rows rows;
        for (size_t i = 0; i < uses.size(); ++i) {
            const QString value = i < size_t(values.size()) ? values[qsizetype(i)] : QString();
            rows.push_back({"Field",
                            fieldColumns,
                            {qint32(i + 1), document, uses[i].definition, false, false, 0, 0,
                             QString::fromLatin1(uses[i].bookmark), "",
                             fieldBookmark(QString::fromLatin1(uses[i].bookmark)), value, 0}});
        }
        return rows;
    };
    const std::vector<Use> welcome{{1, "Addressee"}, {2, "Company"}};
    const std::vector<Use> enquiry{{3, "Supplier"}, {4, "ReplyBy"}};
    const std::vector<Use> leave{{5, "Employee"}, {6, "FromDate"}, {7, "ToDate"}};
    Rows rows;
    for (const Rows &part :
         {of(1, welcome, {}), of(2, enquiry, {}), of(3, leave, {}), of(4, welcome, {"Ann Lee", "Sample Trading"}),
          of(5, enquiry, {"Sample Trading Ltd", "31 March"}), of(6, leave, {"John Smith", "1 August", "14 August"}),
          of(7, welcome, {"John Smith", "Sample Trading"})})
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// Glossary terms and cross references, linked to the templates that use them.
Rows glossaryAndCrossReferences()
{
    return {
        {"Glossary",
         {"Id", "Title", "Content"},
         {1, "Payment terms", glossaryText("Payment terms", "The days a customer has to pay an invoice.")}},
        {"Glossary",
         {"Id", "Title", "Content"},
         {2, "Annual leave", glossaryText("Annual leave", "The paid days off an employee has each year.")}},
        {"XRef", {"Id", "Title", "Document", "Bookmark"}, {1, "Our payment terms", 1, "Terms"}},
        {"XRef", {"Id", "Title", "Document", "Bookmark"}, {2, "Who approves leave", 3, "Approval"}},
        {"DocGlossary", {"Id", "Document"}, {1, 1}},
        {"DocGlossary", {"Id", "Document"}, {2, 3}},
        {"DocXRef", {"Id", "Document"}, {1, 2}},
        {"DocXRef", {"Id", "Document"}, {2, 6}},
    };
}

// A glossary definition with formatting: the term in bold, the meaning in
// italics, its key words in a colour of their own (as glossaryText, the RTF
// a character to a byte).
QString formattedDefinition(const QString &term, const QString &meaning, const QString &keyWords)
{
    word::Document doc;
    word::Selection sel(doc);
    sel.setFontName(QStringLiteral("Arial"));
    sel.setBold(true);
    sel.insertText(term + QStringLiteral(": "));
    sel.setBold(false);
    sel.setItalic(true);
    sel.insertText(meaning + u' ');
    sel.setItalic(false);
    sel.setColor(QColor(0x00, 0x00, 0x80));
    sel.setUnderline(true);
    sel.insertText(keyWords);
    sel.insertParagraph();
    return QString::fromLatin1(word::RtfWriter::write(doc));
}

// What the letter to Ann Lee (document 4) uses: two terms of its text with
// formatted definitions, and cross references into its own template's
// "Terms" and into the order enquiry's "Delivery". Ids from 201, clear of
// the others.
Rows letterGlossaryAndReferences()
{
    const QStringList glossary{"Id", "Title", "Content"};
    return {
        {"Glossary",
         glossary,
         {201, "Invoice",
          formattedDefinition("Invoice", "A bill for goods or services supplied.", "Payable in 30 days.")}},
        {"Glossary",
         glossary,
         {202, "Customer", formattedDefinition("Customer", "Someone who buys from us.", "Listed in Contacts.")}},
        {"XRef", {"Id", "Title", "Document", "Bookmark"}, {201, "How we pay suppliers", 2, "Delivery"}},
        {"DocGlossary", {"Id", "Document"}, {201, 4}},
        {"DocGlossary", {"Id", "Document"}, {202, 4}},
        {"DocXRef", {"Id", "Document"}, {1, 4}},
        {"DocXRef", {"Id", "Document"}, {201, 4}},
    };
}

// An appraisal template in each product's appraisal folder: a section with
// two questions.
Rows appraisals()
{
    const Variant from = Variant::fromDate(QDate(2024, 1, 1));
    const Variant to = Variant::fromDate(QDate(2024, 12, 31));
    const auto source = [](qint32 id, qint32 type, const char *text) {
        return SampleData::Row{"AppraisalSource", {"Id", "Type", "ReadOnly", "Content"}, {id, type, false, text}};
    };
    const auto line = [](qint32 id, qint32 appraisal, qint32 text, qint32 parent, qint32 ordering) {
        return SampleData::Row{"AppraisalDetail",
                               appraisalLineColumns,
                               {id, appraisal, text, parent, ordering, 1, 0, ""}};
    };
    return {
        {"Appraisal", appraisalColumns, {1, "Annual Review", 1, false, 5, -1, John, 1, 0, from, to, John}},
        {"Appraisal", appraisalColumns, {2, "End of Probation", 1, false, 13, -1, John, 1, 0, from, to, John}},
        source(1, 1, "Working with others"),
        source(2, 2, "Shares what they know with the team"),
        source(3, 2, "Keeps others informed of progress"),
        line(1, 1, 1, 0, 1),
        line(2, 1, 2, 1, 1),
        line(3, 1, 3, 1, 2),
        line(4, 2, 1, 0, 1),
        line(5, 2, 2, 4, 1),
    };
}

Rows contacts()
{
    const Variant dob = Variant::fromDate(QDate(1960, 1, 1));
    return {
        {"Party", partyColumns, {Company, 1, SampleData::OrganisationName, 1, John, John}},
        // A start date too: a party reads a Null date as the end of its row.
        {"Organisation",
         {"Id", "Type", "TradingName", "CreditTerms", "RegNumber", "VatNumber", "StartDate", "NoEmployees"},
         {Company, 0, "Sample Trading", 0, "01234567", "GB123456789", Variant::fromDate(QDate(2001, 4, 1)), 12}},
        {"Party", partyColumns, {Ann, 2, "Ann Lee", 1, John, John}},
        {"Individual", individualColumns, {Ann, 0, "Ann", "Lee", 0, 0, dob, 0, 0, 0}},
        {"Party", partyColumns, {John, 3, "John Smith", 1, John, John}},
        {"Individual", individualColumns, {John, 0, "John", "Smith", 0, 0, dob, 0, 0, 0}},
        {"Phone",
         {"Id", "PartyId", "Type", "AreaCode", "LocalNumber", "Extension", "InternationalCode"},
         {1, Ann, 1, "01632", "960123", "", "+44"}},
        {"CommPath", {"Id", "PartyId", "Type", "Title"}, {1, Ann, 1, "ann.lee@example.com"}},
        {"Address",
         {"Id", "PartyId", "Type", "Mailing", "PostCode", "Country", "City", "County", "AddressText"},
         {1, Ann, 1, true, "AB1 2CD", 0, 0, 0, "1 High Street\r\nSampleton"}},
        // Ann Lee works for the sample company: its employer relation, the
        // company first.
        {"PartyRelationShip", {"PartyId1", "PartyId2", "Relationship"}, {Company, Ann, 1}},
    };
}

// For the contact editor: entries of the lists it shows without editing
// (credit terms, driving licences, pay frequencies), John's employment, his
// department and his manager.
Rows contactEditorLists()
{
    const QStringList typeColumns{"Id", "Grp", "Title", "Code"};
    return {
        {"Type", typeColumns, {1, 1004, "30 Days", ""}}, {"Type", typeColumns, {2, 1004, "60 Days", ""}},
        {"Type", typeColumns, {1, 1013, "Full", ""}},    {"Type", typeColumns, {2, 1013, "Provisional", ""}},
        {"Type", typeColumns, {1, 1024, "Weekly", ""}},  {"Type", typeColumns, {2, 1024, "Monthly", ""}},
    };
}

// For the contact editor's drop-downs that the seed leaves empty: the kinds
// of telephone number (master-list group 1000) and of communication path
// (1021), of address (1018), nationalities (1003) and job titles (1034); Ann
// Lee's number, e-mail address and address are of the first kind.
Rows contactTypes()
{
    Rows rows;
    const struct
    {
        qint32 group;
        QStringList titles;
    } groups[] = {
        {1000, {"Office", "Home", "Mobile", "Fax"}},
        {1021, {"Email", "Web Site", "Instant Messaging"}},
        {1018, {"Home", "Work"}},
        {1003, {"British", "Irish", "French"}},
        {1034, {"Sales Manager", "Sales Assistant", "Accountant"}},
    };
    for (const auto &g : groups)
        for (qsizetype i = 0; i < g.titles.size(); ++i)
            rows.push_back({"Type", {"Id", "Grp", "Title", "Code"}, {qint32(i + 1), g.group, g.titles[i], ""}});
    return rows;
}

Rows employment()
{
    const Variant dob = Variant::fromDate(QDate(1960, 1, 1));
    const Variant start = Variant::fromDate(QDate(2019, 9, 2));
    return {
        {"Party", partyColumns, {Sales, 1, "Sales Department", 1, John, John}},
        {"Organisation",
         {"Id", "Type", "TradingName", "CreditTerms", "RegNumber", "VatNumber", "StartDate", "NoEmployees"},
         {Sales, 8, "", 0, "", "", Variant::fromDate(QDate(2001, 4, 1)), 4}},
        {"Party", partyColumns, {Mary, 3, "Mary Jones", 1, John, John}},
        {"Individual", individualColumns, {Mary, 0, "Mary", "Jones", 2, 0, dob, 0, 0, 0}},
        // No end date: the zero date, as the service writes one.
        {"Employment",
         {"Id", "PartyId", "Status", "StartDate", "EndDate", "Salary", "PayFrequency", "Grade", "Holidays",
          "DrivingLicence", "AppraisalFrequency", "AppraisalDate"},
         {1, John, 0, start, Variant::date(0), Variant::currency(250000000), 2, 0, 25, 1, 0, start}},
        // John works for the company in the sales department, which Mary
        // heads, and she is his manager.
        {"PartyRelationShip", {"PartyId1", "PartyId2", "Relationship"}, {Company, John, 1}},
        {"PartyRelationShip", {"PartyId1", "PartyId2", "Relationship"}, {Sales, John, 8}},
        {"PartyRelationShip", {"PartyId1", "PartyId2", "Relationship"}, {Sales, Mary, 14}},
        {"PartyRelationShip", {"PartyId1", "PartyId2", "Relationship"}, {Mary, John, 3}},
    };
}

// A task of the employee about the welcome letter (status In Progress,
// priority Normal).
Rows tasks()
{
    return {
        {"Task",
         taskColumns,
         {1, Ann, 0, 4, 4, 4, "Send Ann Lee the welcome pack", true, Variant::fromDate(QDate(2024, 3, 4)),
          Variant::fromDate(QDate(2024, 3, 8)), Variant::fromDate(QDate(2024, 3, 8)),
          "Post the letter with the price list."}},
    };
}

// What the navigator shows beyond the rest: in the first product a top-level
// folder of each remaining type (appraisal templates, organisations,
// employees) with a sub-folder, so that every kind of tree node is there,
// and an appraisal of the employee made from the annual review. Ids from
// 101, clear of the others.
Rows navigatorRows()
{
    Rows rows;
    const struct
    {
        qint32 id;
        const char *title;
        qint32 type;
        const char *subTitle;
    } folders[] = {
        {101, "Appraisal Templates", 4, "Review Forms"},
        {103, "Organisations", 6, "Customers"},
        {105, "Employees", 7, "Staff"},
    };
    qint32 ordering = 5;
    for (const auto &f : folders) {
        rows.push_back({"Folder", folderColumns, {f.id, f.title, f.type, 0, 1, ordering++}});
        rows.push_back({"Folder", folderColumns, {f.id + 1, f.subTitle, f.type, f.id, 1, 1}});
    }
    rows.push_back({"Appraisal",
                    appraisalColumns,
                    {101, "Annual Review 2024", 0, false, 1, John, John, 1, 1, Variant::fromDate(QDate(2024, 1, 1)),
                     Variant::fromDate(QDate(2024, 12, 31)), John}});
    return rows;
}

// What the viewer needs beyond the rest: the kinds of value a field takes
// (master-list group 1019, each with its edit mask in the viewer; the seed
// leaves the group empty), and a second letter made from the welcome
// template, to step to with Back and Forward (its fields are in fields()).
Rows viewerRows()
{
    Rows rows;
    const QStringList types{"Text", "Number",    "Whole Number", "Date", "Amount",
                            "Name", "Free Text", "Percentage",   "Time"};
    for (qsizetype i = 0; i < types.size(); ++i)
        rows.push_back(
            {"Type", {"Id", "Grp", "Title", "Code"}, {qint32(i + 1), 1019, types[i], QString::number(i + 1)}});
    rows.push_back(
        {"Document",
         documentColumns,
         {7, "Welcome Letter to John Smith", 0, 1, 1, John, John, 1,
          wordDocument(welcomeTitle, welcomeText, {{"Addressee", "John Smith"}, {"Company", "Sample Trading"}})}});
    return rows;
}

// The entry id of a table group's column, as the seed numbers them.
qint32 columnEntry(qint32 tableGroup, const char *column)
{
    for (const Seed::TypeRow &r : Seed::typeRows()) {
        if (r.grp == tableGroup && r.id != r.grp && r.title == QLatin1String(column))
            return r.id;
    }
    return 0;
}

// A supply contract for the viewer's fields of every kind: a contact chosen
// from the database (a master) whose address of several lines follows the
// choice, a title from the master list of titles (group 1001, which the
// seed leaves empty), a contract number that stands twice in the text (a
// field and its copy), a date and an amount. The template in the
// suppliers' folder, and a contract made from it for Ann Lee.
Rows contractRows()
{
    enum : qint32 { Template = 8, Contract = 9, PartyTable = 2012, AddressTable = 2001, TitleGroup = 1001 };
    const QString title = QStringLiteral("Supply Contract");
    const QStringList text{
        QStringLiteral("Contract {ContractNo}"),
        QStringLiteral("Between Sample Trading and {Title} {Contact} of"),
        QStringLiteral("{ContactAddress}"),
        QStringLiteral("The supply starts on {StartDate} at a price of {Price} a month."),
        QStringLiteral("Please quote contract {ContractNo_1} in every letter."),
    };
    const QString address = QStringLiteral("1 High Street\r\nSampleton,AB1 2CD");
    // The address as the viewer's update writes it: a paragraph per line.
    const QString addressShown = QStringLiteral("1 High Street,\rSampleton,\rAB1 2CD");
    const QHash<QString, QString> values{{"ContractNo", "SC-2024-01"}, {"Title", "Ms"},
                                         {"Contact", "Ann Lee"},       {"ContactAddress", addressShown},
                                         {"StartDate", "01/04/2024"},  {"Price", QStringLiteral("\u00a300001250.00")}};
    const auto definition = [](qint32 id, qint32 type, qint32 source, qint32 table, const QString &columns,
                               const char *display, const char *comment) {
        return SampleData::Row{"AvailableField",
                               definitionColumns,
                               {id, type, source, table, ",", columns, 100, display, comment}};
    };
    const QString addressColumns =
        QStringLiteral("%1,%2").arg(columnEntry(AddressTable, "AddressText")).arg(columnEntry(AddressTable, "PostCode"));
    Rows rows{
        definition(8, 1, 2, PartyTable, QString::number(columnEntry(PartyTable, "Name")), "Contact",
                   "Whom the contract is with"),
        definition(9, 7, 2, AddressTable, addressColumns, "Contact address", "Where the contact is"),
        definition(10, 1, 4, TitleGroup, QString(), "Title", "How the contact is addressed"),
        definition(11, 1, 1, 0, QString(), "Contract number", "The number letters quote"),
        definition(12, 4, 1, 0, QString(), "Start date", "The first day of supply"),
        definition(13, 5, 1, 0, QString(), "Monthly price", "What the supply costs a month"),
    };
    const QStringList titles{"Mrs", "Ms", "Dr", "Prof"};
    for (qsizetype i = 0; i < titles.size(); ++i)
        rows.push_back({"Type", {"Id", "Grp", "Title", "Code"}, {qint32(i + 1), TitleGroup, titles[i], QString()}});

    struct Use
    {
        qint32 definition;
        const char *bookmark;
        const char *prompt;
        bool master;
        bool multiLine;
        qint32 parent;
        qint32 record; // the chosen record of a master and its dependant
        qint32 party;
        QString value;
    };
    const std::vector<Use> uses{
        {8, "Contact", "Contact", true, false, 0, Ann, Ann, "Ann Lee"},
        {9, "ContactAddress", "Contact address", false, true, 1, 1, Ann, address},
        {10, "Title", "Title", false, false, 0, 0, 0, "Ms"},
        {11, "ContractNo", "Contract number", false, false, 0, 0, 0, "SC-2024-01"},
        {12, "StartDate", "Start date", false, false, 0, 0, 0, "01/04/2024"},
        {13, "Price", "Monthly price", false, false, 0, 0, 0, values.value("Price")},
    };
    // The template shows each field's prompt.
    QHash<QString, QString> prompts;
    for (const Use &u : uses)
        prompts.insert(QString::fromLatin1(u.bookmark), QString::fromLatin1(u.prompt));
    rows.push_back(
        {"Document", documentColumns, {Template, title, 1, 1, 1, John, John, 3, wordDocument(title, text, prompts)}});
    rows.push_back(
        {"Document",
         documentColumns,
         {Contract, "Supply Contract with Ann Lee", 0, 1, 1, John, John, Template, wordDocument(title, text, values)}});
    for (const qint32 document : {Template, Contract}) {
        const bool filled = document == Contract;
        for (size_t i = 0; i < uses.size(); ++i) {
            const Use &u = uses[i];
            const QString name = QString::fromLatin1(u.bookmark);
            QString bookmark = fieldBookmark(name);
            if (name == QLatin1String("ContractNo"))
                bookmark += u'#' + fieldBookmark(name + QStringLiteral("_1"));
            rows.push_back({"Field",
                            fieldColumns,
                            {qint32(i + 1), document, u.definition, u.master, u.multiLine, filled ? u.record : 0,
                             filled ? u.party : 0, u.prompt, "", bookmark, filled ? u.value : QString(), u.parent}});
        }
    }
    return rows;
}

// For the appraisal editor: a template of three competency groups weighted
// 30, 30 and 40, each question with five level texts written with the
// narrative's tokens (#n the first name, #h he/she, #g his/her, #p him/her),
// and an appraisal of the employee made from it and put on hold, with Mary
// Jones, an employee, as its appraiser. Ids from 201 (lines), 211 (texts).
Rows appraisalEditorRows()
{
    struct Question
    {
        const char *title;
        const char *phrase;
        qint32 rating;
    };
    struct Group
    {
        const char *title;
        qint32 weighting;
        std::vector<Question> questions;
    };
    const std::vector<Group> groups{
        {"Communication", 30, {{"Listens to others", "listens to others", 4}, {"Writes clearly", "writes clearly", 3}}},
        {"Planning",
         30,
         {{"Plans work ahead", "plans work ahead", 5},
          {"Meets deadlines", "meets deadlines", 2},
          {"Uses time well", "uses time well", 0}}},
        {"Customer care",
         40,
         {{"Answers enquiries promptly", "answers enquiries promptly", 3},
          {"Resolves complaints", "resolves complaints", 4}}},
    };
    const char *const levels[] = {
        "#n rarely %1",
        "#n %1 only when reminded",
        "#n usually %1",
        "#n %1 well and #h helps colleagues do the same",
        "#n always %1; others follow #g example and ask #p for advice",
    };
    enum : qint32 { StaffTemplate = 4, StaffAppraisal = 9 };
    Rows rows{
        {"Appraisal",
         appraisalColumns,
         {StaffTemplate, "Staff Appraisal", 1, false, 5, -1, John, 1, 0, Variant::fromDate(QDate(2026, 1, 1)),
          Variant::fromDate(QDate(2026, 12, 31)), John}},
        {"Appraisal",
         appraisalColumns,
         {StaffAppraisal, "Staff Appraisal 2026", 0, false, StaffTemplate, John, Mary, 1, 1,
          Variant::fromDate(QDate(2026, 1, 1)), Variant::fromDate(QDate(2026, 12, 31)), Mary}},
    };
    qint32 nextText = 211;
    const auto text = [&](qint32 type, const QString &content) {
        rows.push_back({"AppraisalSource", {"Id", "Type", "ReadOnly", "Content"}, {nextText, type, false, content}});
        return nextText++;
    };
    // The template's lines, then the appraisal's copy of them with the
    // ratings given so far as the questions' scores.
    std::vector<qint32> groupTexts, questionTexts, levelTexts;
    for (const Group &g : groups) {
        groupTexts.push_back(text(1, QString::fromLatin1(g.title)));
        for (const Question &q : g.questions) {
            questionTexts.push_back(text(2, QString::fromLatin1(q.title)));
            for (const char *level : levels)
                levelTexts.push_back(text(3, QString::fromLatin1(level).arg(QString::fromLatin1(q.phrase))));
        }
    }
    qint32 nextLine = 201;
    for (const qint32 appraisal : {qint32(StaffTemplate), qint32(StaffAppraisal)}) {
        std::size_t question = 0;
        for (std::size_t gi = 0; gi < groups.size(); ++gi) {
            const Group &g = groups[gi];
            const qint32 section = nextLine++;
            rows.push_back({"AppraisalDetail",
                            appraisalLineColumns,
                            {section, appraisal, groupTexts[gi], 0, qint32(gi + 1), g.weighting, 0, ""}});
            for (std::size_t qi = 0; qi < g.questions.size(); ++qi, ++question) {
                const qint32 line = nextLine++;
                const qint32 score = appraisal == StaffAppraisal ? g.questions[qi].rating : 0;
                rows.push_back({"AppraisalDetail",
                                appraisalLineColumns,
                                {line, appraisal, questionTexts[question], section, qint32(qi + 1), 0, score, ""}});
                for (qint32 k = 1; k <= 5; ++k)
                    rows.push_back(
                        {"AppraisalDetail",
                         appraisalLineColumns,
                         {nextLine++, appraisal, levelTexts[question * 5 + std::size_t(k - 1)], line, k, 0, 0, ""}});
            }
        }
    }
    return rows;
}

// For the navigator's product dialog: the kinds of product (master-list
// group 1010, which the seed leaves empty); the dialog gives a new product
// the first.
Rows productTypes()
{
    const QStringList typeColumns{"Id", "Grp", "Title", "Code"};
    return {
        {"Type", typeColumns, {1, 1010, "Handbook", ""}},
        {"Type", typeColumns, {2, 1010, "Reference", ""}},
    };
}

Rows makeRows()
{
    Rows all;
    for (Rows (*part)() :
         {products, folders, documents, fieldDefinitions, fields, glossaryAndCrossReferences,
          letterGlossaryAndReferences, appraisals, contacts, contactEditorLists, contactTypes, employment, tasks,
          navigatorRows, viewerRows, productTypes, contractRows, appraisalEditorRows}) {
        Rows rows = part();
        std::move(rows.begin(), rows.end(), std::back_inserter(all));
    }
    return all;
}

} // namespace

const std::vector<SampleData::Row> &SampleData::rows()
{
    static const std::vector<Row> all = makeRows();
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
