#include "platform/mail/tests/smtpsink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace mailtest {

namespace {

// Debian's interpreter, which has Debian's modules; a python3 found first on
// PATH may be another installation.
const QString python = QStringLiteral("/usr/bin/python3");
constexpr int missingExitCode = 77;

} // namespace

SmtpSink::SmtpSink() : SmtpSink(Options{}) {}

SmtpSink::SmtpSink(const Options &options)
{
    start(options);
}

SmtpSink::~SmtpSink()
{
    if (!m_process)
        return;
    m_process->closeWriteChannel();
    if (!m_process->waitForFinished(5000)) {
        m_process->kill();
        m_process->waitForFinished(2000);
    }
}

void SmtpSink::start(const Options &options)
{
    if (!QFileInfo(python).isExecutable()) {
        m_missing = true;
        m_reason = python + QStringLiteral(" is not installed");
        return;
    }
    QStringList arguments{QStringLiteral(TARVEL_SMTPSINK_SCRIPT), QStringLiteral("--dir"), m_folder.path(),
                          QStringLiteral("--tls"), options.tls};
    for (const QString &address : options.refuseRecipients)
        arguments << QStringLiteral("--refuse-rcpt") << address;
    if (options.refuseSender)
        arguments << QStringLiteral("--refuse-mail");
    if (options.refuseData)
        arguments << QStringLiteral("--refuse-data");
    if (!options.certificateName.isEmpty())
        arguments << QStringLiteral("--cert-name") << options.certificateName;
    if (!options.parse)
        arguments << QStringLiteral("--no-parse");
    if (options.stallData > 0)
        arguments << QStringLiteral("--stall-data") << QString::number(options.stallData);

    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->start(python, arguments);
    if (!m_process->waitForStarted(10000)) {
        m_reason = QStringLiteral("the sink did not start: ") + m_process->errorString();
        return;
    }
    while (!m_process->canReadLine()) {
        if (!m_process->waitForReadyRead(20000)) {
            m_process->waitForFinished(2000);
            const QString errors = QString::fromUtf8(m_process->readAllStandardError()).trimmed();
            m_missing = m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == missingExitCode;
            m_reason = errors.isEmpty() ? QStringLiteral("the sink said nothing") : errors;
            return;
        }
    }
    const QJsonObject ready = QJsonDocument::fromJson(m_process->readLine()).object();
    m_caFile = ready.value(QStringLiteral("ca")).toString();
    m_otherCaFile = ready.value(QStringLiteral("other_ca")).toString();
    m_port = ready.value(QStringLiteral("port")).toInt();
    if (m_port <= 0)
        m_reason = QStringLiteral("the sink named no port");
}

QList<QJsonObject> SmtpSink::messages() const
{
    QList<QJsonObject> result;
    for (int index = 1;; ++index) {
        QFile file(m_folder.filePath(QString::number(index) + QStringLiteral(".json")));
        if (!file.open(QIODevice::ReadOnly))
            return result;
        result.append(QJsonDocument::fromJson(file.readAll()).object());
    }
}

QByteArray SmtpSink::rawMessage(int index) const
{
    QFile file(m_folder.filePath(QString::number(index + 1) + QStringLiteral(".eml")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TrustedCa::TrustedCa(const QString &caFile)
    : m_bundle("CURL_CA_BUNDLE", std::nullopt), m_folder("SSL_CERT_DIR", std::nullopt), m_file("SSL_CERT_FILE", caFile)
{}

} // namespace mailtest
