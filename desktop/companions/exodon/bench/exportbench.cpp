// The export of one template of 200 fields (on 200 definitions) and a 1 MB
// document: the exporter as the program runs it, the lists loaded afresh
// each time, against the same loads through the data service's library and
// libgsf alone writing the same elements (the document's own compound file
// made by libgsf in memory).
#include "desktop/auxlink/auxlinktypelibrary.h"
#include "desktop/companions/exodon/exporter.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/object.h"
#include "platform/automation/serverlibrary.h"
#include "services/quarry/bench/benchdatasource.h"
#include "services/quarry/core/identifiers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

namespace {

using automation::Object;

constexpr int kFields = 200;
constexpr qsizetype kContent = 1024 * 1024;

struct Data : quarrybench::BenchDataSource
{
    Data()
    {
        const QString folder = automation::LibraryLoader::programsFolder();
        automation::registerServerLibrary(folder + QStringLiteral("/libquarry.so"));
        automation::registerServerLibrary(folder + QStringLiteral("/libauxlink.so"));
        QByteArray rtf("{\\rtf1\\ansi ");
        while (rtf.size() < kContent)
            rtf += "Some text of the template's document, paragraph after paragraph.\\par ";
        rtf += '}';
        connection->Execute(QStringLiteral("Begin Transaction"));
        connection->Execute(QStringLiteral("Insert Into Document (Id, Title, Type, Status, Version, Author, "
                                           "LastUpdatedBy, Parent, Content) Values (1, 'Big', 1, 1, 1, 1, 1, 1, ?)"),
                            {rtf});
        for (qint32 i = 1; i <= kFields; ++i) {
            connection->Execute(QStringLiteral("Insert Into AvailableField (Id, Type, Source, \"Table\", Delimiter, "
                                               "Name, Size, InitialDisplay, Comment) "
                                               "Values (?, 0, 1, 0, ',', '', 100, ?, '')"),
                                {i, QStringLiteral("Prompt %1").arg(i)});
            connection->Execute(QStringLiteral("Insert Into Field (Id, DocumentId, AvailableFieldId, IsMaster, "
                                               "IsMultiLine, MasterRecordId, PartyId, Prompt, Comment, Bookmark, "
                                               "Value, Parent) Values (?, 1, ?, 0, 0, 0, 0, ?, '', ?, 'value', 0)"),
                                {i, i, QStringLiteral("Prompt %1").arg(i), QStringLiteral("Mark%1").arg(i)});
        }
        connection->Execute(QStringLiteral("Commit"));
    }
};

Data &data()
{
    static Data d;
    return d;
}

struct Loaded
{
    Object templates;
    Object definitions;
    Object aids;
};

Loaded load()
{
    Loaded l;
    l.aids = Object::create(auxlink::ids::QELMAids);
    l.templates = Object::create(quarry::clsid::clsTemplateList);
    l.templates.call("Create");
    l.templates.let("LoadAll", true);
    l.templates.call("Load");
    l.definitions = Object::create(quarry::clsid::clsAvailableFieldList);
    l.definitions.call("Create");
    l.definitions.call("Load");
    return l;
}

void BM_Export(benchmark::State &state)
{
    data();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.qlx"));
    for (auto _ : state) {
        Loaded l = load();
        exodon::Exporter exporter(l.templates, l.definitions, l.aids);
        QStringList log;
        auto root = exporter.write(path, QStringLiteral("Bench"), {{1, QStringLiteral("Big")}}, log);
        if (!root)
            state.SkipWithError("the export failed");
    }
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

void writeGsfStream(GsfOutfile *parent, const QString &name, const QByteArray &bytes)
{
    GsfOutput *s = gsf_outfile_new_child(parent, name.toLatin1().constData(), FALSE);
    gsf_output_write(s, size_t(bytes.size()), reinterpret_cast<const guint8 *>(bytes.constData()));
    gsf_output_close(s);
    g_object_unref(s);
}

GsfOutfile *gsfStorage(GsfOutfile *parent, const char *name)
{
    return GSF_OUTFILE(gsf_outfile_new_child(parent, name, TRUE));
}

void closeGsf(GsfOutfile *storage)
{
    gsf_output_close(GSF_OUTPUT(storage));
    g_object_unref(storage);
}

QByteArray linesOf(const QStringList &values)
{
    return docfile::toWindows1252(exodon::lines(values));
}

QString text(const automation::Variant &v)
{
    return v.isEmptyOrNull() ? QString() : v.toString();
}

void BM_LoadsAndGsfAlone(benchmark::State &state)
{
    data();
    gsf_init();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.qlx"));
    for (auto _ : state) {
        Loaded l = load();
        const Object templ(l.templates.get("ItemWithId", {qint32(1)}));
        const Object fields(templ.get("FieldList"));
        GsfOutput *sink = gsf_output_stdio_new(QFile::encodeName(path).constData(), nullptr);
        GsfOutfile *root = gsf_outfile_msole_new(sink);
        g_object_unref(sink);
        writeGsfStream(root, QStringLiteral("Properties"), linesOf({"Bench", "now", "Big"}));
        GsfOutfile *storage = gsfStorage(root, "Big");
        writeGsfStream(storage, QStringLiteral("Information"), linesOf({"Big", "1", "200", "0", "0"}));
        GsfOutfile *fieldStorage = gsfStorage(storage, "TemplateFields");
        QList<qint32> ids;
        const qint32 n = fields.get("Count").toInt32();
        for (qint32 i = 1; i <= n; ++i) {
            const Object f(fields.get("ItemWithIndex", {qint16(i)}));
            writeGsfStream(fieldStorage, QStringLiteral("Field_") + text(f.get("ID")),
                           linesOf({text(f.get("Document")), text(f.get("ID")), text(f.get("AvailableFieldID")), "No",
                                    "No", text(f.get("MasterID")), text(f.get("PartyID")), text(f.get("Prompt")),
                                    text(f.get("Value")), text(f.get("Bookmark")), text(f.get("Parent")),
                                    text(f.get("Comment"))}));
            ids << f.get("AvailableFieldID").toInt32();
        }
        closeGsf(fieldStorage);
        GsfOutfile *definitionStorage = gsfStorage(storage, "AvailableFields");
        for (const qint32 id : std::as_const(ids)) {
            const Object d(l.definitions.get("ItemWithId", {id}));
            writeGsfStream(definitionStorage, QStringLiteral("AField_%1").arg(id),
                           linesOf({text(d.get("ID")), text(d.get("FieldType")), text(d.get("Source")),
                                    text(d.get("Table")), text(d.get("FieldDelimiter")), text(d.get("FieldName")),
                                    text(d.get("Size")), text(d.get("InitialDisplay"))}));
        }
        closeGsf(definitionStorage);
        benchmark::DoNotOptimize(Object(templ.get("XRefList")).get("Count"));
        benchmark::DoNotOptimize(Object(templ.get("GlossaryList")).get("Count"));
        closeGsf(gsfStorage(storage, "TemplateXrefs"));
        closeGsf(gsfStorage(storage, "TemplateGlossaries"));
        // The document's own compound file, made in memory.
        const QByteArray document = templ.get("Content").toBytes();
        GsfOutput *memory = gsf_output_memory_new();
        GsfOutfile *object = gsf_outfile_msole_new(memory);
        writeGsfStream(object, QStringLiteral("CONTENTS"), document);
        gsf_output_close(GSF_OUTPUT(object));
        g_object_unref(object);
        const auto size = gsf_output_size(memory);
        QByteArray content(12, '\0');
        qToLittleEndian<quint32>(exodon::EmbeddedSignature, content.data());
        qToLittleEndian<quint32>(exodon::ContentAspect, content.data() + 4);
        qToLittleEndian<quint32>(quint32(size), content.data() + 8);
        content += QByteArray(reinterpret_cast<const char *>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory))),
                              qsizetype(size));
        g_object_unref(memory);
        writeGsfStream(storage, QStringLiteral("Content"), content);
        closeGsf(storage);
        closeGsf(root);
    }
}
BENCHMARK(BM_LoadsAndGsfAlone)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
