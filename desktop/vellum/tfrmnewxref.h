#pragma once

#include "platform/automation/object.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vellum {

// "New Cross Reference": a template from the list of every template and a
// bookmark name; OK adds the system reference. Made anew for each use.
class TfrmNewXRef : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmNewXRef(QWidget *parent = nullptr);
    ~TfrmNewXRef() override;

    void accept() override;

    QTreeWidget *lvwTemplates() const { return m_templates; }
    QLineEdit *edtBookmark() const { return m_bookmark; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnCancel() const { return m_cancel; }

    static inline const QString Incomplete = QStringLiteral(
        "You have either left the bookmark name blank or have not selected a template");

protected:
    void showEvent(QShowEvent *event) override;

private:
    void prepare();

    automation::Object m_docXRef;
    automation::Object m_xref;
    automation::Object m_xrefs;
    automation::Object m_templateList;
    QTreeWidget *m_templates;
    QLineEdit *m_bookmark;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace vellum
