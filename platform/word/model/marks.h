#pragma once

// The story is one flat run of UTF-16 code units. Structure lives in the
// stream itself as control characters, the way word processors keep it, so a
// position is a plain integer and bookmarks, fields and cursors stay valid
// while text is edited around them.
namespace word::marks {

constexpr char16_t Paragraph = 0x000D;   // ends a paragraph
constexpr char16_t Cell = 0x0007;        // ends the last paragraph of a table cell
constexpr char16_t Row = 0x0006;         // ends a table row (follows its last cell mark)
constexpr char16_t Section = 0x001D;     // ends a paragraph and the section it closes
constexpr char16_t PageBreak = 0x000C;   // inline page break
constexpr char16_t ColumnBreak = 0x000E; // inline column break
constexpr char16_t LineBreak = 0x000B;   // inline line break
constexpr char16_t FieldBegin = 0x0013;  // start of a field; its result follows
constexpr char16_t FieldEnd = 0x0015;    // end of a field
constexpr char16_t Object = 0xFFFC;      // content kept as read (picture, object, ...)

constexpr bool isParagraphEnd(char16_t c)
{
    return c == Paragraph || c == Cell || c == Row || c == Section;
}

constexpr bool isMark(char16_t c)
{
    return isParagraphEnd(c) || c == PageBreak || c == ColumnBreak || c == LineBreak || c == FieldBegin || c == FieldEnd
           || c == Object;
}

} // namespace word::marks
