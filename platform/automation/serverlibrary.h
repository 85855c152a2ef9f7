#pragma once

#include "platform/automation/classfactory.h"
#include "platform/automation/classinfo.h"
#include "platform/automation/serverentry.h"
#include "platform/automation/typelibrary.h"

#include <QString>
#include <QUuid>

#include <memory>
#include <vector>

namespace registry {
class Tree;
}

namespace automation {

// Registers the server library at libraryPath: loads it (once per process)
// and calls its register entry point, which writes its classes into the
// registry (the file of registry::Registry::standard()). Throws Error.
void registerServerLibrary(const QString &libraryPath);
// The reverse: calls the library's unregister entry point.
void unregisterServerLibrary(const QString &libraryPath);

// What a server library is to the automation layer: its type library and
// the classes its factory makes. Only classes listed here are registered,
// so no class id leads to a library that cannot make its object.
//
//     const automation::ServerLibrary &serverLibrary()
//     {
//         static const automation::ServerLibrary library(typeLibrary(), {
//             automation::ServerLibrary::creatable<clsType>(),
//         });
//         return library;
//     }
//     TARVEL_SERVER_ENTRY_POINTS(serverLibrary)
class ServerLibrary
{
public:
    struct Creatable
    {
        const ClassInfo &(*classInfo)();
        ObjectRef (*create)();
    };

    template <typename T>
    static Creatable creatable()
    {
        return Creatable{&T::automationClass, []() -> ObjectRef { return std::make_shared<T>(); }};
    }

    // What a library registers beyond its classes (the word server's ".doc"
    // document class). Each runs inside the transaction of the register or
    // unregister entry, after the classes are written or removed, and gets
    // the library's own path as it was loaded. OwnEntries{} has none.
    struct OwnEntries
    {
        void (*write)(registry::Tree &tree, const QString &libraryPath);
        void (*remove)(registry::Tree &tree, const QString &libraryPath);
    };

    // Every creatable class must be a class of the type library (else
    // std::logic_error, which the entry points report as their failure).
    ServerLibrary(const TypeLibrary &library, std::vector<Creatable> classes, OwnEntries ownEntries = {});
    ~ServerLibrary();

    ServerLibrary(const ServerLibrary &) = delete;
    ServerLibrary &operator=(const ServerLibrary &) = delete;

    const TypeLibrary &typeLibrary() const { return m_library; }
    // The factory of a creatable class, or nullptr.
    const ClassFactory *classFactory(const QUuid &classId) const;

    // The registry edits of registering under fileName ("libquarry.so"),
    // below HKEY_CLASSES_ROOT:
    //   CLSID\{class id}                  = programmatic id
    //   CLSID\{class id}\InprocServer32   = file name, ThreadingModel = Apartment
    //   CLSID\{class id}\ProgID           = programmatic id
    //   CLSID\{class id}\TypeLib          = {library id}
    //   <programmatic id>\CLSID           = {class id}
    //   Interface\{interface id}          = interface name, \TypeLib = {library id}
    //   TypeLib\{library id}\<version>    = library name, \<locale>\linux = file name
    // Keys of the library's classes that are not creatable are removed.
    void registerClasses(registry::Tree &tree, const QString &fileName) const;
    // Removes every key of the library's classes, interfaces and type library.
    void unregisterClasses(registry::Tree &tree) const;

    // The bodies of the exported entry points (see serverentry.h).
    static qint32 registerEntry(ServerLibraryGetter library, const void *addressInLibrary) noexcept;
    static qint32 unregisterEntry(ServerLibraryGetter library) noexcept;
    static qint32 classFactoryEntry(ServerLibraryGetter library, const QUuid *classId,
                                    const ClassFactory **factory) noexcept;

private:
    const TypeLibrary &m_library;
    std::vector<std::unique_ptr<ClassFactory>> m_factories;
    OwnEntries m_ownEntries;
};

} // namespace automation
