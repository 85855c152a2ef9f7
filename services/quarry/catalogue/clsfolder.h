#pragma once

#include "services/quarry/core/listitem.h"

#include <QString>

#include <memory>

namespace quarry {

class clsFolderList;
class clsTemplateList;

// One folder of a product's folder tree: a row of table Folder as its
// folder list loaded it, its place in the loaded tree (Index, ParentIndex,
// IsParent), and what the folder holds: the templates of a document folder,
// the appraisal templates of an appraisal folder; a task folder holds
// nothing here. The writing lets store their value and then write the whole
// row through the list that holds the folder, which moves the siblings when
// the Ordering changed.
class clsFolder : public ListItem<clsFolder, clsFolderList>
{
public:
    clsFolder();
    ~clsFolder() override;

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order.
    void Create();
    void Destroy();
    qint32 Id() const { return m_id; }
    void letId(qint32 value);
    QString Title() const { return m_title; }
    void letTitle(const QString &value);
    QString FolderTypeText() const { return m_folderTypeText; }
    qint32 FolderType() const { return m_folderType; }
    // Held as a 16-bit value: one outside that range changes nothing.
    void letFolderType(qint32 value);
    qint32 Product() const { return m_product; }
    void letProduct(qint32 value);
    qint32 Parent() const { return m_parent; }
    void letParent(qint32 value);
    qint32 Ordering() const { return m_ordering; }
    void letOrdering(qint32 value);
    qint16 Index() const { return m_index; }
    void letIndex(qint16 value);
    qint16 ParentIndex() const { return m_parentIndex; }
    void letParentIndex(qint16 value);
    bool IsParent() const { return m_isParent; }
    bool ShowDeleted() const { return m_showDeleted; }
    void letShowDeleted(bool value);
    // A document folder's templates, made and loaded on first read and kept
    // (not reloaded); nothing for an appraisal or a task folder.
    std::shared_ptr<clsTemplateList> TemplateList();
    // Whether the template list read before holds templates; False when it
    // was never read. It never loads a list itself.
    bool HasTemplates() const;

    // Component-internal, set by the folder list; none writes to the database.
    void setId(qint32 id) { m_id = id; }
    void setFolderTypeText(const QString &value) { m_folderTypeText = value; }
    void setIsParent(bool value) { m_isParent = value; }
    // What the folder holds goes with it: the list calls this once the
    // folder's row is deleted. All of it, also what was added since the
    // folder's lists were read.
    void RemoveContents();

private:
    void setDefaults();
    // Destroys the held lists, if any.
    void releaseLists();
    void removeTemplates();
    void removeAppraisalTemplates();

    qint32 m_id;
    QString m_title;
    qint16 m_folderType;
    qint32 m_product;
    qint32 m_parent;
    qint32 m_ordering;
    qint16 m_index;
    qint16 m_parentIndex;
    bool m_isParent;
    QString m_folderTypeText;
    bool m_showDeleted;
    std::shared_ptr<clsTemplateList> m_templates;
};

} // namespace quarry
