#pragma once

#include "platform/automation/currency.h"
#include "platform/automation/variant.h"
#include "services/common/listitem.h"
#include "services/hearth/core/ghearth.h"
#include "services/hearth/core/hearthservice.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace hearth {

// The base of Hearth's item classes: the shared one
// (services/common/listitem.h) on Hearth's traits. Its in-list flag is the
// item's AutoUpdate, its owning list the item's Owner (held weakly, so that
// a list released without Destroy is still freed).
template <typename Derived, typename List>
using ListItem = service::ListItem<Derived, List, HearthService>;

using service::Write;

// A title property: the kept text, looked up in the master list while it is
// empty (so an entry that does not exist is looked up on every read). A
// failing lookup travels to the caller.
inline QString keptTitle(QString &kept, qint32 group, qint32 id)
{
    if (kept.isEmpty())
        kept = gHearth::GetTypeTitle(group, id);
    return kept;
}

// How a column's value reaches a property when a list loads its rows: text
// only when neither Null nor empty (else the property keeps its empty
// default), a date only when not Null (else the time of Create stays);
// numbers, currency and yes/no always, so that a Null ends the load there.
inline void loadValue(QString &property, const automation::Variant &v)
{
    if (!v.isEmptyOrNull())
        property = v.toString();
}
inline void loadValue(qint32 &property, const automation::Variant &v)
{
    property = v.toInt32();
}
inline void loadValue(bool &property, const automation::Variant &v)
{
    property = v.toBool();
}
inline void loadValue(automation::Currency &property, const automation::Variant &v)
{
    property = automation::Currency::fromScaled(v.toCurrency());
}
inline void loadValue(QDateTime &property, const automation::Variant &v)
{
    if (!v.isNull())
        property = v.toDateTime();
}

inline automation::Variant columnValue(const QString &v)
{
    return automation::Variant(v);
}
inline automation::Variant columnValue(qint32 v)
{
    return automation::Variant(v);
}
inline automation::Variant columnValue(bool v)
{
    return automation::Variant(v);
}
inline automation::Variant columnValue(automation::Currency v)
{
    return automation::Variant(v);
}
inline automation::Variant columnValue(const QDateTime &v)
{
    return automation::Variant::fromDateTime(v);
}

// One column of a per-party table and the item's property it holds: how a
// load reads it, what Add and the row writer write, and whether the row
// writer writes it. An item class lists its columns (after Id and PartyId)
// in the order Add writes them:
//
//     static const std::vector<ColumnBinding<clsPhone>> columns{
//         ColumnBinding<clsPhone>::of<&clsPhone::m_type>("Type"), ...};
template <typename Item>
struct ColumnBinding
{
    QString column;
    void (*read)(Item &, const automation::Variant &);
    automation::Variant (*write)(const Item &);
    bool updates = true;

    template <auto Field>
    static ColumnBinding of(const char *column, bool updates = true)
    {
        return ColumnBinding{QString::fromLatin1(column),
                             [](Item &item, const automation::Variant &v) { loadValue(item.*Field, v); },
                             [](const Item &item) { return columnValue(item.*Field); }, updates};
    }
};

} // namespace hearth
