#include "platform/automation/valuekind.h"

namespace automation {

QString valueKindName(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Void:
        return QStringLiteral("Void");
    case ValueKind::Int16:
        return QStringLiteral("Int16");
    case ValueKind::Int32:
        return QStringLiteral("Int32");
    case ValueKind::Bool:
        return QStringLiteral("Bool");
    case ValueKind::Double:
        return QStringLiteral("Double");
    case ValueKind::Currency:
        return QStringLiteral("Currency");
    case ValueKind::Date:
        return QStringLiteral("Date");
    case ValueKind::String:
        return QStringLiteral("String");
    case ValueKind::Bytes:
        return QStringLiteral("Bytes");
    case ValueKind::Variant:
        return QStringLiteral("Variant");
    case ValueKind::Object:
        return QStringLiteral("Object");
    }
    return QString();
}

} // namespace automation
