#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace word {

class Document;

// Prints a document page by page as the view shows it (the same layout and
// the same painter), through Qt Print Support. Printing is synchronous: when
// a call returns, every page has gone to the printer or the file, so a
// caller may close the document at once.
class DocumentPrinter
{
public:
    // Every page, or the printer's page range when it has one, in the
    // printer's number of copies (collated). False with *error set when the
    // printer cannot be started or fails.
    static bool print(const Document &doc, QPrinter &printer, QString *error = nullptr);
    // To a PDF file, created or overwritten.
    static bool printToPdf(const Document &doc, const QString &pdfFile, QString *error = nullptr);
    // To the default printer: the system's, or, when the environment names
    // a folder in TARVEL_PRINT_PDF_DIR (tests, machines without a printer), a new
    // PDF file in that folder named after the job. *where tells the printer
    // or the file.
    static bool printToDefault(const Document &doc, const QString &jobName, int copies = 1, QString *where = nullptr,
                               QString *error = nullptr);
    // Asks with the print dialog, then prints; false when cancelled or failed.
    static bool printWithDialog(const Document &doc, QWidget *parent, QString *error = nullptr);
};

} // namespace word
