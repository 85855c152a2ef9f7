#pragma once

#include <QString>
#include <QStringView>
#include <QUuid>

#include <optional>

namespace automation {

namespace detail {

consteval uint hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return uint(c - '0');
    if (c >= 'A' && c <= 'F')
        return uint(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return uint(c - 'a' + 10);
    throw "not a hexadecimal digit"; // makes the constant expression ill-formed
}

consteval uint hexField(const char *text, int begin, int digits)
{
    uint v = 0;
    for (int i = 0; i < digits; ++i)
        v = (v << 4) | hexValue(text[begin + i]);
    return v;
}

} // namespace detail

// A class, interface or library id written as the platform writes it,
// "{1024B1BE-FE40-11D2-A411-00C0DFE69A71}", turned into a QUuid while
// compiling: a typing error in an id is a compile error, and the source
// shows the id in the form the type library lists it.
consteval QUuid guid(const char (&text)[39])
{
    if (text[0] != '{' || text[9] != '-' || text[14] != '-' || text[19] != '-' || text[24] != '-' || text[37] != '}')
        throw "a GUID is written {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
    using detail::hexField;
    return QUuid(hexField(text, 1, 8), ushort(hexField(text, 10, 4)), ushort(hexField(text, 15, 4)),
                 uchar(hexField(text, 20, 2)), uchar(hexField(text, 22, 2)), uchar(hexField(text, 25, 2)),
                 uchar(hexField(text, 27, 2)), uchar(hexField(text, 29, 2)), uchar(hexField(text, 31, 2)),
                 uchar(hexField(text, 33, 2)), uchar(hexField(text, 35, 2)));
}

// "{1024B1BE-FE40-11D2-A411-00C0DFE69A71}": braces, upper case, the form of
// the registry's key names.
QString guidText(const QUuid &id);

// Reads an id with braces, in either case. Text without braces, with
// blanks or of the wrong length is not an id.
std::optional<QUuid> parseGuid(QStringView text);

} // namespace automation
