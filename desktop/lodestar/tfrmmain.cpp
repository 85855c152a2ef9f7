#include "desktop/lodestar/tfrmmain.h"

#include "desktop/frame/busy/busystate.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/globals/shellrequests.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/messaging/windowreceiver.h"
#include "desktop/frame/translation/captiontranslator.h"
#include "desktop/frame/windows/taboutform.h"
#include "desktop/frame/windows/tinfoform.h"
#include "desktop/lodestar/importcommands.h"
#include "desktop/lodestar/maintenance.h"
#include "desktop/lodestar/navigatorstate.h"
#include "desktop/lodestar/webdialogs.h"
#include "platform/shell/programfolder.h"
#include "platform/shell/programname.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QScopeGuard>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace lodestar {

using frame::ErrorHandler;
using frame::MessageBoxes;

namespace {

constexpr int PictureStrip = 21; // px of the list left above the picture

// A tree widget that tells the window about a press after it has done its
// own part (the selection), and about Enter on its current item.
class NavigatorTree : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;
    std::function<void(QMouseEvent *)> afterPress;
    // A left click's own work, once the button is up: a step that disables
    // the window while the button is down would leave the view pressed.
    std::function<void(QMouseEvent *, QTreeWidgetItem *beforePress)> afterLeftClick;
    std::function<bool()> enterPressed;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        m_beforePress = currentItem();
        m_pressed = event->button() == Qt::LeftButton;
        QTreeWidget::mousePressEvent(event);
        if (afterPress)
            afterPress(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QTreeWidget::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && m_pressed && afterLeftClick) {
            m_pressed = false;
            afterLeftClick(event, m_beforePress);
        }
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        // Enter opens; Qt's activated() is not used, as some styles fire it
        // on one click. The Enter that ends an in-place rename reaches the
        // list too, once the editor has let it pass: it opens nothing.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState && enterPressed
            && enterPressed()) {
            event->accept();
            return;
        }
        QTreeWidget::keyPressEvent(event);
    }

private:
    // Only compared with the current item, never followed.
    QTreeWidgetItem *m_beforePress = nullptr;
    bool m_pressed = false;
};

// A line of the item list: dates sort as dates, the "Create New" line stays
// last whichever way the list is sorted.
class ListItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem &other) const override
    {
        const QTreeWidget *list = treeWidget();
        const bool descending = list && list->header()->sortIndicatorOrder() == Qt::DescendingOrder;
        const bool mine = data(0, TfrmMain::KindRole).toInt() == kindCreateNew;
        const bool theirs = other.data(0, TfrmMain::KindRole).toInt() == kindCreateNew;
        if (mine != theirs)
            return mine ? descending : !descending;
        const int column = list ? list->sortColumn() : 0;
        const QVariant a = data(column, TfrmMain::DateRole);
        const QVariant b = other.data(column, TfrmMain::DateRole);
        if (a.isValid() || b.isValid())
            return a.toDate() < b.toDate();
        return text(column).localeAwareCompare(other.text(column)) < 0;
    }
};

// The busy state of a step that keeps the keyboard where it was: disabling
// the window takes the focus from the tree, and the arrow keys would stop
// moving through it after every fill.
class BusyForm
{
public:
    explicit BusyForm(QWidget *form) : m_focus(form->focusWidget()), m_busy(std::make_unique<frame::BusyScope>(form)) {}
    ~BusyForm()
    {
        m_busy.reset();
        if (m_focus && m_focus->isVisible())
            m_focus->setFocus();
    }
    BusyForm(const BusyForm &) = delete;
    BusyForm &operator=(const BusyForm &) = delete;

private:
    QPointer<QWidget> m_focus;
    std::unique_ptr<frame::BusyScope> m_busy;
};

// The pictures of the kinds (image indexes) of nodes and lines.
QIcon kindIcon(int kind)
{
    QStyle *style = QApplication::style();
    switch (kind) {
    case frame::kindFolder: {
        QIcon icon = style->standardIcon(QStyle::SP_DirClosedIcon);
        icon.addPixmap(style->standardPixmap(QStyle::SP_DirOpenIcon), QIcon::Selected);
        return icon;
    }
    case frame::kindOpenFolder:
        return style->standardIcon(QStyle::SP_DirOpenIcon);
    case frame::kindTemplate:
        return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    case frame::kindDocument:
        return style->standardIcon(QStyle::SP_FileIcon);
    case kindCreateNew:
        return style->standardIcon(QStyle::SP_FileDialogNewFolder);
    case frame::kindTasks:
        return style->standardIcon(QStyle::SP_DialogApplyButton);
    case frame::kindAppraisals:
    case frame::kindAppraisalTemplates:
        return style->standardIcon(QStyle::SP_FileDialogContentsView);
    case frame::kindOrganisations:
        return style->standardIcon(QStyle::SP_DriveNetIcon);
    case frame::kindContacts:
    case frame::kindEmployees:
        return style->standardIcon(QStyle::SP_DirHomeIcon);
    default:
        return QIcon();
    }
}

// Whether a program of the suite is there to be started.
bool programExists(const QString &program)
{
    try {
        return QFileInfo::exists(shell::ProgramName(program).path());
    } catch (const std::exception &) {
        return false;
    }
}

QString noticeMarker()
{
    return shell::programFolder() + QStringLiteral("/ShowHint.txt");
}

} // namespace

TfrmMain::TfrmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(frame::NavigatorCaption);
    resize(900, 600);
    m_selectionTimer.setSingleShot(true);
    m_selectionTimer.setInterval(frame::SelectionDelay);
    connect(&m_selectionTimer, &QTimer::timeout, this, ErrorHandler::handled([this] {
        m_selectionTimer.stop();
        FillItemList(m_tree->currentItem());
    }));

    createActions();
    createMenus();
    createToolbar();
    createPanes();
    statusBar()->setObjectName(QStringLiteral("stbStatus"));
    statusBar()->showMessage(QStringLiteral(" Items"));

    ErrorHandler::guardOrRaise(QStringLiteral("Failed: varGlobalFunction := CogQELM.Create"),
                               [this] { m_catalogue.createGlobal(); });
    bool loaded = false;
    ErrorHandler::guardOrRaise(
        QStringLiteral("ProductList not created"), [&] { loaded = m_catalogue.loadProducts(); },
        ErrorHandler::Join::Direct);
    if (loaded) {
        m_noProducts = false;
        NavigatorState::ShowDeleted = false;
        action("mnuViewShowDeleted")->setChecked(false);
        fillProductBar();
    } else {
        m_noProducts = true;
        MessageBoxes::error(QCoreApplication::translate(
                                "lodestar::TfrmMain",
                                "Problems were encountered during the installation: the catalogue holds no products. "
                                "Please contact your system administrator or Tarvel support (%1).")
                                .arg(frame::TAboutForm::SupportEmail));
    }
    m_web = new TfrmWeb(this);
    m_email = new TfrmEmail(this);
    m_receiver = new frame::WindowReceiver(this, QStringLiteral("TfrmMain"));
    m_receiver->setHandler([this](const shell::WindowMessage &message) -> qint64 {
        switch (message.message) {
        case frame::WM_TEMPLATES_CHANGED:
            emit templatesChangedReported();
            break;
        case frame::WM_CONTACTS_CHANGED:
        case frame::WM_APPRAISALS_CHANGED:
        case frame::WM_TASKS_CHANGED:
            FillItemList(m_tree->currentItem());
            break;
        default:
            break;
        }
        return 0;
    });
    new Maintenance(*this);
    new ImportCommands(*this);
}

TfrmMain::~TfrmMain()
{
    m_selectionTimer.stop();
    if (QListWidget *group = currentGroupList())
        group->clear();
    ErrorHandler::guard(
        QStringLiteral("ProductList not properly destroyed"), [this] { m_catalogue.destroyProducts(); },
        ErrorHandler::Join::Direct);
    m_keyHolders.clear();
    // The user's list of recent documents belongs to all the user's
    // programs; the navigator adds nothing to it and clears nothing.
}

QAction *TfrmMain::makeAction(const QString &name, const QString &text, QObject *owner)
{
    auto *a = new QAction(text, owner);
    a->setObjectName(name);
    m_actions.insert(name, a);
    return a;
}

QAction *TfrmMain::action(const QString &name) const
{
    return m_actions.value(name);
}

void TfrmMain::createActions()
{
    const struct
    {
        const char *name;
        const char *text;
    } plain[] = {
        // File: the item commands (part two binds them).
        {"mnuFileNew", "30015"},
        {"mnuFileOpen", "30079"},
        {"mnuFileRename", "Rena&me"},
        {"mnuFileDelete", "30039"},
        {"mnuFileRestore", "&Restore"},
        {"mnuFileImportDocument", "Import &Document..."},
        {"mnuFileImportTemplate", "Import &Template..."},
        {"mnuFileReportBuilder", "&Report Builder..."},
        {"mnuFileExit", "30033"},
        // View.
        {"mnuViewToolbarsStandard", "30042"},
        {"mnuViewBarVisible", "30073"},
        {"mnuViewLargeIcons", "20054"},
        {"mnuViewSmallIcons", "20055"},
        {"mnuViewStatusBar", "30043"},
        {"mnuViewShowDeleted", "Show Deleted"},
        {"mnuViewRefresh", "&Refresh"},
        // Tools, for the maintenance user.
        {"mnuToolsProductAdd", "20117"},
        {"mnuToolsProductRemove", "20045"},
        {"mnuToolsProductEdit", "20046"},
        // Help.
        {"mnuHelpContents", "30049"},
        {"mnuHelpIndex", "&Index"},
        {"mnuHelpHomePage", "&Tarvel Home Page"},
        {"mnuHelpAbout", "20049"},
        // The product bar's popup.
        {"pmnuProductsVisible", "30073"},
        {"pmnuProductsLarge", "20054"},
        {"pmnuProductsSmall", "20055"},
        {"pmnuProductsProperties", "20056"},
        {"pmnuProductsCreateFolder", "20057"},
        {"pmnuProductsDelete", "20303"},
        // The tree's popups: the maintenance user's and the others'.
        {"pmnuTreeProperties", "20058"},
        {"pmnuTreeCreateSubfolder", "20059"},
        {"pmnuTreeCreateTemplate", "20060"},
        {"pmnuTreeDelete", "20303"},
        {"pmnuTreeUserNew", "30025"},
        {"pmnuTreeUserOpen", "30079"},
        {"pmnuTreeUserImportDocument", "Import &Document..."},
        {"pmnuTreeUserImportTemplate", "Import &Template..."},
        // The list's popup.
        {"pmnuListNew", "30015"},
        {"pmnuListOpen", "30079"},
        {"pmnuListRename", "Rena&me"},
        {"pmnuListDelete", "30039"},
        {"pmnuListRestore", "&Restore"},
        {"pmnuListProperties", "20058"},
    };
    for (const auto &entry : plain)
        makeAction(QString::fromLatin1(entry.name), QString::fromLatin1(entry.text), this);

    action("mnuFileNew")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    action("mnuFileOpen")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    action("mnuViewRefresh")->setShortcut(QKeySequence(Qt::Key_F5));
    for (const char *name :
         {"mnuViewToolbarsStandard", "mnuViewBarVisible", "mnuViewLargeIcons", "mnuViewSmallIcons", "mnuViewStatusBar",
          "mnuViewShowDeleted", "pmnuProductsVisible", "pmnuProductsLarge", "pmnuProductsSmall"})
        action(QString::fromLatin1(name))->setCheckable(true);
    m_viewIcons = new QActionGroup(this);
    m_viewIcons->addAction(action("mnuViewLargeIcons"));
    m_viewIcons->addAction(action("mnuViewSmallIcons"));
    m_popupIcons = new QActionGroup(this);
    m_popupIcons->addAction(action("pmnuProductsLarge"));
    m_popupIcons->addAction(action("pmnuProductsSmall"));
    action("mnuViewLargeIcons")->setChecked(true);
    action("pmnuProductsLarge")->setChecked(true);

    const auto on = [this](const char *name, auto slot) {
        connect(action(QString::fromLatin1(name)), &QAction::triggered, this, ErrorHandler::handled(slot));
    };
    on("mnuFileExit", [this] { close(); });
    on("mnuViewToolbarsStandard", [this] { m_toolbar->setVisible(!m_toolbar->isVisible()); });
    on("mnuViewStatusBar", [this] {
        statusBar()->setVisible(!statusBar()->isVisible());
        action("mnuViewStatusBar")->setChecked(statusBar()->isVisible());
    });
    on("mnuViewBarVisible", [this] { setProductBarVisible(!m_productBar->isVisible()); });
    on("pmnuProductsVisible", [this] { setProductBarVisible(!m_productBar->isVisible()); });
    on("mnuViewLargeIcons", [this] { setLargeIcons(true); });
    on("pmnuProductsLarge", [this] { setLargeIcons(true); });
    on("mnuViewSmallIcons", [this] { setLargeIcons(false); });
    on("pmnuProductsSmall", [this] { setLargeIcons(false); });
    on("mnuViewShowDeleted", [this] { toggleShowDeleted(); });
    on("mnuViewRefresh", [this] {
        m_selectionTimer.stop();
        FillItemList(m_tree->currentItem());
    });
    // Both open the one help file (its contents and its index are one
    // document here).
    on("mnuHelpContents", [this] { frame::ShowHelp(this); });
    on("mnuHelpIndex", [this] { frame::ShowHelp(this); });
    on("mnuHelpHomePage", [this] { m_web->exec(); });
    on("mnuHelpAbout", [this] {
        frame::ShowAbout(this, QCoreApplication::translate("lodestar::TfrmMain", "About the Document Navigator"),
                         QStringLiteral("Lodestar"));
    });
    on("pmnuListOpen", [this] { openSelectedLine(); });
}

void TfrmMain::createMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *file = bar->addMenu(QStringLiteral("20300"));
    file->setObjectName(QStringLiteral("mnuFile"));
    for (const char *name : {"mnuFileNew", "mnuFileOpen", "mnuFileRename", "mnuFileDelete", "mnuFileRestore"})
        file->addAction(action(QString::fromLatin1(name)));
    file->addSeparator();
    file->addAction(action("mnuFileImportDocument"));
    file->addAction(action("mnuFileImportTemplate"));
    file->addSeparator();
    file->addAction(action("mnuFileReportBuilder"));
    file->addSeparator();
    file->addAction(action("mnuFileExit"));

    QMenu *view = bar->addMenu(QStringLiteral("20044"));
    view->setObjectName(QStringLiteral("mnuView"));
    QMenu *toolbars = view->addMenu(QStringLiteral("30041"));
    toolbars->addAction(action("mnuViewToolbarsStandard"));
    QMenu *productBar = view->addMenu(QStringLiteral("30044"));
    productBar->addAction(action("mnuViewBarVisible"));
    productBar->addSeparator();
    productBar->addAction(action("mnuViewLargeIcons"));
    productBar->addAction(action("mnuViewSmallIcons"));
    view->addAction(action("mnuViewStatusBar"));
    view->addSeparator();
    view->addAction(action("mnuViewShowDeleted"));
    view->addAction(action("mnuViewRefresh"));

    m_toolsMenu = bar->addMenu(QStringLiteral("20313"));
    m_toolsMenu->setObjectName(QStringLiteral("mnuTools"));
    QMenu *product = m_toolsMenu->addMenu(QStringLiteral("20047"));
    for (const char *name : {"mnuToolsProductAdd", "mnuToolsProductRemove", "mnuToolsProductEdit"})
        product->addAction(action(QString::fromLatin1(name)));

    QMenu *help = bar->addMenu(QStringLiteral("20048"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(action("mnuHelpContents"));
    help->addAction(action("mnuHelpIndex"));
    help->addSeparator();
    help->addAction(action("mnuHelpHomePage"));
    help->addSeparator();
    help->addAction(action("mnuHelpAbout"));

    m_productsPopup = new QMenu(this);
    m_productsPopup->setObjectName(QStringLiteral("pmnuProducts"));
    m_productsPopup->addAction(action("pmnuProductsVisible"));
    m_productsPopup->addSeparator();
    m_productsPopup->addAction(action("pmnuProductsLarge"));
    m_productsPopup->addAction(action("pmnuProductsSmall"));
    m_productsPopup->addSeparator();
    for (const char *name : {"pmnuProductsProperties", "pmnuProductsCreateFolder", "pmnuProductsDelete"})
        m_productsPopup->addAction(action(QString::fromLatin1(name)));

    m_treePopup = new QMenu(this);
    m_treePopup->setObjectName(QStringLiteral("pmnuTreeView"));
    for (const char *name :
         {"pmnuTreeProperties", "pmnuTreeCreateSubfolder", "pmnuTreeCreateTemplate", "pmnuTreeDelete"})
        m_treePopup->addAction(action(QString::fromLatin1(name)));
    m_treeUserPopup = new QMenu(this);
    m_treeUserPopup->setObjectName(QStringLiteral("pmnuTreeViewUser"));
    for (const char *name :
         {"pmnuTreeUserNew", "pmnuTreeUserOpen", "pmnuTreeUserImportDocument", "pmnuTreeUserImportTemplate"})
        m_treeUserPopup->addAction(action(QString::fromLatin1(name)));
    m_listPopup = new QMenu(this);
    m_listPopup->setObjectName(QStringLiteral("pmnuListView"));
    for (const char *name :
         {"pmnuListNew", "pmnuListOpen", "pmnuListRename", "pmnuListDelete", "pmnuListRestore", "pmnuListProperties"})
        m_listPopup->addAction(action(QString::fromLatin1(name)));
}

void TfrmMain::createToolbar()
{
    m_toolbar = addToolBar(QCoreApplication::translate("lodestar::TfrmMain", "Standard"));
    m_toolbar->setObjectName(QStringLiteral("tlbMain"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QStyle *s = style();
    const struct
    {
        const char *name;
        const char *text;
        const char *hint;
        QStyle::StandardPixmap icon;
    } buttons[] = {
        {"tbNew", "New", "Create a new item", QStyle::SP_FileDialogNewFolder},
        {"tbOpen", "Open", "Open the selected item", QStyle::SP_DialogOpenButton},
        {"tbProductBar", "Product Bar", "Show or hide the product bar", QStyle::SP_FileDialogListView},
        {"tbDelete", "Delete", "Delete the selected item", QStyle::SP_TrashIcon},
        {"tbWeb", "Web", "Go to a web address", QStyle::SP_DriveNetIcon},
        {"tbEmail", "Email", "Send an email", QStyle::SP_MessageBoxInformation},
        {"tbReport", "Report", "Build a Report", QStyle::SP_FileDialogContentsView},
        {"tbImport", "Import", "Import a template", QStyle::SP_ArrowDown},
    };
    for (const auto &b : buttons) {
        const QString name = QString::fromLatin1(b.name);
        if (name == QLatin1String("tbReport"))
            makeAction(QStringLiteral("tbReportSeparator"), QString(), this)->setSeparator(true);
        QAction *a = makeAction(name, QCoreApplication::translate("lodestar::TfrmMain", b.text), this);
        const QString hint = name == QLatin1String("tbReport") || name == QLatin1String("tbImport")
                                 ? QString::fromLatin1(b.hint)
                                 : QCoreApplication::translate("lodestar::TfrmMain", b.hint);
        a->setToolTip(hint);
        a->setStatusTip(hint);
        a->setIcon(s->standardIcon(b.icon));
        if (name == QLatin1String("tbReport"))
            m_toolbar->addAction(action("tbReportSeparator"));
        m_toolbar->addAction(a);
    }
    action("tbProductBar")->setCheckable(true);
    connect(action("tbProductBar"), &QAction::triggered, this,
            ErrorHandler::handled([this] { setProductBarVisible(!m_productBar->isVisible()); }));
    connect(action("tbWeb"), &QAction::triggered, this, ErrorHandler::handled([this] { m_web->exec(); }));
    connect(action("tbEmail"), &QAction::triggered, this, ErrorHandler::handled([this] { m_email->exec(); }));
    // The check follows the toolbar also when it is closed on its own.
    connect(m_toolbar, &QToolBar::visibilityChanged, this,
            [this](bool visible) { action("mnuViewToolbarsStandard")->setChecked(visible); });
}

void TfrmMain::createPanes()
{
    auto *outer = new QSplitter(Qt::Horizontal, this);
    outer->setObjectName(QStringLiteral("splProducts"));
    outer->setChildrenCollapsible(false);
    m_productBar = new QToolBox(outer);
    m_productBar->setObjectName(QStringLiteral("lsbProducts"));
    m_productBar->setMinimumWidth(frame::MinPaneWidth);
    m_productBar->setContextMenuPolicy(Qt::CustomContextMenu);
    m_productBar->installEventFilter(this);
    connect(m_productBar, &QToolBox::customContextMenuRequested, this, [this](const QPoint &pos) {
        // The folder commands act on the item under the last press.
        const bool selected = m_pressedBarItem >= 0;
        action("pmnuProductsProperties")->setEnabled(selected);
        action("pmnuProductsDelete")->setEnabled(selected);
        action("pmnuProductsCreateFolder")->setEnabled(true);
        m_productsPopup->popup(m_productBar->mapToGlobal(pos));
    });
    connect(m_productBar, &QToolBox::currentChanged, this,
            ErrorHandler::handled([this](int index) { groupChanged(index); }));

    auto *right = new QWidget(outer);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    m_title = new QLabel(right);
    m_title->setObjectName(QStringLiteral("lblCurrentItemTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAutoFillBackground(true);
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    titlePalette.setColor(QPalette::WindowText, Qt::white);
    m_title->setPalette(titlePalette);
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setStyleHint(QFont::Serif);
    serif.setPointSize(16);
    serif.setBold(true);
    m_title->setFont(serif);
    m_title->setMinimumHeight(32);
    rightLayout->addWidget(m_title);

    auto *inner = new QSplitter(Qt::Horizontal, right);
    inner->setObjectName(QStringLiteral("splTree"));
    inner->setChildrenCollapsible(false);
    auto *tree = new NavigatorTree(inner);
    m_tree = tree;
    m_tree->setObjectName(QStringLiteral("trvFolderList"));
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumWidth(frame::MinPaneWidth);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->setIconSize(QSize(16, 16));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->afterPress = [this](QMouseEvent *event) { ErrorHandler::runHandled([&] { treePressed(event); }); };
    tree->afterLeftClick = [this](QMouseEvent *event, QTreeWidgetItem *before) {
        ErrorHandler::runHandled([&] {
            QTreeWidgetItem *node = m_tree->currentItem();
            if (!node)
                return;
            const int kind = kindOf(node);
            // A press on the document folder or template that was selected
            // already leaves its list as it is.
            if (node == before && m_tree->itemAt(event->pos()) == node
                && (kind == frame::kindFolder || kind == frame::kindTemplate))
                return;
            m_selectionTimer.stop();
            FillItemList(node);
        });
    };
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            ErrorHandler::handled(
                [this](QTreeWidgetItem *current, QTreeWidgetItem *) { treeSelectionChanged(current); }));
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, ErrorHandler::handled([this] { treeDoubleClicked(); }));
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QMenu *popup = NavigatorState::DeveloperMode ? m_treePopup : m_treeUserPopup;
        popup->popup(m_tree->viewport()->mapToGlobal(pos));
    });

    m_listPanel = new QWidget(inner);
    auto *panelLayout = new QVBoxLayout(m_listPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    auto *list = new NavigatorTree(m_listPanel);
    m_list = list;
    m_list->setObjectName(QStringLiteral("lsvDocuments"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->header()->setSectionsClickable(true);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSortIndicatorShown(false);
    m_list->installEventFilter(this);
    list->afterPress = [this](QMouseEvent *event) { ErrorHandler::runHandled([&] { listPressed(event); }); };
    list->enterPressed = [this] {
        if (!m_list->currentItem() || !m_list->currentItem()->isSelected())
            return false;
        ErrorHandler::runHandled([this] { openSelectedLine(); });
        return true;
    };
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, ErrorHandler::handled([this] { listSelectionChanged(); }));
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, ErrorHandler::handled([this] { openSelectedLine(); }));
    connect(m_list->header(), &QHeaderView::sectionClicked, this,
            ErrorHandler::handled([this](int column) { sortByColumn(column); }));
    connect(m_list, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_listPopup->popup(m_list->viewport()->mapToGlobal(pos)); });
    m_picture = new QLabel(m_listPanel);
    m_picture->setObjectName(QStringLiteral("imgGraphic"));
    m_picture->setAlignment(Qt::AlignCenter);
    panelLayout->addWidget(m_list);
    panelLayout->addWidget(m_picture, 1);
    inner->addWidget(m_tree);
    inner->addWidget(m_listPanel);
    inner->setStretchFactor(1, 1);
    rightLayout->addWidget(inner, 1);

    outer->addWidget(m_productBar);
    outer->addWidget(right);
    outer->setStretchFactor(1, 1);
    outer->setSizes({180, 720});
    inner->setSizes({220, 500});
    setCentralWidget(outer);
    setLayout(8);
    showPicture(true);
}

// ---- the window ---------------------------------------------------------

void TfrmMain::showEvent(QShowEvent *event)
{
    ErrorHandler::runHandled([this] {
        frame::TranslateForm(this);
        setLayout(8);
        m_productBar->setVisible(true);
        statusBar()->setVisible(true);
        m_toolbar->setVisible(true);
        for (const char *name : {"mnuViewBarVisible", "pmnuProductsVisible", "tbProductBar", "mnuViewStatusBar",
                                 "mnuViewToolbarsStandard"})
            action(QString::fromLatin1(name))->setChecked(true);
        const bool developer = NavigatorState::DeveloperMode;
        m_toolsMenu->menuAction()->setVisible(developer);
        for (const char *name : {"pmnuProductsProperties", "pmnuProductsCreateFolder", "pmnuProductsDelete"})
            action(QString::fromLatin1(name))->setVisible(developer);
        QTreeWidgetItem *node = m_tree->currentItem();
        SetCommandState(CommandsForNode(node ? kindOf(node) : -1));
        const bool reports = programExists(frame::ReportBuilderProgram);
        action("mnuFileReportBuilder")->setVisible(reports);
        action("tbReport")->setVisible(reports);
        action("tbReportSeparator")->setVisible(reports);
        const bool imports = programExists(frame::ImportProgram);
        action("mnuFileImportTemplate")->setVisible(imports);
        action("pmnuTreeUserImportTemplate")->setVisible(imports);
    });
    QMainWindow::showEvent(event);
}

bool TfrmMain::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !m_noticeShowing) {
        // The activation that the Notice's closing brings is not a new one.
        if (!m_noticeClosed.isValid() || m_noticeClosed.elapsed() > 300) {
            QTimer::singleShot(0, this, ErrorHandler::handled([this] { showNotice(); }));
        }
    }
    return QMainWindow::event(event);
}

void TfrmMain::showNotice()
{
    if (m_noticeShowing || !isVisible() || !isActiveWindow())
        return;
    QFile marker(noticeMarker());
    if (marker.open(QIODevice::ReadOnly))
        return;
    m_noticeShowing = true;
    std::unique_ptr<frame::TInfoForm> notice(frame::TInfoForm::createNavigatorNotice(this));
    notice->exec();
    const bool dontShow = notice->CheckBox1()->isChecked();
    notice.reset();
    m_noticeShowing = false;
    m_noticeClosed.start();
    if (dontShow) {
        QFile file(noticeMarker());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write("YES\r\n") < 0 || !file.flush())
            throw std::runtime_error(QCoreApplication::translate("lodestar::TfrmMain", "Cannot write %1: %2")
                                         .arg(QDir::toNativeSeparators(file.fileName()), file.errorString())
                                         .toStdString());
    }
}

void TfrmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    ErrorHandler::runHandled([this] {
        m_picture->clear();
        if (!m_noProducts)
            loadPicture();
    });
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::Resize)
        sizeColumns();
    if (event->type() == QEvent::MouseButtonPress) {
        if (auto *group = qobject_cast<QListWidget *>(watched->parent()); group && group->viewport() == watched) {
            const QListWidgetItem *item = group->itemAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            m_pressedBarItem = item ? group->row(item) : -1;
        } else if (watched == m_productBar || watched->parent() == m_productBar) {
            // The bar itself or a group's title: on no folder item.
            m_pressedBarItem = -1;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::setTitle(const QString &text)
{
    // Plain text: a title's "&" shows as itself.
    m_title->setText(QStringLiteral("  ") + text);
}

// ---- the product bar ----------------------------------------------------

QString TfrmMain::groupKey(int index) const
{
    const QWidget *page = m_productBar->widget(index);
    return page ? page->property("key").toString() : QString();
}

QListWidget *TfrmMain::currentGroupList() const
{
    return qobject_cast<QListWidget *>(m_productBar->currentWidget());
}

void TfrmMain::fillProductBar()
{
    m_fillingBar = true;
    const QList<CatalogueEntry> products = m_catalogue.products();
    for (const CatalogueEntry &p : products)
        insertProductGroup(m_productBar->count(), p.key, p.title);
    m_fillingBar = false;
    if (m_productBar->count() == 0)
        return;
    m_productBar->setCurrentIndex(0);
    m_openGroup = 0;
    setTitle(products.first().title);
    fillGroupFolders(0);
}

QListWidget *TfrmMain::insertProductGroup(int index, const QString &key, const QString &title)
{
    const bool filling = m_fillingBar;
    m_fillingBar = true;
    auto *group = new QListWidget(m_productBar);
    group->setProperty("key", key);
    group->setObjectName(key);
    group->setViewMode(QListView::IconMode);
    group->setIconSize(QSize(32, 32));
    group->setMovement(QListView::Static);
    group->setResizeMode(QListView::Adjust);
    group->setWordWrap(true);
    group->setContextMenuPolicy(Qt::CustomContextMenu);
    group->viewport()->installEventFilter(this);
    connect(group, &QListWidget::customContextMenuRequested, m_productBar, [this, group](const QPoint &pos) {
        emit m_productBar->customContextMenuRequested(m_productBar->mapFromGlobal(group->viewport()->mapToGlobal(pos)));
    });
    connect(group, &QListWidget::itemClicked, this,
            ErrorHandler::handled([this](QListWidgetItem *item) { folderClicked(item); }));
    // A tool box title is a mnemonic text: its "&" doubled.
    m_productBar->insertItem(index, group, m_catalogue.removeUnderScores(title));
    group->setToolTip(title);
    // A press on a group's title is on no folder item either.
    for (QAbstractButton *button : m_productBar->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        button->installEventFilter(this);
    m_openGroup = m_productBar->currentIndex();
    m_fillingBar = filling;
    if (m_productBar->count() == 1) {
        // The first product of a catalogue that had none: its group is open.
        m_noProducts = false;
        setTitle(title);
    }
    return group;
}

void TfrmMain::moveProductGroup(int from, int to, const QString &title)
{
    QWidget *group = m_productBar->widget(from);
    if (!group)
        return;
    const bool open = from == m_productBar->currentIndex();
    m_fillingBar = true;
    m_productBar->removeItem(from);
    to = std::clamp(to, 0, m_productBar->count());
    m_productBar->insertItem(to, group, m_catalogue.removeUnderScores(title));
    group->setToolTip(title);
    if (open)
        m_productBar->setCurrentIndex(to);
    m_openGroup = m_productBar->currentIndex();
    m_fillingBar = false;
}

void TfrmMain::removeProductGroup(int index)
{
    QWidget *group = m_productBar->widget(index);
    if (!group)
        return;
    m_fillingBar = true;
    m_productBar->removeItem(index);
    group->deleteLater();
    m_openGroup = m_productBar->currentIndex();
    m_fillingBar = false;
    m_pressedBarItem = -1;
    if (m_openGroup < 0) {
        m_selectionTimer.stop();
        m_list->clear();
        m_tree->clear();
        m_keyHolders.clear();
        m_treeFolderKey.clear();
        setTitle(QString());
        return;
    }
    setTitle(m_productBar->widget(m_openGroup)->toolTip());
    refillGroupFolders();
    // As when the group is opened: its product's picture.
    setLayout(8);
    showPicture(true);
    loadPicture();
}

void TfrmMain::refillGroupFolders()
{
    BusyForm busy(this);
    m_selectionTimer.stop();
    m_list->clear();
    m_tree->clear();
    m_keyHolders.clear();
    m_treeFolderKey.clear();
    if (QListWidget *group = currentGroupList())
        group->clear();
    m_pressedBarItem = -1;
    fillGroupFolders(m_openGroup);
    SetCommandState(CommandsForNode(-1));
}

void TfrmMain::rebuildTree(const QString &folderKey)
{
    // Clicked again: the folder of the open group whose tree is shown.
    const QString key = folderKey.isEmpty() ? m_treeFolderKey : folderKey;
    if (QListWidget *group = currentGroupList()) {
        for (int i = 0; i < group->count(); ++i) {
            if (group->item(i)->data(KeyRole).toString() == key) {
                // The folder current again, as a click leaves it.
                group->setCurrentItem(group->item(i));
                folderClicked(group->item(i));
                return;
            }
        }
    }
    m_selectionTimer.stop();
    m_list->clear();
    m_tree->clear();
    m_keyHolders.clear();
    m_treeFolderKey.clear();
    SetCommandState(CommandsForNode(-1));
}

void TfrmMain::fillGroupFolders(int index)
{
    auto *group = qobject_cast<QListWidget *>(m_productBar->widget(index));
    if (!group)
        return;
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (const CatalogueEntry &f : m_catalogue.topFolders(groupKey(index))) {
        auto *item = new QListWidgetItem(closed, f.title, group);
        item->setData(KeyRole, f.key);
    }
}

void TfrmMain::groupChanged(int index)
{
    if (m_fillingBar || index == m_openGroup || index < 0)
        return;
    auto *previous = qobject_cast<QListWidget *>(m_productBar->widget(m_openGroup));
    auto *group = qobject_cast<QListWidget *>(m_productBar->widget(index));
    m_openGroup = index;
    m_pressedBarItem = -1;
    setLayout(8);
    showPicture(true);
    loadPicture();
    if (previous && group) {
        group->setViewMode(previous->viewMode());
        group->setIconSize(previous->iconSize());
    }
    {
        BusyForm busy(this);
        m_selectionTimer.stop();
        if (previous)
            previous->clear();
        m_list->clear();
        m_tree->clear();
        m_keyHolders.clear();
        m_treeFolderKey.clear();
        setTitle(m_productBar->widget(index)->toolTip());
        fillGroupFolders(index);
    }
    SetCommandState(CommandsForNode(-1));
    setLayout(8);
}

void TfrmMain::folderClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString key = item->data(KeyRole).toString();
    const QString text = item->text();
    {
        BusyForm busy(this);
        if (m_layout != 8)
            setLayout(8);
        m_picture->clear();
        QListWidget *group = item->listWidget();
        const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
        for (int i = 0; i < group->count(); ++i)
            group->item(i)->setIcon(closed);
        item->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        setTitle(text);
        showFolderTree(key);
    }
    QTreeWidgetItem *node = m_tree->currentItem();
    SetCommandState(CommandsForNode(node ? kindOf(node) : -1));
    setLayout(8);
}

void TfrmMain::setLargeIcons(bool large)
{
    action(large ? "mnuViewLargeIcons" : "mnuViewSmallIcons")->setChecked(true);
    action(large ? "pmnuProductsLarge" : "pmnuProductsSmall")->setChecked(true);
    if (QListWidget *group = currentGroupList()) {
        group->setViewMode(large ? QListView::IconMode : QListView::ListMode);
        group->setIconSize(large ? QSize(32, 32) : QSize(16, 16));
    }
}

void TfrmMain::setProductBarVisible(bool visible)
{
    m_productBar->setVisible(visible);
    for (const char *name : {"mnuViewBarVisible", "pmnuProductsVisible", "tbProductBar"})
        action(QString::fromLatin1(name))->setChecked(visible);
}

void TfrmMain::loadPicture()
{
    if (m_noProducts || m_openGroup < 0)
        return;
    const qint32 id = m_catalogue.stringToKey(groupKey(m_openGroup));
    // Named without a folder: from the current folder. A product without a
    // readable picture shows none.
    const QPixmap picture(QString::number(id) + QStringLiteral(".bmp"));
    if (picture.isNull())
        m_picture->clear();
    else
        m_picture->setPixmap(picture);
}

// ---- the tree -----------------------------------------------------------

int TfrmMain::kindOf(const QTreeWidgetItem *item)
{
    if (!item) {
        ErrorHandler::guardOrRaise(frame::NilNodeMessage, [] { throw std::runtime_error("Access violation"); });
    }
    return item->data(0, KindRole).toInt();
}

int TfrmMain::absoluteIndex(QTreeWidgetItem *node) const
{
    int index = 0;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it, ++index) {
        if (*it == node)
            return index;
    }
    return -1;
}

void TfrmMain::showFolderTree(const QString &folderKey)
{
    m_selectionTimer.stop();
    m_list->clear();
    m_tree->clear();
    m_keyHolders.clear();
    m_treeFolderKey = folderKey;
    const QList<TreeNode> nodes = m_catalogue.folderTree(groupKey(m_openGroup), folderKey);
    QList<QTreeWidgetItem *> items;
    QList<QTreeWidgetItem *> top;
    items.reserve(nodes.size());
    int invalid = 0;
    QHash<int, QIcon> icons;
    for (const TreeNode &n : nodes) {
        auto *item = n.parent < 0 ? new QTreeWidgetItem : new QTreeWidgetItem(items[n.parent]);
        item->setText(0, n.text);
        item->setData(0, KindRole, n.kind);
        item->setData(0, KeyRole, n.key);
        if (!icons.contains(n.kind))
            icons.insert(n.kind, kindIcon(n.kind));
        item->setIcon(0, icons.value(n.kind));
        if (n.parent < 0)
            top << item;
        items << item;
        m_keyHolders << n.key;
        invalid += n.invalidFolderType ? 1 : 0;
    }
    m_tree->addTopLevelItems(top);
    m_tree->setCurrentItem(nullptr);
    for (int i = 0; i < invalid; ++i)
        MessageBoxes::error(QStringLiteral("Invalid folder type"), this);
}

void TfrmMain::treeSelectionChanged(QTreeWidgetItem *current)
{
    m_selectionTimer.start(frame::SelectionDelay);
    if (!current)
        return;
    setTitle(current->text(0));
    SetCommandState(CommandsForNode(kindOf(current)));
}

void TfrmMain::treePressed(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton)
        return;
    QTreeWidgetItem *node = m_tree->itemAt(event->pos());
    if (node) {
        m_tree->setCurrentItem(node);
        SetCommandState(CommandsForNode(kindOf(node)));
    } else {
        SetCommandState(CommandState{});
    }
    if (NavigatorState::DeveloperMode)
        setTreeMaintenanceState(node);
}

void TfrmMain::setTreeMaintenanceState(QTreeWidgetItem *node)
{
    QAction *subfolder = action("pmnuTreeCreateSubfolder");
    QAction *templ = action("pmnuTreeCreateTemplate");
    action("pmnuTreeProperties")->setEnabled(node != nullptr);
    action("pmnuTreeDelete")->setEnabled(node != nullptr);
    if (!node) {
        // Below the top of the tree: under the folder whose tree it is.
        subfolder->setEnabled(!m_treeFolderKey.isEmpty());
        templ->setEnabled(false);
        return;
    }
    const int kind = kindOf(node);
    if (kind == frame::kindFolder) {
        subfolder->setEnabled(true);
        templ->setEnabled(true);
        return;
    }
    subfolder->setEnabled(false);
    templ->setEnabled(false);
    // The other kinds of folder are known too: nothing is created below
    // them from here.
    if (CommandsForNode(kind).unknownKind)
        MessageBoxes::error(QStringLiteral("The of node this is not known"), this);
}

void TfrmMain::treeDoubleClicked()
{
    m_selectionTimer.stop();
    QTreeWidgetItem *node = m_tree->currentItem();
    if (!node)
        return;
    const int kind = kindOf(node);
    const QString key = node->data(0, KeyRole).toString();
    emit newRequested(kind, key, absoluteIndex(node));
}

// ---- the list -----------------------------------------------------------

void TfrmMain::setLayout(int layout)
{
    const QStringList columns = LayoutColumns(layout);
    m_layout = layout;
    m_list->setColumnCount(int(columns.size()) + 1);
    m_list->setHeaderLabels(columns + QStringList{QString()});
    // The hidden id cell, one beyond the visible ones.
    for (int c = 0; c <= columns.size(); ++c)
        m_list->setColumnHidden(c, c == columns.size());
    m_list->header()->setSortIndicatorShown(false);
    sizeColumns();
}

void TfrmMain::sizeColumns()
{
    if (!m_list)
        return;
    const int visible = m_list->columnCount() - 1;
    if (m_layout == 8) {
        m_list->setColumnWidth(0, std::max(m_list->viewport()->width(), 20));
        return;
    }
    // Each column as wide as its header text (Qt's own sizing would also
    // measure the cells).
    const QFontMetrics fm(m_list->header()->font());
    const int margin = 2 * m_list->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, m_list->header())
                       + m_list->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, m_list->header()) + 8;
    for (int c = 0; c < visible; ++c)
        m_list->setColumnWidth(c, fm.horizontalAdvance(m_list->headerItem()->text(c)) + margin);
}

void TfrmMain::showPicture(bool picture)
{
    m_showsPicture = picture;
    m_picture->setVisible(picture);
    if (picture)
        m_list->setFixedHeight(PictureStrip);
    else {
        m_list->setMinimumHeight(0);
        m_list->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

void TfrmMain::FillItemList(QTreeWidgetItem *node)
{
    if (m_filling) {
        // A fill that a box of another one let in comes after it.
        m_refillPending = true;
        return;
    }
    m_filling = true;
    m_refillPending = false;
    ++m_fillCount;
    const auto done = qScopeGuard([this] {
        m_filling = false;
        if (m_refillPending)
            QTimer::singleShot(0, this, ErrorHandler::handled([this] { FillItemList(m_tree->currentItem()); }));
    });
    m_list->clear();
    m_list->header()->setSortIndicatorShown(false);
    if (node) {
        // All that is needed of the node is read before anything can open a
        // box and let other events in.
        const int kind = kindOf(node);
        const QString key = node->data(0, KeyRole).toString();
        const QString text = node->text(0);
        QList<Catalogue::TemplateChild> templates;
        const bool hasChildren = node->childCount() > 0;
        for (int i = 0; i < node->childCount(); ++i) {
            const QTreeWidgetItem *child = node->child(i);
            if (child->data(0, KindRole).toInt() == frame::kindTemplate)
                templates.append({child->text(0), child->data(0, KeyRole).toString()});
        }
        node = nullptr;
        ListContents contents;
        {
            BusyForm busy(this);
            contents = m_catalogue.itemList(kind, key, text, NavigatorState::ShowDeleted, hasChildren, templates);
        }
        if (!contents.error.isEmpty()) {
            MessageBoxes::error(contents.error, this);
        } else if (contents.showPicture) {
            showPicture(true);
        } else {
            showPicture(false);
            if (contents.layout >= 0 && contents.layout != m_layout)
                setLayout(contents.layout);
            const int idColumn = m_list->columnCount() - 1;
            QList<QTreeWidgetItem *> lines;
            lines.reserve(contents.lines.size());
            QHash<int, QIcon> icons;
            for (const ListLine &l : contents.lines) {
                auto *item = new ListItem;
                for (int c = 0; c < l.texts.size() && c < idColumn; ++c)
                    item->setText(c, l.texts[c]);
                for (int c = 0; c < l.dates.size() && c < idColumn; ++c) {
                    // An unset date sorts before every date.
                    if (l.dates[c].isValid())
                        item->setData(c, DateRole, l.dates[c]);
                }
                item->setText(idColumn, l.id);
                item->setData(0, KindRole, l.kind);
                if (!icons.contains(l.kind))
                    icons.insert(l.kind, kindIcon(l.kind));
                item->setIcon(0, icons.value(l.kind));
                lines << item;
            }
            m_list->addTopLevelItems(lines);
        }
    }
    statusBar()->showMessage(QStringLiteral(" %1 Items").arg(m_list->topLevelItemCount()));
}

void TfrmMain::SetCommandState(const CommandState &state)
{
    if (state.unknownKind)
        MessageBoxes::error(QStringLiteral("Case not accounted for"), this);
    const struct
    {
        const char *name;
        bool on;
    } shown[] = {
        {"pmnuListOpen", state.open},
        {"pmnuListDelete", state.del},
        {"pmnuListRestore", state.restore},
        {"pmnuListNew", state.create},
        {"pmnuListRename", state.rename},
        {"pmnuListProperties", state.properties},
        {"pmnuTreeUserNew", state.create},
        {"pmnuTreeUserOpen", state.open},
        {"pmnuTreeUserImportDocument", state.importDocument},
    };
    for (const auto &s : shown)
        action(QString::fromLatin1(s.name))->setVisible(s.on);
    const struct
    {
        const char *name;
        bool on;
    } enabled[] = {
        {"mnuFileOpen", state.open},  {"mnuFileDelete", state.del},    {"mnuFileRestore", state.restore},
        {"mnuFileNew", state.create}, {"mnuFileRename", state.rename}, {"mnuFileImportDocument", state.importDocument},
        {"tbNew", state.create},      {"tbOpen", state.open},          {"tbDelete", state.del},
    };
    for (const auto &s : enabled)
        action(QString::fromLatin1(s.name))->setEnabled(s.on);
}

void TfrmMain::listSelectionChanged()
{
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty()) {
        SetCommandState(CommandsForLine(-1, NavigatorState::ShowDeleted));
        return;
    }
    QTreeWidgetItem *line = selected.first();
    const int kind = line->data(0, KindRole).toInt();
    setTitle(line->text(0));
    SetCommandState(CommandsForLine(kind, NavigatorState::ShowDeleted));
}

void TfrmMain::listPressed(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton)
        return;
    QTreeWidgetItem *line = m_list->itemAt(event->pos());
    if (line) {
        m_list->setCurrentItem(line);
        line->setSelected(true);
    } else {
        m_list->clearSelection();
    }
}

void TfrmMain::openSelectedLine()
{
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    const QTreeWidgetItem *line = selected.first();
    const int kind = line->data(0, KindRole).toInt();
    const QString id = line->text(m_list->columnCount() - 1);
    QTreeWidgetItem *node = m_tree->currentItem();
    emit openRequested(kind, id, node ? absoluteIndex(node) : -1);
}

void TfrmMain::sortByColumn(int column)
{
    // The header turns its arrow itself once it shows one; the first click
    // sorts ascending.
    QHeaderView *header = m_list->header();
    if (!header->isSortIndicatorShown() || header->sortIndicatorSection() != column) {
        header->setSortIndicator(column, Qt::AscendingOrder);
        header->setSortIndicatorShown(true);
    }
    m_list->sortItems(column, header->sortIndicatorOrder());
}

void TfrmMain::toggleShowDeleted()
{
    NavigatorState::ShowDeleted = !NavigatorState::ShowDeleted;
    action("mnuViewShowDeleted")->setChecked(NavigatorState::ShowDeleted);
    if (QTreeWidgetItem *node = m_tree->currentItem())
        FillItemList(node);
}

} // namespace lodestar
