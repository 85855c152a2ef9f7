#pragma once

#include "platform/automation/object.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace frame {
class SpinEdit;
}

namespace lodestar {

class Catalogue;

// The properties dialog "Properties" of a document or a template: its name
// (editable only for the maintenance user), type, location, dates and
// version, and its status through two check boxes. With no item key OK makes
// a new template of the folder instead, whose content is the blank document
// "Blank.doc" of the current folder.
class TfrmProperties : public QDialog
{
    Q_OBJECT
public:
    TfrmProperties(Catalogue &catalogue, QWidget *parent = nullptr);

    // What the dialog shows, set before it is shown: the product, the
    // position (kept in the hidden index box), the item (a document's or a
    // template's key; empty: a new template), whether it is a document, its
    // folder and its template.
    struct Item
    {
        QString productKey;
        int position = 0;
        QString itemKey;
        bool isDocument = false;
        QString folderKey;
        QString templateKey;
    };
    void setItem(const Item &item);
    bool isNewTemplate() const { return m_item.itemKey.isEmpty(); }
    // The key of the template OK made (new-template mode), else empty.
    const QString &newTemplateKey() const { return m_newTemplateKey; }

    // The status the check boxes give: Deleted 3, else Complete 2, else 1.
    int status() const;

    QTabWidget *pages() const { return m_pages; }
    QLineEdit *edtName() const { return m_name; }
    QLineEdit *edtDocumentType() const { return m_type; }
    QLineEdit *edtLocationFolderName() const { return m_location; }
    QLineEdit *edtCreated() const { return m_created; }
    QLineEdit *edtModified() const { return m_modified; }
    QLineEdit *edtVersionNumber() const { return m_version; }
    QCheckBox *chkDeleted() const { return m_deleted; }
    QCheckBox *chkComplete() const { return m_complete; }
    frame::SpinEdit *sdtIndex() const { return m_index; }
    QPushButton *cmdOK() const { return m_ok; }
    QPushButton *cmdCancel() const { return m_cancel; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ok();
    // The item the dialog shows (Nothing for a new template).
    automation::Object item() const;
    void applyFields(const automation::Object &item) const;

    Catalogue &m_catalogue;
    Item m_item;
    QString m_newTemplateKey;
    QTabWidget *m_pages = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_type = nullptr;
    QLineEdit *m_location = nullptr;
    QLineEdit *m_created = nullptr;
    QLineEdit *m_modified = nullptr;
    QLineEdit *m_version = nullptr;
    QCheckBox *m_deleted = nullptr;
    QCheckBox *m_complete = nullptr;
    frame::SpinEdit *m_index = nullptr;
    QLabel *m_indexLabel = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace lodestar
