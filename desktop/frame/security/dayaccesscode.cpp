#include "desktop/frame/security/dayaccesscode.h"

#include "desktop/frame/security/dayclock.h"
#include "desktop/frame/security/failedcheckdelay.h"
#include "platform/registry/registry.h"

#include <QCoreApplication>
#include <sodium.h>

#include <stdexcept>

namespace frame {

namespace {

// Beside the settings key, not below it: making the secret must not make
// the settings key, whose absence the programs notice.
const QString secretKey = QStringLiteral("Software\\Tarvel\\Security");
const QString secretName = QStringLiteral("DayCodeSecret");
constexpr qsizetype secretSize = crypto_auth_hmacsha256_KEYBYTES;

void initSodium()
{
    if (sodium_init() < 0)
        throw std::runtime_error(
            QCoreApplication::translate("frame::DayAccessCode", "The cryptographic library could not be initialised")
                .toStdString());
}

std::optional<QByteArray> storedSecret(const registry::Tree &tree)
{
    const std::optional<registry::Value> value = tree.readValue(registry::Hive::LocalMachine, secretKey, secretName);
    if (!value || value->type() != registry::ValueType::Binary || value->toBinary().size() != secretSize)
        return std::nullopt;
    return value->toBinary();
}

// The installation's secret, made on first use. Two programs making it at
// once agree: the one that comes second under the store's lock finds the
// first one's.
QByteArray installationSecret()
{
    const registry::Registry store = registry::Registry::standard();
    if (const std::optional<QByteArray> secret = storedSecret(store.snapshot()))
        return *secret;
    QByteArray secret;
    store.transaction([&](registry::Tree &tree) {
        if (const std::optional<QByteArray> existing = storedSecret(tree)) {
            secret = *existing;
            return;
        }
        secret = QByteArray(secretSize, '\0');
        randombytes_buf(secret.data(), size_t(secret.size()));
        tree.writeValue(registry::Hive::LocalMachine, secretKey, secretName, registry::Value::binary(secret));
    });
    return secret;
}

} // namespace

QString BuildDayAccessCode(const QDate &date)
{
    initSodium();
    QByteArray secret = installationSecret();
    const QByteArray dayAndMonth =
        QStringLiteral("%1-%2").arg(date.month(), 2, 10, QChar(u'0')).arg(date.day(), 2, 10, QChar(u'0')).toLatin1();
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256(mac, reinterpret_cast<const unsigned char *>(dayAndMonth.constData()),
                           static_cast<unsigned long long>(dayAndMonth.size()),
                           reinterpret_cast<const unsigned char *>(secret.constData()));
    sodium_memzero(secret.data(), size_t(secret.size()));
    const quint32 number = (quint32(mac[0]) << 24) | (quint32(mac[1]) << 16) | (quint32(mac[2]) << 8) | mac[3];
    sodium_memzero(mac, sizeof mac);
    return QStringLiteral("%1").arg(number % 10000, 4, 10, QChar(u'0'));
}

QString BuildDayAccessCode()
{
    return BuildDayAccessCode(DayClock::today());
}

bool CheckDayAccessCode(const QString &code)
{
    const FailedCheckDelay delay;
    bool matches = false;
    try {
        const QByteArray expected = BuildDayAccessCode().toLatin1();
        const QByteArray given = code.toUtf8();
        matches = given.size() == expected.size()
                  && sodium_memcmp(given.constData(), expected.constData(), size_t(expected.size())) == 0;
    } catch (const std::exception &e) {
        qWarning("The code of the day cannot be checked: %s", e.what());
    }
    if (!matches)
        delay.failed();
    return matches;
}

} // namespace frame
