#include "services/quarry/documents/clsdocglossary.h"

#include "platform/automation/members.h"
#include "services/common/membertable.h"
#include "services/quarry/core/gqelm.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/threadstate.h"
#include "services/quarry/documents/clsdocglossarylist.h"
#include "services/quarry/documents/longcolumn.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

clsDocGlossary::clsDocGlossary()
{
    setValues();
}

const automation::ClassInfo &clsDocGlossary::automationClass()
{
    using M = automation::Members<clsDocGlossary>;
    using C = clsDocGlossary;
    static const automation::ClassInfo info(typeLibrary(), u"clsDocGlossary",
                                            service::memberTable({
                                                M::method("Create", &C::Create),
                                                M::method("Destroy", &C::Destroy),
                                                M::get("Id", &C::Id),
                                                M::let("Id", &C::letId),
                                                M::get("Document", &C::Document),
                                                M::let("Document", &C::letDocument),
                                                M::get("Title", &C::Title),
                                                M::get("Content", &C::Content),
                                            }));
    return info;
}

void clsDocGlossary::setValues()
{
    m_id = -1;
    m_document = -1;
    m_title.clear();
    m_content = automation::Variant::null();
}

void clsDocGlossary::Create()
{
    quietly([&] { setValues(); });
}

void clsDocGlossary::Destroy()
{
    quietly([&] {
        const ado::RecordsetPtr entry = std::move(m_entry);
        m_entry.reset();
        m_command.reset();
        setValues();
        if (entry && entry->State() != ado::adStateClosed)
            entry->Close();
    });
}

void clsDocGlossary::LoadEntry()
{
    quietly([&] {
        // The row set is kept for the text, read on its first use.
        m_command = ado::Command::create();
        m_command->setActiveConnection(ThreadState::qelm().Connection());
        // The id is bound: a link list loads each of its entries with one text.
        m_command->setCommandText(QStringLiteral("SELECT * FROM Glossary WHERE Id = ?"));
        m_entry = m_command->Execute(ado::adCmdText, {m_id});
        if (m_entry->State() == ado::adStateClosed || m_entry->Eof())
            return;
        m_title = m_entry->Fields(QStringLiteral("Title")).Value().toString();
    });
}

void clsDocGlossary::LoadContent()
{
    if (!m_entry)
        throw automation::Error::objectVariableNotSet();
    // Past the last row (no entry) the read fails, and the next read tries again.
    m_content = LongColumn::read(*m_entry, QStringLiteral("Content"));
}

automation::Variant clsDocGlossary::Content()
{
    quietly([&] {
        if (m_content.isNull())
            LoadContent();
    });
    return m_content;
}

} // namespace quarry
