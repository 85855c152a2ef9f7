#pragma once

#include "desktop/addrex/commandline.h"

#include "controls/tessel/hosting/controlsite.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace hearth {
class _clsPartyList;
}

namespace addrex {

// Reading of the amounts the salary box shows: the locale's currency
// symbol and group separators allowed; nothing for a text that is no
// amount. Scaled by 10000, as the service keeps money.
std::optional<qint64> readAmount(const QString &text, const QLocale &locale);
// A number text rounded to the nearest whole number, halves to the even one.
std::optional<qint32> readWholeNumber(const QString &text, const QLocale &locale);

// The contact editor's one window: one organisation, contact or employee,
// every field bound to the name control ctlName2, which writes each change
// into the contact service at once. The window steps through the parties
// of the same type.
class FrmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit FrmMain(QWidget *parent = nullptr);
    ~FrmMain() override;

    // The start steps for that command line. False when the program ends
    // at once (a message said why, or a step failed).
    bool start(const QString &commandLine);

    // The commands, as the menu items and buttons run them.
    void saveAndCloseButton();
    void saveAndCloseMenu();
    void deleteParty();
    void next();
    void previous();
    void showContents();
    void showIndex();
    void showAbout();

    // Whether the program has ended (a command ended it, or a step failed).
    bool hasEnded() const { return m_ended; }
    qint32 position() const { return m_position; }
    qint32 partyType() const { return m_partyType; }
    qint32 currentPartyId() const { return m_currentPartyId; }

    // The hosted controls by the names the window gives them.
    tessel::ControlSite *site(const QString &name) const;

signals:
    // The program ends now; no closing step runs after it.
    void ended();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Binding;

    void buildWindow();
    tessel::ControlSite *host(const QUuid &classId, const QString &name, QWidget *page);
    void bindMasterList(const QString &name, qint32 group, const char *property);
    void bindPartyList(const QString &name, qint32 partyType, const char *property);
    void bindText(QLineEdit *edit, const char *property);
    void layoutForType();
    void showCurrent();
    void setNavigation();
    void showPeople();
    void commitEdits();
    void removeEmptyNewParty();
    void reportToNavigator();
    void startHerald();
    void endNow();
    // Runs a step of the window; a failure shows the frame's error box and
    // ends the program without the closing steps.
    void run(const std::function<void()> &step);

    automation::Variant name(const char *property) const;
    void letName(const char *property, const automation::Variant &value);
    void letParty(const QString &site, const automation::Variant &value);

    CommandLine m_line;
    qint32 m_partyType = 0;
    qint32 m_position = 0;
    qint32 m_currentPartyId = 0;
    // The party this run created through a New verb, 0 for none.
    qint32 m_createdParty = 0;
    bool m_filling = false;
    bool m_ended = false;
    std::shared_ptr<hearth::_clsPartyList> m_parties;

    QTabWidget *SSTab1 = nullptr;
    QToolBar *CoolBar1 = nullptr;
    QAction *mnuSaveClose = nullptr;
    QAction *mnuDelete = nullptr;
    QAction *mnuExit = nullptr;
    QAction *mnuPrevious = nullptr;
    QAction *mnuNext = nullptr;
    QAction *mnuContents = nullptr;
    QAction *mnuIndex = nullptr;
    QAction *mnuAbout = nullptr;
    QToolButton *cmdSaveClose = nullptr;
    QToolButton *cmdDelete = nullptr;
    QToolButton *cmdPrevious = nullptr;
    QToolButton *cmdNext = nullptr;
    QDateEdit *DOB_Picker = nullptr;
    QDateEdit *dtStartEmp = nullptr;
    QDateEdit *dtEndEMp = nullptr;
    QCheckBox *Check1 = nullptr;
    QLineEdit *edtNatInsNum = nullptr;
    QLineEdit *edtSalary = nullptr;
    QLineEdit *edtHolidays = nullptr;
    QLineEdit *edtTradingName = nullptr;
    QLineEdit *edtRegNum = nullptr;
    QLineEdit *edtVatNum = nullptr;
    bool m_dobChanged = false;
    // The department head and manager of the party shown, and whether their
    // drop-downs show them yet.
    std::pair<qint32, qint32> m_people{0, 0};
    bool m_peopleShown = false;

    std::vector<std::pair<QString, std::unique_ptr<tessel::ControlSite>>> m_sites;
    // Labels and fields by the names the window gives them, for showing and
    // hiding them by type.
    std::vector<std::function<void()>> m_commits;
};

} // namespace addrex
