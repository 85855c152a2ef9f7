#include "services/common/objectkey.h"

#include <algorithm>

namespace service {

// Made in one piece: every list builds one key per row it loads.
QString objectKey(QStringView prefix, qint32 id)
{
    char digits[16];
    int length = 0;
    qint64 value = id;
    const bool negative = value < 0;
    if (negative)
        value = -value;
    do {
        digits[length++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    if (negative)
        digits[length++] = '-';
    QString key;
    key.reserve(prefix.size() + 11);
    key += prefix;
    key += QLatin1String("ID=");
    for (int i = length; i < 8; ++i)
        key += u'0';
    for (int i = std::min(length, 8) - 1; i >= 0; --i)
        key += QLatin1Char(digits[i]);
    return key;
}

} // namespace service
