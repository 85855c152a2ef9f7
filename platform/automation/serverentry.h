#pragma once

#include "platform/automation/classfactory.h"

#include <QUuid>

// The entry points every server library exports, by these names, as
// extern "C" functions. Each returns 0 for success, or an error number with
// the error record left in automation::ErrorInfo for its caller.
//
//   tarvel_server_register()    writes the library's class ids, interface
//                               ids, programmatic ids and type library into
//                               the registry, under the library's file name
//   tarvel_server_unregister()  removes them again
//   tarvel_server_class_factory(classId, &factory)
//                               the factory of one of its classes
//
// A library defines them with one line, naming a function that returns its
// automation::ServerLibrary:
//
//     TARVEL_SERVER_ENTRY_POINTS(quarry::serverLibrary)

namespace automation {

class ServerLibrary;

inline constexpr char RegisterEntryName[] = "tarvel_server_register";
inline constexpr char UnregisterEntryName[] = "tarvel_server_unregister";
inline constexpr char ClassFactoryEntryName[] = "tarvel_server_class_factory";

using RegisterEntry = qint32 (*)();
using UnregisterEntry = qint32 (*)();
using ClassFactoryEntry = qint32 (*)(const QUuid *classId, const ClassFactory **factory);

using ServerLibraryGetter = const ServerLibrary &(*)();

} // namespace automation

#define TARVEL_SERVER_ENTRY_POINTS(libraryGetter) \
    extern "C" __attribute__((visibility("default"))) qint32 tarvel_server_register() \
    { \
        return ::automation::ServerLibrary::registerEntry(&libraryGetter, \
                                                          reinterpret_cast<const void *>(&tarvel_server_register)); \
    } \
    extern "C" __attribute__((visibility("default"))) qint32 tarvel_server_unregister() \
    { \
        return ::automation::ServerLibrary::unregisterEntry(&libraryGetter); \
    } \
    extern "C" __attribute__((visibility("default"))) qint32 \
    tarvel_server_class_factory(const QUuid *classId, const ::automation::ClassFactory **factory) \
    { \
        return ::automation::ServerLibrary::classFactoryEntry(&libraryGetter, classId, factory); \
    }
