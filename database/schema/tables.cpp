#include "database/schema/tables.h"

namespace database {

namespace {

ColumnDef integer(const char *name)
{
    return {QString::fromLatin1(name), ColumnKind::Integer};
}
ColumnDef yesNo(const char *name)
{
    return {QString::fromLatin1(name), ColumnKind::YesNo};
}
ColumnDef text(const char *name)
{
    return {QString::fromLatin1(name), ColumnKind::Text};
}
ColumnDef longText(const char *name)
{
    return {QString::fromLatin1(name), ColumnKind::LongText};
}
ColumnDef longBinary(const char *name)
{
    return {QString::fromLatin1(name), ColumnKind::LongBinary};
}
ColumnDef date(const char *name)
{
    return {QString::fromLatin1(name), ColumnKind::Date};
}
ColumnDef currency(const char *name)
{
    return {QString::fromLatin1(name), ColumnKind::Currency};
}
ColumnDef party(const char *name)
{
    return integer(name).partyIds();
}

const QStringList byId{QStringLiteral("Id")};

// The master-list groups whose entry ids the coded columns hold.
enum Group {
    PhoneType = 1000,
    Titles = 1001,
    MaritalStatus = 1002,
    Nationality = 1003,
    CreditTerms = 1004,
    AppraisalSourceType = 1005,
    PartyType = 1006,
    AppraisalStatus = 1007,
    PartyRelationshipType = 1009,
    ProductType = 1010,
    SkillType = 1012,
    DrivingLicence = 1013,
    Country = 1014,
    City = 1015,
    County = 1016,
    AccountType = 1017,
    AddressType = 1018,
    FieldType = 1019,
    SourceCode = 1020,
    CommPathType = 1021,
    EmploymentStatus = 1023,
    PayFrequency = 1024,
    EmploymentGrade = 1025,
    AppraisalFrequency = 1026,
    FolderType = 1027,
    DocumentStatus = 1028,
    Gender = 1029,
    JobTitle = 1034,
    TaskType = 1035,
    PartySubType = 1036,
    TaskStatus = 1038,
    TaskPriority = 1039,
    PartyStatus = 1040,
};

std::vector<TableDef> makeTables()
{
    // Statuses and the dates of creation and change are supplied by the
    // database on insert: the services leave them out of their inserts and
    // stop a load at a Null.
    const ColumnDef created = date("Created").defaultsToNow();
    const ColumnDef lastUpdated = date("LastUpdated").defaultsToNow();

    return {
        {"Account",
         2000,
         {integer("Id"), party("PartyId"), integer("Type").codes(AccountType), party("Heldat"), party("HeldWith"),
          text("Title"), text("Accountnumber"), text("Sortcode")},
         byId},
        {"Address",
         2001,
         {integer("Id"), party("PartyId"), integer("Type").codes(AddressType), yesNo("Mailing"), text("PostCode"),
          integer("Country").codes(Country), integer("City").codes(City), integer("County").codes(County),
          longText("AddressText")},
         byId},
        {"AvailableField",
         2002,
         {integer("Id"), integer("Type").codes(FieldType), integer("Source").codes(SourceCode), integer("Table"),
          text("Delimiter"), text("Name"), integer("Size"), text("InitialDisplay"), text("Comment")},
         byId},
        {"CommPath", 2003, {integer("Id"), party("PartyId"), integer("Type").codes(CommPathType), text("Title")}, byId},
        {"Document",
         2004,
         {integer("Id"), text("Title"), integer("Type"), integer("Status").codes(DocumentStatus).defaultsTo(1),
          integer("Version"), party("Author"), created, lastUpdated, party("LastUpdatedBy"), integer("Parent"),
          longBinary("Content")},
         byId},
        {"Employment",
         2005,
         {integer("Id"), party("PartyId"), integer("Status").codes(EmploymentStatus), date("StartDate"),
          date("EndDate"), currency("Salary"), integer("PayFrequency").codes(PayFrequency),
          integer("Grade").codes(EmploymentGrade), integer("Holidays"), integer("DrivingLicence").codes(DrivingLicence),
          integer("AppraisalFrequency").codes(AppraisalFrequency), date("AppraisalDate")},
         byId},
        {"Field",
         2006,
         {integer("Id"), integer("DocumentId"), integer("AvailableFieldId"), yesNo("IsMaster"), yesNo("IsMultiLine"),
          integer("MasterRecordId"), party("PartyId"), text("Prompt"), text("Comment"),
          // The own bookmark and up to 99 copies' names, joined by "#".
          text("Bookmark").withoutLengthLimit(), text("Value"), integer("Parent")},
         // Field ids are numbered per document.
         {QStringLiteral("DocumentId"), QStringLiteral("Id")}},
        {"Folder",
         2007,
         {integer("Id"), text("Title"), integer("Type").codes(FolderType), integer("Parent"), integer("Product"),
          integer("Ordering")},
         byId},
        {"Glossary", 2008, {integer("Id"), text("Title"), longText("Content")}, byId},
        {"Goal", 2009, {integer("Id"), party("PartyId")}, byId},
        {"Individual",
         2010,
         {integer("Id"), integer("Type").codes(PartySubType), text("FirstName"), text("MiddleName"), text("LastName"),
          integer("Gender").codes(Gender), integer("Nationality").codes(Nationality), date("DOB"),
          integer("Title").codes(Titles), integer("JobTitle").codes(JobTitle),
          integer("MaritalStatus").codes(MaritalStatus), text("InsuranceNumber"), text("PassportNumber")},
         byId},
        {"Organisation",
         2011,
         {integer("Id"), integer("Type").codes(PartySubType), text("TradingName"),
          integer("CreditTerms").codes(CreditTerms), text("RegNumber"), text("VatNumber"), date("StartDate"),
          integer("NoEmployees")},
         byId},
        {"Party",
         2012,
         {integer("Id"), integer("Type").codes(PartyType), text("Name"),
          integer("Status").codes(PartyStatus).defaultsTo(1), date("DateCreated").defaultsToNow(), party("CreatedBy"),
          lastUpdated, party("LastUpdatedBy")},
         byId},
        {"PartyAudit", 2013, {integer("Id"), party("PartyId")}, byId},
        // A relationship row may be stored twice; the table has no id.
        {"PartyRelationShip",
         2014,
         {party("PartyId1"), party("PartyId2"), integer("Relationship").codes(PartyRelationshipType)},
         {}},
        {"Phone",
         2015,
         {integer("Id"), party("PartyId"), integer("Type").codes(PhoneType), text("AreaCode"), text("LocalNumber"),
          text("Extension"), text("InternationalCode")},
         byId},
        {"Product", 2016, {integer("Id"), text("Title"), integer("Type").codes(ProductType), integer("Ordering")}, byId},
        {"Profile", 2017, {integer("Id"), party("PartyId")}, byId},
        {"Skill", 2018, {integer("Id"), party("PartyId"), integer("Type").codes(SkillType), text("SkillList")}, byId},
        // Groups and entries share the table; entry ids repeat between groups.
        {"Type",
         2019,
         {integer("Id"), integer("Grp"), text("Title"), text("Code")},
         {QStringLiteral("Grp"), QStringLiteral("Id")}},
        // The link tables keep the linked entry's id in Id; nothing keeps a
        // link unique, so each row has a hidden identity of its own.
        {"DocXRef", 2020, {integer("Id"), integer("Document")}, {}, true},
        {"DocGlossary", 2021, {integer("Id"), integer("Document")}, {}, true},
        {"XRef", 2022, {integer("Id"), text("Title"), integer("Document"), text("Bookmark")}, byId},
        {"Appraisal",
         2023,
         {integer("Id"), text("Title"), integer("Type"), yesNo("ReadOnly"), integer("Parent"),
          // A template inserted on its own carries no person.
          party("PartyId").defaultsTo(-1), party("Author"), integer("Version"),
          integer("Status").codes(AppraisalStatus).defaultsTo(0), date("AppraisalFrom"), date("AppraisalTo"),
          party("LastUpdatedBy"), created, lastUpdated, longBinary("Content")},
         byId},
        {"AppraisalDetail",
         2024,
         {integer("Id"), integer("Appraisal"), integer("Source"), integer("Parent"), integer("Ordering"),
          integer("Weighting"), integer("Score"), longText("Comment")},
         byId},
        {"AppraisalSource",
         2025,
         {integer("Id"), integer("Type").codes(AppraisalSourceType), yesNo("ReadOnly"), longText("Content")},
         byId},
        {"Task",
         2026,
         {integer("Id"), party("PartyId"), integer("Type").codes(TaskType), integer("Status").codes(TaskStatus),
          integer("Priority").codes(TaskPriority), integer("Document"), text("Title"), yesNo("UseDate"), date("Start"),
          date("Due"), date("Completed"), longText("Comment")},
         byId},
    };
}

} // namespace

const std::vector<TableDef> &suiteTables()
{
    static const std::vector<TableDef> tables = makeTables();
    return tables;
}

} // namespace database
