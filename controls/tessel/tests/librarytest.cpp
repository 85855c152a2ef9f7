// The library as hosts reach it: its type library and registration, its
// controls made by class id or programmatic id, members at their dispatch
// ids and the dual interfaces in their order.
#include "controls/tessel/masterlist/_ctlmasterlist.h"
#include "controls/tessel/tests/tesseltest.h"

#include "platform/automation/guid.h"
#include "platform/registry/registry.h"
#include "testsupport/automation/creatableclasses.h"

namespace tessel {
namespace {

using automation::MemberKind;
using automation::Variant;

using LibraryTest = testing::TesselTest;

TEST_P(LibraryTest, RegistrationRecordsTheControlsTheirEventsAndTheTypeLibrary)
{
    const registry::Registry reg = tempRegistry().registry();
    const auto value = [&](const QString &path) {
        const auto v = reg.readValue(registry::Hive::ClassesRoot, path, QString());
        return v ? v->toString() : QString();
    };
    const QString lib = automation::guidText(libraryId);
    EXPECT_EQ(lib, u"{A70323FA-B766-11D2-A3E5-00C0DFE69A71}");
    EXPECT_EQ(value(QStringLiteral("TypeLib\\") + lib + QStringLiteral("\\606.0")), u"Tessel");
    EXPECT_EQ(value(QStringLiteral("TypeLib\\") + lib + QStringLiteral("\\606.0\\409\\linux")), u"libtessel.so");
    EXPECT_EQ(value(QStringLiteral("Tessel.ctlMasterList\\CLSID")), automation::guidText(clsid::ctlMasterList));
    EXPECT_EQ(value(QStringLiteral("CLSID\\{A70323FC-B766-11D2-A3E5-00C0DFE69A71}\\InprocServer32")), u"libtessel.so");
    EXPECT_EQ(value(QStringLiteral("Interface\\") + automation::guidText(iid::_ctlMasterList)), u"_ctlMasterList");
    EXPECT_EQ(value(QStringLiteral("Interface\\") + automation::guidText(iid::__ctlMasterList)), u"__ctlMasterList");
}

TEST_P(LibraryTest, ControlsAreMadeByClassIdOrProgrammaticIdWithTheirMembersAtTheirIds)
{
    const automation::Object byName = automation::Object::create(QStringLiteral("Tessel.ctlMasterList"));
    const automation::Object byId = automation::Object::create(clsid::ctlMasterList);
    EXPECT_EQ(byName->classInfo().classId(), clsid::ctlMasterList);
    EXPECT_NE(byName, byId);

    // The members in interface order, with each accessor's kind, and the
    // dispatch ids counted down from the first property.
    QStringList order;
    for (const automation::Member &m : byId->classInfo().members())
        order << m.name() + (m.kind() == MemberKind::Get ? QStringLiteral(":get") : QStringLiteral(":let"));
    EXPECT_EQ(order,
              (QStringList{"Group:get", "Group:let", "ListCount:get", "EnableEdit:get", "EnableEdit:let", "Enabled:get",
                           "Enabled:let", "ListContents:get", "Id:get", "Id:let", "AllowRemove:get", "AllowRemove:let",
                           "Text:get", "FormCaption:let", "FormCaption:get", "GroupDescription:get"}));
    const std::pair<const char *, automation::DispId> ids[] = {
        {"Group", 0x68030008},        {"ListCount", 0x68030007},
        {"EnableEdit", 0x68030006},   {"Enabled", -514},
        {"ListContents", 0x68030005}, {"Id", 0x68030004},
        {"AllowRemove", 0x68030003},  {"Text", 0x68030002},
        {"FormCaption", 0x68030001},  {"GroupDescription", 0x68030000},
    };
    for (const auto &[name, id] : ids)
        EXPECT_EQ(byId->idOfName(QLatin1StringView(name)), id) << name;

    // Late-bound by name, early-bound through the dual interface: one control.
    ControlSite site(byId, window());
    site.hosted().initNew();
    byId.let("formcaption", "Titles");
    EXPECT_EQ(byId.as<_ctlMasterList>()->FormCaption(), u"Titles");
    EXPECT_EQ(site.get(masterlist::FormCaption), Variant("Titles"));
}

TEST_P(LibraryTest, TheLibraryRegistersExactlyTheControlsItMakes)
{
    // New objects never placed: each ends with its widget when released.
    testsupport::checkCreatableClasses(tempRegistry(), QStringLiteral("libtessel.so"),
                                       {
                                           {"ctlMasterList", "Group", {}, Variant(qint32(0))},
                                           {"ctlPartyList", "PartyType", {}, Variant(qint32(0))},
                                           {"ctlAddress", "DefaultAddress", {}, Variant(qint32(0))},
                                           {"ctlBank", "Id", {}, Variant(qint32(0))},
                                           {"ctlCommPath", "CommPathType", {}, Variant(qint32(0))},
                                           {"ctlName", "Id", {}, Variant(qint32(0))},
                                           {"ctlSkillList", "Group1", {}, Variant(qint32(0))},
                                           {"ctlTelephone", "PhoneGroup", {}, Variant(qint32(0))},
                                           {"proGroup", ""},
                                       });
}

TEST_P(LibraryTest, EveryControlsMembersSitAtTheirDispatchIds)
{
    const std::pair<const char *, std::vector<std::pair<const char *, automation::DispId>>> controls[] = {
        {"Tessel.ctlPartyList",
         {{"PartyType", 0x68030006},
          {"PartySubType", 0x68030005},
          {"Relationship", 0x68030004},
          {"RelatedParty", 0x68030003},
          {"First", 0x68030002},
          {"Enabled", -514},
          {"Id", 0x68030001},
          {"Text", 0x68030000}}},
        {"Tessel.ctlName",
         {{"Id", 0x6803001D},
          {"FullName", 0x6803001C},
          {"PartyType", 0x68030018},
          {"Company", 0x68030014},
          {"EUStatus", 0x6803000F},
          {"Salary", 0x68030009},
          {"DrivingLicence", 0x68030006},
          {"OrganisationType", 0x68030000}}},
        {"Tessel.ctlAddress", {{"Party", 0x68030002}, {"DefaultAddress", 0x68030001}, {"AddressGroup", 0x68030000}}},
        {"Tessel.ctlBank", {{"Enabled", -514}, {"Party", 0x68030001}, {"Id", 0x68030000}}},
        {"Tessel.ctlCommPath", {{"CommPathGroup", 0x68030002}, {"CommPathType", 0x68030001}, {"Party", 0x68030000}}},
        {"Tessel.ctlSkillList",
         {{"Party", 0x68030006}, {"AllowRemove", 0x68030005}, {"Group1", 0x68030004}, {"Group5", 0x68030000}}},
        {"Tessel.ctlTelephone",
         {{"Party", 0x68030005}, {"PhoneGroup", 0x68030004}, {"PhoneType1", 0x68030003}, {"PhoneType4", 0x68030000}}},
    };
    for (const auto &[progId, ids] : controls) {
        const automation::Object control = automation::Object::create(QString::fromLatin1(progId));
        for (const auto &[name, id] : ids)
            EXPECT_EQ(control->idOfName(QLatin1StringView(name)), id) << progId << " " << name;
    }
    // ctlName's dual interface: Id's let before its get, 55 members in all.
    const auto &members = automation::Object::create(clsid::ctlName)->classInfo().members();
    ASSERT_EQ(members.size(), 55u);
    EXPECT_EQ(members[0].kind(), MemberKind::Let);
    EXPECT_EQ(members[1].name(), u"Id");
    EXPECT_EQ(members.back().name(), u"OrganisationType");

    // The accessors' order where a let comes first.
    const auto order = [](const QUuid &classId) {
        QStringList result;
        for (const automation::Member &m : automation::Object::create(classId)->classInfo().members())
            result << m.name() + (m.kind() == MemberKind::Get ? QStringLiteral(":get") : QStringLiteral(":let"));
        return result;
    };
    EXPECT_EQ(order(clsid::ctlAddress), (QStringList{"Party:let", "Party:get", "DefaultAddress:let",
                                                     "DefaultAddress:get", "AddressGroup:get", "AddressGroup:let"}));
    EXPECT_EQ(order(clsid::ctlSkillList).mid(0, 6), (QStringList{"Party:let", "Party:get", "AllowRemove:get",
                                                                 "AllowRemove:let", "Group1:let", "Group1:get"}));
}

SERVICE_ON_SQLITE(LibraryTest);

} // namespace
} // namespace tessel
