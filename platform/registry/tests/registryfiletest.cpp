// The file on disk: failures that must lose nothing, its mode and owner,
// what others plant beside it, links to it, waiting for its lock, and
// several programs (or threads) writing it at once.

#include "platform/registry/filelock.h"
#include "platform/registry/log.h"
#include "platform/registry/registry.h"
#include "testsupport/core/casename.h"
#include "testsupport/core/filemodes.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/registry/tempregistry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;
using registry::Error;
using registry::FileLock;
using registry::Hive;
using registry::Registry;
using registry::Value;
using testsupport::modeOf;
using testsupport::ScopedUmask;
using testsupport::strangerUid;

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

QByteArray name(const QString &path)
{
    return QFile::encodeName(path);
}

// What stands at path itself, links not followed; st_mode 0 when nothing.
struct stat entryAt(const QString &path)
{
    struct stat info
    {};
    if (::lstat(name(path).constData(), &info) != 0)
        info.st_mode = 0;
    return info;
}

QString linkText(const QString &path)
{
    char text[4096];
    const ssize_t n = ::readlink(name(path).constData(), text, sizeof text);
    return n < 0 ? QString() : QFile::decodeName(QByteArray(text, n));
}

// Runs op and returns the registry::Error it must raise.
template <typename Op>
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
{};

TEST_P(RegistryFailedWrite, isAnErrorAndLeavesTheOldFileIntact)
{
    reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("anna"));
    const QByteArray before = readAll(temp.path());
    const QString obstacle = temp.path() + QString::fromUtf8(GetParam());
    QFile::remove(obstacle);
    ASSERT_TRUE(QDir().mkdir(obstacle));

    const Error e = raised(
        [&] { reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("bert")); });
    EXPECT_EQ(e.kind(), Error::Kind::Io);
    EXPECT_TRUE(e.message().contains(temp.path())) << e.what();
    EXPECT_TRUE(e.message().contains(obstacle)) << e.what();
    EXPECT_EQ(readAll(temp.path()), before);
    EXPECT_EQ(reg.readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username")),
              Value(QStringLiteral("anna")));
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
    const Error onWrite = raised(
        [&] { reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("anna")); });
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

// The store's folders and files come out the same whatever the umask.
class RegistryUnderUmask : public RegistryFileTest, public ::testing::WithParamInterface<mode_t>
{};

TEST_P(RegistryUnderUmask, madeFoldersAreTheOwnersAndFilesTheOwnersOnly)
{
    const QString existing = temp.folder() + QStringLiteral("/existing");
    ASSERT_TRUE(QDir().mkdir(existing));
    ASSERT_EQ(::chmod(name(existing).constData(), 0755), 0);
    const ScopedUmask mask(GetParam());
    const Registry r(existing + QStringLiteral("/made/alsoMade/registry.conf"));
    for (const char *password : {"scrambled", "changed"}) {
        r.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Password"), QString::fromUtf8(password));
        EXPECT_EQ(modeOf(existing), 0755u) << "a folder that was there is left as it was";
        EXPECT_EQ(modeOf(existing + QStringLiteral("/made")), 0700u);
        EXPECT_EQ(modeOf(existing + QStringLiteral("/made/alsoMade")), 0700u);
        // The file is the renamed temporary file: its mode is that file's.
        EXPECT_EQ(modeOf(r.filePath()), 0600u);
        EXPECT_EQ(modeOf(r.filePath() + QStringLiteral(".lock")), 0600u);
    }
    EXPECT_EQ(r.readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Password")),
              Value(QStringLiteral("changed")));
}

INSTANTIATE_TEST_SUITE_P(Umasks, RegistryUnderUmask, ::testing::Values(mode_t(0000), mode_t(0022), mode_t(0277)),
                         [](const auto &info) { return "umask" + QString::number(info.param, 8).toStdString(); });

// A registry file or lock file that is not the user's alone.
struct Refusal
{
    const char *what;
    const char *suffix; // "" for the registry file itself
    bool stranger;      // owned by strangerUid; else mode says who may write
    mode_t mode;
};
TARVEL_PRINT_BY_WHAT(Refusal)

const Refusal refusals[] = {
    {"fileOfAnotherUser", "", true, 0600},       {"fileWritableByItsGroup", "", false, 0620},
    {"fileWritableByOthers", "", false, 0606},   {"lockOfAnotherUser", ".lock", true, 0600},
    {"lockWritableByAll", ".lock", false, 0666},
};

class RegistryRefusal : public RegistryFileTest, public ::testing::WithParamInterface<Refusal>
{};

TEST_P(RegistryRefusal, isAnErrorNamingTheFileThatIsLeftAsItWas)
{
    const Refusal &c = GetParam();
    reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("anna"));
    const QByteArray before = readAll(temp.path());
    const QString file = temp.path() + QString::fromUtf8(c.suffix);
    if (c.stranger)
        ASSERT_EQ(::chown(name(file).constData(), strangerUid, strangerUid), 0);
    else
        ASSERT_EQ(::chmod(name(file).constData(), c.mode), 0);

    const Error onWrite = raised(
        [&] { reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("bert")); });
    EXPECT_EQ(onWrite.kind(), Error::Kind::Unsafe) << onWrite.what();
    EXPECT_EQ(onWrite.filePath(), temp.path());
    EXPECT_TRUE(onWrite.message().contains(QStringLiteral("\"%1\"").arg(file))) << onWrite.what();
    EXPECT_EQ(readAll(temp.path()), before);
    EXPECT_EQ(entryAt(file).st_uid, c.stranger ? strangerUid : ::geteuid()) << "a refused file is never replaced";
    EXPECT_EQ(modeOf(file), unsigned(c.mode));

    if (QByteArray(c.suffix).isEmpty()) {
        // Class registrations name libraries to load: such a file is not read either.
        const Error onRead = raised([&] { reg.readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username")); });
        EXPECT_EQ(onRead.kind(), Error::Kind::Unsafe) << onRead.what();
    } else {
        // Readers take no lock.
        EXPECT_EQ(reg.readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username")),
                  Value(QStringLiteral("anna")));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RegistryRefusal, ::testing::ValuesIn(refusals), TARVEL_CASE_NAMES);

// Something planted at the temporary or lock name, which only the store
// itself may make.
struct Planted
{
    enum How { LinkToAFile, DanglingLink, SecondNameOfAFile, StrangersFile, NamedPipe };
    const char *what;
    const char *suffix;
    How how;
};
TARVEL_PRINT_BY_WHAT(Planted)

const Planted plantings[] = {
    {"tmpLinkToAFile", ".tmp", Planted::LinkToAFile},
    {"tmpDanglingLink", ".tmp", Planted::DanglingLink},
    {"tmpSecondNameOfAFile", ".tmp", Planted::SecondNameOfAFile},
    {"tmpStrangersFile", ".tmp", Planted::StrangersFile},
    {"tmpNamedPipe", ".tmp", Planted::NamedPipe},
    {"lockLinkToAFile", ".lock", Planted::LinkToAFile},
    {"lockDanglingLink", ".lock", Planted::DanglingLink},
    {"lockSecondNameOfAFile", ".lock", Planted::SecondNameOfAFile},
    {"lockNamedPipe", ".lock", Planted::NamedPipe},
};

class RegistryPlanted : public RegistryFileTest, public ::testing::WithParamInterface<Planted>
{};

TEST_P(RegistryPlanted, isRemovedWithoutTouchingWhatItLeadsTo)
{
    const Planted &c = GetParam();
    reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("anna"));
    const QString planted = temp.path() + QString::fromUtf8(c.suffix);
    QFile::remove(planted);
    const QString victim = temp.folder() + QStringLiteral("/victim");
    const QByteArray victimBytes = "someone else's\n";
    if (c.how != Planted::DanglingLink) {
        writeFile(victim, victimBytes);
        ASSERT_EQ(::chmod(name(victim).constData(), 0640), 0);
    }
    switch (c.how) {
    case Planted::LinkToAFile:
    case Planted::DanglingLink:
        ASSERT_EQ(::symlink(name(victim).constData(), name(planted).constData()), 0);
        break;
    case Planted::SecondNameOfAFile:
        ASSERT_EQ(::link(name(victim).constData(), name(planted).constData()), 0);
        break;
    case Planted::StrangersFile:
        writeFile(planted, "stranger's\n");
        ASSERT_EQ(::chown(name(planted).constData(), strangerUid, strangerUid), 0);
        break;
    case Planted::NamedPipe:
        ASSERT_EQ(::mkfifo(name(planted).constData(), 0600), 0);
        break;
    }

    // Not only the next write: every later one.
    for (const char *user : {"bert", "carl"}) {
        EXPECT_NO_THROW(
            reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QString::fromUtf8(user)));
    }
    EXPECT_EQ(reg.readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username")),
              Value(QStringLiteral("carl")));
    if (c.how == Planted::DanglingLink) {
        EXPECT_EQ(entryAt(victim).st_mode, 0u) << "a dangling link's target is not created";
    } else {
        EXPECT_EQ(readAll(victim), victimBytes);
        EXPECT_EQ(modeOf(victim), 0640u);
    }
    const struct stat now = entryAt(planted);
    if (QByteArray(c.suffix) == ".tmp") {
        EXPECT_EQ(now.st_mode, 0u) << "the temporary name is renamed away";
    } else {
        EXPECT_TRUE(S_ISREG(now.st_mode));
        EXPECT_EQ(now.st_nlink, 1u);
        EXPECT_EQ(now.st_uid, ::geteuid());
        EXPECT_EQ(now.st_mode & 07777, 0600u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RegistryPlanted, ::testing::ValuesIn(plantings), TARVEL_CASE_NAMES);

// The registry file as a symbolic link, as a user's dotfiles make it.
struct Linked
{
    const char *what;
    // Each link: its name in the folder and its text ("@" stands for the
    // folder); the first is the registry file.
    std::vector<std::pair<const char *, const char *>> links;
    const char *target; // in the folder
    bool targetExists;
};
TARVEL_PRINT_BY_WHAT(Linked)

const Linked linkings[] = {
    {"absoluteLink", {{"registry.conf", "@/dotfiles/registry.conf"}}, "dotfiles/registry.conf", true},
    {"relativeLink", {{"registry.conf", "dotfiles/registry.conf"}}, "dotfiles/registry.conf", true},
    {"chainOfLinks",
     {{"registry.conf", "middle.conf"}, {"middle.conf", "@/dotfiles/link.conf"}, {"dotfiles/link.conf", "registry.conf"}},
     "dotfiles/registry.conf",
     true},
    {"danglingLink", {{"registry.conf", "dotfiles/registry.conf"}}, "dotfiles/registry.conf", false},
    {"danglingLinkIntoAMissingFolder",
     {{"registry.conf", "dotfiles/new/registry.conf"}},
     "dotfiles/new/registry.conf",
     false},
};

class RegistryLinked : public RegistryFileTest, public ::testing::WithParamInterface<Linked>
{};

TEST_P(RegistryLinked, writesTheTargetAtomicallyAndKeepsTheLinks)
{
    const Linked &c = GetParam();
    const QString folder = temp.folder();
    const QString target = folder + u'/' + QString::fromUtf8(c.target);
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/dotfiles")));
    if (c.targetExists)
        Registry(target).writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("anna"));
    for (const auto &[linkName, text] : c.links) {
        const QString linkText = QString::fromUtf8(text).replace(QStringLiteral("@"), folder);
        ASSERT_EQ(::symlink(name(linkText).constData(), name(folder + u'/' + QString::fromUtf8(linkName)).constData()),
                  0);
    }

    for (const char *password : {"scrambled", "changed"})
        reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Password"), QString::fromUtf8(password));

    for (const auto &[linkName, text] : c.links) {
        const QString link = folder + u'/' + QString::fromUtf8(linkName);
        EXPECT_TRUE(S_ISLNK(entryAt(link).st_mode)) << linkName;
        EXPECT_EQ(linkText(link), QString::fromUtf8(text).replace(QStringLiteral("@"), folder)) << linkName;
    }
    EXPECT_TRUE(S_ISREG(entryAt(target).st_mode));
    EXPECT_EQ(modeOf(target), 0600u);
    const Registry direct(target);
    EXPECT_EQ(direct.readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Password")),
              Value(QStringLiteral("changed")));
    EXPECT_EQ(direct.readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username")).has_value(), c.targetExists);
    EXPECT_EQ(reg.readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Password")),
              Value(QStringLiteral("changed")));
    // Lock and temporary file beside the target, which every path to it shares.
    EXPECT_TRUE(S_ISREG(entryAt(target + QStringLiteral(".lock")).st_mode));
    EXPECT_EQ(entryAt(target + QStringLiteral(".tmp")).st_mode, 0u);
    EXPECT_EQ(entryAt(temp.path() + QStringLiteral(".lock")).st_mode, 0u);
    EXPECT_EQ(entryAt(temp.path() + QStringLiteral(".tmp")).st_mode, 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RegistryLinked, ::testing::ValuesIn(linkings), TARVEL_CASE_NAMES);

TEST_F(RegistryFileTest, aLoopOfLinksIsAnError)
{
    ASSERT_EQ(::symlink("loop.conf", name(temp.path()).constData()), 0);
    ASSERT_EQ(::symlink("registry.conf", name(temp.folder() + QStringLiteral("/loop.conf")).constData()), 0);
    const Error e = raised(
        [&] { reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("anna")); });
    EXPECT_EQ(e.kind(), Error::Kind::Io);
    EXPECT_TRUE(e.message().contains(temp.path())) << e.what();
    EXPECT_THROW(reg.keyExists(Hive::LocalMachine, settingsKey), Error);
    EXPECT_TRUE(S_ISLNK(entryAt(temp.path()).st_mode));
}

// A shorter wait for the lock, for one test.
class ScopedWaitLimit
{
public:
    explicit ScopedWaitLimit(std::chrono::milliseconds limit) : m_previous(FileLock::setWaitLimit(limit)) {}
    ~ScopedWaitLimit() { FileLock::setWaitLimit(m_previous); }

private:
    std::chrono::milliseconds m_previous;
};

// A second program holding the lock until released: with the store's own
// lock, or with a process-owned fcntl lock as another tool might take it.
class LockingChild
{
public:
    LockingChild(const QString &lockPath, const QString &ownerPath, bool processLock)
    {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            char status = 'E';
            try {
                std::optional<FileLock> held;
                if (processLock) {
                    const int fd = ::open(name(lockPath).constData(), O_RDWR | O_CREAT, 0600);
                    struct flock range
                    {};
                    range.l_type = F_WRLCK;
                    range.l_whence = SEEK_SET;
                    if (fd >= 0 && ::fcntl(fd, F_SETLK, &range) == 0)
                        status = 'R';
                } else {
                    held.emplace(lockPath, ownerPath);
                    status = 'R';
                }
                if (::write(ready[1], &status, 1) == 1) {
                    char byte;
                    // Returns when the test closes its end.
                    [[maybe_unused]] const ssize_t n = ::read(release[0], &byte, 1);
                }
            } catch (...) {
                [[maybe_unused]] const ssize_t n = ::write(ready[1], &status, 1);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release = release[1];
        char status = 0;
        m_ready = m_pid > 0 && ::read(ready[0], &status, 1) == 1 && status == 'R';
        ::close(ready[0]);
    }
    ~LockingChild() { release(); }

    bool ready() const { return m_ready; }
    pid_t pid() const { return m_pid; }
    void release()
    {
        if (m_release < 0)
            return;
        ::close(m_release);
        m_release = -1;
        int status = 0;
        if (m_pid > 0)
            ::waitpid(m_pid, &status, 0);
    }

private:
    pid_t m_pid = -1;
    int m_release = -1;
    bool m_ready = false;
};

struct LockHolder
{
    enum Who { ChildWithTheStoresLock, ChildWithAProcessLock, ThisProgram };
    const char *what;
    Who who;
};
TARVEL_PRINT_BY_WHAT(LockHolder)

const LockHolder lockHolders[] = {
    {"childWithTheStoresLock", LockHolder::ChildWithTheStoresLock},
    {"childWithAProcessLock", LockHolder::ChildWithAProcessLock},
    // Another open of the lock file in this program, as another thread has.
    {"thisProgram", LockHolder::ThisProgram},
};

class RegistryLockWait : public RegistryFileTest, public ::testing::WithParamInterface<LockHolder>
{};

TEST_P(RegistryLockWait, endsAtTheLimitNamingTheLockAndItsHolder)
{
    const LockHolder &c = GetParam();
    constexpr auto limit = 300ms;
    const ScopedWaitLimit shorter(limit);
    reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("anna"));
    const QString lock = temp.path() + QStringLiteral(".lock");
    std::optional<LockingChild> child;
    std::optional<FileLock> own;
    pid_t holder = ::getpid();
    if (c.who == LockHolder::ThisProgram) {
        own.emplace(lock, temp.path());
    } else {
        child.emplace(lock, temp.path(), c.who == LockHolder::ChildWithAProcessLock);
        ASSERT_TRUE(child->ready());
        holder = child->pid();
    }

    const auto start = std::chrono::steady_clock::now();
    const Error e = raised(
        [&] { reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("bert")); });
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(e.kind(), Error::Kind::Io);
    EXPECT_TRUE(e.message().contains(QStringLiteral("\"%1\"").arg(lock))) << e.what();
    EXPECT_TRUE(e.message().contains(QStringLiteral("process %1 ").arg(holder))) << e.what();
    EXPECT_GE(waited, limit);
    EXPECT_LT(waited, limit + 3s);

    child.reset();
    own.reset();
    reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username"), QStringLiteral("bert"));
    EXPECT_EQ(reg.readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username")),
              Value(QStringLiteral("bert")));
}

INSTANTIATE_TEST_SUITE_P(Holders, RegistryLockWait, ::testing::ValuesIn(lockHolders), TARVEL_CASE_NAMES);

TEST(RegistryLockLimit, isAFewSeconds)
{
    EXPECT_GE(FileLock::defaultWaitLimit, 2s);
    EXPECT_LE(FileLock::defaultWaitLimit, 10s);
    EXPECT_EQ(FileLock::waitLimit(), FileLock::defaultWaitLimit);
}

// The messages of the store's category, caught while the object lives.
class CaughtMessages
{
public:
    CaughtMessages() : m_previous(qInstallMessageHandler(&CaughtMessages::handle)) { s_caught.clear(); }
    ~CaughtMessages() { qInstallMessageHandler(m_previous); }

    const QStringList &messages() const { return s_caught; }

private:
    static void handle(QtMsgType, const QMessageLogContext &context, const QString &text)
    {
        if (context.category && QByteArray(context.category) == registry::lcRegistry().categoryName())
            s_caught.append(text);
    }

    static inline QStringList s_caught;
    QtMessageHandler m_previous;
};

TEST_F(RegistryFileTest, logsWhatItClearsAndRefusesOnlyWhenAskedAndNeverAValue)
{
    const QString secret = QStringLiteral("s3cret-Passw0rd");
    const QString planted = temp.path() + QStringLiteral(".tmp");
    const QString victim = temp.folder() + QStringLiteral("/victim");
    const auto plantAndWrite = [&](const QString &password) {
        ASSERT_EQ(::symlink(name(victim).constData(), name(planted).constData()), 0);
        reg.writeValue(Hive::LocalMachine, settingsKey, QStringLiteral("Password"), password);
    };
    const CaughtMessages caught;

    plantAndWrite(secret);
    EXPECT_EQ(caught.messages(), QStringList()) << "off unless enabled";

    QLoggingCategory::setFilterRules(QStringLiteral("tarvel.registry=true"));
    plantAndWrite(secret + QStringLiteral("2"));
    ASSERT_EQ(::chmod(name(temp.path()).constData(), 0666), 0);
    EXPECT_THROW(reg.readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Password")), Error);
    QLoggingCategory::setFilterRules(QString());

    ASSERT_EQ(caught.messages().size(), 2) << caught.messages().join(u'\n');
    EXPECT_TRUE(caught.messages()[0].contains(planted)) << caught.messages()[0];
    EXPECT_TRUE(caught.messages()[1].contains(temp.path())) << caught.messages()[1];
    for (const QString &message : caught.messages())
        EXPECT_FALSE(message.contains(secret)) << message;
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

// The parsed content is kept in memory while the file stays the same; what
// another program does to the file must still be seen at the very next read.
struct OutsideChange
{
    const char *what;
    bool aged; // the file last modified long before it was read
    void (*change)(const QString &path);
};
TARVEL_PRINT_BY_WHAT(OutsideChange)

const QByteArray annaFile = "[HKEY_LOCAL_MACHINE\\Software\\TarvelV2]\n\"Username\"=sz:\"anna\"\n";
const QByteArray bertFile = "[HKEY_LOCAL_MACHINE\\Software\\TarvelV2]\n\"Username\"=sz:\"bert\"\n";

void setModified(const QString &path, time_t secondsAgo)
{
    struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - secondsAgo, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, name(path).constData(), times, 0), 0);
}

// Same size, same file, written in place within the same clock tick: its
// modification time stays as it was.
void rewriteInPlace(const QString &path)
{
    struct stat old
    {};
    ASSERT_EQ(::stat(name(path).constData(), &old), 0);
    writeFile(path, bertFile);
    const struct timespec times[2] = {{0, UTIME_OMIT}, old.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, name(path).constData(), times, 0), 0);
}

// Same size and modification time, but a new file renamed over the old one,
// as every program of the suite writes it.
void replaceKeepingTheTime(const QString &path)
{
    struct stat old
    {};
    ASSERT_EQ(::stat(name(path).constData(), &old), 0);
    writeFile(path + QStringLiteral(".new"), bertFile);
    ASSERT_EQ(::chmod(name(path + QStringLiteral(".new")).constData(), 0600), 0);
    const struct timespec times[2] = {{0, UTIME_OMIT}, old.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, name(path + QStringLiteral(".new")).constData(), times, 0), 0);
    ASSERT_EQ(::rename(name(path + QStringLiteral(".new")).constData(), name(path).constData()), 0);
}

// In place, the clock moved on.
void rewriteLater(const QString &path)
{
    writeFile(path, bertFile);
    setModified(path, 0);
}

const OutsideChange outsideChanges[] = {
    {"rewrittenInPlaceInTheSameTick", false, rewriteInPlace},
    {"replacedKeepingSizeAndTime", true, replaceKeepingTheTime},
    {"rewrittenInPlaceLater", true, rewriteLater},
};

class RegistryOutsideChange : public RegistryFileTest, public ::testing::WithParamInterface<OutsideChange>
{};

TEST_P(RegistryOutsideChange, isSeenAtTheNextRead)
{
    const OutsideChange &c = GetParam();
    writeFile(temp.path(), annaFile);
    ASSERT_EQ(::chmod(name(temp.path()).constData(), 0600), 0);
    if (c.aged)
        setModified(temp.path(), 60);
    const auto first = reg.current();
    EXPECT_EQ(reg.current(), first) << "an unchanged file is served from memory";
    EXPECT_EQ(reg.readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username")),
              Value(QStringLiteral("anna")));

    c.change(temp.path());

    EXPECT_EQ(reg.readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username")),
              Value(QStringLiteral("bert")));
    EXPECT_EQ(Registry(temp.path()).snapshot().readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username")),
              Value(QStringLiteral("bert")));
    EXPECT_EQ(first->readValue(Hive::LocalMachine, settingsKey, QStringLiteral("Username")),
              Value(QStringLiteral("anna")))
        << "a reading already taken stays as it was";
}

INSTANTIATE_TEST_SUITE_P(Cases, RegistryOutsideChange, ::testing::ValuesIn(outsideChanges), TARVEL_CASE_NAMES);

TEST_F(RegistryFileTest, whatThisProgramWritesOrRemovesIsSeenAtOnce)
{
    const QString name = QStringLiteral("Username");
    reg.writeValue(Hive::LocalMachine, settingsKey, name, QStringLiteral("anna"));
    const Registry other(temp.path());
    EXPECT_EQ(other.readValue(Hive::LocalMachine, settingsKey, name), Value(QStringLiteral("anna")));
    const std::optional<registry::Key> key = other.openKey(Hive::LocalMachine, settingsKey, registry::Access::Write);
    ASSERT_TRUE(key);
    key->writeValue(name, QStringLiteral("bert"));
    EXPECT_EQ(reg.readValue(Hive::LocalMachine, settingsKey, name), Value(QStringLiteral("bert")));
    EXPECT_TRUE(reg.deleteValue(Hive::LocalMachine, settingsKey, name));
    EXPECT_EQ(key->value(name), std::nullopt);

    ASSERT_EQ(::unlink(QFile::encodeName(temp.path()).constData()), 0);
    EXPECT_FALSE(reg.keyExists(Hive::LocalMachine, settingsKey)) << "a removed file is an empty registry";
}
