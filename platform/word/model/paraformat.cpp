#include "platform/word/model/paraformat.h"

namespace word {

size_t qHash(const ParaFormat &f, size_t seed)
{
    return qHashMulti(seed, int(f.alignment), f.depth, f.style, f.leftIndent, f.rightIndent, f.firstIndent,
                      f.spaceBefore, f.spaceAfter, f.lineSpacing, f.lineMultiple, f.extra);
}

} // namespace word
