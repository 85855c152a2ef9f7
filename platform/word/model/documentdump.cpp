#include "platform/word/model/documentdump.h"

#include "platform/word/model/document.h"

#include <QCryptographicHash>

namespace word {

namespace {

QString hashOf(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("-");
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12))
           + QLatin1Char('/') + QString::number(bytes.size());
}

QString charText(const CharFormat &f)
{
    QString s;
    if (f.bold)
        s += QLatin1String(" b");
    if (f.italic)
        s += QLatin1String(" i");
    if (f.strike)
        s += QLatin1String(" strike");
    if (f.hidden)
        s += QLatin1String(" v");
    if (f.caps)
        s += QLatin1String(" caps");
    if (f.smallCaps)
        s += QLatin1String(" scaps");
    if (f.underline != Underline::None)
        s += QStringLiteral(" ul%1%2").arg(int(f.underline)).arg(QString::fromLatin1(f.underlineWord));
    if (f.position != VerticalPosition::Normal)
        s += QStringLiteral(" pos%1").arg(int(f.position));
    if (f.font >= 0)
        s += QStringLiteral(" f%1").arg(f.font);
    if (f.sizeHalfPoints != CharFormat::DefaultSize)
        s += QStringLiteral(" fs%1").arg(f.sizeHalfPoints);
    if (f.color)
        s += QStringLiteral(" cf%1").arg(f.color);
    if (f.highlight)
        s += QStringLiteral(" hl%1").arg(f.highlight);
    if (f.charStyle >= 0)
        s += QStringLiteral(" cs%1").arg(f.charStyle);
    if (!f.extra.isEmpty())
        s += QLatin1Char(' ') + QString::fromLatin1(f.extra.text());
    return s;
}

QString paraText(const ParaFormat &f)
{
    return QStringLiteral("al%1 d%2 s%3 li%4 ri%5 fi%6 sb%7 sa%8 sl%9%10 %11")
        .arg(int(f.alignment))
        .arg(f.depth)
        .arg(f.style)
        .arg(f.leftIndent)
        .arg(f.rightIndent)
        .arg(f.firstIndent)
        .arg(f.spaceBefore)
        .arg(f.spaceAfter)
        .arg(f.lineSpacing)
        .arg(f.lineMultiple ? QStringLiteral("m") : QString())
        .arg(QString::fromLatin1(f.extra.text()));
}

QString borderText(const Border &b)
{
    return QStringLiteral("%1:%2:%3:%4:%5:%6")
        .arg(int(b.style))
        .arg(QString::fromLatin1(b.styleWord))
        .arg(b.width)
        .arg(b.color)
        .arg(b.space)
        .arg(QString::fromLatin1(b.extra));
}

QString rowText(const RowFormat &r)
{
    QString s = QStringLiteral("gap%1 left%2 h%3 al%4 hdr%5 keep%6 [%7]")
                    .arg(r.gap)
                    .arg(r.left)
                    .arg(r.height)
                    .arg(int(r.alignment))
                    .arg(r.header)
                    .arg(r.keep)
                    .arg(QString::fromLatin1(r.extra.text()));
    for (const CellFormat &c : r.cells) {
        s += QStringLiteral(" |x%1 va%2 m%3/%4 t%5 l%6 b%7 r%8 %9")
                 .arg(c.rightEdge)
                 .arg(int(c.verticalAlignment))
                 .arg(int(c.horizontalMerge))
                 .arg(int(c.verticalMerge))
                 .arg(borderText(c.top), borderText(c.left), borderText(c.bottom), borderText(c.right))
                 .arg(QString::fromLatin1(c.extra.text()));
    }
    return s;
}

QString sectionText(const SectionFormat &s)
{
    return QStringLiteral("brk%1 w%2 h%3 m%4,%5,%6,%7 land%8 title%9 cols%10 %11")
        .arg(int(s.breakKind))
        .arg(s.pageWidth)
        .arg(s.pageHeight)
        .arg(s.marginLeft)
        .arg(s.marginRight)
        .arg(s.marginTop)
        .arg(s.marginBottom)
        .arg(s.landscape)
        .arg(s.titlePage)
        .arg(s.columns)
        .arg(hashOf(s.extra.text()));
}

QString visible(QStringView text)
{
    QString out;
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            out += QStringLiteral("\\u%1;").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

} // namespace

QString DocumentDump::toText(const Document &doc)
{
    QString out;
    out += QStringLiteral("charset %1 cp%2 deff%3\n")
               .arg(QString::fromLatin1(doc.charsetWord()))
               .arg(doc.ansiCodePage())
               .arg(doc.defaultFont());
    for (const Font &f : doc.fonts().fonts())
        out += QStringLiteral("font %1 '%2' cs%3 cp%4 %5 p%6 %7\n")
                   .arg(f.number)
                   .arg(visible(f.name))
                   .arg(f.charset)
                   .arg(f.codePage)
                   .arg(QString::fromLatin1(f.family))
                   .arg(f.pitch)
                   .arg(hashOf(f.extra));
    int ci = 0;
    for (const ColorEntry &c : doc.colors().entries())
        out += QStringLiteral("color %1 %2 %3,%4,%5 %6\n")
                   .arg(ci++)
                   .arg(c.automatic ? "auto" : "rgb")
                   .arg(c.red)
                   .arg(c.green)
                   .arg(c.blue)
                   .arg(QString::fromLatin1(c.extra));
    const PageSetup &p = doc.pageSetup();
    out += QStringLiteral("page %1x%2 m%3,%4,%5,%6 g%7 land%8 facing%9\n")
               .arg(p.paperWidth)
               .arg(p.paperHeight)
               .arg(p.marginLeft)
               .arg(p.marginRight)
               .arg(p.marginTop)
               .arg(p.marginBottom)
               .arg(p.gutter)
               .arg(p.landscape)
               .arg(p.facingPages);
    out += QStringLiteral("prologue %1\n").arg(hashOf(doc.prologue()));
    out += QStringLiteral("final section %1\n").arg(sectionText(doc.finalSection()));

    const QString &t = doc.text();
    QString run;
    quint32 runFormat = ~0u;
    auto flush = [&] {
        if (!run.isEmpty())
            out += QStringLiteral("  text '%1'%2\n").arg(visible(run), charText(doc.charFormat(runFormat)));
        run.clear();
    };
    for (int i = 0; i < doc.length(); ++i) {
        const char16_t c = t[i].unicode();
        const quint32 fmt = doc.charFormatIndexAt(i);
        if (!marks::isMark(c)) {
            if (fmt != runFormat)
                flush();
            runFormat = fmt;
            run += QChar(c);
            continue;
        }
        flush();
        runFormat = ~0u;
        const QString cf = charText(doc.charFormat(fmt));
        switch (c) {
        case marks::Paragraph:
            out += QStringLiteral("PARA [%1]%2\n").arg(paraText(doc.paraFormatAt(i)), cf);
            break;
        case marks::Cell:
            out += QStringLiteral("CELL [%1]%2\n").arg(paraText(doc.paraFormatAt(i)), cf);
            break;
        case marks::Section:
            out += QStringLiteral("SECT [%1]%2 {%3}\n")
                       .arg(paraText(doc.paraFormatAt(i)), cf, sectionText(doc.sectionFormatAt(i)));
            break;
        case marks::Row:
            out += QStringLiteral("ROW d%1 {%2}%3\n").arg(doc.depthAt(i)).arg(rowText(doc.rowFormatAt(i)), cf);
            break;
        case marks::PageBreak:
            out += QStringLiteral("  page%1\n").arg(cf);
            break;
        case marks::ColumnBreak:
            out += QStringLiteral("  column%1\n").arg(cf);
            break;
        case marks::LineBreak:
            out += QStringLiteral("  line%1\n").arg(cf);
            break;
        default:
            break;
        }
        if (c == marks::FieldBegin) {
            const Field &f = doc.field(doc.fieldAt(i));
            out += QStringLiteral("  FIELD{ '%1' flags %2%3").arg(visible(f.instruction)).arg(hashOf(f.flags), cf);
            if (f.formField) {
                const FormField &ff = *f.formField;
                out += QStringLiteral(" FF t%1 '%2' def'%3' help'%4' stat'%5' fmt'%6' mac'%7'/'%8' oh%9")
                           .arg(int(ff.type))
                           .arg(visible(ff.name), visible(ff.defaultText), visible(ff.helpText), visible(ff.statusText),
                                visible(ff.format), visible(ff.entryMacro), visible(ff.exitMacro))
                           .arg(ff.ownHelp);
                out += QStringLiteral(" os%1 pr%2 rc%3 lb%4 tt%5 ml%6 res%7 dres%8 hps%9")
                           .arg(ff.ownStatus)
                           .arg(ff.protectedField)
                           .arg(ff.recalc)
                           .arg(ff.hasListBox)
                           .arg(ff.textType)
                           .arg(ff.maxLength)
                           .arg(ff.result)
                           .arg(ff.defaultResult)
                           .arg(ff.checkBoxSize);
                out += QStringLiteral(" sz%1 [%2] %3")
                           .arg(ff.sizeMode)
                           .arg(visible(ff.entries.join(QLatin1Char('|'))))
                           .arg(QString::fromLatin1(ff.extra.text()));
            }
            out += QLatin1Char('\n');
        } else if (c == marks::FieldEnd) {
            out += QStringLiteral("  }FIELD%1\n").arg(cf);
        } else if (c == marks::Object) {
            const OpaqueGroup &g = doc.opaque(doc.opaqueAt(i));
            out += QStringLiteral("  OBJECT %1 %2 uc%3 %4%5\n")
                       .arg(int(g.kind))
                       .arg(QString::fromLatin1(g.name))
                       .arg(g.unicodeSkip)
                       .arg(hashOf(g.rtf), cf);
        }
    }
    flush();
    for (const Bookmark &b : doc.bookmarks())
        out += QStringLiteral("bookmark '%1' %2-%3\n").arg(visible(b.name)).arg(b.start).arg(b.end);
    return out;
}

} // namespace word
