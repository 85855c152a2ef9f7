#include "platform/ado/command.h"

#include "platform/ado/adoerror.h"
#include "platform/ado/enumnumber.h"
#include "platform/ado/recordset.h"

namespace ado {

namespace {
const QString kSource = QStringLiteral("ado.Command");
}

CommandPtr Command::create()
{
    return CommandPtr(new Command());
}

void Command::setActiveConnection(ConnectionPtr connection)
{
    m_connection = std::move(connection);
}

RecordsetPtr Command::Execute(int options, const QList<automation::Variant> &params)
{
    return Execute(enumFromNumber(options, {adCmdUnspecified, adCmdText, adCmdTable, adCmdStoredProc}, kSource,
                                  "command type"),
                   params);
}

RecordsetPtr Command::Execute(CommandType type, const QList<automation::Variant> &params)
{
    if (type != adCmdText && type != adCmdUnspecified)
        throw AdoError::arguments(kSource, QStringLiteral("Only text commands are supported."));
    if (!m_connection || m_connection->State() == adStateClosed)
        throw AdoError::connectionInvalid(kSource);
    if (m_text.trimmed().isEmpty())
        throw AdoError::arguments(kSource, QStringLiteral("The command text is empty."));
    return m_connection->Execute(m_text, params);
}

} // namespace ado
