#pragma once

#include "platform/word/model/formfield.h"
#include "platform/word/model/structure.h"

#include <optional>

namespace word {

class Document;

// How form fields take edits from a user: a field is edited as a field.
// Text goes into a text field's result, never into its marks; a check box
// and a drop-down take no text; an edit that would cut a field's marks
// first selects the whole field. These helpers find the fields involved.
class FieldRules
{
public:
    struct Span
    {
        int id = -1;
        FormFieldType type = FormFieldType::Text;
        int begin = 0; // FieldBegin mark
        int end = 0;   // FieldEnd mark
        int resultStart() const { return begin + 1; }
        int afterField() const { return end + 1; }
    };

    explicit FieldRules(const Document &doc);

    // The innermost form field whose result holds all of [start, end]:
    // begin < start and end <= the FieldEnd mark.
    std::optional<Span> holding(int start, int end) const;
    std::optional<Span> holding(int pos) const { return holding(pos, pos); }
    // A check box or drop-down that [start, end] lies on (from its first
    // mark to just after its last).
    std::optional<Span> boxAt(int start, int end) const;
    // The form field whose FieldEnd mark is at pos - 1 (a backspace at pos
    // would cut it) or whose FieldBegin mark is at pos (a delete would).
    std::optional<Span> endingBefore(int pos) const;
    std::optional<Span> beginningAt(int pos) const;
    // The next form field after pos (or before it, going back), wrapping
    // around the story; nothing when there are none.
    std::optional<Span> next(int pos, bool backward) const;
    std::optional<Span> first() const;

    // A text field showing nothing but the placeholder of an empty result.
    bool showsPlaceholder(const Span &f) const;
    int resultLength(const Span &f) const { return f.end - f.begin - 1; }

private:
    Span spanOf(const Structure::FieldSpan &f) const;
    const Document &m_doc;
};

} // namespace word
