#include "desktop/lodestar/tfrmnewappraisal.h"

#include "controls/tessel/core/identifiers.h"
#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/partylist/_ctlpartylist.h"
#include "desktop/frame/dialogs/okcancelrow.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/messages/messageboxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lodestar {

using frame::ErrorHandler;

namespace {
constexpr qint32 EmployeeParty = 3;
}

TfrmNewAppraisal::TfrmNewAppraisal(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNewAppraisal"));
    setWindowTitle(QStringLiteral("New Appraisal"));
    auto *grid = new QGridLayout;
    auto *employeeLabel = new QLabel(QStringLiteral("Employee:"), this);
    m_employee = std::make_unique<tessel::ControlSite>(tessel::clsid::ctlPartyList, this);
    m_employee->hosted().initNew();
    m_employee->let(tessel::partylist::PartyType, EmployeeParty);
    QWidget *employee = m_employee->widget();
    employee->setObjectName(QStringLiteral("ctlEmployee"));
    employee->setMinimumWidth(220);
    employeeLabel->setBuddy(employee);
    auto *templateLabel = new QLabel(QStringLiteral("Template:"), this);
    m_templates = new QComboBox(this);
    m_templates->setObjectName(QStringLiteral("cboTemplate"));
    m_templates->setEditable(false);
    templateLabel->setBuddy(m_templates);
    grid->addWidget(employeeLabel, 0, 0);
    grid->addWidget(employee, 0, 1);
    grid->addWidget(templateLabel, 1, 0);
    grid->addWidget(m_templates, 1, 1);

    const frame::OkCancelRow buttons = frame::MakeOkCancelRow(this);
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons.row);
    connect(m_ok, &QPushButton::clicked, this, ErrorHandler::handled([this] { confirm(); }));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmNewAppraisal::~TfrmNewAppraisal()
{
    ErrorHandler::runHandled([this] { releaseList(); });
}

void TfrmNewAppraisal::showEvent(QShowEvent *event)
{
    ErrorHandler::runHandled([this] { fill(); });
    QDialog::showEvent(event);
}

void TfrmNewAppraisal::hideEvent(QHideEvent *event)
{
    ErrorHandler::runHandled([this] { releaseList(); });
    QDialog::hideEvent(event);
}

void TfrmNewAppraisal::fill()
{
    releaseList();
    m_list = automation::Object::create(QStringLiteral("Quarry.clsAppraisalList"));
    m_list.call("Create");
    m_list.let("ListType", qint32(frame::ListTypeAppraisalTemplates));
    m_list.let("LoadAll", true);
    m_list.call("Load");
    m_employee->let(tessel::partylist::Id, qint32(0));

    // Each entry carries its template's id: the box sorts its own way,
    // which need not be the order the database gives (case, accents,
    // blanks), so a position in the box is no position in the list.
    struct Entry
    {
        QString title;
        qint32 id;
    };
    std::vector<Entry> entries;
    const qint32 n = m_list.get("Count").toInt32();
    for (qint32 i = 1; i <= n; ++i) {
        const automation::Object a(m_list.get("ItemWithIndex", {qint16(i)}));
        entries.push_back({a.get("Title").toString(), a.get("Id").toInt32()});
    }
    // Sorted as a sorted list box sorts: without regard to case.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        const int folded = a.title.compare(b.title, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.title.localeAwareCompare(b.title) < 0;
    });
    m_templates->clear();
    for (const Entry &e : entries)
        m_templates->addItem(e.title, e.id);
    // Qt's box picks its first entry; nothing is chosen until the user
    // chooses.
    m_templates->setCurrentIndex(-1);
}

void TfrmNewAppraisal::confirm()
{
    if (m_employee->get(tessel::partylist::Text).toString().isEmpty()) {
        frame::MessageBoxes::warning(QStringLiteral("You must select an employee"), this);
        m_employee->widget()->setFocus();
        return;
    }
    if (m_templates->currentIndex() < 0) {
        frame::MessageBoxes::warning(QStringLiteral("You must select an appraisal template"), this);
        m_templates->setFocus();
        return;
    }
    m_templateId = m_templates->currentData().toInt();
    m_employeeId = m_employee->get(tessel::partylist::Id).toInt32();
    accept();
}

void TfrmNewAppraisal::releaseList()
{
    if (m_list.isNothing())
        return;
    const automation::Object list = std::exchange(m_list, automation::Object());
    list.call("Destroy");
}

} // namespace lodestar
