#include "services/quarry/catalogue/clsfolderlist.h"

#include "platform/automation/members.h"
#include "services/common/listmembers.h"
#include "services/common/titlememo.h"
#include "services/quarry/core/enumerations.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/sqelm.h"
#include "services/quarry/quarrytypelibrary.h"

#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <exception>
#include <vector>

namespace quarry {

using automation::Variant;

namespace {

// The ids of one IN list of a sub-folder query; a level of a large tree
// goes in several queries.
constexpr qsizetype kIdsPerQuery = 500;

bool isFolderType(qint32 type)
{
    return type == envZYNFolderDocument || type == envZYNFolderAppraisal || type == envZYNFolderTask;
}

} // namespace

// A product's folders as Load reads them, before they become folder objects:
// the rows of every level, each with its new Ordering and its sub-folders.
// A row that could not be read (a Null where a value must be) stands in its
// place as a failed node: the folders before it in tree order become
// objects, and the load ends there.
struct clsFolderList::Tree
{
    struct Node
    {
        qint32 id = 0;
        QString title;
        qint32 type = 0;
        qint32 parent = 0;
        qint32 product = 0;
        qint32 ordering = 0;
        std::vector<size_t> children;
        bool failed = false;
    };
    std::vector<Node> nodes;
    std::vector<size_t> top;
    std::exception_ptr failure;

    // The row's columns, or a failure where one that must hold a value is Null.
    struct Columns
    {
        Column id{QStringLiteral("Id")};
        Column title{QStringLiteral("Title")};
        Column type{QStringLiteral("Type")};
        Column parent{QStringLiteral("Parent")};
        Column product{QStringLiteral("Product")};
        Column ordering{QStringLiteral("Ordering")};

        Node read(ado::Recordset &rs)
        {
            Node n;
            n.parent = parent.number(rs);
            n.id = id.number(rs);
            n.title = title.value(rs).toString();
            n.type = type.number(rs);
            n.product = product.number(rs);
            return n;
        }
        // Writes the new position into the row when it holds another one;
        // the move to the next row saves it.
        bool renumber(ado::Recordset &rs, qint32 position)
        {
            const Variant stored = ordering.value(rs);
            if (!stored.isNull() && stored.toInt32() == position)
                return false;
            ordering.field(rs).setValue(position);
            return true;
        }
    };

    size_t add(Node node)
    {
        nodes.push_back(std::move(node));
        return nodes.size() - 1;
    }
    size_t addFailed()
    {
        Node n;
        n.failed = true;
        failure = std::current_exception();
        return add(std::move(n));
    }
};

clsFolderList::clsFolderList()
{
    resetSettings();
}

const automation::ClassInfo &clsFolderList::automationClass()
{
    using M = automation::Members<clsFolderList>;
    using L = service::ListMembers<clsFolderList>;
    using C = clsFolderList;
    static const automation::ClassInfo info(typeLibrary(), u"clsFolderList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                L::add("NewobjFolder"),
                                                L::lookups(),
                                                L::update("objFolder"),
                                                L::remove("objFolder"),
                                                L::count(),
                                                M::let("ParentId", &C::letParentId),
                                                M::get("ParentId", &C::ParentId),
                                                M::let("ListType", &C::letListType),
                                                M::get("ListType", &C::ListType),
                                                L::isEmpty(),
                                                L::load(),
                                                L::newEnum(),
                                            }));
    return info;
}

void clsFolderList::resetSettings()
{
    m_parentId = -1;
    m_listType = -1;
    m_everyType = false;
    m_removing = false;
    m_changed = false;
}

void clsFolderList::letListType(qint32 value)
{
    m_listType = value;
    m_everyType = false;
}

void clsFolderList::Create()
{
    quietly([&] {
        // A list that names its product keeps its settings: its own reload
        // creates it again.
        if (m_parentId < 1)
            resetSettings();
        m_items.Create();
    });
}

void clsFolderList::Destroy()
{
    quietly([&] { destroySteps(); });
}

void clsFolderList::Load()
{
    quietly([&] { loadSteps(); });
}

void clsFolderList::loadSteps()
{
    // The product and type are bound, so every product's tree runs one of two texts.
    QString sql = QStringLiteral("SELECT * FROM Folder Where Product = ?");
    QList<Variant> params{m_parentId};
    if (isFolderType(m_listType) && !m_everyType) {
        sql += QStringLiteral(" AND Type = ?");
        params << m_listType;
    } else {
        // Every type; Add gives a folder without a type of its own the
        // document type.
        m_everyType = true;
        m_listType = envZYNFolderDocument;
    }
    sql += QStringLiteral(" ORDER by Parent, Ordering, Title");

    m_recordset = ado::Recordset::create();
    m_connection = QuarryService::connection();
    m_recordset->setCursorLocation(ado::adUseClient);
    m_recordset->Open(sql, m_connection, Updatable.cursor, Updatable.lock, -1, params);

    Tree tree;
    bool renumberedBelow = false;
    // The renumbering writes row by row: one transaction commits them once,
    // not once a row.
    m_connection->BeginTrans();
    try {
        // The sort puts the top-level rows (Parent 0) after those with a
        // negative Parent, which belong nowhere and are passed over, and
        // before every sub-folder.
        ado::Recordset &rs = *m_recordset;
        Tree::Columns columns;
        qint32 position = 1;
        for (; !rs.Eof(); rs.MoveNext()) {
            Tree::Node node;
            try {
                node = columns.read(rs);
            } catch (const std::exception &) {
                tree.top.push_back(tree.addFailed());
                break;
            }
            if (node.parent < 0)
                continue;
            if (node.parent > 0)
                break;
            node.ordering = position++;
            columns.renumber(rs, node.ordering);
            tree.top.push_back(tree.add(std::move(node)));
        }
        renumberedBelow = readSubFolders(tree);
    } catch (const std::exception &) {
        // Not a row but the reading failed (a query, a row that could not be
        // saved): no folder is held.
        tree.failure = std::current_exception();
        tree.top.clear();
    }
    m_connection->CommitTrans();
    buildItems(tree);
    if (tree.failure)
        std::rethrow_exception(tree.failure);
    // The row set read the sub-folders' Orderings before they were renumbered.
    if (renumberedBelow)
        m_recordset->Requery();
    sQELM::ReleaseCommand();
    m_changed = false;
}

bool clsFolderList::readSubFolders(Tree &tree)
{
    bool renumbered = false;
    QSet<qint32> seen;
    std::vector<size_t> level;
    for (const size_t i : tree.top) {
        seen.insert(tree.nodes[i].id);
        level.push_back(i);
    }
    while (!level.empty()) {
        std::vector<size_t> next;
        for (size_t from = 0; from < level.size(); from += size_t(kIdsPerQuery)) {
            // The folders of this part of the level that can have sub-folders
            // (a folder with the id 0 would find the top of every product).
            QHash<qint32, size_t> parents;
            QList<Variant> ids;
            for (size_t k = from; k < level.size() && k < from + size_t(kIdsPerQuery); ++k) {
                const Tree::Node &n = tree.nodes[level[k]];
                if (n.id > 0 && !parents.contains(n.id)) {
                    parents.insert(n.id, level[k]);
                    ids << n.id;
                }
            }
            if (ids.isEmpty())
                continue;
            // No condition on Product or Type: a folder's sub-folders come
            // whatever their type. Each parent's rows in "Ordering, Title".
            // The ids are bound, so levels of one size run one text.
            QString markers = QStringLiteral("?");
            for (qsizetype k = 1; k < ids.size(); ++k)
                markers += QStringLiteral(",?");
            const auto rs = ado::Recordset::create();
            rs->setCursorLocation(ado::adUseClient);
            rs->Open(QStringLiteral("SELECT * From Folder Where Parent IN (") + markers
                         + QStringLiteral(") ORDER By Parent, Ordering, Title"),
                     m_connection, ado::adOpenStatic, ado::adLockOptimistic, -1, ids);
            Tree::Columns columns;
            // Parents whose rows stopped at a row that could not be read: the
            // rest of their level comes after it in tree order.
            QSet<size_t> stopped;
            qint32 parentId = 0;
            qint32 position = 1;
            for (; !rs->Eof(); rs->MoveNext()) {
                const qint32 parent = columns.parent.number(*rs);
                const size_t parentNode = parents.value(parent);
                if (stopped.contains(parentNode))
                    continue;
                Tree::Node node;
                try {
                    node = columns.read(*rs);
                } catch (const std::exception &) {
                    const size_t failed = tree.addFailed();
                    tree.nodes[parentNode].children.push_back(failed);
                    stopped.insert(parentNode);
                    continue;
                }
                if (seen.contains(node.id))
                    continue;
                seen.insert(node.id);
                if (parent != parentId) {
                    parentId = parent;
                    position = 1;
                }
                node.ordering = position++;
                renumbered = columns.renumber(*rs, node.ordering) || renumbered;
                const size_t added = tree.add(std::move(node));
                tree.nodes[parentNode].children.push_back(added);
                next.push_back(added);
            }
            rs->Close();
        }
        level = std::move(next);
    }
    return renumbered;
}

void clsFolderList::buildItems(Tree &tree)
{
    const std::shared_ptr<clsFolderList> list = self();
    service::TitleMemo typeTitles(&sQELM::GetTypeTitle);
    const auto make = [&](const Tree::Node &n, qint16 index, qint16 parentIndex) {
        const auto folder = std::make_shared<clsFolder>();
        folder->Create();
        folder->setOwningList(list);
        // The lets only store: the folder is not in the list yet.
        folder->letId(n.id);
        folder->letTitle(n.title);
        folder->letFolderType(n.type);
        folder->letParent(n.parent);
        folder->letProduct(n.product);
        folder->letOrdering(n.ordering);
        folder->letParentIndex(parentIndex);
        folder->letIndex(index);
        folder->setFolderTypeText(typeTitles.title(envZYNFolderType, n.type));
        folder->setIsParent(!n.children.empty());
        folder->setInList(true);
        m_items.Add(folder, keyOf(n.id));
    };

    // Each folder after all of its sub-folders; Index numbers the folders in
    // pre-order, ParentIndex is the parent's Index (0 at the top).
    struct Visit
    {
        size_t node;
        size_t nextChild;
        qint16 index;
        qint16 parentIndex;
    };
    m_items.reserve(m_items.Count() + qsizetype(tree.nodes.size()));
    qint16 counter = 0;
    for (const size_t root : tree.top) {
        std::vector<Visit> stack;
        const auto enter = [&](size_t node, qint16 parentIndex) {
            if (tree.nodes[node].failed)
                return false;
            stack.push_back(Visit{node, 0, ++counter, parentIndex});
            return true;
        };
        if (!enter(root, 0))
            return;
        while (!stack.empty()) {
            Visit &v = stack.back();
            const Tree::Node &n = tree.nodes[v.node];
            if (v.nextChild < n.children.size()) {
                const size_t child = n.children[v.nextChild++];
                if (!enter(child, v.index))
                    return;
                continue;
            }
            make(n, v.index, v.parentIndex);
            stack.pop_back();
        }
    }
}

void clsFolderList::reload()
{
    destroySteps();
    Create();
    loadSteps();
}

std::shared_ptr<clsFolder> clsFolderList::ItemWithIndex(qint16 intIndex)
{
    quietly([&] {
        if (m_changed) {
            m_changed = false;
            reload();
        }
    });
    return m_items.ItemByIndex(intIndex);
}

void clsFolderList::Add(std::shared_ptr<clsFolder> NewobjFolder)
{
    quietly([&] {
        std::shared_ptr<clsFolder> folder = NewobjFolder;
        if (!folder) {
            // A blank folder at the top of product 0, of the list's type.
            folder = std::make_shared<clsFolder>();
            folder->Create();
            folder->letProduct(0);
            folder->letParent(0);
            folder->letFolderType(0);
            folder->letOrdering(0);
        }
        clsFolder &f = *folder;
        // The folder becomes this list's own; until it is in, its lets only store.
        f.setInList(false);
        f.setOwningList(self());
        f.letId(allocateId(IdAllocation{QStringLiteral("Folder")}));

        if (f.Ordering() < 1) {
            const Variant next = sQELM::GetNextOrdering(f.Product(), f.Parent(), sQELM::FolderTable);
            f.letOrdering(next.isEmptyOrNull() ? 0 : next.toInt32());
        } else {
            // Room at its place: the bound above is the new folder's Id.
            sQELM::ShiftOrdering(sQELM::FolderTable, f.Ordering() - 1, f.Product(), f.Parent(), false, f.Id());
        }
        if (f.Parent() != 0) {
            const std::shared_ptr<clsFolder> parent = ItemWithId(f.Parent());
            if (!parent)
                throw automation::Error::objectVariableNotSet();
            parent->setIsParent(true);
        }

        if (!m_recordset)
            throw automation::Error::objectVariableNotSet();
        m_recordset->Requery();
        // The folder's own type; one without a type takes the list's.
        const qint32 type = f.FolderType() >= 1 ? f.FolderType() : m_listType;
        addRow(
            folder, IdAllocation{QStringLiteral("Folder"), 0, true},
            [&](clsFolder &item, ado::Recordset &rs) {
                rs.Fields(QStringLiteral("Id")).setValue(item.Id());
                rs.Fields(QStringLiteral("Title")).setValue(item.Title());
                rs.Fields(QStringLiteral("Type")).setValue(type);
                rs.Fields(QStringLiteral("Parent")).setValue(item.Parent());
                rs.Fields(QStringLiteral("Product")).setValue(item.Product());
                rs.Fields(QStringLiteral("Ordering")).setValue(item.Ordering());
            },
            [&](clsFolder &item) {
                // The object says what its row says, so that its next write
                // keeps the stored type.
                if (item.FolderType() != type)
                    item.letFolderType(type);
                item.setFolderTypeText(sQELM::GetTypeTitle(envZYNFolderType, type));
                sQELM::ReleaseCommand();
            });
        m_changed = true;
    });
}

void clsFolderList::Update(std::shared_ptr<clsFolder> objFolder)
{
    quietly([&] {
        if (!objFolder)
            throw automation::Error::objectVariableNotSet();
        clsFolder &f = *objFolder;
        findRow(f);
        ado::Recordset &rs = *m_recordset;
        // Past the last row (a folder the row set does not hold) this read
        // fails: nothing is shifted or written.
        const qint32 before = rs.Fields(QStringLiteral("Ordering")).Value().toInt32();
        const qint32 after = f.Ordering();
        if (after > before)
            // Moving later: the folders from its old place to its new one,
            // itself included, move one place earlier.
            sQELM::ShiftOrdering(sQELM::FolderTable, after + 1, f.Product(), f.Parent(), true, before - 1);
        else if (after < before)
            // Moving earlier: the folders from its new place to its old one
            // move one place later.
            sQELM::ShiftOrdering(sQELM::FolderTable, after - 1, f.Product(), f.Parent(), false, before + 1);

        rs.Requery();
        findRow(f);
        rs.Fields(QStringLiteral("Title")).setValue(f.Title());
        rs.Fields(QStringLiteral("Type")).setValue(f.FolderType());
        rs.Fields(QStringLiteral("Parent")).setValue(f.Parent());
        rs.Fields(QStringLiteral("Product")).setValue(f.Product());
        rs.Fields(QStringLiteral("Ordering")).setValue(f.Ordering());
        rs.Update();
        f.setFolderTypeText(sQELM::GetTypeTitle(envZYNFolderType, rs.Fields(QStringLiteral("Type")).Value().toInt32()));
        sQELM::ReleaseCommand();
        m_changed = true;
    });
}

void clsFolderList::Remove(std::shared_ptr<clsFolder> objFolder)
{
    quietly([&] {
        if (!objFolder)
            throw automation::Error::objectVariableNotSet();
        clsFolder &f = *objFolder;
        if (!m_recordset)
            throw automation::Error::objectVariableNotSet();
        // Inside a removed subtree the row set is current: the removal began
        // with a fresh one and deletes through it.
        if (!m_removing)
            m_recordset->Requery();
        findRow(f);
        const bool inRowSet = !m_recordset->Eof();
        if (!m_removing) {
            // A folder the row set does not hold (of another product or type)
            // stays, and so do its siblings.
            if (!inRowSet)
                throw automation::Error(automation::Error::Failed, classInfo().progId(),
                                        QStringLiteral(
                                            "Either BOF or EOF is True, or the current record has been deleted"));
            // The gap closes: the folders after it move one place earlier.
            const Variant next = sQELM::GetNextOrdering(f.Product(), f.Parent(), sQELM::FolderTable);
            sQELM::ShiftOrdering(sQELM::FolderTable, next.isEmptyOrNull() ? 0 : next.toInt32(), f.Product(), f.Parent(),
                                 true, f.Ordering() - 1);
        }
        if (inRowSet) {
            m_recordset->Delete();
        } else {
            // Below a removed folder, one of a type the row set does not
            // select goes all the same.
            sQELM::ExecuteSql(QStringLiteral("Delete From Folder Where Id = ?"), {f.Id()});
            ThreadState::current().lastRecordset.reset();
        }
        f.RemoveContents();
        m_items.Remove(objFolder, keyOf(f.Id()));
        removeSubFolders(f.Id());
        if (!m_removing)
            reload();
    });
}

void clsFolderList::removeSubFolders(qint32 folderId)
{
    removeRows(QStringLiteral("SELECT * From Folder Where Parent = ? ORDER By Ordering, Title"), {folderId});
}

void clsFolderList::RemoveUnreached()
{
    quietly([&] { removeRows(QStringLiteral("SELECT * From Folder Where Product = ? ORDER By Id"), {m_parentId}); });
}

void clsFolderList::removeRows(const QString &sql, const QList<Variant> &params)
{
    const auto rs = ado::Recordset::create();
    rs->setCursorLocation(ado::adUseClient);
    rs->Open(sql, m_connection ? m_connection : QuarryService::connection(), ado::adOpenStatic, ado::adLockReadOnly, -1,
             params);
    const bool wasRemoving = m_removing;
    m_removing = true;
    const auto restore = qScopeGuard([&] { m_removing = wasRemoving; });
    Tree::Columns columns;
    for (; !rs->Eof(); rs->MoveNext()) {
        // Each a step of its own: one that fails does not stop the others.
        quietly([&] {
            std::shared_ptr<clsFolder> folder = ItemWithId(columns.id.number(*rs));
            if (!folder) {
                // A folder the list does not hold: it goes as its row stands.
                const Tree::Node n = columns.read(*rs);
                folder = std::make_shared<clsFolder>();
                folder->Create();
                folder->setOwningList(self());
                folder->letId(n.id);
                folder->letTitle(n.title);
                folder->letFolderType(n.type);
                folder->letParent(n.parent);
                folder->letProduct(n.product);
                folder->letOrdering(columns.ordering.number(*rs));
            }
            Remove(folder);
        });
    }
    rs->Close();
}

} // namespace quarry
