#pragma once

#include "testsupport/core/missing.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/core/tempdir.h"

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace mailtest {

// A mail sink of the test's own (smtpsink.py: Debian's aiosmtpd on a
// loopback port), for as long as the object lives. What it accepted comes
// back as Python's email package read it.
class SmtpSink
{
public:
    struct Options
    {
        QString tls = QStringLiteral("none"); // "none", "starttls" or "implicit"
        QStringList refuseRecipients;         // RCPT answered 550
        bool refuseSender = false;            // MAIL answered 530
        bool refuseData = false;              // the message answered 554
        double stallData = 0;                 // seconds before answering the message
        QString certificateName;              // the one name of the certificate, else localhost and 127.0.0.1
        bool parse = true;                    // false: the bytes alone are kept (benchmarks)
    };

    SmtpSink();
    explicit SmtpSink(const Options &options);
    ~SmtpSink();

    SmtpSink(const SmtpSink &) = delete;
    SmtpSink &operator=(const SmtpSink &) = delete;

    bool isRunning() const { return m_port > 0; }
    // The sink's pieces are not installed here (why: reason()).
    bool isMissing() const { return m_missing; }
    const QString &reason() const { return m_reason; }

    int port() const { return m_port; }
    // The throw-away CA that signed the sink's certificate, and one that
    // signed nothing of it (TLS sinks only).
    const QString &caFile() const { return m_caFile; }
    const QString &otherCaFile() const { return m_otherCaFile; }

    // Every message accepted so far, in order: "mail_from", "rcpt_tos",
    // "tls", "message" (what the parser read; see smtpsink.py).
    QList<QJsonObject> messages() const;
    QByteArray rawMessage(int index) const;

private:
    void start(const Options &options);

    testsupport::TempDir m_folder;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
    bool m_missing = false;
    QString m_reason;
    QString m_caFile;
    QString m_otherCaFile;
};

// Only `caFile` is trusted for as long as the object lives: SSL_CERT_FILE
// names it, and CURL_CA_BUNDLE and SSL_CERT_DIR, which would come first, are
// unset.
class TrustedCa
{
public:
    explicit TrustedCa(const QString &caFile);

private:
    testsupport::ScopedEnv m_bundle;
    testsupport::ScopedEnv m_folder;
    testsupport::ScopedEnv m_file;
};

} // namespace mailtest

// Ends the test as TARVEL_MISSING does when the sink's pieces are not
// installed, and fails it when the sink did not start for another reason.
#define TARVEL_REQUIRE_SINK(sink) \
    do { \
        if ((sink).isMissing()) \
            TARVEL_MISSING("no mail sink: " << (sink).reason().toStdString()); \
        ASSERT_TRUE((sink).isRunning()) << (sink).reason().toStdString(); \
    } while (false)
