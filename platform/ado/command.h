#pragma once

#include "platform/ado/connection.h"
#include "platform/ado/enums.h"

#include <QList>
#include <QString>

#include <memory>

namespace ado {

class Command;
using CommandPtr = std::shared_ptr<Command>;

// A statement text bound to a connection. The connection is the object it
// was given: once that one is closed (even if the program has opened
// another since), Execute keeps failing until a live connection is set.
class Command
{
public:
    static CommandPtr create();

    void setActiveConnection(ConnectionPtr connection);
    ConnectionPtr ActiveConnection() const { return m_connection; }
    void setCommandText(const QString &text) { m_text = text; }
    const QString &CommandText() const { return m_text; }
    // Runs the text; the row set is closed for statements without rows.
    RecordsetPtr Execute(CommandType type = adCmdText, const QList<automation::Variant> &params = {});
    // The same with the command type as the platform's number; a number
    // that names no command type throws AdoError::ArgumentsWrong.
    RecordsetPtr Execute(int options, const QList<automation::Variant> &params = {});

private:
    Command() = default;
    ConnectionPtr m_connection;
    QString m_text;
};

} // namespace ado
