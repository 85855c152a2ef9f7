// The login set-up driven as a user drives it: the main window, the login
// dialog and the old-password check, with the settings in a registry file of
// the test's own and every box answered by the scripted answerer.
#include "desktop/frame/security/failedcheckdelay.h"
#include "desktop/frame/security/logincheck.h"
#include "desktop/frame/settings/settingsstore.h"
#include "desktop/frame/tests/support/modalsteps.h"
#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "desktop/gatewick/loginsetup.h"
#include "desktop/gatewick/tfrmsplash.h"
#include "desktop/gatewick/tmainreg.h"
#include "desktop/gatewick/tpswdform.h"
#include "desktop/gatewick/tsecureform.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/registry/tempregistry.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace gatewick;
using namespace std::chrono_literals;
using frame::MessageButton;

namespace {

class GatewickTest : public ::testing::Test
{
protected:
    GatewickTest()
    {
        // The installed state: the settings key exists, no login in it yet.
        registry.registry().createKey(registry::Hive::LocalMachine, QString::fromUtf16(frame::SettingsKeyPath));
    }

    static void screenshot(QWidget *window, const char *name)
    {
        QDir().mkpath(QStringLiteral(TARVEL_SCREENSHOT_DIR));
        window->grab().save(QDir(QStringLiteral(TARVEL_SCREENSHOT_DIR)).filePath(QString::fromLatin1(name) + ".png"));
    }

    static void type(QLineEdit *box, const QString &text)
    {
        box->clear();
        QTest::keyClicks(box, text);
    }
    // Fills the login dialog and presses OK.
    static void enter(QDialog *dialog, const QString &user, const QString &password, const QString &confirmation)
    {
        auto *form = qobject_cast<TSecureForm *>(dialog);
        ASSERT_NE(form, nullptr);
        type(form->edtUsername(), user);
        type(form->edtPassword(), password);
        type(form->edtConfirmation(), confirmation);
        QTest::mouseClick(form->btnOK(), Qt::LeftButton);
    }

    testsupport::TempRegistry registry;
    frametest::ScriptedMessageBox boxes;
    frame::FailedCheckDelay::Override quick{0ms};
    frametest::ModalSteps steps;
};

TEST_F(GatewickTest, AFirstRunCannotLeaveTheLoginDialogUntilALoginIsStored)
{
    TMainReg window;
    window.show();
    bool stillOpenAfterCancel = false;
    steps.then([&](QDialog *dialog) {
        auto *form = qobject_cast<TSecureForm *>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Login Information"));
        EXPECT_FALSE(form->btnCancel()->isVisible()) << "nothing to cancel on a first run";
        EXPECT_EQ(form->btnOK()->x(), TSecureForm::OkAlone);
        EXPECT_EQ(form->edtPassword()->echoMode(), QLineEdit::Password);
        screenshot(form, "gatewick-first-login");
        form->reject();
        QTest::keyClick(form, Qt::Key_Escape);
        stillOpenAfterCancel = form->isVisible();
        // Each refusal in turn, then a login that is stored.
        enter(form, "", "", "");
        enter(form, "Jane", "", "");
        enter(form, "Jane", "secret", "");
        enter(form, "Jane", "secret", "secreT");
        EXPECT_EQ(form->edtPassword()->text(), QString()) << "a mismatch empties both boxes";
        EXPECT_EQ(form->edtConfirmation()->text(), QString());
        EXPECT_EQ(form->focusWidget(), form->edtPassword());
        EXPECT_TRUE(form->isVisible());
        enter(form, "Jane", "secret", "secret");
    });
    window.close();

    EXPECT_TRUE(stillOpenAfterCancel);
    EXPECT_EQ(steps.pending(), 0);
    EXPECT_EQ(steps.forcedCloses(), 0);
    EXPECT_EQ(boxes.texts(),
              (QStringList{"Please enter a username.", "Please enter a password.", "Please confirm your password.",
                           "Passwords do not match. Please re-enter you password"}));
    for (const auto &box : boxes.shown())
        EXPECT_EQ(box.icon, frame::MessageIcon::Warning);
    EXPECT_FALSE(window.isVisible()) << "with the login stored the window closes";
    EXPECT_EQ(frame::ReadRegistryValue("Username"), "Jane");
    EXPECT_NE(frame::ReadRegistryValue("Password"), "secret") << "never the password in the clear";
    EXPECT_TRUE(frame::CheckLogin("JANE", "secret"));
}

TEST_F(GatewickTest, EachRefusalPutsTheFocusOnItsBox)
{
    const struct
    {
        QString user, password, confirmation;
        const char *focus;
    } cases[] = {
        {"", "p", "p", "edtUsername"},
        {"u", "", "p", "edtPassword"},
        {"u", "p", "", "edtConfirmation"},
        {"u", "p", "q", "edtPassword"},
    };
    for (const auto &c : cases) {
        TSecureForm form;
        form.show();
        enter(&form, c.user, c.password, c.confirmation);
        ASSERT_NE(form.focusWidget(), nullptr);
        EXPECT_EQ(form.focusWidget()->objectName(), c.focus) << c.focus;
        EXPECT_TRUE(form.isVisible()) << "no login stored: the dialog stays";
    }
    EXPECT_FALSE(UserNameStored());
}

TEST_F(GatewickTest, ChangingTheLoginAsksForTheOldPasswordFirst)
{
    frame::StoreLogin("Jane", "old");
    TMainReg window;
    window.show();
    screenshot(&window, "gatewick-main");
    // A wrong password, then Cancel: the login dialog never shows.
    steps.then([&](QDialog *dialog) {
        auto *check = qobject_cast<TPswdForm *>(dialog);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->windowTitle(), QStringLiteral("Change Password"));
        EXPECT_FALSE(check->btnOK()->isEnabled());
        QTest::keyClicks(check->edtPassword(), "wrong");
        EXPECT_TRUE(check->btnOK()->isEnabled());
        QTest::mouseClick(check->btnOK(), Qt::LeftButton);
        EXPECT_TRUE(check->isVisible());
        QTest::mouseClick(check->btnCancel(), Qt::LeftButton);
    });
    QTest::mouseClick(window.btnChange(), Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList{"Invalid password. Please try again."});
    EXPECT_EQ(steps.pending(), 0);

    // The right one: the login dialog with the stored name and Cancel.
    steps.then([&](QDialog *dialog) {
        auto *check = qobject_cast<TPswdForm *>(dialog);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->edtPassword()->text(), QString()) << "emptied for each use";
        QTest::keyClicks(check->edtPassword(), "old");
        QTest::mouseClick(check->btnOK(), Qt::LeftButton);
    });
    steps.then([&](QDialog *dialog) {
        auto *form = qobject_cast<TSecureForm *>(dialog);
        ASSERT_NE(form, nullptr);
        screenshot(form, "gatewick-change-login");
        EXPECT_EQ(form->edtUsername()->text(), "Jane");
        EXPECT_TRUE(form->btnCancel()->isVisible());
        EXPECT_EQ(form->btnOK()->x(), TSecureForm::OkBesideCancel);
        enter(form, "Jane", "new", "new");
    });
    QTest::mouseClick(window.btnChange(), Qt::LeftButton);
    EXPECT_EQ(steps.pending(), 0);
    EXPECT_EQ(steps.forcedCloses(), 0);
    EXPECT_TRUE(frame::CheckLogin("jane", "new"));
    EXPECT_FALSE(frame::CheckLogin("jane", "old"));

    QTest::mouseClick(window.btnClose(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible()) << "a stored login lets the window close at once";
}

TEST_F(GatewickTest, WithALoginStoredARefusedEntryClosesTheDialogWithoutWriting)
{
    frame::StoreLogin("Jane", "old");
    TSecureForm form;
    form.show();
    enter(&form, "Joe", "new", "other");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(boxes.texts(), QStringList{"Passwords do not match. Please re-enter you password"});
    EXPECT_TRUE(frame::CheckLogin("Jane", "old"));

    TSecureForm cancelled;
    cancelled.show();
    QTest::mouseClick(cancelled.btnCancel(), Qt::LeftButton);
    EXPECT_FALSE(cancelled.isVisible());
}

TEST_F(GatewickTest, CtrlVInTheConfirmationBoxIsRefusedAndEmptiesIt)
{
    TSecureForm form;
    form.show();
    QTest::keyClicks(form.edtConfirmation(), "abc");
    QTest::keyClick(form.edtConfirmation(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.edtConfirmation()->text(), QString());
    EXPECT_EQ(boxes.texts(), QStringList{"You cannot paste into the password conformation box. Confirmation of "
                                         "password must be explicitly typed."});
    // Only Ctrl alone with V: Ctrl+Shift+V is not the paste the box watches.
    QTest::keyClicks(form.edtConfirmation(), "x");
    QTest::keyClick(form.edtConfirmation(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(form.edtConfirmation()->text().left(1), "x");
}

TEST_F(GatewickTest, TheSplashStaysOnTopWithoutAFrameAndClosesOnceAfterThreeSeconds)
{
    TfrmSplash splash;
    splash.show();
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(splash.timer()->isSingleShot());
    EXPECT_EQ(splash.timer()->interval(), 3000);
    EXPECT_TRUE(splash.timer()->isActive());
    splash.timer()->setInterval(10);
    splash.timer()->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !splash.isVisible(); }, 2000));
    EXPECT_FALSE(splash.timer()->isActive());
}

} // namespace
