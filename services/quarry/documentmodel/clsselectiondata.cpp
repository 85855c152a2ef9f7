#include "services/quarry/documentmodel/clsselectiondata.h"

#include "platform/automation/members.h"
#include "services/common/itemmembers.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

clsSelectionData::clsSelectionData()
{
    setDefaults();
}

const automation::ClassInfo &clsSelectionData::automationClass()
{
    using M = automation::Members<clsSelectionData>;
    using P = service::ItemMembers<clsSelectionData>;
    static const automation::ClassInfo info(typeLibrary(), u"clsSelectionData",
                                            service::memberTable({
                                                M::method("Create", &clsSelectionData::Create),
                                                M::method("Destroy", &clsSelectionData::Destroy),
                                                P::readOnly<&clsSelectionData::m_id>("Id"),
                                                P::readOnly<&clsSelectionData::m_recordValue>("RecordValue"),
                                            }));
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

} // namespace quarry
