#include "desktop/companions/exodon/exporter.h"

#include "platform/automation/error.h"
#include "platform/registry/error.h"
#include "platform/registry/registry.h"
#include "platform/shell/error.h"
#include "platform/shell/tempfiles.h"
#include "platform/word/automation/documentclass.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QtEndian>

namespace exodon {

using automation::Object;
using automation::Variant;
using docfile::TDocFileStorage;
using docfile::TDocFileStream;

namespace {

// The word processor's document class, for a registry that names none.
const QUuid WordDocumentClass{QStringLiteral("{00020906-0000-0000-C000-000000000046}")};

QString tr(const char *text)
{
    return QCoreApplication::translate("exodon::Exporter", text);
}

QString yesNo(const Variant &value)
{
    return value.toBool() ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString text(const Variant &value)
{
    return value.isEmptyOrNull() ? QString() : value.toString();
}

QString storageMessage(const QString &name)
{
    return QStringLiteral("Created a Template Storage [") + name + QStringLiteral("] successfully.");
}

QString failedMessage(const QString &name, const QString &reason)
{
    return QStringLiteral("Failed to export [") + name + QStringLiteral("]: ") + reason + u'.';
}

// Writes text lines into a new stream of the storage; the reason when it
// cannot.
bool writeLines(TDocFileStorage &storage, const QString &name, const QStringList &values, QString &reason)
{
    const std::unique_ptr<TDocFileStream> stream = storage.CreateStream(name, CreateMode);
    if (!stream) {
        reason = storage.LastError();
        return false;
    }
    if (stream->WriteString(lines(values)) < 0) {
        reason = stream->LastError();
        return false;
    }
    return true;
}

qint32 count(const Object &list)
{
    return list.get("Count").toInt32();
}

Object item(const Object &list, qint32 position)
{
    return Object(list.get("ItemWithIndex", {qint16(position)}));
}

} // namespace

QString lines(const QStringList &values)
{
    QString all;
    for (const QString &value : values)
        all += value + QStringLiteral("\r\n");
    return all;
}

QUuid documentClassId()
{
    try {
        const registry::Registry reg = registry::Registry::standard();
        using wordauto::documentclass::classKey;
        const auto documentClass = reg.readValue(registry::Hive::LocalMachine, wordauto::documentclass::DocKey,
                                                 QString());
        if (documentClass && !documentClass->toString().isEmpty()) {
            const auto id = reg.readValue(registry::Hive::LocalMachine,
                                          classKey(documentClass->toString()) + QStringLiteral("\\CLSID"), QString());
            if (id && !QUuid(id->toString()).isNull())
                return QUuid(id->toString());
        }
    } catch (const registry::Error &) {
        // An unreadable registry names no class; the word processor's stands.
    }
    return WordDocumentClass;
}

Exporter::Exporter(Object templates, Object definitions, Object aids)
    : m_templates(std::move(templates)), m_definitions(std::move(definitions)), m_aids(std::move(aids))
{}

std::unique_ptr<TDocFileStorage> Exporter::write(const QString &fileName, const QString &author,
                                                 const QList<SelectedTemplate> &selected, QStringList &log)
{
    QString error;
    std::unique_ptr<TDocFileStorage> root = docfile::CreateDocFile(fileName, CreateMode, &error);
    if (!root) {
        log << tr("Failed to create %1: %2.").arg(fileName, error);
        return nullptr;
    }
    root->SetClass(ExportClass);
    const QString stamp = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    log << QStringLiteral("File created on ") + stamp + QStringLiteral(" by ") + author + u'.';
    QString reason;
    if (!writeLines(*root, QStringLiteral("Properties"),
                    {author, stamp, selected.isEmpty() ? QString() : selected.first().title}, reason))
        log << failedMessage(QStringLiteral("Properties"), reason);
    else
        log << QStringLiteral("Created [Properties] Storage.");

    for (const SelectedTemplate &one : selected)
        writeTemplate(*root, one, log);
    if (!root->Commit())
        log << tr("Failed to write %1: %2.").arg(fileName, root->LastError());
    return root;
}

bool Exporter::writeTemplate(TDocFileStorage &root, const SelectedTemplate &selected, QStringList &log)
{
    QString name = selected.title;
    if (name.size() > MaxStorageName) {
        name.truncate(MaxStorageName);
        log << QStringLiteral("Chopped Storage Name to ") + name + u'.';
    }
    // Whatever fails below names the template and its reason, so the log
    // never lets a missing template pass for exported.
    const std::unique_ptr<TDocFileStorage> storage = root.CreateStorage(name, CreateMode);
    if (!storage) {
        log << failedMessage(name, root.LastError());
        return false;
    }
    log << storageMessage(name);
    storage->SetClass(ExportClass);
    try {
        const Object templ(m_templates.get("ItemWithId", {selected.id}));
        if (templ.isNothing()) {
            log << failedMessage(name, tr("the template is no longer listed"));
            return false;
        }
        QString reason;
        if (!writeLines(*storage, QStringLiteral("Information"),
                        {text(templ.get("Title")), text(templ.get("Parent")),
                         QString::number(count(Object(templ.get("FieldList")))),
                         QString::number(count(Object(templ.get("XRefList")))),
                         QString::number(count(Object(templ.get("GlossaryList"))))},
                        reason))
            log << failedMessage(name, reason);
        writeFields(*storage, templ, log);
        writeLinks(*storage, Object(templ.get("XRefList")), QStringLiteral("TemplateXrefs"), QStringLiteral("XRef_"),
                   QStringLiteral("cross references"), log);
        writeLinks(*storage, Object(templ.get("GlossaryList")), QStringLiteral("TemplateGlossaries"),
                   QStringLiteral("Glossary_"), QStringLiteral("glossary items"), log);

        const std::unique_ptr<TDocFileStream> content = storage->CreateStream(QStringLiteral("Content"), CreateMode);
        if (!content) {
            log << failedMessage(name, storage->LastError());
            return false;
        }
        QByteArray bytes;
        if (!embeddedContent(templ, bytes, reason)) {
            // The stream stays empty rather than holding another document.
            log << failedMessage(name, reason);
            return false;
        }
        if (content->WriteBytes(bytes) < 0) {
            log << failedMessage(name, content->LastError());
            return false;
        }
    } catch (const automation::Error &e) {
        log << failedMessage(name, e.description());
        return false;
    }
    return true;
}

void Exporter::writeFields(TDocFileStorage &storage, const Object &templ, QStringList &log)
{
    const std::unique_ptr<TDocFileStorage> fieldStorage = storage.CreateStorage(QStringLiteral("TemplateFields"),
                                                                                CreateMode);
    if (!fieldStorage) {
        log << failedMessage(QStringLiteral("TemplateFields"), storage.LastError());
        return;
    }
    log << storageMessage(QStringLiteral("TemplateFields"));
    const Object fields(templ.get("FieldList"));
    const qint32 fieldCount = count(fields);
    log << QStringLiteral("Storing ") + QString::number(fieldCount) + QStringLiteral(" fields.");
    // The definitions this template's fields use, once per field.
    QList<qint32> definitionIds;
    QString reason;
    for (qint32 i = 1; i <= fieldCount; ++i) {
        const Object field = item(fields, i);
        const QString streamName = QStringLiteral("Field_") + text(field.get("ID"));
        if (!writeLines(*fieldStorage, streamName,
                        {text(field.get("Document")), text(field.get("ID")), text(field.get("AvailableFieldID")),
                         yesNo(field.get("IsMaster")), yesNo(field.get("IsMultiLine")), text(field.get("MasterID")),
                         text(field.get("PartyID")), text(field.get("Prompt")), text(field.get("Value")),
                         text(field.get("Bookmark")), text(field.get("Parent")), text(field.get("Comment"))},
                        reason))
            log << failedMessage(streamName, reason);
        definitionIds << field.get("AvailableFieldID").toInt32();
    }

    const std::unique_ptr<TDocFileStorage> definitionStorage = storage.CreateStorage(QStringLiteral("AvailableFields"),
                                                                                     CreateMode);
    if (!definitionStorage) {
        log << failedMessage(QStringLiteral("AvailableFields"), storage.LastError());
        return;
    }
    log << storageMessage(QStringLiteral("AvailableFields"));
    log << QStringLiteral("Storing ") + QString::number(definitionIds.size()) + QStringLiteral(" Available Fields.");
    for (const qint32 id : std::as_const(definitionIds)) {
        const QString streamName = QStringLiteral("AField_") + QString::number(id);
        const Object definition(m_definitions.get("ItemWithId", {id}));
        if (definition.isNothing()) {
            log << failedMessage(streamName, tr("no field definition %1").arg(id));
            continue;
        }
        // An id noted twice writes its stream again, replacing the first.
        if (!writeLines(*definitionStorage, streamName,
                        {text(definition.get("ID")), text(definition.get("FieldType")), text(definition.get("Source")),
                         text(definition.get("Table")), text(definition.get("FieldDelimiter")),
                         text(definition.get("FieldName")), text(definition.get("Size")),
                         text(definition.get("InitialDisplay"))},
                        reason))
            log << failedMessage(streamName, reason);
    }
}

void Exporter::writeLinks(TDocFileStorage &storage, const Object &list, const QString &storageName,
                          const QString &prefix, const QString &what, QStringList &log)
{
    const std::unique_ptr<TDocFileStorage> linkStorage = storage.CreateStorage(storageName, CreateMode);
    if (!linkStorage) {
        log << failedMessage(storageName, storage.LastError());
        return;
    }
    log << storageMessage(storageName);
    const qint32 linkCount = count(list);
    log << QStringLiteral("Storing ") + QString::number(linkCount) + u' ' + what + u'.';
    QString reason;
    for (qint32 i = 1; i <= linkCount; ++i) {
        const QString id = text(item(list, i).get("ID"));
        if (!writeLines(*linkStorage, prefix + id, {id}, reason))
            log << failedMessage(prefix + id, reason);
    }
}

bool Exporter::embeddedContent(const Object &templ, QByteArray &bytes, QString &reason)
{
    // The document goes through a working file of its own, as the
    // transfer object moves documents, and is gone after.
    QString working;
    try {
        working = shell::TempFiles::createUnique(QStringLiteral("exo"));
    } catch (const shell::Error &e) {
        reason = e.message();
        return false;
    }
    const struct Remove
    {
        QString path;
        ~Remove() { QFile::remove(path); }
    } remove{working};

    const Variant stored = templ.get("Content");
    if (stored.isEmptyOrNull()) {
        reason = tr("the template holds no document");
        return false;
    }
    if (!m_aids.call("DocFromVariant", {stored, working}).toBool()) {
        reason = tr("its document could not be written to %1").arg(working);
        return false;
    }
    const QByteArray document = m_aids.call("DocToVariant", {working}).toBytes();

    const std::unique_ptr<TDocFileStorage> object = docfile::CreateDocMemory();
    if (!object->SetClass(documentClassId())) {
        reason = object->LastError();
        return false;
    }
    const std::unique_ptr<TDocFileStream> contents = object->CreateStream(QStringLiteral("CONTENTS"), CreateMode);
    if (!contents || contents->WriteBytes(document) < 0) {
        reason = contents ? contents->LastError() : object->LastError();
        return false;
    }
    const QByteArray compound = object->Bytes();
    if (compound.isEmpty()) {
        reason = object->LastError();
        return false;
    }
    bytes.resize(12);
    qToLittleEndian<quint32>(EmbeddedSignature, bytes.data());
    qToLittleEndian<quint32>(ContentAspect, bytes.data() + 4);
    qToLittleEndian<quint32>(quint32(compound.size()), bytes.data() + 8);
    bytes += compound;
    return true;
}

} // namespace exodon
