#pragma once

#include "controls/tessel/hosting/controlsite.h"

#include "services/hearth/details/_clsaddress.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tessel {

// The address dialog: street text, city, county, post code and country of
// the address the control hands over, field by field, written on OK (all
// five, in that order) and not at all on Cancel. The three master-list
// drop-downs are the library's own, hosted as any host holds one. One
// instance on the GUI thread, kept between showings; it lets go of the
// address whenever it closes.
class frmAddress : public QDialog
{
public:
    frmAddress();
    ~frmAddress() override;

    // The private property the control hands the address through.
    void setEditedAddress(std::shared_ptr<hearth::_clsAddress> address) { m_address = std::move(address); }
    const std::shared_ptr<hearth::_clsAddress> &editedAddress() const { return m_address; }

    // The loading step of each showing.
    void prepare();
    void done(int result) override;

private:
    void ok();

    std::shared_ptr<hearth::_clsAddress> m_address;
    QPlainTextEdit *m_street;
    std::unique_ptr<ControlSite> m_city;
    std::unique_ptr<ControlSite> m_county;
    QLineEdit *m_postCode;
    std::unique_ptr<ControlSite> m_country;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

// The street text between the service (lines separated by carriage return
// and line feed) and Qt's editors (line feeds).
QString toEditorText(const QString &serviceText);
QString fromEditorText(const QString &editorText);

} // namespace tessel
