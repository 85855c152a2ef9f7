// The file on disk: failures that must lose nothing, its mode, and several
// programs (or threads) writing it at once.

#include "platform/registry/registry.h"
#include "testsupport/registry/tempregistry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <atomic>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using registry::Error;
using registry::Hive;
using registry::Registry;
using registry::Value;

namespace {

const QString settingsKey = QStringLiteral("Software\\TarvelV2");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

unsigned modeOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

// Runs op and returns the registry::Error it must raise.
template<typename Op>
Error raised(Op op)
{
    try {
        op();
    } catch (const Error &e) {
        return e;
    }
    ADD_FAILURE() << "no registry::Error was raised";
    return Error(Error::Kind::Io, QString());
}

class RegistryFileTest : public ::testing::Test
{
protected:
    testsupport::TempRegistry temp;
    Registry reg = temp.registry();
};

TEST_F(RegistryFileTest, aCorruptFileIsAnErrorAndIsNeverOverwritten)
{
    const QByteArray corrupt = "[HKEY_LOCAL_MACHINE\\Software\\TarvelV2]\n"
                               "\"Username\"=sz:\"anna\"\n"
                               "this line is damaged\n";
    writeFile(temp.path(), corrupt);

    const Error onRead = raised([&] { reg.readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username")); });
    EXPECT_EQ(onRead.kind(), Error::Kind::Corrupt);
    EXPECT_EQ(onRead.line(), 3);
    EXPECT_TRUE(onRead.message().contains(temp.path())) << onRead.what();
    EXPECT_THROW(reg.openKey(Hive::LocalMachine, settingsKey), Error);

    bool editRan = false;
    const Error onWrite = raised([&] {
        reg.transaction([&](registry::Tree &t) {
            editRan = true;
            t.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("bert"));
        });
    });
    EXPECT_EQ(onWrite.kind(), Error::Kind::Corrupt);
    EXPECT_FALSE(editRan);
    EXPECT_THROW(reg.deleteKey(Hive::LocalMachine, settingsKey), Error);
    EXPECT_EQ(readAll(temp.path()), corrupt);
}

// Something standing where the write needs a file of its own.
class RegistryFailedWrite : public RegistryFileTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(RegistryFailedWrite, isAnErrorAndLeavesTheOldFileIntact)
{
    reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("anna"));
    const QByteArray before = readAll(temp.path());
    const QString obstacle = temp.path() + QString::fromUtf8(GetParam());
    QFile::remove(obstacle);
    ASSERT_TRUE(QDir().mkdir(obstacle));

    const Error e = raised([&] {
        reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("bert"));
    });
    EXPECT_EQ(e.kind(), Error::Kind::Io);
    EXPECT_TRUE(e.message().contains(temp.path())) << e.what();
    EXPECT_TRUE(e.message().contains(obstacle)) << e.what();
    EXPECT_EQ(readAll(temp.path()), before);
    EXPECT_EQ(reg.readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username")), Value(QStringLiteral("anna")));
    EXPECT_TRUE(QFileInfo(obstacle).isDir());
    EXPECT_EQ(QDir(temp.folder()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(),
              QString::fromUtf8(GetParam()) == QStringLiteral(".lock") ? 1 : 2)
        << "no stray files are left";
}

INSTANTIATE_TEST_SUITE_P(Obstacles, RegistryFailedWrite, ::testing::Values(".tmp", ".lock"));

TEST_F(RegistryFileTest, aFolderWhereTheFileShouldBeIsAnError)
{
    ASSERT_TRUE(QDir().mkdir(temp.path()));
    const Error onRead = raised([&] { reg.keyExists(Hive::LocalMachine, settingsKey); });
    EXPECT_EQ(onRead.kind(), Error::Kind::Io);
    EXPECT_TRUE(onRead.message().contains(temp.path())) << onRead.what();
    const Error onWrite = raised([&] {
        reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("anna"));
    });
    EXPECT_EQ(onWrite.kind(), Error::Kind::Io);
    EXPECT_TRUE(QFileInfo(temp.path()).isDir());
    EXPECT_FALSE(QFile::exists(temp.path() + QStringLiteral(".tmp")));
}

TEST_F(RegistryFileTest, aFileWhereItsFolderShouldBeIsAnError)
{
    writeFile(temp.folder() + QStringLiteral("/notafolder"), "x");
    const Registry r(temp.folder() + QStringLiteral("/notafolder/registry.conf"));
    EXPECT_EQ(raised([&] { r.keyExists(Hive::LocalMachine, settingsKey); }).kind(), Error::Kind::Io);
    const Error e = raised([&] { r.createKey(Hive::LocalMachine, settingsKey); });
    EXPECT_EQ(e.kind(), Error::Kind::Io);
    EXPECT_TRUE(e.message().contains(r.filePath())) << e.what();
    EXPECT_EQ(readAll(temp.folder() + QStringLiteral("/notafolder")), "x");
}

TEST_F(RegistryFileTest, theFileAndItsLockAreForTheOwnerOnly)
{
    reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Password"), QStringLiteral("scrambled"));
    EXPECT_EQ(modeOf(temp.path()), 0600u);
    EXPECT_EQ(modeOf(temp.path() + QStringLiteral(".lock")), 0600u);

    // A file made readable by others is narrowed again by the next write.
    ASSERT_EQ(::chmod(QFile::encodeName(temp.path()).constData(), 0644), 0);
    reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Password"), QStringLiteral("changed"));
    EXPECT_EQ(modeOf(temp.path()), 0600u);
}

TEST_F(RegistryFileTest, theFolderIsCreatedOnTheFirstWrite)
{
    const Registry r(temp.folder() + QStringLiteral("/config/tarvel/registry.conf"));
    r.createKey(Hive::LocalMachine, settingsKey);
    EXPECT_TRUE(Registry(r.filePath()).keyExists(Hive::LocalMachine, settingsKey));
}

TEST_F(RegistryFileTest, programsWritingAtOnceLoseNoUpdate)
{
    constexpr int programs = 6;
    constexpr int writesEach = 15;
    std::vector<pid_t> children;
    for (int p = 0; p < programs; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int status = 0;
            try {
                const Registry own(temp.path());
                for (int i = 0; i < writesEach; ++i) {
                    own.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("p%1-%2").arg(p).arg(i),
                                   Value::dword(quint32(i)));
                }
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(reg.valueNames(Hive::LocalMachine, settingsKey).size(), programs * writesEach);
}

TEST_F(RegistryFileTest, threadsWritingAtOnceLoseNoUpdate)
{
    constexpr int threads = 6;
    constexpr int writesEach = 15;
    std::atomic<int> failures{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            try {
                for (int i = 0; i < writesEach; ++i) {
                    // Each thread its own key under a shared parent, half of
                    // them removing what they wrote before.
                    const QString key = settingsKey + QStringLiteral("\\T%1").arg(t);
                    reg.writeValue(Hive::LocalMachine, key, QStringLiteral("v%1").arg(i), QStringLiteral("x"));
                    if (t % 2 && i > 0)
                        reg.deleteValue(Hive::LocalMachine, key, QStringLiteral("v%1").arg(i - 1));
                }
            } catch (...) {
                ++failures;
            }
        });
    }
    for (std::thread &w : workers)
        w.join();
    EXPECT_EQ(failures.load(), 0);
    const registry::Tree t = reg.snapshot();
    EXPECT_EQ(t.subKeys(Hive::LocalMachine, settingsKey).size(), threads);
    for (int i = 0; i < threads; ++i) {
        EXPECT_EQ(t.valueNames(Hive::LocalMachine, settingsKey + QStringLiteral("\\T%1").arg(i)).size(),
                  i % 2 ? 1 : writesEach);
    }
}

TEST_F(RegistryFileTest, readersNeverSeeAHalfWrittenFile)
{
    // Large texts make a torn write likely to be seen, were it possible.
    const QString a(200000, u'a');
    const QString b(200000, u'b');
    reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Big"), a);
    std::atomic<bool> done{false};
    std::atomic<int> bad{0};
    std::thread reader([&] {
        const Registry own(temp.path());
        while (!done) {
            try {
                const std::optional<Value> v = own.readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Big"));
                if (!v || (v->toString() != a && v->toString() != b))
                    ++bad;
            } catch (...) {
                ++bad;
            }
        }
    });
    for (int i = 0; i < 20; ++i)
        reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Big"), i % 2 ? a : b);
    done = true;
    reader.join();
    EXPECT_EQ(bad.load(), 0);
}

} // namespace
