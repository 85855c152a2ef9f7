#pragma once

#include <QObject>

class QTreeWidgetItem;

namespace lodestar {

class TfrmMain;

// The catalogue maintenance of the navigator, bound to the main window's
// menus and popups: products (Tools > Product), top-level folders (the
// product bar's popup), sub-folders, templates and their deletion (the
// tree's maintenance popup), and the properties of templates and documents.
// The product-bar commands act on the folder item under the last press on
// the bar, the tree's on the node under the last press on the tree.
class Maintenance : public QObject
{
    Q_OBJECT
public:
    explicit Maintenance(TfrmMain &window);

    void addProduct();
    void editProduct();
    void removeProduct();

    void createFolder();
    void barFolderProperties();
    void deleteBarFolder();

    void createSubfolder();
    void treeProperties();
    void createTemplate();
    void deleteTreeNode();

    // The list popup's Properties on a document line.
    void documentProperties();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The tree node the last press (or the keyboard's popup) was on, while it
    // is still in the tree; none otherwise.
    QTreeWidgetItem *pressedNode() const;
    QString currentProductKey() const;
    qint32 keyId(const QString &key) const;

    TfrmMain &m_window;
    // Only compared with the tree's items, never followed before that.
    QTreeWidgetItem *m_pressedNode = nullptr;
};

} // namespace lodestar
