#include "services/hearth/core/ghearth.h"

#include "database/datasource/databasepassword.h"
#include "platform/ado/recordset.h"
#include "platform/automation/error.h"
#include "services/common/objectkey.h"
#include "services/common/sharedsql.h"
#include "services/hearth/core/quiet.h"
#include "services/hearth/core/threadstate.h"

namespace hearth {

using automation::Variant;

const QString gHearth::ConnectionText = QStringLiteral("Data Source=qelm");
const QString gHearth::OdbcProvider = QStringLiteral("MSDASQL.1");

namespace {

service::SharedSql shared()
{
    return service::SharedSql(ThreadState::current(), [] { return gHearth::OpenConnection(); });
}

QString num(qint32 n)
{
    return QString::number(n);
}

// The row set in the slot, open and on a row, or nullptr.
ado::RecordsetPtr openRow()
{
    const ado::RecordsetPtr &rs = ThreadState::current().lastRecordset;
    if (!rs || rs->State() == ado::adStateClosed || rs->Eof())
        return nullptr;
    return rs;
}

} // namespace

ado::ConnectionPtr gHearth::OpenConnection()
{
    ThreadState &state = ThreadState::current();
    ado::ConnectionPtr result;
    quietly([&] {
        if (!state.connection) {
            state.connection = ado::Connection::create();
            state.connection->setConnectionString(ConnectionText);
            // The password is a secret: it goes to the driver and nowhere else.
            state.connection->Open(QString(), QString(), database::databasePassword(), -1);
        }
        result = state.connection;
    });
    return result;
}

void gHearth::RunSql(const QString &sql, const QList<Variant> &params)
{
    shared().run(sql, params);
}

void gHearth::emptySlot()
{
    ThreadState &state = ThreadState::current();
    if (state.lastRecordset && state.lastRecordset->State() != ado::adStateClosed)
        state.lastRecordset->Close();
    state.lastRecordset.reset();
}

QString gHearth::MakeKey(QStringView prefix, qint32 id)
{
    return service::objectKey(prefix, id);
}

qint32 gHearth::NextId(const QString &table)
{
    return quietResult<qint32>(0, [&](qint32 &result) {
        // The name enters the text, so only a table of the suite may.
        if (!service::SharedSql::isSuiteTable(table))
            throw automation::Error(automation::Error::InvalidProcedureCall, QStringLiteral("Hearth"),
                                    QStringLiteral("Not a table of the suite: %1").arg(table));
        RunSql(QStringLiteral("Select Max(Id) + 1 As NextId From ") + table);
        result = 1;
        if (const ado::RecordsetPtr rs = openRow()) {
            const Variant next = rs->Fields(QStringLiteral("NextId")).Value();
            if (!next.isNull() && next.toInt32() != 0)
                result = next.toInt32();
        }
        emptySlot();
    });
}

qint32 gHearth::GetTypeId(qint32 group, const QString &title)
{
    if (title.isEmpty() || group < 1)
        return 0;
    qint32 id = 0;
    RunSql(QStringLiteral("Select Id From Type Where Grp = ? And Title = ?"), {group, Variant(title)});
    if (const ado::RecordsetPtr rs = openRow())
        id = rs->Fields(QStringLiteral("Id")).Value().toInt32();
    emptySlot();
    return id;
}

bool gHearth::IsEUNational(qint32 nationality)
{
    return nationality >= 1 && nationality <= 18;
}

qint32 gHearth::GetPartyTypeById(qint32 party)
{
    if (party < 1)
        return 0;
    qint32 type = 0;
    RunSql(QStringLiteral("Select Type From Party Where Id = ?"), {party});
    if (const ado::RecordsetPtr rs = openRow())
        type = rs->Fields(QStringLiteral("Type")).Value().toInt32();
    emptySlot();
    return type;
}

bool gHearth::RelationshipExists(qint32 party, qint32 relationship, bool mine)
{
    return quietResult<bool>(false, [&](bool &result) {
        const QString sql = mine ? QStringLiteral("Select PartyId2 As Party From PartyRelationShip Where PartyId1 = ")
                                 : QStringLiteral("Select PartyId1 As Party From PartyRelationShip Where PartyId2 = ");
        RunSql(sql + QStringLiteral("? And Relationship = ?"), {party, relationship});
        result = openRow() != nullptr;
        emptySlot();
    });
}

void gHearth::InsertRelationship(qint32 first, qint32 second, qint32 relationship)
{
    quietly([&] {
        RunSql(QStringLiteral("Insert into PartyRelationShip (PartyId1,PartyId2,Relationship) Values(") + num(first)
               + u',' + num(second) + u',' + num(relationship) + u')');
        emptySlot();
    });
}

void gHearth::DeleteRelationships(qint32 party, qint32 relationship, bool mine)
{
    quietly([&] {
        const ado::ConnectionPtr connection = OpenConnection();
        if (!connection)
            throw automation::Error::objectVariableNotSet();
        // The ODBC provider's dialect has no "Delete *"; the Jet one has.
        const QString verb = connection->Provider() == OdbcProvider ? QStringLiteral("Delete From ")
                                                                    : QStringLiteral("Delete * From ");
        QString sql = verb
                      + (mine ? QStringLiteral("PartyRelationShip Where PartyId1 = ")
                              : QStringLiteral("PartyRelationShip Where PartyId2 = "));
        if (party <= 0)
            return;
        sql += num(party);
        if (relationship > 0)
            sql += QStringLiteral(" And Relationship = ") + num(relationship);
        RunSql(sql);
        emptySlot();
    });
}

QString gHearth::GetTypeTitle(qint32 group, qint32 id)
{
    return shared().GetTypeTitle(group, id);
}

QString gHearth::GetPartyName(qint32 party)
{
    return shared().GetPartyName(party);
}

void gHearth::ReleaseCommand()
{
    shared().releaseCommand();
}

} // namespace hearth
