#include "platform/automation/serverlibrary.h"

#include "platform/automation/error.h"
#include "platform/automation/errorinfo.h"
#include "platform/automation/guid.h"
#include "platform/automation/libraryloader.h"

#include "platform/registry/registry.h"
#include "platform/registry/tree.h"

#include <QFileInfo>

#include <dlfcn.h>

#include <stdexcept>

namespace automation {

namespace {

using registry::Hive;

const QString kSource = QStringLiteral("automation");

class CreatableFactory : public ClassFactory
{
public:
    explicit CreatableFactory(ServerLibrary::Creatable creatable) : m_creatable(creatable) {}
    const ClassInfo &classInfo() const override { return m_creatable.classInfo(); }
    ObjectRef createInstance() const override { return m_creatable.create(); }

private:
    ServerLibrary::Creatable m_creatable;
};

QString classKey(const TypeLibrary::Class &cls)
{
    return QStringLiteral("CLSID\\") + guidText(cls.classId);
}

QString interfaceKey(const TypeLibrary::Class &cls)
{
    return QStringLiteral("Interface\\") + guidText(cls.interfaceId);
}

QString eventInterfaceKey(const TypeLibrary::Class &cls)
{
    return QStringLiteral("Interface\\") + guidText(cls.eventInterfaceId);
}

QString typeLibraryKey(const TypeLibrary &library)
{
    return QStringLiteral("TypeLib\\") + guidText(library.id());
}

// The path the library was loaded from (the loader opens it by its
// absolute path).
QString pathOfLibrary(const void *addressInLibrary)
{
    Dl_info info{};
    if (!dladdr(addressInLibrary, &info) || !info.dli_fname)
        throw Error(Error::Failed, kSource, QStringLiteral("The server library cannot tell its own file"));
    return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
}

void callEntry(const QString &libraryPath, const char *name)
{
    void *handle = LibraryLoader::load(libraryPath);
    auto entry = reinterpret_cast<RegisterEntry>(LibraryLoader::entryPoint(handle, name, libraryPath));
    if (entry() == 0)
        return;
    if (auto error = ErrorInfo::take())
        throw *error;
    throw Error(Error::Failed, kSource,
                QStringLiteral("The entry point %1 of \"%2\" failed").arg(QString::fromLatin1(name), libraryPath));
}

} // namespace

void registerServerLibrary(const QString &libraryPath)
{
    callEntry(QFileInfo(libraryPath).absoluteFilePath(), RegisterEntryName);
}

void unregisterServerLibrary(const QString &libraryPath)
{
    callEntry(QFileInfo(libraryPath).absoluteFilePath(), UnregisterEntryName);
}

ServerLibrary::ServerLibrary(const TypeLibrary &library, std::vector<Creatable> classes, OwnEntries ownEntries)
    : m_library(library), m_ownEntries(ownEntries)
{
    for (const Creatable &c : classes) {
        const ClassInfo &info = c.classInfo();
        const TypeLibrary::Class *cls = m_library.findClass(info.classId());
        if (!cls || info.classId().isNull())
            throw std::logic_error("class " + info.name().toStdString() + " is not a class of the type library "
                                   + m_library.name().toStdString());
        m_factories.push_back(std::make_unique<CreatableFactory>(c));
    }
}

ServerLibrary::~ServerLibrary() = default;

const ClassFactory *ServerLibrary::classFactory(const QUuid &classId) const
{
    for (const auto &f : m_factories) {
        if (f->classInfo().classId() == classId)
            return f.get();
    }
    return nullptr;
}

void ServerLibrary::registerClasses(registry::Tree &tree, const QString &fileName) const
{
    unregisterClasses(tree);
    const QString libraryId = guidText(m_library.id());
    const QString version = m_library.versionText();
    const QString libraryKey = typeLibraryKey(m_library) + u'\\' + version;
    tree.writeValue(Hive::ClassesRoot, libraryKey, QString(), m_library.name());
    tree.writeValue(Hive::ClassesRoot,
                    libraryKey + u'\\' + QString::number(m_library.locale(), 16) + QStringLiteral("\\linux"), QString(),
                    fileName);
    tree.writeValue(Hive::ClassesRoot, libraryKey + QStringLiteral("\\FLAGS"), QString(), QStringLiteral("0"));

    for (const auto &f : m_factories) {
        const TypeLibrary::Class &cls = *m_library.findClass(f->classInfo().classId());
        const QString progId = m_library.progId(cls);
        const QString key = classKey(cls);
        tree.writeValue(Hive::ClassesRoot, key, QString(), progId);
        tree.writeValue(Hive::ClassesRoot, key + QStringLiteral("\\InprocServer32"), QString(), fileName);
        tree.writeValue(Hive::ClassesRoot, key + QStringLiteral("\\InprocServer32"), QStringLiteral("ThreadingModel"),
                        QStringLiteral("Apartment"));
        tree.writeValue(Hive::ClassesRoot, key + QStringLiteral("\\ProgID"), QString(), progId);
        tree.writeValue(Hive::ClassesRoot, key + QStringLiteral("\\TypeLib"), QString(), libraryId);
        tree.writeValue(Hive::ClassesRoot, progId, QString(), progId);
        tree.writeValue(Hive::ClassesRoot, progId + QStringLiteral("\\CLSID"), QString(), guidText(cls.classId));
        const QString iface = interfaceKey(cls);
        tree.writeValue(Hive::ClassesRoot, iface, QString(), cls.interfaceName);
        tree.writeValue(Hive::ClassesRoot, iface + QStringLiteral("\\TypeLib"), QString(), libraryId);
        tree.writeValue(Hive::ClassesRoot, iface + QStringLiteral("\\TypeLib"), QStringLiteral("Version"), version);
        if (!cls.eventInterfaceId.isNull()) {
            const QString events = eventInterfaceKey(cls);
            tree.writeValue(Hive::ClassesRoot, events, QString(), cls.eventInterfaceName);
            tree.writeValue(Hive::ClassesRoot, events + QStringLiteral("\\TypeLib"), QString(), libraryId);
            tree.writeValue(Hive::ClassesRoot, events + QStringLiteral("\\TypeLib"), QStringLiteral("Version"), version);
        }
    }
}

void ServerLibrary::unregisterClasses(registry::Tree &tree) const
{
    for (const TypeLibrary::Class &cls : m_library.classes()) {
        tree.deleteKey(Hive::ClassesRoot, classKey(cls));
        tree.deleteKey(Hive::ClassesRoot, interfaceKey(cls));
        if (!cls.eventInterfaceId.isNull())
            tree.deleteKey(Hive::ClassesRoot, eventInterfaceKey(cls));
        // A programmatic id that another library has taken over stays.
        const QString progId = m_library.progId(cls);
        const auto owner = tree.readValue(Hive::ClassesRoot, progId + QStringLiteral("\\CLSID"), QString());
        if (!owner || owner->type() != registry::ValueType::String || parseGuid(owner->toString()) == cls.classId)
            tree.deleteKey(Hive::ClassesRoot, progId);
    }
    tree.deleteKey(Hive::ClassesRoot, typeLibraryKey(m_library));
}

qint32 ServerLibrary::registerEntry(ServerLibraryGetter library, const void *addressInLibrary) noexcept
{
    try {
        const ServerLibrary &lib = library();
        const QString path = pathOfLibrary(addressInLibrary);
        registry::Registry::standard().transaction([&](registry::Tree &tree) {
            lib.registerClasses(tree, QFileInfo(path).fileName());
            if (lib.m_ownEntries.write)
                lib.m_ownEntries.write(tree, path);
        });
        return 0;
    } catch (...) {
        return ErrorInfo::setFromCurrentException(kSource);
    }
}

qint32 ServerLibrary::unregisterEntry(ServerLibraryGetter library) noexcept
{
    try {
        const ServerLibrary &lib = library();
        // The getter is the library's own code: its address tells the file.
        const QString path = lib.m_ownEntries.remove ? pathOfLibrary(reinterpret_cast<const void *>(library))
                                                     : QString();
        registry::Registry::standard().transaction([&](registry::Tree &tree) {
            lib.unregisterClasses(tree);
            if (lib.m_ownEntries.remove)
                lib.m_ownEntries.remove(tree, path);
        });
        return 0;
    } catch (...) {
        return ErrorInfo::setFromCurrentException(kSource);
    }
}

qint32 ServerLibrary::classFactoryEntry(ServerLibraryGetter library, const QUuid *classId,
                                        const ClassFactory **factory) noexcept
{
    try {
        if (!classId || !factory)
            throw Error(Error::InvalidProcedureCall, kSource, QStringLiteral("Invalid procedure call or argument"));
        *factory = library().classFactory(*classId);
        if (!*factory)
            throw Error(Error::ClassNotAvailable, kSource,
                        QStringLiteral("The server library does not make the class %1").arg(guidText(*classId)));
        return 0;
    } catch (...) {
        return ErrorInfo::setFromCurrentException(kSource);
    }
}

} // namespace automation
