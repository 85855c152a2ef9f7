#include "platform/ado/adoerror.h"

namespace ado {

automation::Error AdoError::make(Number number, const QString &source, const QString &description)
{
    return automation::Error(number, source, description);
}

automation::Error AdoError::noCurrentRecord(const QString &source)
{
    return make(NoCurrentRecord, source,
                QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                               "Requested operation requires a current record."));
}

automation::Error AdoError::readOnly(const QString &source)
{
    return make(NotSupported, source,
                QStringLiteral("Current Recordset does not support updating. This may be a limitation "
                               "of the provider, or of the selected locktype."));
}

automation::Error AdoError::itemNotFound(const QString &source, const QString &name)
{
    return make(ItemNotFound, source,
                QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                               "name or ordinal (%1).")
                    .arg(name));
}

automation::Error AdoError::objectClosed(const QString &source)
{
    return make(ObjectClosed, source, QStringLiteral("Operation is not allowed when the object is closed."));
}

automation::Error AdoError::objectOpen(const QString &source)
{
    return make(ObjectOpen, source, QStringLiteral("Operation is not allowed when the object is open."));
}

automation::Error AdoError::connectionInvalid(const QString &source)
{
    return make(ConnectionInvalid, source,
                QStringLiteral("The connection cannot be used to perform this operation. It is either "
                               "closed or invalid in this context."));
}

automation::Error AdoError::rowNotFound(const QString &source)
{
    return make(RowNotFound, source,
                QStringLiteral("Row cannot be located for updating. Some values may have been changed "
                               "since it was last read."));
}

automation::Error AdoError::arguments(const QString &source, const QString &detail)
{
    QString text = QStringLiteral("Arguments are of the wrong type, are out of acceptable range, or are in "
                                  "conflict with one another.");
    if (!detail.isEmpty())
        text += QLatin1Char(' ') + detail;
    return make(ArgumentsWrong, source, text);
}

} // namespace ado
