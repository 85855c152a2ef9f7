#pragma once

#include <QHash>
#include <vector>

namespace word {

// Keeps one copy of each distinct value and hands out stable indices, so the
// story can carry a small index per code unit instead of a whole format.
template <typename T>
class Interner
{
public:
    Interner() { intern(T()); }

    quint32 intern(const T &value)
    {
        const auto it = m_index.constFind(value);
        if (it != m_index.constEnd())
            return *it;
        const quint32 i = quint32(m_values.size());
        m_values.push_back(value);
        m_index.insert(value, i);
        return i;
    }

    const T &at(quint32 i) const { return i < m_values.size() ? m_values[i] : m_values[0]; }
    size_t size() const { return m_values.size(); }

private:
    std::vector<T> m_values;
    QHash<T, quint32> m_index;
};

} // namespace word
