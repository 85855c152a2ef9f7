#include "tools/setup/serverlibraries.h"

#include "platform/automation/libraryloader.h"
#include "platform/automation/serverentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace setup {

QStringList libraryFiles(const QString &folder)
{
    const QDir dir(folder);
    QStringList files;
    for (const QString &name : dir.entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

bool exportsRegisterEntry(const QString &libraryPath)
{
    const QFileInfo library(libraryPath);
    void *handle = automation::LibraryLoader::load(library.absoluteFilePath());
    void *entry = dlsym(handle, automation::RegisterEntryName);
    if (!entry)
        return false;
    // dlsym also looks through the libraries this one links: a plain library
    // that links a server library would otherwise pass for a server itself.
    Dl_info info{};
    if (!dladdr(entry, &info) || !info.dli_fname)
        return false;
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath() == library.canonicalFilePath();
}

} // namespace setup
