#pragma once

#include "platform/mail/mailmessage.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>

namespace mail {

// How the connection is protected. ByPort: implicit TLS on port 465, else
// STARTTLS whenever the server offers it (plain only when it does not).
enum class TransportSecurity { ByPort, ImplicitTls, StartTlsWhenOffered };

struct ServerSettings
{
    QString host;
    int port = 25;
    TransportSecurity security = TransportSecurity::ByPort;
};

// Time limits of one send. A send never waits longer than `connect` for the
// connection (TLS included), nor longer than `reply` for any answer of the
// server, nor goes on while less than one byte a second moves for `stalled`.
struct SendLimits
{
    std::chrono::milliseconds connect{20000};
    std::chrono::milliseconds reply{60000};
    std::chrono::seconds stalled{60};
};

// What became of one send. Only Accepted means the server took the message;
// after any other kind it has not (nothing was sent, or the server never
// confirmed the end of the message).
struct SendOutcome
{
    enum class Kind {
        Accepted,
        ConnectionFailed,     // no SMTP server answered at host and port
        SecurityFailed,       // TLS failed: handshake, or a certificate not verified
        Refused,              // the server answered a command with a failure: serverReply
        TimedOut,             // the server stopped answering during the send
        InvalidMessage,       // an address that is not one plain address: detail
        AttachmentUnreadable, // detail says which file and why; nothing was sent
        Cancelled,
        Failed, // anything else: detail
    };

    Kind kind = Kind::Failed;
    QString serverReply;    // the server's last answer, its lines joined by "\n"
    QString detail;         // why, in words (the TLS library's reason, the file)
    bool encrypted = false; // the session ran over TLS

    bool accepted() const { return kind == Kind::Accepted; }
};

// Called from the thread that sends.
struct SendObserver
{
    std::function<void()> connected; // the server greeted us
    const std::atomic_bool *cancelled = nullptr;
};

// The URL a send connects to: "smtps://" for implicit TLS, else "smtp://".
QString serverUrl(const ServerSettings &server);

// Sends one message over one connection and waits for the outcome: the
// envelope sender is the sender address, the envelope recipients are every
// recipient (one RCPT each; a refused one refuses the send). The certificate
// is verified against the system's store, or the CA file or folder named by
// CURL_CA_BUNDLE, SSL_CERT_DIR or SSL_CERT_FILE, as curl's own tool reads
// them; a certificate that cannot be verified ends the send, never falling
// back to plain text. Blocks: run it off the GUI thread (SendTask).
SendOutcome sendMail(const MailMessage &message, const ServerSettings &server, const SendLimits &limits = {},
                     const SendObserver &observer = {});

} // namespace mail
