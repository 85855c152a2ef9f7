#include "platform/word/view/printing/documentpreview.h"

#include "platform/word/model/document.h"
#include "platform/word/rtf/rtfreader.h"
#include "platform/word/rtf/rtfwriter.h"
#include "platform/word/view/printing/documentprinter.h"

#include <QPrintPreviewWidget>
#include <QPrinter>

namespace word {

DocumentPreview::DocumentPreview(const Document &doc, QWidget *parent) : QPrintPreviewDialog(parent)
{
    RtfReader reader;
    m_copy = reader.read(RtfWriter::write(doc));
    if (!m_copy)
        m_copy = std::make_unique<Document>();
    setWindowTitle(tr("Print Preview"));
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *printer) { DocumentPrinter::print(*m_copy, *printer); });
}

DocumentPreview::~DocumentPreview() = default;

QPrintPreviewWidget *DocumentPreview::previewWidget() const
{
    return findChild<QPrintPreviewWidget *>();
}

int DocumentPreview::pageCount() const
{
    QPrintPreviewWidget *w = previewWidget();
    return w ? w->pageCount() : 0;
}

DocumentPreview *DocumentPreview::open(const Document &doc, QWidget *parent)
{
    auto *preview = new DocumentPreview(doc, parent);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setModal(false);
    preview->showMaximized();
    return preview;
}

} // namespace word
