#include "platform/word/view/render/pagepainter.h"

#include "platform/word/view/layout/documentlayout.h"
#include "platform/word/view/layout/paragraphlayout.h"

#include <QPainter>
#include <QPen>
#include <QTextLine>

#include <algorithm>
#include <cmath>

namespace word {

namespace {

constexpr qreal kMarkWidth = 120; // a selected paragraph mark shows this wide

void fillSpan(QPainter &p, const DocumentLayout::PlacedLine &l, const QTextLine &tl, int a, int b, const QColor &color)
{
    if (b <= a)
        return;
    const qreal x1 = l.origin.x() + tl.cursorToX(a);
    const qreal x2 = l.origin.x() + tl.cursorToX(b);
    p.fillRect(QRectF(std::min(x1, x2), l.box.top(), std::abs(x2 - x1), l.box.height()), color);
}

void paintRule(QPainter &p, const DocumentLayout::Rule &r)
{
    QPen pen(r.color);
    pen.setCapStyle(Qt::SquareCap);
    qreal width = r.width;
    switch (r.style) {
    case BorderStyle::Dotted:
        pen.setStyle(Qt::DotLine);
        break;
    case BorderStyle::Dashed:
        pen.setStyle(Qt::DashLine);
        break;
    case BorderStyle::Hairline:
        width = 5;
        break;
    default:
        break;
    }
    if (r.style == BorderStyle::Double) {
        pen.setWidthF(width);
        p.setPen(pen);
        const QPointF d = r.line.dy() == 0 ? QPointF(0, width) : QPointF(width, 0);
        p.drawLine(r.line.translated(-d));
        p.drawLine(r.line.translated(d));
        return;
    }
    pen.setWidthF(width);
    p.setPen(pen);
    p.drawLine(r.line);
}

} // namespace

void PagePainter::paint(QPainter &painter, const DocumentLayout &layout, int pageIndex, const Options &o)
{
    if (pageIndex < 0 || pageIndex >= layout.pageCount())
        return;
    const DocumentLayout::Page &page = layout.page(pageIndex);
    painter.save();
    if (o.paintBackground)
        painter.fillRect(QRectF(QPointF(0, 0), page.size), Qt::white);

    const int selStart = std::min(o.selectionStart, o.selectionEnd);
    const int selEnd = std::max(o.selectionStart, o.selectionEnd);
    for (const DocumentLayout::PlacedLine &l : page.lines) {
        const ParagraphLayout *pl = layout.paragraph(l.paragraph);
        if (!pl)
            continue;
        const QTextLine tl = pl->textLine(l.line);
        if (!tl.isValid())
            continue;
        const int lineStart = tl.textStart();
        const int lineEnd = lineStart + tl.textLength();
        if (o.shadeFormFields) {
            for (const ParagraphLayout::FieldRun &f : pl->fieldRuns()) {
                if (f.type == FormFieldType::CheckBox)
                    continue;
                fillSpan(painter, l, tl, std::max(f.start, lineStart), std::min(f.end, lineEnd), o.fieldShade);
            }
        }
        if (selEnd > selStart && selEnd > pl->start() && selStart <= pl->mark()) {
            const int a = std::max(pl->toLayout(selStart), lineStart);
            const int b = std::min(pl->toLayout(selEnd), lineEnd);
            fillSpan(painter, l, tl, a, b, o.selectionColor);
            const bool lastLine = l.line == pl->lineCount() - 1;
            if (lastLine && selEnd > pl->mark()) {
                const qreal x = l.origin.x() + tl.cursorToX(lineEnd);
                painter.fillRect(QRectF(x, l.box.top(), kMarkWidth, l.box.height()), o.selectionColor);
            }
        }
        tl.draw(&painter, l.origin);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const DocumentLayout::Rule &r : page.rules)
        paintRule(painter, r);
    painter.restore();
}

} // namespace word
