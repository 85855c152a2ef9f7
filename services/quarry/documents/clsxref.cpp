#include "services/quarry/documents/clsxref.h"

#include "platform/automation/members.h"
#include "services/common/itemmembers.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/documents/clsxreflist.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

clsXRef::clsXRef()
{
    setValues();
}

const automation::ClassInfo &clsXRef::automationClass()
{
    using M = automation::Members<clsXRef>;
    using P = service::ItemMembers<clsXRef>;
    using C = clsXRef;
    static const automation::ClassInfo info(typeLibrary(), u"clsXRef",
                                            service::memberTable({
                                                M::method("Create", &C::Create),
                                                M::method("Destroy", &C::Destroy),
                                                P::readOnly<&C::m_id>("Id"),
                                                P::writeThrough<&C::m_document>("Document"),
                                                P::storeOnly<&C::m_title>("Title"),
                                                P::writeThrough<&C::m_bookmark>("Bookmark"),
                                            }));
    return info;
}

void clsXRef::setValues()
{
    m_id = 0;
    m_document = 0;
    m_title.clear();
    m_bookmark.clear();
    setInList(false);
}

void clsXRef::Create()
{
    quietly([&] {
        setValues();
        detach();
    });
}

void clsXRef::Destroy()
{
    // The owning list stays; the cleared flag stops every write.
    quietly([&] { setValues(); });
}

void clsXRef::letDocument(qint32 value)
{
    store<Write::Through>(m_document, value);
}
void clsXRef::letTitle(const QString &value)
{
    store<Write::StoreOnly>(m_title, value);
}
void clsXRef::letBookmark(const QString &value)
{
    store<Write::Through>(m_bookmark, value);
}

} // namespace quarry
