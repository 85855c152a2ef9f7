#include "platform/word/automation/rangeobject.h"

#include "platform/word/automation/argumentvalues.h"
#include "platform/word/automation/fontobject.h"
#include "platform/word/automation/paragraphformatobject.h"
#include "platform/word/automation/tablesobject.h"

#include "platform/automation/members.h"
#include "platform/word/model/document.h"

#include <algorithm>

namespace wordauto {

const automation::ClassInfo &RangeObject::automationClass()
{
    using M = automation::Members<RangeObject>;
    static const automation::ClassInfo info(QStringLiteral("Range"),
                                            {
                                                M::get("Text", &RangeObject::Text).id(automation::DispIdValue),
                                                M::let("Text", &RangeObject::letText),
                                                M::get("Start", &RangeObject::Start),
                                                M::get("End", &RangeObject::End),
                                                M::method("InsertAfter", &RangeObject::InsertAfter, {"Text"}),
                                                M::method("InsertBefore", &RangeObject::InsertBefore, {"Text"}),
                                                M::method("InsertParagraphAfter", &RangeObject::InsertParagraphAfter),
                                                M::get("Font", &RangeObject::Font),
                                                M::get("ParagraphFormat", &RangeObject::ParagraphFormat),
                                                M::get("Tables", &RangeObject::Tables),
                                                M::get("Range", &RangeObject::Range),
                                                M::method("Select", &RangeObject::Select),
                                                M::method("Delete", &RangeObject::Delete),
                                            });
    return info;
}

RangeObject::RangeObject(DocumentRef doc, int start, int end) : m_doc(std::move(doc))
{
    word::Document &d = m_doc->document();
    start = std::clamp(start, 0, d.length() - 1);
    end = std::clamp(end, start, d.length() - 1);
    m_range = std::make_shared<word::TrackedRange>(&d, start, end);
}

void RangeObject::check() const
{
    m_doc->host(); // fails once the document is closed
}

QString RangeObject::Text() const
{
    check();
    return m_doc->document().plainText(m_range->start(), m_range->end());
}

void RangeObject::letText(const automation::Variant &text)
{
    check();
    word::Document &d = m_doc->document();
    const int start = m_range->start();
    if (m_range->end() > start)
        d.remove(start, m_range->end());
    const int at = std::min(m_range->start(), d.length() - 1);
    const int added = d.insertText(at, ArgumentValues::text(text), d.insertionFormat(at));
    m_range->set(at, at + added);
    m_doc->changed();
}

qint32 RangeObject::Start() const
{
    check();
    return m_range->start();
}

qint32 RangeObject::End() const
{
    check();
    return m_range->end();
}

void RangeObject::insertAt(int pos, const QString &text)
{
    word::Document &d = m_doc->document();
    const int start = m_range->start();
    const int end = m_range->end();
    const int added = d.insertText(pos, text, d.insertionFormat(pos));
    // The range takes in what was put at either of its ends.
    m_range->set(start, end + added);
    m_doc->changed();
}

void RangeObject::InsertAfter(const automation::Variant &Text)
{
    check();
    insertAt(m_range->end(), ArgumentValues::text(Text));
}

void RangeObject::InsertBefore(const automation::Variant &Text)
{
    check();
    insertAt(m_range->start(), ArgumentValues::text(Text));
}

void RangeObject::InsertParagraphAfter()
{
    check();
    insertAt(m_range->end(), QStringLiteral("\r"));
}

std::shared_ptr<FontObject> RangeObject::Font() const
{
    check();
    return std::make_shared<FontObject>(Span(m_doc, m_range));
}

std::shared_ptr<ParagraphFormatObject> RangeObject::ParagraphFormat() const
{
    check();
    return std::make_shared<ParagraphFormatObject>(Span(m_doc, m_range));
}

std::shared_ptr<TablesObject> RangeObject::Tables() const
{
    check();
    return std::make_shared<TablesObject>(m_doc, Span(m_doc, m_range));
}

std::shared_ptr<RangeObject> RangeObject::Range() const
{
    check();
    return std::make_shared<RangeObject>(m_doc, m_range->start(), m_range->end());
}

void RangeObject::Select()
{
    check();
    m_doc->selection().select(m_range->start(), m_range->end());
    m_doc->changed();
}

void RangeObject::Delete()
{
    check();
    if (m_range->end() > m_range->start())
        m_doc->document().remove(m_range->start(), m_range->end());
    m_doc->changed();
}

} // namespace wordauto
