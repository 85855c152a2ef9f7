#include "platform/automation/createobject.h"

#include "platform/automation/classfactory.h"
#include "platform/automation/error.h"
#include "platform/automation/errorinfo.h"
#include "platform/automation/guid.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/serverentry.h"

#include "platform/registry/registry.h"
#include "platform/registry/tree.h"

#include <QFileInfo>

namespace automation {

namespace {

const QString kSource = QStringLiteral("automation");

Error notRegistered(const QString &id)
{
    return Error(Error::ClassNotRegistered, kSource, QStringLiteral("Class not registered: %1").arg(id));
}

std::shared_ptr<const registry::Tree> readRegistry()
{
    try {
        return registry::Registry::standard().current();
    } catch (const std::exception &e) {
        throw Error(Error::Failed, kSource, QString::fromUtf8(e.what()));
    }
}

std::optional<QString> defaultText(const registry::Tree &tree, const QString &path)
{
    const auto value = tree.readValue(registry::Hive::ClassesRoot, path, QString());
    if (!value || value->type() != registry::ValueType::String || value->toString().isEmpty())
        return std::nullopt;
    return value->toString();
}

// A programmatic id names one key: no key separators, no control
// characters, so that no text can lead the lookup elsewhere.
bool isProgId(const QString &text)
{
    if (text.isEmpty() || text.size() > 255)
        return false;
    for (QChar c : text) {
        if (c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

std::optional<QUuid> classIdIn(const registry::Tree &tree, const QString &progId)
{
    if (!isProgId(progId))
        return std::nullopt;
    const auto text = defaultText(tree, progId + QStringLiteral("\\CLSID"));
    return text ? parseGuid(*text) : std::nullopt;
}

ObjectRef create(const registry::Tree &tree, const QUuid &classId)
{
    const QString id = guidText(classId);
    const auto fileName = defaultText(tree, QStringLiteral("CLSID\\") + id + QStringLiteral("\\InprocServer32"));
    if (!fileName)
        throw notRegistered(id);
    // Registrations name the library by its bare file name, always found in
    // the programs' own folder.
    if (fileName->contains(u'/') || *fileName == u"." || *fileName == u"..")
        throw Error(Error::ClassNotRegistered, kSource,
                    QStringLiteral("Class %1 is registered with \"%2\", which is not a bare file name")
                        .arg(id, *fileName));
    const QString path = LibraryLoader::programsFolder() + u'/' + *fileName;
    void *handle = LibraryLoader::load(path);
    auto entry = reinterpret_cast<ClassFactoryEntry>(LibraryLoader::entryPoint(handle, ClassFactoryEntryName, path));
    const ClassFactory *factory = nullptr;
    if (entry(&classId, &factory) != 0 || !factory) {
        if (auto error = ErrorInfo::take())
            throw *error;
        throw Error(Error::ClassNotAvailable, kSource,
                    QStringLiteral("The server library \"%1\" does not make the class %2").arg(path, id));
    }
    ObjectRef object;
    try {
        object = factory->createInstance();
    } catch (...) {
        throw Error::fromCurrentException(factory->classInfo().progId());
    }
    if (!object)
        throw Error(Error::ClassNotAvailable, kSource, QStringLiteral("The class factory of %1 made no object").arg(id));
    return object;
}

} // namespace

ObjectRef createObject(const QString &classIdOrProgId)
{
    const auto registered = readRegistry();
    const registry::Tree &tree = *registered;
    if (classIdOrProgId.startsWith(u'{')) {
        const auto classId = parseGuid(classIdOrProgId);
        if (!classId)
            throw Error(Error::CannotCreateObject, kSource,
                        QStringLiteral("Invalid class string \"%1\"").arg(classIdOrProgId));
        return create(tree, *classId);
    }
    const auto classId = classIdIn(tree, classIdOrProgId);
    if (!classId)
        throw notRegistered(classIdOrProgId);
    return create(tree, *classId);
}

ObjectRef createObject(const QUuid &classId)
{
    return create(*readRegistry(), classId);
}

std::optional<QUuid> classIdOfProgId(const QString &progId)
{
    return classIdIn(*readRegistry(), progId);
}

} // namespace automation
