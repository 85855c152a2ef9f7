#include "platform/automation/libraryloader.h"

#include "platform/automation/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace automation {

namespace {

const QString kSource = QStringLiteral("automation");

std::mutex g_mutex;

std::map<QString, void *> &loaded()
{
    static std::map<QString, void *> libraries;
    return libraries;
}

} // namespace

QString LibraryLoader::programsFolder()
{
    const QString named = qEnvironmentVariable("TARVEL_BIN_DIR");
    if (!named.isEmpty())
        return QDir::cleanPath(named);
    // The running program's file does not move while it runs; asked for at
    // every object made, so it is looked up once.
    static const QString own = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    return own;
}

void *LibraryLoader::load(const QString &path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    const QString key = canonical.isEmpty() ? file.absoluteFilePath() : canonical;
    std::lock_guard lock(g_mutex);
    auto &libraries = loaded();
    if (auto it = libraries.find(key); it != libraries.end())
        return it->second;
    if (!file.isFile())
        throw Error(Error::ModuleNotFound, kSource,
                    QStringLiteral("The server library \"%1\" does not exist").arg(file.absoluteFilePath()));
    void *handle = dlopen(QFile::encodeName(key).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *reason = dlerror();
        throw Error(Error::ModuleNotFound, kSource,
                    QStringLiteral("The server library \"%1\" cannot be loaded: %2")
                        .arg(key, QString::fromLocal8Bit(reason ? reason : "unknown reason")));
    }
    libraries.emplace(key, handle);
    return handle;
}

void *LibraryLoader::entryPoint(void *handle, const char *name, const QString &path)
{
    std::lock_guard lock(g_mutex); // dlerror is one state for the process
    dlerror();
    void *symbol = dlsym(handle, name);
    if (!symbol)
        throw Error(Error::EntryPointNotFound, kSource,
                    QStringLiteral("The server library \"%1\" has no entry point %2")
                        .arg(path, QString::fromLatin1(name)));
    return symbol;
}

} // namespace automation
