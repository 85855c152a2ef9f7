#include "platform/word/export/textdocumentexport.h"

#include "platform/word/model/document.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace word {

namespace {

constexpr qreal pointsOf(int twips)
{
    return twips / 20.0;
}

class Exporter
{
public:
    Exporter(const Document &doc, QTextDocument &out) : m_doc(doc), m_structure(doc.structure()), m_out(out) {}

    void run()
    {
        m_out.clear();
        QTextCursor cursor(&m_out);
        blocks(cursor, m_structure.body, true);
    }

private:
    QTextCharFormat charFormat(const CharFormat &f) const
    {
        QTextCharFormat out;
        const QString family = m_doc.fontName(f);
        if (!family.isEmpty())
            out.setFontFamilies({family});
        out.setFontPointSize(f.pointSize());
        out.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
        out.setFontItalic(f.italic);
        out.setFontStrikeOut(f.strike);
        if (f.underline != Underline::None) {
            out.setFontUnderline(true);
            if (f.underline == Underline::Dotted)
                out.setUnderlineStyle(QTextCharFormat::DotLine);
            else if (f.underline == Underline::Dashed)
                out.setUnderlineStyle(QTextCharFormat::DashUnderline);
            else if (f.underline == Underline::Wave)
                out.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        }
        if (f.position == VerticalPosition::Superscript)
            out.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (f.position == VerticalPosition::Subscript)
            out.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        if (f.caps)
            out.setFontCapitalization(QFont::AllUppercase);
        else if (f.smallCaps)
            out.setFontCapitalization(QFont::SmallCaps);
        const QColor color = m_doc.colors().color(f.color);
        if (color.isValid())
            out.setForeground(color);
        const QColor highlight = m_doc.colors().color(f.highlight);
        if (highlight.isValid())
            out.setBackground(highlight);
        return out;
    }

    QTextBlockFormat blockFormat(const ParaFormat &f) const
    {
        QTextBlockFormat out;
        switch (f.alignment) {
        case Alignment::Left:
            out.setAlignment(Qt::AlignLeft);
            break;
        case Alignment::Center:
            out.setAlignment(Qt::AlignHCenter);
            break;
        case Alignment::Right:
            out.setAlignment(Qt::AlignRight);
            break;
        case Alignment::Justify:
        case Alignment::Distribute:
            out.setAlignment(Qt::AlignJustify);
            break;
        }
        out.setLeftMargin(pointsOf(f.leftIndent));
        out.setRightMargin(pointsOf(f.rightIndent));
        out.setTextIndent(pointsOf(f.firstIndent));
        out.setTopMargin(pointsOf(f.spaceBefore));
        out.setBottomMargin(pointsOf(f.spaceAfter));
        return out;
    }

    void paragraph(QTextCursor &cursor, const Structure::Paragraph &p, bool first)
    {
        const QTextBlockFormat bf = blockFormat(m_doc.paraFormatAt(p.end));
        if (first)
            cursor.setBlockFormat(bf);
        else
            cursor.insertBlock(bf);
        QString run;
        quint32 runFormat = ~0u;
        auto flush = [&] {
            if (!run.isEmpty())
                cursor.insertText(run, charFormat(m_doc.charFormat(runFormat)));
            run.clear();
        };
        for (int i = p.start; i < p.end; ++i) {
            const char16_t c = m_doc.charAt(i);
            QString shown;
            if (c == marks::LineBreak || c == marks::PageBreak || c == marks::ColumnBreak) {
                shown = QChar(QChar::LineSeparator);
            } else if (c == marks::FieldBegin) {
                const Field &f = m_doc.field(m_doc.fieldAt(i));
                if (f.isFormField() && f.formField->type == FormFieldType::CheckBox)
                    shown = f.formField->isChecked() ? QStringLiteral("\u2612") : QStringLiteral("\u2610");
                else if (f.isFormField() && f.formField->type == FormFieldType::DropDown)
                    shown = f.formField->selectedEntry();
            } else if (c == marks::FieldEnd || c == marks::Object) {
                continue;
            } else {
                shown = QChar(c);
            }
            if (shown.isEmpty())
                continue;
            const quint32 fmt = m_doc.charFormatIndexAt(i);
            if (fmt != runFormat)
                flush();
            runFormat = fmt;
            run += shown;
        }
        flush();
    }

    void table(QTextCursor &cursor, int index)
    {
        const Structure::Table &t = m_structure.tables[size_t(index)];
        int columns = 1;
        for (int r : t.rows)
            columns = std::max(columns, int(m_structure.rows[size_t(r)].cells.size()));
        const RowFormat &firstRow = m_doc.rowFormatAt(m_structure.rows[size_t(t.rows.front())].end);
        QTextTableFormat tf;
        tf.setCellPadding(pointsOf(firstRow.gap));
        tf.setCellSpacing(0);
        tf.setBorder(0);
        tf.setBorderCollapse(true);
        QList<QTextLength> widths;
        for (int c = 0; c < columns; ++c) {
            const int w = firstRow.cellWidth(c);
            widths << (w > 0 ? QTextLength(QTextLength::FixedLength, pointsOf(w))
                             : QTextLength(QTextLength::VariableLength, 0));
        }
        tf.setColumnWidthConstraints(widths);
        QTextTable *table = cursor.insertTable(int(t.rows.size()), columns, tf);
        for (int r = 0; r < int(t.rows.size()); ++r) {
            const Structure::Row &row = m_structure.rows[size_t(t.rows[size_t(r)])];
            const RowFormat &rf = m_doc.rowFormatAt(row.end);
            for (int c = 0; c < int(row.cells.size()); ++c) {
                QTextTableCell cell = table->cellAt(r, c);
                if (c < int(rf.cells.size()))
                    cell.setFormat(cellFormat(rf.cells[size_t(c)]));
                QTextCursor inCell = cell.firstCursorPosition();
                blocks(inCell, m_structure.cells[size_t(row.cells[size_t(c)])].blocks, true);
            }
        }
        cursor = table->lastCursorPosition();
        cursor.movePosition(QTextCursor::NextBlock);
    }

    QTextTableCellFormat cellFormat(const CellFormat &c) const
    {
        QTextTableCellFormat f;
        auto edge = [](const Border &b) { return b.isVisible() ? std::max(pointsOf(b.width), 0.5) : 0.0; };
        f.setTopBorder(edge(c.top));
        f.setLeftBorder(edge(c.left));
        f.setBottomBorder(edge(c.bottom));
        f.setRightBorder(edge(c.right));
        for (const Border *b : {&c.top, &c.left, &c.bottom, &c.right}) {
            if (b->isVisible()) {
                f.setBorderBrush(Qt::black);
                break;
            }
        }
        f.setTopBorderStyle(c.top.isVisible() ? QTextFrameFormat::BorderStyle_Solid
                                              : QTextFrameFormat::BorderStyle_None);
        f.setLeftBorderStyle(c.left.isVisible() ? QTextFrameFormat::BorderStyle_Solid
                                                : QTextFrameFormat::BorderStyle_None);
        f.setBottomBorderStyle(c.bottom.isVisible() ? QTextFrameFormat::BorderStyle_Solid
                                                    : QTextFrameFormat::BorderStyle_None);
        f.setRightBorderStyle(c.right.isVisible() ? QTextFrameFormat::BorderStyle_Solid
                                                  : QTextFrameFormat::BorderStyle_None);
        if (c.verticalAlignment == VerticalAlignment::Center)
            f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        else if (c.verticalAlignment == VerticalAlignment::Bottom)
            f.setVerticalAlignment(QTextCharFormat::AlignBottom);
        return f;
    }

    void blocks(QTextCursor &cursor, const std::vector<Structure::Block> &list, bool first)
    {
        for (const Structure::Block &b : list) {
            if (b.isTable) {
                table(cursor, b.index);
                first = true; // the block after a table is already there
                continue;
            }
            const Structure::Paragraph &p = m_structure.paragraphs[size_t(b.index)];
            // The final paragraph mark of the story shows only when it holds text.
            paragraph(cursor, p, first);
            first = false;
        }
    }

    const Document &m_doc;
    const Structure &m_structure;
    QTextDocument &m_out;
};

} // namespace

void TextDocumentExport::fill(const Document &doc, QTextDocument &out)
{
    Exporter(doc, out).run();
}

} // namespace word
