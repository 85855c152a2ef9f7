#pragma once

#include "services/quarry/documents/storeddocument.h"

namespace quarry {

class clsDocumentList;

// One document made from a template: a row of table Document with Type 0
// and Parent the template's id, its stored file, and its fields and links
// (StoredDocument). Held by its template's document list, or opened alone.
class clsDocument : public StoredDocument<clsDocument, clsDocumentList>
{
public:
    clsDocument();
    ~clsDocument() override;

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order (the properties are
    // StoredDocument's).
    void Create();
    // Opens the row with that id alone, or inserts a new row for 0; the
    // argument is only read (the new id is read from Id).
    void CreateStandAlone(qint32 &lngDocumentId);
    void Destroy();
    // Remove (StoredDocument's) removes the fields and links; opened alone,
    // the row too.
    qint32 DocumentType() const { return m_type; }
    void letDocumentType(qint32 value) { letColumn(m_type, value, QStringLiteral("Type")); }

    // Component-internal: the document's fields and links, deleted with
    // their rows (its own row is not touched).
    void RemoveDependents();
    void setStatusQuietly(qint32 status) { m_status = status; }
};

} // namespace quarry

// Writing through needs the complete list class wherever a property is set.
#include "services/quarry/documents/clsdocumentlist.h"
