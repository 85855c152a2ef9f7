#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace word {

class Document;

// Reads RTF as word processors write it into a Document. The reader is
// iterative (no recursion), bounds group nesting, \bin lengths and numbers,
// and never runs a field instruction: only a field's shown result is read.
// Whatever the model does not interpret is kept as read, in its place, for
// the writer. A document read and not changed keeps the bytes it came from.
class RtfReader
{
public:
    struct Limits
    {
        int maxDepth = 512; // group nesting
    };

    RtfReader();
    explicit RtfReader(const Limits &limits);

    // The document, or null with errorString() set. Truncated or unbalanced
    // input gives a best-effort document and a warning.
    std::unique_ptr<Document> read(const QByteArray &rtf);

    const QString &errorString() const { return m_error; }
    const QStringList &warnings() const { return m_warnings; }

private:
    Limits m_limits;
    QString m_error;
    QStringList m_warnings;
};

} // namespace word
