#pragma once

namespace word {

class Document;

// A range of a document's story that follows edits: text inserted at either
// end goes inside it, text deleted around it moves it. The range forgets its
// document when the document is destroyed first.
class TrackedRange
{
public:
    explicit TrackedRange(Document *doc, int start = 0, int end = 0);
    TrackedRange(const TrackedRange &other);
    TrackedRange &operator=(const TrackedRange &other);
    ~TrackedRange();

    Document *document() const { return m_doc; }
    int start() const { return m_start; }
    int end() const { return m_end; }
    void set(int start, int end);

private:
    friend class Document;
    Document *m_doc = nullptr;
    int m_start = 0;
    int m_end = 0;
};

} // namespace word
