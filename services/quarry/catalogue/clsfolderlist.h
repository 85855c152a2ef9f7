#pragma once

#include "services/quarry/catalogue/clsfolder.h"
#include "services/quarry/core/listprotocol.h"

namespace quarry {

// The folder tree of one product (ParentId), of one folder type (ListType 1,
// 2 or 3) or of every type: the product's top-level folders of that type
// and every folder below them, whatever its type. The collection holds the
// tree in post-order (each folder after all of its sub-folders, siblings by
// "Ordering, Title"); every Load renumbers the stored Ordering of each level
// it reaches to 1, 2, 3, ... writing only the rows whose Ordering changes,
// in one transaction.
//
// Add, Update and Remove move the siblings of the folder's level to make
// room or close the gap; Add and Update leave the items in their old order
// (the added one last) until the next ItemWithIndex reloads the list into
// tree order; Remove takes every folder below the removed one with it, each
// with its contents, and reloads.
//
// The row set that Load opens stays open for Add, Update and Remove, so they
// reach only the folders that the main query selected; sub-folders of another
// type than the list's go with a removed subtree all the same.
class clsFolderList : public ListProtocol<clsFolderList, clsFolder>
{
public:
    static constexpr KeyFunction keyFunction = &gQELM::FolderKeyToString;

    clsFolderList();

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order (ItemWithId, ItemWithKey, Count,
    // IsEmpty and NewEnum are the protocol's).
    void Create();
    void Destroy();
    void Add(std::shared_ptr<clsFolder> NewobjFolder);
    // Reloads first when an Add or Update changed the list since its Load.
    std::shared_ptr<clsFolder> ItemWithIndex(qint16 intIndex);
    void Update(std::shared_ptr<clsFolder> objFolder);
    void Remove(std::shared_ptr<clsFolder> objFolder);
    void letParentId(qint32 value) { m_parentId = value; }
    qint32 ParentId() const { return m_parentId; }
    // A type set here is the one the next Load selects.
    void letListType(qint32 value);
    qint32 ListType() const { return m_listType; }
    void Load();

    // Component-internal: removes, each with its contents and whatever lies
    // below it, the folders of the list's product that its tree does not
    // reach (a negative Parent, a parent that is gone), so that the product
    // that removed its tree leaves no folder behind.
    void RemoveUnreached();

    // The protocol's hook for Destroy, which keeps ParentId, ListType and the
    // flags: only Create of a list without a product sets the defaults.
    void setDefaults() {}

private:
    struct Tree;

    void resetSettings();
    void loadSteps();
    // The rows below the top-level folders, one level at a time, renumbered
    // as they are read; answers whether a row was renumbered.
    bool readSubFolders(Tree &tree);
    void buildItems(Tree &tree);
    void reload();
    void removeSubFolders(qint32 folderId);
    // Removes, as part of a removed subtree, the folder of each row of sql
    // run with params for its markers (held by the list or made from its row).
    void removeRows(const QString &sql, const QList<automation::Variant> &params);

    qint32 m_parentId;
    qint32 m_listType;
    // Set by a Load that selected every type, so that its reloads do too.
    bool m_everyType;
    bool m_removing;
    bool m_changed;
};

} // namespace quarry
