#include "platform/mail/smtpclient.h"

#include "platform/mail/maillog.h"
#include "platform/mail/messagesource.h"

#include <QCoreApplication>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace mail {

Q_LOGGING_CATEGORY(lcMail, "tarvel.mail", QtWarningMsg)

namespace {

QString translate(const char *text)
{
    return QCoreApplication::translate("mail::sendMail", text);
}

void initialiseCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter
{
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
    void operator()(CURLU *url) const { curl_url_cleanup(url); }
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};

bool implicitTls(const ServerSettings &server)
{
    return server.security == TransportSecurity::ImplicitTls
           || (server.security == TransportSecurity::ByPort && server.port == 465);
}

// The host as the URL parser takes it: an IPv6 address in brackets.
QByteArray urlHost(const QString &host)
{
    const QByteArray text = host.trimmed().toUtf8();
    if (text.contains(':') && !text.startsWith('['))
        return "[" + text + "]";
    return text;
}

// The server's URL, or an empty pointer with the reason in `problem`.
std::unique_ptr<CURLU, CurlDeleter> makeUrl(const ServerSettings &server, QString *problem)
{
    std::unique_ptr<CURLU, CurlDeleter> url(curl_url());
    if (server.port < 1 || server.port > 65535) {
        *problem = translate("The port %1 is not between 1 and 65535.").arg(server.port);
        return {};
    }
    const QByteArray host = urlHost(server.host);
    if (host.isEmpty() || curl_url_set(url.get(), CURLUPART_SCHEME, implicitTls(server) ? "smtps" : "smtp", 0)
        || curl_url_set(url.get(), CURLUPART_HOST, host.constData(), 0)
        || curl_url_set(url.get(), CURLUPART_PORT, QByteArray::number(server.port).constData(), 0)) {
        *problem = translate("\"%1\" is not a valid mail host.").arg(server.host);
        return {};
    }
    return url;
}

// What one transfer keeps while it runs, for its callbacks.
struct Transfer
{
    CURL *handle = nullptr;
    MessageSource *source = nullptr;
    const SendObserver *observer = nullptr;
    bool greeted = false;
    bool encrypted = false;
    bool replyEnded = true; // the next line read opens a new reply
    QByteArray reply;
    // The last reply that failed a command: after a failure the transfer
    // still ends the session politely, and the "221" to that must not hide it.
    QByteArray failure;
    bool replyFailed = false;
    QByteArray beforeQuit; // the answer that ended the session's work
};

bool isCancelled(const Transfer &transfer)
{
    return transfer.observer->cancelled && transfer.observer->cancelled->load();
}

bool sessionUsesTls(CURL *handle)
{
    curl_tlssessioninfo *info = nullptr;
    return curl_easy_getinfo(handle, CURLINFO_TLS_SSL_PTR, &info) == CURLE_OK && info
           && info->backend != CURLSSLBACKEND_NONE && info->internals;
}

int onDebug(CURL *, curl_infotype type, char *data, size_t size, void *user)
{
    auto &transfer = *static_cast<Transfer *>(user);
    const QByteArrayView text(data, qsizetype(size));
    if (type == CURLINFO_HEADER_IN) {
        if (transfer.replyEnded) {
            transfer.reply.clear();
            transfer.replyFailed = text.startsWith('4') || text.startsWith('5');
            if (transfer.replyFailed)
                transfer.failure.clear();
        }
        transfer.replyEnded = false;
        transfer.reply.append(text);
        if (transfer.replyFailed)
            transfer.failure.append(text);
        transfer.encrypted = transfer.encrypted || sessionUsesTls(transfer.handle);
        qCDebug(lcMail, "S: %s", text.trimmed().toByteArray().constData());
        if (!transfer.greeted) {
            transfer.greeted = true;
            if (transfer.observer->connected)
                transfer.observer->connected();
        }
    } else if (type == CURLINFO_HEADER_OUT) {
        transfer.replyEnded = true;
        if (text.startsWith("QUIT"))
            transfer.beforeQuit = transfer.reply;
        qCDebug(lcMail, "C: %s", text.trimmed().toByteArray().constData());
    } else if (type == CURLINFO_DATA_OUT) {
        // The message itself: the next line read answers it.
        transfer.replyEnded = true;
    }
    return 0;
}

size_t onRead(char *buffer, size_t size, size_t count, void *user)
{
    auto &transfer = *static_cast<Transfer *>(user);
    if (isCancelled(transfer))
        return CURL_READFUNC_ABORT;
    const qint64 got = transfer.source->read(buffer, qint64(size * count));
    return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
}

int onProgress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return isCancelled(*static_cast<Transfer *>(user)) ? 1 : 0;
}

bool isSecurityFailure(CURLcode code)
{
    switch (code) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
        return true;
    default:
        return false;
    }
}

SendOutcome::Kind classify(CURLcode code, const Transfer &transfer)
{
    using Kind = SendOutcome::Kind;
    if (code == CURLE_OK)
        return Kind::Accepted;
    if (code == CURLE_ABORTED_BY_CALLBACK || code == CURLE_READ_ERROR)
        return transfer.source->failed() ? Kind::AttachmentUnreadable : Kind::Cancelled;
    if (isSecurityFailure(code))
        return Kind::SecurityFailed;
    if (code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_CONNECT || !transfer.greeted)
        return Kind::ConnectionFailed;
    if (!transfer.failure.isEmpty())
        return Kind::Refused;
    if (code == CURLE_OPERATION_TIMEDOUT)
        return Kind::TimedOut;
    return Kind::Failed;
}

QString replyText(const QByteArray &reply)
{
    QStringList lines;
    for (const QByteArray &line : reply.split('\n'))
        if (!line.trimmed().isEmpty())
            lines.append(QString::fromUtf8(line.trimmed()));
    return lines.join(u'\n');
}

// The CA file or folder curl's own tool would take from the environment.
void setTrustStore(CURL *handle)
{
    if (const QByteArray bundle = qgetenv("CURL_CA_BUNDLE"); !bundle.isEmpty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, bundle.constData());
        return;
    }
    if (const QByteArray folder = qgetenv("SSL_CERT_DIR"); !folder.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAPATH, folder.constData());
    if (const QByteArray file = qgetenv("SSL_CERT_FILE"); !file.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, file.constData());
}

QByteArray envelopeAddress(const QString &address)
{
    return "<" + address.toUtf8() + ">";
}

} // namespace

QString serverUrl(const ServerSettings &server)
{
    initialiseCurl();
    QString problem;
    const auto url = makeUrl(server, &problem);
    if (!url)
        return {};
    char *text = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK)
        return {};
    const QString result = QString::fromUtf8(text);
    curl_free(text);
    return result;
}

SendOutcome sendMail(const MailMessage &message, const ServerSettings &server, const SendLimits &limits,
                     const SendObserver &observer)
{
    initialiseCurl();
    SendOutcome outcome;

    std::unique_ptr<MessageSource> source;
    try {
        source = std::make_unique<MessageSource>(message);
    } catch (const AttachmentError &error) {
        outcome.kind = SendOutcome::Kind::AttachmentUnreadable;
        outcome.detail = error.message();
        return outcome;
    } catch (const Error &error) {
        outcome.kind = SendOutcome::Kind::InvalidMessage;
        outcome.detail = error.message();
        return outcome;
    }

    QString problem;
    const auto url = makeUrl(server, &problem);
    if (!url) {
        outcome.kind = SendOutcome::Kind::ConnectionFailed;
        outcome.detail = problem;
        return outcome;
    }

    std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
    if (!handle) {
        outcome.detail = translate("The mail library could not be started.");
        return outcome;
    }
    std::unique_ptr<curl_slist, CurlDeleter> recipients;
    for (const QString &recipient : message.recipients()) {
        curl_slist *grown = curl_slist_append(recipients.get(), envelopeAddress(recipient).constData());
        if (!grown)
            throw std::bad_alloc();
        recipients.release();
        recipients.reset(grown);
    }

    Transfer transfer;
    transfer.handle = handle.get();
    transfer.source = source.get();
    transfer.observer = &observer;
    char errorText[CURL_ERROR_SIZE] = {};
    const QByteArray sender = envelopeAddress(message.senderAddress);

    CURL *h = handle.get();
    curl_easy_setopt(h, CURLOPT_CURLU, url.get());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(h, CURLOPT_USE_SSL, long(implicitTls(server) ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    setTrustStore(h);
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, sender.constData());
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, onRead);
    curl_easy_setopt(h, CURLOPT_READDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, onDebug);
    curl_easy_setopt(h, CURLOPT_DEBUGDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(limits.connect.count()));
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, long((limits.reply.count() + 999) / 1000));
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, long(limits.stalled.count()));

    const CURLcode code = curl_easy_perform(h);
    outcome.kind = classify(code, transfer);
    outcome.serverReply = replyText(outcome.kind == SendOutcome::Kind::Refused ? transfer.failure
                                    : transfer.beforeQuit.isEmpty()            ? transfer.reply
                                                                               : transfer.beforeQuit);
    outcome.encrypted = transfer.encrypted;
    if (outcome.kind == SendOutcome::Kind::AttachmentUnreadable)
        outcome.detail = source->failure().message();
    else if (code != CURLE_OK)
        outcome.detail = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code));
    qCInfo(lcMail, "mail to %s:%d: %s (%s)%s", qPrintable(server.host), server.port, curl_easy_strerror(code),
           qPrintable(outcome.serverReply.section(u'\n', -1)), outcome.encrypted ? ", over TLS" : "");
    return outcome;
}

} // namespace mail
