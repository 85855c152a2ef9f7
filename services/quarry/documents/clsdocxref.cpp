#include "services/quarry/documents/clsdocxref.h"

#include "platform/ado/command.h"
#include "platform/ado/recordset.h"
#include "platform/automation/members.h"
#include "services/common/membertable.h"
#include "services/quarry/core/gqelm.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/threadstate.h"
#include "services/quarry/documents/clsdocxreflist.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

clsDocXref::clsDocXref()
{
    setValues();
}

const automation::ClassInfo &clsDocXref::automationClass()
{
    using M = automation::Members<clsDocXref>;
    using C = clsDocXref;
    static const automation::ClassInfo info(typeLibrary(), u"clsDocXref",
                                            service::memberTable({
                                                M::method("Create", &C::Create),
                                                M::method("Destroy", &C::Destroy),
                                                M::get("Id", &C::Id),
                                                M::let("Id", &C::letId),
                                                M::get("Document", &C::Document),
                                                M::let("Document", &C::letDocument),
                                                M::get("ReferencedDocument", &C::ReferencedDocument),
                                                M::get("Title", &C::Title),
                                                M::get("Bookmark", &C::Bookmark),
                                            }));
    return info;
}

void clsDocXref::setValues()
{
    m_id = -1;
    m_document = -1;
    m_referencedDocument = -1;
    m_title.clear();
    m_bookmark.clear();
}

void clsDocXref::Create()
{
    quietly([&] { setValues(); });
}

void clsDocXref::Destroy()
{
    quietly([&] { setValues(); });
}

void clsDocXref::LoadEntry()
{
    quietly([&] {
        const ado::CommandPtr command = ado::Command::create();
        command->setActiveConnection(ThreadState::qelm().Connection());
        // The id is bound: a link list loads each of its entries with one text.
        command->setCommandText(QStringLiteral("SELECT * FROM XRef WHERE Id = ?"));
        const ado::RecordsetPtr rs = command->Execute(ado::adCmdText, {m_id});
        if (rs->State() == ado::adStateClosed)
            return;
        if (!rs->Eof()) {
            ado::Recordset &row = *rs;
            m_referencedDocument = row.Fields(QStringLiteral("Document")).Value().toInt32();
            m_title = row.Fields(QStringLiteral("Title")).Value().toString();
            // A Null bookmark leaves the empty text.
            const automation::Variant bookmark = row.Fields(QStringLiteral("Bookmark")).Value();
            if (!bookmark.isEmptyOrNull() && !bookmark.toString().isEmpty())
                m_bookmark = bookmark.toString();
        }
        rs->Close();
    });
}

} // namespace quarry
