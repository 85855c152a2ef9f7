#pragma once

#include <QString>
#include <QStringList>

namespace setup {

// The libraries in a folder (its "*.so" files), by file name, so that every
// run takes them in the same order.
QStringList libraryFiles(const QString &folder);

// Whether the library exports the register entry point of a server library
// (automation::RegisterEntryName) itself. Loads the library; throws
// automation::Error when it cannot be loaded.
bool exportsRegisterEntry(const QString &libraryPath);

} // namespace setup
