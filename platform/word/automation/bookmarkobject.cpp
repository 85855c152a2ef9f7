#include "platform/word/automation/bookmarkobject.h"

#include "platform/word/automation/rangeobject.h"
#include "platform/word/automation/worderror.h"

#include "platform/automation/members.h"
#include "platform/word/editing/selection.h"
#include "platform/word/model/document.h"

namespace wordauto {

const automation::ClassInfo &BookmarkObject::automationClass()
{
    using M = automation::Members<BookmarkObject>;
    static const automation::ClassInfo info(QStringLiteral("Bookmark"),
                                            {
                                                M::get("Name", &BookmarkObject::Name).id(automation::DispIdValue),
                                                M::get("Range", &BookmarkObject::Range),
                                                M::method("Select", &BookmarkObject::Select),
                                                M::method("Delete", &BookmarkObject::Delete),
                                            });
    return info;
}

word::Bookmark BookmarkObject::bookmark() const
{
    const auto b = m_doc->document().bookmark(m_name);
    if (!b)
        throw WordError::bookmarkMissing(m_name);
    return *b;
}

QString BookmarkObject::Name() const
{
    return bookmark().name;
}

std::shared_ptr<RangeObject> BookmarkObject::Range() const
{
    const word::Bookmark b = bookmark();
    return std::make_shared<RangeObject>(m_doc, b.start, b.end);
}

void BookmarkObject::Select()
{
    const word::Bookmark b = bookmark();
    m_doc->selection().select(b.start, b.end);
    m_doc->changed();
}

void BookmarkObject::Delete()
{
    bookmark();
    m_doc->document().removeBookmark(m_name);
    m_doc->changed();
}

} // namespace wordauto
