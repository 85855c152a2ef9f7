#pragma once

#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>
#include <vector>

namespace tessel {

// A control's saved design-time state, as the host keeps it in its window
// definition: values under keys matched without regard to case. A key
// missing from the bag reads as the default the reader gives; a value
// equal to its default is not written (and drops what the key held).
// Header only: hosts and the library share it without linking each other.
class PropertyBag
{
public:
    automation::Variant read(QStringView key, const automation::Variant &defaultValue) const
    {
        const auto *found = find(key);
        return found ? found->second : defaultValue;
    }

    void write(const QString &key, const automation::Variant &value, const automation::Variant &defaultValue)
    {
        erase(key);
        if (!(value == defaultValue))
            m_values.emplace_back(key, value);
    }

    // A value as the host's definition holds it (whatever the default).
    void put(const QString &key, const automation::Variant &value)
    {
        erase(key);
        m_values.emplace_back(key, value);
    }

    bool contains(QStringView key) const { return find(key) != nullptr; }
    bool isEmpty() const { return m_values.empty(); }
    QStringList keys() const
    {
        QStringList result;
        for (const auto &[key, value] : m_values)
            result << key;
        return result;
    }

private:
    const std::pair<QString, automation::Variant> *find(QStringView key) const
    {
        for (const auto &entry : m_values) {
            if (QStringView(entry.first).compare(key, Qt::CaseInsensitive) == 0)
                return &entry;
        }
        return nullptr;
    }
    void erase(QStringView key)
    {
        std::erase_if(m_values, [&](const auto &entry) {
            return QStringView(entry.first).compare(key, Qt::CaseInsensitive) == 0;
        });
    }

    std::vector<std::pair<QString, automation::Variant>> m_values;
};

} // namespace tessel
