#include "services/quarry/documentmodel/clsselectionlist.h"

#include "platform/automation/members.h"
#include "services/common/listmembers.h"
#include "services/quarry/core/enumerations.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/sqelm.h"
#include "services/quarry/core/threadstate.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

using automation::Variant;

namespace {

// The skill table lists its values by the row's own Type: the group whose
// entries its value columns hold.
constexpr qint32 kSkillTable = envZYNSkill;

// A code below this is a master-list group; from it on, party ids.
constexpr qint32 kFirstTableGroup = envZYNAccount;

bool isEmptyValue(const Variant &value)
{
    return value.isEmptyOrNull() || (value.type() == Variant::Type::String && value.toString().isEmpty());
}

} // namespace

clsSelectionList::clsSelectionList()
{
    setDefaults();
}

const automation::ClassInfo &clsSelectionList::automationClass()
{
    using M = automation::Members<clsSelectionList>;
    using L = service::ListMembers<clsSelectionList>;
    using C = clsSelectionList;
    static const automation::ClassInfo info(typeLibrary(), u"clsSelectionList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                L::count(),
                                                L::lookups(),
                                                M::get("Id", &C::Id),
                                                M::get("TableId", &C::TableId),
                                                M::get("MasterId", &C::MasterId),
                                                M::get("PartyId", &C::PartyId),
                                                M::get("SelectionTable", &C::SelectionTable),
                                                M::get("DisplayDelimiter", &C::DisplayDelimiter),
                                                M::get("SelectionName", &C::SelectionName),
                                                L::isEmpty(),
                                                L::newEnum(),
                                            }));
    return info;
}

void clsSelectionList::setDefaults()
{
    m_id = -1;
    m_tableId = -1;
    m_masterId = -1;
    m_partyId = -1;
    m_selectionTable.clear();
    m_displayDelimiter.clear();
    m_selectionName.clear();
}

qint32 clsSelectionList::Id() const
{
    return m_id;
}

qint32 clsSelectionList::TableId() const
{
    return m_tableId;
}

qint32 clsSelectionList::MasterId() const
{
    return m_masterId;
}

qint32 clsSelectionList::PartyId() const
{
    return m_partyId;
}

QString clsSelectionList::SelectionTable() const
{
    return m_selectionTable;
}

QString clsSelectionList::DisplayDelimiter() const
{
    return m_displayDelimiter;
}

QString clsSelectionList::SelectionName() const
{
    return m_selectionName;
}

void clsSelectionList::setDisplayDelimiter(const QString &value)
{
    m_displayDelimiter = value.isEmpty() ? QStringLiteral(" ") : value;
}

clsSelectionList::Query clsSelectionList::query()
{
    Query q;
    const ado::ConnectionPtr connection = ThreadState::qelm().Connection();
    if (!connection)
        throw automation::Error::objectVariableNotSet();
    // Each name is checked against the catalogue and quoted; one it does not
    // know fails here, before anything is read.
    const QString table = connection->quoteIdentifier(m_selectionTable);
    QStringList selected;
    for (const QString &piece : m_selectionName.split(u',')) {
        const QString column = piece.trimmed();
        // Without a name the layer would quote the table, not a column.
        if (column.isEmpty())
            throw automation::Error(automation::Error::Failed, classInfo().progId(),
                                    QStringLiteral("A value column has no name"));
        selected << connection->quoteIdentifier(m_selectionTable, column);
        q.columns << column;
    }
    q.sql = m_tableId == kSkillTable ? QStringLiteral("Select Id, Type, ") : QStringLiteral("Select Id, ");
    q.sql += selected.join(QStringLiteral(", ")) + QStringLiteral(" From ") + table + condition(q.params)
             + QStringLiteral(" Order by Id");
    return q;
}

QString clsSelectionList::condition(QList<Variant> &params) const
{
    const QString deleted = QString::number(envZYNPartyDeleted);
    const QString liveParties = QStringLiteral("Id In (Select Id from party where Status <> ") + deleted
                                + QStringLiteral(")");
    const bool partyTable = m_tableId == envZYNParty;
    const bool personOrOrganisation = m_tableId == envZYNIndividual || m_tableId == envZYNOrganisation;
    if (m_partyId <= 0) {
        if (partyTable)
            return QStringLiteral(" Where Status <> ") + deleted;
        if (personOrOrganisation)
            return QStringLiteral(" Where ") + liveParties;
        return QString();
    }
    params << m_partyId;
    if (partyTable)
        return QStringLiteral(" Where Id = ? And Status <> ") + deleted;
    if (personOrOrganisation)
        return QStringLiteral(" Where Id = ? And ") + liveParties;
    if (m_masterId <= 0)
        return QStringLiteral(" Where PartyId = ?");
    params << m_masterId;
    return QStringLiteral(" Where PartyId = ? And Id = ?");
}

QString clsSelectionList::composeRow(ado::Recordset &rs, int firstValueColumn, const QStringList &columns)
{
    const int last = rs.FieldCount() - 1;
    const bool skill = m_tableId == kSkillTable;
    QString text;
    for (int i = firstValueColumn; i <= last; ++i) {
        const Variant value = rs.Fields(i).Value();
        if (isEmptyValue(value))
            continue;
        const qint32 code = skill ? rs.Fields(QStringLiteral("Type")).Value().toInt32()
                                  : sQELM::GetTypeCode(m_tableId, columns.value(i - firstValueColumn));
        QString piece;
        if (code <= 0)
            piece = value.toString();
        else if (code < kFirstTableGroup)
            piece = skill ? sQELM::GetTypeTitleList(code, value.toString())
                          : sQELM::GetTypeTitle(code, value.toInt32());
        else
            piece = sQELM::GetPartyName(value.toInt32());
        if (piece.isEmpty())
            continue;
        text += piece;
        if (i != last)
            text += m_displayDelimiter;
    }
    return text;
}

void clsSelectionList::Fill()
{
    quietly([&] {
        const Query q = query();
        const int firstValueColumn = m_tableId == kSkillTable ? 2 : 1;
        loadRows(q.sql, q.params, KeysetReadOnly, false, [&](clsSelectionData &item, ado::Recordset &rs) {
            item.setRecordValue(composeRow(rs, firstValueColumn, q.columns));
        });
        sQELM::ReleaseCommand();
        m_recordset->Close();
        m_recordset.reset();
        m_connection.reset();
    });
}

} // namespace quarry
