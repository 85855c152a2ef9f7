// The telephone control as hosts use it: four lines bound by position to
// one party's Phone rows, against a real data source.
#include "controls/tessel/core/twips.h"
#include "controls/tessel/telephone/_ctltelephone.h"
#include "controls/tessel/tests/tesseltest.h"

#include "testsupport/automation/quietfailures.h"

#include <QComboBox>
#include <QLineEdit>

namespace tessel {
namespace {

using automation::Variant;
namespace tp = telephone;

class TelephoneTest : public testing::TesselTest
{
protected:
    void SetUp() override
    {
        TesselTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const char *titles[] = {"Home", "Work", "Mobile", "Fax", "Pager"};
        for (int i = 0; i < 5; ++i)
            insertType(i + 1, 1000, titles[i]);
        insertParty(10, 3, "Ann Lee");
        insertParty(11, 3, "Bob Ray");
        m_other = new QLineEdit(window());
        m_other->move(8, 200);
        m_other->show();
    }
    ControlSite &telephoneControl() { return host(clsid::ctlTelephone, &m_empty); }
    ControlSite &newlyPlaced() { return host(clsid::ctlTelephone, nullptr); }
    void insertPhone(qint32 id, qint32 party, qint32 type, const QString &number)
    {
        execute(QStringLiteral("Insert Into Phone (Id, PartyId, Type, AreaCode, LocalNumber, Extension, "
                               "InternationalCode) Values (?, ?, ?, '0113', ?, '12', '44')"),
                {id, party, type, number});
    }
    // The party's rows as "type:number", by id.
    QStringList stored(qint32 party)
    {
        QStringList result;
        const auto rs = connection()->Execute(QStringLiteral(
                                                  "Select Type, LocalNumber From Phone Where PartyId = ? Order By Id"),
                                              {party});
        for (; !rs->Eof(); rs->MoveNext())
            result << QString::number(rs->Fields(0).Value().toInt32()) + u':' + rs->Fields(1).Value().toString();
        return result;
    }
    // The first row's values as texts.
    QStringList firstRow(const QString &sql)
    {
        QStringList result;
        const auto rs = connection()->Execute(sql);
        for (int i = 0; !rs->Eof() && i < rs->FieldCount(); ++i)
            result << rs->Fields(i).Value().toString();
        return result;
    }
    QLineEdit *number(ControlSite &site, int line)
    {
        return part<QLineEdit>(site, QStringLiteral("txtNumber%1").arg(line).toLatin1().constData());
    }
    QComboBox *types(ControlSite &site, int line)
    {
        QWidget *dropDown = part<QWidget>(site, QStringLiteral("ctlPhone%1").arg(line).toLatin1().constData());
        return dropDown->findChild<QComboBox *>(QStringLiteral("cboMasterList"));
    }
    // What the four lines show: "type:number".
    QStringList shown(ControlSite &site)
    {
        QStringList result;
        for (int k = 0; k < 4; ++k)
            result << types(site, k)->currentText() + u':' + number(site, k)->text();
        return result;
    }
    void pick(ControlSite &site, int line, const QString &title)
    {
        QComboBox *combo = types(site, line);
        const int row = combo->findText(title);
        ASSERT_GE(row, 0) << title.toStdString();
        combo->setCurrentIndex(row);
        emit combo->activated(row);
    }
    void typeAndLeave(ControlSite &site, int line, const QString &text)
    {
        number(site, line)->setFocus(Qt::TabFocusReason);
        number(site, line)->selectAll();
        QTest::keyClicks(number(site, line), text);
        m_other->setFocus(Qt::TabFocusReason);
    }

    QLineEdit *m_other = nullptr;
    PropertyBag m_empty;
};

TEST_P(TelephoneTest, TheLinesShowTheFirstFourRowsByPositionAndTheLayoutSettles)
{
    insertPhone(1, 10, 1, "496 0001");
    insertPhone(2, 10, 3, "07700 900001");
    ControlSite &site = telephoneControl();
    EXPECT_EQ(site.get(tp::PhoneGroup), Variant(qint32(1000)));
    EXPECT_EQ(site.get(tp::phoneType(2)), Variant(qint32(3)));
    site.let(tp::Party, qint32(10));
    EXPECT_EQ(shown(site), (QStringList{"Home:496 0001", "Mobile:07700 900001", "Mobile:", "Fax:"}));
    screenshot(site.widget(), "ctlTelephone");

    // Six rows: the fifth and sixth are neither shown nor written.
    for (qint32 id = 3; id <= 6; ++id)
        insertPhone(id, 11, 5, QStringLiteral("555 000%1").arg(id));
    insertPhone(7, 11, 2, "555 0007");
    insertPhone(8, 11, 4, "555 0008");
    site.let(tp::Party, qint32(11));
    EXPECT_EQ(shown(site), (QStringList{"Pager:555 0003", "Pager:555 0004", "Pager:555 0005", "Pager:555 0006"}));

    // Straight back to a party of two rows: lines 2 and 3 lose the numbers
    // of the party before, keep their types, and tabbing through them
    // writes nothing.
    site.let(tp::Party, qint32(10));
    EXPECT_EQ(shown(site), (QStringList{"Home:496 0001", "Mobile:07700 900001", "Pager:", "Pager:"}));
    number(site, 2)->setFocus(Qt::TabFocusReason);
    number(site, 3)->setFocus(Qt::TabFocusReason);
    m_other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(stored(10), (QStringList{"1:496 0001", "3:07700 900001"}));

    // Layout in twips: the height first, never narrower than 4104.
    EXPECT_EQ(site.hosted().extentTwips(), QSize(4104, 1800));
    EXPECT_EQ(number(site, 3)->geometry(), QRect(px(1632), px(120 + 3 * 420), px(2412), px(300)));
    site.hosted().resizeTwips(3000, 500);
    EXPECT_EQ(site.hosted().extentTwips(), QSize(4104, 1800));
    site.hosted().resizeTwips(6000, 500);
    EXPECT_EQ(number(site, 0)->width(), px(6000 - 1692));
    EXPECT_EQ(site.hosted().extentTwips(), QSize(6000, 1800));
}

TEST_P(TelephoneTest, TypeChoicesSwitchOrAddRowsAndNumbersGoToLocalNumberAlone)
{
    insertPhone(1, 10, 1, "496 0001");
    insertPhone(2, 10, 3, "07700 900001");
    ControlSite &site = telephoneControl();
    site.let(tp::Party, qint32(10));

    // The whole text goes into LocalNumber; area code, extension and
    // country code stay as they were.
    typeAndLeave(site, 0, "(0113) 496 0999 x12");
    EXPECT_EQ(firstRow("Select AreaCode, LocalNumber, Extension, InternationalCode From Phone Where Id = 1"),
              (QStringList{"0113", "(0113) 496 0999 x12", "12", "44"}));

    // Line 2 (Mobile, no row): a typed number makes a row of that type.
    typeAndLeave(site, 2, "07700 900002");
    EXPECT_EQ(stored(10), (QStringList{"1:(0113) 496 0999 x12", "3:07700 900001", "3:07700 900002"}));

    // Line 0 to a type another row has: the line switches to the last such
    // row; the row shown before is unchanged.
    pick(site, 0, "Mobile");
    EXPECT_EQ(number(site, 0)->text(), u"07700 900002");
    // Line 1 to a type no row has: an empty row, the box keeps its text,
    // and leaving it unchanged writes nothing.
    pick(site, 1, "Work");
    EXPECT_EQ(number(site, 1)->text(), u"07700 900001");
    number(site, 1)->setFocus(Qt::TabFocusReason);
    m_other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(stored(10), (QStringList{"1:(0113) 496 0999 x12", "3:07700 900001", "3:07700 900002", "2:"}));
    typeAndLeave(site, 0, "07700 900004");
    EXPECT_EQ(stored(10), (QStringList{"1:(0113) 496 0999 x12", "3:07700 900001", "3:07700 900004", "2:"}));
    // Line 1 on the row line 0 shows: both lines show and write it.
    pick(site, 1, "Mobile");
    EXPECT_EQ(number(site, 0)->text(), u"07700 900004");
    EXPECT_EQ(number(site, 1)->text(), u"07700 900004");
    typeAndLeave(site, 1, "07700 900003");
    EXPECT_EQ(stored(10), (QStringList{"1:(0113) 496 0999 x12", "3:07700 900001", "3:07700 900003", "2:"}));
}

TEST_P(TelephoneTest, ATypeBelowOneBecomesTwoAndAPendingNumberStaysWithItsParty)
{
    ControlSite &site = newlyPlaced();
    // Newly placed: no saved state read, zeros saved in place of defaults.
    EXPECT_EQ(site.get(tp::PhoneGroup), Variant(qint32(0)));
    PropertyBag saved;
    site.hosted().save(saved);
    EXPECT_EQ(saved.keys(), (QStringList{"PhoneGroup", "PhoneType1", "PhoneType2", "PhoneType3", "PhoneType4"}));
    EXPECT_EQ(saved.read(u"PhoneType1", qint32(1)), Variant(qint32(0)));

    site.let(tp::Party, qint32(10));
    typeAndLeave(site, 0, "496 0001");
    EXPECT_EQ(stored(10), QStringList{"2:496 0001"});
    EXPECT_EQ(types(site, 0)->currentText(), u"Work");

    // A host switching parties from a menu: the box still has the focus.
    number(site, 0)->setFocus(Qt::TabFocusReason);
    number(site, 0)->selectAll();
    QTest::keyClicks(number(site, 0), "496 0002");
    site.let(tp::Party, qint32(11));
    EXPECT_EQ(stored(10), QStringList{"2:496 0002"});
    EXPECT_TRUE(number(site, 0)->text().isEmpty());
    EXPECT_TRUE(stored(11).isEmpty());
}

TEST_P(TelephoneTest, ARowTheServiceRefusedIsNeverBoundAndItsNumberLeavesTheBox)
{
    ControlSite &site = telephoneControl();
    site.let(tp::Party, qint32(10));
    execute(QStringLiteral("Create Trigger refuse Before Insert On Phone Begin Select Raise(Abort, 'no'); End"));
    {
        const testsupport::ExpectQuietFailures expect(1);
        typeAndLeave(site, 0, "496 0001");
    }
    EXPECT_EQ(m_boxes.count(), 1);
    EXPECT_TRUE(stored(10).isEmpty());
    EXPECT_TRUE(number(site, 0)->text().isEmpty());
}

SERVICE_ON_SQLITE(TelephoneTest);

} // namespace
} // namespace tessel
