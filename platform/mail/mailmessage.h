#pragma once

#include <QString>
#include <QStringList>

namespace mail {

// How attachments travel: as MIME parts (base64, multipart/mixed), or as
// uuencoded blocks after the text of a plain message.
enum class AttachmentEncoding { Mime, UUEncode };

// One mail as the user wrote it. Addresses are plain addresses
// (local@domain, see addresses.h); the sender's name, the subject and the
// body are free text; attachments are paths of files read at send time.
struct MailMessage
{
    QString senderName;
    QString senderAddress; // the envelope sender and the From address
    QStringList to;
    QStringList cc;
    QStringList bcc; // envelope recipients only: no header names them
    QString subject;
    QString body; // lines separated by LF, CR LF or CR
    QStringList attachments;
    AttachmentEncoding encoding = AttachmentEncoding::Mime;
    QString mailer; // X-Mailer, left out when empty

    // Every envelope recipient: To, then Cc, then Bcc.
    QStringList recipients() const { return to + cc + bcc; }
};

} // namespace mail
