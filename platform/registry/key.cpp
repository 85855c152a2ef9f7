#include "platform/registry/key.h"

#include "platform/registry/error.h"
#include "platform/registry/keypath.h"

namespace registry {

Key::Key(RegistryFile file, Hive hive, const QString &path, Access access)
    : m_file(std::move(file)), m_hive(hive), m_path(KeyPath(hive, path).path()), m_access(access)
{}

QString Key::text() const
{
    return KeyPath(m_hive, m_path).text();
}

bool Key::exists() const
{
    return m_file.current()->keyExists(m_hive, m_path);
}

std::optional<Value> Key::value(const QString &name) const
{
    return m_file.current()->readValue(m_hive, m_path, name);
}

QString Key::readString(const QString &name) const
{
    const std::optional<Value> v = value(name);
    if (!v)
        return QString();
    if (v->type() != ValueType::String) {
        throw Error(Error::Kind::WrongType,
                    QStringLiteral("The registry value \"%1\" of %2 is a %3 value, not a string value")
                        .arg(name, text(), valueTypeName(v->type())),
                    m_file.path());
    }
    return v->toString();
}

QStringList Key::subKeys() const
{
    return m_file.current()->subKeys(m_hive, m_path);
}

QStringList Key::valueNames() const
{
    return m_file.current()->valueNames(m_hive, m_path);
}

void Key::writeValue(const QString &name, const Value &value) const
{
    checkWritable();
    m_file.update([&](Tree &tree) { tree.writeValue(m_hive, m_path, name, value); });
}

bool Key::deleteValue(const QString &name) const
{
    checkWritable();
    bool deleted = false;
    m_file.update([&](Tree &tree) { deleted = tree.deleteValue(m_hive, m_path, name); });
    return deleted;
}

void Key::checkWritable() const
{
    if (m_access != Access::Write) {
        throw Error(Error::Kind::AccessDenied, QStringLiteral("The registry key %1 was opened read-only").arg(text()),
                    m_file.path());
    }
}

} // namespace registry
