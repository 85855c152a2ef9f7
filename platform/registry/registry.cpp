#include "platform/registry/registry.h"

#include <QDir>

namespace registry {

Registry::Registry(QString filePath) : m_file(std::move(filePath)) {}

Registry Registry::standard()
{
    return Registry(standardPath());
}

QString Registry::standardPath()
{
    const QString named = qEnvironmentVariable("TARVEL_REGISTRY");
    if (!named.isEmpty())
        return named;
    // As the XDG rules say, a relative XDG_CONFIG_HOME is ignored.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/tarvel/registry.conf");
}

bool Registry::keyExists(Hive hive, const QString &path) const
{
    return m_file.current()->keyExists(hive, path);
}

std::optional<Key> Registry::openKey(Hive hive, const QString &path, Access access) const
{
    if (!keyExists(hive, path))
        return std::nullopt;
    return Key(m_file, hive, path, access);
}

Key Registry::createKey(Hive hive, const QString &path) const
{
    m_file.update([&](Tree &tree) { tree.createKey(hive, path); });
    return Key(m_file, hive, path, Access::Write);
}

std::optional<Value> Registry::readValue(Hive hive, const QString &path, const QString &name) const
{
    return m_file.current()->readValue(hive, path, name);
}

void Registry::writeValue(Hive hive, const QString &path, const QString &name, const Value &value) const
{
    m_file.update([&](Tree &tree) { tree.writeValue(hive, path, name, value); });
}

bool Registry::deleteValue(Hive hive, const QString &path, const QString &name) const
{
    bool deleted = false;
    m_file.update([&](Tree &tree) { deleted = tree.deleteValue(hive, path, name); });
    return deleted;
}

bool Registry::deleteKey(Hive hive, const QString &path) const
{
    bool deleted = false;
    m_file.update([&](Tree &tree) { deleted = tree.deleteKey(hive, path); });
    return deleted;
}

QStringList Registry::subKeys(Hive hive, const QString &path) const
{
    return m_file.current()->subKeys(hive, path);
}

QStringList Registry::valueNames(Hive hive, const QString &path) const
{
    return m_file.current()->valueNames(hive, path);
}

Tree Registry::snapshot() const
{
    return m_file.read();
}

std::shared_ptr<const Tree> Registry::current() const
{
    return m_file.current();
}

void Registry::transaction(const std::function<void(Tree &)> &edit) const
{
    m_file.update(edit);
}

} // namespace registry
