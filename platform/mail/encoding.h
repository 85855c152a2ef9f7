#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The encodings a message is written in. Every function writes lines that end
// in CR LF and stay within SMTP's line limit, whatever it is given.
namespace mail::encoding {

// Text as lines of its own: every LF, CR LF or lone CR becomes CR LF, and the
// result ends with CR LF unless it is empty.
QByteArray crlfLines(const QString &text);

// One line (without its CR LF) in quoted-printable, appended to `out` with its
// CR LF: soft breaks keep every written line within 76 characters, a blank or
// tab at the end of the line and a "." opening a written line are escaped, so
// a relay that neither pads dots nor keeps trailing blanks changes nothing.
void appendQuotedPrintableLine(QByteArrayView line, QByteArray &out);

// Text (any line ends) in quoted-printable UTF-8 with CR LF lines.
QByteArray quotedPrintable(const QString &text);

// A header line "Name: value" for free text, folded, with CR LF: the value as
// it is when it is printable ASCII and fits, else as RFC 2047 encoded words
// (UTF-8, base64), each within 75 characters and never splitting a
// character. Line breaks and other control characters in the value become
// blanks: no input adds a header line.
QByteArray textHeader(QByteArrayView name, const QString &value);

// A display name for an address header: a quoted string for printable ASCII,
// RFC 2047 encoded words otherwise; line breaks become blanks.
QByteArray displayName(const QString &name);

// A MIME parameter ";" CR LF " name=value", on a line of its own: a quoted
// value when it is short printable ASCII, else RFC 2231 (UTF-8,
// percent-encoded), split into numbered continuations on lines of their own.
QByteArray parameter(QByteArrayView attribute, const QString &value);

// Bytes in base64, 76 characters a line, each line with CR LF. `data` must be
// a multiple of 57 bytes unless it is the last piece of the input.
void appendBase64Lines(QByteArrayView data, QByteArray &out);

// Bytes as uuencoded lines (the length character, then the groups; "`" for
// zero), 45 bytes a line, each line without its line end, passed to `line`.
// `data` must be a multiple of 45 bytes unless it is the last piece.
template <typename LineFunction>
void forEachUuLine(QByteArrayView data, LineFunction line);

char uuChar(int sixBits);

} // namespace mail::encoding

namespace mail::encoding {

inline char uuChar(int sixBits)
{
    return sixBits == 0 ? '`' : char(sixBits + 32);
}

template <typename LineFunction>
void forEachUuLine(QByteArrayView data, LineFunction line)
{
    QByteArray text;
    for (qsizetype start = 0; start < data.size(); start += 45) {
        const QByteArrayView piece = data.sliced(start, qMin<qsizetype>(45, data.size() - start));
        text.clear();
        text.append(uuChar(int(piece.size())));
        for (qsizetype i = 0; i < piece.size(); i += 3) {
            const uchar a = uchar(piece[i]);
            const uchar b = i + 1 < piece.size() ? uchar(piece[i + 1]) : 0;
            const uchar c = i + 2 < piece.size() ? uchar(piece[i + 2]) : 0;
            text.append(uuChar(a >> 2));
            text.append(uuChar(((a & 0x03) << 4) | (b >> 4)));
            text.append(uuChar(((b & 0x0f) << 2) | (c >> 6)));
            text.append(uuChar(c & 0x3f));
        }
        line(QByteArrayView(text));
    }
}

} // namespace mail::encoding
