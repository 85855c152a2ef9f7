#include "platform/word/model/rawwords.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cstring>

namespace word {

namespace {

// The RTF text of a word, built without a string of its own (a format gets
// words for every run of a file).
QByteArrayView wordText(QVarLengthArray<char, 64> &out, QByteArrayView name, std::optional<int> param)
{
    out.clear();
    out.append('\\');
    out.append(name.data(), name.size());
    if (param) {
        char digits[12];
        char *end = digits + sizeof digits;
        char *p = end;
        const int value = *param;
        unsigned v = value < 0 ? 0u - unsigned(value) : unsigned(value);
        do {
            *--p = char('0' + v % 10);
            v /= 10;
        } while (v);
        if (value < 0)
            *--p = '-';
        out.append(p, end - p);
    }
    return QByteArrayView(out.data(), out.size());
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

void RawWords::index()
{
    // The same scan as over the whole text, resumed where the last one
    // stopped: groups are skipped, a backslash and the byte after it are one
    // symbol, a word runs over its letters, a '-' and digits.
    // (Read through constData: the text is often shared with the format it
    // was copied from and must not be copied for a look.)
    const char *t = m_text.constData();
    qsizetype i = m_indexed;
    const qsizetype n = m_text.size();
    while (i < n) {
        const char c = t[i];
        if (c == '{') {
            ++m_indexDepth;
            ++i;
            continue;
        }
        if (c == '}') {
            --m_indexDepth;
            ++i;
            continue;
        }
        if (c == '\\' && i + 1 < n && isLetter(t[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && isLetter(t[j]))
                ++j;
            qsizetype k = j;
            if (k < n && t[k] == '-')
                ++k;
            while (k < n && t[k] >= '0' && t[k] <= '9')
                ++k;
            if (m_indexDepth == 0)
                m_words.append(Word{i, j - i - 1});
            i = k;
            continue;
        }
        if (c == '\\' && i + 1 >= n) {
            m_indexed = i; // a lone backslash pairs with what comes next
            return;
        }
        i += c == '\\' ? 2 : 1;
    }
    m_indexed = n;
}

void RawWords::set(QByteArrayView name, std::optional<int> param)
{
    // Find a word of the same name at top level of the text and replace it.
    index();
    qsizetype found = -1, foundNameEnd = 0;
    qsizetype w = 0;
    for (; w < m_words.size(); ++w) {
        const Word &word = m_words.at(w);
        if (word.nameLength == name.size() && m_text.at(word.at + 1) == name[0]
            && std::memcmp(m_text.constData() + word.at + 1, name.data(), size_t(name.size())) == 0) {
            found = word.at;
            foundNameEnd = found + 1 + word.nameLength;
            break;
        }
    }
    if (found < 0) {
        append(name, param);
        return;
    }
    qsizetype k = foundNameEnd;
    const qsizetype n = m_text.size();
    if (k < n && m_text.at(k) == '-')
        ++k;
    while (k < n && m_text.at(k) >= '0' && m_text.at(k) <= '9')
        ++k;
    QVarLengthArray<char, 64> buffer;
    const QByteArrayView replacement = wordText(buffer, name, param);
    // The same word again (the usual case) changes nothing, and leaves the
    // text shared with the format it was copied from.
    if (QByteArrayView(m_text.constData() + found, k - found) == replacement)
        return;
    m_text.replace(found, k - found, replacement);
    const qsizetype shift = replacement.size() - (k - found);
    const qsizetype after = found + replacement.size();
    // What follows a word is another word, a symbol or a group, so the
    // rest scans as before, only moved; anything else is scanned again.
    const char next = after < m_text.size() ? m_text.at(after) : '\\';
    if (next == '\\' || next == '{' || next == '}') {
        for (qsizetype v = w + 1; v < m_words.size(); ++v)
            m_words[v].at += shift;
        if (m_indexed > found)
            m_indexed += shift;
    } else {
        m_words.resize(std::min(w + 1, m_words.size()));
        m_indexed = std::min(m_indexed, after);
        // The depth at the cut is that of the word: top level.
        m_indexDepth = 0;
    }
}

void RawWords::append(QByteArrayView name, std::optional<int> param)
{
    if (m_count >= MaxWords)
        return;
    QVarLengthArray<char, 64> buffer;
    m_text += wordText(buffer, name, param);
    ++m_count;
}

void RawWords::appendRaw(QByteArrayView rtf)
{
    if (m_count >= MaxWords)
        return;
    // Text that would lengthen a word at the end of the text: that word is
    // scanned again.
    const char first = rtf.isEmpty() ? '\\' : rtf[0];
    if (!m_words.isEmpty() && (isLetter(first) || first == '-' || (first >= '0' && first <= '9'))) {
        const Word &last = m_words.back();
        qsizetype k = last.at + 1 + last.nameLength;
        if (k < m_text.size() && m_text.at(k) == '-')
            ++k;
        while (k < m_text.size() && m_text.at(k) >= '0' && m_text.at(k) <= '9')
            ++k;
        if (k == m_text.size()) {
            m_indexed = last.at;
            m_words.removeLast();
        }
    }
    m_text += rtf;
    ++m_count;
}

void RawWords::clear()
{
    m_text.clear();
    m_count = 0;
    m_words.clear();
    m_indexed = 0;
    m_indexDepth = 0;
}

} // namespace word
