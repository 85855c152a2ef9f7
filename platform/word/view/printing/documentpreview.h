#pragma once

#include <QPrintPreviewDialog>

#include <memory>

class QPrintPreviewWidget;

namespace word {

class Document;

// The print preview of a document: its pages as they will print, with Qt's
// preview tools (zoom, page setup, print). It shows the document as it is
// when the preview opens (a copy of it), so the original may change or go.
class DocumentPreview : public QPrintPreviewDialog
{
    Q_OBJECT
public:
    explicit DocumentPreview(const Document &doc, QWidget *parent = nullptr);
    ~DocumentPreview() override;

    QPrintPreviewWidget *previewWidget() const;
    int pageCount() const;

    // Opens the preview maximised, not modal; it frees itself when closed.
    static DocumentPreview *open(const Document &doc, QWidget *parent = nullptr);

private:
    std::unique_ptr<Document> m_copy;
};

} // namespace word
