#pragma once

#include "platform/automation/object.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QPushButton;

namespace tessel {
class ControlSite;
}

namespace lodestar {

// "New Appraisal": an employee from the control library's party drop-down
// and an appraisal template from a sorted list of titles. Both start with
// nothing chosen. After OK the chosen ids are read from it.
class TfrmNewAppraisal : public QDialog
{
    Q_OBJECT
public:
    // Raises when the party drop-down cannot be made.
    explicit TfrmNewAppraisal(QWidget *parent = nullptr);
    ~TfrmNewAppraisal() override;

    qint32 EmployeeId() const { return m_employeeId; }
    qint32 TemplateId() const { return m_templateId; }

    tessel::ControlSite &ctlEmployee() const { return *m_employee; }
    QComboBox *cboTemplate() const { return m_templates; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnCancel() const { return m_cancel; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void fill();
    void confirm();
    void releaseList();

    std::unique_ptr<tessel::ControlSite> m_employee;
    QComboBox *m_templates = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    automation::Object m_list;
    qint32 m_employeeId = 0;
    qint32 m_templateId = 0;
};

} // namespace lodestar
