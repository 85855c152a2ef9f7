#include "desktop/frame/settings/settingsstore.h"
#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "desktop/frame/widgets/clicklabel.h"
#include "desktop/frame/windows/taboutform.h"
#include "desktop/frame/windows/tinfoform.h"
#include "platform/shell/desktopopener.h"
#include "platform/shell/launchrecorder.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/core/tempdir.h"
#include "testsupport/registry/tempregistry.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace frame;

class AboutFormTest : public ::testing::Test
{
protected:
    testsupport::TempRegistry temp;
    frametest::ScriptedMessageBox boxes;
};

TEST_F(AboutFormTest, ShowsItsDefaultsUntilTheCallerSetsCaptionAndTitle)
{
    TAboutForm about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Vellum"));
    EXPECT_EQ(about.lblProductTitle()->text(), QStringLiteral("Vellum"));
    EXPECT_EQ(about.lblProductVersion()->text(), QStringLiteral("Version: 2.0"));
    EXPECT_EQ(about.Button1()->text(), QStringLiteral("&Close"));
    EXPECT_EQ(about.lblProductTitle()->font().pixelSize(), 32);
    EXPECT_TRUE(about.lblProductTitle()->font().bold());
    about.setTitle(QStringLiteral("Lodestar"));
    about.setWindowTitle(QStringLiteral("About Lodestar"));
    EXPECT_EQ(about.lblProductTitle()->text(), QStringLiteral("Lodestar"));
}

TEST_F(AboutFormTest, ReadsCompanyAfreshOnEveryShow)
{
    WriteRegistryValue(QStringLiteral("Company"), QStringLiteral("Acme Ltd"));
    {
        TAboutForm first;
        first.show();
        EXPECT_EQ(first.lblCompany()->text(), QStringLiteral("Acme Ltd"));
        EXPECT_EQ(first.lblEmail()->text(), TAboutForm::SupportEmail);
        EXPECT_EQ(first.lblWeb()->text(), TAboutForm::SupportWeb);
        WriteRegistryValue(QStringLiteral("Company"), QStringLiteral("Beta plc"));
        first.hide();
        first.show();
        EXPECT_EQ(first.lblCompany()->text(), QStringLiteral("Beta plc"));
    }
    WriteRegistryValue(QStringLiteral("Company"), QStringLiteral("Gamma GmbH"));
    TAboutForm second;
    second.show();
    EXPECT_EQ(second.lblCompany()->text(), QStringLiteral("Gamma GmbH"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(AboutFormTest, WithoutTheSettingsKeyTheCompanyStaysEmptyAfterTheOpeningBox)
{
    TAboutForm about;
    about.show();
    EXPECT_EQ(about.lblCompany()->text(), QString());
    EXPECT_EQ(boxes.texts(), QStringList{"Opening of key has failed. Serious error."});
}

TEST_F(AboutFormTest, TheAddressesOpenMailAndWebAndCloseEndsTheBox)
{
    WriteRegistryValue(QStringLiteral("Company"), QString());
    TAboutForm about;
    about.show();
    shell::DesktopOpener::setCommand({QStringLiteral("/usr/bin/true")});
    shell::LaunchRecorder recorder;
    QTest::mouseClick(about.lblEmail(), Qt::LeftButton);
    QTest::mouseClick(about.lblWeb(), Qt::LeftButton);
    QTest::mouseClick(about.lblCompany(), Qt::LeftButton);
    shell::DesktopOpener::setCommand({});
    const std::vector<shell::Launch> launches = recorder.launches();
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0].arguments, QStringList{"mailto:" + TAboutForm::SupportEmail});
    EXPECT_EQ(launches[1].arguments, QStringList{"http://" + TAboutForm::SupportWeb});

    QTest::mouseClick(about.Button1(), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST_F(AboutFormTest, ShowAboutShowsTheProgramsBoxModallyOverItsWindow)
{
    struct Case
    {
        QString caption;
        QString title;
        QString version;
        QString shownVersion;
    };
    const Case cases[] = {
        {QStringLiteral("About Rotafel"), QStringLiteral("Rotafel"), QString(), QStringLiteral("Version: 2.0")},
        {QStringLiteral("About Tarvel Report Builder"), QStringLiteral("Report Builder"), QStringLiteral("1.0"),
         QStringLiteral("1.0")},
    };
    WriteRegistryValue(QStringLiteral("Company"), QStringLiteral("Acme Ltd"));
    QWidget window;
    frametest::ScriptedDialogs dialogs;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        bool seen = false;
        dialogs.next([&](QDialog &dialog) {
            auto *about = qobject_cast<TAboutForm *>(&dialog);
            ASSERT_NE(about, nullptr);
            seen = true;
            EXPECT_TRUE(about->isModal());
            EXPECT_EQ(about->parentWidget(), &window);
            EXPECT_EQ(about->lblProductTitle()->text(), c.title);
            EXPECT_EQ(about->lblProductVersion()->text(), c.shownVersion);
            EXPECT_EQ(about->lblCompany()->text(), QStringLiteral("Acme Ltd"));
            QTest::mouseClick(about->Button1(), Qt::LeftButton);
        });
        ShowAbout(&window, c.caption, c.title, c.version);
        EXPECT_TRUE(seen);
        EXPECT_EQ(dialogs.captions().last(), c.caption);
    }
    EXPECT_EQ(boxes.count(), 0);
}

class InfoFormTest : public ::testing::Test
{
protected:
    testsupport::TempDir folder;
    QString previous = QDir::currentPath();
    frametest::ScriptedMessageBox boxes;

    InfoFormTest() { QDir::setCurrent(folder.path()); }
    ~InfoFormTest() override { QDir::setCurrent(previous); }
};

TEST_F(InfoFormTest, HasTheHintTheTickBoxAndOk)
{
    TInfoForm notice;
    EXPECT_TRUE(notice.richEdit()->isReadOnly());
    EXPECT_EQ(notice.richEdit()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(notice.CheckBox1()->text(), QStringLiteral("&Don't Show This Again"));
    EXPECT_FALSE(notice.CheckBox1()->isChecked());
    EXPECT_EQ(notice.Button1()->text(), QStringLiteral("&OK"));
    notice.show();
    QTest::mouseClick(notice.CheckBox1(), Qt::LeftButton);
    QTest::mouseClick(notice.Button1(), Qt::LeftButton);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_TRUE(notice.CheckBox1()->isChecked()) << "the caller reads it after the box closed";
}

TEST_F(InfoFormTest, AMissingHintFileIsReportedAndTheBoxStaysEmptyButUsable)
{
    std::unique_ptr<TInfoForm> notice(TInfoForm::createNavigatorNotice());
    EXPECT_TRUE(notice->richEdit()->toPlainText().contains(QStringLiteral("product bar")));
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(notice.get(), &activate);
    EXPECT_EQ(notice->richEdit()->toPlainText(), QString());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.shown()[0].icon, MessageIcon::Error);
    EXPECT_TRUE(boxes.texts()[0].contains(QStringLiteral("MainHint.rtf"))) << boxes.texts()[0];
    notice->show();
    QTest::mouseClick(notice->Button1(), Qt::LeftButton);
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(InfoFormTest, TheHintFileFromTheCurrentFolderReplacesTheBuiltInTextOnEveryActivation)
{
    auto writeHint = [](const QByteArray &rtf) {
        QFile file(QStringLiteral("MainHint.rtf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(rtf);
    };
    writeHint("{\\rtf1\\ansi{\\fonttbl{\\f0 Tahoma;}}\\f0 Welcome to {\\b our} office.\\par Second line.}");
    std::unique_ptr<TInfoForm> notice(TInfoForm::createNavigatorNotice());
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(notice.get(), &activate);
    EXPECT_TRUE(notice->richEdit()->toPlainText().startsWith(QStringLiteral("Welcome to our office.\nSecond line.")))
        << notice->richEdit()->toPlainText();
    EXPECT_FALSE(notice->richEdit()->toPlainText().contains(QStringLiteral("product bar")));
    // The formatting of the file is shown, not only its text.
    const QTextCursor bold = notice->richEdit()->document()->find(QStringLiteral("our"));
    ASSERT_FALSE(bold.isNull());
    EXPECT_EQ(bold.charFormat().fontWeight(), QFont::Bold);
    const QTextCursor plain = notice->richEdit()->document()->find(QStringLiteral("Welcome"));
    EXPECT_NE(plain.charFormat().fontWeight(), QFont::Bold);

    writeHint("{\\rtf1\\ansi Changed.}");
    QCoreApplication::sendEvent(notice.get(), &activate);
    EXPECT_TRUE(notice->richEdit()->toPlainText().startsWith(QStringLiteral("Changed.")));
    EXPECT_EQ(boxes.count(), 0);
}
