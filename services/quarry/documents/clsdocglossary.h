#pragma once

#include "platform/ado/command.h"
#include "platform/ado/recordset.h"
#include "platform/automation/variant.h"
#include "services/quarry/core/listitem.h"

#include <QString>

namespace quarry {

class clsDocGlossaryList;

// A document's link to a glossary entry: the entry's id and the using
// document, and what it shows of the entry (its title, and its text read on
// first use from the entry's row, which the link keeps open for it until
// Destroy). Nothing it does writes to the database.
class clsDocGlossary : public ListItem<clsDocGlossary, clsDocGlossaryList>
{
public:
    clsDocGlossary();

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order.
    void Create();
    void Destroy();
    qint32 Id() const { return m_id; }
    void letId(qint32 value) { m_id = value; }
    qint32 Document() const { return m_document; }
    void letDocument(qint32 value) { m_document = value; }
    QString Title() const { return m_title; }
    automation::Variant Content();

    // Component-internal.
    void setId(qint32 id) { m_id = id; }
    // Reads the entry's row and fills the title; a missing row leaves the
    // start values. Ends quietly, on its own.
    void LoadEntry();

private:
    void setValues();
    void LoadContent();

    qint32 m_id = -1;
    qint32 m_document = -1;
    QString m_title;
    automation::Variant m_content;
    ado::CommandPtr m_command;
    ado::RecordsetPtr m_entry;
};

} // namespace quarry
