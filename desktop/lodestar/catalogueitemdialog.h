#pragma once

#include <QDialog>

#include <memory>

class QLabel;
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

// What the maintenance user's product and folder dialogs share: a name, an
// index (the item's place among its siblings, clamped as it is typed) and a
// type from a master-list drop-down of the item's kind, with OK and Cancel.
// OK runs the dialog's own ok(); errors in it are shown and the dialog stays.
class CatalogueItemDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { Add, Edit };

    // The dialog's own names and texts.
    struct Texts
    {
        QString objectName;
        QString caption;
        QString nameWidget;
        QString nameLabel;
        QString indexWidget;
        QString indexLabel;
        QString typeWidget;
        QString typeLabel;
        // The drop-down's master-list group and the caption of its lists.
        qint32 typeGroup = 0;
        QString typeCaption;
    };

    ~CatalogueItemDialog() override;

    Mode mode() const { return m_mode; }
    QPushButton *cmdOK() const { return m_ok; }
    QPushButton *cmdCancel() const { return m_cancel; }

protected:
    CatalogueItemDialog(Catalogue &catalogue, const Texts &texts, QWidget *parent);

    virtual void ok() = 0;

    Catalogue &m_catalogue;
    Mode m_mode = Mode::Add;
    int m_position = 1;
    QLineEdit *m_name = nullptr;
    frame::SpinEdit *m_index = nullptr;
    std::unique_ptr<tessel::ControlSite> m_type;
    QLabel *m_typeLabel = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace lodestar
