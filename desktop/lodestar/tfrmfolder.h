#pragma once

#include "desktop/lodestar/catalogueitemdialog.h"

namespace lodestar {

// The folder dialog "Folder" of the maintenance user: a folder's name, its
// position among its siblings and, for a top-level folder, its type (a
// master-list drop-down of the folder types, which only a new top-level
// folder may change). OK adds the folder to its product or writes the one
// edited, then the dialog closes.
class TfrmFolder : public CatalogueItemDialog
{
    Q_OBJECT
public:
    TfrmFolder(Catalogue &catalogue, QWidget *parent = nullptr);
    ~TfrmFolder() override;

    // A new folder of the product under the parent folder (0: at the top),
    // at the position the index starts at. A sub-folder is of its parent's
    // type: the type box is hidden for it.
    void setAdd(const QString &productKey, qint32 parent, int position);
    // A folder of the product, under its parent.
    void setEdit(const QString &productKey, qint32 parent, const QString &folderKey, int position);
    // The folder's key: the edited one, or after an add the new one.
    const QString &folderKey() const { return m_folderKey; }

    QLineEdit *edtFolderName() const { return m_name; }
    frame::SpinEdit *sdtFolderIndex() const { return m_index; }
    tessel::ControlSite &ctlFolderType() const { return *m_type; }
    QLabel *lblType() const { return m_typeLabel; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ok() override;
    // The folders of the product under the dialog's parent.
    int siblings() const;

    QString m_productKey;
    qint32 m_parent = 0;
    QString m_folderKey;
};

} // namespace lodestar
