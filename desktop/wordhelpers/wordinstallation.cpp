#include "desktop/wordhelpers/wordinstallation.h"

#include "desktop/frame/messages/messageboxes.h"
#include "platform/automation/error.h"
#include "platform/automation/libraryloader.h"
#include "platform/registry/registry.h"
#include "platform/shell/launch.h"
#include "platform/shell/launcher.h"
#include "platform/shell/windowmessenger.h"
#include "platform/word/automation/documentclass.h"
#include "platform/word/automation/startentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace wordhelpers {

namespace {

const QString kNotFound = QStringLiteral("Cannot find the location of you version of MicroSoft Word");

QString g_versionName;
QString g_lastKeyPath;

// The default value of a key opened read-only, or nothing when the key
// cannot be opened. A value that is no text reads as empty.
std::optional<QString> readDefault(const registry::Registry &registry, const QString &path)
{
    g_lastKeyPath = path;
    const auto key = registry.openKey(registry::Hive::LocalMachine, path, registry::Access::Read);
    if (!key)
        return std::nullopt;
    const auto value = key->value(QString());
    if (!value || value->type() != registry::ValueType::String)
        return QString();
    return value->toString();
}

bool isServerLibrary(const QString &path)
{
    const QFileInfo info(path);
    if (!info.fileName().endsWith(QLatin1String(".so")))
        return false;
    // Only a library of the suite's own folder is loaded into the program,
    // as creation loads server libraries only from there.
    return QDir(info.absolutePath()).canonicalPath()
           == QDir(automation::LibraryLoader::programsFolder()).canonicalPath();
}

void start(const QString &path)
{
    if (path.isEmpty())
        return;
    if (isServerLibrary(path)) {
        try {
            void *handle = automation::LibraryLoader::load(path);
            auto entry = reinterpret_cast<wordauto::StartEntry>(
                automation::LibraryLoader::entryPoint(handle, wordauto::StartEntryName, path));
            if (entry() != 0)
                qWarning("The word processor in \"%s\" did not start", qPrintable(path));
        } catch (const automation::Error &e) {
            qWarning("The word processor in \"%s\" did not start: %s", qPrintable(path), qPrintable(e.description()));
        }
        return;
    }
    shell::Launch launch;
    launch.text = path;
    launch.program = path;
    QString error;
    shell::Launcher::start(launch, &error);
}

// The version name the class stands for; an unknown class is warned about
// once the name is set.
void setVersionName(const QString &documentClass)
{
    if (documentClass == wordauto::documentclass::Word95Class) {
        g_versionName = WordInstallation::Word95;
    } else if (documentClass == wordauto::documentclass::Word97Class) {
        g_versionName = WordInstallation::Word97;
    } else {
        g_versionName = WordInstallation::VersionUnknown;
        frame::MessageBoxes::warning(QStringLiteral("Word version unknown"));
    }
}

// Sets the version name of the class, then reads the server path registered
// for it: nothing when the key cannot be opened. The class came from the
// registry; it names one key below Classes and never leads the lookup
// elsewhere.
std::optional<QString> serverOfClass(const registry::Registry &registry, const QString &documentClass)
{
    setVersionName(documentClass);
    if (documentClass.contains(u'\\'))
        return std::nullopt;
    return readDefault(registry, wordauto::documentclass::serverKey(documentClass));
}

} // namespace

bool WordInstallation::isWordRunning()
{
    // The word processor of the suite runs in-process: loaded into this
    // program, it is running here; another one shows its main window.
    const QString library = automation::LibraryLoader::programsFolder() + u'/'
                            + QString::fromLatin1(wordauto::ServerLibraryFile);
    if (void *handle = ::dlopen(QFile::encodeName(library).constData(), RTLD_NOW | RTLD_NOLOAD)) {
        ::dlclose(handle); // only the reference taken here
        return true;
    }
    return shell::WindowMessenger::exists(shell::WindowQuery::byClass(QString::fromLatin1(wordauto::MainWindowClass)));
}

QString WordInstallation::EnsureWordRunning()
{
    if (!isWordRunning()) {
        QString path;
        WordServerPath(path);
        start(path);
    }
    return g_versionName;
}

void WordInstallation::WordServerPath(QString &programPath)
{
    try {
        const registry::Registry registry = registry::Registry::standard();
        const auto documentClass = readDefault(registry, wordauto::documentclass::DocKey);
        if (documentClass && documentClass->isEmpty())
            return;
        const auto server = documentClass ? serverOfClass(registry, *documentClass) : std::nullopt;
        if (!server) {
            frame::MessageBoxes::error(kNotFound);
            programPath.clear();
            return;
        }
        programPath = *server;
    } catch (const registry::Error &e) {
        frame::MessageBoxes::error(e.message() + u'\r' + QStringLiteral("regRegistry := TRegistry.Create;"));
        throw;
    }
}

QString WordInstallation::versionName()
{
    return g_versionName;
}

QString WordInstallation::lastKeyPath()
{
    return g_lastKeyPath;
}

void WordInstallation::reset()
{
    g_versionName.clear();
    g_lastKeyPath.clear();
}

} // namespace wordhelpers
