#pragma once

#include "services/quarry/core/listitem.h"

#include <QString>

#include <memory>

namespace quarry {

class clsGroupList;
class clsTypeList;

// One master-list group: the row of table Type whose Grp equals its Id.
// Its entries are reached through TypeList, made on first use and kept.
class clsGroup : public ListItem<clsGroup, clsGroupList>
{
public:
    clsGroup();
    ~clsGroup() override;

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order.
    void Create();
    void Destroy();
    void Delete();
    std::shared_ptr<clsTypeList> TypeList();
    qint32 Id() const { return m_id; }
    qint32 Group() const { return m_group; }
    QString Title() const { return m_title; }
    void letTitle(const QString &value);
    QString Code() const { return m_code; }
    void letCode(const QString &value);

    // Component-internal: set by the list, writing nothing.
    void setId(qint32 id) { m_id = id; }
    void setGroup(qint32 group) { m_group = group; }

private:
    void setDefaults();
    // The entry list as TypeList makes it: the group's entries, read-only.
    void makeEntryList();

    qint32 m_id;
    qint32 m_group;
    QString m_title;
    QString m_code;
    std::shared_ptr<clsTypeList> m_entries;
};

} // namespace quarry
