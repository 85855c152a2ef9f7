#pragma once

#include "platform/automation/callcontext.h"
#include "services/quarry/core/listitem.h"
#include "services/quarry/masterlists/_clstype.h"

#include <QString>

namespace quarry {

class clsTypeList;

// One entry of a master list: a row of table Type whose Grp is its group's
// id and differs from its own Id. Title and Code write through the list
// that holds the entry.
class clsType : public ListItem<clsType, clsTypeList>, public _clsType
{
public:
    clsType();

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order.
    void Create() override;
    void Destroy() override;
    qint32 Id() const override { return automation::scopedGet(*this, u"Id", m_id); }
    qint32 Group() const override { return automation::scopedGet(*this, u"Group", m_group); }
    QString Title() const override { return automation::scopedGet(*this, u"Title", m_title); }
    void letTitle(const QString &value) override;
    QString Code() const override { return automation::scopedGet(*this, u"Code", m_code); }
    void letCode(const QString &value) override;

    // Component-internal: set by the list, writing nothing.
    void setId(qint32 id) { m_id = id; }
    void setGroup(qint32 group) { m_group = group; }

private:
    void setDefaults();

    qint32 m_id;
    qint32 m_group;
    QString m_title;
    QString m_code;
};

} // namespace quarry
