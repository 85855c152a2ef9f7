#include "platform/word/model/trackedrange.h"

#include "platform/word/model/document.h"

#include <algorithm>

namespace word {

TrackedRange::TrackedRange(Document *doc, int start, int end) : m_doc(doc)
{
    if (m_doc)
        m_doc->attach(this);
    set(start, end);
}

TrackedRange::TrackedRange(const TrackedRange &other) : TrackedRange(other.m_doc, other.m_start, other.m_end) {}

TrackedRange &TrackedRange::operator=(const TrackedRange &other)
{
    if (this == &other)
        return *this;
    if (m_doc != other.m_doc) {
        if (m_doc)
            m_doc->detach(this);
        m_doc = other.m_doc;
        if (m_doc)
            m_doc->attach(this);
    }
    m_start = other.m_start;
    m_end = other.m_end;
    return *this;
}

TrackedRange::~TrackedRange()
{
    if (m_doc)
        m_doc->detach(this);
}

void TrackedRange::set(int start, int end)
{
    const int len = m_doc ? m_doc->length() : 0;
    start = std::clamp(start, 0, len);
    end = std::clamp(end, 0, len);
    if (end < start)
        std::swap(start, end);
    m_start = start;
    m_end = end;
}

} // namespace word
