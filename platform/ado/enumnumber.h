#pragma once

#include "platform/ado/adoerror.h"

#include <QString>

#include <initializer_list>

namespace ado {

// A number given for one of the platform's enums, as that enum: only a
// value the enum names is taken, anything else is a bad argument (what
// names the kind of value in the error text).
template <typename Enum>
Enum enumFromNumber(int number, std::initializer_list<Enum> values, const QString &source, const char *what)
{
    for (const Enum value : values) {
        if (static_cast<int>(value) == number)
            return value;
    }
    throw AdoError::arguments(source, QStringLiteral("%1 is not a known %2.").arg(number).arg(QLatin1String(what)));
}

} // namespace ado
