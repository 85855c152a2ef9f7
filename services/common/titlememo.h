#pragma once

#include <QHash>
#include <QString>

namespace service {

// The master-list titles that one load shows: a list of many rows names
// few entries, so each entry (group and id) is looked up once and its
// title kept for the rest of the load. A title that is empty (no such
// entry) is kept too. A lookup that throws keeps nothing and travels to
// the caller. A memo lives as long as one load: an entry renamed later is
// looked up afresh by the next.
class TitleMemo
{
public:
    using Lookup = QString (*)(qint32 group, qint32 id);

    explicit TitleMemo(Lookup lookup) : m_lookup(lookup) {}

    QString title(qint32 group, qint32 id)
    {
        const qint64 key = (qint64(group) << 32) | quint32(id);
        const auto found = m_titles.constFind(key);
        if (found != m_titles.cend())
            return found.value();
        const QString text = m_lookup(group, id);
        m_titles.insert(key, text);
        return text;
    }

private:
    Lookup m_lookup;
    QHash<qint64, QString> m_titles;
};

} // namespace service
