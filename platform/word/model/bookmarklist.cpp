#include "platform/word/model/bookmarklist.h"

#include <algorithm>

namespace word {

namespace {

bool isAscii(const QString &s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Lower case of an ASCII name: two ASCII names are the same without regard
// to case exactly when these are equal.
QString asciiKey(const QString &s)
{
    QString key = s;
    for (QChar &c : key)
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            c = QChar(char16_t(c.unicode() + 32));
    return key;
}

} // namespace

void BookmarkList::settle() const
{
    if (m_pendingCount == 0)
        return;
    const int pos = m_pendingPos;
    const int count = m_pendingCount;
    m_pendingCount = 0;
    int reach = 0;
    for (Bookmark &b : m_list) {
        if (b.start == b.end) {
            if (b.start >= pos) {
                b.start += count;
                b.end += count;
            }
        } else {
            if (b.start >= pos)
                b.start += count;
            if (b.end > pos)
                b.end += count;
        }
        reach = std::max(reach, reachOf(b));
    }
    m_reach = reach;
}

void BookmarkList::addName(const QString &name, int index) const
{
    if (!isAscii(name)) {
        m_otherNames = true;
        return;
    }
    // The first bookmark of a name is the one found.
    const QString key = asciiKey(name);
    if (!m_names.contains(key))
        m_names.insert(key, index);
}

int BookmarkList::indexOf(const QString &name) const
{
    if (!m_namesValid) {
        m_names.clear();
        m_otherNames = false;
        for (size_t i = 0; i < m_list.size(); ++i)
            addName(m_list[i].name, int(i));
        m_namesValid = true;
    }
    // A name that is not ASCII, or names that are not (a sign that folds to
    // an ASCII letter, say): compared one by one as always.
    if (m_otherNames || !isAscii(name)) {
        for (size_t i = 0; i < m_list.size(); ++i)
            if (m_list[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }
    return m_names.value(asciiKey(name), -1);
}

} // namespace word
