#pragma once

#include "services/quarry/documents/clsdocumentlist.h"
#include "services/quarry/documents/storeddocument.h"

namespace quarry {

class clsTemplateList;

// One template: a row of table Document with Type 1 and Parent the folder
// that holds it, its stored file (from which documents are made), its
// fields and links (StoredDocument), and the documents made from it
// (DocumentList, with soft-deleted ones when ShowDeleted). Held by its
// folder's template list, opened alone, or free.
class clsTemplate : public StoredDocument<clsTemplate, clsTemplateList>
{
public:
    clsTemplate();
    ~clsTemplate() override;

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order (the properties are
    // StoredDocument's).
    void Create();
    // Opens the row with that id alone, or inserts a new row for 0 (with
    // Version 100); the new id is read from Id.
    void CreateStandAlone(qint32 lngTemplateId);
    void Destroy();
    // Remove (StoredDocument's) removes the documents, fields and links;
    // opened alone, the row too.
    bool ShowDeleted() const { return m_showDeleted; }
    void letShowDeleted(bool value);
    qint32 TemplateType() const { return m_type; }
    void letTemplateType(qint32 value) { letColumn(m_type, value, QStringLiteral("Type")); }
    std::shared_ptr<clsDocumentList> DocumentList();

    // Component-internal: the documents (soft-deleted ones too), fields and
    // links, deleted with their rows; the template's own row is not
    // touched. A template never stored (Id -1) has none.
    void RemoveDependents();

private:
    bool m_showDeleted = false;
    std::shared_ptr<clsDocumentList> m_documents;
};

} // namespace quarry

// Writing through needs the complete list class wherever a property is set.
#include "services/quarry/documents/clstemplatelist.h"
