// Late and early binding through member tables, on the test server's
// classes made directly (the library is linked in).
#include "clsnotelist.h"
#include "clswidget.h"
#include "clswidgetlist.h"
#include "gtestbed.h"

#include "platform/automation/error.h"
#include "platform/automation/foreach.h"
#include "platform/automation/object.h"

#include "testsupport/automation/expecterror.h"
#include "testsupport/core/casename.h"

#include <gtest/gtest.h>

using namespace automation;
using testbed::clsNoteList;
using testbed::clsWidget;
using testbed::clsWidgetList;
using testbed::gTestbed;

namespace {

Object newWidget(const QString &title = QString())
{
    auto w = std::make_shared<clsWidget>();
    w->Create();
    w->letTitle(title);
    return Object(w);
}

TEST(Dispatch, FindsMembersByNameWithoutRegardToCase)
{
    const Object w = newWidget();
    w.let("title", "Lamp");
    EXPECT_EQ(w.get("TITLE").toString(), u"Lamp");
    EXPECT_EQ(w.get(u"Title").toString(), u"Lamp");
    EXPECT_EQ(w.get(QStringLiteral("tItLe")).toString(), u"Lamp");
}

TEST(Dispatch, ReachesMembersByDispatchId)
{
    const Object w = newWidget("Lamp");
    const auto id = w->idOfName("title");
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(w->invoke(*id, MemberKind::Get).toString(), u"Lamp");
    const Variant value("Desk");
    w->invoke(*id, MemberKind::Let, {}, &value);
    EXPECT_EQ(w.get("Title").toString(), u"Desk");
    EXPECT_EQ(testsupport::expectError([&] { w->invoke(12345, MemberKind::Get); }).number(), Error::MemberNotFound);
}

TEST(Dispatch, ConvertsArgumentsAndResultsByTheSignature)
{
    const Object w = newWidget();
    w.let("Rank", "  7 "); // text to 16 bits
    EXPECT_EQ(w.get("Rank"), Variant(qint16(7)));
    w.let("Weight", qint32(3));
    EXPECT_EQ(w.get("Weight"), Variant(3.0));
    w.let("Visible", qint32(5)); // any non-zero number is True
    EXPECT_EQ(w.get("Visible"), Variant(true));
    EXPECT_EQ(w.get("Visible").rawInteger(), -1);
    w.let("Shape", qint16(testbed::envTBSquare));
    EXPECT_EQ(w.get("Shape"), Variant(qint32(2)));
    w.let("Price", 2.5);
    EXPECT_EQ(w.get("Price"), Variant(Currency::fromScaled(25000)));
    const QDateTime when(QDate(2001, 2, 3), QTime(4, 5, 6));
    w.let("Created", when);
    EXPECT_EQ(w.get("Created").type(), Variant::Type::Date);
    EXPECT_EQ(w.get("Created").toDateTime(), when);
    w.let("Due", "2001-02-03");
    EXPECT_EQ(w.get("Due"), Variant(QDate(2001, 2, 3)));
    w.let("Content", QByteArray("\x01\x02", 2));
    EXPECT_EQ(w.get("Content").toBytes(), QByteArray("\x01\x02", 2));
}

TEST(Dispatch, KeepsTheSixteenBitBooleanOfARawBooleanParameter)
{
    const Object w = newWidget();
    w.let("Flag", Variant(Boolean::fromValue(1)));
    EXPECT_TRUE(w.as<clsWidget>()->Flag().isSet());
    EXPECT_FALSE(w.as<clsWidget>()->Flag().isTrue());
    w.let("Flag", true);
    EXPECT_TRUE(w.as<clsWidget>()->Flag().isTrue());
}

// Arguments that the signature's conversion refuses: the call fails with
// the platform's number and the class as source, and nothing is assigned.
struct BadArgument
{
    const char *what;
    const char *member;
    Variant value;
    qint32 error;
};
TARVEL_PRINT_BY_WHAT(BadArgument)

class DispatchBadArgument : public testing::TestWithParam<BadArgument>
{};

TEST_P(DispatchBadArgument, FailsTheCallAndChangesNothing)
{
    const Object w = newWidget();
    w.let("Rank", qint16(3));
    w.let("Title", "kept");
    const Error e = testsupport::expectError([&] { w.let(GetParam().member, GetParam().value); });
    EXPECT_EQ(e.number(), GetParam().error);
    EXPECT_EQ(e.source(), u"Testbed.clsWidget");
    EXPECT_EQ(w.get("Rank"), Variant(qint16(3)));
    EXPECT_EQ(w.get("Title").toString(), u"kept");
}

INSTANTIATE_TEST_SUITE_P(Table, DispatchBadArgument,
                         testing::Values(BadArgument{"overflow", "Rank", Variant(qint32(40000)), Error::Overflow},
                                         BadArgument{"not numeric", "Rank", Variant("0000004x"), Error::TypeMismatch},
                                         BadArgument{"Null to text", "Title", Variant::null(), Error::InvalidUseOfNull},
                                         BadArgument{"let of a set", "Partner", Variant("text"), Error::MemberNotFound},
                                         BadArgument{"object to number", "Weight", Variant(nullptr),
                                                     Error::TypeMismatch}),
                         TARVEL_CASE_NAMES);

TEST(Dispatch, AFailedCallCarriesItsErrorRecord)
{
    const Object g(std::make_shared<gTestbed>());
    const Error raised = testsupport::expectError([&] { g.call("Raise", {qint32(1234), "Widget jammed"}); });
    EXPECT_EQ(raised.number(), 1234);
    EXPECT_EQ(raised.source(), u"Testbed.gTestbed");
    EXPECT_EQ(raised.description(), u"Widget jammed");

    const Error crashed = testsupport::expectError([&] { g.call("Crash"); });
    EXPECT_EQ(crashed.number(), Error::Failed);
    EXPECT_EQ(crashed.description(), u"the widget store is on fire");
}

TEST(Dispatch, RefusesUnknownMembersAndWrongArguments)
{
    const Object w = newWidget();
    EXPECT_EQ(testsupport::expectError([&] { w.call("Explode"); }).number(), Error::MemberNotFound);
    EXPECT_EQ(testsupport::expectError([&] { w.let("Id", qint32(3)); }).number(), Error::MemberNotFound); // get only
    EXPECT_EQ(testsupport::expectError([&] { w.call("Create", {qint32(1)}); }).number(), Error::WrongArgumentCount);
    EXPECT_EQ(testsupport::expectError([&] { w.call("Describe"); }).number(), Error::ArgumentNotOptional);
    EXPECT_EQ(testsupport::expectError([&] { w.call("Describe", {named("strNope", "x")}); }).number(),
              Error::NamedArgumentNotFound);
    EXPECT_EQ(testsupport::expectError([&] {
                  w.call("Describe", {"a", named("strPrefix", "b")});
              }).number(),
              Error::WrongArgumentCount);
}

TEST(Dispatch, TakesNamedAndOptionalArguments)
{
    const Object w = newWidget("lamp");
    EXPECT_EQ(w.call("Describe", {"A "}).toString(), u"A lamp");
    EXPECT_EQ(w.call("Describe", {named("intWidth", qint16(8)), named("STRPREFIX", ">")}).toString(), u">lamp   ");
    // Defaults declared in the table, also for a parameter left out in the middle.
    EXPECT_EQ(w.call("Pad", {"ab"}).toString(), u"ab......");
    EXPECT_EQ(w.call("Pad", {"ab", Variant::missing(), "-"}).toString(), u"ab------");
    EXPECT_EQ(w.call("Pad", {"ab", named("strFill", "*")}).toString(), u"ab******");
    // A Variant parameter left out receives "missing".
    EXPECT_TRUE(w.call("Echo").isMissing());
    EXPECT_EQ(w.call("Echo", {qint16(4)}), Variant(qint16(4)));
}

TEST(Dispatch, WritesByReferenceArgumentsBack)
{
    const Object g(std::make_shared<gTestbed>());
    Variant index = qint16(0);
    EXPECT_EQ(g.call("FindAmpersand", {"a&&b", byRef(index)}), Variant(true));
    EXPECT_EQ(index, Variant(qint16(3)));

    index = qint16(9);
    EXPECT_EQ(g.call("FindAmpersand", {"none", byRef(index)}), Variant(false));
    EXPECT_EQ(index, Variant(qint16(9))); // unchanged when not found

    // Converted on the way in, written back with the parameter's type.
    Variant text = "&x";
    index = "5";
    g.call("FindAmpersand", {text, Argument::namedByRef("intIndex", index)});
    EXPECT_EQ(index, Variant(qint16(1)));

    // A value passed to a by-reference parameter is not written anywhere.
    EXPECT_EQ(g.call("FindAmpersand", {"&", qint16(0)}), Variant(true));

    Variant first = "left", second = "right";
    g.call("Swap", {byRef(first), byRef(second)});
    EXPECT_EQ(first.toString(), u"right");
    EXPECT_EQ(second.toString(), u"left");
}

TEST(Dispatch, IndexedPropertiesTakeTheirIndexBeforeTheValue)
{
    const Object w = newWidget();
    w.let("Tag", {qint16(2)}, "second");
    EXPECT_EQ(w.get("Tag", {qint16(2)}).toString(), u"second");
    EXPECT_EQ(w.get("Tag", {named("intIndex", qint16(1))}).toString(), u"");
    EXPECT_EQ(testsupport::expectError([&] { w.let("Tag", "no index"); }).number(), Error::ArgumentNotOptional);
}

TEST(Dispatch, SetsObjectReferences)
{
    const Object a = newWidget("a"), b = newWidget("b");
    a.set("Partner", b);
    EXPECT_EQ(Object(a.get("Partner")), b);
    a.set("Partner", nullptr);
    EXPECT_TRUE(a.get("Partner").isNothing());
    // An object of another class is a type mismatch.
    const Error e = testsupport::expectError([&] { a.set("Partner", Object(std::make_shared<gTestbed>())); });
    EXPECT_EQ(e.number(), Error::TypeMismatch);
}

TEST(Dispatch, ListItemTakesPositionIdOrKeyByTheVariantsType)
{
    auto list = std::make_shared<clsWidgetList>();
    list->Create();
    const Object l(list);
    for (const char *title : {"one", "two", "three"})
        l.call("Add", {newWidget(title)});
    // Ids 1, 2, 3; remove "one" so that positions and ids differ.
    l.call("Remove", {l.get("ItemWithIndex", {qint16(1)})});
    EXPECT_EQ(Object(l.get("Item", {qint16(1)})).get("Title").toString(), u"two");       // position
    EXPECT_EQ(Object(l.get("Item", {qint32(3)})).get("Title").toString(), u"three");     // id
    EXPECT_EQ(Object(l.get("Item", {"wgid=00000002"})).get("Title").toString(), u"two"); // key
    EXPECT_TRUE(l.get("Item", {qint32(1)}).isNothing());
    // Item is the default member (dispatch id 0).
    EXPECT_EQ(Object(l->invoke(DispIdValue, MemberKind::Get, std::vector<Argument>{qint16(2)})).get("Id"),
              Variant(qint32(3)));
}

TEST(Dispatch, ForEachUsesOnlyTheStandardEnumerator)
{
    const Object g(std::make_shared<gTestbed>());
    const Object list(g.call("MakeList"));
    QStringList titles;
    forEach(list.ref(), [&](const Variant &item) { titles << Object(item).get("Title").toString(); });
    EXPECT_EQ(titles, (QStringList{"one", "two", "three"}));

    const ClassInfo &info = clsWidgetList::automationClass();
    EXPECT_TRUE(info.hasStandardEnumerator());
    const ClassInfo::Entry *e = info.entry("newenum");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->id, DispIdNewEnum);
    EXPECT_TRUE(e->get->isHidden());

    // The ordinary NewEnum property answers by name but offers no for-each.
    auto notes = std::make_shared<clsNoteList>();
    notes->Add("a");
    const Object n(notes);
    EXPECT_TRUE(n.get("NewEnum").isObject());
    EXPECT_FALSE(clsNoteList::automationClass().hasStandardEnumerator());
    EXPECT_NE(clsNoteList::automationClass().idOfName("NewEnum"), DispIdNewEnum);
    EXPECT_EQ(testsupport::expectError([&] { forEach(n.ref(), [](const Variant &) {}); }).number(),
              Error::MemberNotFound);
    EXPECT_EQ(testsupport::expectError([&] { forEach(nullptr, [](const Variant &) {}); }).number(),
              Error::ObjectVariableNotSet);
}

TEST(Dispatch, AnEmptyListEnumeratesNothing)
{
    auto list = std::make_shared<clsWidgetList>();
    list->Create();
    EXPECT_TRUE(elements(list).empty());
    EXPECT_EQ(Object(list).call("IsEmpty"), Variant(true));
}

TEST(Dispatch, EnumeratorIsCallableLateBound)
{
    const Object g(std::make_shared<gTestbed>());
    const Object list(g.call("MakeList"));
    const Object e(list.get("NewEnum"));
    Variant item;
    EXPECT_EQ(e.call("Skip", {qint32(1)}), Variant(true));
    EXPECT_EQ(e.call("Next", {byRef(item)}), Variant(true));
    EXPECT_EQ(Object(item).get("Title").toString(), u"two");
    const Object copy(e.call("Clone"));
    EXPECT_EQ(copy.call("Next", {byRef(item)}), Variant(true));
    EXPECT_EQ(Object(item).get("Title").toString(), u"three");
    EXPECT_EQ(copy.call("Next", {byRef(item)}), Variant(false));
    e.call("Reset");
    EXPECT_EQ(e.call("Next", {byRef(item)}), Variant(true));
    EXPECT_EQ(Object(item).get("Title").toString(), u"one");
}

TEST(Dispatch, AnItemDoesNotKeepItsListAlive)
{
    const int listsBefore = clsWidgetList::alive();
    Object item;
    {
        const Object g(std::make_shared<gTestbed>());
        const Object list(g.call("MakeList"));
        item = Object(list.get("ItemWithIndex", {qint16(2)}));
        EXPECT_EQ(Object(item.get("Owner")), list);
        EXPECT_EQ(clsWidgetList::alive(), listsBefore + 1);
    }
    EXPECT_EQ(clsWidgetList::alive(), listsBefore);
    EXPECT_TRUE(item.get("Owner").isNothing());
    EXPECT_EQ(item.get("Title").toString(), u"two");
}

TEST(Dispatch, EarlyBindingReachesTheInterfaceById)
{
    const Object w = newWidget("lamp");
    const auto early = w.as<testbed::_clsWidget>();
    ASSERT_NE(early, nullptr);
    early->letWeight(2.5);
    EXPECT_EQ(early->Title(), u"lamp");
    EXPECT_EQ(w.get("Weight"), Variant(2.5));
    EXPECT_NE(w->queryInterface(testbed::ids::_clsWidget), nullptr);
    EXPECT_EQ(w->queryInterface(testbed::ids::_clsWidgetList), nullptr);

    const Object g(std::make_shared<gTestbed>());
    EXPECT_EQ(testsupport::expectError([&] { g.as<testbed::_clsWidget>(); }).number(), Error::NoInterface);
    // The interface reference keeps the object alive on its own.
    const int before = clsWidget::alive();
    std::shared_ptr<testbed::_clsWidget> kept = newWidget("x").as<testbed::_clsWidget>();
    EXPECT_EQ(clsWidget::alive(), before + 1);
    EXPECT_EQ(kept->Title(), u"x");
    kept.reset();
    EXPECT_EQ(clsWidget::alive(), before);
}

TEST(Dispatch, NothingFailsInsteadOfCrashing)
{
    const Object nothing;
    EXPECT_TRUE(nothing.isNothing());
    EXPECT_EQ(testsupport::expectError([&] { nothing.get("Title"); }).number(), Error::ObjectVariableNotSet);
    EXPECT_EQ(testsupport::expectError([&] { nothing.as<testbed::_clsWidget>(); }).number(),
              Error::ObjectVariableNotSet);
    EXPECT_EQ(testsupport::expectError([&] { Object(Variant("text")); }).number(), Error::ObjectRequired);
}

} // namespace
