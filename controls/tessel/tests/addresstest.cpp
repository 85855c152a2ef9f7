// The address control and its dialog as hosts use them: one party's
// Address rows, one type at a time, the box's text parsed into its parts
// as it is left, against a real data source.
#include "controls/tessel/address/_ctladdress.h"
#include "controls/tessel/core/twips.h"
#include "controls/tessel/tests/tesseltest.h"

#include "testsupport/automation/quietfailures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tessel {
namespace {

using automation::Variant;
namespace ad = address;

class AddressTest : public testing::TesselTest
{
protected:
    void SetUp() override
    {
        TesselTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertType(1, 1018, "Home");
        insertType(2, 1018, "Work");
        insertType(1, 1015, "Leeds");
        insertType(2, 1015, "Bradford");
        insertType(1, 1016, "Durham");
        insertType(2, 1016, "West Yorkshire");
        insertType(1, 1014, "England");
        insertType(2, 1014, "Durham");
        insertParty(10, 3, "Ann Lee");
        insertParty(11, 3, "Bob Ray");
        m_other = new QLineEdit(window());
        m_other->move(8, 210);
        m_other->show();
    }
    ControlSite &addressControl() { return host(clsid::ctlAddress, &m_design); }
    void insertAddress(qint32 id, qint32 party, qint32 type, bool mailing, const QString &street, qint32 city = 0,
                       const QString &postCode = QString(), qint32 country = 0)
    {
        execute(QStringLiteral("Insert Into Address (Id, PartyId, Type, Mailing, PostCode, Country, City, County, "
                               "AddressText) Values (?, ?, ?, ?, ?, ?, ?, 0, ?)"),
                {id, party, type, mailing, postCode, country, city, street});
    }
    // The party's addresses: "type mailing|street|city|county|post code|
    // country", line breaks shown as "/", by id.
    QStringList stored(qint32 party)
    {
        QStringList result;
        const auto rs = connection()->Execute(QStringLiteral("Select Type, Mailing, AddressText, City, County, "
                                                             "PostCode, Country From Address Where PartyId = ? "
                                                             "Order By Id"),
                                              {party});
        for (; !rs->Eof(); rs->MoveNext()) {
            const auto text = [&](int i) {
                const Variant v = rs->Fields(i).Value();
                return v.isNull() ? QString() : v.toString();
            };
            QString street = text(2);
            EXPECT_EQ(street.count(u'\n'), street.count(QStringLiteral("\r\n"))) << street.toStdString();
            street.replace(QStringLiteral("\r\n"), QStringLiteral("/"));
            result << QString::number(rs->Fields(0).Value().toInt32())
                          + (rs->Fields(1).Value().toBool() ? QStringLiteral(" mailing|") : QStringLiteral("|"))
                          + street + u'|' + QString::number(rs->Fields(3).Value().toInt32()) + u'|'
                          + QString::number(rs->Fields(4).Value().toInt32()) + u'|' + text(5) + u'|'
                          + QString::number(rs->Fields(6).Value().toInt32());
        }
        return result;
    }
    QPlainTextEdit *box(ControlSite &site) { return part<QPlainTextEdit>(site, "txtAddress"); }
    QCheckBox *mailing(ControlSite &site) { return part<QCheckBox>(site, "chkMailing"); }
    QComboBox *types(ControlSite &site) { return part<QComboBox>(site, "cboMasterList"); }
    void pick(ControlSite &site, const QString &title)
    {
        QComboBox *combo = types(site);
        const int row = combo->findText(title);
        ASSERT_GE(row, 0) << title.toStdString();
        combo->setCurrentIndex(row);
        emit combo->activated(row);
    }
    void typeAndLeave(ControlSite &site, const QString &text)
    {
        box(site)->setFocus(Qt::TabFocusReason);
        box(site)->selectAll();
        if (text.size() > 1000)
            box(site)->insertPlainText(text); // a paste
        else
            typeLines(box(site), text);
        m_other->setFocus(Qt::TabFocusReason);
    }
    static void typeLines(QWidget *box, const QString &text)
    {
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, lines[i]);
        }
    }

    QLineEdit *m_other = nullptr;
    PropertyBag m_design;
};

TEST_P(AddressTest, AMailingAddressIsShownFirstAndItsStreetLosesItsTrailingBreaks)
{
    insertAddress(1, 10, 1, false, "9 Low Lane");
    insertAddress(2, 10, 2, true, "1 High Street\r\nOld Town\r\n", 1, "AB12 3CD", 1);
    ControlSite &site = addressControl();
    EXPECT_EQ(site.get(ad::DefaultAddress), Variant(qint32(1)));
    EXPECT_EQ(site.get(ad::AddressGroup), Variant(qint32(1018)));
    EXPECT_EQ(site.hosted().extentTwips(), QSize(4117, 1684));
    site.let(ad::Party, qint32(10));
    EXPECT_EQ(box(site)->toPlainText(), u"1 High Street\nOld Town\nLeeds\nAB12 3CD\nEngland");
    EXPECT_EQ(types(site)->currentText(), u"Work");
    EXPECT_TRUE(mailing(site)->isChecked());
    EXPECT_LE(mailing(site)->sizeHint().width(), mailing(site)->width()) << "its caption shows whole";
    EXPECT_EQ(stored(10), (QStringList{"1|9 Low Lane|0|0||0", "2 mailing|1 High Street/Old Town|1|0|AB12 3CD|1"}));
    screenshot(site.widget(), "ctlAddress");

    // A party whose only address is of another type and not the mailing
    // one shows nothing until that type is chosen.
    insertAddress(3, 11, 2, false, "2 Mill Road");
    site.let(ad::Party, qint32(11));
    EXPECT_TRUE(box(site)->toPlainText().isEmpty());
    pick(site, "Work");
    EXPECT_EQ(box(site)->toPlainText(), u"2 Mill Road");
    EXPECT_FALSE(mailing(site)->isChecked());

    // Never smaller than 3700 by 1275, the box and the check box following.
    site.hosted().resizeTwips(1000, 500);
    EXPECT_EQ(site.hosted().extentTwips(), QSize(3700, 1275));
    EXPECT_EQ(box(site)->geometry(), QRect(px(1405), 0, px(3700 - 1405), px(1275 - 292)));
    PropertyBag saved;
    site.hosted().save(saved);
    EXPECT_TRUE(saved.isEmpty()) << saved.keys().join(u',').toStdString();
}

TEST_P(AddressTest, TheTypedLinesAreParsedFromTheBottomUpEachPartOnce)
{
    insertAddress(1, 10, 1, true, "");
    ControlSite &site = addressControl();
    site.let(ad::Party, qint32(10));
    const QString longStreet = QString(40000, u'x');
    const struct
    {
        QString typed;
        QString row;
    } cases[] = {
        {"1 High Street\nLeeds\nAB12 3CD\nEngland", "1 mailing|1 High Street|1|0|AB12 3CD|1"},
        // Too short for a post code: a street line.
        {"2 High Street\nM1 1AA\nLeeds", "1 mailing|2 High Street/M1 1AA|1|0||0"},
        // The lower of two cities; a title of two groups is the country.
        {"Leeds\nBradford\nDurham", "1 mailing|Leeds|2|0||2"},
        {"Durham\nDurham\nLS1 1AB \nAB12 3CD", "1 mailing|LS1 1AB |0|1|AB12 3CD|2"},
        // Blank lines between street lines stay, trailing breaks go.
        {"3 O'Neill Road\n\nOldtown\n\n\n", "1 mailing|3 O'Neill Road//Oldtown|0|0||0"},
        // A long paste is an address like any other.
        {longStreet + "\nLeeds", "1 mailing|" + longStreet + "|1|0||0"},
    };
    for (const auto &c : cases) {
        typeAndLeave(site, c.typed);
        EXPECT_EQ(stored(10), QStringList{c.row}) << c.typed.left(60).toStdString();
    }
    // Shown again as it was written.
    typeAndLeave(site, "1 High Street\nLeeds\nAB12 3CD\nEngland");
    site.let(ad::Party, qint32(10));
    EXPECT_EQ(box(site)->toPlainText(), u"1 High Street\nLeeds\nAB12 3CD\nEngland");

    // Leaving an unchanged box writes nothing.
    execute(QStringLiteral("Update Address Set PostCode = 'ZZ9 9ZZ' Where Id = 1"));
    box(site)->setFocus(Qt::TabFocusReason);
    m_other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(stored(10), QStringList{"1 mailing|1 High Street|1|0|ZZ9 9ZZ|1"});
}

TEST_P(AddressTest, ATypeWithoutAnAddressMakesOneAndTheMailingBoxMakesTheShownOneTheOnly)
{
    ControlSite &site = addressControl();
    site.let(ad::Party, qint32(10));
    EXPECT_TRUE(box(site)->toPlainText().isEmpty());
    EXPECT_FALSE(mailing(site)->isChecked());
    EXPECT_TRUE(stored(10).isEmpty());
    screenshot(site.widget(), "ctlAddress-noAddress");

    // Checking the box makes the address of the current type, with no
    // parts, as the mailing address.
    QTest::mouseClick(mailing(site), Qt::LeftButton);
    EXPECT_EQ(stored(10), QStringList{"1 mailing||0|0||0"});

    // A type without an address, left without typing: an empty address of
    // that type, not the mailing one (the party has one).
    pick(site, "Work");
    EXPECT_EQ(QApplication::focusWidget(), box(site));
    m_other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(stored(10), (QStringList{"1 mailing||0|0||0", "2||0|0||0"}));
    QTest::mouseClick(mailing(site), Qt::LeftButton);
    EXPECT_EQ(stored(10), (QStringList{"1||0|0||0", "2 mailing||0|0||0"}));
    QTest::mouseClick(mailing(site), Qt::LeftButton);
    EXPECT_EQ(stored(10), (QStringList{"1||0|0||0", "2||0|0||0"}));

    // The lines typed for one type are not another's: checking the box on
    // a type without an address makes it with no parts.
    site.let(ad::Party, qint32(10));
    pick(site, "Home");
    typeAndLeave(site, "1 High Street\nLeeds");
    execute(QStringLiteral("Delete From Address Where PartyId = 10 And Type = 2"));
    site.let(ad::Party, qint32(10));
    pick(site, "Work");
    QTest::mouseClick(mailing(site), Qt::LeftButton);
    EXPECT_EQ(stored(10), (QStringList{"1|1 High Street|1|0||0", "2 mailing||0|0||0"}));

    // The first address of a party becomes its mailing address.
    site.let(ad::Party, qint32(11));
    pick(site, "Work");
    typeAndLeave(site, "2 Mill Road");
    EXPECT_EQ(stored(11), QStringList{"2 mailing|2 Mill Road|0|0||0"});
    EXPECT_TRUE(mailing(site)->isChecked());
}

TEST_P(AddressTest, TheDialogWritesAllFivePartsOnOkAndNothingOnCancel)
{
    insertAddress(1, 10, 1, true, "1 High Street", 7, "AB12 3CD", 1);
    ControlSite &site = addressControl();
    site.let(ad::Party, qint32(10));
    // City 7 is no entry: not shown.
    EXPECT_EQ(box(site)->toPlainText(), u"1 High Street\nAB12 3CD\nEngland");

    const auto dropDown = [](QDialog &d, const char *name) {
        return d.findChild<QWidget *>(QString::fromLatin1(name))->findChild<QComboBox *>("cboMasterList");
    };
    m_dialogs.next([&](QDialog &d) {
        auto *street = d.findChild<QPlainTextEdit *>("txtAddress");
        EXPECT_EQ(street->toPlainText(), u"1 High Street");
        EXPECT_EQ(d.findChild<QLineEdit *>("txtPostCode")->text(), u"AB12 3CD");
        EXPECT_EQ(dropDown(d, "ctlCity")->currentIndex(), -1);
        EXPECT_EQ(dropDown(d, "ctlCountry")->currentText(), u"England");
        street->setPlainText("1 High Street\nOld Town");
        screenshot(&d, "frmAddress");
        QTest::mouseClick(d.findChild<QPushButton *>("cmdCancel"), Qt::LeftButton);
    });
    QTest::mouseClick(part<QPushButton>(site, "cmdAddress"), Qt::LeftButton);
    EXPECT_EQ(m_dialogs.captions(), QStringList{"Check Address"});
    EXPECT_EQ(stored(10), QStringList{"1 mailing|1 High Street|7|0|AB12 3CD|1"});

    m_dialogs.next([&](QDialog &d) {
        d.findChild<QPlainTextEdit *>("txtAddress")->setPlainText("1 High Street\nOld Town");
        QComboBox *county = dropDown(d, "ctlCounty");
        county->setCurrentIndex(county->findText("West Yorkshire"));
        emit county->activated(county->currentIndex());
        QTest::mouseClick(d.findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
    });
    QTest::mouseClick(part<QPushButton>(site, "cmdAddress"), Qt::LeftButton);
    // The city that is no entry is written back as it was.
    EXPECT_EQ(stored(10), QStringList{"1 mailing|1 High Street/Old Town|7|2|AB12 3CD|1"});
    EXPECT_EQ(box(site)->toPlainText(), u"1 High Street\nOld Town\nWest Yorkshire\nAB12 3CD\nEngland");
}

TEST_P(AddressTest, PendingTextGoesToItsPartyAndARefusedAddressIsNeverBound)
{
    ControlSite &site = addressControl();
    site.let(ad::Party, qint32(10));
    // A host switching parties from a menu: the box still has the focus.
    box(site)->setFocus(Qt::TabFocusReason);
    typeLines(box(site), "9 Low Lane\nLeeds");
    site.let(ad::Party, qint32(11));
    EXPECT_EQ(stored(10), QStringList{"1 mailing|9 Low Lane|1|0||0"});
    EXPECT_TRUE(box(site)->toPlainText().isEmpty());

    execute(QStringLiteral("Create Trigger refuse Before Insert On Address Begin Select Raise(Abort, 'no'); End"));
    {
        const testsupport::ExpectQuietFailures expect(1);
        typeAndLeave(site, "2 Mill Road");
    }
    EXPECT_EQ(m_boxes.count(), 1);
    EXPECT_TRUE(stored(11).isEmpty());
    // The text stays typed: accepted again, the next leave stores it.
    execute(QStringLiteral("Drop Trigger refuse"));
    m_dialogs.next([](QDialog &d) { d.reject(); });
    box(site)->setFocus(Qt::TabFocusReason);
    m_other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(stored(11), QStringList{"1 mailing|2 Mill Road|0|0||0"});
}

SERVICE_ON_SQLITE(AddressTest);

} // namespace
} // namespace tessel
