#include "platform/word/model/fonttable.h"

#include <algorithm>
#include <climits>

namespace word {

const Font *FontTable::find(int number) const
{
    const auto it = m_byNumber.constFind(number);
    return it == m_byNumber.constEnd() ? nullptr : &m_fonts[*it];
}

int FontTable::numberOf(const QString &name) const
{
    for (const Font &f : m_fonts)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return f.number;
    return -1;
}

int FontTable::ensure(const QString &name)
{
    const int existing = numberOf(name);
    if (existing >= 0)
        return existing;
    Font f;
    f.number = m_next;
    f.name = name;
    f.charset = 0;
    f.family = "fnil";
    insert(f);
    return f.number;
}

void FontTable::insert(const Font &f)
{
    const auto it = m_byNumber.constFind(f.number);
    if (it != m_byNumber.constEnd()) {
        m_fonts[*it] = f;
        return;
    }
    m_byNumber.insert(f.number, m_fonts.size());
    m_fonts.push_back(f);
    if (f.number >= m_next)
        m_next = f.number < INT_MAX ? f.number + 1 : f.number;
}

} // namespace word
