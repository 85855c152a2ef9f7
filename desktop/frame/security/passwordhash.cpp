#include "desktop/frame/security/passwordhash.h"

#include <QByteArray>
#include <QCoreApplication>

#include <sodium.h>

#include <stdexcept>

namespace frame {

namespace {

void initSodium()
{
    static const int result = sodium_init();
    if (result < 0)
        throw std::runtime_error(
            QCoreApplication::translate("frame::PasswordHash", "The password library could not be initialised")
                .toStdString());
}

// The password's bytes, wiped when they go.
class SecretBytes
{
public:
    explicit SecretBytes(const QString &text) : m_bytes(text.toUtf8()) {}
    ~SecretBytes() { sodium_memzero(m_bytes.data(), size_t(m_bytes.size())); }
    SecretBytes(const SecretBytes &) = delete;
    SecretBytes &operator=(const SecretBytes &) = delete;

    const char *data() const { return m_bytes.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

} // namespace

QString PasswordHash::hash(const QString &password)
{
    initSodium();
    const SecretBytes secret(password);
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, secret.data(), secret.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw std::runtime_error(QCoreApplication::translate("frame::PasswordHash",
                                                             "The password could not be stored: not enough memory "
                                                             "for its hash")
                                     .toStdString());
    return QString::fromLatin1(out);
}

bool PasswordHash::verify(const QString &stored, const QString &password)
{
    initSodium();
    const QByteArray text = stored.toLatin1();
    if (stored.isEmpty() || text.size() >= crypto_pwhash_STRBYTES || !text.startsWith(crypto_pwhash_argon2id_STRPREFIX))
        return false;
    const SecretBytes secret(password);
    return crypto_pwhash_str_verify(text.constData(), secret.data(), secret.size()) == 0;
}

} // namespace frame
