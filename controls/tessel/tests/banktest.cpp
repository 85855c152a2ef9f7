// The bank-account control as hosts use it: one party's Account rows, the
// bank and branch as party drop-downs, a new account after a question,
// against a real data source.
#include "controls/tessel/bank/_ctlbank.h"
#include "controls/tessel/core/twips.h"
#include "controls/tessel/tests/tesseltest.h"

#include "testsupport/automation/quietfailures.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tessel {
namespace {

using automation::Variant;
namespace bk = bank;

class BankTest : public testing::TesselTest
{
protected:
    void SetUp() override
    {
        TesselTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertParty(10, 3, "Ann Lee");
        insertParty(11, 3, "Bob Ray");
        insertParty(20, 1, "North Bank");
        insertParty(21, 1, "South Bank");
        insertParty(30, 1, "North Leeds", 9);
        insertParty(31, 1, "South Leeds", 9);
        insertRelationship(20, 30, 9);
        insertRelationship(21, 31, 9);
        m_other = new QLineEdit(window());
        m_other->move(8, 200);
        m_other->show();
    }
    ControlSite &bankControl() { return host(clsid::ctlBank, nullptr); }
    void insertAccount(qint32 id, qint32 party, qint32 type, qint32 bank, qint32 branch, const QString &number)
    {
        execute(QStringLiteral("Insert Into Account (Id, PartyId, Type, Heldat, HeldWith, Title, Accountnumber, "
                               "Sortcode) Values (?, ?, ?, ?, ?, ?, ?, ?)"),
                {id, party, type, branch, bank, QStringLiteral("Acct %1").arg(id), number,
                 QStringLiteral("40-00-0%1").arg(id)});
    }
    // The party's accounts: "number bank/branch name sort code", by id.
    QStringList stored(qint32 party)
    {
        QStringList result;
        const auto rs = connection()->Execute(QStringLiteral("Select Accountnumber, HeldWith, Heldat, Title, Sortcode "
                                                             "From Account Where PartyId = ? Order By Id"),
                                              {party});
        for (; !rs->Eof(); rs->MoveNext()) {
            const auto text = [&](int i) {
                const Variant v = rs->Fields(i).Value();
                return v.isNull() ? QString() : v.toString();
            };
            result << text(0) + u' ' + text(1) + u'/' + text(2) + u' ' + text(3) + u' ' + text(4);
        }
        return result;
    }
    QComboBox *accounts(ControlSite &site) { return part<QComboBox>(site, "cboAccountList"); }
    QComboBox *partyCombo(ControlSite &site, const char *name)
    {
        return part<QWidget>(site, name)->findChild<QComboBox *>(QStringLiteral("cboPartyList"));
    }
    QStringList listed(QComboBox *combo)
    {
        QStringList names;
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        return names;
    }
    // What the control shows: "number bank/branch name sort code".
    QString shown(ControlSite &site)
    {
        return accounts(site)->currentText() + u' ' + partyCombo(site, "ctlBank")->currentText() + u'/'
               + partyCombo(site, "ctlBranch")->currentText() + u' ' + part<QLineEdit>(site, "txtAccountName")->text()
               + u' ' + part<QLineEdit>(site, "txtSortCode")->text();
    }
    void pick(QComboBox *combo, const QString &text)
    {
        const int row = combo->findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        combo->setCurrentIndex(row);
        emit combo->activated(row);
    }
    void typeAndLeave(QWidget *box, const QString &text)
    {
        box->setFocus(Qt::TabFocusReason);
        if (auto *combo = qobject_cast<QComboBox *>(box))
            combo->lineEdit()->selectAll();
        else
            static_cast<QLineEdit *>(box)->selectAll();
        QTest::keyClicks(box, text);
        m_other->setFocus(Qt::TabFocusReason);
    }

    QLineEdit *m_other = nullptr;
};

TEST_P(BankTest, ThePartysAccountsAreListedTheFirstShownAndABankChoiceEmptiesTheBranch)
{
    insertAccount(1, 10, 2, 21, 31, "20001");
    insertAccount(2, 10, 1, 20, 30, "10001");
    insertAccount(3, 10, 3, 20, 0, "30001");
    ControlSite &site = bankControl();
    QStringList captions;
    for (const char *name : {"lblAccountNumber", "lblBank", "lblBranch", "lblAccountName", "lblSortCode"})
        captions << part<QLabel>(site, name)->text();
    EXPECT_EQ(captions, (QStringList{"Bank a/c Number:", "Bank:", "Branch:", "Account Name:", "Sort Code:"}));
    site.let(bk::Party, qint32(10));
    EXPECT_EQ(listed(accounts(site)), (QStringList{"10001", "20001", "30001"}));
    EXPECT_EQ(shown(site), u"10001 North Bank/North Leeds Acct 2 40-00-02");
    EXPECT_EQ(site.get(bk::Id), Variant(qint32(2)));
    EXPECT_EQ(listed(partyCombo(site, "ctlBranch")), QStringList{"North Leeds"});
    screenshot(site.widget(), "ctlBank");

    pick(accounts(site), "20001");
    EXPECT_EQ(shown(site), u"20001 South Bank/South Leeds Acct 1 40-00-01");
    // Another bank: written at once, and the old bank's branch goes too.
    pick(partyCombo(site, "ctlBank"), "North Bank");
    EXPECT_EQ(stored(10).front(), u"20001 20/0 Acct 1 40-00-01");
    EXPECT_EQ(listed(partyCombo(site, "ctlBranch")), QStringList{"North Leeds"});
    EXPECT_EQ(partyCombo(site, "ctlBranch")->currentIndex(), -1);
    pick(partyCombo(site, "ctlBranch"), "North Leeds");
    typeAndLeave(part<QLineEdit>(site, "txtAccountName"), "Joint");
    typeAndLeave(part<QLineEdit>(site, "txtSortCode"), "40-11-22");
    EXPECT_EQ(stored(10).front(), u"20001 20/30 Joint 40-11-22");
    EXPECT_EQ(m_boxes.count(), 0);

    // Width in twips: the fields stretch, the control ends 60 wider.
    EXPECT_EQ(site.hosted().extentTwips(), QSize(4060, 2220));
    site.hosted().resizeTwips(3000, 900);
    EXPECT_EQ(site.hosted().extentTwips(), QSize(4060, 2220));
    site.hosted().resizeTwips(5000, 900);
    EXPECT_EQ(site.hosted().extentTwips(), QSize(5060, 2220));
    EXPECT_EQ(part<QLineEdit>(site, "txtSortCode")->geometry(), QRect(px(1520), px(1800), px(3480), px(300)));
}

TEST_P(BankTest, APartyWithoutAccountsGetsOneOnlyWhenTheAnswerIsYes)
{
    ControlSite &site = bankControl();
    site.let(bk::Party, qint32(10));
    m_boxes.answerNext(frame::MessageButton::No);
    pick(partyCombo(site, "ctlBank"), "South Bank");
    EXPECT_TRUE(stored(10).isEmpty());
    EXPECT_EQ(partyCombo(site, "ctlBank")->currentIndex(), -1);
    ASSERT_EQ(m_boxes.count(), 1);
    const frame::MessageRequest &box = m_boxes.shown().front();
    EXPECT_EQ(box.text, u"Do You Wish To Add a New Account ?");
    EXPECT_EQ(box.caption, u"Tarvel");
    EXPECT_EQ(box.icon, frame::MessageIcon::None);
    EXPECT_EQ(box.buttons, (QList{frame::MessageButton::Yes, frame::MessageButton::No}));

    // Yes: one row with the number typed, the bank chosen and the boxes.
    accounts(site)->lineEdit()->setText("55501");
    part<QLineEdit>(site, "txtSortCode")->setText("40-55-01");
    m_boxes.answerNext(frame::MessageButton::Yes);
    pick(partyCombo(site, "ctlBank"), "South Bank");
    EXPECT_EQ(stored(10), QStringList{"55501 21/0  40-55-01"});
    EXPECT_EQ(shown(site), u"55501 South Bank/  40-55-01");
    screenshot(site.widget(), "ctlBank-newAccount");
    EXPECT_EQ(m_boxes.count(), 2);
    EXPECT_EQ(rows("Account", "PartyId = 10 And Type = 0"), 1);
}

TEST_P(BankTest, ATypedNumberRenamesOrAddsAfterTheQuestionAndFillsAnEmptyNumberWithout)
{
    insertAccount(1, 10, 1, 20, 30, "10001");
    insertAccount(2, 11, 1, 21, 0, "");
    ControlSite &site = bankControl();
    site.let(bk::Party, qint32(10));
    EXPECT_EQ(accounts(site)->completer(), nullptr); // a typed number is the user's own
    m_boxes.answerNext(frame::MessageButton::No);
    typeAndLeave(accounts(site), "10002");
    EXPECT_EQ(stored(10), QStringList{"10002 20/30 Acct 1 40-00-01"});
    m_boxes.answerNext(frame::MessageButton::Yes);
    typeAndLeave(accounts(site), "10003");
    EXPECT_EQ(stored(10), (QStringList{"10002 20/30 Acct 1 40-00-01", "10003 20/30 Acct 1 40-00-01"}));
    EXPECT_EQ(shown(site), u"10003 North Bank/North Leeds Acct 1 40-00-01");
    EXPECT_EQ(m_boxes.count(), 2); // once per leaving

    // An account without a number takes the typed one without a question.
    site.let(bk::Id, qint32(99));
    site.let(bk::Party, qint32(11));
    EXPECT_EQ(site.get(bk::Id), Variant(qint32(2)));
    typeAndLeave(accounts(site), "20001");
    EXPECT_EQ(stored(11), QStringList{"20001 21/0 Acct 2 40-00-02"});
    EXPECT_EQ(m_boxes.count(), 2);

    // A name typed and pending when the host switches parties goes first;
    // without a party, edits clear the field touched.
    auto *name = part<QLineEdit>(site, "txtAccountName");
    name->setFocus(Qt::TabFocusReason);
    name->selectAll();
    QTest::keyClicks(name, "Savings");
    site.let(bk::Party, qint32(0));
    EXPECT_EQ(stored(11), QStringList{"20001 21/0 Savings 40-00-02"});
    typeAndLeave(name, "Lost");
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_EQ(stored(11), QStringList{"20001 21/0 Savings 40-00-02"});
}

TEST_P(BankTest, AnAccountTheServiceRefusedIsNeverBound)
{
    ControlSite &site = bankControl();
    site.let(bk::Party, qint32(10));
    execute(QStringLiteral("Create Trigger refuse Before Insert On Account Begin Select Raise(Abort, 'no'); End"));
    m_boxes.answerNext(frame::MessageButton::Yes);
    {
        const testsupport::ExpectQuietFailures expect(1);
        pick(partyCombo(site, "ctlBank"), "South Bank");
    }
    EXPECT_EQ(m_boxes.count(), 2); // the question, then the failure
    EXPECT_TRUE(stored(10).isEmpty());
    EXPECT_EQ(site.get(bk::Id), Variant(qint32(0)));
    EXPECT_EQ(partyCombo(site, "ctlBank")->currentIndex(), -1);
}

SERVICE_ON_SQLITE(BankTest);

} // namespace
} // namespace tessel
