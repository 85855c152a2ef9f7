#pragma once

#include "services/quarry/core/listprotocol.h"
#include "services/quarry/documentmodel/clsselectiondata.h"

#include <QString>

namespace quarry {

// The values a field can take: one clsSelectionData per row of the field's
// source table, its text made of the columns the field's definition names
// (joined by the field's delimiter, master-list codes shown as their titles
// and party ids as party names). A field configures the list through the
// setters and fills it once; the list never writes.
//
// Parties whose status is deleted are never offered, neither from the
// party table nor from the individual and organisation tables; with a
// party given, only that party's rows (and with a record given as well,
// only that record of a party's table) are offered.
//
// The table and column names come from master-list titles: they enter the
// query only when the database's catalogue knows them, quoted as names. A
// name it does not know leaves the list empty, as a query the database
// rejects does.
class clsSelectionList : public ListProtocol<clsSelectionList, clsSelectionData>
{
public:
    static constexpr KeyFunction keyFunction = &gQELM::SelectionKeyToString;

    clsSelectionList();

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order (Create, Destroy, Count,
    // ItemWithIndex, ItemWithId, ItemWithKey, IsEmpty and NewEnum are the
    // protocol's).
    qint32 Id() const;
    qint32 TableId() const;
    qint32 MasterId() const;
    qint32 PartyId() const;
    QString SelectionTable() const;
    QString DisplayDelimiter() const;
    QString SelectionName() const;

    // Component-internal: the field's settings, then Fill.
    void setId(qint32 value) { m_id = value; }
    void setTableId(qint32 value) { m_tableId = value; }
    void setMasterId(qint32 value) { m_masterId = value; }
    void setPartyId(qint32 value) { m_partyId = value; }
    void setSelectionTable(const QString &value) { m_selectionTable = value; }
    // An empty delimiter becomes a single space.
    void setDisplayDelimiter(const QString &value);
    void setSelectionName(const QString &value) { m_selectionName = value; }
    // Reads the values; it does not empty the list first. A row that cannot
    // be composed ends it there: the rows before it stay.
    void Fill();

    // The defaults that Create and Destroy set.
    void setDefaults();

private:
    // The select text of the source table with the catalogue's spellings
    // of its names, the values of its markers, and the value columns' names
    // as the definition gives them.
    struct Query
    {
        QString sql;
        QList<automation::Variant> params;
        QStringList columns;
    };
    Query query();
    // The Where clause; the party and entry are bound (added to params), so
    // every party's selection runs one text.
    QString condition(QList<automation::Variant> &params) const;
    // The display text of one row, from its first value column on.
    QString composeRow(ado::Recordset &rs, int firstValueColumn, const QStringList &columns);

    qint32 m_id;
    qint32 m_tableId;
    qint32 m_masterId;
    qint32 m_partyId;
    QString m_selectionTable;
    QString m_displayDelimiter;
    QString m_selectionName;
};

} // namespace quarry
