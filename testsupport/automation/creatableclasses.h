#pragma once

#include "platform/automation/argument.h"
#include "platform/automation/serverlibrary.h"
#include "platform/automation/variant.h"
#include "testsupport/registry/tempregistry.h"

#include <QString>

#include <optional>
#include <vector>

namespace testsupport {

// One row of a server library's table of creatable classes: the class, one
// member called by name on a new object of it (a method or a property get),
// its arguments, and the result it must give; without a result, the call
// must only not fail, and without a member the class is only made.
struct CreatableClass
{
    QString name;
    QString member;
    std::vector<automation::Argument> arguments = {};
    std::optional<automation::Variant> expected = std::nullopt;
};

// Registers the server library libraryFile of the programs' folder
// (automation::LibraryLoader::programsFolder()) into the test's temporary
// registry through its register entry point, then checks it against the
// table: the library registers exactly the classes the table names (a class
// it registers that the table does not name fails, and so does a row it does
// not register), each under its file name and its programmatic id
// "<library>.<class>"; each is created by class id (an object of that
// class) and by programmatic id (another new object of the same class), and
// the row's member is called by name on it. Creation goes through the
// loaded library, as a program's does.
void checkCreatableClasses(const TempRegistry &registry, const QString &libraryFile,
                           const std::vector<CreatableClass> &table);

// The same, and library (the server's own description of libraryFile) is
// checked beside it: every class of its type library that its factory does
// not make is neither registered nor created (Class not registered), and
// unregistering removes every key it wrote.
void checkCreatableClasses(const TempRegistry &registry, const automation::ServerLibrary &library,
                           const QString &libraryFile, const std::vector<CreatableClass> &table);

} // namespace testsupport
