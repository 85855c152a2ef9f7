#include "platform/word/rtf/showndocuments.h"

#include "platform/word/model/document.h"

#include <algorithm>
#include <vector>

namespace word {

namespace {

struct Offered
{
    QByteArray bytes;
    std::weak_ptr<const Document> doc;
    quint64 revision = 0;
};

// A few views at a time show documents; the oldest offer goes first.
constexpr size_t kMaximumOffers = 4;

std::vector<Offered> &offers()
{
    thread_local std::vector<Offered> list;
    std::erase_if(list, [](const Offered &o) { return o.doc.expired(); });
    return list;
}

} // namespace

void ShownDocuments::offer(const QByteArray &bytes, const std::shared_ptr<const Document> &doc, quint64 revision)
{
    if (!doc || bytes.isEmpty())
        return;
    std::vector<Offered> &list = offers();
    std::erase_if(list, [&](const Offered &o) { return o.doc.lock() == doc; });
    if (list.size() >= kMaximumOffers)
        list.erase(list.begin());
    list.push_back(Offered{bytes, doc, revision});
}

std::unique_ptr<Document> ShownDocuments::copyOf(const QByteArray &bytes)
{
    for (const Offered &o : offers()) {
        const std::shared_ptr<const Document> doc = o.doc.lock();
        // Unchanged: no edit since the reading, still the bytes it was read
        // from, not marked as changed.
        if (doc && doc->revision() == o.revision && !doc->isModified() && doc->originalRtf() == bytes
            && o.bytes == bytes)
            return doc->copy();
    }
    return nullptr;
}

} // namespace word
