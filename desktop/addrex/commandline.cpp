#include "desktop/addrex/commandline.h"

#include "desktop/frame/globals/constants.h"

#include <algorithm>
#include <limits>

namespace addrex {

namespace {

// The leading number of a text as a numeric reading takes it: blanks, a
// sign, decimal digits; the rest is ignored, nothing gives 0. A number
// beyond 32 bits is cut to the limit, so no id wraps round to another.
qint32 leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > qint64(1) << 32)
            value = qint64(1) << 32;
    }
    if (negative)
        value = -value;
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

} // namespace

CommandLine CommandLine::parse(const QString &text)
{
    CommandLine line;
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0)
        return line;
    line.hasVerb = true;
    line.verb = text.left(blank);
    line.partyId = leadingNumber(text.mid(blank + 1));
    return line;
}

qint32 partyTypeOfVerb(const QString &verb)
{
    if (verb == frame::VerbNewOrganisation || verb == frame::VerbEditOrganisation)
        return 1;
    if (verb == frame::VerbNewContact || verb == frame::VerbEditContact)
        return 2;
    if (verb == frame::VerbNewEmployee || verb == frame::VerbEditEmployee)
        return 3;
    return 0;
}

bool isNewVerb(const QString &verb)
{
    return partyTypeOfVerb(verb) != 0 && verb.startsWith(QStringLiteral("New"));
}

} // namespace addrex
