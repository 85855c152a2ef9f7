#pragma once

class QTextDocument;

namespace word {

class Document;

// Fills a QTextDocument with what a Document shows: paragraphs with their
// alignment, indents and spacing, runs with their character formats, tables
// (nested ones too) with column widths and cell borders, form fields as the
// word processor shows them. For showing read-only rich text (a notice, a
// glossary definition) in Qt's text widgets.
class TextDocumentExport
{
public:
    static void fill(const Document &doc, QTextDocument &out);
};

} // namespace word
