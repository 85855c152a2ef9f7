#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

namespace {

// One class with its default interface, named "_" + the class.
#define QUARRY_CLASS(name) \
    automation::TypeLibrary::Class \
    { \
        QStringLiteral(#name), clsid::name, QStringLiteral("_" #name), iid::_##name \
    }

// One enumeration value, its name taken from the C++ constant.
#define QUARRY_VALUE(name) \
    automation::TypeLibrary::EnumValue \
    { \
        QStringLiteral(#name), name \
    }

std::vector<automation::TypeLibrary::Class> classes()
{
    std::vector<automation::TypeLibrary::Class> list{
        QUARRY_CLASS(clsSelectionData),
        QUARRY_CLASS(clsType),
        QUARRY_CLASS(clsGroupList),
        QUARRY_CLASS(clsGroup),
        QUARRY_CLASS(clsXRef),
        QUARRY_CLASS(clsTemplate),
        QUARRY_CLASS(clsXRefList),
        QUARRY_CLASS(clsGlossaryList),
        QUARRY_CLASS(clsDocGlossary),
        QUARRY_CLASS(clsDocXref),
        QUARRY_CLASS(clsDocGlossaryList),
        QUARRY_CLASS(clsDocXRefList),
        QUARRY_CLASS(clsFolderList),
        QUARRY_CLASS(clsFolder),
        QUARRY_CLASS(clsTask),
        QUARRY_CLASS(clsTaskList),
        QUARRY_CLASS(clsProduct),
        QUARRY_CLASS(clsAppraisal),
        QUARRY_CLASS(clsAppraisalDetail),
        QUARRY_CLASS(clsAppraisalDetailList),
        QUARRY_CLASS(clsAppraisalList),
        QUARRY_CLASS(clsField),
        QUARRY_CLASS(clsAppraisalSourceList),
        QUARRY_CLASS(clsAppraisalSource),
        QUARRY_CLASS(clsFieldList),
        QUARRY_CLASS(clsSelectionList),
        QUARRY_CLASS(clsDocumentList),
        QUARRY_CLASS(clsDocument),
        QUARRY_CLASS(clsProductList),
        QUARRY_CLASS(gQELM),
        QUARRY_CLASS(clsAvailableFieldList),
        QUARRY_CLASS(clsTypeList),
        QUARRY_CLASS(clsAvailableField),
        QUARRY_CLASS(clsTemplateList),
        QUARRY_CLASS(clsGlossary),
    };
    for (auto &c : list)
        c.applicationObject = c.classId == clsid::gQELM;
    return list;
}

std::vector<automation::TypeLibrary::Enumeration> enumerations()
{
    using E = automation::TypeLibrary::Enumeration;
    return {
        E{QStringLiteral("entZYNFolderType"),
          enumid::entZYNFolderType,
          {QUARRY_VALUE(envZYNFolderDocument), QUARRY_VALUE(envZYNFolderAppraisal), QUARRY_VALUE(envZYNFolderTask)}},
        E{QStringLiteral("entZYNDocumentType"),
          enumid::entZYNDocumentType,
          {QUARRY_VALUE(envZYNDocumentType), QUARRY_VALUE(envZYNTemplateType)}},
        E{QStringLiteral("entZYNTableGroup"),
          enumid::entZYNTableGroup,
          {QUARRY_VALUE(envZYNAccount),
           QUARRY_VALUE(envZYNAddress),
           QUARRY_VALUE(envZYNAvailableField),
           QUARRY_VALUE(envZYNCommPath),
           QUARRY_VALUE(envZYNDocument),
           QUARRY_VALUE(envZYNEmployment),
           QUARRY_VALUE(envZYNField),
           QUARRY_VALUE(envZYNFolder),
           QUARRY_VALUE(envZYNGlossary),
           QUARRY_VALUE(envZYNGoal),
           QUARRY_VALUE(envZYNIndividual),
           QUARRY_VALUE(envZYNOrganisation),
           QUARRY_VALUE(envZYNParty),
           QUARRY_VALUE(envZYNPartyAudit),
           QUARRY_VALUE(envZYNPartyRelationship),
           QUARRY_VALUE(envZYNPhone),
           QUARRY_VALUE(envZYNProduct),
           QUARRY_VALUE(envZYNProfile),
           QUARRY_VALUE(envZYNSkill),
           QUARRY_VALUE(envZYNType),
           QUARRY_VALUE(envZYNDocXRef),
           QUARRY_VALUE(envZYNDocGlossary),
           QUARRY_VALUE(envZYNXRef),
           QUARRY_VALUE(envZYNAppraisal),
           QUARRY_VALUE(envZYNAppraisalDetail),
           QUARRY_VALUE(envZYNAppraisalSource),
           QUARRY_VALUE(envZYNTask)}},
        E{QStringLiteral("entZYNTypeGroup"),
          enumid::entZYNTypeGroup,
          {QUARRY_VALUE(envZYNPhoneType),
           QUARRY_VALUE(envZYNTitles),
           QUARRY_VALUE(envZYNMaritalStatus),
           QUARRY_VALUE(envZYNNationality),
           QUARRY_VALUE(envZYNCreditTerms),
           QUARRY_VALUE(envZYNAppraisalSourceType),
           QUARRY_VALUE(envZYNPartyType),
           QUARRY_VALUE(envZYNAppraisalStatus),
           QUARRY_VALUE(envZYNPartyAuditType),
           QUARRY_VALUE(envZYNPartyRelationshipType),
           QUARRY_VALUE(envZYNProductType),
           QUARRY_VALUE(envZYNProfileType),
           QUARRY_VALUE(envZYNSkillType),
           QUARRY_VALUE(envZYNDrivingLicence),
           QUARRY_VALUE(envZYNCountry),
           QUARRY_VALUE(envZYNCity),
           QUARRY_VALUE(envZYNCounty),
           QUARRY_VALUE(envZYNAccountType),
           QUARRY_VALUE(envZYNAddressType),
           QUARRY_VALUE(envZYNFieldType),
           QUARRY_VALUE(envZYNSourceCode),
           QUARRY_VALUE(envZYNCommPathType),
           QUARRY_VALUE(envZYNDocumentTypes),
           QUARRY_VALUE(envZYNEmploymentStatus),
           QUARRY_VALUE(envZYNPayFrequency),
           QUARRY_VALUE(envZYNEmploymentGrade),
           QUARRY_VALUE(envZYNAppraisalFrequency),
           QUARRY_VALUE(envZYNFolderType),
           QUARRY_VALUE(envZYNDocumentStatus),
           QUARRY_VALUE(envZYNGender),
           QUARRY_VALUE(envZYNComputerSkills),
           QUARRY_VALUE(envZYNQualifications),
           QUARRY_VALUE(envZYNLanguages),
           QUARRY_VALUE(envZYNMedicalConditions),
           QUARRY_VALUE(envZYNJobTitle),
           QUARRY_VALUE(envZYNTaskType),
           QUARRY_VALUE(envZYNPartySubType),
           QUARRY_VALUE(envZYNSelectTable),
           QUARRY_VALUE(envZYNTaskStatus),
           QUARRY_VALUE(envZYNTaskPriority),
           QUARRY_VALUE(envZYNPartyStatus),
           QUARRY_VALUE(envZYNPartInjured)}},
        E{QStringLiteral("entZYNSourceType"),
          enumid::entZYNSourceType,
          {QUARRY_VALUE(envZYNSourceUser), QUARRY_VALUE(envZYNSourceDataBase), QUARRY_VALUE(envZYNSourceSystem),
           QUARRY_VALUE(envZYNSourceMasterList)}},
        E{QStringLiteral("entZYNDocumentStatus"),
          enumid::entZYNDocumentStatus,
          {QUARRY_VALUE(envZYNDocumentInProgress), QUARRY_VALUE(envZYNDocumentComplete),
           QUARRY_VALUE(envZYNDocumentDeleted)}},
        E{QStringLiteral("entZYNAppraisalStatus"),
          enumid::entZYNAppraisalStatus,
          {QUARRY_VALUE(envZYNAppraisalNew), QUARRY_VALUE(envZYNAppraisalInProgress),
           QUARRY_VALUE(envZYNAppraisalComplete), QUARRY_VALUE(envZYNAppraisalDeleted)}},
        E{QStringLiteral("entZYNAppraisalSource"),
          enumid::entZYNAppraisalSource,
          {QUARRY_VALUE(envZYNAppraisalSection), QUARRY_VALUE(envZYNAppraisalQuestion),
           QUARRY_VALUE(envZYNAppraisalAutoText)}},
        E{QStringLiteral("entZYNPartyStatus"),
          enumid::entZYNPartyStatus,
          {QUARRY_VALUE(envZYNPartyCurrent), QUARRY_VALUE(envZYNPartyExpired), QUARRY_VALUE(envZYNPartyDeleted)}},
    };
}

#undef QUARRY_CLASS
#undef QUARRY_VALUE

} // namespace

const automation::TypeLibrary &typeLibrary()
{
    static const automation::TypeLibrary library(QStringLiteral("Quarry"), libraryId, 150, 0, 0x409, classes(),
                                                 enumerations(), {{QStringLiteral("stdole"), 2, 0}});
    return library;
}

} // namespace quarry
