#pragma once

#include "platform/automation/variant.h"
#include "services/quarry/core/listitem.h"

namespace quarry {

class clsSelectionList;

// One value a field can take: a row of its source table, with the row's Id
// and the text the selection list made of its columns. Read-only.
class clsSelectionData : public ListItem<clsSelectionData, clsSelectionList>
{
public:
    clsSelectionData();

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order.
    void Create();
    void Destroy();
    qint32 Id() const { return m_id; }
    automation::Variant RecordValue() const { return m_recordValue; }

    // Component-internal: set by the list while it fills.
    void setId(qint32 id) { m_id = id; }
    void setRecordValue(const QString &text) { m_recordValue = automation::Variant(text); }

private:
    void setDefaults();

    qint32 m_id;
    automation::Variant m_recordValue;
};

} // namespace quarry
