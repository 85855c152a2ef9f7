#pragma once

#include "platform/automation/object.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;
class QTimer;

namespace vellum {

// The glossary viewer: the item's linked terms, the chosen term's
// definition read-only, and a label that blinks when the looked-up term is
// not among them. A tool window, created once and kept.
class TfrmGlossary : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGlossary(QWidget *parent = nullptr);

    // The entries the list shows (the item's glossary links) and the
    // transfer library that writes their definitions.
    void setEntries(const automation::Object &entries, const automation::Object &aids);
    void clearTerms();
    void addTerm(const QString &title);
    // Selects the term whose whole text is text (letter case aside) and
    // shows its definition; otherwise the label names the text and blinks.
    bool lookUp(const QString &text);
    // The definition of the term at a 0-based row, through "glsTemp.rtf".
    void showDefinition(int row);

    QListWidget *lstTerms() const { return m_terms; }
    QTextEdit *rtfDefinition() const { return m_definition; }
    QLabel *lblError() const { return m_error; }
    QTimer *tmrBlink() const { return m_timer; }
    QPushButton *btnClose() const { return m_close; }

private:
    automation::Object m_entries;
    automation::Object m_aids;
    QListWidget *m_terms;
    QTextEdit *m_definition;
    QLabel *m_error;
    QTimer *m_timer;
    QPushButton *m_close;
};

} // namespace vellum
