#include "platform/word/automation/paragraphsobject.h"

#include "platform/word/automation/argumentvalues.h"
#include "platform/word/automation/rangeobject.h"
#include "platform/word/automation/worderror.h"

#include "platform/automation/members.h"
#include "platform/word/model/document.h"
#include "platform/word/model/marks.h"

namespace wordauto {

const automation::ClassInfo &ParagraphsObject::automationClass()
{
    using M = automation::Members<ParagraphsObject>;
    static const automation::ClassInfo info(QStringLiteral("Paragraphs"),
                                            {
                                                M::get("Count", &ParagraphsObject::Count),
                                                M::get("Item", &ParagraphsObject::Item, {"Index"})
                                                    .id(automation::DispIdValue),
                                                M::method("Add", &ParagraphsObject::Add, {"Range"}),
                                            });
    return info;
}

std::vector<std::pair<int, int>> ParagraphsObject::paragraphs() const
{
    std::vector<std::pair<int, int>> out;
    for (const auto &p : m_doc->document().structure().paragraphs)
        if (p.mark != word::marks::Row)
            out.emplace_back(p.start, p.end + 1);
    return out;
}

qint32 ParagraphsObject::Count() const
{
    return qint32(paragraphs().size());
}

std::shared_ptr<RangeObject> ParagraphsObject::Item(const automation::Variant &Index) const
{
    const auto all = paragraphs();
    const int i = ArgumentValues::integer(Index, 0);
    if (i < 1 || i > int(all.size()))
        throw WordError::noSuchMember();
    return std::make_shared<RangeObject>(m_doc, all[size_t(i - 1)].first, all[size_t(i - 1)].second);
}

std::shared_ptr<RangeObject> ParagraphsObject::Add(const automation::Variant &Range)
{
    word::Document &d = m_doc->document();
    int at = d.length() - 1; // before the final paragraph mark
    if (ArgumentValues::isGiven(Range)) {
        const auto range = automation::Marshal<std::shared_ptr<RangeObject>>::from(Range);
        if (!range)
            throw automation::Error::objectRequired();
        const auto &s = d.structure();
        at = s.paragraphs[size_t(s.paragraphAt(range->range()->start()))].start;
    }
    d.insertText(at, QStringLiteral("\r"), d.insertionFormat(at));
    m_doc->changed();
    const auto &s = d.structure();
    const auto &p = s.paragraphs[size_t(s.paragraphAt(at + 1))];
    return std::make_shared<RangeObject>(m_doc, p.start, p.end + 1);
}

} // namespace wordauto
