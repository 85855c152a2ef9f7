#include "desktop/trellis/tmainform.h"

#include "controls/tessel/address/_ctladdress.h"
#include "controls/tessel/bank/_ctlbank.h"
#include "controls/tessel/commpath/_ctlcommpath.h"
#include "controls/tessel/core/identifiers.h"
#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"
#include "controls/tessel/name/_ctlname.h"
#include "controls/tessel/partylist/_ctlpartylist.h"
#include "controls/tessel/skilllist/_ctlskilllist.h"
#include "controls/tessel/telephone/_ctltelephone.h"
#include "desktop/auxlink/auxlinktypelibrary.h"
#include "desktop/frame/busy/busystate.h"
#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/globals/shellrequests.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/messaging/windowreceiver.h"
#include "desktop/frame/windows/taboutform.h"
#include "desktop/trellis/appraisalrecord.h"
#include "desktop/trellis/programlists.h"
#include "desktop/trellis/tratingform.h"
#include "desktop/trellis/twordform.h"
#include "desktop/wordhelpers/tempdocfile.h"
#include "platform/word/view/embedding/documentcontainer.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace trellis {

namespace {

using automation::Object;
using automation::Variant;
using frame::ErrorHandler;
using frame::MessageBoxes;
using tessel::ControlSite;

const char *const PageTitles[] = {"General", "Details", "Other...", "Appraisal Details", "Competencies", "Preview"};
enum CompetencyColumn { ColumnTitle, ColumnRating, ColumnComment, ColumnIndex };

bool isZeroDate(const QDateTime &value)
{
    return !value.isValid() || Variant::fromDateTime(value).toDate() == 0.0;
}

QDate dateOrToday(const QDateTime &value)
{
    return isZeroDate(value) ? QDate::currentDate() : value.date();
}

QDateEdit *dateEdit(QWidget *page, const QString &name)
{
    auto *d = new QDateEdit(page);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("dd MMMM yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// An amount as the salary box shows it, read back: the currency symbol and
// group separators allowed; nothing for a text that is no amount.
std::optional<qint64> readAmount(const QString &text, const QLocale &locale)
{
    QString amount = text;
    for (const QString &symbol :
         {locale.currencySymbol(QLocale::CurrencySymbol), locale.currencySymbol(QLocale::CurrencyIsoCode)})
        if (!symbol.isEmpty())
            amount.remove(symbol);
    amount.remove(locale.groupSeparator());
    amount = amount.simplified().remove(u' ');
    bool ok = false;
    const double value = locale.toDouble(amount, &ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > 9.2e14)
        return std::nullopt;
    return qint64(std::llround(value * 10000.0));
}

} // namespace

int TMainForm::genderIndex(qint32 gender)
{
    // The box lists "Female", then "Male"; any other entry shows nothing.
    return gender == GenderFemale ? 0 : gender == GenderMale ? 1 : -1;
}

qint32 TMainForm::genderOfIndex(int index)
{
    return index == 0 ? GenderFemale : index == 1 ? GenderMale : 0;
}

TMainForm::TMainForm(const CommandLine &line, ProgramLists *lists, const QString &versionName, QWidget *parent)
    : QMainWindow(parent), m_line(line), m_lists(lists), m_versionName(versionName)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(CommandLine::DesignCaption);
    buildWindow();
}

TMainForm::~TMainForm()
{
    // The controls go before the lists and the service they were shown from.
    m_sites.clear();
    frame::SendToNavigator(frame::WM_APPRAISALS_CHANGED);
}

ControlSite *TMainForm::site(const QString &name) const
{
    for (const auto &[n, s] : m_sites)
        if (n == name)
            return s.get();
    return nullptr;
}

QAction *TMainForm::action(const QString &text) const
{
    for (QAction *a : m_actions)
        if (a->text() == text)
            return a;
    return nullptr;
}

QToolButton *TMainForm::toolButton(const QString &hint) const
{
    for (QToolButton *b : m_toolButtons)
        if (b->toolTip() == hint)
            return b;
    return nullptr;
}

ControlSite *TMainForm::host(const QUuid &classId, const QString &name, QWidget *page)
{
    auto s = std::make_unique<ControlSite>(classId, page);
    s->hosted().initNew();
    s->widget()->setObjectName(name);
    // A control sizes itself and gives no size hint: the grid keeps the
    // size it made and lets it grow to the column's width.
    s->widget()->setMinimumSize(s->widget()->size());
    s->widget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_sites.emplace_back(name, std::move(s));
    return m_sites.back().second.get();
}

void TMainForm::buildWindow()
{
    resize(760, 560);
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    const auto add = [this](QMenu *menu, const char *text) {
        QAction *a = menu->addAction(QString::fromLatin1(text));
        m_actions << a;
        return a;
    };
    QAction *hold = add(file, "&Put Appraisal On Hold");
    QAction *complete = add(file, "&Save Appraisal As Complete");
    QAction *separator1 = file->addSeparator();
    separator1->setObjectName(QStringLiteral("N1"));
    QAction *print = add(file, "&Print Appraisal");
    QAction *separator2 = file->addSeparator();
    separator2->setObjectName(QStringLiteral("N2"));
    QAction *exitAction = add(file, "E&xit");
    QMenu *diary = menuBar()->addMenu(QStringLiteral("&Diary"));
    add(diary, "&Schedule Next Appraisal Date");
    diary->menuAction()->setVisible(false);
    m_actions << diary->menuAction();
    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    QAction *contents = add(help, "&Contents");
    QAction *index = add(help, "&Index");
    QAction *about = add(help, "&About");
    m_actions << separator1 << separator2;

    m_toolBar = addToolBar(QStringLiteral("ToolBar1"));
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setMovable(false);
    const auto button = [this](const char *hint, QStyle::StandardPixmap pixmap) {
        auto *b = new QToolButton(m_toolBar);
        b->setToolTip(QString::fromLatin1(hint));
        b->setIcon(style()->standardIcon(pixmap));
        m_toolBar->addWidget(b);
        m_toolButtons << b;
        return b;
    };
    QToolButton *holdButton = button("Put appraisal on hold", QStyle::SP_DialogSaveButton);
    QToolButton *completeButton = button("Save Appraisal as complete", QStyle::SP_DialogApplyButton);
    QToolButton *printButton = button("Print appraisal", QStyle::SP_FileIcon);
    QToolButton *editButton = button("Edit appraisal", QStyle::SP_FileDialogDetailedView);
    editButton->setEnabled(false);

    const auto on = [this](auto *sender, auto signal, auto f) {
        connect(sender, signal, this, ErrorHandler::handled(f));
    };
    on(hold, &QAction::triggered, [this] { putOnHold(); });
    on(holdButton, &QToolButton::clicked, [this] { putOnHold(); });
    on(complete, &QAction::triggered, [this] { saveAsComplete(); });
    on(completeButton, &QToolButton::clicked, [this] { saveAsComplete(); });
    on(print, &QAction::triggered, [this] { printAppraisal(); });
    on(printButton, &QToolButton::clicked, [this] { printAppraisal(); });
    on(editButton, &QToolButton::clicked, [this] { editDocument(); });
    on(exitAction, &QAction::triggered, [this] { exitProgram(); });
    on(contents, &QAction::triggered, [this] { frame::ShowHelp(this); });
    on(index, &QAction::triggered, [this] { frame::ShowHelp(this); });
    on(about, &QAction::triggered, [this] { showAbout(); });

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    setCentralWidget(m_tabs);
    QList<QWidget *> pages;
    for (const char *title : PageTitles) {
        pages << new QWidget;
        m_tabs->addTab(pages.last(), QString::fromLatin1(title));
    }
    const auto grid = [](QWidget *page) {
        auto *g = new QGridLayout(page);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
        return g;
    };
    const auto place = [](QGridLayout *g, int row, int column, const char *caption, QWidget *field) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), g->parentWidget()), row, column);
        g->addWidget(field, row, column + 1);
    };
    using namespace tessel;

    // General.
    QGridLayout *g1 = grid(pages[General]);
    g1->addWidget(host(clsid::ctlName, QStringLiteral("ctlName1"), pages[General])->widget(), 0, 0, 1, 4);
    place(g1, 1, 0, "Company:", host(clsid::ctlPartyList, QStringLiteral("ctlCompanyList"), pages[General])->widget());
    m_dob = dateEdit(pages[General], QStringLiteral("DateTimePicker1"));
    place(g1, 1, 2, "Date Of Birth:", m_dob);
    m_gender = new QComboBox(pages[General]);
    m_gender->setObjectName(QStringLiteral("cboGender"));
    m_gender->addItems({QStringLiteral("Female"), QStringLiteral("Male")});
    place(g1, 2, 0, "Gender:", m_gender);
    place(g1, 2, 2, "Job Title:", host(clsid::ctlMasterList, QStringLiteral("ctlJobTitle"), pages[General])->widget());
    place(g1, 3, 0, "Address:", host(clsid::ctlAddress, QStringLiteral("ctlAddress1"), pages[General])->widget());
    place(g1, 4, 0, "Telephone:", host(clsid::ctlTelephone, QStringLiteral("ctlTelephone1"), pages[General])->widget());
    place(g1, 4, 2, "Contact:", host(clsid::ctlCommPath, QStringLiteral("ctlCommPath1"), pages[General])->widget());
    g1->setRowStretch(5, 1);

    // Details: the employment.
    QGridLayout *g2 = grid(pages[Details]);
    m_startDate = dateEdit(pages[Details], QStringLiteral("dtStartDate"));
    m_endDate = dateEdit(pages[Details], QStringLiteral("dtEndDate"));
    place(g2, 0, 0, "Start Date:", m_startDate);
    place(g2, 0, 2, "End Date:", m_endDate);
    m_insurance = new QLineEdit(pages[Details]);
    m_insurance->setObjectName(QStringLiteral("edtNInumber"));
    place(g2, 1, 0, "National Insurance No:", m_insurance);
    place(g2, 1, 2,
          "Nationality:", host(clsid::ctlMasterList, QStringLiteral("ctlNationality"), pages[Details])->widget());
    place(g2, 2, 0, "Department:", host(clsid::ctlPartyList, QStringLiteral("ctlDeptList"), pages[Details])->widget());
    place(g2, 2, 2,
          "Department Head:", host(clsid::ctlPartyList, QStringLiteral("ctlDeptHeadList"), pages[Details])->widget());
    place(g2, 3, 0, "Manager:", host(clsid::ctlPartyList, QStringLiteral("ctlManagerList"), pages[Details])->widget());
    m_salary = new QLineEdit(pages[Details]);
    m_salary->setObjectName(QStringLiteral("edtSalary"));
    place(g2, 3, 2, "Salary:", m_salary);
    place(g2, 4, 0,
          "Pay Frequency:", host(clsid::ctlMasterList, QStringLiteral("ctlPayFrequency"), pages[Details])->widget());
    place(g2, 4, 2, "Driving Licence:",
          host(clsid::ctlMasterList, QStringLiteral("ctlDrivingLicence"), pages[Details])->widget());
    m_holidays = new QLineEdit(pages[Details]);
    m_holidays->setObjectName(QStringLiteral("edtHolidays"));
    place(g2, 5, 0, "Holidays:", m_holidays);
    g2->setRowStretch(6, 1);

    // Other...: the bank, the skills and the medical conditions.
    QGridLayout *g3 = grid(pages[Other]);
    place(g3, 0, 0, "Bank:", host(clsid::ctlBank, QStringLiteral("ctlBank1"), pages[Other])->widget());
    place(g3, 1, 0, "Skills:", host(clsid::ctlSkillList, QStringLiteral("ctlSkillList1"), pages[Other])->widget());
    place(g3, 2, 0, "Medical:", host(clsid::ctlSkillList, QStringLiteral("ctlMedicalList"), pages[Other])->widget());
    g3->setRowStretch(3, 1);

    // Appraisal Details: the appraiser and the review period.
    QGridLayout *g4 = grid(pages[AppraisalDetails]);
    place(g4, 0, 0, "Appraiser:",
          host(clsid::ctlPartyList, QStringLiteral("ctlAppraiserList"), pages[AppraisalDetails])->widget());
    m_periodStart = dateEdit(pages[AppraisalDetails], QStringLiteral("PeriodStartDate"));
    m_periodEnd = dateEdit(pages[AppraisalDetails], QStringLiteral("PeriodEndDate"));
    place(g4, 1, 0, "Review Period From:", m_periodStart);
    place(g4, 1, 2, "To:", m_periodEnd);
    g4->setRowStretch(2, 1);

    // Competencies.
    auto *competencies = new QVBoxLayout(pages[Competencies]);
    m_competencies = new QTreeWidget(pages[Competencies]);
    m_competencies->setObjectName(QStringLiteral("lvwCompetencies"));
    m_competencies->setRootIsDecorated(false);
    m_competencies->setHeaderLabels(
        {QStringLiteral("Competency"), QStringLiteral("Rating"), QStringLiteral("Comment"), QStringLiteral("Index")});
    m_competencies->setColumnHidden(ColumnIndex, true);
    m_competencies->header()->setSectionResizeMode(ColumnTitle, QHeaderView::Stretch);
    competencies->addWidget(m_competencies);
    m_rateButton = new QPushButton(QStringLiteral("&Rate"), pages[Competencies]);
    m_rateButton->setObjectName(QStringLiteral("btnRate"));
    competencies->addWidget(m_rateButton, 0, Qt::AlignRight);
    on(m_rateButton, &QPushButton::clicked, [this] { rate(); });

    // Preview.
    auto *preview = new QVBoxLayout(pages[Preview]);
    m_preview = new word::DocumentContainer(pages[Preview]);
    m_preview->setObjectName(QStringLiteral("OleContainer1"));
    preview->addWidget(m_preview);
    m_editButton = new QPushButton(QStringLiteral("&Edit"), pages[Preview]);
    m_editButton->setObjectName(QStringLiteral("btnEdit"));
    preview->addWidget(m_editButton, 0, Qt::AlignRight);
    on(m_editButton, &QPushButton::clicked, [this] { editDocument(); });

    // What the drop-downs list, and what a choice writes.
    bindMasterList(QStringLiteral("ctlJobTitle"), 1034, "JobTitle");
    bindMasterList(QStringLiteral("ctlNationality"), 1003, "Nationality");
    bindMasterList(QStringLiteral("ctlPayFrequency"), 1024, "PayFrequency");
    bindMasterList(QStringLiteral("ctlDrivingLicence"), 1013, "DrivingLicence");
    bindPartyList(QStringLiteral("ctlCompanyList"), 1, 0, "Company");
    bindPartyList(QStringLiteral("ctlDeptList"), 1, 8, "Department");
    bindPartyList(QStringLiteral("ctlDeptHeadList"), 3, 0, "DepartmentHead");
    bindPartyList(QStringLiteral("ctlManagerList"), 3, 0, "Manager");
    ControlSite *appraiser = site(QStringLiteral("ctlAppraiserList"));
    appraiser->let(partylist::PartyType, qint32(3));
    appraiser->onEvent(iid::__ctlPartyList, [this](const automation::EventDescription &event,
                                                   std::span<const Variant> args) {
        if (event.id != tessel::event::ItemSelected || m_filling || args.empty() || m_appraisal.isNothing())
            return;
        const qint32 id = args[0].toInt32();
        ErrorHandler::runHandled([&] { m_appraisal.let("Author", id); });
    });
    const std::pair<const char *, std::vector<qint32>> skillGroups[] = {{"ctlSkillList1", {1032, 1030, 1031}},
                                                                        {"ctlMedicalList", {1033}}};
    for (const auto &[list, groups] : skillGroups)
        for (std::size_t k = 0; k < groups.size(); ++k)
            site(QString::fromLatin1(list))->let(skilllist::group(int(k)), groups[k]);

    // The employee's own fields write through as they change.
    const auto writes = [this](auto *sender, auto signal, auto f) {
        connect(sender, signal, this, [this, f](auto... args) {
            if (!m_filling)
                ErrorHandler::runHandled([&] { f(args...); });
        });
    };
    writes(m_dob, &QDateEdit::dateChanged, [this](QDate d) { name()->letDOB(QDateTime(d, QTime())); });
    writes(m_gender, &QComboBox::currentIndexChanged, [this](int i) { name()->letGender(genderOfIndex(i)); });
    writes(m_startDate, &QDateEdit::dateChanged, [this](QDate d) { name()->letStartDate(QDateTime(d, QTime())); });
    writes(m_endDate, &QDateEdit::dateChanged, [this](QDate d) { name()->letEndDate(QDateTime(d, QTime())); });
    writes(m_insurance, &QLineEdit::textChanged, [this](const QString &t) { name()->letInsuranceNumber(t); });
    writes(m_salary, &QLineEdit::editingFinished, [this] {
        if (m_salary->text().isEmpty())
            m_salary->setText(QStringLiteral("0"));
        if (const auto amount = readAmount(m_salary->text(), locale()))
            name()->letSalary(automation::Currency::fromScaled(*amount));
    });
    const auto period = [this](QDateEdit *picker, const char *member) {
        if (!m_appraisal.isNothing())
            m_appraisal.let(QLatin1String(member), Variant::fromDate(picker->date()));
    };
    writes(m_periodStart, &QDateEdit::editingFinished, [this, period] { period(m_periodStart, "AppraisalFrom"); });
    writes(m_periodEnd, &QDateEdit::editingFinished, [this, period] { period(m_periodEnd, "AppraisalTo"); });

    connect(m_tabs, &QTabWidget::currentChanged, this, ErrorHandler::handled([this](int i) { tabChanged(i); }));
}

TCompetencyRating *TMainForm::ratingDialog()
{
    if (!m_rating)
        m_rating = new TCompetencyRating(this);
    return m_rating;
}

TWordForm *TMainForm::wordView()
{
    if (!m_wordView)
        m_wordView = new TWordForm(this);
    return m_wordView;
}

void TMainForm::bindMasterList(const QString &siteName, qint32 group, const char *property)
{
    ControlSite *s = site(siteName);
    s->let(tessel::masterlist::Group, group);
    s->onEvent(tessel::iid::__ctlMasterList,
               [this, property](const automation::EventDescription &event, std::span<const Variant> args) {
                   // Filling the fields raises the same event with what is stored.
                   if (event.id != tessel::event::ItemSelected || m_filling || args.empty())
                       return;
                   const qint32 id = args[0].toInt32();
                   ErrorHandler::runHandled([&] { letName(property, id); });
               });
}

void TMainForm::bindPartyList(const QString &siteName, qint32 partyType, qint32 subType, const char *property)
{
    ControlSite *s = site(siteName);
    s->let(tessel::partylist::PartyType, partyType);
    if (subType != 0)
        s->let(tessel::partylist::PartySubType, subType);
    s->onEvent(tessel::iid::__ctlPartyList,
               [this, property](const automation::EventDescription &event, std::span<const Variant> args) {
                   if (event.id != tessel::event::ItemSelected || m_filling || args.empty())
                       return;
                   const qint32 id = args[0].toInt32();
                   ErrorHandler::runHandled([&] { letName(property, id); });
               });
}

std::shared_ptr<tessel::_ctlName> TMainForm::name() const
{
    return site(QStringLiteral("ctlName1"))->object().as<tessel::_ctlName>();
}

void TMainForm::letName(const char *property, const Variant &value)
{
    site(QStringLiteral("ctlName1"))->object().let(QLatin1String(property), value);
}

bool TMainForm::create(qint32 recordId, qint32 partyId)
{
    if (!ErrorHandler::guard(AuxlinkStep, [this] { m_aids = Object::create(auxlink::ids::QELMAids); }))
        return false;
    setWindowTitle(m_line.caption());
    m_competencies->clear();
    const bool appraisal = m_line.isAppraisalVerb();
    for (int page : {AppraisalDetails, Competencies, Preview})
        m_tabs->setTabVisible(page, appraisal);
    m_partyId = partyId;
    if (appraisal) {
        m_appraisal = Object(m_lists->appraisalList.call("ItemWithId", {recordId}));
        if (m_line.verb == CommandLine::Verb::NewAppraisal) {
            // Made from the template for the employee, author 1 as the
            // navigator's users have always had it.
            m_appraisal = Object(m_appraisal.call("AddAppraisal", {m_appraisal.get("Title"), partyId, qint32(1)}));
            m_appraisal.let("Status", qint32(0));
        }
        m_filling = true;
        const auto unmute = qScopeGuard([this] { m_filling = false; });
        site(QStringLiteral("ctlAppraiserList"))->let(tessel::partylist::Id, m_appraisal.get("Author").toInt32());
        m_periodStart->setDate(dateOrToday(m_appraisal.get("AppraisalFrom").toDateTime()));
        m_periodEnd->setDate(dateOrToday(m_appraisal.get("AppraisalTo").toDateTime()));
    }
    m_tabs->setCurrentIndex(General);
    return true;
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (std::exchange(m_shown, true))
        return;
    ErrorHandler::runHandled([this] { firstShowing(); });
}

void TMainForm::firstShowing()
{
    const bool appraisal = m_line.isAppraisalVerb();
    if (appraisal)
        m_model = AppraisalRecord::LoadAppraisalModel(m_appraisal);
    m_organisation = AppraisalDocument::OrganisationName();
    fillEmployee();
    const bool employee = m_line.verb == CommandLine::Verb::NewEmployee
                          || m_line.verb == CommandLine::Verb::EditEmployee;
    if (employee) {
        for (const char *text : {"&Diary", "&Put Appraisal On Hold", "&Save Appraisal As Complete", "&Print Appraisal"})
            if (QAction *a = action(QString::fromLatin1(text)))
                a->setVisible(false);
        for (QAction *a : m_actions)
            if (a->isSeparator())
                a->setVisible(false);
        m_toolBar->setVisible(false);
    }
    if (appraisal) {
        UpdateCompetencyView();
        const bool complete = m_appraisal.get("Status").toInt32() == 2;
        m_rateButton->setEnabled(!complete);
        action(QStringLiteral("&Put Appraisal On Hold"))->setEnabled(!complete);
        action(QStringLiteral("&Save Appraisal As Complete"))->setEnabled(!complete);
    }
}

void TMainForm::fillEmployee()
{
    m_filling = true;
    const auto unmute = qScopeGuard([this] { m_filling = false; });
    const bool isNewParty = m_line.isPartyVerb() && m_line.verb != CommandLine::Verb::EditEmployee
                            && m_line.verb != CommandLine::Verb::EditContact
                            && m_line.verb != CommandLine::Verb::EditOrganisation;
    // Errors while the name is bound leave the window as far as it came.
    try {
        if (m_line.verb == CommandLine::Verb::NewEmployee && m_partyId == 0)
            name()->letPartyType(3);
        name()->letId(m_partyId);
    } catch (...) {
    }
    const qint32 party = name()->Id();
    if (isNewParty && m_partyId == 0)
        m_createdParty = party;
    for (const char *n : {"ctlAddress1", "ctlTelephone1", "ctlCommPath1"})
        site(QString::fromLatin1(n))->object().let("Party", party);
    const bool employment = m_line.isAppraisalVerb() || m_line.verb == CommandLine::Verb::NewEmployee
                            || m_line.verb == CommandLine::Verb::EditEmployee;
    if (!employment)
        return;
    try {
        const auto n = name();
        m_dob->setDate(dateOrToday(n->DOB()));
        m_gender->setCurrentIndex(genderIndex(n->Gender()));
        site(QStringLiteral("ctlCompanyList"))->let(tessel::partylist::Id, n->Company());
        site(QStringLiteral("ctlJobTitle"))->let(tessel::masterlist::Id, n->JobTitle());
        m_startDate->setDate(dateOrToday(n->StartDate()));
        m_endDate->setDate(dateOrToday(n->EndDate()));
        m_insurance->setText(n->InsuranceNumber());
        site(QStringLiteral("ctlNationality"))->let(tessel::masterlist::Id, n->Nationality());
        site(QStringLiteral("ctlDeptList"))->let(tessel::partylist::Id, n->Department());
        site(QStringLiteral("ctlDeptHeadList"))->let(tessel::partylist::Id, n->DepartmentHead());
        site(QStringLiteral("ctlManagerList"))->let(tessel::partylist::Id, n->Manager());
        const automation::Currency salary = n->Salary();
        m_salary->setText(salary.scaled() == 0 ? QStringLiteral("0") : locale().toCurrencyString(salary.toDouble()));
        site(QStringLiteral("ctlPayFrequency"))->let(tessel::masterlist::Id, n->PayFrequency());
        site(QStringLiteral("ctlDrivingLicence"))->let(tessel::masterlist::Id, n->DrivingLicence());
        m_holidays->setText(QString::number(n->Holidays()));
    } catch (...) {
        // The employment fields show what could be read.
    }
    for (const char *n : {"ctlBank1", "ctlSkillList1", "ctlMedicalList"})
        site(QString::fromLatin1(n))->object().let("Party", party);
}

void TMainForm::UpdateCompetencyView()
{
    m_competencies->clear();
    if (!m_model)
        return;
    for (int i = 1; i <= m_model->count(); ++i) {
        TCompetencyItem &competency = *m_model->item(i);
        const qint32 score = competency.CompetencyScore();
        new QTreeWidgetItem(m_competencies,
                            {competency.title, competency.CompetencyScoreText(),
                             score > 0 ? QStringLiteral("Section Complete") : QString(), QString::number(i)});
    }
}

void TMainForm::rate()
{
    if (m_appraisal.isNothing() || !m_model || m_appraisal.get("Status").toInt32() > 1)
        return;
    const QTreeWidgetItem *row = m_competencies->currentItem();
    if (!row || !row->isSelected())
        return;
    TCompetencyItem *competency = m_model->item(row->text(ColumnIndex).toInt());
    if (!competency)
        return;
    takePronouns();
    ratingDialog()->rate(*competency, m_pronouns, [this] { ++m_ratingChanges; });
    UpdateCompetencyView();
}

void TMainForm::takePronouns()
{
    m_pronouns.firstName = name()->FirstName();
    m_pronouns.gender = genderOfIndex(m_gender->currentIndex());
}

bool TMainForm::appraiserChosen() const
{
    const ControlSite *appraiser = site(QStringLiteral("ctlAppraiserList"));
    if (appraiser->get(tessel::partylist::Id).toInt32() == 0)
        return false;
    // An author the drop-down does not list (the sample's organisation
    // made as author 1) is no appraiser either.
    const auto *box = appraiser->widget()->findChild<QComboBox *>();
    return !box || box->currentIndex() >= 0;
}

void TMainForm::tabChanged(int index)
{
    if (m_changingTab || !m_shown)
        return;
    takePronouns();
    if (index == AppraisalDetails) {
        try {
            m_preview->closeObject();
        } catch (...) {
        }
    }
    if (index == Competencies && !appraiserChosen()) {
        MessageBoxes::information(NoAppraiser, this);
        m_tabs->setCurrentIndex(AppraisalDetails);
        return;
    }
    if (index == Preview)
        showPreview();
}

AppraisalDocumentInputs TMainForm::documentInputs()
{
    takePronouns();
    AppraisalDocumentInputs inputs;
    inputs.organisation = m_organisation.isEmpty() ? AppraisalDocument::OrganisationName() : m_organisation;
    inputs.fullName = name()->FullName();
    inputs.jobTitle = site(QStringLiteral("ctlJobTitle"))->get(tessel::masterlist::Text).toString();
    inputs.department = site(QStringLiteral("ctlDeptList"))->get(tessel::partylist::Text).toString();
    inputs.appraiser = site(QStringLiteral("ctlAppraiserList"))->get(tessel::partylist::Text).toString();
    inputs.periodFrom = locale().toString(m_periodStart->date(), QLocale::ShortFormat);
    inputs.periodTo = locale().toString(m_periodEnd->date(), QLocale::ShortFormat);
    inputs.file = m_tempDocument;
    inputs.pronouns = m_pronouns;
    return inputs;
}

void TMainForm::showPreview()
{
    if (!m_model)
        return;
    m_tempDocument = wordhelpers::TempDocFile::TempDocFileName(QStringLiteral("Appraisal"));
    const frame::BusyScope busy(this);
    QToolButton *edit = toolButton(QStringLiteral("Edit appraisal"));
    if (m_appraisal.get("Status").toInt32() == 2) {
        if (!m_aids.call("DocFromVariant", {m_appraisal.get("Content"), m_tempDocument}).toBool()) {
            frame::MessageRequest box;
            box.icon = frame::MessageIcon::None;
            box.text = OleError;
            MessageBoxes::show(box, this);
        }
        edit->setEnabled(false);
    } else {
        const quint64 ratings = m_ratingChanges;
        m_documentBuilt = AppraisalDocument::CreatePreviewDocument(*m_model, documentInputs(), m_versionName, nullptr);
        m_documentRatings = ratings;
        edit->setEnabled(true);
    }
    replacePreview();
}

void TMainForm::replacePreview()
{
    m_preview->destroyObject();
    m_preview->createObjectFromFile(m_tempDocument);
}

void TMainForm::editDocument()
{
    if (m_tempDocument.isEmpty() || !m_preview->hasObject())
        return;
    if (!m_preview->saveAsDocument(m_tempDocument))
        throw std::runtime_error(m_preview->errorString().toStdString());
    const bool complete = m_appraisal.get("Status").toInt32() == 2;
    wordView()->editFile(m_tempDocument, complete);
    if (!complete)
        replacePreview();
}

void TMainForm::putOnHold()
{
    if (m_appraisal.isNothing() || !m_model)
        return;
    if (m_appraisal.get("ReadOnly").toBool()) {
        MessageBoxes::information(ReadOnlyTemplate, this);
        return;
    }
    const frame::BusyScope busy(this);
    AppraisalRecord::SaveScores(m_appraisal, *m_model);
}

void TMainForm::saveAsComplete()
{
    if (m_appraisal.isNothing() || !m_model)
        return;
    if (m_appraisal.get("ReadOnly").toBool()) {
        MessageBoxes::information(ReadOnlyTemplate, this);
        return;
    }
    // The document stored must be the one of the ratings stored: one built
    // before the last rating would contradict the scores.
    if (m_tempDocument.isEmpty() || !m_documentBuilt || m_documentRatings != m_ratingChanges) {
        MessageBoxes::information(PreviewFirst, this);
        return;
    }
    // The bytes first: a document that cannot be read leaves the appraisal
    // as it was, not complete without its document.
    Variant content;
    try {
        content = m_aids.call("DocToVariant", {m_tempDocument});
    } catch (...) {
        MessageBoxes::error(ErrorHandler::messageOf(std::current_exception()), this);
        return;
    }
    if (content.type() != Variant::Type::Bytes || content.toBytes().isEmpty()) {
        MessageBoxes::error(OleError, this);
        return;
    }
    {
        const frame::BusyScope busy(this);
        AppraisalRecord::SaveScores(m_appraisal, *m_model);
    }
    m_appraisal.let("Content", content);
    m_appraisal.let("Status", qint32(2));
    m_rateButton->setEnabled(false);
}

void TMainForm::printAppraisal()
{
    if (!m_model)
        return;
    if (m_tempDocument.isEmpty())
        m_tempDocument = wordhelpers::TempDocFile::TempDocFileName(QStringLiteral("Appraisal"));
    const quint64 ratings = m_ratingChanges;
    if (AppraisalDocument::PrintAppraisal(*m_model, documentInputs(), m_versionName, this)) {
        // The printed document is the temporary one, built afresh.
        m_documentBuilt = true;
        m_documentRatings = ratings;
    }
}

void TMainForm::exitProgram()
{
    if (!m_tempDocument.isEmpty())
        QFile::remove(m_tempDocument);
    close();
}

void TMainForm::showAbout()
{
    frame::ShowAbout(this, QStringLiteral("About Trellis"), QStringLiteral("Trellis"));
}

void TMainForm::removeUnnamedParty()
{
    // Only a party this run made and never named goes: emptying the name
    // box of an existing employee must not delete that person.
    if (m_createdParty == 0)
        return;
    const auto n = name();
    if (n->Id() == m_createdParty && n->FullName().isEmpty()) {
        n->letId(-1);
        m_createdParty = 0;
    }
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    ErrorHandler::runHandled([this] { removeUnnamedParty(); });
    event->accept();
}

} // namespace trellis
