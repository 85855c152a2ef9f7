#include "platform/mail/encoding.h"

#include <QList>
#include <QStringView>

namespace mail::encoding {

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

// "%XX" for RFC 2231.
void appendPercentEscaped(uchar c, QByteArray &out)
{
    out.append('%');
    out.append(hexDigits[c >> 4]);
    out.append(hexDigits[c & 0x0f]);
}

bool isLineBreakOrControl(char32_t u)
{
    return u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || u == 0x2028 || u == 0x2029;
}

// The value with every line break and control character as a blank.
QString withoutControls(const QString &value)
{
    QString result = value;
    for (QChar &c : result)
        if (isLineBreakOrControl(c.unicode()))
            c = u' ';
    return result;
}

bool isPrintableAscii(const QString &value)
{
    for (const QChar c : value)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

// The text's characters in UTF-8 pieces of at most 45 bytes (60 base64
// characters), never splitting a character, each as one encoded word.
QList<QByteArray> encodedWords(const QString &text)
{
    QList<QByteArray> words;
    QByteArray piece;
    const auto flush = [&] {
        if (!piece.isEmpty())
            words.append("=?UTF-8?B?" + piece.toBase64() + "?=");
        piece.clear();
    };
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray character = QStringView(text).mid(i, length).toUtf8();
        if (piece.size() + character.size() > 45)
            flush();
        piece.append(character);
        i += length;
    }
    flush();
    return words;
}

bool isAttributeChar(uchar c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '!':
    case '#':
    case '$':
    case '&':
    case '+':
    case '-':
    case '.':
    case '^':
    case '_':
    case '`':
    case '|':
    case '~':
        return true;
    default:
        return false;
    }
}

} // namespace

QByteArray crlfLines(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + utf8.size() / 32 + 2);
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\r') {
            out.append("\r\n");
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out.append("\r\n");
        } else {
            out.append(c);
        }
    }
    if (!out.isEmpty() && !out.endsWith("\r\n"))
        out.append("\r\n");
    return out;
}

void appendQuotedPrintableLine(QByteArrayView line, QByteArray &out)
{
    qsizetype column = 0;
    char piece[3];
    for (qsizetype i = 0; i < line.size(); ++i) {
        const uchar c = uchar(line[i]);
        const bool last = i == line.size() - 1;
        const bool literal = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last);
        qsizetype width = literal ? 1 : 3;
        // A written line holds at most 76 characters, the "=" of a soft
        // break included.
        if (column + width > (last ? 76 : 75)) {
            out.append("=\r\n");
            column = 0;
        }
        if (literal && !(column == 0 && c == '.')) {
            piece[0] = char(c);
            width = 1;
        } else {
            piece[0] = '=';
            piece[1] = hexDigits[c >> 4];
            piece[2] = hexDigits[c & 0x0f];
            width = 3;
        }
        out.append(piece, width);
        column += width;
    }
    out.append("\r\n");
}

QByteArray quotedPrintable(const QString &text)
{
    const QByteArray lines = crlfLines(text);
    QByteArray out;
    out.reserve(lines.size() + lines.size() / 8);
    qsizetype start = 0;
    while (start < lines.size()) {
        const qsizetype end = lines.indexOf("\r\n", start);
        appendQuotedPrintableLine(QByteArrayView(lines).sliced(start, end - start), out);
        start = end + 2;
    }
    return out;
}

QByteArray textHeader(QByteArrayView name, const QString &value)
{
    const QString clean = withoutControls(value);
    QByteArray out = name.toByteArray() + ": ";
    if (isPrintableAscii(clean) && !clean.contains(u"=?") && out.size() + clean.size() <= 78)
        return out + clean.toLatin1() + "\r\n";
    const QList<QByteArray> words = encodedWords(clean);
    if (words.isEmpty())
        return out.trimmed() + "\r\n";
    out.append(words.join("\r\n "));
    out.append("\r\n");
    return out;
}

QByteArray displayName(const QString &name)
{
    const QString clean = withoutControls(name).trimmed();
    if (isPrintableAscii(clean)) {
        QByteArray quoted = "\"";
        for (const QChar c : clean) {
            if (c == u'"' || c == u'\\')
                quoted.append('\\');
            quoted.append(char(c.unicode()));
        }
        return quoted + "\"";
    }
    return encodedWords(clean).join("\r\n ");
}

QByteArray parameter(QByteArrayView attribute, const QString &value)
{
    bool plain = value.size() <= 60 && isPrintableAscii(value);
    for (const QChar c : value)
        if (c == u'"' || c == u'\\')
            plain = false;
    if (plain)
        return ";\r\n " + attribute.toByteArray() + "=\"" + value.toLatin1() + "\"";

    const QByteArray utf8 = value.toUtf8();
    QByteArray encoded;
    for (const char ch : utf8) {
        const uchar c = uchar(ch);
        if (isAttributeChar(c))
            encoded.append(char(c));
        else
            appendPercentEscaped(c, encoded);
    }
    encoded.prepend("UTF-8''");
    if (encoded.size() <= 60)
        return ";\r\n " + attribute.toByteArray() + "*=" + encoded;

    QByteArray out;
    qsizetype start = 0;
    for (int number = 0; start < encoded.size(); ++number) {
        qsizetype length = qMin<qsizetype>(60, encoded.size() - start);
        // Never split a %XX escape between two continuations.
        const qsizetype percent = encoded.lastIndexOf('%', start + length - 1);
        if (percent >= start && percent + 3 > start + length)
            length = percent - start;
        out.append(";\r\n " + attribute.toByteArray() + "*" + QByteArray::number(number)
                   + "*=" + encoded.mid(start, length));
        start += length;
    }
    return out;
}

void appendBase64Lines(QByteArrayView data, QByteArray &out)
{
    const QByteArray text = data.toByteArray().toBase64();
    out.reserve(out.size() + text.size() + text.size() / 38 + 2);
    for (qsizetype start = 0; start < text.size(); start += 76) {
        out.append(QByteArrayView(text).sliced(start, qMin<qsizetype>(76, text.size() - start)));
        out.append("\r\n");
    }
}

} // namespace mail::encoding
