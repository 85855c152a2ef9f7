#include "testsupport/automation/creatableclasses.h"

#include "platform/automation/createobject.h"
#include "platform/automation/error.h"
#include "platform/automation/guid.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/object.h"
#include "testsupport/automation/variantprinter.h"
#include "testsupport/core/qtprinters.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include <span>

namespace testsupport {

namespace {

using registry::Hive;

struct Registration
{
    QString classKey; // "CLSID\{...}"
    QString progId;
};

QString libraryPath(const QString &libraryFile)
{
    return automation::LibraryLoader::programsFolder() + u'/' + libraryFile;
}

QString text(const registry::Registry &r, const QString &key)
{
    const auto value = r.readValue(Hive::ClassesRoot, key, QString());
    return value ? value->toString() : QString();
}

// The classes registered under libraryFile, by class name.
QHash<QString, Registration> registeredClasses(const registry::Registry &r, const QString &libraryFile)
{
    QHash<QString, Registration> classes;
    for (const QString &id : r.subKeys(Hive::ClassesRoot, QStringLiteral("CLSID"))) {
        const QString key = QStringLiteral("CLSID\\") + id;
        if (text(r, key + QStringLiteral("\\InprocServer32")) != libraryFile)
            continue;
        const QString progId = text(r, key + QStringLiteral("\\ProgID"));
        classes.insert(progId.section(u'.', 1), Registration{key, progId});
    }
    return classes;
}

void checkRow(const CreatableClass &row, const Registration &registration, const registry::Registry &r)
{
    SCOPED_TRACE(row.name.toStdString());
    EXPECT_EQ(text(r, registration.progId + QStringLiteral("\\CLSID")), registration.classKey.section(u'\\', 1));
    const QUuid classId(registration.classKey.section(u'\\', 1));
    try {
        const automation::Object byId = automation::Object::create(classId);
        EXPECT_EQ(byId->classInfo().name(), row.name);
        EXPECT_EQ(byId->classInfo().classId(), classId);
        const automation::Object byName = automation::Object::create(registration.progId);
        EXPECT_EQ(byName->classInfo().classId(), classId);
        EXPECT_NE(byId, byName); // a new object each time
        // A class without members (a property page) is only made.
        if (row.member.isEmpty())
            return;
        const automation::Variant result = byId->call(row.member, std::span<const automation::Argument>(row.arguments));
        if (row.expected) {
            EXPECT_EQ(result, *row.expected) << row.member.toStdString();
        }
    } catch (const automation::Error &e) {
        ADD_FAILURE() << row.member.toStdString() << " failed: " << e.description().toStdString();
    }
}

} // namespace

void checkCreatableClasses(const TempRegistry &registry, const QString &libraryFile,
                           const std::vector<CreatableClass> &table)
{
    automation::registerServerLibrary(libraryPath(libraryFile));
    const registry::Registry r = registry.registry();
    const QHash<QString, Registration> registered = registeredClasses(r, libraryFile);
    QSet<QString> named;
    for (const CreatableClass &row : table) {
        named.insert(row.name);
        const auto it = registered.constFind(row.name);
        if (it == registered.constEnd()) {
            ADD_FAILURE() << libraryFile.toStdString() << " does not register " << row.name.toStdString();
            continue;
        }
        checkRow(row, *it, r);
    }
    for (auto it = registered.constBegin(); it != registered.constEnd(); ++it) {
        if (!named.contains(it.key()))
            ADD_FAILURE() << libraryFile.toStdString() << " registers " << it.key().toStdString()
                          << ", which the table of creatable classes does not name";
    }
}

void checkCreatableClasses(const TempRegistry &registry, const automation::ServerLibrary &library,
                           const QString &libraryFile, const std::vector<CreatableClass> &table)
{
    checkCreatableClasses(registry, libraryFile, table);
    const registry::Registry r = registry.registry();
    const automation::TypeLibrary &types = library.typeLibrary();
    for (const auto &cls : types.classes()) {
        SCOPED_TRACE(cls.name.toStdString());
        const bool made = library.classFactory(cls.classId) != nullptr;
        EXPECT_EQ(r.keyExists(Hive::ClassesRoot, QStringLiteral("CLSID\\") + automation::guidText(cls.classId)), made);
        EXPECT_EQ(r.keyExists(Hive::ClassesRoot, types.progId(cls)), made);
        if (made)
            continue;
        try {
            automation::createObject(types.progId(cls));
            ADD_FAILURE() << "created, though its library does not make it";
        } catch (const automation::Error &e) {
            EXPECT_EQ(e.number(), automation::Error::ClassNotRegistered);
        }
    }
    automation::unregisterServerLibrary(libraryPath(libraryFile));
    EXPECT_FALSE(r.keyExists(Hive::ClassesRoot, QStringLiteral("TypeLib\\") + automation::guidText(types.id())));
    EXPECT_TRUE(r.subKeys(Hive::ClassesRoot, QStringLiteral("CLSID")).isEmpty());
}

} // namespace testsupport
