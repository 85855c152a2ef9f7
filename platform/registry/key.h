#pragma once

#include "platform/registry/hive.h"
#include "platform/registry/registryfile.h"
#include "platform/registry/value.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace registry {

// An opened key. It holds no content: every call sees the file as it is now, and
// every change is one locked cycle, so programs that share the file see each
// other's changes at once. A key deleted behind the handle reads as empty;
// writing through the handle creates it again.
class Key
{
public:
    Key(RegistryFile file, Hive hive, const QString &path, Access access);

    Hive hive() const { return m_hive; }
    // Normalised path below the hive: "Software\TarvelV2".
    const QString &path() const { return m_path; }
    // "HKEY_LOCAL_MACHINE\Software\TarvelV2".
    QString text() const;
    Access access() const { return m_access; }

    bool exists() const;
    // Empty when the value (or the key) does not exist. The default value
    // has the empty name.
    std::optional<Value> value(const QString &name) const;
    // The text of a string value, empty text when it does not exist. A value
    // of another type raises Error::Kind::WrongType.
    QString readString(const QString &name) const;
    QStringList subKeys() const;
    QStringList valueNames() const;

    // Changes raise Error::Kind::AccessDenied on a key opened read-only.
    void writeValue(const QString &name, const Value &value) const;
    bool deleteValue(const QString &name) const;

private:
    void checkWritable() const;

    RegistryFile m_file;
    Hive m_hive;
    QString m_path;
    Access m_access;
};

} // namespace registry
