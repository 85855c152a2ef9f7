#pragma once

#include "platform/automation/object.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace lodestar {

// A product, or a folder of the product bar: its key and its title as
// stored.
struct CatalogueEntry
{
    QString key;
    QString title;
};

// One node of a folder tree, in pre-order (a node's whole subtree comes
// before its next sibling).
struct TreeNode
{
    int parent = -1; // index of the parent node in the list, -1 at the top
    QString text;
    int kind = 0; // a kind of frame/globals/constants.h, which is also its image
    QString key;  // the folder's or template's key
    // A sub-folder listed under a folder of a type outside 1 to 7: its kind
    // is left at the default and the window says "Invalid folder type".
    bool invalidFolderType = false;
};

// One line of the item list: its kind (image), caption and cells, and the
// hidden id cell (a key or a decimal id).
struct ListLine
{
    int kind = 0;
    QStringList texts; // the caption, then the visible cells
    QString id;
    // Where a cell holds a date, the date (for sorting); invalid elsewhere.
    QList<QDate> dates;
};

inline constexpr int kindCreateNew = 4;

// What the item list shows for a node.
struct ListContents
{
    bool showPicture = false;
    int layout = -1; // -1: the layout stays as it is
    QList<ListLine> lines;
    // An error box to show instead ("Documents should not be in Folders
    // List", "Case not accounted for").
    QString error;
};

// The seven command flags of the navigator's menus, popups and toolbar.
struct CommandState
{
    bool open = false;
    bool del = false;
    bool restore = false;
    bool create = false; // New
    bool rename = false;
    bool importDocument = false;
    bool properties = false;
    // The kind was none the table knows: every flag off, and the window
    // says "Case not accounted for".
    bool unknownKind = false;

    bool operator==(const CommandState &) const = default;
};

// The command state of a selected tree node (none: -1).
CommandState CommandsForNode(int kind);
// The command state of a selected list line (none: -1).
CommandState CommandsForLine(int kind, bool showDeleted);

// The columns of the item list's layouts 0 to 8.
QStringList LayoutColumns(int layout);

// The navigator's catalogue, free of widgets: the data service's global
// object and the product list held for the whole run, and what the product
// bar, the folder tree and the item list show, read through the service's
// classes by name. The window turns these into widgets; the item commands
// reach products, folders and templates by key through it.
class Catalogue
{
public:
    Catalogue() = default;
    ~Catalogue();
    Catalogue(const Catalogue &) = delete;
    Catalogue &operator=(const Catalogue &) = delete;

    // Creates the global object; a failure (automation::Error) travels on.
    void createGlobal();
    // Creates the product list, calls Create and Load: true when it holds
    // at least one product. A failure calls Destroy and travels on.
    bool loadProducts();
    // The product list's Destroy, then the list is let go.
    void destroyProducts();

    const automation::Object &global() const { return m_global; }
    const automation::Object &productList() const { return m_products; }

    // The global object's key helpers.
    QString removeUnderScores(const QString &text) const;
    qint32 stringToKey(const QString &key) const;

    // Every product in the list's order.
    QList<CatalogueEntry> products() const;
    // The top-level folders (Parent 0) of a product, in list order.
    QList<CatalogueEntry> topFolders(const QString &productKey) const;
    // Everything below a product's top-level folder.
    QList<TreeNode> folderTree(const QString &productKey, const QString &folderKey) const;

    // By key, through the product list (Nothing when not there).
    automation::Object product(const QString &productKey) const;
    automation::Object folder(const QString &productKey, const QString &folderKey) const;

    // The item list of a node. For a document folder the caller passes
    // its children: whether it has any, and its template children (text
    // and key) in tree order. The "Create New" line ends the lists that
    // have one, captioned " Create New " + nodeText.
    struct TemplateChild
    {
        QString text;
        QString key;
    };
    ListContents itemList(int kind, const QString &key, const QString &nodeText, bool showDeleted,
                          bool hasChildren = false, const QList<TemplateChild> &templateChildren = {}) const;

private:
    void documentsOf(const QString &templateKey, bool showDeleted, ListContents &contents) const;
    void partiesOf(int partyType, bool showDeleted, ListContents &contents) const;
    void tasks(ListContents &contents) const;
    // A master-list group's entries, id to title.
    QHash<qint32, QString> masterListTitles(qint32 group) const;
    void appraisals(int listType, int lineKind, bool showDeleted, ListContents &contents) const;

    automation::Object m_global;
    automation::Object m_products;
};

// The short date of a stored date; empty for an unset one (0 or none).
QString ShortDate(const automation::Variant &value);
// The day of a stored date; invalid for an unset one.
QDate DateOf(const automation::Variant &value);

} // namespace lodestar
