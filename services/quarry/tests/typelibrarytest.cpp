#include "services/quarry/quarrytypelibrary.h"

#include "platform/automation/guid.h"

#include <gtest/gtest.h>

#include <set>

using automation::guid;
using automation::TypeLibrary;

namespace {

TEST(QuarryTypeLibrary, IdentifiesTheLibrary)
{
    const TypeLibrary &lib = quarry::typeLibrary();
    EXPECT_EQ(lib.name(), u"Quarry");
    EXPECT_EQ(lib.id(), guid("{1024B1BE-FE40-11D2-A411-00C0DFE69A71}"));
    EXPECT_EQ(lib.versionText(), u"150.0");
    EXPECT_EQ(lib.locale(), 0x409u);
    ASSERT_EQ(lib.imports().size(), 1u);
    EXPECT_EQ(lib.imports()[0].name, u"stdole");
    EXPECT_EQ(lib.imports()[0].versionMajor, 2);
}

TEST(QuarryTypeLibrary, ListsThe35ClassesInTheLibrarysOrder)
{
    const auto &classes = quarry::typeLibrary().classes();
    ASSERT_EQ(classes.size(), 35u);
    EXPECT_EQ(classes.front().name, u"clsSelectionData");
    EXPECT_EQ(classes[1].name, u"clsType");
    EXPECT_EQ(classes[29].name, u"gQELM");
    EXPECT_EQ(classes[31].name, u"clsTypeList");
    EXPECT_EQ(classes.back().name, u"clsGlossary");
    std::set<QString> names;
    for (const auto &c : classes) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name.toStdString();
        EXPECT_EQ(c.interfaceName, u'_' + c.name);
        EXPECT_EQ(c.applicationObject, c.name == u"gQELM") << c.name.toStdString();
        EXPECT_EQ(quarry::typeLibrary().progId(c), QStringLiteral("Quarry.") + c.name);
    }
}

TEST(QuarryTypeLibrary, FindsClassesByNameOrId)
{
    const TypeLibrary &lib = quarry::typeLibrary();
    const auto *list = lib.findClass(guid("{1024B1CA-FE40-11D2-A411-00C0DFE69A71}"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->name, u"clsTypeList");
    EXPECT_EQ(list->interfaceId, guid("{CD38706F-66CE-11D3-A457-00C0DFE69A71}"));
    EXPECT_EQ(lib.findClass(u"CLSTYPE")->classId, guid("{1024B1CC-FE40-11D2-A411-00C0DFE69A71}"));
    EXPECT_EQ(lib.findClassByInterface(guid("{CD38708E-66CE-11D3-A457-00C0DFE69A71}"))->name, u"gQELM");
    // The private collection is not in the library.
    EXPECT_EQ(lib.findClassByInterface(quarry::iid::_clsList), nullptr);
    EXPECT_EQ(lib.findClass(u"clsList"), nullptr);
}

TEST(QuarryTypeLibrary, PublishesTheNineEnumerationsWithEveryValue)
{
    const TypeLibrary &lib = quarry::typeLibrary();
    const std::pair<const char16_t *, std::size_t> expected[] = {
        {u"entZYNFolderType", 3},      {u"entZYNDocumentType", 2},    {u"entZYNTableGroup", 27},
        {u"entZYNTypeGroup", 42},      {u"entZYNSourceType", 4},      {u"entZYNDocumentStatus", 3},
        {u"entZYNAppraisalStatus", 4}, {u"entZYNAppraisalSource", 3}, {u"entZYNPartyStatus", 3},
    };
    ASSERT_EQ(lib.enumerations().size(), std::size(expected));
    std::set<QString> valueNames;
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto &e = lib.enumerations()[i];
        EXPECT_EQ(e.name, QString::fromUtf16(expected[i].first));
        EXPECT_EQ(e.values.size(), expected[i].second) << e.name.toStdString();
        for (const auto &v : e.values) {
            EXPECT_TRUE(v.name.startsWith(u"envZYN")) << v.name.toStdString();
            EXPECT_TRUE(valueNames.insert(v.name).second) << v.name.toStdString();
        }
    }
    EXPECT_EQ(lib.findEnumeration(u"entZYNTypeGroup")->id, guid("{CD387092-66CE-11D3-A457-00C0DFE69A71}"));
}

// Values that the database's rows and other programs rely on.
TEST(QuarryTypeLibrary, NumbersTheValuesAsClientsExpect)
{
    const TypeLibrary &lib = quarry::typeLibrary();
    const std::pair<const char16_t *, qint32> values[] = {
        {u"envZYNDocumentType", 0},   {u"envZYNTemplateType", 1},      {u"envZYNFolderTask", 3},
        {u"envZYNAccount", 2000},     {u"envZYNFolder", 2007},         {u"envZYNParty", 2012},
        {u"envZYNProduct", 2016},     {u"envZYNSkill", 2018},          {u"envZYNAppraisalDetail", 2024},
        {u"envZYNTask", 2026},        {u"envZYNPhoneType", 1000},      {u"envZYNProductType", 1010},
        {u"envZYNFolderType", 1027},  {u"envZYNDocumentStatus", 1028}, {u"envZYNTaskType", 1035},
        {u"envZYNPartyStatus", 1040}, {u"envZYNPartInjured", 1041},    {u"envZYNSourceMasterList", 4},
        {u"envZYNAppraisalNew", 0},   {u"envZYNAppraisalAutoText", 3}, {u"envZYNPartyDeleted", 3},
    };
    for (const auto &[name, value] : values)
        EXPECT_EQ(lib.enumValue(QString::fromUtf16(name)), value) << QString::fromUtf16(name).toStdString();
    EXPECT_EQ(lib.enumValue(u"ENVZYNTEMPLATETYPE"), 1);
    EXPECT_FALSE(lib.enumValue(u"envZYNNothing").has_value());
    EXPECT_EQ(quarry::envZYNPartInjured, 1041);
    EXPECT_EQ(quarry::envZYNTask, 2026);
}

} // namespace
