#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace service {

// The keyed collection behind every list class: items in the order they were
// added, each under a unique key, keys compared without regard to case.
//
// Like every operation of the service, its members end quietly: an Add under
// a key already held adds nothing and keeps the entry held before; a lookup
// that finds nothing gives no object; a Remove of a key not held changes
// nothing. The collection itself (made by Create, dropped by Destroy) may be
// missing: a list used after Destroy without a new Create sees an empty
// collection that holds nothing and takes nothing.
template <class Item>
class clsList
{
public:
    using ItemPtr = std::shared_ptr<Item>;

    void Create() { m_entries.emplace(); }

    // Drops the collection; the items are not destroyed by it.
    void Destroy() { m_entries.reset(); }

    bool exists() const { return m_entries.has_value(); }

    void Add(const ItemPtr &item, const QString &key)
    {
        if (!m_entries)
            return;
        QString folded = fold(key);
        if (m_entries->byKey.contains(folded))
            return;
        m_entries->byKey.insert(folded, item);
        m_entries->ordered.push_back(Entry{std::move(folded), item});
    }

    // Removes the entry under the key; the item argument is not looked at.
    void Remove(const ItemPtr & /*item*/, const QString &key)
    {
        if (!m_entries)
            return;
        const QString folded = fold(key);
        const auto found = m_entries->byKey.find(folded);
        if (found == m_entries->byKey.end())
            return;
        const Item *held = found.value().get();
        m_entries->byKey.erase(found);
        // Lists remove from the end far more often than from the front
        // (a group removes its entries last to first), so search backwards.
        auto &ordered = m_entries->ordered;
        for (auto it = ordered.end(); it != ordered.begin();) {
            --it;
            if (it->item.get() == held && it->key == folded) {
                ordered.erase(it);
                break;
            }
        }
    }

    // Removes the entry under the key, then adds the item at the end under
    // it; under a key not held nothing is added.
    void Replace(const ItemPtr &item, const QString &key)
    {
        if (!m_entries || !m_entries->byKey.contains(fold(key)))
            return;
        Remove(item, key);
        Add(item, key);
    }

    qint32 Count() const { return m_entries ? qint32(m_entries->ordered.size()) : 0; }

    // The item at a position counted from 1; no object out of range.
    ItemPtr ItemByIndex(qint16 position) const
    {
        if (!m_entries || position < 1 || size_t(position) > m_entries->ordered.size())
            return nullptr;
        return m_entries->ordered[size_t(position) - 1].item;
    }

    ItemPtr ItemByKey(const QString &key) const
    {
        if (!m_entries)
            return nullptr;
        return m_entries->byKey.value(fold(key));
    }

    bool IsEmpty() const { return Count() < 1; }

    // The items in position order, taken when asked: changing the collection
    // afterwards does not disturb a walk over them.
    std::vector<ItemPtr> NewEnum() const
    {
        std::vector<ItemPtr> items;
        if (!m_entries)
            return items;
        items.reserve(m_entries->ordered.size());
        for (const Entry &e : m_entries->ordered)
            items.push_back(e.item);
        return items;
    }

    // Room for a load of many rows, so that filling does not rehash.
    void reserve(qsizetype count)
    {
        if (!m_entries)
            return;
        m_entries->ordered.reserve(size_t(count));
        m_entries->byKey.reserve(count);
    }

private:
    // The one spelling of a key that the hash holds. Keys built by the
    // service ("TYID=00000042") are upper-case ASCII already and pass as
    // they are, without a copy.
    static QString fold(const QString &key)
    {
        bool ascii = true;
        bool upper = true;
        for (const QChar c : key) {
            const char16_t u = c.unicode();
            if (u >= 0x80) {
                ascii = false;
                break;
            }
            if (u >= u'a' && u <= u'z')
                upper = false;
        }
        if (ascii)
            return upper ? key : key.toUpper();
        return key.toCaseFolded().toUpper();
    }

    struct Entry
    {
        QString key; // folded
        ItemPtr item;
    };
    struct Entries
    {
        std::vector<Entry> ordered;
        QHash<QString, ItemPtr> byKey;
    };
    std::optional<Entries> m_entries;
};

} // namespace service
