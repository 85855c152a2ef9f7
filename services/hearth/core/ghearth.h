#pragma once

#include "platform/ado/connection.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace hearth {

// The service's private module: the thread's connection and SQL command,
// object keys, id allocation, the master-list lookups, the EU-nationality
// test, the party-type lookup and the rows of PartyRelationShip. Every
// routine runs on the calling thread's state (ThreadState).
//
// RunSql, MakeKey, IsEUNational, GetTypeId, GetPartyTypeById, GetTypeTitle,
// GetPartyName and ReleaseCommand let a failure travel to the calling
// member; the others end quietly with the result noted beside them.
class gHearth
{
public:
    // The thread's connection, opened on the thread's first call. A failed
    // open answers nullptr, and the unopened object stays the thread's
    // connection: later calls answer it without trying again, so every
    // database step of the thread fails (quietly). A new thread tries anew.
    static ado::ConnectionPtr OpenConnection();
    // Runs sql on the thread's command (bound to OpenConnection's answer on
    // first use) and leaves its row set in the thread's result slot. Values
    // for "?" markers are bound, never spliced into the text.
    static void RunSql(const QString &sql, const QList<automation::Variant> &params = {});
    static QString MakeKey(QStringView prefix, qint32 id);
    // The table's maximum Id plus one, 1 for an empty table; 0 on failure
    // and for a name that is no table of the suite.
    static qint32 NextId(const QString &table);
    // The id of the entry of the group with exactly that title (bound as a
    // value, so a quote is an ordinary character); 0 for none, for an empty
    // title or a group below 1 (without a query).
    static qint32 GetTypeId(qint32 group, const QString &title);
    static bool IsEUNational(qint32 nationality);
    // The party's Type, 0 for none or an id below 1.
    static qint32 GetPartyTypeById(qint32 party);
    // Whether party has a row of the relationship in that direction
    // (mine: party is PartyId1); false on failure.
    static bool RelationshipExists(qint32 party, qint32 relationship, bool mine);
    static void InsertRelationship(qint32 first, qint32 second, qint32 relationship);
    // Deletes the party's rows of one direction, of one relationship (above
    // 0) or of every relationship; nothing for a party id below 1.
    static void DeleteRelationships(qint32 party, qint32 relationship, bool mine);

    // The routines the service shares with Quarry, on Hearth's thread state.
    static QString GetTypeTitle(qint32 group, qint32 id);
    static QString GetPartyName(qint32 party);
    static void ReleaseCommand();

    // The fixed texts of the connection.
    static const QString ConnectionText; // "Data Source=qelm"

    // The provider that names the dialect without "Delete *".
    static const QString OdbcProvider; // "MSDASQL.1"

private:
    // Closes the slot's row set and empties the slot.
    static void emptySlot();
};

} // namespace hearth
