#include "services/hearth/hearthtypelibrary.h"

namespace hearth {

namespace {

// One class with its default interface, named "_" + the class.
#define HEARTH_CLASS(name) \
    automation::TypeLibrary::Class \
    { \
        QStringLiteral(#name), clsid::name, QStringLiteral("_" #name), iid::_##name \
    }

// One enumeration value, its name taken from the C++ constant.
#define HEARTH_VALUE(name) \
    automation::TypeLibrary::EnumValue \
    { \
        QStringLiteral(#name), name \
    }

std::vector<automation::TypeLibrary::Class> classes()
{
    return {
        HEARTH_CLASS(clsParty),       HEARTH_CLASS(clsPartyList),    HEARTH_CLASS(clsAddress),
        HEARTH_CLASS(clsAddressList), HEARTH_CLASS(clsPhone),        HEARTH_CLASS(clsPhoneList),
        HEARTH_CLASS(clsCommPath),    HEARTH_CLASS(clsCommPathList), HEARTH_CLASS(clsAccount),
        HEARTH_CLASS(clsAccountList), HEARTH_CLASS(clsEmployment),   HEARTH_CLASS(clsEmploymentList),
        HEARTH_CLASS(clsSkill),       HEARTH_CLASS(clsSkillList),
    };
}

std::vector<automation::TypeLibrary::Enumeration> enumerations()
{
    using E = automation::TypeLibrary::Enumeration;
    return {
        E{QStringLiteral("entZYNPartyType"),
          enumid::entZYNPartyType,
          {HEARTH_VALUE(envZYNOrganisationType), HEARTH_VALUE(envZYNIndividualType), HEARTH_VALUE(envZYNEmployeeType)}},
        E{QStringLiteral("entZYNPartySubType"),
          enumid::entZYNPartySubType,
          {HEARTH_VALUE(envZYNPSTNone), HEARTH_VALUE(envZYNPSTOperOrg), HEARTH_VALUE(envZYNPSTBank),
           HEARTH_VALUE(envZYNPSTDoctor), HEARTH_VALUE(envZYNPSTNextOfKin), HEARTH_VALUE(envZYNPSTDepartment),
           HEARTH_VALUE(envZYNPSTBranch), HEARTH_VALUE(envZYNPSTLocation)}},
        E{QStringLiteral("entZYNRelationships"),
          enumid::entZYNRelationships,
          {HEARTH_VALUE(envZYNRELEmployer), HEARTH_VALUE(envZYNRELEmployee), HEARTH_VALUE(envZYNRELManager),
           HEARTH_VALUE(envZYNRELReports), HEARTH_VALUE(envZYNRELBank), HEARTH_VALUE(envZYNRELDoctor),
           HEARTH_VALUE(envZYNRELNextOfKin), HEARTH_VALUE(envZYNRELDepartment), HEARTH_VALUE(envZYNRELBranch),
           HEARTH_VALUE(envZYNRELHeadQuarters), HEARTH_VALUE(envZYNRELCustomer), HEARTH_VALUE(envZYNRELSupplier),
           HEARTH_VALUE(envZYNRELPatient), HEARTH_VALUE(envZYNRELHead), HEARTH_VALUE(envZYNRELSpouse),
           HEARTH_VALUE(envZYNRELPartner), HEARTH_VALUE(envZYNRELWife), HEARTH_VALUE(envZYNRELHusband)}},
    };
}

#undef HEARTH_CLASS
#undef HEARTH_VALUE

} // namespace

const automation::TypeLibrary &typeLibrary()
{
    static const automation::TypeLibrary library(QStringLiteral("Hearth"), libraryId, 1, 0, 0x409, classes(),
                                                 enumerations(), {{QStringLiteral("stdole"), 2, 0}});
    return library;
}

} // namespace hearth
