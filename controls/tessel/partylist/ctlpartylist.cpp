#include "controls/tessel/partylist/ctlpartylist.h"

#include "controls/tessel/core/editablecombo.h"
#include "controls/tessel/core/focuswatch.h"
#include "controls/tessel/core/rowmodel.h"
#include "controls/tessel/core/services.h"
#include "controls/tessel/partylist/partyentries.h"
#include "controls/tessel/tesseltypelibrary.h"

#include "desktop/frame/errors/errorhandler.h"
#include "platform/automation/members.h"
#include "services/hearth/core/identifiers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLineEdit>

#include <algorithm>

namespace tessel {

namespace {

// Sizes in twips.
constexpr int kHeight = 300;
constexpr int kMinWidth = 1500;

} // namespace

const automation::ClassInfo &ctlPartyList::automationClass()
{
    using M = automation::Members<ctlPartyList>;
    using C = ctlPartyList;
    static const automation::ClassInfo info(typeLibrary(), u"ctlPartyList",
                                            {
                                                M::get("PartyType", &C::PartyType).id(partylist::PartyType),
                                                M::let("PartyType", &C::letPartyType),
                                                M::get("PartySubType", &C::PartySubType).id(partylist::PartySubType),
                                                M::let("PartySubType", &C::letPartySubType),
                                                M::get("Relationship", &C::Relationship).id(partylist::Relationship),
                                                M::let("Relationship", &C::letRelationship),
                                                M::get("RelatedParty", &C::RelatedParty).id(partylist::RelatedParty),
                                                M::let("RelatedParty", &C::letRelatedParty),
                                                M::get("First", &C::First).id(partylist::First),
                                                M::let("First", &C::letFirst),
                                                M::get("Enabled", &C::Enabled).id(DispIdEnabled),
                                                M::let("Enabled", &C::letEnabled),
                                                M::get("Id", &C::Id).id(partylist::Id),
                                                M::let("Id", &C::letId),
                                                M::get("Text", &C::Text).id(partylist::Text),
                                            },
                                            {M::implements<_ctlPartyList>(), M::implements<HostedControl>(),
                                             M::implements<automation::ConnectionPointContainer>()});
    return info;
}

ctlPartyList::ctlPartyList() : ControlCore(&partyListEvents())
{
    ControlWidget *w = surface();
    w->setObjectName(QStringLiteral("ctlPartyList"));
    m_combo = new QComboBox(w);
    m_combo->setObjectName(QStringLiteral("cboPartyList"));
    // A typed name is the user's own: no completion from the rows, and
    // Enter inserts nothing (leaving the box makes the party).
    makeEditableWithoutCompletion(m_combo);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_rows = new RowModel(m_combo);
    m_combo->setModel(m_rows);
    {
        const FlagScope busy(m_busy);
        setExtent(kMinWidth, kHeight);
    }
    m_combo->setGeometry(0, 0, px(kMinWidth), px(kHeight));

    QObject::connect(m_combo, &QComboBox::activated, context(), frame::ErrorHandler::handled([this] { pick(); }));
    QObject::connect(m_combo, &QComboBox::editTextChanged, context(),
                     frame::ErrorHandler::handled([this](const QString &text) { typed(text); }));
    new FocusWatch(context(), m_combo, [this] { frame::ErrorHandler::runHandled([this] { leave(); }); });
}

ctlPartyList::~ctlPartyList()
{
    endOfLife();
}

qint32 ctlPartyList::PartyType() const
{
    checkAlive();
    return m_partyType;
}

void ctlPartyList::letPartyType(qint32 value)
{
    checkAlive();
    m_partyType = value;
    announce(partylist::PartyType);
}

qint32 ctlPartyList::PartySubType() const
{
    checkAlive();
    return m_partySubType;
}

void ctlPartyList::letPartySubType(qint32 value)
{
    checkAlive();
    m_partySubType = value;
    announce(partylist::PartySubType);
}

qint32 ctlPartyList::Relationship() const
{
    checkAlive();
    return m_relationship;
}

void ctlPartyList::letRelationship(qint32 value)
{
    checkAlive();
    m_relationship = value;
    if (m_relatedParty >= 1)
        buildList();
}

qint32 ctlPartyList::RelatedParty() const
{
    checkAlive();
    return m_relatedParty;
}

void ctlPartyList::letRelatedParty(qint32 value)
{
    checkAlive();
    m_relatedParty = value;
    if (m_relationship >= 1)
        buildList();
}

bool ctlPartyList::First() const
{
    checkAlive();
    return m_first;
}

void ctlPartyList::letFirst(bool value)
{
    checkAlive();
    m_first = value;
}

bool ctlPartyList::Enabled() const
{
    checkAlive();
    return surface()->isEnabled();
}

void ctlPartyList::letEnabled(bool value)
{
    checkAlive();
    surface()->setEnabled(value);
    announce(DispIdEnabled);
}

qint32 ctlPartyList::Id() const
{
    checkAlive();
    return m_id;
}

void ctlPartyList::letId(qint32 value)
{
    checkAlive();
    m_id = value;
    if (!m_list)
        buildList();
    else
        fillList();
}

QString ctlPartyList::Text() const
{
    checkAlive();
    return m_text;
}

void ctlPartyList::onInitNew()
{
    letPartyType(3);
}

void ctlPartyList::onLoad(const PropertyBag &bag)
{
    letPartyType(bag.read(u"PartyType", qint32(3)).toInt32());
    letPartySubType(bag.read(u"PartySubType", qint32(0)).toInt32());
}

void ctlPartyList::onSave(PropertyBag &bag)
{
    bag.write(QStringLiteral("PartyType"), m_partyType, qint32(3));
    bag.write(QStringLiteral("PartySubType"), m_partySubType, qint32(0));
}

void ctlPartyList::onResize()
{
    if (m_busy)
        return;
    const int width = std::max(extentWidth(), kMinWidth);
    if (width != extentWidth() || extentHeight() != kHeight)
        setExtent(width, kHeight);
    m_combo->setGeometry(0, 0, px(width), px(kHeight));
}

void ctlPartyList::onCommit()
{
    // The window goes with a typed name not yet left: it is committed as a
    // loss of the focus would have.
    if (m_edited)
        leave();
}

void ctlPartyList::onDestroy()
{
    releaseList();
    m_newParty.reset();
}

void ctlPartyList::releaseList()
{
    if (auto list = std::exchange(m_list, nullptr))
        list->Destroy();
}

void ctlPartyList::buildList()
{
    releaseList();
    if (m_relatedParty < 1) {
        auto list = createService<hearth::_clsPartyList>(hearth::clsid::clsPartyList);
        list->Create();
        list->letPartyType(m_partyType);
        if (m_partySubType >= 1)
            list->letPartySubType(m_partySubType);
        list->Load();
        m_list = list;
        fillList();
    } else if (m_relationship >= 1) {
        auto list = createService<hearth::_clsPartyList>(hearth::clsid::clsPartyList);
        list->Create();
        list->letPartyType(m_partyType);
        list->letRelatedParty(m_relatedParty);
        if (m_first)
            list->letTheirRelationshipToMeType(m_relationship);
        else
            list->letMyRelationShipToType(m_relationship);
        list->Load();
        m_list = list;
        fillList();
    }
    // A related party without a relationship: no list, the rows stay.
}

void ctlPartyList::fillList()
{
    const FlagScope busy(m_busy);
    const QSignalBlocker quiet(m_combo);
    m_edited = false;
    std::vector<RowModel::Row> rows;
    int selected = -1;
    if (m_list) {
        rows.reserve(std::size_t(std::max<qint32>(m_list->Count(), 0)));
        forEachParty(*m_list, [&](hearth::_clsParty &party) {
            const qint32 id = party.Id();
            QString name = party.FullName();
            if (id == m_id) {
                selected = int(rows.size());
                m_chosenName = name;
                m_text = name;
            }
            rows.push_back(RowModel::Row{std::move(name), id});
        });
    }
    m_rows->reset(std::move(rows));
    m_combo->setCurrentIndex(selected);
    if (selected < 0)
        m_combo->setEditText(QString());
}

void ctlPartyList::pick()
{
    const int row = m_combo->currentIndex();
    if (m_list && m_busy)
        return;
    m_edited = false;
    if (m_list && row >= 0) {
        m_id = m_combo->itemData(row).toInt();
        m_chosenName = m_combo->itemText(row);
        m_text = m_chosenName;
        raise(event::ItemSelected, {m_id, m_chosenName});
    } else {
        m_id = 0;
        m_chosenName.clear();
        m_text.clear();
    }
}

void ctlPartyList::typed(const QString &text)
{
    if (m_busy)
        return;
    m_text = text;
    m_edited = true;
}

void ctlPartyList::leave()
{
    if (!m_list) {
        m_id = 0;
        m_chosenName.clear();
        m_text.clear();
        return;
    }
    const QString text = m_combo->currentText();
    if ((m_edited || m_combo->currentIndex() < 0) && !text.isEmpty()) {
        m_text = text;
        addTypedParty();
    }
}

void ctlPartyList::addTypedParty()
{
    if (!m_list)
        return;
    m_edited = false;
    m_newParty = createService<hearth::_clsParty>(hearth::clsid::clsParty);
    m_chosenName = m_text;
    m_newParty->Create();
    m_newParty->letFullName(m_text);
    m_newParty->letPartyType(m_partyType);
    if (m_partySubType >= 1 && m_partyType == 1)
        m_newParty->letOrganisationType(m_partySubType);
    const QDateTime now = QDateTime::currentDateTime();
    m_newParty->letCreated(now);
    m_newParty->letLastUpdated(now);
    if (m_partyType != 1)
        m_newParty->ExplodeName();
    m_list->Add(m_newParty);
    // A party the service did not store is never used: go on only when the
    // list holds this very party under its id.
    const qint32 id = m_newParty->Id();
    if (id < 1 || m_list->Item(automation::Variant(id)) != m_newParty)
        throw automation::Error(automation::Error::Failed, source(),
                                QCoreApplication::translate("tessel::ctlPartyList", "The party %1 could not be added.")
                                    .arg(m_chosenName));
    letId(id);
    if (m_relatedParty >= 1 && m_relationship >= 1)
        m_newParty->AddRelationShip(m_relatedParty, m_relationship, false, m_first);
    raise(event::ItemSelected, {m_id, m_chosenName});
}

} // namespace tessel
