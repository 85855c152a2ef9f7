// Whole sends to a sink the test starts, plain, with STARTTLS and with
// implicit TLS under a throw-away CA, read back by Python's email package;
// and every way a send fails, each told apart with nothing delivered.
#include "platform/mail/sendtask.h"
#include "platform/mail/smtpclient.h"
#include "platform/mail/tests/smtpsink.h"

#include "testsupport/core/tempdir.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

using namespace mail;
using mailtest::SmtpSink;
using mailtest::TrustedCa;

struct Attachment
{
    QString path;
    QString name;
    QByteArray data;
};

// A mail as a user could write it, with everything that is hard to carry:
// names and a subject beyond ASCII, lines a relay would change, a very long
// line, binary and empty files with awkward names.
class TypedMail
{
public:
    TypedMail()
    {
        message.senderName = u"Zoë Brontë-Ålund"_qs;
        message.senderAddress = u"zoe@example.org"_qs;
        message.to = {u"anna@example.org"_qs, u"bert@example.net"_qs};
        message.cc = {u"carl@example.com"_qs};
        message.bcc = {u"hidden@example.com"_qs};
        message.subject = u"Änderung der Übersicht — 日本語 😀, long enough to need more than one encoded word"_qs;
        QString longLine;
        for (int i = 0; i < 2000; ++i)
            longLine.append(i % 101 == 0 ? u'é' : QChar(u'a' + i % 26));
        lines = QStringList{u"Dear all,"_qs,
                            u".a line that starts with a dot"_qs,
                            u"."_qs,
                            QString(),
                            u"trailing blanks   "_qs,
                            u"a\ttab and = signs =3D =?UTF-8?B?eA==?="_qs,
                            longLine,
                            u"From the start of a line"_qs,
                            u"Grüße – ünïcödé ✓"_qs};
        message.body = lines.join(u'\n');
        message.mailer = u"ZYN Internal Mail Client"_qs;

        QByteArray binary(100003, Qt::Uninitialized);
        for (qsizetype i = 0; i < binary.size(); ++i)
            binary[i] = char(QRandomGenerator::global()->bounded(256));
        binary.replace(0, 10, QByteArray("\r\n.\r\n\0\xff\r\n", 10));
        add(u"data.bin"_qs, binary);
        add(u"résumé ☃.txt"_qs, "Text\nwith\r\nline ends\n");
        add(QString(u"ü"_qs).repeated(40) + u" a name as long as it gets.pdf"_qs, QByteArray(5000, 'p'));
        add(u"empty file"_qs, QByteArray());
    }

    void add(const QString &name, const QByteArray &data)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            ADD_FAILURE() << "cannot write " << path.toStdString();
        attachments.append({path, name, data});
        message.attachments.append(path);
    }

    testsupport::TempDir folder;
    MailMessage message;
    QStringList lines;
    QList<Attachment> attachments;
};

QString sha256(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

QStringList strings(const QJsonValue &value)
{
    QStringList result;
    for (const QJsonValue &entry : value.toArray())
        result.append(entry.toString());
    return result;
}

QStringList bodyLines(const QJsonObject &message)
{
    QString body = message.value(u"body"_qs).toString();
    body.replace(u"\r\n"_qs, u"\n"_qs);
    if (body.endsWith(u'\n'))
        body.chop(1);
    return body.split(u'\n');
}

// What every message of TypedMail must look like at the sink, whatever
// carried it.
void expectEnvelopeAndHeaders(const TypedMail &mail, const QJsonObject &received)
{
    EXPECT_EQ(received.value(u"mail_from"_qs).toString(), mail.message.senderAddress);
    EXPECT_EQ(strings(received.value(u"rcpt_tos"_qs)), mail.message.recipients());
    const QJsonObject parsed = received.value(u"message"_qs).toObject();
    EXPECT_EQ(strings(parsed.value(u"defects"_qs)), QStringList());
    EXPECT_EQ(parsed.value(u"from_name"_qs).toString(), mail.message.senderName);
    EXPECT_EQ(parsed.value(u"from_address"_qs).toString(), mail.message.senderAddress);
    EXPECT_EQ(strings(parsed.value(u"to"_qs)), mail.message.to);
    EXPECT_EQ(strings(parsed.value(u"cc"_qs)), mail.message.cc);
    EXPECT_FALSE(parsed.value(u"has_bcc_header"_qs).toBool());
    EXPECT_EQ(parsed.value(u"subject"_qs).toString(), mail.message.subject);
    EXPECT_EQ(parsed.value(u"x_mailer"_qs).toString(), u"ZYN Internal Mail Client"_qs);
    EXPECT_EQ(parsed.value(u"mime_version"_qs).toString(), u"1.0"_qs);
    EXPECT_FALSE(parsed.value(u"date"_qs).toString().isEmpty());
    EXPECT_TRUE(parsed.value(u"message_id"_qs).toString().endsWith(u"@example.org>"_qs));
    EXPECT_EQ(parsed.value(u"body_charset"_qs).toString(), u"utf-8"_qs);
    EXPECT_EQ(parsed.value(u"body_transfer_encoding"_qs).toString(), u"quoted-printable"_qs);
    EXPECT_TRUE(parsed.value(u"header_is_ascii"_qs).toBool());
    EXPECT_EQ(parsed.value(u"bare_line_feeds"_qs).toInt(), 0);
    EXPECT_LE(parsed.value(u"longest_line"_qs).toInt(), 84);
}

TEST(MailSend, MimeMessageArrivesAsTypedPlainAndOverTls)
{
    struct Case
    {
        const char *what;
        QString sinkTls;
        TransportSecurity security;
        bool encrypted;
    };
    const Case cases[] = {
        {"a server without TLS", u"none"_qs, TransportSecurity::ByPort, false},
        {"STARTTLS offered", u"starttls"_qs, TransportSecurity::ByPort, true},
        {"implicit TLS", u"implicit"_qs, TransportSecurity::ImplicitTls, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SmtpSink::Options options;
        options.tls = c.sinkTls;
        SmtpSink sink(options);
        TARVEL_REQUIRE_SINK(sink);
        const TrustedCa trust(sink.caFile());
        TypedMail mail;

        const SendOutcome outcome = sendMail(mail.message, {u"localhost"_qs, sink.port(), c.security});
        ASSERT_EQ(outcome.kind, SendOutcome::Kind::Accepted) << outcome.detail.toStdString();
        EXPECT_EQ(outcome.encrypted, c.encrypted);
        EXPECT_TRUE(outcome.serverReply.startsWith(u"250"_qs)) << outcome.serverReply.toStdString();

        const QList<QJsonObject> received = sink.messages();
        ASSERT_EQ(received.size(), 1);
        EXPECT_EQ(received[0].value(u"tls"_qs).toBool(), c.encrypted);
        expectEnvelopeAndHeaders(mail, received[0]);
        const QJsonObject parsed = received[0].value(u"message"_qs).toObject();
        EXPECT_EQ(parsed.value(u"content_type"_qs).toString(), u"multipart/mixed"_qs);
        EXPECT_EQ(bodyLines(parsed), mail.lines);
        const QJsonArray attachments = parsed.value(u"attachments"_qs).toArray();
        ASSERT_EQ(attachments.size(), mail.attachments.size());
        for (qsizetype i = 0; i < attachments.size(); ++i) {
            const QJsonObject part = attachments[i].toObject();
            EXPECT_EQ(part.value(u"filename"_qs).toString(), mail.attachments[i].name);
            EXPECT_EQ(part.value(u"transfer_encoding"_qs).toString(), u"base64"_qs);
            EXPECT_EQ(part.value(u"size"_qs).toInt(), mail.attachments[i].data.size());
            EXPECT_EQ(part.value(u"sha256"_qs).toString(), sha256(mail.attachments[i].data)) << i;
        }
        EXPECT_EQ(attachments[1].toObject().value(u"content_type"_qs).toString(), u"text/plain"_qs);
        EXPECT_EQ(attachments[2].toObject().value(u"content_type"_qs).toString(), u"application/pdf"_qs);
    }
}

TEST(MailSend, UuencodedFilesFollowThePlainText)
{
    SmtpSink sink;
    TARVEL_REQUIRE_SINK(sink);
    TypedMail mail;
    mail.message.encoding = AttachmentEncoding::UUEncode;

    const SendOutcome outcome = sendMail(mail.message, {u"127.0.0.1"_qs, sink.port()});
    ASSERT_EQ(outcome.kind, SendOutcome::Kind::Accepted) << outcome.detail.toStdString();
    const QList<QJsonObject> received = sink.messages();
    ASSERT_EQ(received.size(), 1);
    expectEnvelopeAndHeaders(mail, received[0]);
    const QJsonObject parsed = received[0].value(u"message"_qs).toObject();
    EXPECT_EQ(parsed.value(u"content_type"_qs).toString(), u"text/plain"_qs);
    EXPECT_TRUE(parsed.value(u"attachments"_qs).toArray().isEmpty());
    EXPECT_EQ(bodyLines(parsed).mid(0, mail.lines.size()), mail.lines);
    const QJsonArray blocks = parsed.value(u"uu"_qs).toArray();
    ASSERT_EQ(blocks.size(), mail.attachments.size());
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const QJsonObject block = blocks[i].toObject();
        EXPECT_EQ(block.value(u"mode"_qs).toString(), u"644"_qs);
        EXPECT_EQ(block.value(u"name"_qs).toString(), mail.attachments[i].name);
        EXPECT_EQ(block.value(u"sha256"_qs).toString(), sha256(mail.attachments[i].data)) << i;
    }
}

TEST(MailSend, NoInputAddsAHeaderOrARecipient)
{
    SmtpSink sink;
    TARVEL_REQUIRE_SINK(sink);
    MailMessage message;
    message.senderName = u"Zoe\r\nBcc: injected@example.com"_qs;
    message.senderAddress = u"zoe@example.org"_qs;
    message.to = {u"anna@example.org"_qs};
    message.subject = u"Hello\nX-Injected: yes\r\n\r\nbody"_qs;
    message.mailer = u"Mailer\rX-Other: yes"_qs;
    message.body = u"text"_qs;

    ASSERT_EQ(sendMail(message, {u"localhost"_qs, sink.port()}).kind, SendOutcome::Kind::Accepted);
    const QList<QJsonObject> received = sink.messages();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(strings(received[0].value(u"rcpt_tos"_qs)), QStringList{u"anna@example.org"_qs});
    const QJsonObject parsed = received[0].value(u"message"_qs).toObject();
    EXPECT_EQ(strings(parsed.value(u"header_names"_qs)),
              QStringList({u"Date"_qs, u"From"_qs, u"To"_qs, u"Subject"_qs, u"Message-ID"_qs, u"X-Mailer"_qs,
                           u"MIME-Version"_qs, u"Content-Type"_qs, u"Content-Transfer-Encoding"_qs}));
    EXPECT_EQ(parsed.value(u"subject"_qs).toString(), u"Hello X-Injected: yes    body"_qs);
    EXPECT_EQ(parsed.value(u"from_name"_qs).toString(), u"Zoe  Bcc: injected@example.com"_qs);
    EXPECT_EQ(bodyLines(parsed), QStringList{u"text"_qs});
}

// A port on which nothing listens.
int closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

TEST(MailSend, FailuresAreToldApartAndDeliverNothing)
{
    using Kind = SendOutcome::Kind;
    struct Case
    {
        const char *what;
        std::optional<SmtpSink::Options> sink;
        bool trustOtherCa = false;
        std::function<void(MailMessage &, ServerSettings &, const QString &folder)> change;
        Kind kind;
        QString mentioned; // in the reply for a refusal, else in the detail
    };
    const auto sinkWith = [](std::function<void(SmtpSink::Options &)> set) {
        SmtpSink::Options options;
        set(options);
        return std::optional<SmtpSink::Options>(options);
    };
    const auto same = [](MailMessage &, ServerSettings &, const QString &) {};
    const Case cases[] = {
        {"nothing listening", std::nullopt, false,
         [](MailMessage &, ServerSettings &server, const QString &) { server.port = closedPort(); },
         Kind::ConnectionFailed, QString()},
        {"STARTTLS with a certificate nobody trusts", sinkWith([](auto &o) { o.tls = u"starttls"_qs; }), true, same,
         Kind::SecurityFailed, u"certificate"_qs},
        {"implicit TLS with a certificate nobody trusts", sinkWith([](auto &o) { o.tls = u"implicit"_qs; }), true,
         [](MailMessage &, ServerSettings &server, const QString &) {
             server.security = TransportSecurity::ImplicitTls;
         },
         Kind::SecurityFailed, u"certificate"_qs},
        {"a certificate for another name", sinkWith([](auto &o) {
             o.tls = u"starttls"_qs;
             o.certificateName = u"mail.example.org"_qs;
         }),
         false, same, Kind::SecurityFailed, u"host name"_qs},
        {"a recipient refused", sinkWith([](auto &o) { o.refuseRecipients = {u"bert@example.net"_qs}; }), false,
         [](MailMessage &message, ServerSettings &, const QString &) {
             message.to = {u"anna@example.org"_qs, u"bert@example.net"_qs};
         },
         Kind::Refused, u"550 5.1.1 <bert@example.net>: Recipient address rejected: User unknown"_qs},
        {"the sender refused", sinkWith([](auto &o) { o.refuseSender = true; }), false, same, Kind::Refused,
         u"530 5.7.0 Authentication required"_qs},
        {"the message refused", sinkWith([](auto &o) { o.refuseData = true; }), false, same, Kind::Refused,
         u"554 5.7.1 Message refused"_qs},
        {"the server stops answering", sinkWith([](auto &o) { o.stallData = 6; }), false, same, Kind::TimedOut,
         QString()},
        {"an attachment that is a folder", SmtpSink::Options{}, false,
         [](MailMessage &message, ServerSettings &, const QString &folder) { message.attachments = {folder}; },
         Kind::AttachmentUnreadable, u"it is a folder"_qs},
        {"an attachment that has gone", SmtpSink::Options{}, false,
         [](MailMessage &message, ServerSettings &, const QString &folder) {
             message.attachments = {folder + u"/gone.txt"_qs};
         },
         Kind::AttachmentUnreadable, u"gone.txt"_qs},
        {"two addresses in one recipient", SmtpSink::Options{}, false,
         [](MailMessage &message, ServerSettings &, const QString &) {
             message.to = {u"anna@example.org;bert@example.net"_qs};
         },
         Kind::InvalidMessage, u"anna@example.org;bert@example.net"_qs},
        {"a command in the sender", SmtpSink::Options{}, false,
         [](MailMessage &message, ServerSettings &, const QString &) {
             message.senderAddress = u"zoe@example.org>\r\nRCPT TO:<x@example.com"_qs;
         },
         Kind::InvalidMessage, QString()},
        {"a path in the host", SmtpSink::Options{}, false,
         [](MailMessage &, ServerSettings &server, const QString &) { server.host = u"localhost/x"_qs; },
         Kind::ConnectionFailed, u"localhost/x"_qs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<SmtpSink> sink;
        if (c.sink) {
            sink.emplace(*c.sink);
            TARVEL_REQUIRE_SINK(*sink);
        }
        const std::optional<TrustedCa> trust(
            sink ? std::optional<TrustedCa>(std::in_place, c.trustOtherCa ? sink->otherCaFile() : sink->caFile())
                 : std::nullopt);
        testsupport::TempDir folder;
        MailMessage message;
        message.senderAddress = u"zoe@example.org"_qs;
        message.to = {u"anna@example.org"_qs};
        message.subject = u"s"_qs;
        message.body = u"b"_qs;
        ServerSettings server{u"localhost"_qs, sink ? sink->port() : 0};
        c.change(message, server, folder.path());
        SendLimits limits;
        limits.reply = std::chrono::seconds(2);

        QElapsedTimer timer;
        timer.start();
        const SendOutcome outcome = sendMail(message, server, limits);
        EXPECT_LT(timer.elapsed(), 5000);
        EXPECT_EQ(outcome.kind, c.kind) << outcome.detail.toStdString() << " / " << outcome.serverReply.toStdString();
        EXPECT_FALSE(outcome.accepted());
        if (c.kind == Kind::Refused) {
            EXPECT_TRUE(outcome.serverReply.startsWith(c.mentioned)) << outcome.serverReply.toStdString();
        } else {
            EXPECT_TRUE(outcome.detail.contains(c.mentioned)) << outcome.detail.toStdString();
        }
        if (sink) {
            EXPECT_TRUE(sink->messages().isEmpty());
        }
    }
}

TEST(MailSendTask, SendsOffTheCallersThreadAndReportsInIt)
{
    SmtpSink sink;
    TARVEL_REQUIRE_SINK(sink);
    TypedMail mail;
    SendTask task;
    QSignalSpy connected(&task, &SendTask::connected);
    QSignalSpy finished(&task, &SendTask::finished);
    Qt::HANDLE reportedIn = nullptr;
    QObject::connect(&task, &SendTask::finished, [&] { reportedIn = QThread::currentThreadId(); });

    ASSERT_TRUE(task.start(mail.message, {u"localhost"_qs, sink.port()}));
    EXPECT_TRUE(task.isRunning());
    EXPECT_FALSE(task.start(mail.message, {u"localhost"_qs, sink.port()}));
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(connected.size(), 1);
    EXPECT_EQ(reportedIn, QThread::currentThreadId());
    EXPECT_FALSE(task.isRunning());
    EXPECT_EQ(finished.first().first().value<SendOutcome>().kind, SendOutcome::Kind::Accepted);
    EXPECT_EQ(sink.messages().size(), 1);

    // A task is used again for the next mail.
    ASSERT_TRUE(task.start(mail.message, {u"localhost"_qs, sink.port()}));
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(sink.messages().size(), 2);
}

TEST(MailSendTask, DestroyingARunningTaskEndsItsSendWithoutDelivering)
{
    SmtpSink::Options options;
    options.stallData = 30;
    SmtpSink sink(options);
    TARVEL_REQUIRE_SINK(sink);
    TypedMail mail;
    QElapsedTimer timer;
    {
        SendTask task;
        QSignalSpy connected(&task, &SendTask::connected);
        ASSERT_TRUE(task.start(mail.message, {u"localhost"_qs, sink.port()}));
        ASSERT_TRUE(connected.wait(10000));
        QThread::msleep(300);
        timer.start();
    }
    // The send looks at its cancel flag at least once a second.
    EXPECT_LT(timer.elapsed(), 4000);
    EXPECT_TRUE(sink.messages().isEmpty());
}

} // namespace
