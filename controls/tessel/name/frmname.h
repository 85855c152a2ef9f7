#pragma once

#include "controls/tessel/hosting/controlsite.h"

#include "services/hearth/parties/_clsparty.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;

namespace tessel {

// The name-details dialog: title, first, middle and last name of the party
// the name control hands over, written through on OK; the title is a
// master-list drop-down of the library, hosted as any host holds one and
// reached by dispatch id. One instance on the GUI thread, kept between
// showings; it lets go of the party whenever it closes.
class frmName : public QDialog
{
public:
    frmName();
    ~frmName() override;

    // The private property the control hands the party through.
    void setParty(std::shared_ptr<hearth::_clsParty> party) { m_party = std::move(party); }
    const std::shared_ptr<hearth::_clsParty> &party() const { return m_party; }

    // The loading step of each showing.
    void prepare();
    void done(int result) override;

private:
    void ok();

    std::shared_ptr<hearth::_clsParty> m_party;
    std::unique_ptr<ControlSite> m_title;
    QLineEdit *m_first;
    QLineEdit *m_middle;
    QLineEdit *m_last;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace tessel
