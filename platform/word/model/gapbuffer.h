#pragma once

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace word {

// An array with a gap at the place last edited, so that typing moves only
// what lies between the last edit and this one instead of everything after
// it, whatever the document's size. Reading an element costs a comparison
// with the gap; constData() closes the gap (moves it to the end) for a
// contiguous view, valid until the next change. Const members may move the
// gap, so one buffer is used from one thread at a time, like its document.
template <typename T>
class GapBuffer
{
    static_assert(std::is_trivially_copyable_v<T>);

public:
    GapBuffer() = default;
    // A copy holds the elements in one piece, its gap at the end; explicit,
    // so that a buffer is copied only where that is meant.
    explicit GapBuffer(const GapBuffer &other) : m_version(other.m_version)
    {
        const qsizetype n = other.size();
        if (n > 0) {
            m_buf.resize(n);
            const qsizetype head = other.m_gapStart;
            std::memcpy(static_cast<void *>(m_buf.data()), other.m_buf.data(), size_t(head) * sizeof(T));
            std::memcpy(static_cast<void *>(m_buf.data() + head), other.m_buf.data() + other.m_gapEnd,
                        size_t(n - head) * sizeof(T));
        }
        m_gapStart = m_gapEnd = n;
    }
    GapBuffer &operator=(const GapBuffer &) = delete;

    // A position for the calls written against std::vector (begin() + n).
    struct Index
    {
        qsizetype at;
        Index operator+(qsizetype n) const { return Index{at + n}; }
    };

    qsizetype size() const { return qsizetype(m_buf.size()) - gap(); }
    bool empty() const { return size() == 0; }
    bool isEmpty() const { return empty(); }
    Index begin() const { return Index{0}; }
    Index end() const { return Index{size()}; }

    const T &operator[](qsizetype i) const { return m_buf[size_t(i < m_gapStart ? i : i + gap())]; }
    T &operator[](qsizetype i)
    {
        changed();
        return m_buf[size_t(i < m_gapStart ? i : i + gap())];
    }

    // The elements in one piece.
    const T *constData() const
    {
        moveGap(size());
        return m_buf.data();
    }
    const T *data() const { return constData(); }
    T *data()
    {
        changed();
        moveGap(size());
        return m_buf.data();
    }

    void reserve(qsizetype n)
    {
        if (n > qsizetype(m_buf.size()))
            grow(n - size());
    }
    void clear()
    {
        changed();
        m_buf.clear();
        m_gapStart = m_gapEnd = 0;
    }

    void insert(qsizetype pos, const T *values, qsizetype n)
    {
        T *at = openGap(pos, n);
        std::memcpy(static_cast<void *>(at), values, size_t(n) * sizeof(T));
    }
    void insert(qsizetype pos, qsizetype n, const T &value) { std::fill_n(openGap(pos, n), n, value); }
    void insert(qsizetype pos, const T &value) { *openGap(pos, 1) = value; }
    void insert(Index pos, qsizetype n, const T &value) { insert(pos.at, n, value); }
    void insert(Index pos, const T &value) { insert(pos.at, value); }
    void push_back(const T &value) { insert(size(), value); }
    void append(const T *values, qsizetype n) { insert(size(), values, n); }

    void erase(qsizetype pos, qsizetype n)
    {
        if (n <= 0)
            return;
        changed();
        moveGap(pos);
        m_gapEnd += n;
    }

    // Counts changes, for what is derived from the elements.
    quint64 version() const { return m_version; }

private:
    void changed() { ++m_version; }

    qsizetype gap() const { return m_gapEnd - m_gapStart; }

    void moveGap(qsizetype pos) const
    {
        if (pos == m_gapStart)
            return;
        T *b = m_buf.data();
        if (pos < m_gapStart) {
            const qsizetype count = m_gapStart - pos;
            std::memmove(static_cast<void *>(b + m_gapEnd - count), b + pos, size_t(count) * sizeof(T));
            m_gapEnd -= count;
        } else {
            const qsizetype count = pos - m_gapStart;
            std::memmove(static_cast<void *>(b + m_gapStart), b + m_gapEnd, size_t(count) * sizeof(T));
            m_gapEnd += count;
        }
        m_gapStart = pos;
    }

    // Makes room for at least `more` elements in the gap, half as much
    // again as the buffer holds so that appending stays linear.
    void grow(qsizetype more)
    {
        const qsizetype length = size();
        const qsizetype capacity = std::max<qsizetype>({length + more, qsizetype(m_buf.size()) * 3 / 2, 16});
        // Grown in place where the allocator can (large blocks are remapped,
        // not copied), then what follows the gap goes to the new end.
        const qsizetype tail = m_buf.size() - m_gapEnd;
        m_buf.resize(capacity);
        if (tail > 0)
            std::memmove(static_cast<void *>(m_buf.data() + capacity - tail), m_buf.data() + m_gapEnd,
                         size_t(tail) * sizeof(T));
        m_gapEnd = capacity - tail;
    }

    T *openGap(qsizetype pos, qsizetype n)
    {
        changed();
        if (gap() < n)
            grow(n);
        moveGap(pos);
        T *at = m_buf.data() + m_gapStart;
        m_gapStart += n;
        return at;
    }

    // Room for elements left as allocated: the gap is never read, so it is
    // not filled either.
    class Storage
    {
    public:
        Storage() = default;
        Storage(const Storage &) = delete;
        Storage &operator=(const Storage &) = delete;
        ~Storage() { std::free(m_data); }
        void swap(Storage &other) noexcept
        {
            std::swap(m_data, other.m_data);
            std::swap(m_size, other.m_size);
        }
        void clear() { Storage().swap(*this); }
        void resize(qsizetype n)
        {
            T *grown = static_cast<T *>(std::realloc(static_cast<void *>(m_data), size_t(n) * sizeof(T)));
            if (!grown)
                throw std::bad_alloc();
            m_data = grown;
            m_size = n;
        }
        T *data() const { return m_data; }
        qsizetype size() const { return m_size; }
        T &operator[](size_t i) const { return m_data[i]; }

    private:
        T *m_data = nullptr;
        qsizetype m_size = 0;
    };

    mutable Storage m_buf; // [0, gapStart) and [gapEnd, size) hold the elements
    mutable qsizetype m_gapStart = 0;
    mutable qsizetype m_gapEnd = 0;
    quint64 m_version = 0;
};

// The story's code units: a gap buffer that also shows itself as a QString
// (made on demand and kept until the text changes) for the callers that
// search or lay out the whole story.
class StoryText : public GapBuffer<QChar>
{
public:
    StoryText() = default;
    explicit StoryText(const StoryText &other) : GapBuffer(other) {}
    StoryText &operator=(const StoryText &) = delete;
    ~StoryText() = default;

    StoryText &operator+=(QChar c)
    {
        push_back(c);
        return *this;
    }
    void append(const QString &s) { GapBuffer::append(s.constData(), s.size()); }

    const QString &string() const
    {
        if (m_stringVersion != version() || m_string.size() != size()) {
            m_string = QString(constData(), size());
            m_stringVersion = version();
        }
        return m_string;
    }
    operator const QString &() const { return string(); }

private:
    mutable QString m_string;
    mutable quint64 m_stringVersion = ~quint64(0);
};

} // namespace word
