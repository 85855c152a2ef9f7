#include "platform/word/view/editing/fieldrules.h"

#include "platform/word/model/document.h"
#include "platform/word/model/marks.h"

namespace word {

FieldRules::FieldRules(const Document &doc) : m_doc(doc) {}

FieldRules::Span FieldRules::spanOf(const Structure::FieldSpan &f) const
{
    Span s;
    s.id = f.id;
    s.type = m_doc.field(f.id).formField->type;
    s.begin = f.begin;
    s.end = f.end;
    return s;
}

std::optional<FieldRules::Span> FieldRules::holding(int start, int end) const
{
    std::optional<Span> best;
    for (const Structure::FieldSpan &f : m_doc.formFields()) {
        if (f.begin >= start)
            break;
        if (f.end >= 0 && start > f.begin && end <= f.end)
            best = spanOf(f); // later ones begin inside earlier ones: innermost last
    }
    return best;
}

std::optional<FieldRules::Span> FieldRules::boxAt(int start, int end) const
{
    for (const Structure::FieldSpan &f : m_doc.formFields()) {
        if (f.end < 0 || m_doc.field(f.id).formField->type == FormFieldType::Text)
            continue;
        if (start >= f.begin && end <= f.end + 1 && !(start == end && (start == f.begin || start == f.end + 1)))
            return spanOf(f);
    }
    return std::nullopt;
}

std::optional<FieldRules::Span> FieldRules::endingBefore(int pos) const
{
    if (pos <= 0 || pos > m_doc.length() || m_doc.charAt(pos - 1) != marks::FieldEnd)
        return std::nullopt;
    for (const Structure::FieldSpan &f : m_doc.formFields())
        if (f.end == pos - 1)
            return spanOf(f);
    return std::nullopt;
}

std::optional<FieldRules::Span> FieldRules::beginningAt(int pos) const
{
    if (pos < 0 || pos >= m_doc.length() || m_doc.charAt(pos) != marks::FieldBegin)
        return std::nullopt;
    for (const Structure::FieldSpan &f : m_doc.formFields())
        if (f.begin == pos && f.end >= 0)
            return spanOf(f);
    return std::nullopt;
}

std::optional<FieldRules::Span> FieldRules::next(int pos, bool backward) const
{
    const std::vector<Structure::FieldSpan> all = m_doc.formFields();
    std::vector<Structure::FieldSpan> fields;
    for (const Structure::FieldSpan &f : all)
        if (f.end >= 0)
            fields.push_back(f);
    if (fields.empty())
        return std::nullopt;
    if (!backward) {
        for (const Structure::FieldSpan &f : fields)
            if (f.begin >= pos)
                return spanOf(f);
        return spanOf(fields.front());
    }
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
        if (it->end < pos)
            return spanOf(*it);
    return spanOf(fields.back());
}

std::optional<FieldRules::Span> FieldRules::first() const
{
    return next(0, false);
}

bool FieldRules::showsPlaceholder(const Span &f) const
{
    return f.type == FormFieldType::Text && m_doc.plainText(f.begin + 1, f.end) == Document::emptyTextResult()
           && f.end - f.begin - 1 == int(Document::emptyTextResult().size());
}

} // namespace word
