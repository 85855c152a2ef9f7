#include "desktop/frame/settings/settingsstore.h"

#include "desktop/frame/messages/messageboxes.h"
#include "platform/registry/registry.h"

namespace frame {

namespace {

const QString creationFailed = QStringLiteral("Creation of key has failed. Serious error.");
const QString openingFailed = QStringLiteral("Opening of key has failed. Serious error.");

QString keyPath()
{
    return QString::fromUtf16(SettingsKeyPath);
}

// The box says only what the program's users have always been told; the
// cause goes to the log (the store's messages never hold a value's data).
void fail(const QString &box, const registry::Error *cause)
{
    if (cause)
        qWarning("Settings store: %s", cause->what());
    MessageBoxes::error(box);
}

} // namespace

void WriteRegistryValue(const QString &name, const QString &value)
{
    if (name.isEmpty())
        return;
    const registry::Registry store = registry::Registry::standard();
    try {
        if (!store.keyExists(registry::Hive::LocalMachine, keyPath()))
            store.createKey(registry::Hive::LocalMachine, keyPath());
    } catch (const registry::Error &e) {
        return fail(creationFailed, &e);
    }
    try {
        const std::optional<registry::Key> key = store.openKey(registry::Hive::LocalMachine, keyPath(),
                                                               registry::Access::Write);
        if (!key)
            return fail(openingFailed, nullptr);
        key->writeValue(name, registry::Value(value));
    } catch (const registry::Error &e) {
        fail(openingFailed, &e);
    }
}

QString ReadRegistryValue(const QString &name)
{
    if (name.isEmpty())
        return {};
    const registry::Registry store = registry::Registry::standard();
    std::optional<registry::Key> key;
    try {
        key = store.openKey(registry::Hive::LocalMachine, keyPath(), registry::Access::Read);
    } catch (const registry::Error &e) {
        fail(openingFailed, &e);
        return {};
    }
    if (!key) {
        fail(openingFailed, nullptr);
        return {};
    }
    try {
        return key->readString(name);
    } catch (const registry::Error &e) {
        if (e.kind() == registry::Error::Kind::WrongType)
            throw;
        fail(openingFailed, &e);
    }
    return {};
}

} // namespace frame
