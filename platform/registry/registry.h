#pragma once

#include "platform/registry/error.h"
#include "platform/registry/hive.h"
#include "platform/registry/key.h"
#include "platform/registry/registryfile.h"
#include "platform/registry/tree.h"
#include "platform/registry/value.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace registry {

// The suite's settings store in place of the system registry: hives of
// keys with typed values in one file (see RegistryFile for how programs
// share it, FileFormat for its text). Key paths use backslashes, relative
// to the hive: "Software\TarvelV2". Every call sees the file as it is now
// (RegistryFile::current); every change is one locked, atomic rewrite.
// Failures raise registry::Error.
class Registry
{
public:
    explicit Registry(QString filePath);

    // The file named by TARVEL_REGISTRY, else
    // $XDG_CONFIG_HOME/tarvel/registry.conf (~/.config when that is unset).
    static Registry standard();
    static QString standardPath();

    const QString &filePath() const { return m_file.path(); }

    bool keyExists(Hive hive, const QString &path) const;
    // Empty when the key does not exist. A hive's root always opens.
    std::optional<Key> openKey(Hive hive, const QString &path, Access access = Access::Read) const;
    // Creates the key and the keys on the way when missing; the handle may write.
    Key createKey(Hive hive, const QString &path) const;

    // Empty when the key or the value does not exist.
    std::optional<Value> readValue(Hive hive, const QString &path, const QString &name) const;
    // Creates the key when missing.
    void writeValue(Hive hive, const QString &path, const QString &name, const Value &value) const;
    // Each returns whether there was something to delete. deleteKey removes
    // the key with all its subkeys.
    bool deleteValue(Hive hive, const QString &path, const QString &name) const;
    bool deleteKey(Hive hive, const QString &path) const;

    QStringList subKeys(Hive hive, const QString &path) const;
    QStringList valueNames(Hive hive, const QString &path) const;

    // One consistent reading of the whole file, for many lookups at once.
    Tree snapshot() const;
    // The same without a copy, shared with every other reader of the file.
    std::shared_ptr<const Tree> current() const;
    // Several edits under one lock and one atomic write, e.g. registering a
    // whole library. When edit throws, nothing is written.
    void transaction(const std::function<void(Tree &)> &edit) const;

private:
    RegistryFile m_file;
};

} // namespace registry
