#include "desktop/addrex/frmmain.h"

#include "controls/tessel/address/_ctladdress.h"
#include "controls/tessel/bank/_ctlbank.h"
#include "controls/tessel/commpath/_ctlcommpath.h"
#include "controls/tessel/core/identifiers.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"
#include "controls/tessel/partylist/_ctlpartylist.h"
#include "controls/tessel/skilllist/_ctlskilllist.h"
#include "controls/tessel/telephone/_ctltelephone.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/globals/shellrequests.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/messaging/windowreceiver.h"
#include "desktop/frame/windows/taboutform.h"
#include "platform/automation/object.h"
#include "services/hearth/core/identifiers.h"
#include "services/hearth/parties/_clsparty.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace addrex {

namespace {

using automation::DispId;
using automation::Variant;

// The name control's members as its type library numbers them.
DispId nameDispId(const char *property)
{
    static const std::pair<const char *, int> ids[] = {
        {"Id", 29},
        {"FullName", 28},
        {"PartyType", 24},
        {"Gender", 23},
        {"DOB", 22},
        {"JobTitle", 21},
        {"Company", 20},
        {"StartDate", 19},
        {"EndDate", 18},
        {"InsuranceNumber", 17},
        {"Nationality", 16},
        {"Department", 12},
        {"DepartmentHead", 11},
        {"Manager", 10},
        {"Salary", 9},
        {"PayFrequency", 8},
        {"Holidays", 7},
        {"DrivingLicence", 6},
        {"TradingName", 5},
        {"CreditTerms", 3},
        {"RegistrationNumber", 2},
        {"VATNumber", 1},
    };
    for (const auto &[name, k] : ids)
        if (qstrcmp(name, property) == 0)
            return tessel::dispId(k);
    throw std::logic_error(std::string("no such member of the name control: ") + property);
}

bool isZeroDate(const Variant &value)
{
    return value.toDate() == 0.0;
}

QString translate(const char *text)
{
    return QCoreApplication::translate("addrex::FrmMain", text);
}

} // namespace

std::optional<qint64> readAmount(const QString &text, const QLocale &locale)
{
    QString amount = text;
    for (const QString &symbol : {locale.currencySymbol(QLocale::CurrencySymbol),
                                  locale.currencySymbol(QLocale::CurrencyIsoCode), QStringLiteral("\u00a4")})
        if (!symbol.isEmpty())
            amount.remove(symbol);
    amount.remove(locale.groupSeparator());
    amount = amount.simplified().remove(u' ');
    if (amount.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = locale.toDouble(amount, &ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > 9.2e14)
        return std::nullopt;
    return qint64(std::llround(value * 10000.0));
}

std::optional<qint32> readWholeNumber(const QString &text, const QLocale &locale)
{
    bool ok = false;
    double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > 2e9)
        return std::nullopt;
    // The default rounding mode rounds halves to the even neighbour.
    return qint32(std::nearbyint(value));
}

FrmMain::FrmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Database Manager"));
    buildWindow();
}

FrmMain::~FrmMain()
{
    // The controls go before the list they were shown from.
    m_sites.clear();
    if (m_parties)
        frame::ErrorHandler::runHandled([this] { m_parties->Destroy(); });
}

tessel::ControlSite *FrmMain::site(const QString &name) const
{
    for (const auto &[n, s] : m_sites)
        if (n == name)
            return s.get();
    return nullptr;
}

tessel::ControlSite *FrmMain::host(const QUuid &classId, const QString &name, QWidget *page)
{
    std::unique_ptr<tessel::ControlSite> site;
    try {
        site = std::make_unique<tessel::ControlSite>(classId, page);
    } catch (const std::exception &e) {
        // A control the library does not offer yet leaves its place empty.
        qWarning("addrex: no control for %s: %s", qPrintable(name), e.what());
        return nullptr;
    }
    site->hosted().initNew();
    site->widget()->setObjectName(name);
    m_sites.emplace_back(name, std::move(site));
    return m_sites.back().second.get();
}

void FrmMain::buildWindow()
{
    resize(720, 520);
    // Menus.
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuSaveClose = file->addAction(QStringLiteral("&Save && Close"));
    mnuDelete = file->addAction(QStringLiteral("&Delete"));
    file->addSeparator();
    mnuExit = file->addAction(QStringLiteral("E&xit"));
    QMenu *view = menuBar()->addMenu(QStringLiteral("&View"));
    mnuPrevious = view->addAction(QStringLiteral("&Previous"));
    mnuNext = view->addAction(QStringLiteral("&Next"));
    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuContents = help->addAction(QStringLiteral("&Contents"));
    mnuIndex = help->addAction(QStringLiteral("&Index"));
    help->addSeparator();
    mnuAbout = help->addAction(QStringLiteral("&About..."));

    // The cool bar's picture buttons.
    CoolBar1 = addToolBar(QStringLiteral("CoolBar1"));
    CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
    CoolBar1->setMovable(false);
    CoolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const auto button = [this](const char *objectName, const QString &text, QStyle::StandardPixmap pixmap) {
        auto *b = new QToolButton(CoolBar1);
        b->setObjectName(QString::fromLatin1(objectName));
        b->setText(text);
        b->setIcon(style()->standardIcon(pixmap));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        CoolBar1->addWidget(b);
        return b;
    };
    cmdSaveClose = button("cmdSaveClose", QStringLiteral("&Save && Close"), QStyle::SP_DialogSaveButton);
    cmdDelete = button("cmdDelete", QStringLiteral("Delete"), QStyle::SP_TrashIcon);
    cmdPrevious = button("cmdPrevious", QStringLiteral("Previous"), QStyle::SP_ArrowBack);
    cmdNext = button("cmdNext", QStringLiteral("Next"), QStyle::SP_ArrowForward);

    connect(cmdSaveClose, &QToolButton::clicked, this, [this] { run([this] { saveAndCloseButton(); }); });
    connect(mnuSaveClose, &QAction::triggered, this, [this] { run([this] { saveAndCloseMenu(); }); });
    connect(mnuExit, &QAction::triggered, this, [this] { run([this] { saveAndCloseMenu(); }); });
    connect(mnuDelete, &QAction::triggered, this, [this] { run([this] { deleteParty(); }); });
    connect(cmdDelete, &QToolButton::clicked, this, [this] { run([this] { deleteParty(); }); });
    connect(mnuNext, &QAction::triggered, this, [this] { run([this] { next(); }); });
    connect(cmdNext, &QToolButton::clicked, this, [this] { run([this] { next(); }); });
    connect(mnuPrevious, &QAction::triggered, this, [this] { run([this] { previous(); }); });
    connect(cmdPrevious, &QToolButton::clicked, this, [this] { run([this] { previous(); }); });
    connect(mnuContents, &QAction::triggered, this, [this] { run([this] { showContents(); }); });
    connect(mnuIndex, &QAction::triggered, this, [this] { run([this] { showIndex(); }); });
    connect(mnuAbout, &QAction::triggered, this, [this] { run([this] { showAbout(); }); });

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    setCentralWidget(SSTab1);
    QWidget *general = new QWidget;
    QWidget *details = new QWidget;
    QWidget *other = new QWidget;
    SSTab1->addTab(general, QStringLiteral("General"));
    SSTab1->addTab(details, QStringLiteral("Details"));
    SSTab1->addTab(other, QStringLiteral("Other"));
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { run([this] { showPeople(); }); });

    const auto grid = [](QWidget *page) {
        auto *g = new QGridLayout(page);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
        return g;
    };
    QGridLayout *g1 = grid(general);
    QGridLayout *g2 = grid(details);
    QGridLayout *g3 = grid(other);
    // A field and its label in a cell pair of a page; the label is named
    // after the field, so that both are shown and hidden together.
    const auto place = [](QGridLayout *g, int row, int column, const QString &caption, QWidget *field,
                          const QString &name, bool tagged) {
        if (!field)
            return;
        if (!caption.isEmpty()) {
            auto *label = new QLabel(caption, g->parentWidget());
            label->setObjectName(QStringLiteral("lbl") + name);
            label->setBuddy(field);
            label->setProperty("Tag", tagged ? QStringLiteral("1") : QString());
            g->addWidget(label, row, column);
        }
        field->setObjectName(name);
        field->setProperty("Tag", tagged ? QStringLiteral("1") : QString());
        g->addWidget(field, row, column + 1);
    };
    // A control of the library in its place, named once for its site, field
    // and label.
    const auto placeControl = [this, &place](QGridLayout *g, int row, int column, const QString &caption,
                                             const QUuid &classId, const QString &name, bool tagged) {
        tessel::ControlSite *s = host(classId, name, g->parentWidget());
        place(g, row, column, caption, s ? s->widget() : nullptr, name, tagged);
    };
    const auto dateEdit = [](QWidget *page) {
        auto *d = new QDateEdit(page);
        d->setDisplayFormat(QStringLiteral("dd MMMM yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    const auto lineEdit = [](QWidget *page) { return new QLineEdit(page); };

    // General: the name, the person's or the organisation's fields, the
    // addresses and numbers.
    using namespace tessel;
    placeControl(g1, 0, 0, QString(), clsid::ctlName, QStringLiteral("ctlName2"), false);
    g1->addWidget(site(QStringLiteral("ctlName2"))->widget(), 0, 0, 1, 4);
    placeControl(g1, 1, 0, QStringLiteral("Company:"), clsid::ctlPartyList, QStringLiteral("ctlCompanyList"), false);
    DOB_Picker = dateEdit(general);
    place(g1, 1, 2, QStringLiteral("Date Of Birth:"), DOB_Picker, QStringLiteral("DOB_Picker"), false);
    placeControl(g1, 2, 0, QStringLiteral("Gender:"), clsid::ctlMasterList, QStringLiteral("ctlGenderList"), false);
    placeControl(g1, 2, 2, QStringLiteral("Job Title:"), clsid::ctlMasterList, QStringLiteral("ctlJobList"), false);
    edtTradingName = lineEdit(general);
    place(g1, 3, 0, QStringLiteral("Trading Name:"), edtTradingName, QStringLiteral("edtTradingName"), false);
    edtRegNum = lineEdit(general);
    place(g1, 3, 2, QStringLiteral("Registration No:"), edtRegNum, QStringLiteral("edtRegNum"), false);
    edtVatNum = lineEdit(general);
    place(g1, 4, 0, QStringLiteral("Vat No:"), edtVatNum, QStringLiteral("edtVatNum"), false);
    placeControl(g1, 4, 2, QStringLiteral("Credit Terms:"), clsid::ctlMasterList, QStringLiteral("ctlCreditTerms"),
                 false);
    placeControl(g1, 5, 0, QStringLiteral("Address:"), clsid::ctlAddress, QStringLiteral("ctlAddress2"), false);
    placeControl(g1, 6, 0, QStringLiteral("Telephone:"), clsid::ctlTelephone, QStringLiteral("ctlTelephone1"), false);
    placeControl(g1, 6, 2, QStringLiteral("Contact:"), clsid::ctlCommPath, QStringLiteral("ctlCommPath1"), false);
    g1->setRowStretch(7, 1);

    // Details: the employment.
    auto *term = new QWidget(details);
    auto *termRow = new QHBoxLayout(term);
    termRow->setContentsMargins(0, 0, 0, 0);
    dtStartEmp = dateEdit(term);
    dtStartEmp->setObjectName(QStringLiteral("dtStartEmp"));
    auto *to = new QLabel(QStringLiteral("To:"), term);
    to->setObjectName(QStringLiteral("lblTo"));
    Check1 = new QCheckBox(term);
    Check1->setObjectName(QStringLiteral("Check1"));
    dtEndEMp = dateEdit(term);
    dtEndEMp->setObjectName(QStringLiteral("dtEndEMp"));
    for (QWidget *w : std::initializer_list<QWidget *>{dtStartEmp, to, Check1, dtEndEMp}) {
        w->setProperty("Tag", QStringLiteral("1"));
        termRow->addWidget(w);
    }
    place(g2, 0, 0, QStringLiteral("Term Of Employment:"), term, QStringLiteral("fraTerm"), true);
    g2->addWidget(term, 0, 1, 1, 3);
    edtNatInsNum = lineEdit(details);
    place(g2, 1, 0, QStringLiteral("National Insurance No:"), edtNatInsNum, QStringLiteral("edtNatInsNum"), true);
    placeControl(g2, 1, 2, QStringLiteral("Nationality:"), clsid::ctlMasterList, QStringLiteral("ctlNationality"), true);
    placeControl(g2, 2, 0, QStringLiteral("Department:"), clsid::ctlPartyList, QStringLiteral("ctlDepartment"), true);
    placeControl(g2, 2, 2, QStringLiteral("Department Head:"), clsid::ctlPartyList, QStringLiteral("ctlDeptHead"), true);
    placeControl(g2, 3, 0, QStringLiteral("Manager:"), clsid::ctlPartyList, QStringLiteral("ctlManager"), true);
    edtSalary = lineEdit(details);
    edtSalary->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+0-9.,'\\s\\p{Sc}]*")), edtSalary));
    place(g2, 4, 0, QStringLiteral("Salary:"), edtSalary, QStringLiteral("edtSalary"), true);
    placeControl(g2, 4, 2, QStringLiteral("Pay Frequency:"), clsid::ctlMasterList, QStringLiteral("ctlPayFreq"), true);
    edtHolidays = lineEdit(details);
    edtHolidays->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}([.,][0-9]{0,2})?")), edtHolidays));
    place(g2, 5, 0, QStringLiteral("Holiday Allow: Days:"), edtHolidays, QStringLiteral("edtHolidays"), true);
    placeControl(g2, 5, 2, QStringLiteral("Driving Licence:"), clsid::ctlMasterList,
                 QStringLiteral("ctlDrivingLicence"), true);
    g2->setRowStretch(6, 1);

    // Other: the bank and the skills.
    placeControl(g3, 0, 0, QStringLiteral("Bank:"), clsid::ctlBank, QStringLiteral("ctlBank1"), true);
    placeControl(g3, 1, 0, QStringLiteral("Skills:"), clsid::ctlSkillList, QStringLiteral("ctlSkillList1"), true);
    placeControl(g3, 2, 0, QStringLiteral("Medical:"), clsid::ctlSkillList, QStringLiteral("ctlSkillList2"), true);
    g3->setRowStretch(3, 1);

    // The drop-downs' lists and what a choice writes.
    bindMasterList(QStringLiteral("ctlGenderList"), 1029, "Gender");
    bindMasterList(QStringLiteral("ctlJobList"), 1034, "JobTitle");
    bindMasterList(QStringLiteral("ctlNationality"), 1003, "Nationality");
    bindMasterList(QStringLiteral("ctlPayFreq"), 1024, "PayFrequency");
    bindMasterList(QStringLiteral("ctlDrivingLicence"), 1013, "DrivingLicence");
    bindMasterList(QStringLiteral("ctlCreditTerms"), 1004, "CreditTerms");
    bindPartyList(QStringLiteral("ctlCompanyList"), 1, "Company");
    bindPartyList(QStringLiteral("ctlDepartment"), 1, "Department");
    bindPartyList(QStringLiteral("ctlDeptHead"), 3, "DepartmentHead");
    bindPartyList(QStringLiteral("ctlManager"), 3, "Manager");
    for (const char *name : {"ctlGenderList", "ctlPayFreq", "ctlDrivingLicence", "ctlCreditTerms"})
        if (auto *s = site(QString::fromLatin1(name)))
            s->let(masterlist::EnableEdit, false);
    // The kinds of skill of each list, as its saved properties give them:
    // the skills, then the medical conditions.
    const std::pair<const char *, std::vector<qint32>> skillKinds[] = {{"ctlSkillList1", {1030, 1031, 1032}},
                                                                       {"ctlSkillList2", {1033}}};
    for (const auto &[list, kinds] : skillKinds)
        if (tessel::ControlSite *s = site(QString::fromLatin1(list)))
            for (std::size_t k = 0; k < kinds.size(); ++k)
                s->let(tessel::skilllist::group(int(k)), kinds[k]);

    // A control sizes itself in twips, its lines once it knows them, and
    // gives no size hint: the grid keeps the size it made and lets it grow
    // to the column's width.
    for (const auto &[n, s] : m_sites) {
        s->widget()->setMinimumSize(s->widget()->size());
        s->widget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    bindText(edtNatInsNum, "InsuranceNumber");
    bindText(edtTradingName, "TradingName");
    bindText(edtRegNum, "RegistrationNumber");
    bindText(edtVatNum, "VATNumber");

    const auto commitSalary = [this] {
        if (!edtSalary->isModified())
            return;
        edtSalary->setModified(false);
        if (const auto amount = readAmount(edtSalary->text(), locale()))
            letName("Salary", Variant::currency(*amount));
        edtSalary->setText(locale().toCurrencyString(Variant(name("Salary")).toCurrency() / 10000.0));
    };
    connect(edtSalary, &QLineEdit::editingFinished, this, [this, commitSalary] { run(commitSalary); });
    m_commits.push_back(commitSalary);
    const auto commitHolidays = [this] {
        if (!edtHolidays->isModified())
            return;
        edtHolidays->setModified(false);
        if (const auto days = readWholeNumber(edtHolidays->text(), locale()))
            letName("Holidays", *days);
        edtHolidays->setText(QString::number(name("Holidays").toInt32()));
    };
    connect(edtHolidays, &QLineEdit::editingFinished, this, [this, commitHolidays] { run(commitHolidays); });
    m_commits.push_back(commitHolidays);

    // The date of birth is written when the user changed it and leaves it.
    connect(DOB_Picker, &QDateEdit::dateChanged, this, [this] {
        if (!m_filling)
            m_dobChanged = true;
    });
    const auto commitDob = [this] {
        if (!m_dobChanged)
            return;
        m_dobChanged = false;
        letName("DOB", Variant::fromDate(DOB_Picker->date()));
    };
    connect(DOB_Picker, &QDateEdit::editingFinished, this, [this, commitDob] { run(commitDob); });
    m_commits.push_back(commitDob);
    connect(dtStartEmp, &QDateEdit::dateChanged, this, [this](QDate date) {
        if (!m_filling)
            run([&] { letName("StartDate", Variant::fromDate(date)); });
    });
    connect(dtEndEMp, &QDateEdit::dateChanged, this, [this](QDate date) {
        if (!m_filling && Check1->isChecked())
            run([&] { letName("EndDate", Variant::fromDate(date)); });
    });
    connect(Check1, &QCheckBox::toggled, this, [this](bool checked) {
        dtEndEMp->setEnabled(checked);
        if (m_filling)
            return;
        // Ticked: the date the picker shows (today for an employment
        // without one); cleared: no end date.
        run([&] { letName("EndDate", checked ? Variant::fromDate(dtEndEMp->date()) : Variant::date(0)); });
    });
}

void FrmMain::bindMasterList(const QString &name, qint32 group, const char *property)
{
    tessel::ControlSite *s = site(name);
    if (!s)
        return;
    s->let(tessel::masterlist::Group, group);
    s->onEvent(tessel::iid::__ctlMasterList,
               [this, property](const automation::EventDescription &event, std::span<const Variant> args) {
                   // Filling the fields raises the same event; what it
                   // would write back is already stored.
                   if (event.id != tessel::event::ItemSelected || m_filling || args.empty())
                       return;
                   const qint32 id = args[0].toInt32();
                   run([&] { letName(property, id); });
               });
}

void FrmMain::bindPartyList(const QString &name, qint32 partyType, const char *property)
{
    tessel::ControlSite *s = site(name);
    if (!s)
        return;
    s->let(tessel::partylist::PartyType, partyType);
    s->onEvent(tessel::iid::__ctlPartyList,
               [this, property](const automation::EventDescription &event, std::span<const Variant> args) {
                   if (event.id != tessel::event::ItemSelected || m_filling || args.empty())
                       return;
                   const qint32 id = args[0].toInt32();
                   run([&] { letName(property, id); });
               });
}

void FrmMain::bindText(QLineEdit *edit, const char *property)
{
    const auto commit = [this, edit, property] {
        if (!edit->isModified())
            return;
        edit->setModified(false);
        letName(property, edit->text());
    };
    connect(edit, &QLineEdit::editingFinished, this, [this, commit] { run(commit); });
    m_commits.push_back(commit);
}

Variant FrmMain::name(const char *property) const
{
    return site(QStringLiteral("ctlName2"))->get(nameDispId(property));
}

void FrmMain::letName(const char *property, const Variant &value)
{
    site(QStringLiteral("ctlName2"))->let(nameDispId(property), value);
}

void FrmMain::letParty(const QString &siteName, const Variant &value)
{
    static const std::pair<const char *, DispId> party[] = {
        {"ctlAddress2", tessel::address::Party},     {"ctlTelephone1", tessel::telephone::Party},
        {"ctlCommPath1", tessel::commpath::Party},   {"ctlBank1", tessel::bank::Party},
        {"ctlSkillList1", tessel::skilllist::Party}, {"ctlSkillList2", tessel::skilllist::Party},
    };
    tessel::ControlSite *s = site(siteName);
    if (!s)
        return;
    for (const auto &[name, id] : party)
        if (siteName == QLatin1String(name))
            s->let(id, value);
}

void FrmMain::run(const std::function<void()> &step)
{
    if (m_ended)
        return;
    try {
        step();
    } catch (...) {
        frame::ErrorHandler::handleUncaught(std::current_exception());
        endNow();
    }
}

bool FrmMain::start(const QString &commandLine)
{
    run([&] {
        m_parties = automation::Object::create(hearth::clsid::clsPartyList).as<hearth::_clsPartyList>();
        m_parties->Create();
        m_line = CommandLine::parse(commandLine);
        if (!m_line.hasVerb) {
            frame::MessageRequest box;
            box.icon = frame::MessageIcon::None;
            box.text = QStringLiteral(" This program cannot be run from the command line.");
            frame::MessageBoxes::show(box, this);
            endNow();
            return;
        }
        m_partyType = partyTypeOfVerb(m_line.verb);
        if (m_partyType == 0) {
            // A verb of another program: the navigator did not mean us.
            frame::MessageRequest box;
            box.icon = frame::MessageIcon::None;
            box.text = QStringLiteral(" This program cannot be run from the command line.");
            frame::MessageBoxes::show(box, this);
            endNow();
            return;
        }
        m_parties->letPartyType(m_partyType);
        letName("PartyType", m_partyType);
        layoutForType();
        if (m_line.verb.startsWith(QStringLiteral("Edit"))) {
            m_parties->Load();
            m_position = -1;
            const qint32 count = m_parties->Count();
            for (qint32 i = 1; i <= count && m_position < 0; ++i) {
                const auto party = m_parties->Item(Variant(qint16(i)));
                if (party && party->Id() == m_line.partyId)
                    m_position = i;
            }
            if (m_position < 0) {
                frame::MessageRequest box;
                box.icon = frame::MessageIcon::None;
                box.text = QStringLiteral("This item no longer exists.\r\nPlease refresh the view in the Lodestar");
                frame::MessageBoxes::show(box, this);
                endNow();
                return;
            }
        } else {
            m_position = 0;
        }
        showCurrent();
        // The name is where a user starts.
        if (auto *box = site(QStringLiteral("ctlName2"))->widget()->findChild<QLineEdit *>())
            box->setFocus();
    });
    return !m_ended;
}

void FrmMain::layoutForType()
{
    const bool employee = m_partyType == 3;
    const bool organisation = m_partyType == 1;
    SSTab1->setTabVisible(1, employee);
    SSTab1->setTabVisible(2, employee);
    for (QWidget *w : findChildren<QWidget *>())
        if (w->property("Tag").toString() == u"1")
            w->setVisible(employee);
    const auto show = [this](const char *field, bool visible) {
        for (const QString &n : {QString::fromLatin1(field), QStringLiteral("lbl") + QString::fromLatin1(field)})
            if (auto *w = findChild<QWidget *>(n))
                w->setVisible(visible);
    };
    for (const char *field : {"ctlCompanyList", "DOB_Picker", "ctlGenderList", "ctlJobList"})
        show(field, !organisation);
    for (const char *field : {"edtTradingName", "edtRegNum", "edtVatNum", "ctlCreditTerms"})
        show(field, organisation);
}

void FrmMain::showCurrent()
{
    m_filling = true;
    const auto unmute = qScopeGuard([this] { m_filling = false; });
    const bool isNew = isNewVerb(m_line.verb);
    m_currentPartyId = 0;
    if (!isNew) {
        const auto party = m_parties->Item(Variant(qint16(m_position)));
        if (!party)
            throw std::runtime_error("Subscript out of range");
        m_currentPartyId = party->Id();
    }

    // Everything of the last party goes first.
    for (QLineEdit *edit : {edtNatInsNum, edtSalary, edtHolidays, edtRegNum, edtTradingName, edtVatNum}) {
        edit->clear();
        edit->setModified(false);
    }
    for (const char *n : {"ctlNationality", "ctlPayFreq", "ctlDrivingLicence"})
        site(QString::fromLatin1(n))->let(tessel::masterlist::Id, qint32(0));
    site(QStringLiteral("ctlDepartment"))->let(tessel::partylist::Id, qint32(0));
    m_people = {0, 0};
    for (const char *n : {"ctlBank1", "ctlAddress2", "ctlTelephone1", "ctlCommPath1", "ctlSkillList1", "ctlSkillList2"})
        letParty(QString::fromLatin1(n), qint32(0));
    DOB_Picker->setDate(QDate(1960, 1, 1));
    m_dobChanged = false;
    dtStartEmp->setDate(QDate::currentDate());
    dtEndEMp->setDate(QDate::currentDate());

    letName("Id", m_currentPartyId);
    const qint32 shown = name("Id").toInt32();
    if (isNew)
        m_createdParty = shown;
    for (const char *n : {"ctlAddress2", "ctlTelephone1", "ctlCommPath1"})
        letParty(QString::fromLatin1(n), shown);

    const auto person = [&] {
        site(QStringLiteral("ctlGenderList"))->let(tessel::masterlist::Id, name("Gender").toInt32());
        site(QStringLiteral("ctlJobList"))->let(tessel::masterlist::Id, name("JobTitle").toInt32());
        site(QStringLiteral("ctlCompanyList"))->let(tessel::partylist::Id, name("Company").toInt32());
        const Variant dob = name("DOB");
        if (!isZeroDate(dob))
            DOB_Picker->setDate(dob.toDateTime().date());
    };
    switch (m_partyType) {
    case 3: {
        setWindowTitle(QStringLiteral("Tarvel Employee Manager"));
        person();
        // Showing writes nothing: an employee without employment keeps
        // none until a date is changed.
        const Variant startDate = name("StartDate");
        dtStartEmp->setDate(isZeroDate(startDate) ? QDate::currentDate() : startDate.toDateTime().date());
        const Variant endDate = name("EndDate");
        const bool ended = !isZeroDate(endDate);
        Check1->setChecked(ended);
        dtEndEMp->setEnabled(ended);
        dtEndEMp->setDate(ended ? endDate.toDateTime().date() : QDate::currentDate());
        edtNatInsNum->setText(name("InsuranceNumber").toString());
        site(QStringLiteral("ctlNationality"))->let(tessel::masterlist::Id, name("Nationality").toInt32());
        site(QStringLiteral("ctlDepartment"))->let(tessel::partylist::Id, name("Department").toInt32());
        m_people = {name("DepartmentHead").toInt32(), name("Manager").toInt32()};
        edtSalary->setText(locale().toCurrencyString(name("Salary").toCurrency() / 10000.0));
        site(QStringLiteral("ctlPayFreq"))->let(tessel::masterlist::Id, name("PayFrequency").toInt32());
        edtHolidays->setText(QString::number(name("Holidays").toInt32()));
        const qint32 licence = name("DrivingLicence").toInt32();
        site(QStringLiteral("ctlDrivingLicence"))->let(tessel::masterlist::Id, licence);
        for (const char *n : {"ctlBank1", "ctlSkillList1", "ctlSkillList2"})
            letParty(QString::fromLatin1(n), shown);
        break;
    }
    case 2:
        setWindowTitle(QStringLiteral("Tarvel Contact Manager"));
        person();
        break;
    case 1:
        setWindowTitle(QStringLiteral("Tarvel Organisation Manager"));
        edtTradingName->setText(name("TradingName").toString());
        edtRegNum->setText(name("RegistrationNumber").toString());
        edtVatNum->setText(name("VATNumber").toString());
        site(QStringLiteral("ctlCreditTerms"))->let(tessel::masterlist::Id, name("CreditTerms").toInt32());
        break;
    default:
        throw std::runtime_error("Invalid procedure call or argument");
    }
    for (QLineEdit *edit : {edtNatInsNum, edtSalary, edtHolidays, edtRegNum, edtTradingName, edtVatNum})
        edit->setModified(false);
    m_peopleShown = false;
    showPeople();
    setNavigation();
}

void FrmMain::showPeople()
{
    // The department head and manager drop-downs list every employee: they
    // are filled when their tab shows, not on every step through the list.
    if (m_peopleShown || SSTab1->currentIndex() != 1)
        return;
    m_filling = true;
    const auto unmute = qScopeGuard([this] { m_filling = false; });
    site(QStringLiteral("ctlDeptHead"))->let(tessel::partylist::Id, m_people.first);
    site(QStringLiteral("ctlManager"))->let(tessel::partylist::Id, m_people.second);
    m_peopleShown = true;
}

void FrmMain::setNavigation()
{
    const qint32 count = isNewVerb(m_line.verb) ? 0 : m_parties->Count();
    const bool previous = m_position > 1;
    const bool next = m_position >= 1 && m_position < count;
    mnuPrevious->setEnabled(previous);
    cmdPrevious->setEnabled(previous);
    mnuNext->setEnabled(next);
    cmdNext->setEnabled(next);
}

void FrmMain::commitEdits()
{
    // The focus leaves the box that holds it, as on a click elsewhere, so
    // that the control or box commits what was typed into it.
    if (QWidget *focus = focusWidget(); focus && focus != SSTab1)
        SSTab1->setFocus(Qt::OtherFocusReason);
    for (const auto &commit : m_commits)
        commit();
}

void FrmMain::next()
{
    commitEdits();
    const qint32 count = m_parties->Count();
    if (m_position < 1 || m_position >= count)
        throw std::runtime_error("Subscript out of range");
    ++m_position;
    showCurrent();
}

void FrmMain::previous()
{
    commitEdits();
    if (m_position <= 1)
        throw std::runtime_error("Subscript out of range");
    --m_position;
    showCurrent();
}

void FrmMain::removeEmptyNewParty()
{
    // Only a party this run made and never named goes; an existing party
    // whose name box was emptied keeps its stored name.
    commitEdits();
    if (m_createdParty != 0 && name("Id").toInt32() == m_createdParty && name("FullName").toString().isEmpty()) {
        letName("Id", qint32(-1));
        m_createdParty = 0;
    }
}

void FrmMain::reportToNavigator()
{
    frame::SendToNavigator(frame::WM_CONTACTS_CHANGED);
}

void FrmMain::startHerald()
{
    // Herald lies outside the suite; a missing one is no failure.
    frame::StartProgram(QStringLiteral("Herald.exe"));
}

void FrmMain::saveAndCloseButton()
{
    removeEmptyNewParty();
    reportToNavigator();
    startHerald();
    endNow();
}

void FrmMain::saveAndCloseMenu()
{
    removeEmptyNewParty();
    reportToNavigator();
    endNow();
}

void FrmMain::deleteParty()
{
    commitEdits();
    const QString fullName = name("FullName").toString();
    if (!frame::MessageBoxes::confirm(QStringLiteral("Are you sure you want to delete ") + fullName
                                          + QStringLiteral(" ?"),
                                      this))
        return;
    const qint32 id = name("Id").toInt32();
    if (m_createdParty != 0 && id == m_createdParty) {
        // Made by this run and so in no list of the navigator: it goes for good.
        letName("Id", qint32(-1));
        m_createdParty = 0;
    } else if (const auto party = m_parties->Item(Variant(id))) {
        // Deleted as the navigator deletes: status 3, restorable there.
        m_parties->SoftDelete(party);
    }
    reportToNavigator();
    endNow();
}

void FrmMain::showContents()
{
    frame::ShowHelp(this);
}

void FrmMain::showIndex()
{
    // The help file has one way in: its contents.
    frame::ShowHelp(this);
}

void FrmMain::showAbout()
{
    frame::ShowAbout(this, translate("About Tarvel Contact Manager"), QStringLiteral("Addrex"));
}

void FrmMain::endNow()
{
    if (m_ended)
        return;
    m_ended = true;
    emit ended();
    if (isVisible())
        close();
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    if (m_ended) {
        event->accept();
        return;
    }
    run([this] {
        removeEmptyNewParty();
        reportToNavigator();
        startHerald();
    });
    m_ended = true;
    emit ended();
    event->accept();
}

} // namespace addrex
