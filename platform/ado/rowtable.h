#pragma once

#include "platform/ado/columninfo.h"
#include "platform/automation/variant.h"

#include <QList>

#include <memory>
#include <vector>

namespace ado {

// The rows of a row set. A fetched value is kept compact: numbers in the
// cell itself, text as bytes in a shared arena, so that fetching makes no
// allocation per value; the variant is made when the value is read. Values
// written later are kept as variants. Rows live in blocks of 1024, added
// without moving the rows before them; the first block and the arena start
// small and grow, so that a small row set takes little memory. A lazily
// read long column is unread
// (isUnread) until it is read; read values are never Empty. Each row has a
// flag for rows deleted since they were read.
class RowTable
{
public:
    // Drops every row; the memory of the first block and the last arena
    // chunk stays for the next rows when it is small.
    void reset(const QList<ColumnKind> &kinds);
    // The same with the columns as they are.
    void clear();

    int columnCount() const { return int(m_kinds.size()); }
    qsizetype rowCount() const { return qsizetype(m_deleted.size()); }

    // A new row of unread cells at the end; returns its index.
    qsizetype appendRow();
    // Drops the last row (a new row whose insert failed).
    void removeLastRow();

    bool isDeleted(qsizetype row) const { return m_deleted[size_t(row)] != 0; }
    void markDeleted(qsizetype row) { m_deleted[size_t(row)] = 1; }

    automation::Variant value(qsizetype row, int column) const;
    bool isUnread(qsizetype row, int column) const { return cell(row, column).tag == Tag::Unread; }

    void set(qsizetype row, int column, const automation::Variant &value);
    void setNull(qsizetype row, int column) { cell(row, column).tag = Tag::Null; }
    void setInteger(qsizetype row, int column, qint64 v);
    void setReal(qsizetype row, int column, double v);
    void setUtf8(qsizetype row, int column, const char *text, qsizetype bytes);
    void setUtf16(qsizetype row, int column, const char16_t *text, qsizetype units);

private:
    enum class Tag : quint8 { Unread, Null, Integer, Real, Utf8, Utf16, Variant };
    // Trivial, so that blocks are allocated without being set: a row's cells
    // are set (value-initialised: Unread) when the row is added.
    struct Cell
    {
        Tag tag;
        quint32 length; // bytes of Utf8, units of Utf16
        union {
            qint64 integer;
            double real;
            quint64 offset; // into the arena
            quint64 index;  // into m_variants
        } v;
    };

    static constexpr size_t kBlockShift = 10; // 1024 rows a block
    static constexpr size_t kBlockMask = (size_t(1) << kBlockShift) - 1;
    static constexpr size_t kFirstBlockRows = 32; // the first block's rows to begin with
    static constexpr size_t kArenaShift = 20;     // arena chunks of up to 1 MiB
    static constexpr size_t kFirstArenaChunk = size_t(4) << 10;
    static constexpr size_t kKeptBytes = size_t(64) << 10; // the most reset keeps of each

    Cell &cell(qsizetype row, int column)
    {
        return m_blocks[size_t(row) >> kBlockShift][(size_t(row) & kBlockMask) * m_kinds.size() + size_t(column)];
    }
    const Cell &cell(qsizetype row, int column) const
    {
        return m_blocks[size_t(row) >> kBlockShift][(size_t(row) & kBlockMask) * m_kinds.size() + size_t(column)];
    }
    // Drops every row and value for rows of that many cells.
    void dropRows(size_t columns);
    // Room for bytes in the arena; returns their offset.
    quint64 reserveBytes(size_t bytes);
    const char *bytesAt(quint64 offset) const;

    std::vector<ColumnKind> m_kinds;
    std::vector<std::unique_ptr<Cell[]>> m_blocks;
    size_t m_firstBlockRows = 0; // rows the first block has room for
    std::vector<quint8> m_deleted;
    std::vector<std::unique_ptr<char[]>> m_arena;
    size_t m_arenaUsed = 0;  // in the last chunk
    size_t m_arenaChunk = 0; // the last chunk's size
    std::vector<automation::Variant> m_variants;
};

} // namespace ado
