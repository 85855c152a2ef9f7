#include "platform/word/automation/columnobject.h"

#include "platform/word/automation/argumentvalues.h"
#include "platform/word/automation/worderror.h"

#include "platform/automation/members.h"
#include "platform/word/model/document.h"

namespace wordauto {

const automation::ClassInfo &ColumnObject::automationClass()
{
    using M = automation::Members<ColumnObject>;
    static const automation::ClassInfo info(QStringLiteral("Column"), {
                                                                          M::method("SetWidth", &ColumnObject::SetWidth,
                                                                                    {"ColumnWidth", "RulerStyle"}),
                                                                          M::get("Width", &ColumnObject::Width),
                                                                          M::let("Width", &ColumnObject::letWidth),
                                                                          M::get("Index", &ColumnObject::Index),
                                                                      });
    return info;
}

void ColumnObject::SetWidth(const automation::Variant &ColumnWidth, const automation::Variant &)
{
    const auto twips = ArgumentValues::measureTwips(ColumnWidth);
    if (!twips)
        throw automation::Error::argumentNotOptional();
    if (!m_table->document().setColumnWidth(m_table->index(), m_index - 1, std::max(*twips, 20)))
        throw WordError::noSuchMember();
    m_table->doc()->changed();
}

double ColumnObject::Width() const
{
    const word::Document &d = m_table->document();
    const int cell = m_table->cell(0, m_index - 1);
    const auto &s = d.structure();
    const auto &row = s.rows[size_t(s.cells[size_t(cell)].row)];
    return d.rowFormatAt(row.end).cellWidth(m_index - 1) / 20.0;
}

void ColumnObject::letWidth(const automation::Variant &value)
{
    SetWidth(value, automation::Variant());
}

} // namespace wordauto
