#pragma once

#include <QtGlobal>

// The enumerations of Hearth's type library (32-bit values), and the
// master-list groups of Quarry's entZYNTypeGroup that Hearth's titles read.
namespace hearth {

enum entZYNPartyType : qint32 {
    envZYNOrganisationType = 1,
    envZYNIndividualType = 2,
    envZYNEmployeeType = 3,
};

enum entZYNPartySubType : qint32 {
    envZYNPSTNone = 0,
    envZYNPSTOperOrg = 4,
    envZYNPSTBank = 5,
    envZYNPSTDoctor = 6,
    envZYNPSTNextOfKin = 7,
    envZYNPSTDepartment = 8,
    envZYNPSTBranch = 9,
    envZYNPSTLocation = 10,
};

enum entZYNRelationships : qint32 {
    envZYNRELEmployer = 1,
    envZYNRELEmployee = 2,
    envZYNRELManager = 3,
    envZYNRELReports = 4,
    envZYNRELBank = 5,
    envZYNRELDoctor = 6,
    envZYNRELNextOfKin = 7,
    envZYNRELDepartment = 8,
    envZYNRELBranch = 9,
    envZYNRELHeadQuarters = 10,
    envZYNRELCustomer = 11,
    envZYNRELSupplier = 12,
    envZYNRELPatient = 13,
    envZYNRELHead = 14,
    envZYNRELSpouse = 15,
    envZYNRELPartner = 16,
    envZYNRELWife = 17,
    envZYNRELHusband = 18,
};

// Master-list groups (Quarry's entZYNTypeGroup) whose titles Hearth shows.
namespace group {
enum : qint32 {
    PhoneType = 1000,
    Titles = 1001,
    MaritalStatus = 1002,
    Nationality = 1003,
    CreditTerms = 1004,
    PartyType = 1006,
    SkillType = 1012,
    DrivingLicence = 1013,
    Country = 1014,
    City = 1015,
    County = 1016,
    AccountType = 1017,
    AddressType = 1018,
    CommPathType = 1021,
    EmploymentStatus = 1023,
    Gender = 1029,
    JobTitle = 1034,
    PartyStatus = 1040,
};
} // namespace group

} // namespace hearth
