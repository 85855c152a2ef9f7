#pragma once

#include <QByteArray>
#include <QString>

namespace word {

class Document;

// Writes a Document as RTF. A document that was read and not changed is
// written as the very bytes it was read from; otherwise the model is written
// out with everything kept from reading in its place. Text outside ASCII is
// written as \uN? and \, { and } are escaped.
class RtfWriter
{
public:
    struct Options
    {
        bool regenerate = false; // write from the model even when unchanged
    };

    static QByteArray write(const Document &doc);
    static QByteArray write(const Document &doc, const Options &options);
    // Writes to a file through a temporary file and a rename; false with
    // *error set when the file cannot be written.
    static bool writeFile(const Document &doc, const QString &path, QString *error = nullptr);
};

} // namespace word
