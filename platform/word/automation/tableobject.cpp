#include "platform/word/automation/tableobject.h"

#include "platform/word/automation/argumentvalues.h"
#include "platform/word/automation/bordersobject.h"
#include "platform/word/automation/cellobject.h"
#include "platform/word/automation/columnsobject.h"
#include "platform/word/automation/rangeobject.h"

#include "platform/automation/members.h"
#include "platform/word/editing/selection.h"
#include "platform/word/model/document.h"

namespace wordauto {

const automation::ClassInfo &TableObject::automationClass()
{
    using M = automation::Members<TableObject>;
    static const automation::ClassInfo info(QStringLiteral("Table"),
                                            {
                                                M::method("AutoFormat", &TableObject::AutoFormat,
                                                          {"Format", "ApplyBorders", "ApplyShading", "ApplyFont",
                                                           "ApplyColor", "ApplyHeadingRows", "ApplyLastRow",
                                                           "ApplyFirstColumn", "ApplyLastColumn", "AutoFit"}),
                                                M::get("Columns", &TableObject::Columns),
                                                M::method("Cell", &TableObject::Cell, {"Row", "Column"}),
                                                M::get("Borders", &TableObject::Borders),
                                                M::get("Range", &TableObject::Range),
                                                M::get("RowCount", &TableObject::RowCount),
                                                M::method("Select", &TableObject::Select),
                                            });
    return info;
}

void TableObject::AutoFormat(const automation::Variant &Format, const automation::Variant &ApplyBorders,
                             const automation::Variant &, const automation::Variant &, const automation::Variant &,
                             const automation::Variant &, const automation::Variant &, const automation::Variant &,
                             const automation::Variant &, const automation::Variant &)
{
    if (!ArgumentValues::flag(ApplyBorders, true))
        return;
    const word::Border border = ArgumentValues::integer(Format, 0) == 0 ? word::Border() : word::Border::single();
    word::Document &d = m_table->document();
    const int table = m_table->index();
    const int rows = m_table->rowCount();
    const int columns = m_table->columnCount();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            d.setOutsideBorders(table, r, r, c, c, border);
    m_table->doc()->changed();
}

std::shared_ptr<ColumnsObject> TableObject::Columns() const
{
    m_table->index();
    return std::make_shared<ColumnsObject>(m_table);
}

std::shared_ptr<CellObject> TableObject::Cell(const automation::Variant &Row, const automation::Variant &Column) const
{
    const int row = ArgumentValues::integer(Row, 0);
    const int column = ArgumentValues::integer(Column, 0);
    m_table->cell(row - 1, column - 1); // fails for a cell that is not there
    return std::make_shared<CellObject>(m_table, row, column);
}

std::shared_ptr<BordersObject> TableObject::Borders() const
{
    m_table->index();
    return std::make_shared<BordersObject>(m_table);
}

std::shared_ptr<RangeObject> TableObject::Range() const
{
    const auto &t = m_table->document().structure().tables[size_t(m_table->index())];
    return std::make_shared<RangeObject>(m_table->doc(), t.start, t.end + 1);
}

qint32 TableObject::RowCount() const
{
    return m_table->rowCount();
}

void TableObject::Select()
{
    const auto &t = m_table->document().structure().tables[size_t(m_table->index())];
    m_table->doc()->selection().select(t.start, t.end + 1);
    m_table->doc()->changed();
}

} // namespace wordauto
