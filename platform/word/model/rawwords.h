#pragma once

#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <optional>

namespace word {

// RTF control words that the model does not interpret but must write back:
// kept as their RTF text, in the order they were read.
class RawWords
{
public:
    // Adds the word, replacing an earlier word of the same name (for
    // properties where only the last value counts).
    void set(QByteArrayView name, std::optional<int> param);
    // Adds the word after the others, keeping earlier ones of the same name
    // (tab stops and other lists of properties).
    void append(QByteArrayView name, std::optional<int> param);
    // Adds RTF text as it is (a control symbol or a whole group).
    void appendRaw(QByteArrayView rtf);

    bool isEmpty() const { return m_text.isEmpty(); }
    int count() const { return m_count; }
    const QByteArray &text() const { return m_text; }
    void clear();

    bool operator==(const RawWords &other) const { return m_text == other.m_text; }

    // Limit per list, so hostile input cannot grow one format without bound.
    static constexpr int MaxWords = 512;

private:
    // A control word at top level of m_text: where its backslash is and how
    // long its name is.
    struct Word
    {
        qsizetype at;
        qsizetype nameLength;
    };
    // Brings m_words up to the end of m_text.
    void index();

    QByteArray m_text;
    int m_count = 0;
    // The top-level words of m_text[0, m_indexed), so that set() need not
    // rescan the text for every word (implicitly shared: formats are copied
    // a lot while they are read).
    QList<Word> m_words;
    qsizetype m_indexed = 0;
    int m_indexDepth = 0;
};

inline size_t qHash(const RawWords &w, size_t seed = 0)
{
    return qHash(w.text(), seed);
}

} // namespace word
