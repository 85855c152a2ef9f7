#include "platform/word/model/charformat.h"

namespace word {

size_t qHash(const CharFormat &f, size_t seed)
{
    const quint64 flags = quint64(f.bold) | quint64(f.italic) << 1 | quint64(f.strike) << 2 | quint64(f.hidden) << 3
                          | quint64(f.caps) << 4 | quint64(f.smallCaps) << 5 | quint64(f.underline) << 8
                          | quint64(f.position) << 12;
    return qHashMulti(seed, flags, f.underlineWord, f.font, f.sizeHalfPoints, f.color, f.highlight, f.charStyle,
                      f.extra);
}

} // namespace word
