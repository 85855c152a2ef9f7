#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QTreeWidget;
class QTreeWidgetItem;

namespace automation {
class Object;
}

namespace lodestar {

class TfrmMain;

// The commands a user applies to the item list's lines and the tree's
// nodes: Open starts the program that edits the item, New makes an item
// of the selected node's kind (a document from a template right here, the
// others through their programs), Rename changes a document's title in
// place, Delete removes or soft-deletes, Restore brings a soft-deleted item
// back. It binds itself to the window's menus, popups, toolbar, list and
// change reports, and lives as long as the window.
class ItemCommands : public QObject
{
    Q_OBJECT
public:
    explicit ItemCommands(TfrmMain *window);
    ~ItemCommands() override;

    // A line (its kind and id cell) or a node of the tree, with the absolute
    // index of the node it is listed under (-1: none).
    void Open(int kind, const QString &id, int parentIndex);
    // Open as the menu and the toolbar do: the selected line, else the
    // selected template node.
    void OpenSelection();
    // For the selected tree node.
    void New();
    // Starts editing the selected line's caption.
    void Rename();
    void Delete();
    void Restore();
    // The templates-changed report: the folder's templates reloaded, the
    // tree built again.
    void TemplatesChanged();

    // False while a caption is edited.
    bool isIdle() const { return !m_editing; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class CaptionDelegate;

    void bind();
    QTreeWidgetItem *selectedLine() const;
    QString productKey() const;
    QString shownFolderKey() const;
    // The key of the folder a node sits in: its parent's, or the product-bar
    // folder's for a node at the top of the tree.
    QString folderKeyOf(QTreeWidgetItem *node) const;
    automation::Object templateOf(QTreeWidgetItem *templateNode) const;
    void refill();

    void newDocument(QTreeWidgetItem *templateNode);
    void newAppraisalTemplate();
    void newAppraisal();
    // A line of the list by its kind and id, as Delete and Restore take it
    // after asking.
    struct Line
    {
        int kind = 0;
        QString id;
    };
    // The selected line once the user has said Yes to "Are you sure you want
    // to " + verb + " " + its caption + " ?"; none without a line or with No.
    std::optional<Line> confirmedLine(const QString &verb) const;
    // An id of 0 or less shows the message.
    bool validId(const QString &id, const QString &message) const;
    void deleteLine(int kind, const QString &id);
    void restoreLine(int kind, const QString &id);
    void deleteDocument(const QString &documentKey, bool restore);
    void captionEdited(QTreeWidgetItem *line, const QString &text);

    TfrmMain *m_window;
    QTreeWidget *m_list;
    CaptionDelegate *m_delegate = nullptr;
    bool m_editing = false;
};

} // namespace lodestar
