// The navigator's start-up and login, driven as a user drives them, and the
// built program started as a user starts it.
#include "desktop/lodestar/startup.h"
#include "desktop/frame/errors/reportederror.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/security/dayaccesscode.h"
#include "desktop/frame/security/dayclock.h"
#include "desktop/frame/security/logincheck.h"
#include "desktop/frame/windows/taboutform.h"
#include "desktop/lodestar/navigatorstate.h"
#include "desktop/lodestar/tests/navigatortestsupport.h"
#include "desktop/lodestar/tfrmlogin.h"
#include "desktop/lodestar/tfrmmain.h"
#include "desktop/lodestar/webdialogs.h"
#include "testsupport/core/qtprinters.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include <gtest/gtest.h>

using namespace lodestar;
using lodestartest::NavigatorEnvironment;

namespace {

const QString NoLoginWarning = QStringLiteral(
    "You have not set up a username and password to access the system. The registration program will "
    "begin instead. You can the system after you have completed registration");

bool anyMainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<TfrmMain *>(w))
            return true;
    }
    return false;
}

class StartUpTest : public ::testing::Test
{
protected:
    void SetUp() override { NavigatorState::DeveloperMode = false; }

    static void logIn(QDialog *dialog, const QString &user, const QString &password)
    {
        auto *login = qobject_cast<TfrmLogin *>(dialog);
        ASSERT_NE(login, nullptr);
        login->edtUsername()->setText(user);
        login->edtPassword()->setText(password);
        QTest::mouseClick(login->btnOK(), Qt::LeftButton);
    }

    NavigatorEnvironment env;
    frame::DayClock::Fixed day{QDate(2026, 12, 27)};
};

TEST_F(StartUpTest, WithoutAStoredLoginTheSetUpProgramStartsAndNoLoginWindowShows)
{
    bool loginShown = false;
    env.steps.then([&](QDialog *dialog) {
        loginShown = true;
        dialog->reject();
    });
    EXPECT_EQ(StartNavigator(), nullptr);
    QTest::qWait(30);
    EXPECT_FALSE(loginShown);
    EXPECT_EQ(env.boxes.texts(), QStringList{NoLoginWarning});
    EXPECT_EQ(env.boxes.shown()[0].icon, frame::MessageIcon::Warning);
    EXPECT_EQ(env.launches.texts(), QStringList{"Gatewick"});
    EXPECT_FALSE(anyMainWindow());
}

TEST_F(StartUpTest, CancelEndsBeforeTheMainWindowExistsAndTheSplashIsNotTheNavigator)
{
    frame::StoreLogin("Jane", "secret");
    QString splashCaption;
    bool closeHidden = false;
    env.steps.then([&](QDialog *dialog) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *about = qobject_cast<frame::TAboutForm *>(w); about && about->isVisible()) {
                splashCaption = about->windowTitle();
                closeHidden = about->Button1()->isHidden();
                EXPECT_EQ(about->lblProductTitle()->font().pointSize(), 20);
                lodestartest::saveScreenshot(about, "lodestar-splash");
            }
        }
        EXPECT_FALSE(anyMainWindow());
        auto *login = qobject_cast<TfrmLogin *>(dialog);
        ASSERT_NE(login, nullptr);
        lodestartest::saveScreenshot(login, "lodestar-login");
        QTest::mouseClick(login->btnCancel(), Qt::LeftButton);
    });
    EXPECT_EQ(StartNavigator(), nullptr);
    EXPECT_EQ(env.steps.pending(), 0);
    EXPECT_EQ(splashCaption, QString::fromLatin1(FullProductName));
    EXPECT_NE(splashCaption, frame::NavigatorCaption);
    EXPECT_TRUE(closeHidden);
    EXPECT_FALSE(anyMainWindow());
    EXPECT_TRUE(env.launches.texts().isEmpty());
}

TEST_F(StartUpTest, TheLoginWindowShowsItsTranslatedCaptionsAndStarsForThePassword)
{
    TfrmLogin login;
    login.show();
    EXPECT_EQ(login.windowTitle(), "Login");
    EXPECT_EQ(login.btnOK()->text(), "&OK");
    EXPECT_EQ(login.btnCancel()->text(), "&Cancel");
    QStringList labels;
    for (const QLabel *label : login.findChildren<QLabel *>())
        labels << label->text();
    EXPECT_EQ(labels, (QStringList{"&Username:", "&Password:"}));
    EXPECT_EQ(login.focusWidget(), login.edtUsername());
    EXPECT_EQ(login.edtPassword()->echoMode(), QLineEdit::Password);
    QStyleOptionFrame option;
    option.initFrom(login.edtPassword());
    EXPECT_EQ(login.edtPassword()->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &option,
                                                      login.edtPassword()),
              '*');
}

TEST_F(StartUpTest, WhoLogsInAndAsWhom)
{
    frame::StoreLogin("Jane", "secret");
    const QString code = frame::BuildDayAccessCode();
    const QString wrongCode = code == "0000" ? "0001" : "0000";
    const struct
    {
        QString user, password;
        bool loggedIn, maintenance;
    } cases[] = {
        {"sysop", code, true, true},
        {"SySoP", code, true, true},
        {"SYSOP", code, true, true},
        {"sysop", wrongCode, false, false},
        {"JANE", "secret", true, false},
        {"jane", "Secret", false, false},
        {"Jane", code, false, false},
        // Only A to Z are taken without regard to case.
        {QStringLiteral("sys\u00f6p"), code, false, false},
    };
    for (const auto &c : cases) {
        env.boxes.clear();
        TfrmLogin login;
        login.show();
        login.edtUsername()->setText(c.user);
        login.edtPassword()->setText(c.password);
        QTest::mouseClick(login.btnOK(), Qt::LeftButton);
        const std::string label = (c.user + "/" + c.password).toStdString();
        EXPECT_EQ(login.LoggedIn(), c.loggedIn) << label;
        EXPECT_EQ(login.IsMaintenance(), c.maintenance) << label;
        EXPECT_EQ(login.result(), c.loggedIn ? QDialog::Accepted : QDialog::Rejected) << label;
        EXPECT_EQ(login.isVisible(), !c.loggedIn) << label;
        if (!c.loggedIn) {
            EXPECT_EQ(env.boxes.texts(), QStringList{"Invalid Login"}) << label;
            EXPECT_EQ(env.boxes.shown()[0].icon, frame::MessageIcon::Warning);
            // Typing replaces the wrong password.
            EXPECT_EQ(login.focusWidget(), login.edtPassword()) << label;
            EXPECT_EQ(login.edtPassword()->selectedText(), c.password) << label;
            EXPECT_EQ(login.edtPassword()->text(), c.password);
        } else {
            EXPECT_TRUE(env.boxes.texts().isEmpty()) << label;
        }
    }
}

TEST_F(StartUpTest, ALoginWithoutTheDataServiceEndsWithTheGlobalObjectsBox)
{
    // Nothing is registered in these settings: the main window cannot make
    // the data service's global object, and the program ends.
    frame::StoreLogin("Jane", "secret");
    env.steps.then([&](QDialog *dialog) { logIn(dialog, "sysop", frame::BuildDayAccessCode()); });
    EXPECT_THROW(StartNavigator(), frame::ReportedError);
    EXPECT_TRUE(NavigatorState::DeveloperMode);
    ASSERT_EQ(env.boxes.count(), 1) << env.boxes.texts().join('|').toStdString();
    EXPECT_TRUE(env.boxes.texts()[0].endsWith("\rFailed: varGlobalFunction := CogQELM.Create"))
        << env.boxes.texts()[0].toStdString();
    EXPECT_FALSE(anyMainWindow());
}

TEST_F(StartUpTest, TheWebAndEmailDialogsOpenTheAddressInTheirBox)
{
    TfrmWeb web;
    web.show();
    EXPECT_EQ(web.windowTitle(), "Web");
    EXPECT_EQ(web.edtAddress()->text(), frame::TAboutForm::SupportWeb);
    web.edtAddress()->setText("www.example.org");
    QTest::mouseClick(web.btnOK(), Qt::LeftButton);
    EXPECT_FALSE(web.isVisible());

    TfrmEmail email;
    email.show();
    EXPECT_EQ(email.windowTitle(), "Email");
    EXPECT_EQ(email.edtAddress()->text(), frame::TAboutForm::SupportEmail);
    QTest::mouseClick(email.btnOK(), Qt::LeftButton);

    TfrmWeb cancelled;
    cancelled.show();
    QTest::mouseClick(cancelled.btnCancel(), Qt::LeftButton);

    ASSERT_EQ(env.launches.texts().size(), 2) << env.launches.texts().join(" | ").toStdString();
    EXPECT_EQ(env.launches.texts()[0], "www.example.org");
    EXPECT_TRUE(env.launches.texts()[1].contains(frame::TAboutForm::SupportEmail))
        << env.launches.texts()[1].toStdString();
}

// The built program as a user starts it on a machine with no login: it says
// so, starts the set-up program from its own folder and ends.
TEST(LodestarProgramTest, WithoutALoginItStartsTheSetUpProgramAndEnds)
{
    testsupport::TempRegistry registry;
    registry.registry().createKey(registry::Hive::LocalMachine, QString::fromUtf16(frame::SettingsKeyPath));
    testsupport::TempDir programs;
    const QString marker = programs.filePath("gatewick-started");
    {
        QFile fake(programs.filePath("gatewick"));
        ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
        fake.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n").arg(marker).toUtf8());
        fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QProcess navigator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TARVEL_BIN_DIR", programs.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    navigator.setProcessEnvironment(environment);
    navigator.start(QStringLiteral(TARVEL_LODESTAR_PROGRAM), {});
    ASSERT_TRUE(navigator.waitForFinished(30000));
    EXPECT_EQ(navigator.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(navigator.exitCode(), 0);
    const QString errors = QString::fromUtf8(navigator.readAllStandardError());
    EXPECT_TRUE(errors.contains(NoLoginWarning)) << errors.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 10000));
}

} // namespace
