// Behaviour of the settings store through its public API: names, hives,
// values and their types, handles, deletion, transactions.

#include "platform/registry/registry.h"
#include "testsupport/registry/tempregistry.h"

#include <gtest/gtest.h>

#include <QFile>

using registry::Access;
using registry::Error;
using registry::Hive;
using registry::Registry;
using registry::Value;
using registry::ValueType;

namespace {

const QString settingsKey = QStringLiteral("Software\\TarvelV2");

class RegistryTest : public ::testing::Test
{
protected:
    testsupport::TempRegistry temp;
    Registry reg = temp.registry();

    // A second program's view of the same file.
    Registry other() const { return Registry(temp.path()); }

    QByteArray fileBytes() const
    {
        QFile f(temp.path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(RegistryTest, namesCompareWithoutCaseAndKeepTheirFirstSpelling)
{
    reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("anna"));
    reg.writeValue(Hive::LocalMachine, QStringLiteral("SOFTWARE\\tarvelv2"), QStringLiteral("USERNAME"),
                   QStringLiteral("bert"));
    reg.createKey(Hive::LocalMachine, QStringLiteral("software\\TARVELV2\\Database"));

    const Registry r = other();
    EXPECT_EQ(r.readValue(Hive::LocalMachine, QStringLiteral("sOfTwArE\\TarvelV2"), QStringLiteral("username")),
              Value(QStringLiteral("bert")));
    EXPECT_EQ(r.subKeys(Hive::LocalMachine, QString()), QStringList{QStringLiteral("Software")});
    EXPECT_EQ(r.subKeys(Hive::LocalMachine, QStringLiteral("SOFTWARE")), QStringList{QStringLiteral("TarvelV2")});
    EXPECT_EQ(r.subKeys(Hive::LocalMachine, settingsKey), QStringList{QStringLiteral("Database")});
    EXPECT_EQ(r.valueNames(Hive::LocalMachine, settingsKey), QStringList{QStringLiteral("Username")});
    EXPECT_TRUE(r.keyExists(Hive::LocalMachine, QStringLiteral("SOFTWARE\\TARVELV2\\DATABASE")));
}

TEST_F(RegistryTest, nonAsciiNamesFoldTheirCase)
{
    reg.writeValue(Hive::CurrentUser, QStringLiteral("Grüße"), QStringLiteral("Ärger"), QStringLiteral("x"));
    EXPECT_TRUE(reg.keyExists(Hive::CurrentUser, QStringLiteral("GRÜßE")));
    EXPECT_EQ(reg.subKeys(Hive::CurrentUser, QString()), QStringList{QStringLiteral("Grüße")});
    EXPECT_EQ(reg.readValue(Hive::CurrentUser, QStringLiteral("grüße"), QStringLiteral("ÄRGER")),
              Value(QStringLiteral("x")));
}

TEST_F(RegistryTest, slashesInPathsAreTolerated)
{
    reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Company"), QStringLiteral("Acme"));
    for (const QString &path :
         {QStringLiteral("\\Software\\TarvelV2"), QStringLiteral("Software\\TarvelV2\\"),
          QStringLiteral("Software\\\\TarvelV2"), QStringLiteral("\\\\Software\\\\\\TarvelV2\\\\")}) {
        SCOPED_TRACE(path.toStdString());
        const std::optional<registry::Key> key = reg.openKey(Hive::LocalMachine, path);
        ASSERT_TRUE(key);
        EXPECT_EQ(key->path(), settingsKey);
        EXPECT_EQ(key->readString(QStringLiteral("Company")), QStringLiteral("Acme"));
    }
    // A forward slash is part of a key name, not a separator.
    EXPECT_FALSE(reg.keyExists(Hive::LocalMachine, QStringLiteral("Software/TarvelV2")));
    reg.createKey(Hive::LocalMachine, QStringLiteral("Software/TarvelV2"));
    EXPECT_EQ(reg.subKeys(Hive::LocalMachine, QString()),
              (QStringList{QStringLiteral("Software"), QStringLiteral("Software/TarvelV2")}));
}

TEST_F(RegistryTest, classesRootIsTheViewOfLocalMachineClasses)
{
    const QString clsid = QStringLiteral("CLSID\\{6B1C2A40-0000-4000-8000-00000000A001}");
    reg.writeValue(Hive::ClassesRoot, clsid + QStringLiteral("\\InprocServer32"), QString(),
                   QStringLiteral("libquarry.so"));
    reg.writeValue(Hive::LocalMachine, QStringLiteral("SOFTWARE\\Classes\\.doc"), QString(),
                   QStringLiteral("Word.Document.8"));

    EXPECT_EQ(reg.readValue(Hive::LocalMachine,
                            QStringLiteral("Software\\Classes\\") + clsid + QStringLiteral("\\InprocServer32"),
                            QString()),
              Value(QStringLiteral("libquarry.so")));
    const std::optional<registry::Key> doc = reg.openKey(Hive::ClassesRoot, QStringLiteral(".doc"));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->readString(QString()), QStringLiteral("Word.Document.8"));
    EXPECT_EQ(doc->text(), QStringLiteral("HKEY_CLASSES_ROOT\\.doc"));
    EXPECT_EQ(reg.subKeys(Hive::ClassesRoot, QString()),
              (QStringList{QStringLiteral(".doc"), QStringLiteral("CLSID")}));
    EXPECT_EQ(reg.subKeys(Hive::LocalMachine, QString()), QStringList{QStringLiteral("SOFTWARE")});
    EXPECT_FALSE(reg.keyExists(Hive::CurrentUser, QStringLiteral("SOFTWARE\\Classes")));

    // Unregistering through the view removes the keys underneath.
    EXPECT_TRUE(reg.deleteKey(Hive::ClassesRoot, QStringLiteral("CLSID")));
    EXPECT_FALSE(reg.keyExists(Hive::LocalMachine, QStringLiteral("SOFTWARE\\Classes\\CLSID")));
    EXPECT_TRUE(reg.keyExists(Hive::LocalMachine, QStringLiteral("SOFTWARE\\Classes\\.doc")));
}

TEST_F(RegistryTest, hiveRootsAlwaysExistAndCannotBeDeleted)
{
    for (Hive hive : {Hive::LocalMachine, Hive::CurrentUser, Hive::ClassesRoot}) {
        SCOPED_TRACE(registry::hiveName(hive).toStdString());
        EXPECT_TRUE(reg.keyExists(hive, QString()));
        EXPECT_TRUE(reg.openKey(hive, QStringLiteral("\\")));
        EXPECT_TRUE(reg.subKeys(hive, QString()).isEmpty());
        try {
            reg.deleteKey(hive, QString());
            ADD_FAILURE() << "deleting a hive root succeeded";
        } catch (const Error &e) {
            EXPECT_EQ(e.kind(), Error::Kind::InvalidName);
        }
    }
    EXPECT_FALSE(QFile::exists(temp.path()));
}

TEST_F(RegistryTest, defaultValueHasTheEmptyName)
{
    const registry::Key key = reg.createKey(Hive::ClassesRoot,
                                            QStringLiteral("Word.Document.8\\protocol\\StdFileEditing\\Server"));
    EXPECT_EQ(key.readString(QString()), QString()); // no default value yet
    EXPECT_FALSE(key.value(QString()));
    key.writeValue(QString(), QStringLiteral("/opt/word/winword"));
    key.writeValue(QStringLiteral("Other"), QStringLiteral("x"));

    EXPECT_EQ(key.readString(QString()), QStringLiteral("/opt/word/winword"));
    EXPECT_EQ(key.valueNames(), (QStringList{QString(), QStringLiteral("Other")}));
    EXPECT_TRUE(fileBytes().contains("@=sz:\"/opt/word/winword\"\n"));
    EXPECT_TRUE(key.deleteValue(QString()));
    EXPECT_EQ(key.valueNames(), QStringList{QStringLiteral("Other")});
}

TEST_F(RegistryTest, keysExistWithoutValues)
{
    reg.createKey(Hive::LocalMachine, QStringLiteral("Software\\TarvelV2\\Empty\\Deeper"));
    const Registry r = other();
    EXPECT_TRUE(r.keyExists(Hive::LocalMachine, QStringLiteral("Software\\TarvelV2\\Empty")));
    EXPECT_TRUE(r.keyExists(Hive::LocalMachine, QStringLiteral("Software\\TarvelV2\\Empty\\Deeper")));
    EXPECT_TRUE(r.valueNames(Hive::LocalMachine, QStringLiteral("Software\\TarvelV2\\Empty")).isEmpty());

    // A key emptied of its last value stays.
    reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("anna"));
    EXPECT_TRUE(reg.deleteValue(Hive::LocalMachine, settingsKey, QStringLiteral("username")));
    EXPECT_FALSE(reg.deleteValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username")));
    EXPECT_TRUE(other().keyExists(Hive::LocalMachine, settingsKey));
    EXPECT_TRUE(other().valueNames(Hive::LocalMachine, settingsKey).isEmpty());
}

TEST_F(RegistryTest, typedValuesKeepTheirTypes)
{
    const QByteArray bytes("\x00\x01\xff\x7f", 4);
    reg.transaction([&](registry::Tree &t) {
        t.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Text"), QStringLiteral("25"));
        t.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Number"), Value::dword(0xfffffffe));
        t.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Bytes"), Value::binary(bytes));
        t.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("NoBytes"), Value::binary(QByteArray()));
    });
    const registry::Tree t = other().snapshot();
    const auto read = [&](const char *name) {
        return *t.readValue(Hive::LocalMachine, settingsKey, QString::fromUtf8(name));
    };
    EXPECT_EQ(read("Text").type(), ValueType::String);
    EXPECT_EQ(read("Number").toDWord(), 0xfffffffeu);
    EXPECT_EQ(read("Bytes").toBinary(), bytes);
    EXPECT_EQ(read("NoBytes"), Value::binary(QByteArray()));
    EXPECT_NE(read("NoBytes"), Value(QString()));
    // A write of another type replaces the value and its type.
    reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Text"), Value::dword(25));
    EXPECT_EQ(reg.readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Text")), Value::dword(25));
}

TEST_F(RegistryTest, readingAValueAsAnotherTypeRaises)
{
    reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Password"), Value::dword(7));
    reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Blob"), Value::binary("ab"));
    const std::optional<registry::Key> key = reg.openKey(Hive::LocalMachine, settingsKey);
    ASSERT_TRUE(key);
    for (const char *name : {"Password", "Blob"}) {
        SCOPED_TRACE(name);
        try {
            key->readString(QString::fromUtf8(name));
            ADD_FAILURE() << "a non-string value was read as text";
        } catch (const Error &e) {
            EXPECT_EQ(e.kind(), Error::Kind::WrongType);
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(name)));
            EXPECT_TRUE(e.message().contains(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\TarvelV2")));
        }
    }
    EXPECT_THROW(Value(QStringLiteral("7")).toDWord(), Error);
    EXPECT_THROW(Value::dword(7).toBinary(), Error);
    EXPECT_THROW(Value::binary("7").toString(), Error);
}

TEST_F(RegistryTest, readOnlyKeysRefuseChanges)
{
    reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("anna"));
    const QByteArray before = fileBytes();
    const std::optional<registry::Key> key = reg.openKey(Hive::LocalMachine, settingsKey);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->access(), Access::Read);
    try {
        key->writeValue(QStringLiteral("Username"), QStringLiteral("mallory"));
        ADD_FAILURE() << "a read-only key was written";
    } catch (const Error &e) {
        EXPECT_EQ(e.kind(), Error::Kind::AccessDenied);
    }
    EXPECT_THROW(key->deleteValue(QStringLiteral("Username")), Error);
    EXPECT_EQ(fileBytes(), before);

    const std::optional<registry::Key> writable = reg.openKey(Hive::LocalMachine, settingsKey, Access::Write);
    ASSERT_TRUE(writable);
    writable->writeValue(QStringLiteral("Username"), QStringLiteral("bert"));
    EXPECT_EQ(key->readString(QStringLiteral("Username")), QStringLiteral("bert"));
}

TEST_F(RegistryTest, openingAMissingKeyGivesNothing)
{
    EXPECT_FALSE(reg.openKey(Hive::LocalMachine, settingsKey));
    EXPECT_FALSE(reg.openKey(Hive::LocalMachine, settingsKey, Access::Write));
    reg.createKey(Hive::LocalMachine, QStringLiteral("Software"));
    EXPECT_FALSE(reg.openKey(Hive::LocalMachine, settingsKey));
    EXPECT_TRUE(reg.openKey(Hive::LocalMachine, QStringLiteral("Software")));
}

TEST_F(RegistryTest, handlesReadAfreshOnEveryCall)
{
    const registry::Key key = reg.createKey(Hive::LocalMachine, settingsKey);
    other().writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Company"), QStringLiteral("Acme"));
    EXPECT_EQ(key.readString(QStringLiteral("Company")), QStringLiteral("Acme"));
    other().createKey(Hive::LocalMachine, settingsKey + QStringLiteral("\\Database"));
    EXPECT_EQ(key.subKeys(), QStringList{QStringLiteral("Database")});

    // Deleted behind the handle: reads empty, a write creates it again.
    other().deleteKey(Hive::LocalMachine, settingsKey);
    EXPECT_FALSE(key.exists());
    EXPECT_EQ(key.readString(QStringLiteral("Company")), QString());
    key.writeValue(QStringLiteral("Company"), QStringLiteral("Beta"));
    EXPECT_EQ(other().readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Company")),
              Value(QStringLiteral("Beta")));
}

TEST_F(RegistryTest, deletingAKeyRemovesItsWholeTree)
{
    reg.transaction([](registry::Tree &t) {
        t.writeValue(Hive::LocalMachine, QStringLiteral("A\\B"), QStringLiteral("v"), QStringLiteral("1"));
        t.writeValue(Hive::LocalMachine, QStringLiteral("A\\B\\C"), QStringLiteral("v"), QStringLiteral("2"));
        t.createKey(Hive::LocalMachine, QStringLiteral("A\\B\\D\\E"));
        t.createKey(Hive::LocalMachine, QStringLiteral("A\\Bb"));
    });
    EXPECT_TRUE(reg.deleteKey(Hive::LocalMachine, QStringLiteral("a\\b")));
    EXPECT_FALSE(reg.deleteKey(Hive::LocalMachine, QStringLiteral("A\\B")));
    EXPECT_FALSE(reg.deleteKey(Hive::LocalMachine, QStringLiteral("Nowhere\\B")));
    const Registry r = other();
    EXPECT_EQ(r.subKeys(Hive::LocalMachine, QStringLiteral("A")), QStringList{QStringLiteral("Bb")});
    EXPECT_FALSE(r.keyExists(Hive::LocalMachine, QStringLiteral("A\\B\\C")));
    EXPECT_FALSE(r.keyExists(Hive::LocalMachine, QStringLiteral("A\\B\\D\\E")));
    EXPECT_FALSE(r.readValue(Hive::LocalMachine, QStringLiteral("A\\B\\C"), QStringLiteral("v")));
}

TEST_F(RegistryTest, hivesAreSeparate)
{
    reg.writeValue(Hive::CurrentUser, settingsKey, QStringLiteral("Username"), QStringLiteral("own"));
    EXPECT_FALSE(reg.keyExists(Hive::LocalMachine, settingsKey));
    reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("machine"));
    EXPECT_EQ(reg.readValue(Hive::CurrentUser, settingsKey, QStringLiteral("Username")), Value(QStringLiteral("own")));
    EXPECT_TRUE(reg.deleteKey(Hive::CurrentUser, QStringLiteral("Software")));
    EXPECT_EQ(reg.readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username")),
              Value(QStringLiteral("machine")));
}

TEST_F(RegistryTest, subkeysAreListedInNameOrderAndValuesInWritingOrder)
{
    reg.transaction([](registry::Tree &t) {
        for (const char *name : {"zeta", "Alpha", "beta", "_under", "Gamma"})
            t.createKey(Hive::CurrentUser, QStringLiteral("K\\") + QString::fromUtf8(name));
        for (const char *name : {"zeta", "Alpha", "beta"})
            t.writeValue(Hive::CurrentUser, QStringLiteral("K"), QString::fromUtf8(name), QString());
    });
    EXPECT_EQ(reg.subKeys(Hive::CurrentUser, QStringLiteral("K")),
              (QStringList{QStringLiteral("_under"), QStringLiteral("Alpha"), QStringLiteral("beta"),
                           QStringLiteral("Gamma"), QStringLiteral("zeta")}));
    EXPECT_EQ(reg.valueNames(Hive::CurrentUser, QStringLiteral("K")),
              (QStringList{QStringLiteral("zeta"), QStringLiteral("Alpha"), QStringLiteral("beta")}));
}

TEST_F(RegistryTest, aTransactionWritesAllOrNothing)
{
    const QString clsid = QStringLiteral("{6B1C2A40-0000-4000-8000-00000000A002}");
    const auto registerLibrary = [&](registry::Tree &t) {
        t.writeValue(Hive::ClassesRoot, QStringLiteral("CLSID\\") + clsid + QStringLiteral("\\InprocServer32"),
                     QString(), QStringLiteral("libhearth.so"));
        t.writeValue(Hive::ClassesRoot, QStringLiteral("CLSID\\") + clsid + QStringLiteral("\\ProgID"), QString(),
                     QStringLiteral("Hearth.Contact"));
        t.writeValue(Hive::ClassesRoot, QStringLiteral("Hearth.Contact\\CLSID"), QString(), clsid);
        // Reads inside the transaction see its own edits.
        EXPECT_TRUE(t.keyExists(Hive::LocalMachine, QStringLiteral("SOFTWARE\\Classes\\Hearth.Contact")));
    };
    reg.transaction(registerLibrary);
    const QByteArray registered = fileBytes();
    EXPECT_EQ(other().readValue(Hive::ClassesRoot, QStringLiteral("Hearth.Contact\\CLSID"), QString()), Value(clsid));

    // Registering again changes nothing, so nothing is rewritten.
    reg.transaction(registerLibrary);
    EXPECT_EQ(fileBytes(), registered);

    EXPECT_THROW(reg.transaction([&](registry::Tree &t) {
        t.deleteKey(Hive::ClassesRoot, QStringLiteral("CLSID"));
        t.writeValue(Hive::ClassesRoot, QStringLiteral("Other"), QString(), QStringLiteral("x"));
        throw std::runtime_error("cancelled");
    }),
                 std::runtime_error);
    EXPECT_EQ(fileBytes(), registered);
}

TEST_F(RegistryTest, keyNamesWithControlCharactersAreRefused)
{
    for (const QString &name : {QStringLiteral("a\nb"), QStringLiteral("tab\there"), QString(QChar(0xD800))}) {
        try {
            reg.createKey(Hive::LocalMachine, QStringLiteral("Software\\") + name);
            ADD_FAILURE() << "an unusable key name was accepted";
        } catch (const Error &e) {
            EXPECT_EQ(e.kind(), Error::Kind::InvalidName);
        }
    }
    EXPECT_FALSE(QFile::exists(temp.path()));
}

TEST_F(RegistryTest, aMissingFileReadsAsAnEmptyRegistryAndIsNotCreatedByReads)
{
    const Registry r(temp.folder() + QStringLiteral("/not/yet/registry.conf"));
    EXPECT_FALSE(r.keyExists(Hive::LocalMachine, settingsKey));
    EXPECT_FALSE(r.openKey(Hive::LocalMachine, settingsKey));
    EXPECT_FALSE(r.readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username")));
    EXPECT_TRUE(r.subKeys(Hive::LocalMachine, QString()).isEmpty());
    EXPECT_TRUE(r.valueNames(Hive::LocalMachine, QString()).isEmpty());
    EXPECT_FALSE(QFile::exists(temp.folder() + QStringLiteral("/not")));

    // A change that changes nothing leaves no file either.
    EXPECT_FALSE(r.deleteKey(Hive::LocalMachine, settingsKey));
    EXPECT_FALSE(QFile::exists(r.filePath()));
    r.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("anna"));
    EXPECT_TRUE(QFile::exists(r.filePath()));
}

// Keeps an environment variable as it was before the test.
class SavedVariable
{
public:
    explicit SavedVariable(const char *name)
        : m_name(name), m_was(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name))
    {}
    ~SavedVariable()
    {
        if (m_was)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_was;
    QByteArray m_value;
};

TEST(RegistryStandardPath, comesFromTheEnvironment)
{
    const SavedVariable registryVar("TARVEL_REGISTRY");
    const SavedVariable configVar("XDG_CONFIG_HOME");
    const SavedVariable homeVar("HOME");
    qputenv("HOME", "/home/someone");

    qputenv("TARVEL_REGISTRY", "/tmp/elsewhere.conf");
    qputenv("XDG_CONFIG_HOME", "/cfg");
    EXPECT_EQ(Registry::standardPath(), QStringLiteral("/tmp/elsewhere.conf"));
    qputenv("TARVEL_REGISTRY", "");
    EXPECT_EQ(Registry::standardPath(), QStringLiteral("/cfg/tarvel/registry.conf"));
    qunsetenv("TARVEL_REGISTRY");
    qputenv("XDG_CONFIG_HOME", "relative/cfg");
    EXPECT_EQ(Registry::standardPath(), QStringLiteral("/home/someone/.config/tarvel/registry.conf"));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Registry::standard().filePath(), QStringLiteral("/home/someone/.config/tarvel/registry.conf"));
}

TEST(RegistryStandardPath, aTemporaryRegistryStandsInWhileItLives)
{
    const SavedVariable registryVar("TARVEL_REGISTRY");
    qputenv("TARVEL_REGISTRY", "/tmp/before.conf");
    QString path;
    {
        testsupport::TempRegistry temp;
        path = temp.path();
        EXPECT_EQ(Registry::standard().filePath(), path);
        EXPECT_FALSE(QFile::exists(path));
        Registry::standard().writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Company"),
                                        QStringLiteral("Acme"));
        EXPECT_TRUE(QFile::exists(path));
    }
    EXPECT_EQ(qEnvironmentVariable("TARVEL_REGISTRY"), QStringLiteral("/tmp/before.conf"));
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
