#include "platform/word/view/printing/documentprinter.h"

#include "platform/word/model/document.h"
#include "platform/word/view/layout/documentlayout.h"
#include "platform/word/view/printing/printdestination.h"
#include "platform/word/view/render/pagepainter.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace word {

namespace {

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

QPageLayout pageLayoutOf(const DocumentLayout::Page &page)
{
    // Twips to points; a page wider than high prints in landscape.
    const QSizeF points = page.size / 20.0;
    const bool landscape = points.width() > points.height();
    const QSizeF portrait = landscape ? points.transposed() : points;
    const QPageSize size(portrait, QPageSize::Point, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Point);
}

} // namespace

bool DocumentPrinter::print(const Document &doc, QPrinter &printer, QString *error)
{
    const DocumentLayout layout(doc);
    const int count = layout.pageCount();
    int first = 1;
    int last = count;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::clamp(printer.fromPage(), 1, count);
        last = std::clamp(printer.toPage() > 0 ? printer.toPage() : count, first, count);
    }
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(layout.page(first - 1)));
    QPainter painter;
    if (!painter.begin(&printer)) {
        const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        return fail(error, QStringLiteral("The printer \"%1\" could not be started.").arg(where));
    }
    PagePainter::Options options;
    options.shadeFormFields = false;
    options.paintBackground = false;
    // A printer that cannot make copies itself (a PDF file) gets them page by page.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::clamp(printer.copyCount(), 1, 999);
    bool firstPage = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (int i = first - 1; i < last; ++i) {
            if (!firstPage) {
                printer.setPageLayout(pageLayoutOf(layout.page(i)));
                if (!printer.newPage()) {
                    painter.end();
                    return fail(error, QStringLiteral("The printer stopped before page %1.").arg(i + 1));
                }
            }
            firstPage = false;
            painter.save();
            const qreal s = printer.resolution() / 1440.0;
            painter.scale(s, s);
            PagePainter::paint(painter, layout, i, options);
            painter.restore();
        }
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return fail(error, QStringLiteral("The printer reported an error while printing."));
    return true;
}

namespace {

bool printPdf(const Document &doc, const QString &pdfFile, int copies, QString *error)
{
    if (pdfFile.isEmpty())
        return fail(error, QStringLiteral("No file was given to print to."));
    if (QFileInfo(pdfFile).isDir())
        return fail(error, QStringLiteral("\"%1\" is a folder; the PDF file cannot be written there.").arg(pdfFile));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfFile);
    printer.setDocName(QFileInfo(pdfFile).completeBaseName());
    printer.setCopyCount(std::max(1, copies));
    QString why;
    if (!DocumentPrinter::print(doc, printer, &why))
        return fail(error, QStringLiteral("The PDF file \"%1\" could not be written: %2").arg(pdfFile, why));
    if (QFileInfo(pdfFile).size() <= 0)
        return fail(error, QStringLiteral("The PDF file \"%1\" could not be written.").arg(pdfFile));
    return true;
}

} // namespace

bool DocumentPrinter::printToPdf(const Document &doc, const QString &pdfFile, QString *error)
{
    return printPdf(doc, pdfFile, 1, error);
}

bool DocumentPrinter::printToDefault(const Document &doc, const QString &jobName, int copies, QString *where,
                                     QString *error)
{
    const QString folder = PrintDestination::folder();
    if (!folder.isEmpty()) {
        const QString file = PrintDestination::reserveFile(folder, jobName, error);
        if (file.isEmpty())
            return false;
        if (where)
            *where = file;
        return printPdf(doc, file, copies, error);
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return fail(error, QStringLiteral("There is no printer to print to."));
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(PrintDestination::fileStem(jobName));
    printer.setCopyCount(std::max(1, copies));
    if (where)
        *where = info.printerName();
    return print(doc, printer, error);
}

bool DocumentPrinter::printWithDialog(const Document &doc, QWidget *parent, QString *error)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return fail(error, QString());
    return print(doc, printer, error);
}

} // namespace word
