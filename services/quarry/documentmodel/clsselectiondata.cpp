#include "services/quarry/documentmodel/clsselectiondata.h"

#include "platform/automation/members.h"
#include "services/quarry/quarrytypelibrary.h"
#include "services/quarry/core/quiet.h"

namespace quarry {

clsSelectionData::clsSelectionData()
{
    setDefaults();
}

const automation::ClassInfo &clsSelectionData::automationClass()
{
    using M = automation::Members<clsSelectionData>;
    static const automation::ClassInfo info(typeLibrary(), u"clsSelectionData",
                                            {
                                                M::method("Create", &clsSelectionData::Create),
                                                M::method("Destroy", &clsSelectionData::Destroy),
                                                M::get("Id", &clsSelectionData::Id),
                                                M::get("RecordValue", &clsSelectionData::RecordValue),
                                            });
    return info;
}

void clsSelectionData::setDefaults()
{
    m_id = -1;
    m_recordValue = automation::Variant(QString());
    detach();
}

void clsSelectionData::Create()
{
    quietly([&] { setDefaults(); });
}

void clsSelectionData::Destroy()
{
    quietly([&] { setDefaults(); });
}

qint32 clsSelectionData::Id()
{
    return m_id;
}

automation::Variant clsSelectionData::RecordValue()
{
    return m_recordValue;
}

} // namespace quarry
