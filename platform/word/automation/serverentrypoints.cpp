#include "platform/word/automation/applicationobject.h"
#include "platform/word/automation/documentclass.h"
#include "platform/word/automation/instance.h"
#include "platform/word/automation/startentry.h"
#include "platform/word/automation/wordbasicobject.h"
#include "platform/word/automation/wordtypelibrary.h"

#include "platform/automation/serverlibrary.h"
#include "platform/registry/tree.h"

namespace wordauto {

namespace {

using registry::Hive;

bool holds(const registry::Tree &tree, const QString &key, const QString &text)
{
    const auto value = tree.readValue(Hive::LocalMachine, key, QString());
    return value && value->type() == registry::ValueType::String && value->toString() == text;
}

// Programs find this word processor through the ".doc" document class: the
// class and its server, this library's path.
void writeDocumentClass(registry::Tree &tree, const QString &libraryPath)
{
    using namespace documentclass;
    tree.writeValue(Hive::LocalMachine, DocKey, QString(), Word97Class);
    tree.writeValue(Hive::LocalMachine, classKey(Word97Class), QString(), ClassDescription);
    tree.writeValue(Hive::LocalMachine, serverKey(Word97Class), QString(), libraryPath);
}

// Only what is still this library's goes: a class that names another
// server now, or a ".doc" that names another class, stays.
void removeDocumentClass(registry::Tree &tree, const QString &libraryPath)
{
    using namespace documentclass;
    if (!holds(tree, serverKey(Word97Class), libraryPath))
        return;
    tree.deleteKey(Hive::LocalMachine, classKey(Word97Class));
    if (holds(tree, DocKey, Word97Class))
        tree.deleteKey(Hive::LocalMachine, DocKey);
}

} // namespace

const automation::ServerLibrary &serverLibrary()
{
    static const automation::ServerLibrary
        library(typeLibrary(),
                {
                    {&WordBasicObject::basicClass,
                     []() -> automation::ObjectRef {
                         return std::make_shared<WordBasicObject>(Instance::start(), WordBasicObject::basicClass());
                     }},
                    automation::ServerLibrary::creatable<ApplicationObject>(),
                    {&WordBasicObject::applicationWordBasicClass,
                     []() -> automation::ObjectRef {
                         return std::make_shared<WordBasicObject>(Instance::start(),
                                                                  WordBasicObject::applicationWordBasicClass());
                     }},
                },
                {&writeDocumentClass, &removeDocumentClass});
    return library;
}

} // namespace wordauto

TARVEL_SERVER_ENTRY_POINTS(wordauto::serverLibrary)

// Loaded into the program, the word processor runs there: nothing more to start.
extern "C" __attribute__((visibility("default"))) int tarvel_word_start()
{
    return 0;
}
