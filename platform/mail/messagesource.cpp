#include "platform/mail/messagesource.h"

#include "platform/mail/addresses.h"
#include "platform/mail/encoding.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUuid>

#include <cstring>

namespace mail {

namespace {

// Pieces of a file encoded at a time: whole lines of each encoding, large
// enough that encoding costs little beside reading.
constexpr qint64 base64Piece = 57 * 1024;
constexpr qint64 uuPiece = 45 * 1024;

QString translate(const char *text)
{
    return QCoreApplication::translate("mail::MessageSource", text);
}

QByteArray addressHeader(QByteArrayView name, const QStringList &addresses)
{
    QByteArray out = name.toByteArray() + ":";
    qsizetype column = out.size();
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        const QByteArray address = addresses[i].toUtf8() + (i + 1 < addresses.size() ? "," : "");
        if (i > 0 && column + 1 + address.size() > 78) {
            out.append("\r\n");
            column = 0;
        }
        out.append(' ');
        out.append(address);
        column += 1 + address.size();
    }
    return out + "\r\n";
}

QByteArray fromHeader(const MailMessage &message)
{
    const QByteArray address = message.senderAddress.toUtf8();
    if (message.senderName.trimmed().isEmpty())
        return "From: " + address + "\r\n";
    return "From: " + encoding::displayName(message.senderName) + " <" + address + ">\r\n";
}

QByteArray domainOf(const QString &address)
{
    return address.mid(address.indexOf(u'@') + 1).toUtf8();
}

QByteArray uniqueToken()
{
    return QUuid::createUuid().toByteArray(QUuid::Id128);
}

// What a uuencoded block names a file: its name on one line, control
// characters as "_".
QByteArray uuName(const QString &fileName)
{
    QByteArray name = fileName.toUtf8();
    for (char &c : name)
        if (uchar(c) < 0x20 || c == 0x7f)
            c = '_';
    return name;
}

std::unique_ptr<QFile> openAttachment(const QFileInfo &info)
{
    if (info.isDir())
        throw AttachmentError(info.filePath(), translate("it is a folder"));
    auto file = std::make_unique<QFile>(info.filePath());
    if (!file->open(QIODevice::ReadOnly))
        throw AttachmentError(info.filePath(), file->errorString());
    return file;
}

} // namespace

AttachmentError::AttachmentError(QString path, const QString &reason)
    : Error(
        QCoreApplication::translate("mail::MessageSource", "The attachment %1 cannot be read: %2").arg(path, reason)),
      m_path(std::move(path))
{}

MessageSource::MessageSource(const MailMessage &message, const QDateTime &date)
{
    if (!isPlainAddress(message.senderAddress))
        throw Error(translate("The sender is not a valid mail address: %1").arg(message.senderAddress));
    const QString invalid = firstInvalidAddress(message.recipients());
    if (!invalid.isNull())
        throw Error(translate("Not a valid mail address: %1").arg(invalid));
    if (message.recipients().isEmpty())
        throw Error(translate("The mail has no recipient."));

    QByteArray headers;
    headers += "Date: " + date.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    headers += fromHeader(message);
    if (!message.to.isEmpty())
        headers += addressHeader("To", message.to);
    if (!message.cc.isEmpty())
        headers += addressHeader("Cc", message.cc);
    headers += encoding::textHeader("Subject", message.subject);
    headers += "Message-ID: <" + uniqueToken() + "." + QByteArray::number(date.toMSecsSinceEpoch()) + "@"
               + domainOf(message.senderAddress) + ">\r\n";
    if (!message.mailer.isEmpty())
        headers += encoding::textHeader("X-Mailer", message.mailer);
    headers += "MIME-Version: 1.0\r\n";

    if (message.encoding == AttachmentEncoding::UUEncode && !message.attachments.isEmpty())
        composeUu(message, headers);
    else
        composeMime(message, headers);
}

MessageSource::~MessageSource() = default;

void MessageSource::composeMime(const MailMessage &message, const QByteArray &headers)
{
    const QByteArray textPart = "Content-Type: text/plain; charset=UTF-8\r\n"
                                "Content-Transfer-Encoding: quoted-printable\r\n"
                                "\r\n"
                                + encoding::quotedPrintable(message.body);
    if (message.attachments.isEmpty()) {
        addText(headers + textPart);
        return;
    }
    // "=_" never occurs in quoted-printable or base64 text, so no part can
    // hold the boundary.
    const QByteArray boundary = "=_tarvel_" + uniqueToken();
    addText(headers + "Content-Type: multipart/mixed;\r\n boundary=\"" + boundary + "\"\r\n\r\n"
            + "This is a multi-part message in MIME format.\r\n\r\n--" + boundary + "\r\n" + textPart);
    const QMimeDatabase types;
    for (const QString &path : message.attachments) {
        const QFileInfo info(path);
        auto file = openAttachment(info);
        const QString name = info.fileName();
        QString type = types.mimeTypeForFile(info, QMimeDatabase::MatchExtension).name();
        if (type.isEmpty() || type.contains(u' '))
            type = QStringLiteral("application/octet-stream");
        // The line end before a boundary belongs to the boundary: each part
        // keeps the line end it ends with, and an empty part stays valid.
        addText("\r\n--" + boundary + "\r\nContent-Type: " + type.toLatin1() + encoding::parameter("name", name)
                + "\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment"
                + encoding::parameter("filename", name) + "\r\n\r\n");
        addFile(Kind::Base64File, std::move(file), {});
    }
    addText("\r\n--" + boundary + "--\r\n");
}

void MessageSource::composeUu(const MailMessage &message, const QByteArray &headers)
{
    addText(headers
            + "Content-Type: text/plain; charset=UTF-8\r\n"
              "Content-Transfer-Encoding: quoted-printable\r\n"
              "\r\n"
            + encoding::quotedPrintable(message.body));
    for (const QString &path : message.attachments) {
        const QFileInfo info(path);
        auto file = openAttachment(info);
        QByteArray begin;
        encoding::appendQuotedPrintableLine("", begin);
        encoding::appendQuotedPrintableLine("begin 644 " + uuName(info.fileName()), begin);
        addText(begin);
        QByteArray closing;
        encoding::appendQuotedPrintableLine("`", closing);
        encoding::appendQuotedPrintableLine("end", closing);
        addFile(Kind::UuFile, std::move(file), closing);
    }
}

void MessageSource::addText(const QByteArray &text)
{
    Segment segment;
    segment.text = text;
    m_segments.push_back(std::move(segment));
}

void MessageSource::addFile(Kind kind, std::unique_ptr<QFile> file, QByteArray closing)
{
    Segment segment;
    segment.kind = kind;
    segment.file = std::move(file);
    segment.text = std::move(closing);
    m_segments.push_back(std::move(segment));
}

bool MessageSource::readPiece(QFile &file, qint64 size, QByteArray &piece)
{
    piece.resize(size);
    qint64 filled = 0;
    while (filled < size) {
        const qint64 got = file.read(piece.data() + filled, size - filled);
        if (got < 0) {
            m_failure.emplace(file.fileName(), file.errorString());
            return false;
        }
        if (got == 0)
            break;
        filled += got;
    }
    piece.resize(filled);
    return true;
}

bool MessageSource::refill()
{
    m_pending.clear();
    m_offset = 0;
    while (m_current < m_segments.size()) {
        Segment &segment = m_segments[m_current];
        if (segment.kind == Kind::Text) {
            m_pending = std::move(segment.text);
            ++m_current;
            if (!m_pending.isEmpty())
                return true;
            continue;
        }
        const bool base64 = segment.kind == Kind::Base64File;
        if (!readPiece(*segment.file, base64 ? base64Piece : uuPiece, m_piece))
            return false;
        if (m_piece.isEmpty()) {
            segment.file.reset();
            m_pending = std::move(segment.text);
            ++m_current;
            if (!m_pending.isEmpty())
                return true;
            continue;
        }
        if (base64) {
            encoding::appendBase64Lines(m_piece, m_pending);
        } else {
            encoding::forEachUuLine(m_piece, [this](QByteArrayView line) {
                encoding::appendQuotedPrintableLine(line, m_pending);
            });
        }
        return true;
    }
    return false;
}

qint64 MessageSource::read(char *data, qint64 size)
{
    if (m_failure)
        return -1;
    qint64 written = 0;
    while (written < size) {
        if (m_offset == m_pending.size() && !refill()) {
            if (m_failure)
                return -1;
            break;
        }
        const qint64 count = qMin<qint64>(size - written, m_pending.size() - m_offset);
        std::memcpy(data + written, m_pending.constData() + m_offset, size_t(count));
        m_offset += count;
        written += count;
    }
    return written;
}

QByteArray MessageSource::readAll()
{
    QByteArray all;
    char buffer[65536];
    for (;;) {
        const qint64 got = read(buffer, sizeof buffer);
        if (got < 0)
            throw *m_failure;
        if (got == 0)
            return all;
        all.append(buffer, got);
    }
}

} // namespace mail
