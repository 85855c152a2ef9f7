#include "platform/word/model/colortable.h"

namespace word {

QColor ColorTable::color(int i) const
{
    if (i < 0 || i >= count() || m_entries[size_t(i)].automatic)
        return {};
    const ColorEntry &e = m_entries[size_t(i)];
    return QColor(e.red, e.green, e.blue);
}

int ColorTable::ensure(const QColor &c)
{
    if (m_entries.empty())
        m_entries.push_back(ColorEntry{});
    for (int i = 0; i < count(); ++i) {
        const ColorEntry &e = m_entries[size_t(i)];
        if (!e.automatic && e.extra.isEmpty() && e.red == c.red() && e.green == c.green() && e.blue == c.blue())
            return i;
    }
    ColorEntry e;
    e.automatic = false;
    e.red = c.red();
    e.green = c.green();
    e.blue = c.blue();
    m_entries.push_back(e);
    return count() - 1;
}

} // namespace word
