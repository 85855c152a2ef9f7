#pragma once

#include "platform/automation/object.h"

#include <QByteArray>
#include <QDialog>

#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace word {
class DocumentView;
class EditSession;
} // namespace word

namespace vellum {

// Glossary management: on the first page the item's linked terms beside
// every term there is, with Edit, Associate, New Term, Remove; on the
// second page a term's title and its definition in the word engine's
// editor, with font, colour, style, alignment and clipboard buttons.
// Created once per run: the list of every term is read when the window is
// made, the item's links each time it is shown.
class TfrmGlossaryUtility : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGlossaryUtility(const automation::Object &aids, QWidget *parent = nullptr);
    ~TfrmGlossaryUtility() override;

    void setItemId(qint32 id) { m_itemId = id; }
    qint32 itemId() const { return m_itemId; }
    qint32 editingId() const { return m_editingId; }

    // The buttons' commands.
    void newTerm();
    void editTerm();
    void accept() override;
    void cancelEdit();
    void associate();
    void remove();
    void chooseFont();
    void chooseColor();
    // The second page chosen by its tab.
    void secondPageByTab();

    // The item's links as the window shows them (made anew at each showing).
    const automation::Object &docEntries() const { return m_docEntries; }
    const automation::Object &entries() const { return m_entries; }

    QTabWidget *pages() const { return m_pages; }
    QTreeWidget *lvwDocTerms() const { return m_docTerms; }
    QTreeWidget *lvwAvailable() const { return m_available; }
    QLineEdit *edtTitle() const { return m_title; }
    word::DocumentView *rtfEditor() const { return m_editor; }
    word::EditSession *editorSession() const { return m_session.get(); }
    QPushButton *button(const QString &name) const;
    QToolButton *toolButton(const QString &name) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillAvailable();
    void fillLinked();
    void loadEditor(const std::optional<QByteArray> &rtf);
    void followSelection();
    std::optional<qint32> selectedId(QTreeWidget *list) const;

    automation::Object m_aids;
    automation::Object m_entries;
    automation::Object m_docEntries;
    qint32 m_itemId = 0;
    qint32 m_editingId = 0;

    QTabWidget *m_pages;
    QTreeWidget *m_docTerms;
    QTreeWidget *m_available;
    QLineEdit *m_title;
    QPushButton *m_accept;
    word::DocumentView *m_editor;
    std::unique_ptr<word::EditSession> m_session;
};

} // namespace vellum
