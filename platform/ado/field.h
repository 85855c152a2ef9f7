#pragma once

#include "platform/ado/enums.h"
#include "platform/automation/variant.h"

#include <QString>

namespace ado {

class Recordset;

// One column of a row set, for its current row. Owned by its row set and
// valid while the row set is open; every access needs a current row.
class Field
{
public:
    Field(Recordset *recordset, int column);

    QString Name() const;
    // The platform's type (adInteger, adVarWChar ...).
    DataType Type() const;
    automation::Variant Value() const;
    // Takes the field's type at once; written by Update (or by moving off the row).
    void setValue(const automation::Variant &value);

    // Long columns. Sizes and pieces count bytes; text counts two bytes per
    // UTF-16 unit.
    qint64 ActualSize() const;
    // The next piece, from where the last one on this row ended; Null at the end.
    automation::Variant GetChunk(qint64 bytes);
    // The first piece on a row replaces the value, later ones append; a
    // Null piece empties it. Written by Update.
    void AppendChunk(const automation::Variant &data);

    int column() const { return m_column; }

private:
    friend class Recordset;
    Recordset *m_recordset;
    int m_column;
    qint64 m_chunkOffset = 0;
    quint64 m_chunkStamp = 0;  // the row the offset belongs to
    quint64 m_appendStamp = 0; // the row (and edit) the appended pieces belong to
};

} // namespace ado
