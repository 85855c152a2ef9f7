#pragma once

#include <QByteArray>

#include <memory>

namespace word {

class Document;

// Documents read from RTF bytes that a view keeps in memory as they were
// read. A program that shows a file and then opens the same file through
// the word processor (to search and mark it, say) takes a copy of the model
// already in memory in place of reading the file a second time. A document
// is offered while it lives, is not changed and was read from the same
// bytes; a view's thread sees only what that thread offered, as documents
// are used from one thread at a time.
class ShownDocuments
{
public:
    // doc was read from bytes and stood at revision when the reading ended.
    static void offer(const QByteArray &bytes, const std::shared_ptr<const Document> &doc, quint64 revision);
    // A copy of a document offered for these bytes and unchanged since; null
    // when there is none.
    static std::unique_ptr<Document> copyOf(const QByteArray &bytes);
};

} // namespace word
