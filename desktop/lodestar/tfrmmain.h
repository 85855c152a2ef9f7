#pragma once

#include "desktop/lodestar/catalogue.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMainWindow>
#include <QTimer>

class QAction;
class QActionGroup;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QSplitter;
class QToolBar;
class QToolBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace frame {
class WindowReceiver;
}

namespace lodestar {

class TfrmEmail;
class TfrmWeb;

// The navigator's main window "Tarvel Document Navigator": the product bar
// (one group per product, one item per top-level folder), the folder tree
// of the clicked folder, the item list of the selected node or the
// product's picture, and the menus, popups and toolbar of every command.
// Its creation loads the product list, which it keeps for the whole run.
class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    // Item data of tree nodes and list lines.
    enum Role {
        KindRole = Qt::UserRole + 1,
        KeyRole,
        DateRole,
    };

    // Raises (frame::ReportedError, its box shown) when the data service's
    // global object or the product list cannot be made.
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    Catalogue &catalogue() { return m_catalogue; }
    bool NoProducts() const { return m_noProducts; }
    int CurrentLayout() const { return m_layout; }
    const QStringList &KeyHolders() const { return m_keyHolders; }
    // How many times the item list was filled (for the selection timer's
    // checks).
    int fillCount() const { return m_fillCount; }

    // The item list of a node (none: only the status text).
    void FillItemList(QTreeWidgetItem *node);
    // The tree of a top-level folder of the open product group.
    void showFolderTree(const QString &folderKey);
    void SetCommandState(const CommandState &state);
    // A node's absolute index: its place in pre-order over the whole tree.
    int absoluteIndex(QTreeWidgetItem *node) const;
    static int kindOf(const QTreeWidgetItem *item);

    // The widgets, by their names in the window.
    QToolBar *tlbMain() const { return m_toolbar; }
    QToolBox *lsbProducts() const { return m_productBar; }
    QLabel *lblCurrentItemTitle() const { return m_title; }
    QTreeWidget *trvFolderList() const { return m_tree; }
    QTreeWidget *lsvDocuments() const { return m_list; }
    QLabel *imgGraphic() const { return m_picture; }
    QTimer *tmeTreeView() { return &m_selectionTimer; }
    QMenu *pmnuProducts() const { return m_productsPopup; }
    QMenu *pmnuTreeView() const { return m_treePopup; }
    QMenu *pmnuTreeViewUser() const { return m_treeUserPopup; }
    QMenu *pmnuListView() const { return m_listPopup; }
    QMenu *mnuTools() const { return m_toolsMenu; }
    // The product bar's list of the open group, or none.
    QListWidget *currentGroupList() const;
    // Whether the list shows the picture (the list a strip at its top).
    bool showsPicture() const { return m_showsPicture; }
    // The product bar's groups, for the product commands: a group added at a
    // place (0 first), moved with its new caption, or removed (the next
    // group then open, its folders filled).
    QListWidget *insertProductGroup(int index, const QString &key, const QString &title);
    void moveProductGroup(int from, int to, const QString &title);
    void removeProductGroup(int index);
    // The position in the open group of the folder item under the last press
    // on the product bar; -1 when that press was not on an item.
    int pressedBarItem() const { return m_pressedBarItem; }
    // The open group's folders filled again, the tree and the list cleared.
    void refillGroupFolders();
    // The key of the product-bar folder whose tree is shown, and the tree of
    // a folder of the open group built as a click on the folder builds it
    // (by default the one shown; none there: the tree cleared).
    QString treeFolderKey() const { return m_treeFolderKey; }
    void rebuildTree(const QString &folderKey = QString());
    // The action of a menu, popup or toolbar entry, by its object name
    // ("mnuFileNew", "pmnuListOpen", "tbNew" ...).
    QAction *action(const QString &name) const;

signals:
    // The item commands, run by part two of the navigator: open a line of
    // the list (Enter, a double click, the popup's Open) and New for a tree
    // node (a double click).
    void openRequested(int kind, const QString &id, int nodeIndex);
    void newRequested(int kind, const QString &key, int nodeIndex);
    // The templates-changed report (0x905) came in.
    void templatesChangedReported();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createActions();
    void createMenus();
    void createToolbar();
    void createPanes();
    QAction *makeAction(const QString &name, const QString &text, QObject *owner);

    // The product bar.
    void fillProductBar();
    void groupChanged(int index);
    void fillGroupFolders(int index);
    void folderClicked(QListWidgetItem *item);
    QString groupKey(int index) const;
    void setLargeIcons(bool large);
    void setProductBarVisible(bool visible);
    void loadPicture();

    // The tree.
    void treeSelectionChanged(QTreeWidgetItem *current);
    void treePressed(QMouseEvent *event);
    void treeDoubleClicked();
    void setTreeMaintenanceState(QTreeWidgetItem *node);

    // The list.
    void setLayout(int layout);
    void sizeColumns();
    void showPicture(bool picture);
    void listSelectionChanged();
    void listPressed(QMouseEvent *event);
    void openSelectedLine();
    void sortByColumn(int column);

    void setTitle(const QString &text);
    void showNotice();
    void toggleShowDeleted();

    Catalogue m_catalogue;
    bool m_noProducts = true;
    QStringList m_keyHolders;
    int m_layout = -1;
    int m_openGroup = -1;
    int m_pressedBarItem = -1;
    QString m_treeFolderKey;
    bool m_fillingBar = false;
    bool m_filling = false;
    bool m_refillPending = false;
    int m_fillCount = 0;
    bool m_showsPicture = false;
    QTimer m_selectionTimer;
    // The activation that the Notice's own closing causes does not show it
    // again.
    QElapsedTimer m_noticeClosed;
    bool m_noticeShowing = false;

    QToolBar *m_toolbar = nullptr;
    QToolBox *m_productBar = nullptr;
    QLabel *m_title = nullptr;
    QTreeWidget *m_tree = nullptr;
    QTreeWidget *m_list = nullptr;
    QLabel *m_picture = nullptr;
    QWidget *m_listPanel = nullptr;
    QMenu *m_toolsMenu = nullptr;
    QMenu *m_productsPopup = nullptr;
    QMenu *m_treePopup = nullptr;
    QMenu *m_treeUserPopup = nullptr;
    QMenu *m_listPopup = nullptr;
    QHash<QString, QAction *> m_actions;
    QActionGroup *m_viewIcons = nullptr;
    QActionGroup *m_popupIcons = nullptr;
    TfrmWeb *m_web = nullptr;
    TfrmEmail *m_email = nullptr;
    frame::WindowReceiver *m_receiver = nullptr;
};

} // namespace lodestar
