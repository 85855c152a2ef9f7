// The setup window: its defaults and the five reads, the checks of "&OK"
// in their order, what "&OK" stores and what "&Cancel" leaves alone.
#include "desktop/companions/postrider/tests/postridertest.h"

#include "desktop/frame/settings/settingsstore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace postrider::testing {
namespace {

using SetupWindow = PostriderTest;

QStringList storedSettings()
{
    QStringList values;
    for (const char *name : {"MailName", "ReplyName", "MailServer", "MailPort", "EncodingType"})
        values << frame::ReadRegistryValue(QString::fromLatin1(name));
    return values;
}

TEST_P(SetupWindow, FirstStartShowsTheDefaultsAfterFiveOpeningErrors)
{
    const auto window = start();
    const QString openingFailed = QStringLiteral("Opening of key has failed. Serious error.");
    EXPECT_EQ(boxes.texts(), QStringList(5, openingFailed));
    const TOptionsForm &setup = *window->optionsForm();
    EXPECT_EQ(setup.edtName->text(), QString());
    EXPECT_EQ(setup.edtReplyAddress->text(), QString());
    EXPECT_EQ(setup.edtHost->text(), QString());
    EXPECT_EQ(setup.edtPort->text(), u"25");
    EXPECT_EQ(setup.cboEncodingTypes->currentText(), u"Mime");
    EXPECT_EQ(setup.settings().port, 25);
    EXPECT_EQ(setup.settings().encoding, 0);
    EXPECT_EQ(setup.windowTitle(), u"Mail Setup");
    EXPECT_TRUE(window->isHidden());
}

TEST_P(SetupWindow, ShowsWhatIsStoredAndKeepsDefaultsForNumbersThatAreNone)
{
    storeSettings(QStringLiteral("Zoë Brontë"), QStringLiteral("zoe@example.org"), QStringLiteral("mail.example.org"),
                  2525, 1);
    {
        const auto window = start();
        EXPECT_EQ(boxes.count(), 0);
        const TOptionsForm &setup = *window->optionsForm();
        EXPECT_EQ(setup.edtName->text(), u"Zoë Brontë");
        EXPECT_EQ(setup.edtReplyAddress->text(), u"zoe@example.org");
        EXPECT_EQ(setup.edtHost->text(), u"mail.example.org");
        EXPECT_EQ(setup.edtPort->text(), u"2525");
        EXPECT_EQ(setup.cboEncodingTypes->currentText(), u"uuEncoding");
    }
    frame::WriteRegistryValue(QStringLiteral("MailPort"), QStringLiteral("twenty"));
    frame::WriteRegistryValue(QStringLiteral("EncodingType"), QString());
    const auto window = start();
    EXPECT_EQ(window->optionsForm()->edtPort->text(), u"25");
    EXPECT_EQ(window->optionsForm()->cboEncodingTypes->currentText(), u"Mime");
}

TEST_P(SetupWindow, OkChecksInOrderAndStoresNothingUntilAllPass)
{
    storeSettings(QStringLiteral("Old"), QStringLiteral("old@example.org"), QStringLiteral("old.example.org"), 26);
    const auto window = start();
    TOptionsForm &setup = *window->optionsForm();
    setup.show();
    struct Case
    {
        const char *what;
        QString name, reply, host, port;
        QString box;
        QLineEdit *focus;
    };
    const QString required = QStringLiteral("Your Name Is Required.");
    const QString notAnAddress = QStringLiteral("The reply address is not a valid mail address.");
    const Case cases[] = {
        {"no name", "", "zoe@example.org", "mail.example.org", "25", required, setup.edtName},
        {"nothing at all", "", "", "", "x", required, setup.edtName},
        {"no reply address", "Zoe", "", "", "x", QStringLiteral("Reply Address Required."), setup.edtReplyAddress},
        {"no host", "Zoe", "zoe@example.org", "", "x", QStringLiteral("Mail Host Address Required."), setup.edtHost},
        {"a reply address without a domain", "Zoe", "zoe", "h", "25", notAnAddress, setup.edtReplyAddress},
        {"a name and an address", "Zoe", "Zoe <zoe@example.org>", "h", "25", notAnAddress, setup.edtReplyAddress},
        {"a command in the reply address", "Zoe", "zoe@example.org\r\nRCPT TO:<x@example.com>", "h", "25", notAnAddress,
         setup.edtReplyAddress},
        {"a port that is no number", "Zoe", "zoe@example.org", "h", "abc",
         QStringLiteral("'abc' is not a valid integer value"), setup.edtPort},
        {"port 0", "Zoe", "zoe@example.org", "h", "0", QStringLiteral("'0' is not a valid integer value"),
         setup.edtPort},
        {"port 65536", "Zoe", "zoe@example.org", "h", "65536", QStringLiteral("'65536' is not a valid integer value"),
         setup.edtPort},
    };
    const QStringList before = storedSettings();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        setup.edtName->setText(c.name);
        setup.edtReplyAddress->setText(c.reply);
        setup.edtHost->setText(c.host);
        setup.edtPort->setText(c.port);
        setup.btnOK->click();
        EXPECT_EQ(boxes.texts(), QStringList{c.box});
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.shown().first().icon,
                  c.focus == setup.edtPort ? frame::MessageIcon::Error : frame::MessageIcon::Warning);
        EXPECT_EQ(setup.focusWidget(), c.focus);
        EXPECT_TRUE(setup.isVisible());
        EXPECT_EQ(storedSettings(), before);
        EXPECT_EQ(setup.settings().host, u"old.example.org");
        EXPECT_EQ(setup.settings().port, 26);
    }
}

TEST_P(SetupWindow, OkStoresAllFiveAndCancelNothing)
{
    const auto window = start();
    TOptionsForm &setup = *window->optionsForm();
    boxes.clear();

    dialogs.next([&](QDialog &dialog) {
        ASSERT_EQ(&dialog, &setup);
        setup.edtName->setText(QStringLiteral("Zoë Brontë"));
        setup.edtReplyAddress->setText(QStringLiteral("zoe@example.org"));
        setup.edtHost->setText(QStringLiteral("localhost"));
        setup.edtPort->setText(QStringLiteral("2525"));
        setup.cboEncodingTypes->setCurrentIndex(1);
        saveScreenshot(&setup, QStringLiteral("postrider-setup"));
        QTest::mouseClick(setup.btnOK, Qt::LeftButton);
    });
    window->actSetup->trigger();
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(setup.result(), QDialog::Accepted);
    EXPECT_EQ(storedSettings(),
              QStringList({u"Zoë Brontë"_qs, u"zoe@example.org"_qs, u"localhost"_qs, u"2525"_qs, u"1"_qs}));
    EXPECT_EQ(setup.settings().encoding, 1);

    dialogs.next([&](QDialog &) {
        setup.edtName->setText(QStringLiteral("Somebody Else"));
        setup.edtPort->setText(QStringLiteral("nonsense"));
        QTest::mouseClick(setup.btnCancel, Qt::LeftButton);
    });
    window->actSetup->trigger();
    EXPECT_EQ(setup.result(), QDialog::Rejected);
    EXPECT_EQ(storedSettings().first(), u"Zoë Brontë");
    EXPECT_EQ(setup.settings().name, u"Zoë Brontë");
    EXPECT_EQ(setup.settings().port, 2525);
    // The fields keep what was typed.
    EXPECT_EQ(setup.edtName->text(), u"Somebody Else");
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(dialogs.captions(), QStringList(2, u"Mail Setup"_qs));
}

SERVICE_ON_SQLITE(SetupWindow);

} // namespace
} // namespace postrider::testing
