#pragma once

#include "platform/ado/recordset.h"
#include "platform/automation/variant.h"

#include <QString>

#include <optional>

namespace quarry {

// The stored documents and texts of the service's long columns (Content),
// moved in pieces of PieceSize bytes on the current row of a row set. A
// value is bytes (a document file) or text (a glossary entry's text, two
// bytes a UTF-16 unit).
class LongColumn
{
public:
    static constexpr qint64 PieceSize = 16384;

    // The length of a value in bytes; nothing for Null.
    static std::optional<qint64> byteLength(const automation::Variant &value);

    // The column's value on the current row, read piece after piece and
    // joined in order; Null when the row holds nothing.
    static automation::Variant read(ado::Recordset &rs, const QString &column);

    // Appends the value to the column piece after piece (the first piece
    // replaces what the column held); nothing for a value without bytes.
    // The row is not saved here.
    static void append(ado::Recordset &rs, const QString &column, const automation::Variant &value);
};

} // namespace quarry
