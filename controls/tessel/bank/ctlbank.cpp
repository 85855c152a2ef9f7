#include "controls/tessel/bank/ctlbank.h"

#include "controls/tessel/core/editablecombo.h"
#include "controls/tessel/core/focuswatch.h"
#include "controls/tessel/core/services.h"
#include "controls/tessel/partylist/_ctlpartylist.h"
#include "controls/tessel/tesseltypelibrary.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "platform/automation/members.h"
#include "services/hearth/core/identifiers.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace tessel {

namespace {

// Sizes in twips.
constexpr int kInitialWidth = 4060;
constexpr int kHeight = 2220;
constexpr int kLabelLeft = 60;
constexpr int kLabelWidth = 1400;
constexpr int kFieldLeft = 1520;
constexpr int kRowHeight = 300;
constexpr int kTops[5] = {120, 540, 960, 1380, 1800};

// The branch drop-down lists the bank's branches: the relationship with
// the bank as the first party.
constexpr qint32 kBranchRelationship = 9;

std::unique_ptr<ControlSite> hostPartyList(QWidget *parent, const char *name, qint32 partyType, qint32 subType,
                                           std::function<void(qint32)> onSelected)
{
    auto site = std::make_unique<ControlSite>(clsid::ctlPartyList, parent);
    PropertyBag design;
    design.put(QStringLiteral("PartyType"), partyType);
    if (subType != 0)
        design.put(QStringLiteral("PartySubType"), subType);
    site->hosted().load(design);
    site->widget()->setObjectName(QString::fromLatin1(name));
    site->onEvent(iid::__ctlPartyList, [f = std::move(onSelected)](const automation::EventDescription &event,
                                                                   std::span<const automation::Variant> args) {
        if (event.id == event::ItemSelected && !args.empty())
            frame::ErrorHandler::runHandled([&] { f(args[0].toInt32()); });
    });
    site->widget()->show();
    return site;
}

} // namespace

const automation::ClassInfo &ctlBank::automationClass()
{
    using M = automation::Members<ctlBank>;
    using C = ctlBank;
    static const automation::ClassInfo info(typeLibrary(), u"ctlBank",
                                            {
                                                M::get("Enabled", &C::Enabled).id(DispIdEnabled),
                                                M::let("Enabled", &C::letEnabled),
                                                M::get("Party", &C::Party).id(bank::Party),
                                                M::let("Party", &C::letParty),
                                                M::get("Id", &C::Id).id(bank::Id),
                                                M::let("Id", &C::letId),
                                            },
                                            {M::implements<_ctlBank>(), M::implements<HostedControl>(),
                                             M::implements<automation::ConnectionPointContainer>()});
    return info;
}

ctlBank::ctlBank() : ControlCore(nullptr)
{
    ControlWidget *w = surface();
    w->setObjectName(QStringLiteral("ctlBank"));
    const char *captions[5] = {"Bank a/c Number:", "Bank:", "Branch:", "Account Name:", "Sort Code:"};
    const char *names[5] = {"lblAccountNumber", "lblBank", "lblBranch", "lblAccountName", "lblSortCode"};
    for (int i = 0; i < 5; ++i) {
        m_labels[i] = new QLabel(QString::fromLatin1(captions[i]), w);
        m_labels[i]->setObjectName(QString::fromLatin1(names[i]));
    }
    m_accounts = new QComboBox(w);
    m_accounts->setObjectName(QStringLiteral("cboAccountList"));
    makeEditableWithoutCompletion(m_accounts);
    m_accounts->setInsertPolicy(QComboBox::NoInsert);
    m_bank = hostPartyList(w, "ctlBank", 1, 0, [this](qint32 id) { bankChosen(id); });
    m_branch = hostPartyList(w, "ctlBranch", 1, 9, [this](qint32 id) { branchChosen(id); });
    m_name = new QLineEdit(w);
    m_name->setObjectName(QStringLiteral("txtAccountName"));
    m_sortCode = new QLineEdit(w);
    m_sortCode->setObjectName(QStringLiteral("txtSortCode"));

    {
        const FlagScope busy(m_busy);
        arrangeControls(kInitialWidth);
    }

    QObject::connect(m_accounts, &QComboBox::activated, context(),
                     frame::ErrorHandler::handled([this] { accountChosen(); }));
    QObject::connect(m_accounts, &QComboBox::editTextChanged, context(), [this] {
        if (!m_busy)
            m_edited = true;
    });
    new FocusWatch(context(), m_accounts, [this] { frame::ErrorHandler::runHandled([this] { accountLeft(); }); });
    new FocusWatch(context(), m_name, [this] { frame::ErrorHandler::runHandled([this] { fieldLeft(Field::Name); }); });
    new FocusWatch(context(), m_sortCode,
                   [this] { frame::ErrorHandler::runHandled([this] { fieldLeft(Field::SortCode); }); });
}

ctlBank::~ctlBank()
{
    endOfLife();
}

bool ctlBank::Enabled() const
{
    checkAlive();
    return surface()->isEnabled();
}

void ctlBank::letEnabled(bool value)
{
    checkAlive();
    surface()->setEnabled(value);
    announce(DispIdEnabled);
}

qint32 ctlBank::Party() const
{
    checkAlive();
    return m_party;
}

void ctlBank::letParty(qint32 value)
{
    checkAlive();
    // A name or sort code typed and not yet left goes into the account it
    // was typed for (a typed number is not: its commit asks a question).
    onCommit();
    m_party = value;
    loadAccounts();
}

qint32 ctlBank::Id() const
{
    checkAlive();
    return m_accountId;
}

void ctlBank::letId(qint32 value)
{
    checkAlive();
    m_accountId = value;
}

void ctlBank::onResize()
{
    if (m_busy)
        return;
    const FlagScope busy(m_busy);
    arrangeControls(extentWidth());
}

void ctlBank::onCommit()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus == m_name)
        fieldLeft(Field::Name);
    else if (focus == m_sortCode)
        fieldLeft(Field::SortCode);
}

void ctlBank::onDestroy()
{
    releaseList();
    m_newAccount.reset();
}

void ctlBank::releaseList()
{
    if (auto list = std::exchange(m_list, nullptr))
        list->Destroy();
}

void ctlBank::arrangeControls(int width)
{
    const int field = width <= kInitialWidth ? 2480 : width - 1520;
    for (int i = 0; i < 5; ++i)
        m_labels[i]->setGeometry(px(kLabelLeft), px(kTops[i]), px(kLabelWidth), px(kRowHeight));
    m_accounts->setGeometry(px(kFieldLeft), px(kTops[0]), px(field), m_accounts->height());
    for (ControlSite *site : {m_bank.get(), m_branch.get()}) {
        site->hosted().resizeTwips(field, kRowHeight);
        site->widget()->move(px(kFieldLeft), px(site == m_bank.get() ? kTops[1] : kTops[2]));
    }
    m_name->setGeometry(px(kFieldLeft), px(kTops[3]), px(field), px(kRowHeight));
    m_sortCode->setGeometry(px(kFieldLeft), px(kTops[4]), px(field), px(kRowHeight));
    setExtent(field + 1580, kHeight);
}

std::shared_ptr<hearth::_clsAccount> ctlBank::shownAccount() const
{
    if (!m_list || m_accountId < 1)
        return nullptr;
    return m_list->Item(automation::Variant(m_accountId));
}

void ctlBank::loadAccounts()
{
    if (m_party <= 0) {
        releaseList();
        return;
    }
    {
        const FlagScope busy(m_busy);
        releaseList();
        m_accountId = 0;
        m_bankId = 0;
        m_branchId = 0;
        m_accountName.clear();
        m_sortCodeText.clear();
        m_accountNumber.clear();
        m_bank->let(partylist::Id, qint32(0));
        m_branch->let(partylist::Id, qint32(0));
        m_name->clear();
        m_sortCode->clear();
        m_accounts->clear();
        m_edited = false;
    }
    auto list = createService<hearth::_clsAccountList>(hearth::clsid::clsAccountList);
    list->Create();
    list->letParty(m_party);
    list->Load();
    m_list = list;
    showAccounts();
}

void ctlBank::showAccounts()
{
    const FlagScope busy(m_busy);
    m_accounts->clear();
    m_edited = false;
    int position = -1;
    m_bankId = 0;
    m_branchId = 0;
    m_accountName.clear();
    m_sortCodeText.clear();
    const qint32 count = m_list ? m_list->Count() : 0;
    if (count < 1) {
        m_bank->let(partylist::Id, qint32(0));
        m_branch->let(partylist::Id, qint32(0));
        return;
    }
    std::shared_ptr<hearth::_clsAccount> taken;
    std::shared_ptr<hearth::_clsAccount> first;
    for (qint32 i = 1; i <= count; ++i) {
        const auto account = m_list->Item(automation::Variant(qint16(i)));
        if (!account)
            continue;
        m_accounts->addItem(account->Accountnumber(), account->Id());
        if (!first) {
            first = account;
            position = m_accounts->count() - 1;
        }
        if (m_accountId != 0 && account->Id() == m_accountId) {
            taken = account;
            position = m_accounts->count() - 1;
        }
    }
    // An id the loaded list lacks counts as none: the first account shows.
    if (!taken)
        taken = first;
    if (taken) {
        m_bankId = taken->HeldWith();
        m_branchId = taken->Heldat();
        m_accountName = taken->Title();
        m_sortCodeText = taken->Sortcode();
    }
    m_accounts->setCurrentIndex(position);
    m_accountId = position >= 0 ? m_accounts->itemData(position).toInt() : 0;
    m_accountNumber = m_accounts->currentText();
    showAccount();
}

void ctlBank::showAccount()
{
    const FlagScope busy(m_busy);
    m_bank->let(partylist::Id, m_bankId);
    pointBranches(m_bankId);
    m_branch->let(partylist::Id, m_branchId);
    m_name->setText(m_accountName);
    m_sortCode->setText(m_sortCodeText);
}

void ctlBank::pointBranches(qint32 bank)
{
    // The branch list already lists that bank's branches: a party switch
    // or another account of the same bank does not read them again.
    if (bank == m_branchesOf)
        return;
    m_branch->let(partylist::First, false);
    m_branch->let(partylist::RelatedParty, bank);
    m_branch->let(partylist::Relationship, kBranchRelationship);
    m_branchesOf = bank;
}

void ctlBank::accountChosen()
{
    if (!m_list) {
        const FlagScope busy(m_busy);
        m_accounts->setEditText(QString());
        return;
    }
    if (m_busy)
        return;
    m_edited = false;
    const int row = m_accounts->currentIndex();
    const auto account = row >= 0 ? m_list->Item(automation::Variant(m_accounts->itemData(row).toInt())) : nullptr;
    if (!account) {
        m_accountId = 0;
        m_bankId = 0;
        m_branchId = 0;
        m_accountName.clear();
        m_sortCodeText.clear();
        m_accountNumber.clear();
    } else {
        m_accountId = account->Id();
        m_accountNumber = m_accounts->itemText(row);
        m_bankId = account->HeldWith();
        m_branchId = account->Heldat();
        m_accountName = account->Title();
        m_sortCodeText = account->Sortcode();
    }
    showAccount();
}

void ctlBank::accountLeft()
{
    if (!m_list) {
        const FlagScope busy(m_busy);
        m_accounts->setEditText(QString());
        return;
    }
    const QString text = m_accounts->currentText();
    if (!(m_edited || m_accounts->currentIndex() < 0) || text.isEmpty())
        return;
    m_edited = false;
    if (m_accountId != 0) {
        const auto account = shownAccount();
        if (account && account->Accountnumber().isEmpty()) {
            account->letAccountnumber(text);
            m_accountNumber = text;
            const FlagScope busy(m_busy);
            const int row = m_accounts->findData(m_accountId);
            if (row >= 0)
                m_accounts->setItemText(row, text);
            return;
        }
    }
    askNewAccount();
}

void ctlBank::askNewAccount()
{
    frame::MessageRequest request;
    request.icon = frame::MessageIcon::None;
    request.caption = QStringLiteral("Tarvel");
    request.text = QStringLiteral("Do You Wish To Add a New Account ?");
    request.buttons = {frame::MessageButton::Yes, frame::MessageButton::No};
    request.defaultButton = frame::MessageButton::Yes;
    request.escapeButton = frame::MessageButton::No;
    const bool yes = frame::MessageBoxes::show(request, surface()) == frame::MessageButton::Yes;
    if (!m_list)
        return;
    if (!yes) {
        if (m_accountId > 0) {
            if (const auto account = shownAccount())
                account->letAccountnumber(m_accounts->currentText());
        }
        showAccounts();
        return;
    }
    m_bankId = m_bank->get(partylist::Id).toInt32();
    m_branchId = m_branch->get(partylist::Id).toInt32();
    m_accountName = m_name->text();
    m_sortCodeText = m_sortCode->text();
    auto account = createService<hearth::_clsAccount>(hearth::clsid::clsAccount);
    m_newAccount = account;
    account->Create();
    m_accountNumber = m_accounts->currentText();
    account->letAccountnumber(m_accountNumber);
    account->letHeldWith(m_bankId);
    account->letHeldat(m_branchId);
    account->letTitle(m_accountName);
    account->letSortcode(m_sortCodeText);
    m_list->Add(account);
    // An account the service did not insert is never bound.
    const qint32 id = account->Id();
    if (id < 1 || m_list->Item(automation::Variant(id)) != account) {
        showAccounts();
        throw automation::Error(automation::Error::Failed, source(),
                                QCoreApplication::translate("tessel::ctlBank", "The account could not be added."));
    }
    m_accountId = id;
    showAccounts();
}

void ctlBank::bankChosen(qint32 id)
{
    if (m_busy)
        return;
    if (!m_list) {
        const FlagScope busy(m_busy);
        m_bank->let(partylist::Id, qint32(0));
        return;
    }
    if (m_list->Count() == 0)
        askNewAccount();
    if (m_accountId < 1) {
        const FlagScope busy(m_busy);
        m_bank->let(partylist::Id, qint32(0));
        m_bankId = 0;
        return;
    }
    if (id == m_bankId)
        return;
    {
        const FlagScope busy(m_busy);
        pointBranches(id);
        m_branch->let(partylist::Id, qint32(0));
    }
    if (const auto account = shownAccount()) {
        account->letHeldWith(id);
        // The branch of the old bank goes with it: nothing would show it.
        account->letHeldat(0);
    }
    m_bankId = id;
    m_branchId = 0;
}

void ctlBank::branchChosen(qint32 id)
{
    if (m_busy)
        return;
    if (!m_list) {
        const FlagScope busy(m_busy);
        m_branch->let(partylist::Id, qint32(0));
        return;
    }
    if (m_list->Count() == 0)
        askNewAccount();
    if (m_accountId > 0) {
        if (id != m_branchId) {
            if (const auto account = shownAccount())
                account->letHeldat(id);
            m_branchId = id;
        }
        return;
    }
    m_branchId = 0;
    const FlagScope busy(m_busy);
    m_branch->let(partylist::Id, qint32(0));
}

void ctlBank::fieldLeft(Field field)
{
    if (m_busy)
        return;
    QLineEdit *box = field == Field::Name ? m_name : m_sortCode;
    QString &kept = field == Field::Name ? m_accountName : m_sortCodeText;
    if (!m_list) {
        box->clear();
        return;
    }
    if (m_list->Count() == 0 && !box->text().isEmpty())
        askNewAccount();
    if (m_accountId > 0) {
        const QString text = box->text();
        if (text != kept) {
            if (const auto account = shownAccount()) {
                if (field == Field::Name)
                    account->letTitle(text);
                else
                    account->letSortcode(text);
            }
            kept = text;
        }
        return;
    }
    kept.clear();
    box->clear();
}

} // namespace tessel
