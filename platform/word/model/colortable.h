#pragma once

#include <QByteArray>
#include <QColor>
#include <vector>

namespace word {

// One entry of the colour table; an entry without components is "automatic".
struct ColorEntry
{
    bool automatic = true;
    int red = 0, green = 0, blue = 0;
    QByteArray extra; // theme and tint words as read

    bool operator==(const ColorEntry &o) const = default;
};

// The colours of a document in RTF order; formats refer to them by index.
class ColorTable
{
public:
    const std::vector<ColorEntry> &entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }
    // The colour at index i; invalid for automatic or missing entries.
    QColor color(int i) const;
    // Index of this colour, added when missing (index 0 is kept for automatic).
    int ensure(const QColor &c);
    void append(const ColorEntry &e) { m_entries.push_back(e); }

    bool operator==(const ColorTable &o) const = default;

private:
    std::vector<ColorEntry> m_entries;
};

} // namespace word
