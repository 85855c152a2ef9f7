#pragma once

#include "platform/ado/enums.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>

#include <memory>

namespace ado {

class Connection;
class Recordset;
class Session;
using ConnectionPtr = std::shared_ptr<Connection>;
using RecordsetPtr = std::shared_ptr<Recordset>;

// A connection to a database through an ODBC driver.
//
// The connection string is given in the suite's OLE DB style ("Data
// Source=qelm" names the ODBC data source qelm; "User ID" and "Password";
// other ODBC attributes pass through). An SQLite database file must exist:
// opening never makes one unless the string asks for it (NoCreat=0), and a
// missing file is an error that names it; its Timeout (5000 ms unless the
// string or entry says) is how long a statement waits for another
// connection's lock. ConnectionString() never holds a
// password, so the string can be logged. Every failure throws
// automation::Error; driver failures carry the driver's message and
// SQLSTATE.
class Connection : public std::enable_shared_from_this<Connection>
{
public:
    static ConnectionPtr create();
    ~Connection();

    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    QString ConnectionString() const;
    void setConnectionString(const QString &text);
    ObjectState State() const;
    // An empty string uses the ConnectionString property; a user id and
    // password given here take the place of those in the string.
    void Open(const QString &connectionString = QString(), const QString &user = QString(),
              const QString &password = QString(), int options = -1);
    // Runs a statement; the row set is closed for statements without rows.
    // Values in params are bound to the text's "?" markers in order.
    RecordsetPtr Execute(const QString &sql, const QList<automation::Variant> &params = {});
    void Close();
    // A transaction (one level, as ODBC has): the statements from BeginTrans
    // to CommitTrans or RollbackTrans are one unit of work. BeginTrans
    // answers the level, 1.
    int BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    // The provider name the platform's ODBC provider reports.
    QString Provider() const;
    Engine engine() const;

    // Names that come from rows or users enter SQL only through these: they
    // check the name against the database's own catalogue.
    bool tableExists(const QString &table) const;
    bool columnExists(const QString &table, const QString &column) const;
    // The catalogue's spelling of a table (or of a column of it) quoted for
    // SQL text; throws for a name the catalogue does not know.
    QString quoteIdentifier(const QString &table, const QString &column = QString()) const;

    // The live connection, for the layer's own row sets and commands.
    std::shared_ptr<Session> session() const { return m_session; }
    // Throws unless the connection is open; returns its session.
    std::shared_ptr<Session> openSession(const QString &source) const;

    // What an OLE DB style string stands for at the driver manager.
    struct OdbcTarget
    {
        QString text; // the ODBC connection string, the password included
        Engine engine = Engine::Unknown;
        QString password; // the password given, in the string or apart: kept out of error texts
    };
    // The ODBC connection string an OLE DB style string stands for, with a
    // data source entry resolved into its driver and attributes and the
    // engine's own settings added; exposed for tests. A user id and password
    // given here take the place of those in the string.
    static OdbcTarget odbcString(const QString &connectionString, const QString &user, const QString &password);

private:
    Connection();

    QString m_text;     // as set, password removed: safe to show and log
    QString m_fullText; // as set, for Open only
    std::shared_ptr<Session> m_session;
};

} // namespace ado
