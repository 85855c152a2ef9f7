#pragma once

#include "services/quarry/core/listitem.h"

#include <QString>

namespace quarry {

class clsDocXRefList;

// A document's link to a cross reference: the cross reference's id and the
// using document, and what it shows of the cross reference (its title, the
// template that holds the bookmark, the bookmark). Nothing it does writes to
// the database.
class clsDocXref : public ListItem<clsDocXref, clsDocXRefList>
{
public:
    clsDocXref();

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order.
    void Create();
    void Destroy();
    qint32 Id() const { return m_id; }
    void letId(qint32 value) { m_id = value; }
    qint32 Document() const { return m_document; }
    void letDocument(qint32 value) { m_document = value; }
    qint32 ReferencedDocument() const { return m_referencedDocument; }
    QString Title() const { return m_title; }
    QString Bookmark() const { return m_bookmark; }

    // Component-internal.
    void setId(qint32 id) { m_id = id; }
    // Reads the cross reference's row; a missing row leaves the start
    // values. Ends quietly, on its own.
    void LoadEntry();

private:
    void setValues();

    qint32 m_id = -1;
    qint32 m_document = -1;
    qint32 m_referencedDocument = -1;
    QString m_title;
    QString m_bookmark;
};

} // namespace quarry
