#pragma once

#include "platform/automation/error.h"

#include <QString>

namespace ado {

// The failures the layer raises itself, with the platform's numbers for
// them, so that callers testing a number see the values they expect.
// Failures reported by the ODBC driver carry Error::Failed and the
// driver's own text (see Diagnostics).
class AdoError
{
public:
    enum Number : qint32 {
        ArgumentsWrong = static_cast<qint32>(0x800A0BB9),    // 3001
        NoCurrentRecord = static_cast<qint32>(0x800A0BCD),   // 3021
        NotSupported = static_cast<qint32>(0x800A0CB3),      // 3251
        ItemNotFound = static_cast<qint32>(0x800A0CC1),      // 3265
        ObjectClosed = static_cast<qint32>(0x800A0E78),      // 3704
        ObjectOpen = static_cast<qint32>(0x800A0E79),        // 3705
        ConnectionInvalid = static_cast<qint32>(0x800A0E7D), // 3709
        RowNotFound = static_cast<qint32>(0x80040E38),       // row gone since it was read
    };

    static automation::Error make(Number number, const QString &source, const QString &description);

    static automation::Error noCurrentRecord(const QString &source);
    static automation::Error readOnly(const QString &source);
    static automation::Error itemNotFound(const QString &source, const QString &name);
    static automation::Error objectClosed(const QString &source);
    static automation::Error objectOpen(const QString &source);
    static automation::Error connectionInvalid(const QString &source);
    static automation::Error rowNotFound(const QString &source);
    static automation::Error arguments(const QString &source, const QString &detail);
};

} // namespace ado
