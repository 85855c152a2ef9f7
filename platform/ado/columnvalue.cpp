#include "platform/ado/columnvalue.h"

#include <cmath>
#include <limits>

namespace ado {

using automation::Variant;

Variant ColumnValue::coerce(ColumnKind kind, const Variant &value)
{
    if (value.isEmptyOrNull())
        return Variant::null();
    switch (kind) {
    case ColumnKind::Int16:
        return Variant(value.toInt16());
    case ColumnKind::Int32:
        return Variant(value.toInt32());
    case ColumnKind::Bool:
        return Variant(value.toBool());
    case ColumnKind::Double:
        return Variant(value.toDouble());
    case ColumnKind::Currency:
        return Variant::currency(value.toCurrency());
    case ColumnKind::Date:
        return Variant::date(value.toDate());
    case ColumnKind::Text:
    case ColumnKind::LongText:
        return Variant(value.toString());
    case ColumnKind::LongBinary:
        return Variant(value.toBytes());
    case ColumnKind::Number:
        return value;
    }
    return value;
}

Variant ColumnValue::fromInteger(qint64 v, ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Bool:
        return Variant(v != 0);
    case ColumnKind::Int16:
        if (v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max())
            return Variant(qint16(v));
        [[fallthrough]];
    default:
        if (v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max())
            return Variant(qint32(v));
        // Wider than the variant's integers: kept as a number rather than cut.
        return Variant(double(v));
    }
}

Variant ColumnValue::fromReal(double v, ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Currency:
        return Variant::currency(qint64(std::llround(v * 10000.0)));
    case ColumnKind::Date:
        return Variant::date(v);
    default:
        return Variant(v);
    }
}

Variant ColumnValue::fromNumberText(QByteArrayView utf8)
{
    bool ok = false;
    const qint64 integer = utf8.toLongLong(&ok);
    if (ok)
        return fromInteger(integer, ColumnKind::Int32);
    const double real = utf8.toDouble(&ok);
    if (ok)
        return Variant(real);
    return Variant(QString::fromUtf8(utf8));
}

qint64 ColumnValue::byteSize(const Variant &value)
{
    switch (value.type()) {
    case Variant::Type::String:
        return qint64(value.toString().size()) * 2;
    case Variant::Type::Bytes:
        return value.toBytes().size();
    case Variant::Type::Int16:
    case Variant::Type::Bool:
        return 2;
    case Variant::Type::Int32:
        return 4;
    case Variant::Type::Double:
    case Variant::Type::Date:
    case Variant::Type::Currency:
        return 8;
    default:
        return 0;
    }
}

} // namespace ado
