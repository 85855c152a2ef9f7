#pragma once

#include "platform/automation/callcontext.h"
#include "services/hearth/core/listitem.h"
#include "services/hearth/details/_clscommpath.h"

#include <vector>

namespace hearth {

class clsCommPathList;

// One communication path of a party (a row of CommPath): its type and the path itself, such as an e-mail or web address.
// Its properties write the row through the list that holds it.
class clsCommPath : public ListItem<clsCommPath, clsCommPathList>, public _clsCommPath
{
public:
    clsCommPath();

    static const automation::ClassInfo &automationClass();
    // Its columns after Id and PartyId, in the order Add writes them.
    static const std::vector<ColumnBinding<clsCommPath>> &columns();

    // Interface members, in interface order.
    void Create() override;
    void Destroy() override;
    qint32 Id() const override { return automation::scopedGet(*this, u"Id", m_id); }
    qint32 Party() const override { return automation::scopedGet(*this, u"Party", m_party); }
    void letParty(qint32 value) override
    {
        const automation::CallScope call(*this, u"Party");
        m_party = value;
    }
    qint32 CommPathType() const override { return automation::scopedGet(*this, u"CommPathType", m_type); }
    void letCommPathType(qint32 value) override;
    QString CommPathTypeText() override;
    QString Title() const override { return automation::scopedGet(*this, u"Title", m_title); }
    void letTitle(const QString &value) override;

    // Component-internal: set by the list, writing nothing.
    void setId(qint32 id) { m_id = id; }
    void setParty(qint32 party) { m_party = party; }

private:
    void setDefaults();

    qint32 m_id;
    qint32 m_party;
    qint32 m_type;
    QString m_title;
    QString m_typeText;
};

} // namespace hearth
