#include "platform/word/automation/bookmarksobject.h"

#include "platform/word/automation/argumentvalues.h"
#include "platform/word/automation/bookmarkobject.h"
#include "platform/word/automation/worderror.h"

#include "platform/automation/members.h"
#include "platform/word/model/document.h"

#include <algorithm>

namespace wordauto {

const automation::ClassInfo &BookmarksObject::automationClass()
{
    using M = automation::Members<BookmarksObject>;
    static const automation::ClassInfo info(QStringLiteral("Bookmarks"),
                                            {
                                                M::get("Count", &BookmarksObject::Count),
                                                M::get("Item", &BookmarksObject::Item, {"Index"})
                                                    .id(automation::DispIdValue),
                                                M::method("Exists", &BookmarksObject::Exists, {"Name"}),
                                            });
    return info;
}

qint32 BookmarksObject::Count() const
{
    return m_doc->document().bookmarkCount();
}

std::shared_ptr<BookmarkObject> BookmarksObject::Item(const automation::Variant &Index) const
{
    const word::Document &d = m_doc->document();
    if (Index.type() == automation::Variant::Type::String) {
        const auto b = d.bookmark(Index.toString());
        if (!b)
            throw WordError::noSuchMember();
        return std::make_shared<BookmarkObject>(m_doc, b->name);
    }
    std::vector<word::Bookmark> all = d.bookmarks();
    std::stable_sort(all.begin(), all.end(), [](const word::Bookmark &a, const word::Bookmark &b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    const int i = ArgumentValues::integer(Index, 0);
    if (i < 1 || i > int(all.size()))
        throw WordError::noSuchMember();
    return std::make_shared<BookmarkObject>(m_doc, all[size_t(i - 1)].name);
}

bool BookmarksObject::Exists(const QString &Name) const
{
    return m_doc->document().bookmark(Name).has_value();
}

} // namespace wordauto
