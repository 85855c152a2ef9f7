#include "platform/ado/rowtable.h"

#include "platform/ado/columnvalue.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace ado {

using automation::Variant;

void RowTable::reset(const QList<ColumnKind> &kinds)
{
    dropRows(qMax<size_t>(size_t(kinds.size()), 1));
    m_kinds.assign(kinds.begin(), kinds.end());
}

void RowTable::clear()
{
    dropRows(qMax<size_t>(m_kinds.size(), 1));
}

void RowTable::dropRows(size_t columns)
{
    const size_t cells = m_blocks.empty() ? 0 : m_firstBlockRows * qMax<size_t>(m_kinds.size(), 1);
    // The first block, as rows of the new width, if it holds a first block's rows.
    const size_t rows = std::min(cells / columns, kBlockMask + 1);
    if (cells * sizeof(Cell) <= kKeptBytes && rows >= kFirstBlockRows) {
        m_blocks.resize(1);
        m_firstBlockRows = rows;
    } else {
        m_blocks.clear();
        m_firstBlockRows = 0;
    }
    m_deleted.clear();
    if (!m_arena.empty() && m_arenaChunk <= kKeptBytes) {
        std::swap(m_arena.front(), m_arena.back());
        m_arena.resize(1);
    } else {
        m_arena.clear();
        m_arenaChunk = 0;
    }
    m_arenaUsed = 0;
    m_variants.clear();
    m_variants.shrink_to_fit();
}

qsizetype RowTable::appendRow()
{
    const size_t row = m_deleted.size();
    const size_t columns = qMax<size_t>(m_kinds.size(), 1);
    if (row >= m_firstBlockRows && row <= kBlockMask) {
        // The first block grows twofold up to a whole block, its rows copied.
        const size_t rows = m_blocks.empty() ? kFirstBlockRows : std::min(m_firstBlockRows * 2, kBlockMask + 1);
        auto grown = std::make_unique_for_overwrite<Cell[]>(rows * columns);
        if (m_blocks.empty())
            m_blocks.emplace_back();
        else
            std::copy_n(m_blocks.front().get(), m_firstBlockRows * columns, grown.get());
        m_blocks.front() = std::move(grown);
        m_firstBlockRows = rows;
    } else if (row > kBlockMask && (row >> kBlockShift) >= m_blocks.size()) {
        m_blocks.push_back(std::make_unique_for_overwrite<Cell[]>((kBlockMask + 1) * columns));
    }
    std::fill_n(&cell(qsizetype(row), 0), columns, Cell{});
    m_deleted.push_back(0);
    return qsizetype(row);
}

void RowTable::removeLastRow()
{
    if (m_deleted.empty())
        return;
    const qsizetype row = rowCount() - 1;
    for (int c = 0; c < columnCount(); ++c)
        cell(row, c) = Cell();
    m_deleted.pop_back();
}

quint64 RowTable::reserveBytes(size_t bytes)
{
    constexpr size_t largest = size_t(1) << kArenaShift;
    // A full chunk of the largest size takes no more, not even an empty
    // value: its end is no offset within it.
    if (m_arena.empty() || m_arenaUsed + bytes > m_arenaChunk || m_arenaUsed == largest) {
        // Chunks grow twofold up to 1 MiB (bytes is never more); the bytes
        // are written as they are reserved, nothing is set before.
        m_arenaChunk = std::min(std::max({m_arenaChunk * 2, kFirstArenaChunk, bytes}), largest);
        m_arena.push_back(std::make_unique_for_overwrite<char[]>(m_arenaChunk));
        m_arenaUsed = 0;
    }
    const quint64 offset = (quint64(m_arena.size() - 1) << kArenaShift) | m_arenaUsed;
    m_arenaUsed += bytes;
    return offset;
}

const char *RowTable::bytesAt(quint64 offset) const
{
    return m_arena[size_t(offset >> kArenaShift)].get() + (offset & ((quint64(1) << kArenaShift) - 1));
}

Variant RowTable::value(qsizetype row, int column) const
{
    const Cell &c = cell(row, column);
    switch (c.tag) {
    case Tag::Unread:
        return Variant();
    case Tag::Null:
        return Variant::null();
    case Tag::Integer:
        return ColumnValue::fromInteger(c.v.integer, m_kinds[size_t(column)]);
    case Tag::Real:
        return ColumnValue::fromReal(c.v.real, m_kinds[size_t(column)]);
    case Tag::Utf8:
        return Variant(QString::fromUtf8(bytesAt(c.v.offset), qsizetype(c.length)));
    case Tag::Utf16:
        return Variant(QString(reinterpret_cast<const QChar *>(bytesAt(c.v.offset)), qsizetype(c.length)));
    case Tag::Variant:
        return m_variants[size_t(c.v.index)];
    }
    return Variant();
}

void RowTable::set(qsizetype row, int column, const Variant &value)
{
    Cell &c = cell(row, column);
    switch (value.type()) {
    case Variant::Type::Empty:
        c = Cell();
        return;
    case Variant::Type::Null:
        c.tag = Tag::Null;
        return;
    default:
        break;
    }
    if (c.tag == Tag::Variant) {
        m_variants[size_t(c.v.index)] = value;
        return;
    }
    c.tag = Tag::Variant;
    c.v.index = m_variants.size();
    m_variants.push_back(value);
}

void RowTable::setInteger(qsizetype row, int column, qint64 v)
{
    Cell &c = cell(row, column);
    c.tag = Tag::Integer;
    c.v.integer = v;
}

void RowTable::setReal(qsizetype row, int column, double v)
{
    Cell &c = cell(row, column);
    c.tag = Tag::Real;
    c.v.real = v;
}

void RowTable::setUtf8(qsizetype row, int column, const char *text, qsizetype bytes)
{
    if (size_t(bytes) > (size_t(1) << kArenaShift)) {
        set(row, column, Variant(QString::fromUtf8(text, bytes)));
        return;
    }
    Cell &c = cell(row, column);
    c.tag = Tag::Utf8;
    c.length = quint32(bytes);
    c.v.offset = reserveBytes(size_t(bytes));
    std::memcpy(const_cast<char *>(bytesAt(c.v.offset)), text, size_t(bytes));
}

void RowTable::setUtf16(qsizetype row, int column, const char16_t *text, qsizetype units)
{
    if (size_t(units) * 2 > (size_t(1) << kArenaShift)) {
        set(row, column, Variant(QString(reinterpret_cast<const QChar *>(text), units)));
        return;
    }
    Cell &c = cell(row, column);
    c.tag = Tag::Utf16;
    c.length = quint32(units);
    // Kept aligned for the two-byte units.
    if (m_arenaUsed % 2 != 0)
        ++m_arenaUsed;
    c.v.offset = reserveBytes(size_t(units) * 2);
    std::memcpy(const_cast<char *>(bytesAt(c.v.offset)), text, size_t(units) * 2);
}

} // namespace ado
