#pragma once

#include "platform/word/model/font.h"

#include <QHash>
#include <vector>

namespace word {

// The fonts of a document in their RTF order and with their RTF numbers:
// content kept as read refers to fonts by number, so numbers never change.
class FontTable
{
public:
    const std::vector<Font> &fonts() const { return m_fonts; }
    const Font *find(int number) const;
    // Number of the font with this name (case-insensitive), or -1.
    int numberOf(const QString &name) const;
    // Number of the font with this name, added when missing.
    int ensure(const QString &name);
    // Adds or replaces the font with f.number.
    void insert(const Font &f);
    bool isEmpty() const { return m_fonts.empty(); }

    // The next free font number.
    int nextNumber() const { return m_next; }

    bool operator==(const FontTable &o) const { return m_fonts == o.m_fonts; }

private:
    std::vector<Font> m_fonts;
    QHash<int, size_t> m_byNumber;
    int m_next = 0;
};

} // namespace word
