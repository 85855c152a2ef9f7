#include "platform/word/automation/tableanchor.h"

#include "platform/word/automation/worderror.h"

#include "platform/word/model/document.h"

namespace wordauto {

TableAnchor::TableAnchor(DocumentRef doc, int tableIndex) : m_doc(std::move(doc))
{
    word::Document &d = m_doc->document();
    const auto &t = d.structure().tables.at(size_t(tableIndex));
    m_depth = t.depth;
    m_start = std::make_shared<word::TrackedRange>(&d, t.start, t.start);
}

int TableAnchor::index() const
{
    const auto &s = m_doc->document().structure();
    const int pos = m_start->start();
    for (size_t i = 0; i < s.tables.size(); ++i)
        if (s.tables[i].depth == m_depth && s.tables[i].start == pos)
            return int(i);
    for (size_t i = 0; i < s.tables.size(); ++i)
        if (s.tables[i].depth == m_depth && s.tables[i].start <= pos && pos <= s.tables[i].end)
            return int(i);
    throw WordError::noSuchMember();
}

int TableAnchor::rowCount() const
{
    return int(m_doc->document().structure().tables[size_t(index())].rows.size());
}

int TableAnchor::columnCount() const
{
    const auto &s = m_doc->document().structure();
    int most = 0;
    for (int r : s.tables[size_t(index())].rows)
        most = std::max(most, int(s.rows[size_t(r)].cells.size()));
    return most;
}

int TableAnchor::cell(int row, int column) const
{
    const int c = m_doc->document().structure().cell(index(), row, column);
    if (c < 0)
        throw WordError::noSuchMember();
    return c;
}

} // namespace wordauto
