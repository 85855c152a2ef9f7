#include "platform/word/automation/borderobject.h"

#include "platform/automation/members.h"
#include "platform/word/model/document.h"

namespace wordauto {

using word::CellEdge;

const automation::ClassInfo &BorderObject::automationClass()
{
    using M = automation::Members<BorderObject>;
    static const automation::ClassInfo info(QStringLiteral("Border"),
                                            {
                                                M::get("LineStyle", &BorderObject::LineStyle),
                                                M::let("LineStyle", &BorderObject::letLineStyle),
                                            });
    return info;
}

word::Border BorderObject::borderOf(int lineStyle)
{
    word::Border b = word::Border::single();
    switch (lineStyle) {
    case 0:
        return word::Border();
    case 2:
        b.style = word::BorderStyle::Dotted;
        b.styleWord = "brdrdot";
        break;
    case 3:
    case 4:
        b.style = word::BorderStyle::Dashed;
        b.styleWord = "brdrdash";
        break;
    case 7:
        b.style = word::BorderStyle::Double;
        b.styleWord = "brdrdb";
        break;
    default:
        break;
    }
    return b;
}

namespace {

int styleValue(const word::Border &b)
{
    switch (b.style) {
    case word::BorderStyle::None:
        return 0;
    case word::BorderStyle::Dotted:
        return 2;
    case word::BorderStyle::Dashed:
        return 3;
    case word::BorderStyle::Double:
        return 7;
    default:
        return 1;
    }
}

} // namespace

qint32 BorderObject::LineStyle() const
{
    const word::Document &d = m_table->document();
    const auto &s = d.structure();
    const int rows = m_table->rowCount();
    // The style the edge's first cell shows.
    const int row = m_edge == -3 ? rows - 1 : 0;
    const auto &r = s.rows[size_t(s.tables[size_t(m_table->index())].rows[size_t(row)])];
    const word::RowFormat &f = d.rowFormatAt(r.end);
    if (f.cells.empty())
        return 0;
    const word::CellFormat &first = f.cells.front();
    const word::CellFormat &last = f.cells.back();
    switch (m_edge) {
    case -1:
        return styleValue(first.top);
    case -2:
        return styleValue(first.left);
    case -3:
        return styleValue(first.bottom);
    case -4:
        return styleValue(last.right);
    case -5:
        return rows > 1 ? styleValue(first.bottom) : 0;
    default:
        return f.cells.size() > 1 ? styleValue(first.right) : 0;
    }
}

void BorderObject::letLineStyle(qint32 value)
{
    word::Document &d = m_table->document();
    const word::Border border = borderOf(value);
    const int table = m_table->index();
    const int rows = m_table->rowCount();
    const auto &s = d.structure();
    const auto &t = s.tables[size_t(table)];
    std::vector<int> widths;
    for (int r : t.rows)
        widths.push_back(int(s.rows[size_t(r)].cells.size()));
    for (int r = 0; r < rows; ++r) {
        const int columns = widths[size_t(r)];
        for (int c = 0; c < columns; ++c) {
            switch (m_edge) {
            case -1:
                if (r == 0)
                    d.setCellBorder(table, r, c, CellEdge::Top, border);
                break;
            case -2:
                if (c == 0)
                    d.setCellBorder(table, r, c, CellEdge::Left, border);
                break;
            case -3:
                if (r == rows - 1)
                    d.setCellBorder(table, r, c, CellEdge::Bottom, border);
                break;
            case -4:
                if (c == columns - 1)
                    d.setCellBorder(table, r, c, CellEdge::Right, border);
                break;
            case -5:
                if (r < rows - 1)
                    d.setCellBorder(table, r, c, CellEdge::Bottom, border);
                if (r > 0)
                    d.setCellBorder(table, r, c, CellEdge::Top, border);
                break;
            default:
                if (c < columns - 1)
                    d.setCellBorder(table, r, c, CellEdge::Right, border);
                if (c > 0)
                    d.setCellBorder(table, r, c, CellEdge::Left, border);
                break;
            }
        }
    }
    m_table->doc()->changed();
}

} // namespace wordauto
