#include "platform/word/automation/cellobject.h"

#include "platform/word/automation/rangeobject.h"

#include "platform/automation/members.h"
#include "platform/word/editing/selection.h"
#include "platform/word/model/document.h"

namespace wordauto {

const automation::ClassInfo &CellObject::automationClass()
{
    using M = automation::Members<CellObject>;
    static const automation::ClassInfo info(QStringLiteral("Cell"), {
                                                                        M::get("Range", &CellObject::Range),
                                                                        M::get("RowIndex", &CellObject::RowIndex),
                                                                        M::get("ColumnIndex", &CellObject::ColumnIndex),
                                                                        M::method("Select", &CellObject::Select),
                                                                    });
    return info;
}

std::shared_ptr<RangeObject> CellObject::Range() const
{
    const auto [start, end] = m_table->document().cellContent(m_table->cell(m_row - 1, m_column - 1));
    return std::make_shared<RangeObject>(m_table->doc(), start, end);
}

void CellObject::Select()
{
    const auto [start, end] = m_table->document().cellContent(m_table->cell(m_row - 1, m_column - 1));
    m_table->doc()->selection().select(start, end);
    m_table->doc()->changed();
}

} // namespace wordauto
