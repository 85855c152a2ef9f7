// Addresses: the street text read on first use and written by its own
// writers, the coded setters that write only on a change, and the address
// list's line counter, type lookup and post-code test.
#include "services/hearth/details/clsaddresslist.h"

#include "services/hearth/details/tests/detailstest.h"
#include "testsupport/automation/quietfailures.h"
#include "testsupport/automation/variantprinter.h"

#include <gtest/gtest.h>

namespace hearth {
namespace {

using automation::Object;
using automation::Variant;

class AddressTest : public hearth::testing::DetailsTest
{
protected:
    QString storedText(qint32 id)
    {
        const auto v = scalar(QStringLiteral("Select AddressText From Address Where Id = ?"), {id});
        return v && !v->isNull() ? v->toString() : QStringLiteral("<null>");
    }
    Object addressWithText(const Object &list, const Variant &text)
    {
        const Object a = newItem<clsAddress>();
        a.let("PostCode", QStringLiteral("AB1 2CD"));
        if (!text.isEmpty())
            a.let("AddressText", text);
        list.call("Add", {a});
        return a;
    }
};

TEST_P(AddressTest, TheStreetTextIsReadOnFirstUse)
{
    const Object list = loadedList<clsAddressList>(1);
    addressWithText(list, QStringLiteral("1 O'Neill Road\r\nDublin"));
    EXPECT_EQ(storedText(1), u"1 O'Neill Road\r\nDublin");

    const Object fresh = loadedList<clsAddressList>(1);
    const auto loaded = std::dynamic_pointer_cast<clsAddress>(fresh.get("Item", {qint16(1)}).toObject());
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->heldText().isNull());
    EXPECT_EQ(loaded->AddressText(), Variant(QStringLiteral("1 O'Neill Road\r\nDublin")));
    EXPECT_TRUE(loaded->textLoaded());
    // Later reads use the object's text.
    loaded->storeText(QStringLiteral("in the object"));
    EXPECT_EQ(loaded->AddressText(), Variant(QStringLiteral("in the object")));
    // Null fetches the text of the list's row again and writes it back
    // unchanged (the list keeps its own copy of the rows it loaded, so a
    // change made elsewhere meanwhile is written over).
    execute(QStringLiteral("Update Address Set AddressText = 'elsewhere'"));
    loaded->letAddressText(Variant::null());
    EXPECT_EQ(loaded->AddressText(), Variant(QStringLiteral("1 O'Neill Road\r\nDublin")));
    EXPECT_EQ(storedText(1), u"1 O'Neill Road\r\nDublin");
    // A column without text reads as empty text.
    execute(QStringLiteral("Update Address Set AddressText = Null"));
    const Object again = loadedList<clsAddressList>(1);
    EXPECT_EQ(Object(again.get("Item", {qint16(1)})).get("AddressText"), Variant(QString()));
}

TEST_P(AddressTest, EveryAssignmentOfAHeldAddressIsWritten)
{
    const Object list = loadedList<clsAddressList>(1);
    // Added with a text, then given another: written.
    const Object withText = addressWithText(list, QStringLiteral("first"));
    withText.let("AddressText", QStringLiteral("second"));
    EXPECT_EQ(storedText(1), u"second");
    // Added without one: the row's empty text was read, later texts written.
    const Object without = addressWithText(list, Variant());
    EXPECT_EQ(storedText(2), u"<null>");
    without.let("AddressText", QStringLiteral("typed"));
    EXPECT_EQ(storedText(2), u"typed");
    // Loaded and assigned before it was ever read: written too.
    const Object fresh = loadedList<clsAddressList>(1);
    Object(fresh.get("Item", {qint32(1)})).let("AddressText", QStringLiteral("third"));
    EXPECT_EQ(storedText(1), u"third");
    // Empty text stores Null.
    withText.let("AddressText", QString());
    EXPECT_EQ(storedText(1), u"<null>");
}

TEST_P(AddressTest, ALongTextGoesInPiecesAndComesBackWhole)
{
    QString text;
    for (int i = 0; text.size() < 40000; ++i)
        text += QStringLiteral("Line %1 of a long street text, with é and ü\r\n").arg(i);
    text.truncate(40000);
    const Object list = loadedList<clsAddressList>(1);
    addressWithText(list, text);
    EXPECT_EQ(storedText(1), text);
    const Object fresh = loadedList<clsAddressList>(1);
    EXPECT_EQ(Object(fresh.get("Item", {qint16(1)})).get("AddressText"), Variant(text));
}

TEST_P(AddressTest, AFailedReadLeavesTheWritersWorking)
{
    const Object list = loadedList<clsAddressList>(1);
    const Object a = addressWithText(list, QStringLiteral("kept"));
    // An address whose row is not among the list's: its read fails.
    const auto stranger = std::make_shared<clsAddress>();
    stranger->Create();
    stranger->setId(99);
    stranger->setOwningList(std::dynamic_pointer_cast<clsAddressList>(list.ref()));
    stranger->setInList(true);
    {
        const testsupport::ExpectQuietFailures expect(1);
        EXPECT_TRUE(stranger->AddressText().isEmpty());
    }
    // The list's writes still reach the row afterwards.
    a.let("AddressText", QStringLiteral("changed"));
    EXPECT_EQ(storedText(1), u"changed");
}

TEST_P(AddressTest, TheCodesWriteOnlyWhenChanged)
{
    insertType(701, 1015, QStringLiteral("Cork"));
    insertType(702, 1015, QStringLiteral("Galway"));
    const Object list = loadedList<clsAddressList>(1);
    const Object a = newItem<clsAddress>();
    a.let("City", qint32(701));
    list.call("Add", {a});
    EXPECT_EQ(a.get("CityText"), Variant(QStringLiteral("Cork")));
    execute(QStringLiteral("Update Address Set City = 5"));
    a.let("City", qint32(701)); // its current value: nothing written
    EXPECT_EQ(rows(QStringLiteral("Address"), QStringLiteral("City = 5")), 1);
    a.let("City", qint32(702));
    EXPECT_EQ(rows(QStringLiteral("Address"), QStringLiteral("City = 702")), 1);
    EXPECT_EQ(a.get("CityText"), Variant(QStringLiteral("Galway")));
    // PostCode writes also when unchanged.
    execute(QStringLiteral("Update Address Set PostCode = 'X'"));
    a.let("PostCode", a.get("PostCode"));
    EXPECT_EQ(rows(QStringLiteral("Address"), QStringLiteral("PostCode = 'X'")), 0);
}

TEST_P(AddressTest, LinesTypesAndPostCodes)
{
    const Object list = loadedList<clsAddressList>(1);
    const auto addresses = std::dynamic_pointer_cast<clsAddressList>(list.ref());
    struct LineCase
    {
        Variant text;
        qint32 lines;
        Variant after;
    };
    const QString longText = QString(40000, u'x') + QStringLiteral("\r\ny\r\n");
    const LineCase lines[] = {
        {Variant::null(), 0, Variant::null()},
        {QString(), 1, QString()},
        {QStringLiteral("one"), 1, QStringLiteral("one")},
        {QStringLiteral("one\r\ntwo"), 2, QStringLiteral("one\r\ntwo")},
        {QStringLiteral("one\r\ntwo\r\n"), 2, QStringLiteral("one\r\ntwo")},
        {QStringLiteral("one\r\ntwo\r\n\r\n"), 2, QStringLiteral("one\r\ntwo")},
        {QStringLiteral("a\r\n"), 1, QStringLiteral("a")},
        {QStringLiteral("a\rb\nc"), 1, QStringLiteral("a\rb\nc")},
        // Any length is counted.
        {longText, 2, QString(40000, u'x') + QStringLiteral("\r\ny")},
    };
    for (const LineCase &c : lines) {
        Variant text = c.text;
        EXPECT_EQ(addresses->GetLines(text), c.lines) << c.text.debugText().left(40).toStdString();
        EXPECT_EQ(text, c.after);
    }
    // By name, the argument is changed in place.
    Variant byName = QStringLiteral("x\r\ny\r\n");
    EXPECT_EQ(list.call("GetLines", {automation::Argument::byRef(byName)}), Variant(qint32(2)));
    EXPECT_EQ(byName, Variant(QStringLiteral("x\r\ny")));

    insertType(703, 1018, QStringLiteral("Mother's House"));
    EXPECT_EQ(list.call("IsValidType", {qint32(1018), QStringLiteral("Mother's House")}), Variant(qint32(703)));
    EXPECT_EQ(list.call("IsValidType", {qint32(1018), QStringLiteral("Nowhere")}), Variant(qint32(0)));
    EXPECT_EQ(list.call("IsValidType", {qint32(1018), QString()}), Variant(qint32(0)));
    EXPECT_EQ(list.call("IsValidType", {qint32(0), QStringLiteral("Home")}), Variant(qint32(0)));

    const std::pair<const char *, bool> postCodes[] = {
        {"AB12 3CD", true}, {"AB123CD", false}, {"AB 3CD", false}, {"AB12 3CD ", true}, {"ABC123CDE", false},
    };
    for (const auto &[code, likely] : postCodes)
        EXPECT_EQ(addresses->IsLikelyPostCode(QString::fromLatin1(code)), likely) << code;
}

SERVICE_ON_EVERY_ENGINE(AddressTest);

} // namespace
} // namespace hearth
