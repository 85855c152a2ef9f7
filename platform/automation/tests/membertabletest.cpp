// Building member tables: numbering, published metadata, and the mistakes a
// table can make.
#include "platform/automation/automatable.h"
#include "platform/automation/enumerator.h"
#include "platform/automation/members.h"
#include "platform/automation/nametable.h"
#include "platform/automation/typelibrary.h"

#include "testsupport/core/casename.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace automation;

namespace {

class Sample : public Automatable<Sample>
{
public:
    static const ClassInfo &automationClass();

    void Create() {}
    qint32 Count() const { return 0; }
    QString Title() const { return m_title; }
    void letTitle(const QString &value) { m_title = value; }
    qint32 Enabled() const { return 1; }
    void letEnabled(qint32) {}
    bool Find(const QString &, qint16 &) const { return false; }
    std::shared_ptr<Enumerator> NewEnum() const { return std::make_shared<Enumerator>(); }

private:
    QString m_title;
};

const ClassInfo &Sample::automationClass()
{
    using M = Members<Sample>;
    static const ClassInfo info(QStringLiteral("Sample"), {
                                                              M::method("Create", &Sample::Create),
                                                              M::get("Count", &Sample::Count),
                                                              M::let("Title", &Sample::letTitle),
                                                              M::get("Title", &Sample::Title),
                                                              M::get("Enabled", &Sample::Enabled).id(DispIdEnabled),
                                                              M::let("Enabled", &Sample::letEnabled),
                                                              M::method("Find", &Sample::Find, {"strText", "intIndex"}),
                                                              M::newEnum(&Sample::NewEnum),
                                                          });
    return info;
}

TEST(MemberTable, NumbersMembersInOrderOneIdPerName)
{
    const ClassInfo &info = Sample::automationClass();
    EXPECT_EQ(info.idOfName("Create"), DispIdFirstAutomatic);
    EXPECT_EQ(info.idOfName("Count"), DispIdFirstAutomatic + 1);
    EXPECT_EQ(info.idOfName("Title"), DispIdFirstAutomatic + 2);
    EXPECT_EQ(info.idOfName("Find"), DispIdFirstAutomatic + 3);
    // Both accessors share the id given to one of them.
    EXPECT_EQ(info.idOfName("Enabled"), DispIdEnabled);
    EXPECT_EQ(info.members()[5].dispId(), DispIdEnabled);
    EXPECT_EQ(info.idOfName("NewEnum"), DispIdNewEnum);
    EXPECT_FALSE(info.idOfName("Nope").has_value());
}

TEST(MemberTable, PublishesMembersInDeclarationOrderWithTheirTypes)
{
    const ClassInfo &info = Sample::automationClass();
    ASSERT_EQ(info.members().size(), 8u);
    const Member &let = info.members()[2];
    EXPECT_EQ(let.name(), u"Title");
    EXPECT_EQ(let.kind(), MemberKind::Let); // a let declared before its get stays first
    EXPECT_EQ(info.members()[3].kind(), MemberKind::Get);
    EXPECT_EQ(let.argumentCount(), 0);
    const Member &find = info.members()[6];
    ASSERT_EQ(find.parameters().size(), 2u);
    EXPECT_EQ(find.parameters()[0].name, u"strText");
    EXPECT_EQ(find.parameters()[0].kind, ValueKind::String);
    EXPECT_FALSE(find.parameters()[0].byRef);
    EXPECT_EQ(find.parameters()[1].kind, ValueKind::Int16);
    EXPECT_TRUE(find.parameters()[1].byRef);
    EXPECT_EQ(find.resultKind(), ValueKind::Bool);
    EXPECT_EQ(info.members()[1].resultKind(), ValueKind::Int32);
    EXPECT_EQ(info.members()[0].resultKind(), ValueKind::Void);
}

TEST(MemberTable, CallKindsPickTheAccessor)
{
    const ClassInfo::Entry *title = Sample::automationClass().entry("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->select(CallKinds(MemberKind::Method) | MemberKind::Get), title->get);
    EXPECT_EQ(title->select(MemberKind::Let), title->let);
    EXPECT_EQ(title->select(MemberKind::Set), nullptr);
    EXPECT_EQ(title->select(MemberKind::Method), nullptr);
}

// Tables that contradict themselves are refused when they are built.
struct BadTable
{
    const char *what;
    std::function<void()> build;
};
TARVEL_PRINT_BY_WHAT(BadTable)

class MemberTableMistake : public testing::TestWithParam<BadTable>
{};

TEST_P(MemberTableMistake, IsRefused)
{
    EXPECT_THROW(GetParam().build(), std::logic_error) << GetParam().what;
}

using M = Members<Sample>;

INSTANTIATE_TEST_SUITE_P(
    Table, MemberTableMistake,
    testing::Values(
        BadTable{"an accessor twice",
                 [] {
                     ClassInfo("Bad", {M::get("Title", &Sample::Title), M::get("title", &Sample::Title)});
                 }},
        BadTable{"a method and a property of one name",
                 [] {
                     ClassInfo("Bad", {M::method("Title", &Sample::Title), M::let("Title", &Sample::letTitle)});
                 }},
        BadTable{
            "two ids for one name",
            [] {
                ClassInfo("Bad", {M::get("Title", &Sample::Title).id(1), M::let("Title", &Sample::letTitle).id(2)});
            }},
        BadTable{"one id for two names",
                 [] {
                     ClassInfo("Bad", {M::get("Title", &Sample::Title).id(1), M::get("Count", &Sample::Count).id(1)});
                 }},
        BadTable{"names for some parameters only",
                 [] {
                     ClassInfo("Bad", {M::method("Find", &Sample::Find, {"strText", "intIndex", "extra"})});
                 }},
        BadTable{"a class the type library does not publish",
                 [] {
                     const TypeLibrary lib(QStringLiteral("Lib"), QUuid::createUuid(), 1, 0, 0x409, {});
                     ClassInfo(lib, u"Sample", {});
                 }},
        BadTable{"a type library that repeats an id",
                 [] {
                     const QUuid id = QUuid::createUuid();
                     TypeLibrary(QStringLiteral("Lib"), QUuid::createUuid(), 1, 0, 0x409,
                                 {{QStringLiteral("a"), id, QStringLiteral("_a"), QUuid::createUuid()},
                                  {QStringLiteral("b"), id, QStringLiteral("_b"), QUuid::createUuid()}});
                 }}),
    TARVEL_CASE_NAMES);

TEST(NameTable, FindsNamesInAnyEncodingWithoutRegardToCase)
{
    NameTable table;
    for (int i = 0; i < 40; ++i) // past several growths
        ASSERT_TRUE(table.insert(QStringLiteral("Member%1").arg(i), i));
    EXPECT_FALSE(table.insert(QStringLiteral("MEMBER7"), 99));
    EXPECT_EQ(table.find("member7"), 7);
    EXPECT_EQ(table.find(u"MEMBER39"), 39);
    EXPECT_EQ(table.find(QLatin1String("mEmBeR0")), 0);
    EXPECT_EQ(table.find("Member40"), -1);
    EXPECT_EQ(table.find(""), -1);
    ASSERT_TRUE(table.insert(QStringLiteral("Größe"), 100));
    EXPECT_EQ(table.find(u"GRÖSSE"), -1); // case, not spelling: ß is not SS here
    EXPECT_EQ(table.find(u"größe"), 100);
    EXPECT_EQ(table.find("GRÖßE"), 100); // UTF-8
    EXPECT_EQ(NameTable::foldedHash("ItemWithId"), NameTable::foldedHash(u"itemwithid"));
}

} // namespace
