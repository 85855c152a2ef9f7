#include "controls/tessel/address/ctladdress.h"

#include "controls/tessel/address/frmaddress.h"
#include "controls/tessel/core/dialoginstance.h"
#include "controls/tessel/core/focuswatch.h"
#include "controls/tessel/core/innerdropdown.h"
#include "controls/tessel/core/services.h"
#include "controls/tessel/masterlist/typeentries.h"
#include "controls/tessel/tesseltypelibrary.h"

#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "platform/automation/members.h"
#include "services/hearth/core/identifiers.h"
#include "services/quarry/core/identifiers.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace tessel {

namespace {

// Sizes in twips.
constexpr int kWidth = 4117;
constexpr int kHeight = 1684;
constexpr int kMinWidth = 3700;
constexpr int kMinHeight = 1275;
constexpr int kButtonWidth = 1305;
constexpr int kButtonHeight = 300;
constexpr int kTypeTop = 400;
constexpr int kBoxLeft = 1405;
constexpr int kCheckWidth = 2712;
constexpr int kCheckHeight = 192;
constexpr int kGap = 100;

// The mailing box's caption in the room the layout gives it: a default font
// wider than the one the layout was drawn for takes a smaller size, down to
// six points, so that the caption shows whole.
void fitCaption(QCheckBox *box)
{
    QFont font = box->parentWidget()->font();
    box->setFont(font);
    while (box->sizeHint().width() > box->width() && font.pointSizeF() > 6) {
        font.setPointSizeF(std::max(6.0, font.pointSizeF() - 0.5));
        box->setFont(font);
    }
}

// The master-list groups of the address's parts.
constexpr qint32 kAddressTypes = 1018;
constexpr qint32 kCountries = 1014;
constexpr qint32 kCounties = 1016;
constexpr qint32 kCities = 1015;

const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

const automation::ClassInfo &ctlAddress::automationClass()
{
    using M = automation::Members<ctlAddress>;
    using C = ctlAddress;
    static const automation::ClassInfo info(typeLibrary(), u"ctlAddress",
                                            {
                                                M::let("Party", &C::letParty).id(address::Party),
                                                M::get("Party", &C::Party),
                                                M::let("DefaultAddress", &C::letDefaultAddress)
                                                    .id(address::DefaultAddress),
                                                M::get("DefaultAddress", &C::DefaultAddress),
                                                M::get("AddressGroup", &C::AddressGroup).id(address::AddressGroup),
                                                M::let("AddressGroup", &C::letAddressGroup),
                                            },
                                            {M::implements<_ctlAddress>(), M::implements<HostedControl>(),
                                             M::implements<automation::ConnectionPointContainer>()});
    return info;
}

ctlAddress::ctlAddress() : ControlCore(nullptr)
{
    ControlWidget *w = surface();
    w->setObjectName(QStringLiteral("ctlAddress"));
    m_button = new QPushButton(QStringLiteral("&Address..."), w);
    m_button->setObjectName(QStringLiteral("cmdAddress"));
    m_types = hostMasterList(w, "ctlMasterList1", kAddressTypes, false, QStringLiteral("Address Type"),
                             [this](qint32 id) { typeChosen(id); });
    m_types->widget()->show();
    m_box = new QPlainTextEdit(w);
    m_box->setObjectName(QStringLiteral("txtAddress"));
    m_box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_box->setTabChangesFocus(true);
    m_mailing = new QCheckBox(QStringLiteral("Let This Be Mailing Address"), w);
    m_mailing->setObjectName(QStringLiteral("chkMailing"));

    // The create step.
    loadTypes();
    {
        const FlagScope busy(m_busy);
        m_button->setGeometry(0, 0, px(kButtonWidth), px(kButtonHeight));
        m_types->hosted().resizeTwips(kButtonWidth, 300);
        m_types->widget()->move(0, px(kTypeTop));
        m_box->setGeometry(px(kBoxLeft), 0, px(2712), px(1392));
        m_mailing->setGeometry(px(kBoxLeft), px(1492), px(kCheckWidth), px(kCheckHeight));
        setExtent(kWidth, kHeight);
    }

    QObject::connect(m_box, &QPlainTextEdit::textChanged, context(),
                     frame::ErrorHandler::handled([this] { textChanged(); }));
    QObject::connect(m_mailing, &QCheckBox::clicked, context(),
                     frame::ErrorHandler::handled([this] { mailingClicked(); }));
    QObject::connect(m_button, &QPushButton::clicked, context(),
                     frame::ErrorHandler::handled([this] { addressClicked(); }));
    new FocusWatch(context(), m_box, [this] { frame::ErrorHandler::runHandled([this] { commitBox(); }); });
    // The control as a whole is left when the focus goes from one of its
    // parts to another widget of the window (not to a popup or a box); from
    // the box, the box's own commit has just run.
    QObject::connect(qApp, &QApplication::focusChanged, context(), [this](QWidget *old, QWidget *now) {
        QWidget *self = surface();
        if (!self || !old || !now || old == m_box || !self->isAncestorOf(old) || self->isAncestorOf(now)
            || now->window() != self->window())
            return;
        frame::ErrorHandler::runHandled([this] { controlLeft(); });
    });
}

ctlAddress::~ctlAddress()
{
    endOfLife();
}

void ctlAddress::letParty(qint32 value)
{
    checkAlive();
    // Text typed for the party in hand goes into its address first: hosts
    // switch parties from menus, which take no focus.
    onCommit();
    m_party = value;
    loadAddresses();
}

qint32 ctlAddress::Party() const
{
    checkAlive();
    return m_party;
}

void ctlAddress::letDefaultAddress(qint32 value)
{
    checkAlive();
    m_defaultType = value;
}

qint32 ctlAddress::DefaultAddress() const
{
    checkAlive();
    return m_defaultType;
}

qint32 ctlAddress::AddressGroup() const
{
    checkAlive();
    return m_addressGroup;
}

void ctlAddress::letAddressGroup(qint32 value)
{
    checkAlive();
    m_addressGroup = value;
    announce(address::AddressGroup);
}

void ctlAddress::onInitNew()
{
    letDefaultAddress(1);
}

void ctlAddress::onLoad(const PropertyBag &bag)
{
    letDefaultAddress(bag.read(u"DefaultAddress", qint32(1)).toInt32());
    letAddressGroup(bag.read(u"AddressGroup", kAddressTypes).toInt32());
    if (m_types->get(masterlist::ListCount).toInt32() == 0)
        m_types->let(masterlist::Group, m_addressGroup);
    m_types->let(masterlist::Id, m_defaultType);
}

void ctlAddress::onSave(PropertyBag &bag)
{
    bag.write(QStringLiteral("DefaultAddress"), m_defaultType, qint32(1));
    bag.write(QStringLiteral("AddressGroup"), m_addressGroup, kAddressTypes);
}

void ctlAddress::onResize()
{
    const int width = std::max(extentWidth(), kMinWidth);
    const int height = std::max(extentHeight(), kMinHeight);
    if (width != extentWidth() || height != extentHeight())
        setExtent(width, height);
    m_button->setGeometry(0, 0, px(kButtonWidth), px(kButtonHeight));
    m_types->hosted().resizeTwips(kButtonWidth, 300);
    m_types->widget()->move(0, px(kTypeTop));
    const int boxHeight = height - (kCheckHeight + kGap);
    m_box->setGeometry(px(kBoxLeft), 0, px(width - (kButtonWidth + kGap)), px(boxHeight));
    m_mailing->setGeometry(px(kBoxLeft), px(boxHeight + kGap), px(kCheckWidth), px(kCheckHeight));
    fitCaption(m_mailing);
}

void ctlAddress::onCommit()
{
    if (m_list && m_typed && m_edited) {
        m_workingText = boxText();
        commitWorkingText();
    }
}

void ctlAddress::onDestroy()
{
    releaseAddressList();
    releaseTypeList();
}

void ctlAddress::releaseAddressList()
{
    if (auto list = std::exchange(m_list, nullptr))
        list->Destroy();
}

void ctlAddress::releaseTypeList()
{
    if (auto list = std::exchange(m_typeList, nullptr))
        list->Destroy();
}

void ctlAddress::setBox(const QString &serviceText)
{
    const FlagScope busy(m_busy);
    m_box->setPlainText(toEditorText(serviceText));
}

QString ctlAddress::boxText() const
{
    return fromEditorText(m_box->toPlainText());
}

qint32 ctlAddress::typePosition(qint32 type) const
{
    const auto found = std::find(m_typeIds.begin(), m_typeIds.end(), type);
    return found == m_typeIds.end() ? -1 : qint32(found - m_typeIds.begin());
}

std::shared_ptr<hearth::_clsAddress> ctlAddress::currentAddress() const
{
    if (!m_list || m_currentId < 1)
        return nullptr;
    return m_list->Item(automation::Variant(m_currentId));
}

void ctlAddress::loadTypes()
{
    auto list = createService<quarry::_clsTypeList>(quarry::clsid::clsTypeList);
    list->Create();
    list->letGroupId(kAddressTypes);
    list->Load();
    m_typeList = list;
    m_typeIds.clear();
    forEachEntry(*list, [&](quarry::_clsType &entry) { m_typeIds.push_back(entry.Id()); });
    m_addressIds.assign(m_typeIds.size(), 0);
}

void ctlAddress::loadAddresses()
{
    if (!m_typeList)
        loadTypes();
    {
        const FlagScope busy(m_busy);
        m_mailing->setChecked(false);
        m_box->clear();
    }
    m_currentType = m_defaultType;
    m_currentId = 0;
    std::fill(m_addressIds.begin(), m_addressIds.end(), 0);
    m_typedLines.clear();
    m_edited = false;
    releaseAddressList();
    if (m_party <= 0) {
        releaseTypeList();
        return;
    }
    auto list = createService<hearth::_clsAddressList>(hearth::clsid::clsAddressList);
    list->Create();
    list->letParty(m_party);
    list->Load();
    m_list = list;
    const qint32 count = list->Count();
    if (count == 0)
        return;
    // The address the walk ends on is shown once: a showing of each one it
    // passes would look up its titles and rewrite its street for nothing.
    bool show = false;
    for (std::size_t p = 0; p < m_typeIds.size(); ++p) {
        for (qint32 i = 1; i <= count; ++i) {
            const auto address = list->Item(automation::Variant(qint16(i)));
            if (!address || address->AddressType() != m_typeIds[p])
                continue;
            m_addressIds[p] = address->Id();
            if (m_typeIds[p] == m_currentType || address->MailingAddress()) {
                m_currentType = m_typeIds[p];
                show = true;
            }
        }
    }
    if (show)
        showAddress();
}

void ctlAddress::showAddress()
{
    const qint32 position = typePosition(m_currentType);
    m_currentId = position >= 0 ? m_addressIds[std::size_t(position)] : 0;
    const FlagScope busy(m_busy);
    m_mailing->setChecked(false);
    m_box->clear();
    const auto address = currentAddress();
    if (!address) {
        // A type without an address: leaving the box makes it. The lines
        // typed for the address shown before are not this one's: a new
        // address made by the mailing box or the dialog's button starts
        // with no parts.
        m_typedLines.clear();
        m_typed = true;
        m_box->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_types->let(masterlist::Id, address->AddressType());
    if (address->MailingAddress())
        m_mailing->setChecked(true);

    QString shown;
    bool taken = false;
    automation::Variant street = address->AddressText();
    if (const QString stored = street.toString(); !stored.isEmpty()) {
        m_list->GetLines(street);
        // Written back when the count cut its trailing breaks; the same text
        // again would change nothing.
        if (street.toString() != stored)
            address->letAddressText(street);
        shown = street.toString();
        taken = true;
    }
    // A part of id 0 has no title: it is not looked up.
    const auto title = [](qint32 id, auto read) { return id >= 1 ? read() : QString(); };
    const QString parts[] = {title(address->City(), [&] { return address->CityText(); }),
                             title(address->County(), [&] { return address->CountyText(); }), address->PostCode(),
                             title(address->Country(), [&] { return address->CountryText(); })};
    for (const QString &part : parts) {
        if (part.isEmpty())
            continue;
        if (taken)
            shown += kLineBreak;
        shown += part;
        taken = true;
    }
    m_box->setPlainText(toEditorText(shown));
    m_workingText = shown;
    if (taken)
        m_typed = false;
}

QStringList ctlAddress::splitLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(kLineBreak);
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

void ctlAddress::commitBox()
{
    if (!m_list)
        return;
    m_workingText = boxText();
    if (m_typed)
        commitWorkingText();
}

void ctlAddress::controlLeft()
{
    if (m_typed && m_list)
        commitWorkingText();
}

void ctlAddress::commitWorkingText()
{
    // The line count of any length of text: a long paste is lines like
    // any other.
    automation::Variant text(m_workingText);
    const qint32 count = m_list->GetLines(text);
    m_workingText = text.toString();
    const QStringList lines = splitLines(m_workingText);
    m_typedLines.clear();
    for (qint32 i = 0; i < count; ++i)
        m_typedLines << (i < lines.size() ? lines[i] : QString());
    if (m_currentId == 0)
        newAddress();
    m_typed = false;
    m_edited = false;
    saveAddress();
}

void ctlAddress::saveAddress()
{
    const auto address = currentAddress();
    if (!address)
        return;
    address->letMailingAddress(m_mailing->isChecked());
    address->letCity(0);
    address->letCounty(0);
    address->letCountry(0);
    address->letPostCode(QString());
    address->letAddressText(QString());

    bool country = false;
    bool county = false;
    bool city = false;
    bool postCode = false;
    QStringList street;
    for (qsizetype i = m_typedLines.size() - 1; i >= 0; --i) {
        const QString &line = m_typedLines[i];
        qint32 id = 0;
        if (!country && (id = m_list->IsValidType(kCountries, line)) >= 1) {
            address->letCountry(id);
            country = true;
        } else if (!county && (id = m_list->IsValidType(kCounties, line)) >= 1) {
            address->letCounty(id);
            county = true;
        } else if (!city && (id = m_list->IsValidType(kCities, line)) >= 1) {
            address->letCity(id);
            city = true;
        } else if (!postCode && m_list->IsLikelyPostCode(line)) {
            address->letPostCode(line);
            postCode = true;
        } else {
            street.prepend(line);
        }
    }
    const QString streetText = street.join(kLineBreak);
    if (!streetText.isEmpty())
        address->letAddressText(streetText);
}

void ctlAddress::newAddress()
{
    if (!m_typeList)
        loadTypes();
    auto address = createService<hearth::_clsAddress>(hearth::clsid::clsAddress);
    address->Create();
    address->letAddressType(m_currentType);
    m_list->Add(address);
    // An address the service did not insert is never bound.
    const qint32 id = address->Id();
    if (id < 1 || m_list->Item(automation::Variant(id)) != address)
        throw automation::Error(automation::Error::Failed, source(),
                                QCoreApplication::translate("tessel::ctlAddress", "The address could not be added."));
    m_currentId = id;
    if (const qint32 position = typePosition(m_currentType); position >= 0)
        m_addressIds[std::size_t(position)] = id;
    // The party's first address becomes its mailing address, as a click
    // on the box would make it.
    if (m_list->Count() == 1 && !m_mailing->isChecked()) {
        m_mailing->setChecked(true);
        mailingClicked();
    }
}

void ctlAddress::typeChosen(qint32 type)
{
    if (!m_list || m_busy || m_party < 1)
        return;
    m_currentType = type;
    showAddress();
}

void ctlAddress::textChanged()
{
    if (m_busy || !m_list)
        return;
    m_workingText = boxText();
    m_typed = true;
    m_edited = true;
}

void ctlAddress::mailingClicked()
{
    if (m_busy || !m_list)
        return;
    if (m_currentId == 0) {
        newAddress();
        saveAddress();
    }
    if (!m_mailing->isChecked()) {
        if (const auto address = currentAddress())
            address->letMailingAddress(false);
        return;
    }
    const qint32 count = m_list->Count();
    for (qint32 i = 1; i <= count; ++i) {
        if (const auto address = m_list->Item(automation::Variant(qint16(i))))
            address->letMailingAddress(address->Id() == m_currentId);
    }
}

void ctlAddress::addressClicked()
{
    checkAlive();
    if (!m_list)
        return;
    if (m_currentId == 0) {
        newAddress();
        saveAddress();
    }
    frmAddress &dialog = dialogInstance<frmAddress>();
    dialog.setEditedAddress(currentAddress());
    dialog.prepare();
    frame::ModalDialogs::exec(dialog);
    dialog.setEditedAddress(nullptr);
    showAddress();
}

} // namespace tessel
