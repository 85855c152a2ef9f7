#include "services/quarry/documents/longcolumn.h"

#include "platform/ado/field.h"

namespace quarry {

using automation::Variant;

std::optional<qint64> LongColumn::byteLength(const Variant &value)
{
    if (value.isNull())
        return std::nullopt;
    if (value.type() == Variant::Type::String)
        return qint64(value.toString().size()) * 2;
    if (value.isEmpty())
        return 0;
    return qint64(value.toBytes().size());
}

Variant LongColumn::read(ado::Recordset &rs, const QString &column)
{
    ado::Field &field = rs.Fields(column);
    const qint64 size = field.ActualSize();
    if (size <= 0)
        return Variant::null();
    QByteArray bytes;
    QString text;
    bool isText = false;
    for (qint64 count = 0; count < size; count += PieceSize) {
        const Variant piece = field.GetChunk(PieceSize);
        if (piece.isNull())
            break;
        if (piece.type() == Variant::Type::String) {
            if (!isText)
                text.reserve(qsizetype(size / 2));
            isText = true;
            text += piece.toString();
        } else {
            if (bytes.isEmpty())
                bytes.reserve(qsizetype(size));
            bytes += piece.toBytes();
        }
    }
    return isText ? Variant(text) : Variant(bytes);
}

void LongColumn::append(ado::Recordset &rs, const QString &column, const Variant &value)
{
    const std::optional<qint64> length = byteLength(value);
    if (!length || *length < 1)
        return;
    ado::Field &field = rs.Fields(column);
    if (value.type() == Variant::Type::String) {
        const QString text = value.toString();
        for (qint64 count = 0; count < *length; count += PieceSize)
            field.AppendChunk(Variant(text.mid(qsizetype(count / 2), qsizetype(PieceSize / 2))));
        return;
    }
    const QByteArray bytes = value.toBytes();
    for (qint64 count = 0; count < *length; count += PieceSize)
        field.AppendChunk(Variant(bytes.mid(qsizetype(count), qsizetype(PieceSize))));
}

} // namespace quarry
