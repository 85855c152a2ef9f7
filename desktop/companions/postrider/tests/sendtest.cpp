// Sending from the main window: the checks before a send, the texts and
// statuses of a send in their order, what the sink receives, and each
// failure reported with nothing delivered.
#include "desktop/companions/postrider/tests/postridertest.h"

#include "desktop/frame/settings/settingsstore.h"
#include "platform/mail/tests/smtpsink.h"
#include "testsupport/core/tempdir.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

namespace postrider::testing {
namespace {

using mailtest::SmtpSink;
using mailtest::TrustedCa;

QStringList strings(const QJsonValue &value)
{
    QStringList result;
    for (const QJsonValue &entry : value.toArray())
        result.append(entry.toString());
    return result;
}

QString sha256(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

class Sending : public PostriderTest
{
protected:
    // Sends what the window holds and waits for the end: the statuses shown
    // on the way, and at each box the status it was shown with.
    void sendAndWait(TMainForm &window)
    {
        statuses.clear();
        statusAtBox.clear();
        QObject::connect(&window, &TMainForm::statusChanged, &window,
                         [this](const QString &text) { statuses.append(text); });
        boxes.onShow([&](const frame::MessageRequest &) {
            statusAtBox.append(window.statusText());
            return frame::MessageButton::None;
        });
        QSignalSpy finished(&window, &TMainForm::sendFinished);
        window.actSend->trigger();
        if (window.isSending()) {
            EXPECT_FALSE(window.actSend->isEnabled());
            EXPECT_FALSE(window.isEnabled());
            ASSERT_TRUE(finished.wait(30000));
        }
        EXPECT_TRUE(window.actSend->isEnabled());
        EXPECT_TRUE(window.isEnabled());
        EXPECT_EQ(window.statusText(), QString());
    }

    QStringList statuses;
    QStringList statusAtBox;
};

TEST_P(Sending, ChecksBeforeSendingInOrder)
{
    storeSettings(QStringLiteral("Zoe"), QStringLiteral("zoe@example.org"), QStringLiteral("localhost"), 1);
    const auto window = start();
    window->show();
    struct Case
    {
        const char *what;
        QString to, cc, subject;
        QString box;
        QLineEdit *focus;
    };
    const QString recipient = QStringLiteral("A Recipient Address Is Required.");
    const Case cases[] = {
        {"nothing", "", "", "", recipient, window->edtTo},
        {"no recipient", "", "carl@example.com", "Hello", recipient, window->edtTo},
        {"separators alone", " ; , ", "", "Hello", recipient, window->edtTo},
        {"no subject", "anna@example.org", "", "", QStringLiteral("A Mail Subject Is Required."), window->edtSubject},
        {"a recipient with a blank", "anna@example.org; bert @example.net", "", "Hello",
         QStringLiteral("Not a valid mail address: bert @example.net"), window->edtTo},
        {"a copy with a name", "anna@example.org", "Carl <carl@example.com>", "Hello",
         QStringLiteral("Not a valid mail address: Carl <carl@example.com>"), window->edtCC},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        window->edtTo->setText(c.to);
        window->edtCC->setText(c.cc);
        window->edtSubject->setText(c.subject);
        window->actSend->trigger();
        EXPECT_EQ(boxes.texts(), QStringList{c.box});
        EXPECT_EQ(window->focusWidget(), c.focus);
        EXPECT_FALSE(window->isSending());
        EXPECT_EQ(window->statusText(), QString());
    }

    // A reply address stored by hand that is no plain address sends nothing.
    frame::WriteRegistryValue(QStringLiteral("ReplyName"), QStringLiteral("zoe@example.org\r\nRCPT TO:<x@y.z>"));
    const auto another = start();
    boxes.clear();
    another->edtTo->setText(QStringLiteral("anna@example.org"));
    another->edtSubject->setText(QStringLiteral("Hello"));
    another->actSend->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{u"The reply address is not a valid mail address."_qs});
    EXPECT_FALSE(another->isSending());
}

TEST_P(Sending, TheSinkGetsWhatWasTypedAndAttached)
{
    struct Case
    {
        const char *what;
        QString tls;
        int encoding;
    };
    const Case cases[] = {
        {"MIME", u"none"_qs, 0},
        {"uuencoded", u"none"_qs, 1},
        {"MIME over STARTTLS", u"starttls"_qs, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SmtpSink::Options options;
        options.tls = c.tls;
        SmtpSink sink(options);
        TARVEL_REQUIRE_SINK(sink);
        const TrustedCa trust(sink.caFile());
        storeSettings(QStringLiteral("Zoë Brontë"), QStringLiteral("zoe@example.org"), QStringLiteral("localhost"),
                      sink.port(), c.encoding);
        testsupport::TempDir folder;
        QByteArray binary(70001, Qt::Uninitialized);
        for (qsizetype i = 0; i < binary.size(); ++i)
            binary[i] = char((i * 7919) % 251);
        const QList<std::pair<QString, QByteArray>> files{{u"data.bin"_qs, binary},
                                                          {u"Übersicht ☃.txt"_qs, "line one\nline two\n"}};
        const auto window = start();
        window->show();
        for (const auto &[name, data] : files) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(data);
            file.close();
            window->attachFile(file.fileName());
        }
        const QString longLine = QString(u"0123456789ü"_qs).repeated(182);
        const QStringList lines{u"Dear all,"_qs, u".a line opening with a dot"_qs, u"."_qs, QString(), longLine,
                                u"Grüße"_qs};
        window->edtTo->setText(QStringLiteral("anna@example.org; bert@example.net"));
        window->edtCC->setText(QStringLiteral("carl@example.com"));
        window->edtSubject->setText(QStringLiteral("Änderung — 日本語"));
        window->memMSG->setPlainText(lines.join(u'\n'));
        boxes.clear();
        saveScreenshot(window.get(), QStringLiteral("postrider-main"));

        sendAndWait(*window);
        EXPECT_EQ(statuses, QStringList({u"Connecting..."_qs, u"Sending Mail..."_qs, u"Mail Sent..."_qs, QString()}));
        EXPECT_EQ(boxes.texts(), QStringList{u"Mail Sent"_qs});
        EXPECT_EQ(statusAtBox, QStringList{u"Mail Sent..."_qs});

        const QList<QJsonObject> received = sink.messages();
        ASSERT_EQ(received.size(), 1);
        EXPECT_EQ(received[0].value(u"tls"_qs).toBool(), c.tls != u"none");
        EXPECT_EQ(received[0].value(u"mail_from"_qs).toString(), u"zoe@example.org");
        EXPECT_EQ(strings(received[0].value(u"rcpt_tos"_qs)),
                  QStringList({u"anna@example.org"_qs, u"bert@example.net"_qs, u"carl@example.com"_qs}));
        const QJsonObject parsed = received[0].value(u"message"_qs).toObject();
        EXPECT_EQ(strings(parsed.value(u"defects"_qs)), QStringList());
        EXPECT_EQ(parsed.value(u"from_name"_qs).toString(), u"Zoë Brontë");
        EXPECT_EQ(parsed.value(u"from_address"_qs).toString(), u"zoe@example.org");
        EXPECT_EQ(strings(parsed.value(u"to"_qs)), QStringList({u"anna@example.org"_qs, u"bert@example.net"_qs}));
        EXPECT_EQ(strings(parsed.value(u"cc"_qs)), QStringList{u"carl@example.com"_qs});
        EXPECT_EQ(parsed.value(u"subject"_qs).toString(), u"Änderung — 日本語");
        EXPECT_EQ(parsed.value(u"x_mailer"_qs).toString(), u"ZYN Internal Mail Client");
        QString body = parsed.value(u"body"_qs).toString();
        body.replace(u"\r\n"_qs, u"\n"_qs);
        EXPECT_EQ(body.split(u'\n').mid(0, lines.size()), lines);

        const QJsonArray decoded = parsed.value(c.encoding == 0 ? u"attachments"_qs : u"uu"_qs).toArray();
        ASSERT_EQ(decoded.size(), files.size());
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QJsonObject file = decoded[i].toObject();
            EXPECT_EQ(file.value(c.encoding == 0 ? u"filename"_qs : u"name"_qs).toString(), files[i].first);
            EXPECT_EQ(file.value(u"sha256"_qs).toString(), sha256(files[i].second));
        }
        EXPECT_EQ(parsed.value(c.encoding == 0 ? u"uu"_qs : u"attachments"_qs).toArray().size(), 0);
    }
}

int closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

TEST_P(Sending, FailuresAreReportedAndTheStatusEmptied)
{
    struct Case
    {
        const char *what;
        std::optional<SmtpSink::Options> sink;
        bool trustOtherCa;
        bool removeAttachment;
        QString box; // the start of its text
        QString mentioned;
        QStringList statuses;
    };
    const auto sinkWith = [](std::function<void(SmtpSink::Options &)> set) {
        SmtpSink::Options options;
        set(options);
        return std::optional<SmtpSink::Options>(options);
    };
    const QStringList connectedStatuses{u"Connecting..."_qs, u"Sending Mail..."_qs, QString()};
    const Case cases[] = {
        {"nothing listening",
         std::nullopt,
         false,
         false,
         u"Unable to connect, please ensure you are online."_qs,
         QString(),
         {u"Connecting..."_qs, QString()}},
        {"a refused recipient", sinkWith([](auto &o) { o.refuseRecipients = {u"bert@example.net"_qs}; }), false, false,
         u"The mail server refused the mail"_qs, u"550 5.1.1 <bert@example.net>: Recipient address rejected"_qs,
         connectedStatuses},
        {"a refused message", sinkWith([](auto &o) { o.refuseData = true; }), false, false,
         u"The mail server refused the mail"_qs, u"554 5.7.1 Message refused"_qs, connectedStatuses},
        {"a certificate nobody trusts", sinkWith([](auto &o) { o.tls = u"starttls"_qs; }), true, false,
         u"The connection to the mail server could not be secured"_qs, u"certificate"_qs, connectedStatuses},
        {"a server that stops answering", sinkWith([](auto &o) { o.stallData = 5; }), false, false,
         u"The mail server stopped answering"_qs, QString(), connectedStatuses},
        {"an attachment gone before the send",
         SmtpSink::Options{},
         false,
         true,
         u"The mail was not sent"_qs,
         u"gone.bin"_qs,
         {u"Connecting..."_qs, QString()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<SmtpSink> sink;
        if (c.sink) {
            sink.emplace(*c.sink);
            TARVEL_REQUIRE_SINK(*sink);
        }
        const TrustedCa trust(sink ? (c.trustOtherCa ? sink->otherCaFile() : sink->caFile()) : QString());
        storeSettings(QStringLiteral("Zoe"), QStringLiteral("zoe@example.org"), QStringLiteral("localhost"),
                      sink ? sink->port() : closedPort());
        const auto window = start();
        window->sendLimits.reply = std::chrono::seconds(1);
        window->show();
        testsupport::TempDir folder;
        if (c.removeAttachment) {
            QFile file(folder.filePath(u"gone.bin"_qs));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.close();
            window->attachFile(file.fileName());
            file.remove();
        }
        window->edtTo->setText(QStringLiteral("anna@example.org;bert@example.net"));
        window->edtSubject->setText(QStringLiteral("Hello"));
        boxes.clear();

        sendAndWait(*window);
        ASSERT_EQ(boxes.count(), 1) << boxes.texts().join(u'|').toStdString();
        EXPECT_TRUE(boxes.texts().first().startsWith(c.box)) << boxes.texts().first().toStdString();
        EXPECT_TRUE(boxes.texts().first().contains(c.mentioned)) << boxes.texts().first().toStdString();
        EXPECT_EQ(boxes.shown().first().icon, c.sink ? frame::MessageIcon::Warning : frame::MessageIcon::Information);
        EXPECT_EQ(statuses, c.statuses);
        if (sink) {
            EXPECT_TRUE(sink->messages().isEmpty());
        }
    }
}

SERVICE_ON_SQLITE(Sending);

} // namespace
} // namespace postrider::testing
