#pragma once

#include "platform/mail/error.h"
#include "platform/mail/mailmessage.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace mail {

// An attachment that cannot be opened or read; path() names it.
class AttachmentError : public Error
{
public:
    AttachmentError(QString path, const QString &reason);
    const QString &path() const { return m_path; }

private:
    QString m_path;
};

// The bytes of one message as it goes to the server, made while they are
// read: headers and text at once, each attachment read from its file and
// encoded a piece at a time, so a large file never sits in memory whole.
// Lines end in CR LF and none is longer than 998 characters; a "." at the
// start of a line is left to the SMTP layer, which pads it.
class MessageSource
{
public:
    // Checks the sender and every recipient (a mail::Error naming the first
    // that is not a plain address) and opens every attachment (an
    // AttachmentError naming the first that cannot be opened), so a message
    // that cannot be sent is refused before anything is sent.
    explicit MessageSource(const MailMessage &message, const QDateTime &date = QDateTime::currentDateTime());
    ~MessageSource();

    MessageSource(const MessageSource &) = delete;
    MessageSource &operator=(const MessageSource &) = delete;

    // Up to `size` bytes of the message, 0 at its end, -1 when an
    // attachment fails while it is read (failure() says which and why).
    qint64 read(char *data, qint64 size);

    // The rest of the message in one piece (for tests and tools).
    QByteArray readAll();

    bool failed() const { return m_failure.has_value(); }
    const AttachmentError &failure() const { return *m_failure; }

private:
    enum class Kind { Text, Base64File, UuFile };
    struct Segment
    {
        Kind kind = Kind::Text;
        QByteArray text; // a text segment, or a file's closing lines
        std::unique_ptr<QFile> file;
    };

    bool refill();
    void composeMime(const MailMessage &message, const QByteArray &headers);
    void composeUu(const MailMessage &message, const QByteArray &headers);
    void addText(const QByteArray &text);
    void addFile(Kind kind, std::unique_ptr<QFile> file, QByteArray closing);
    bool readPiece(QFile &file, qint64 size, QByteArray &piece);

    std::vector<Segment> m_segments;
    std::size_t m_current = 0;
    QByteArray m_pending;
    qsizetype m_offset = 0;
    QByteArray m_piece;
    QByteArray m_uuLines;
    std::optional<AttachmentError> m_failure;
};

} // namespace mail
