#pragma once

#include <QByteArray>
#include <QString>

namespace word {

// One entry of the font table, under its RTF number.
struct Font
{
    int number = 0;
    QString name;
    int charset = -1;  // \fcharset, -1 when not given
    int codePage = -1; // \cpg, -1 when not given
    QByteArray family; // "froman", "fswiss", ... (without the backslash)
    int pitch = -1;    // \fprq
    QByteArray extra;  // other words and groups of the entry (panose, falt, ...)

    bool operator==(const Font &o) const = default;
};

} // namespace word
