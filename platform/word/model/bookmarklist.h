#pragma once

#include "platform/word/model/bookmark.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <limits>
#include <vector>

namespace word {

// A document's bookmarks in the order they were made, which keeps two
// costs of typing off the number of bookmarks:
//
// - moving them for an insertion is deferred and merged with the next one
//   that continues it (typing: each character goes in after the last), and
//   applied before anyone looks at them;
// - names are found through an index (names compare without regard to
//   case; the index serves ASCII names, the rest are compared one by one).
//
// Const members may apply the deferred move, so the list is used from one
// thread at a time, like its document.
class BookmarkList
{
public:
    using List = std::vector<Bookmark>;

    size_t size() const { return m_list.size(); }
    bool empty() const { return m_list.empty(); }

    // Access: the deferred move is applied first; a change through the
    // non-const ones forgets the name index and what is known of the ends.
    const List &list() const
    {
        settle();
        return m_list;
    }
    List::const_iterator begin() const { return list().begin(); }
    List::const_iterator end() const { return list().end(); }
    List::iterator begin() { return mutableList().begin(); }
    List::iterator end() { return mutableList().end(); }
    List::const_reverse_iterator rbegin() const { return list().rbegin(); }
    List::const_reverse_iterator rend() const { return list().rend(); }
    List::reverse_iterator rbegin() { return mutableList().rbegin(); }
    List::reverse_iterator rend() { return mutableList().rend(); }
    const Bookmark &operator[](size_t i) const { return list()[i]; }
    Bookmark &operator[](size_t i) { return mutableList()[i]; }

    void reserve(size_t n) { m_list.reserve(n); }
    void push_back(const Bookmark &b)
    {
        settle();
        m_list.push_back(b);
        if (m_reach != Unknown)
            m_reach = std::max(m_reach, reachOf(b));
        if (m_namesValid)
            addName(b.name, int(m_list.size()) - 1);
    }
    void erase(List::const_iterator at) { mutableList().erase(at); }
    void swap(List &other) { mutableList().swap(other); }

    // Applies a deletion in place: drops the bookmarks gone(b) names, then
    // moves the ends of the others through map(position). The name index
    // survives a deletion that drops no bookmark, so deleting costs no pass
    // over the names.
    template <typename Gone, typename Map>
    void applyRemoval(Gone gone, Map map)
    {
        settle();
        const auto kept = std::remove_if(m_list.begin(), m_list.end(), gone);
        if (kept != m_list.end()) {
            m_list.erase(kept, m_list.end());
            m_namesValid = false;
        }
        int reach = 0;
        for (Bookmark &b : m_list) {
            b.start = map(b.start);
            b.end = map(b.end);
            reach = std::max(reach, reachOf(b));
        }
        m_reach = reach;
    }

    // Moves the bookmarks for count code units inserted at pos: one that
    // starts at or after pos moves, one that ends after pos grows, an empty
    // one at or after pos moves.
    void shiftForInsert(int pos, int count)
    {
        if (pos >= m_reach)
            return; // none reaches pos: none moves
        if (m_pendingCount > 0 && pos == m_pendingPos + m_pendingCount) {
            m_pendingCount += count;
        } else {
            settle();
            m_pendingPos = pos;
            m_pendingCount = count;
        }
        if (m_reach != Unknown)
            m_reach = m_reach > Unknown - count ? Unknown : m_reach + count;
    }

    // Index of the first bookmark of this name (without regard to case), or -1.
    int indexOf(const QString &name) const;

private:
    static constexpr int Unknown = std::numeric_limits<int>::max();

    // An insertion at or after this leaves the bookmark where it is.
    static int reachOf(const Bookmark &b) { return b.start == b.end ? b.start + 1 : b.end; }

    List &mutableList()
    {
        settle();
        m_namesValid = false;
        m_reach = Unknown;
        return m_list;
    }
    void settle() const;
    void addName(const QString &name, int index) const;

    mutable List m_list;
    // A move not applied yet: m_pendingCount code units inserted at m_pendingPos.
    mutable int m_pendingPos = 0;
    mutable int m_pendingCount = 0;
    // An insertion at or after this moves no bookmark (Unknown after a
    // change from outside): beyond every end, beyond every empty one.
    mutable int m_reach = Unknown;
    // First index of each ASCII name, lower-cased; whether any name is not
    // ASCII (then a lookup compares every name).
    mutable QHash<QString, int> m_names;
    mutable bool m_namesValid = false;
    mutable bool m_otherNames = false;
};

} // namespace word
