#pragma once

#include "platform/word/model/rawwords.h"

namespace word {

enum class SectionBreak : quint8 { Page, None, Column, Even, Odd };

// Properties of one section (\sectd ...). Headers and footers and the section
// words the model does not interpret are kept in extra, in their place.
class SectionFormat
{
public:
    SectionBreak breakKind = SectionBreak::Page;
    int pageWidth = 0; // \pgwsxn, 0 when the document's applies
    int pageHeight = 0;
    int marginLeft = 0;
    int marginRight = 0;
    int marginTop = 0;
    int marginBottom = 0;
    bool landscape = false;
    bool titlePage = false;
    int columns = 0; // \cols, 0 when not given
    RawWords extra;

    bool operator==(const SectionFormat &o) const = default;
};

} // namespace word
