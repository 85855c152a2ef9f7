#pragma once

#include "platform/automation/libraryloader.h"
#include "platform/automation/object.h"
#include "platform/automation/serverlibrary.h"

#include <QString>
#include <QUuid>

namespace service::testing {

// A fixture of the cases that reach a service as programs do: Base's data
// source and registry, and the server library File (a file name such as
// "libquarry.so") of the build's programs' folder registered there, its
// classes created by class id. The test defines TARVEL_TEST_BIN_DIR, where
// the build puts the library.
template <typename Base, const char *File>
class ByIdTest : public Base
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("TARVEL_BIN_DIR"))
            qputenv("TARVEL_BIN_DIR", TARVEL_TEST_BIN_DIR);
        Base::SetUp();
        if (this->IsSkipped())
            return;
        automation::registerServerLibrary(library());
    }
    static QString library() { return automation::LibraryLoader::programsFolder() + u'/' + QString::fromLatin1(File); }
    static automation::Object create(const QUuid &classId) { return automation::Object::create(classId); }
};

} // namespace service::testing
