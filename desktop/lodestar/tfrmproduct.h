#pragma once

#include "desktop/lodestar/catalogueitemdialog.h"

namespace lodestar {

// The product dialog "Product" of the maintenance user: a product's name,
// its position in the product list and its type (a master-list drop-down of
// the product types). OK adds the product or writes the one edited, then
// the dialog closes; the caller moves the product bar after it.
class TfrmProduct : public CatalogueItemDialog
{
    Q_OBJECT
public:
    TfrmProduct(Catalogue &catalogue, QWidget *parent = nullptr);
    ~TfrmProduct() override;

    // Add: the position the index starts at (1 first). Edit: the product by
    // its key (the product bar's group) at its place in the bar: the product
    // list keeps the order and the positions of its load, which an add at a
    // place before the end changes in the database and the bar alone.
    void setAdd(int position);
    void setEdit(const QString &productKey, int position);
    // The product's key: the edited one, or after an add the new one.
    const QString &productKey() const { return m_productKey; }
    // The position typed, and the name, as OK took them.
    int index() const;
    QString name() const;

    QLineEdit *edtProductName() const { return m_name; }
    frame::SpinEdit *sdtProductIndex() const { return m_index; }
    tessel::ControlSite &zynProductType() const { return *m_type; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ok() override;

    QString m_productKey;
};

} // namespace lodestar
