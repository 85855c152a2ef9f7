#pragma once

#include <QDialog>

class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace vellum {

class FieldCommands;

// "Field Maintenance": the item's fields and their copies as a tree, the
// copies made ("&Copy"), removed ("&Remove") and found ("&Goto") in the
// embedded document through calls queued to the main window. A copy is a
// form field of its own whose bookmark, "b" + a two-digit copy number +
// the field's ten digits, joins the field's bookmark text after a "#".
class TfrmFieldMaint : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmFieldMaint(FieldCommands *commands, QWidget *parent = nullptr);

    // The tree as the item's fields stand now: root "Document Fields", a
    // node per field, a node per copy under it.
    void buildTree();

    void goTo();
    void copy();
    void remove();

    // The next copy's name of a field with the bookmark names given (own
    // name first); empty after copy 99.
    static QString nextCopyName(const QStringList &names);

    static inline const QString RootText = QStringLiteral("Document Fields");

    QTabWidget *pages() const { return m_pages; }
    QTreeWidget *tvwFields() const { return m_tree; }
    QPushButton *btnFinish() const { return m_finish; }
    QPushButton *btnGoto() const { return m_goto; }
    QPushButton *btnRemove() const { return m_remove; }
    QPushButton *btnCopy() const { return m_copy; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The field whose own bookmark (the first of its names) is the one given.
    qint16 fieldIndexOf(const QString &ownName) const;
    // The same, with the user told when the field has gone since the tree
    // was filled (0 then).
    qint16 presentFieldIndexOf(const QString &ownName);

    FieldCommands *m_commands;
    QTabWidget *m_pages;
    QTreeWidget *m_tree;
    QPushButton *m_finish;
    QPushButton *m_goto;
    QPushButton *m_remove;
    QPushButton *m_copy;
};

} // namespace vellum
