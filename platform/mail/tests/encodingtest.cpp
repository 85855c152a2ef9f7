// The pieces a message is written with, each against what the standards
// ask: plain addresses, quoted-printable, header words, MIME parameters, the
// server's URL. How a parser reads whole messages is sendtest.cpp's part.
#include "platform/mail/encoding.h"
#include "platform/mail/addresses.h"
#include "platform/mail/messagesource.h"
#include "platform/mail/smtpclient.h"

#include "testsupport/core/tempdir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace mail;

QList<QByteArray> linesOf(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

TEST(MailAddresses, OnlyOnePlainAddressPasses)
{
    struct Case
    {
        const char16_t *address;
        bool plain;
    };
    const Case cases[] = {
        {u"zoe@example.org", true},
        {u"first.last+tag@mail.example.co.uk", true},
        {u"jürgen@bücher.example", true},
        {u"", false},
        {u"zoe", false},
        {u"@example.org", false},
        {u"zoe@", false},
        {u"zoe@@example.org", false},
        {u"zoe@a@b", false},
        {u"zoe@example..org", false},
        {u"zoe@.example.org", false},
        {u"zoe @example.org", false},
        {u"Zoe <zoe@example.org>", false},
        {u"<zoe@example.org>", false},
        {u"zoe@example.org\r\nRCPT TO:<x@y.z>", false},
        {u"zoe@example.org\n", false},
        {u"a@x;b@y", false},
        {u"a@x,b@y", false},
        {u"zoe@example.org\tx", false},
        {u"zo\u2028e@example.org", false},
        {u"\"zoe\"@example.org", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isPlainAddress(QString::fromUtf16(c.address)), c.plain)
            << QString::fromUtf16(c.address).toStdString();
}

TEST(MailAddresses, ListsSplitAtSemicolonsAndCommasAndDropEmptyEntries)
{
    EXPECT_EQ(splitAddressList(u"a@x;b@y"_qs), QStringList({u"a@x"_qs, u"b@y"_qs}));
    EXPECT_EQ(splitAddressList(u" a@x , b@y;; ;c@z; "_qs), QStringList({u"a@x"_qs, u"b@y"_qs, u"c@z"_qs}));
    EXPECT_EQ(splitAddressList(u" ; , "_qs), QStringList());
    EXPECT_EQ(splitAddressList(QString()), QStringList());
    EXPECT_EQ(firstInvalidAddress({u"a@x"_qs, u"b y@z"_qs, u"c"_qs}), u"b y@z"_qs);
    EXPECT_TRUE(firstInvalidAddress({u"a@x"_qs}).isNull());
}

TEST(MailEncoding, QuotedPrintableEscapesWhatARelayCouldChange)
{
    struct Case
    {
        const char *what;
        QString text;
        QByteArray encoded;
    };
    const Case cases[] = {
        {"plain lines", u"one\ntwo"_qs, "one\r\ntwo\r\n"},
        {"every line end becomes CR LF", u"a\r\nb\rc\n"_qs, "a\r\nb\r\nc\r\n"},
        {"blank and tab at the end", u"a \nb\t"_qs, "a=20\r\nb=09\r\n"},
        {"dots opening a line", u".\n..x\n a."_qs, "=2E\r\n=2E.x\r\n a.\r\n"},
        {"the escape character", u"1=2"_qs, "1=3D2\r\n"},
        {"UTF-8 bytes", u"Grüße"_qs, "Gr=C3=BC=C3=9Fe\r\n"},
        {"empty lines kept", u"a\n\nb"_qs, "a\r\n\r\nb\r\n"},
        {"nothing", QString(), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(encoding::quotedPrintable(c.text), c.encoded) << c.what;
}

TEST(MailEncoding, LongLinesBreakSoftlyWithinSeventySixCharacters)
{
    QString line;
    for (int i = 0; i < 2000; ++i)
        line.append(i % 97 == 0 ? u'ü' : (i % 75 == 74 ? u' ' : QChar(u'a' + i % 26)));
    const QByteArray encoded = encoding::quotedPrintable(line);
    QByteArray joined;
    for (const QByteArray &written : linesOf(encoded)) {
        ASSERT_TRUE(written.endsWith('\r'));
        EXPECT_LE(written.size() - 1, 76) << written.constData();
        EXPECT_FALSE(written.startsWith('.'));
        QByteArray content = written.chopped(1);
        if (content.endsWith('='))
            content.chop(1);
        // A soft break never splits an escape.
        EXPECT_FALSE(content.size() >= 1 && content.right(1) == "=") << written.constData();
        EXPECT_FALSE(content.size() >= 2 && content.at(content.size() - 2) == '=') << written.constData();
        joined.append(content);
    }
    EXPECT_EQ(QByteArray::fromPercentEncoding(joined, '='), line.toUtf8());
}

TEST(MailEncoding, HeadersHoldOneLineOfTheirOwnWhateverTheText)
{
    EXPECT_EQ(encoding::textHeader("Subject", u"Meeting at ten"_qs), "Subject: Meeting at ten\r\n");
    EXPECT_EQ(encoding::textHeader("Subject", u"Hi\r\nBcc: evil@example.com"_qs),
              "Subject: Hi  Bcc: evil@example.com\r\n");
    EXPECT_EQ(encoding::textHeader("Subject", u"Grüße"_qs), "Subject: =?UTF-8?B?R3LDvMOfZQ==?=\r\n");
    // Text that reads as an encoded word is sent as one, so it arrives as typed.
    EXPECT_TRUE(encoding::textHeader("Subject", u"=?UTF-8?B?eA==?="_qs).startsWith("Subject: =?UTF-8?B?"));

    QString longSubject;
    for (int i = 0; i < 40; ++i)
        longSubject += u"Übersicht 日本語 😀 "_qs;
    const QByteArray header = encoding::textHeader("Subject", longSubject);
    const QList<QByteArray> lines = linesOf(header);
    ASSERT_GT(lines.size(), 3);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].endsWith('\r'));
        EXPECT_LE(lines[i].size() - 1, 9 + 75);
        if (i > 0) {
            EXPECT_TRUE(lines[i].startsWith(' '));
        }
        const qsizetype start = lines[i].indexOf("=?UTF-8?B?") + 10;
        const QByteArray word = lines[i].mid(start, lines[i].indexOf("?=", start) - start);
        // Each word holds whole characters.
        const QByteArray bytes = QByteArray::fromBase64(word);
        EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes) << i;
    }

    EXPECT_EQ(encoding::displayName(u"Zoe \"Z\" Smith\\"_qs), "\"Zoe \\\"Z\\\" Smith\\\\\"");
    EXPECT_EQ(encoding::displayName(u"Zoe\r\nBcc: x@y"_qs), "\"Zoe  Bcc: x@y\"");
    EXPECT_EQ(encoding::displayName(u"Zoë"_qs), "=?UTF-8?B?Wm/Dqw==?=");
}

TEST(MailEncoding, ParametersQuotedOrInRfc2231Continuations)
{
    EXPECT_EQ(encoding::parameter("filename", u"report 2.pdf"_qs), ";\r\n filename=\"report 2.pdf\"");
    EXPECT_EQ(encoding::parameter("filename", u"a\"b.txt"_qs), ";\r\n filename*=UTF-8''a%22b.txt");
    EXPECT_EQ(encoding::parameter("filename", u"résumé.txt"_qs), ";\r\n filename*=UTF-8''r%C3%A9sum%C3%A9.txt");

    const QString longName = QString(u"ü"_qs).repeated(50) + u".bin"_qs;
    const QByteArray parameter = encoding::parameter("filename", longName);
    QByteArray joined;
    int number = 0;
    for (const QByteArray &line : parameter.split('\n')) {
        if (line == ";\r")
            continue;
        const QByteArray prefix = " filename*" + QByteArray::number(number++) + "*=";
        ASSERT_TRUE(line.startsWith(prefix)) << line.constData();
        QByteArray value = line.mid(prefix.size());
        if (value.endsWith(";\r"))
            value.chop(2);
        EXPECT_LE(line.size(), 78);
        // No escape is split between two continuations.
        EXPECT_NE(value.right(1), "%");
        EXPECT_NE(value.right(2).left(1), "%");
        joined.append(value);
    }
    EXPECT_GT(number, 2);
    ASSERT_TRUE(joined.startsWith("UTF-8''"));
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromPercentEncoding(joined.mid(7))), longName);
}

TEST(MailEncoding, UuLinesDecodeToTheirBytes)
{
    // The same three bytes as uuencode's own example: "Cat" is "#0V%T".
    QList<QByteArray> lines;
    encoding::forEachUuLine("Cat", [&](QByteArrayView line) { lines.append(line.toByteArray()); });
    EXPECT_EQ(lines, QList<QByteArray>{"#0V%T"});

    QByteArray data(100, '\0');
    lines.clear();
    encoding::forEachUuLine(data, [&](QByteArrayView line) { lines.append(line.toByteArray()); });
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "M" + QByteArray(60, '`'));
    EXPECT_EQ(lines[2].size(), 1 + 16);
    EXPECT_EQ(lines[2].at(0), char(32 + 10));
}

TEST(MailServerUrl, ImplicitTlsOnPort465AndHostsChecked)
{
    struct Case
    {
        const char *what;
        ServerSettings server;
        QString url;
    };
    const Case cases[] = {
        {"submission port", {u"mail.example.org"_qs, 587}, u"smtp://mail.example.org:587/"_qs},
        {"port 25", {u"mail.example.org"_qs, 25}, u"smtp://mail.example.org:25/"_qs},
        {"port 465", {u"mail.example.org"_qs, 465}, u"smtps://mail.example.org:465/"_qs},
        {"implicit TLS asked", {u"localhost"_qs, 2465, TransportSecurity::ImplicitTls}, u"smtps://localhost:2465/"_qs},
        {"STARTTLS asked on 465",
         {u"localhost"_qs, 465, TransportSecurity::StartTlsWhenOffered},
         u"smtp://localhost:465/"_qs},
        {"IPv6 address", {u"::1"_qs, 25}, u"smtp://[::1]:25/"_qs},
        {"blanks around the host", {u" localhost "_qs, 25}, u"smtp://localhost:25/"_qs},
        {"a path in the host", {u"localhost/evil"_qs, 25}, QString()},
        {"a user in the host", {u"user@localhost"_qs, 25}, QString()},
        {"a line break in the host", {u"local\r\nhost"_qs, 25}, QString()},
        {"no host", {QString(), 25}, QString()},
        {"port 0", {u"localhost"_qs, 0}, QString()},
        {"port 65536", {u"localhost"_qs, 65536}, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(serverUrl(c.server), c.url) << c.what;
}

TEST(MailMessageSource, RefusesBeforeSendingWhatCannotBeSent)
{
    testsupport::TempDir folder;
    MailMessage message;
    message.senderAddress = u"zoe@example.org"_qs;
    message.to = {u"a@example.org"_qs};

    MailMessage badSender = message;
    badSender.senderAddress = u"zoe@example.org\r\nRCPT TO:<x@example.com>"_qs;
    EXPECT_THROW(MessageSource{badSender}, Error);
    MailMessage badRecipient = message;
    badRecipient.cc = {u"b@example.org;c@example.org"_qs};
    EXPECT_THROW(MessageSource{badRecipient}, Error);
    MailMessage nobody = message;
    nobody.to.clear();
    EXPECT_THROW(MessageSource{nobody}, Error);

    for (const AttachmentEncoding kind : {AttachmentEncoding::Mime, AttachmentEncoding::UUEncode}) {
        MailMessage missing = message;
        missing.encoding = kind;
        missing.attachments = {folder.filePath(u"absent.bin"_qs)};
        try {
            MessageSource source(missing);
            ADD_FAILURE() << "an absent attachment was taken";
        } catch (const AttachmentError &error) {
            EXPECT_EQ(error.path(), missing.attachments.first());
        }
        MailMessage aFolder = message;
        aFolder.encoding = kind;
        aFolder.attachments = {folder.path()};
        EXPECT_THROW(MessageSource{aFolder}, AttachmentError);
    }
}

TEST(MailMessageSource, NoBlindCopyInTheHeadersAndEveryLineEndsInCrLf)
{
    testsupport::TempDir folder;
    QFile file(folder.filePath(u"data.bin"_qs));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(200000, '\n'));
    file.close();

    MailMessage message;
    message.senderAddress = u"zoe@example.org"_qs;
    message.to = {u"a@example.org"_qs};
    message.bcc = {u"hidden@example.org"_qs};
    message.subject = u"s"_qs;
    message.body = u"one\ntwo"_qs;
    message.attachments = {file.fileName()};
    for (const AttachmentEncoding kind : {AttachmentEncoding::Mime, AttachmentEncoding::UUEncode}) {
        message.encoding = kind;
        MessageSource source(message);
        // Read as SMTP reads it, in small uneven pieces.
        QByteArray all;
        char buffer[997];
        for (qint64 got; (got = source.read(buffer, sizeof buffer)) > 0;)
            all.append(buffer, got);
        EXPECT_FALSE(source.failed());
        EXPECT_FALSE(all.contains("hidden"));
        EXPECT_FALSE(all.contains("Bcc"));
        EXPECT_EQ(all.count('\n'), all.count("\r\n"));
        EXPECT_EQ(all.count('\r'), all.count("\r\n"));
        for (const QByteArray &line : all.split('\n'))
            ASSERT_LE(line.size(), 77);
        EXPECT_EQ(source.read(buffer, sizeof buffer), 0);
    }
}

} // namespace
