#pragma once

#include "platform/ado/field.h"
#include "platform/automation/variant.h"

#include <QByteArray>
#include <QString>

namespace service::longcolumn {

// Long columns (memo texts, stored files) move in pieces of this many
// characters (texts) or bytes (binary columns).
inline constexpr qsizetype Piece = 16384;

// The text of a long text column of the current row: Null when the column
// is empty.
inline automation::Variant readText(ado::Field &field)
{
    if (field.ActualSize() < 1)
        return automation::Variant::null();
    QString whole;
    // GetChunk counts bytes, two to a character.
    for (automation::Variant piece = field.GetChunk(2 * Piece); !piece.isNull(); piece = field.GetChunk(2 * Piece)) {
        const QString part = piece.toString();
        if (part.isEmpty())
            break;
        whole += part;
    }
    return whole;
}

// Replaces the column's content with the text (not empty), piece by piece
// (the first piece on a row replaces what the column held); the caller
// updates the row.
inline void writeText(ado::Field &field, const QString &text)
{
    for (qsizetype at = 0; at < text.size(); at += Piece)
        field.AppendChunk(text.mid(at, Piece));
}

// The bytes of a long binary column of the current row: Null when empty.
inline automation::Variant readBytes(ado::Field &field)
{
    if (field.ActualSize() < 1)
        return automation::Variant::null();
    QByteArray whole;
    for (automation::Variant piece = field.GetChunk(Piece); !piece.isNull(); piece = field.GetChunk(Piece)) {
        const QByteArray part = piece.toBytes();
        if (part.isEmpty())
            break;
        whole += part;
    }
    return whole;
}

inline void writeBytes(ado::Field &field, const QByteArray &bytes)
{
    for (qsizetype at = 0; at < bytes.size(); at += Piece)
        field.AppendChunk(bytes.mid(at, Piece));
}

} // namespace service::longcolumn
