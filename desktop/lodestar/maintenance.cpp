#include "desktop/lodestar/maintenance.h"

#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/lodestar/tfrmfolder.h"
#include "desktop/lodestar/tfrmmain.h"
#include "desktop/lodestar/tfrmproduct.h"
#include "desktop/lodestar/tfrmproperties.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <memory>

namespace lodestar {

using automation::Object;
using automation::Variant;
using frame::ErrorHandler;
using frame::MessageBoxes;

namespace {

// The dialogs are made in a step of their own: a failure names it directly
// after the error's message and ends the command.
template <typename Dialog>
std::unique_ptr<Dialog> makeDialog(Catalogue &catalogue, QWidget *parent)
{
    std::unique_ptr<Dialog> dialog;
    ErrorHandler::guardOrRaise(
        QStringLiteral("Form not created"), [&] { dialog = std::make_unique<Dialog>(catalogue, parent); },
        ErrorHandler::Join::Direct);
    return dialog;
}

QString deleteQuestion(const QString &text)
{
    return QStringLiteral("Are you sure you want to delete \"") + text + QStringLiteral("\" ?");
}

} // namespace

Maintenance::Maintenance(TfrmMain &window) : QObject(&window), m_window(window)
{
    const struct
    {
        const char *action;
        void (Maintenance::*command)();
    } commands[] = {
        {"mnuToolsProductAdd", &Maintenance::addProduct},
        {"mnuToolsProductEdit", &Maintenance::editProduct},
        {"mnuToolsProductRemove", &Maintenance::removeProduct},
        {"pmnuProductsCreateFolder", &Maintenance::createFolder},
        {"pmnuProductsProperties", &Maintenance::barFolderProperties},
        {"pmnuProductsDelete", &Maintenance::deleteBarFolder},
        {"pmnuTreeCreateSubfolder", &Maintenance::createSubfolder},
        {"pmnuTreeProperties", &Maintenance::treeProperties},
        {"pmnuTreeCreateTemplate", &Maintenance::createTemplate},
        {"pmnuTreeDelete", &Maintenance::deleteTreeNode},
        {"pmnuListProperties", &Maintenance::documentProperties},
    };
    for (const auto &c : commands)
        connect(window.action(QString::fromLatin1(c.action)), &QAction::triggered, this,
                ErrorHandler::handled([this, command = c.command] { (this->*command)(); }));
    window.trvFolderList()->viewport()->installEventFilter(this);
}

bool Maintenance::eventFilter(QObject *watched, QEvent *event)
{
    QTreeWidget *tree = m_window.trvFolderList();
    if (watched == tree->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            m_pressedNode = tree->itemAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        else if (event->type() == QEvent::ContextMenu
                 && static_cast<QContextMenuEvent *>(event)->reason() != QContextMenuEvent::Mouse)
            m_pressedNode = tree->currentItem();
    }
    return QObject::eventFilter(watched, event);
}

QTreeWidgetItem *Maintenance::pressedNode() const
{
    if (!m_pressedNode)
        return nullptr;
    for (QTreeWidgetItemIterator it(m_window.trvFolderList()); *it; ++it) {
        if (*it == m_pressedNode)
            return *it;
    }
    return nullptr;
}

QString Maintenance::currentProductKey() const
{
    const QWidget *group = m_window.lsbProducts()->currentWidget();
    return group ? group->property("key").toString() : QString();
}

qint32 Maintenance::keyId(const QString &key) const
{
    return m_window.catalogue().stringToKey(key);
}

// ---- products -----------------------------------------------------------

void Maintenance::addProduct()
{
    auto dialog = makeDialog<TfrmProduct>(m_window.catalogue(), &m_window);
    // With no product yet, the first place.
    dialog->setAdd(std::max(1, m_window.lsbProducts()->currentIndex() + 1));
    if (frame::ModalDialogs::exec(*dialog) != QDialog::Accepted)
        return;
    m_window.insertProductGroup(dialog->index() - 1, dialog->productKey(), dialog->name());
}

void Maintenance::editProduct()
{
    const int current = m_window.lsbProducts()->currentIndex();
    if (current < 0)
        return;
    auto dialog = makeDialog<TfrmProduct>(m_window.catalogue(), &m_window);
    dialog->setEdit(currentProductKey(), current + 1);
    if (frame::ModalDialogs::exec(*dialog) != QDialog::Accepted)
        return;
    m_window.moveProductGroup(current, dialog->index() - 1, dialog->name());
}

void Maintenance::removeProduct()
{
    QToolBox *bar = m_window.lsbProducts();
    const int current = bar->currentIndex();
    if (current < 0)
        return;
    if (!MessageBoxes::confirm(QStringLiteral("Are you sure you want to remove the product ") + bar->itemText(current),
                               &m_window))
        return;
    const QString key = currentProductKey();
    Catalogue &catalogue = m_window.catalogue();
    const Object products = catalogue.productList();
    const qint32 n = products.get("Count").toInt32();
    for (qint32 i = 1; i <= n; ++i) {
        const Object product(products.get("ItemWithIndex", {qint16(i)}));
        if (catalogue.global().call("ProductKeyToString", {product.get("Id").toInt32()}).toString() == key) {
            products.call("Remove", {Variant(product)});
            break;
        }
    }
    m_window.removeProductGroup(current);
}

// ---- the product bar's folders -------------------------------------------

void Maintenance::createFolder()
{
    auto dialog = makeDialog<TfrmFolder>(m_window.catalogue(), &m_window);
    dialog->setAdd(currentProductKey(), 0, 1);
    if (frame::ModalDialogs::exec(*dialog) != QDialog::Accepted)
        return;
    m_window.refillGroupFolders();
}

void Maintenance::barFolderProperties()
{
    QListWidget *group = m_window.currentGroupList();
    const int pressed = m_window.pressedBarItem();
    if (!group || pressed < 0 || pressed >= group->count())
        return;
    auto dialog = makeDialog<TfrmFolder>(m_window.catalogue(), &m_window);
    dialog->setEdit(currentProductKey(), 0, group->item(pressed)->data(TfrmMain::KeyRole).toString(), pressed + 1);
    if (frame::ModalDialogs::exec(*dialog) != QDialog::Accepted)
        return;
    m_window.refillGroupFolders();
}

void Maintenance::deleteBarFolder()
{
    QListWidget *group = m_window.currentGroupList();
    const int pressed = m_window.pressedBarItem();
    if (!group || pressed < 0 || pressed >= group->count())
        return;
    const QListWidgetItem *item = group->item(pressed);
    const QString key = item->data(TfrmMain::KeyRole).toString();
    if (!MessageBoxes::confirm(deleteQuestion(item->text()), &m_window))
        return;
    const Object folders(m_window.catalogue().product(currentProductKey()).get("FolderList"));
    folders.call("Remove", {folders.call("ItemWithKey", {key})});
    m_window.refillGroupFolders();
}

// ---- the tree -----------------------------------------------------------

void Maintenance::createSubfolder()
{
    QTreeWidgetItem *node = pressedNode();
    const QString parentKey = node ? node->data(0, TfrmMain::KeyRole).toString() : m_window.treeFolderKey();
    if (parentKey.isEmpty())
        return;
    auto dialog = makeDialog<TfrmFolder>(m_window.catalogue(), &m_window);
    dialog->setAdd(currentProductKey(), keyId(parentKey), 1);
    if (frame::ModalDialogs::exec(*dialog) != QDialog::Accepted)
        return;
    m_window.rebuildTree();
}

void Maintenance::treeProperties()
{
    QTreeWidgetItem *node = pressedNode();
    if (!node)
        return;
    const int kind = TfrmMain::kindOf(node);
    const QString key = node->data(0, TfrmMain::KeyRole).toString();
    if (kind == frame::kindFolder) {
        const Object folder = m_window.catalogue().folder(currentProductKey(), key);
        if (folder.isNothing())
            return;
        auto dialog = makeDialog<TfrmFolder>(m_window.catalogue(), &m_window);
        dialog->setEdit(currentProductKey(), folder.get("Parent").toInt32(), key, folder.get("Ordering").toInt32());
        if (frame::ModalDialogs::exec(*dialog) != QDialog::Accepted)
            return;
        const QString shown = m_window.treeFolderKey();
        m_window.refillGroupFolders();
        m_window.rebuildTree(shown);
    } else if (kind == frame::kindTemplate && node->parent()) {
        auto dialog = makeDialog<TfrmProperties>(m_window.catalogue(), &m_window);
        TfrmProperties::Item item;
        item.productKey = currentProductKey();
        item.position = m_window.absoluteIndex(node);
        // The template itself, so that its own properties show and are kept.
        item.itemKey = key;
        item.templateKey = key;
        item.folderKey = node->parent()->data(0, TfrmMain::KeyRole).toString();
        dialog->setItem(item);
        if (frame::ModalDialogs::exec(*dialog) != QDialog::Accepted)
            return;
        // Its name shows in the tree.
        m_window.rebuildTree();
    }
}

void Maintenance::createTemplate()
{
    QTreeWidgetItem *node = pressedNode();
    if (!node || TfrmMain::kindOf(node) != frame::kindFolder)
        return;
    auto dialog = makeDialog<TfrmProperties>(m_window.catalogue(), &m_window);
    TfrmProperties::Item item;
    item.productKey = currentProductKey();
    item.position = m_window.absoluteIndex(node);
    item.folderKey = node->data(0, TfrmMain::KeyRole).toString();
    dialog->setItem(item);
    if (frame::ModalDialogs::exec(*dialog) != QDialog::Accepted)
        return;
    m_window.rebuildTree();
}

void Maintenance::deleteTreeNode()
{
    QTreeWidgetItem *node = pressedNode();
    if (!node)
        return;
    if (!MessageBoxes::confirm(deleteQuestion(node->text(0)), &m_window))
        return;
    const int kind = TfrmMain::kindOf(node);
    const QString key = node->data(0, TfrmMain::KeyRole).toString();
    Catalogue &catalogue = m_window.catalogue();
    if (kind == frame::kindFolder) {
        const Object folders(catalogue.product(currentProductKey()).get("FolderList"));
        folders.call("Remove", {folders.call("ItemWithKey", {key})});
    } else if (kind == frame::kindTemplate && node->parent()) {
        const Object folder = catalogue.folder(currentProductKey(),
                                               node->parent()->data(0, TfrmMain::KeyRole).toString());
        const Object templates(folder.get("TemplateList"));
        templates.call("Remove", {templates.call("ItemWithKey", {key})});
    } else {
        MessageBoxes::error(QStringLiteral("The of node this is not known"), &m_window);
    }
    m_window.rebuildTree();
}

// ---- properties of a document ---------------------------------------------

void Maintenance::documentProperties()
{
    QTreeWidget *list = m_window.lsvDocuments();
    const QList<QTreeWidgetItem *> selected = list->selectedItems();
    QTreeWidgetItem *node = m_window.trvFolderList()->currentItem();
    if (selected.isEmpty() || !node || !node->parent())
        return;
    const QTreeWidgetItem *line = selected.first();
    if (line->data(0, TfrmMain::KindRole).toInt() != frame::kindDocument)
        return;
    auto dialog = makeDialog<TfrmProperties>(m_window.catalogue(), &m_window);
    TfrmProperties::Item item;
    item.productKey = currentProductKey();
    item.position = list->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(line)) + 1;
    item.itemKey = line->text(list->columnCount() - 1);
    item.isDocument = true;
    item.templateKey = node->data(0, TfrmMain::KeyRole).toString();
    item.folderKey = node->parent()->data(0, TfrmMain::KeyRole).toString();
    dialog->setItem(item);
    if (frame::ModalDialogs::exec(*dialog) != QDialog::Accepted)
        return;
    m_window.FillItemList(m_window.trvFolderList()->currentItem());
}

} // namespace lodestar
