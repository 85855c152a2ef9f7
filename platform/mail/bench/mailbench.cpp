// A mail with a 20 MB attachment sent to the local sink: our send (the
// message built while it is read, base64 on the fly) against curl's own
// command line sending the same message from a file, one connection each;
// and the growth of our peak memory while we send, against the file's size.
#include "platform/mail/messagesource.h"
#include "platform/mail/smtpclient.h"
#include "platform/mail/tests/smtpsink.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr qint64 kAttachmentBytes = 20 * 1024 * 1024;

// The peak resident size of this process so far, in bytes.
qint64 peakResident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

struct Data
{
    QTemporaryDir folder;
    std::unique_ptr<mailtest::SmtpSink> sink;
    mail::MailMessage message;
    QString messageFile;

    Data()
    {
        mailtest::SmtpSink::Options options;
        options.parse = false;
        sink = std::make_unique<mailtest::SmtpSink>(options);
        if (!sink->isRunning())
            std::fprintf(stderr, "no sink: %s\n", qPrintable(sink->reason()));
        // Written a megabyte at a time, so making it raises no peak.
        const QString attachment = folder.filePath(QStringLiteral("large.bin"));
        QFile file(attachment);
        file.open(QIODevice::WriteOnly);
        QByteArray piece(1024 * 1024, Qt::Uninitialized);
        for (qint64 written = 0; written < kAttachmentBytes; written += piece.size()) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(piece.data()), piece.size() / 4);
            file.write(piece);
        }
        file.close();
        message.senderName = QStringLiteral("Zoe");
        message.senderAddress = QStringLiteral("zoe@example.org");
        message.to = {QStringLiteral("anna@example.org")};
        message.subject = QStringLiteral("A large file");
        message.body = QStringLiteral("Here it is.");
        message.attachments = {attachment};
        message.mailer = QStringLiteral("ZYN Internal Mail Client");
    }

    // The same message in a file, for curl's command line.
    void writeMessageFile()
    {
        if (!messageFile.isEmpty())
            return;
        messageFile = folder.filePath(QStringLiteral("message.eml"));
        QFile out(messageFile);
        out.open(QIODevice::WriteOnly);
        mail::MessageSource source(message);
        char buffer[65536];
        for (qint64 got; (got = source.read(buffer, sizeof buffer)) > 0;)
            out.write(buffer, got);
    }
};

Data &data()
{
    static Data d;
    return d;
}

void BM_SendOurs(benchmark::State &state)
{
    Data &d = data();
    const qint64 before = peakResident();
    for (auto _ : state) {
        const mail::SendOutcome outcome = mail::sendMail(d.message, {QStringLiteral("127.0.0.1"), d.sink->port()});
        if (!outcome.accepted())
            state.SkipWithError(qPrintable(outcome.detail + outcome.serverReply));
    }
    state.counters["peak_growth_MB"] = double(peakResident() - before) / (1024 * 1024);
    state.counters["attachment_MB"] = double(kAttachmentBytes) / (1024 * 1024);
}
BENCHMARK(BM_SendOurs)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_SendCurlCommandLine(benchmark::State &state)
{
    Data &d = data();
    d.writeMessageFile();
    const QStringList arguments{QStringLiteral("-sS"),
                                QStringLiteral("smtp://127.0.0.1:%1").arg(d.sink->port()),
                                QStringLiteral("--mail-from"),
                                d.message.senderAddress,
                                QStringLiteral("--mail-rcpt"),
                                d.message.to.first(),
                                QStringLiteral("-T"),
                                d.messageFile};
    for (auto _ : state) {
        QProcess curl;
        curl.start(QStringLiteral("curl"), arguments);
        if (!curl.waitForFinished(60000) || curl.exitCode() != 0)
            state.SkipWithError(curl.readAllStandardError().constData());
    }
}
BENCHMARK(BM_SendCurlCommandLine)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
