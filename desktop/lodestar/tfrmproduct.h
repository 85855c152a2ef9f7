#pragma once

#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;

namespace frame {
class SpinEdit;
}
namespace tessel {
class ControlSite;
}

namespace lodestar {

class Catalogue;

// The product dialog "Product" of the maintenance user: a product's name,
// its position in the product list and its type (a master-list drop-down of
// the product types). OK adds the product or writes the one edited, then
// the dialog closes; the caller moves the product bar after it.
class TfrmProduct : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { Add, Edit };

    TfrmProduct(Catalogue &catalogue, QWidget *parent = nullptr);
    ~TfrmProduct() override;

    // Add: the position the index starts at (1 first). Edit: the product by
    // its key (the product bar's group) at its place in the bar: the product
    // list keeps the order and the positions of its load, which an add at a
    // place before the end changes in the database and the bar alone.
    void setAdd(int position);
    void setEdit(const QString &productKey, int position);
    Mode mode() const { return m_mode; }
    // The product's key: the edited one, or after an add the new one.
    const QString &productKey() const { return m_productKey; }
    // The position typed, and the name, as OK took them.
    int index() const;
    QString name() const;

    QLineEdit *edtProductName() const { return m_name; }
    frame::SpinEdit *sdtProductIndex() const { return m_index; }
    tessel::ControlSite &zynProductType() const { return *m_type; }
    QPushButton *cmdOK() const { return m_ok; }
    QPushButton *cmdCancel() const { return m_cancel; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ok();

    Catalogue &m_catalogue;
    Mode m_mode = Mode::Add;
    int m_position = 1;
    QString m_productKey;
    QLineEdit *m_name = nullptr;
    frame::SpinEdit *m_index = nullptr;
    std::unique_ptr<tessel::ControlSite> m_type;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace lodestar
