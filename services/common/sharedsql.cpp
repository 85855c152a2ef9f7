#include "services/common/sharedsql.h"

#include "database/schema/tables.h"

namespace service {

using automation::Variant;

void SharedSql::run(const QString &sql, const QList<Variant> &params)
{
    if (!m_slot.commandBound) {
        m_slot.sharedCommand = ado::Command::create();
        m_slot.sharedCommand->setActiveConnection(m_connection());
        m_slot.commandBound = true;
    }
    m_slot.sharedCommand->setCommandText(sql);
    m_slot.lastRecordset = m_slot.sharedCommand->Execute(ado::adCmdText, params);
}

void SharedSql::releaseCommand()
{
    m_slot.sharedCommand.reset();
    m_slot.commandBound = false;
}

void SharedSql::emptySlot()
{
    m_slot.lastRecordset.reset();
}

Variant SharedSql::lookup(const QString &sql, const QString &column, const Variant &noRow, const QList<Variant> &params)
{
    run(sql, params);
    const ado::RecordsetPtr rs = m_slot.lastRecordset;
    Variant value = noRow;
    if (rs && rs->State() != ado::adStateClosed && !rs->Eof())
        value = rs->Fields(column).Value();
    if (rs && rs->State() != ado::adStateClosed)
        rs->Close();
    emptySlot();
    return value;
}

QString SharedSql::GetTypeTitle(qint32 group, qint32 id)
{
    if (group < 1 || id < 1)
        return QString();
    // Bound, so every entry's title runs one text.
    return lookup(QStringLiteral("Select Title From Type Where Grp = ? And Id = ?"), QStringLiteral("Title"),
                  Variant(QString()), {group, id})
        .toString();
}

QString SharedSql::GetPartyName(qint32 id)
{
    if (id < 1)
        return QString();
    return lookup(QStringLiteral("Select Name From Party Where Id = ?"), QStringLiteral("Name"), Variant(QString()),
                  {id})
        .toString();
}

bool SharedSql::isSuiteTable(const QString &name)
{
    for (const database::TableDef &table : database::suiteTables()) {
        if (table.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace service
