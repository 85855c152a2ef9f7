#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace hearth {
class _clsPartyList;
}

namespace postrider {

// "Quick Address Book": every party that is not deleted, with its name and
// its first communication path; a double-click moves a party to the
// selected list, "&Accept" gives the first paths of the selected parties
// joined by ";", "&Cancel" gives nothing. The party list is loaded once,
// when the window is made; the lists are filled again on every show.
class TAddressForm : public QDialog
{
    Q_OBJECT

public:
    explicit TAddressForm(QWidget *parent = nullptr);
    ~TAddressForm() override;

    // What "&Accept" made; empty after "&Cancel".
    const QString &resultText() const { return m_result; }

    void FillAddressList();

    QTreeWidget *lvwAvailable;
    QTreeWidget *lvwSelected;
    QPushButton *btnAccept;
    QPushButton *btnCancel;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void moveToSelected(QTreeWidgetItem *item);
    void acceptSelection();

    std::shared_ptr<hearth::_clsPartyList> m_parties;
    QString m_result;
};

} // namespace postrider
