#include "platform/word/automation/columnsobject.h"

#include "platform/word/automation/argumentvalues.h"
#include "platform/word/automation/columnobject.h"
#include "platform/word/automation/worderror.h"

#include "platform/automation/members.h"

namespace wordauto {

const automation::ClassInfo &ColumnsObject::automationClass()
{
    using M = automation::Members<ColumnsObject>;
    static const automation::ClassInfo
        info(QStringLiteral("Columns"), {
                                            M::get("Count", &ColumnsObject::Count),
                                            M::get("Item", &ColumnsObject::Item, {"Index"}).id(automation::DispIdValue),
                                        });
    return info;
}

qint32 ColumnsObject::Count() const
{
    return m_table->columnCount();
}

std::shared_ptr<ColumnObject> ColumnsObject::Item(const automation::Variant &Index) const
{
    const int i = ArgumentValues::integer(Index, 0);
    if (i < 1 || i > m_table->columnCount())
        throw WordError::noSuchMember();
    return std::make_shared<ColumnObject>(m_table, i);
}

} // namespace wordauto
