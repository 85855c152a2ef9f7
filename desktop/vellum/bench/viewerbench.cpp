// The viewer's load against its parts done directly, on the sample data with
// a 200-page document, and a step of Forward through a list of 50
// documents against the same parts for one document; Update of a document
// with 200 fields (both automation paths) against the same values written
// through the engine directly, and the fields grid's fill against the field
// list's load alone:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=ON
//   cmake --build build/bench --target vellum_bench
//   QT_QPA_PLATFORM=offscreen build/bench/bin/vellum_bench
#include "database/schema/schema.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/vellum/bench/benchworld.h"
#include "desktop/vellum/tfrmmain.h"
#include "platform/ado/field.h"
#include "platform/ado/recordset.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/object.h"
#include "platform/automation/serverlibrary.h"
#include "platform/word/automation/documentclass.h"
#include "platform/word/bench/benchdocuments.h"
#include "platform/word/editing/selection.h"
#include "platform/word/model/document.h"
#include "platform/word/rtf/rtfreader.h"
#include "platform/word/rtf/rtfwriter.h"
#include "platform/word/view/embedding/documentcontainer.h"
#include "services/quarry/core/identifiers.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/core/tempdir.h"
#include "testsupport/database/schemadatasource.h"
#include "testsupport/registry/tempregistry.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using automation::Object;

constexpr qint32 FieldCount = 200;

QString fieldName(qint32 i)
{
    return QStringLiteral("b00%1").arg(i, 10, 10, QLatin1Char('0'));
}

QByteArray fieldsDocument()
{
    word::Document doc;
    word::Selection sel(doc);
    for (qint32 i = 1; i <= FieldCount; ++i) {
        sel.insertText(QStringLiteral("Field %1: ").arg(i));
        word::FormField field;
        field.name = fieldName(i);
        sel.insertFormField(field, field.name);
        sel.insertParagraph();
    }
    return word::RtfWriter::write(doc);
}

// The data source, registry and temporary folder every benchmark shares.
struct World : vellumbench::ViewerWorld
{
    World()
    {
        const ado::ConnectionPtr c = connection();
        c->Execute(QStringLiteral("UPDATE Document SET Content = ? WHERE Id = 4"), {benchdocuments::pages(200)});
        // A template of its own with 50 documents of a page each, for Forward.
        for (int id = 100; id < 150; ++id)
            c->Execute(QStringLiteral("INSERT INTO Document (Id, Title, Type, Status, Version, Author, LastUpdatedBy, "
                                      "Parent, Content) VALUES (?, ?, 0, 1, 1, 3, 3, 20, ?)"),
                       {id, QStringLiteral("Bench %1").arg(id), benchdocuments::pages(1)});
        c->Execute(QStringLiteral("INSERT INTO Document (Id, Title, Type, Status, Version, Author, LastUpdatedBy, "
                                  "Parent, Content) VALUES (20, 'Bench template', 1, 1, 1, 3, 3, 2, ?)"),
                   {benchdocuments::pages(1)});
        // Document 30 of template 1 with 200 fields, each at a form field.
        c->Execute(QStringLiteral("INSERT INTO Document (Id, Title, Type, Status, Version, Author, LastUpdatedBy, "
                                  "Parent, Content) VALUES (30, 'Bench fields', 0, 1, 1, 3, 3, 1, ?)"),
                   {fieldsDocument()});
        QStringList columns;
        for (const char *name : {"Id", "DocumentId", "AvailableFieldId", "IsMaster", "IsMultiLine", "MasterRecordId",
                                 "PartyId", "Prompt", "Comment", "Bookmark", "Value", "Parent"})
            columns << database::Schema::identifier(QString::fromLatin1(name), source->engine());
        for (qint32 i = 1; i <= FieldCount; ++i)
            c->Execute(QStringLiteral("INSERT INTO Field (") + columns.join(u',')
                           + QStringLiteral(") VALUES (?, 30, 1, 0, 0, 0, 0, ?, '', ?, ?, 0)"),
                       {i, QStringLiteral("Field %1").arg(i), fieldName(i), QStringLiteral("Value %1").arg(i)});
    }
};

World &world()
{
    static World w;
    return w;
}

void removeDocFiles()
{
    QDir dir(world().tmp.path());
    for (const QString &f : dir.entryList({QStringLiteral("doc*")}, QDir::Files))
        dir.remove(f);
}

// Load steps 1 to 7 of the 200-page document.
void BM_ViewerLoad200Pages(benchmark::State &state)
{
    vellum::TfrmMain w({QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("DOCUMENT")});
    // Shown, as the direct parts' view is: both lay their pages out.
    w.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w.loadItem();
        QCoreApplication::processEvents();
    }
    removeDocFiles();
}
BENCHMARK(BM_ViewerLoad200Pages)->Unit(benchmark::kMillisecond);

// Its parts done directly: the Content read, the file write, the engine's
// read and first layout.
void directParts(const Object &item, const Object &aids, word::DocumentContainer &container, const QString &file)
{
    const automation::Variant content = item.get("Content");
    aids.call("DocFromVariant", {content, file});
    container.destroyObject();
    container.createObjectFromFile(file);
    QCoreApplication::processEvents();
}

void BM_DirectLoad200Pages(benchmark::State &state)
{
    world();
    const Object item = Object::create(quarry::clsid::clsDocument);
    const Object tmpl = Object::create(quarry::clsid::clsTemplate);
    tmpl.call("CreateStandAlone", {qint32(1)});
    const Object list(tmpl.get("DocumentList"));
    const Object doc(list.get("ItemWithId", {qint32(4)}));
    const Object aids = Object::create(QStringLiteral("Auxlink.QELMAids"));
    word::DocumentContainer container;
    container.resize(768, 429);
    container.show();
    const QString file = world().tmp.filePath(QStringLiteral("direct.DOC"));
    for (auto _ : state)
        directParts(doc, aids, container, file);
}
BENCHMARK(BM_DirectLoad200Pages)->Unit(benchmark::kMillisecond);

// One step of Forward (and back again at the end) through 50 documents.
void BM_ViewerForwardStep(benchmark::State &state)
{
    vellum::TfrmMain w({QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("DOCUMENT")});
    w.show();
    QCoreApplication::processEvents();
    bool forward = true;
    for (auto _ : state) {
        if (forward && w.listPosition() >= w.listCount())
            forward = false;
        else if (!forward && w.listPosition() <= 1)
            forward = true;
        forward ? w.goForward() : w.goBack();
        QCoreApplication::processEvents();
    }
    removeDocFiles();
}
BENCHMARK(BM_ViewerForwardStep)->Unit(benchmark::kMillisecond);

void BM_DirectStep(benchmark::State &state)
{
    world();
    const Object tmpl = Object::create(quarry::clsid::clsTemplate);
    tmpl.call("CreateStandAlone", {qint32(20)});
    const Object list(tmpl.get("DocumentList"));
    const Object aids = Object::create(QStringLiteral("Auxlink.QELMAids"));
    word::DocumentContainer container;
    container.resize(768, 429);
    container.show();
    const QString file = world().tmp.filePath(QStringLiteral("direct.DOC"));
    qint16 i = 0;
    const qint16 count = list.get("Count").toInt16();
    for (auto _ : state) {
        const Object doc(list.get("ItemWithIndex", {qint16(i++ % count + 1)}));
        directParts(doc, aids, container, file);
    }
}
BENCHMARK(BM_DirectStep)->Unit(benchmark::kMillisecond);

// Update of the 200 fields on the object-model path, or with the ".doc"
// class of the earlier word processor on the WordBasic path.
void viewerUpdate(benchmark::State &state, bool wordBasic)
{
    namespace dc = wordauto::documentclass;
    const auto r = world().registry.registry();
    if (wordBasic) {
        r.writeValue(registry::Hive::LocalMachine, dc::DocKey, QString(), dc::Word95Class);
        r.writeValue(registry::Hive::LocalMachine, dc::serverKey(dc::Word95Class), QString(),
                     automation::LibraryLoader::programsFolder() + QStringLiteral("/libwordserver.so"));
    }
    {
        vellum::TfrmMain w({QStringLiteral("30"), QStringLiteral("1"), QStringLiteral("DOCUMENT")});
        w.show();
        QCoreApplication::processEvents();
        for (auto _ : state) {
            w.updateAllFields();
            QCoreApplication::processEvents();
        }
    }
    // Back to the class the word server registers.
    r.writeValue(registry::Hive::LocalMachine, dc::DocKey, QString(), dc::Word97Class);
    removeDocFiles();
}
void BM_ViewerUpdate200FieldsObjectModel(benchmark::State &state)
{
    viewerUpdate(state, false);
}
BENCHMARK(BM_ViewerUpdate200FieldsObjectModel)->Unit(benchmark::kMillisecond);
void BM_ViewerUpdate200FieldsWordBasic(benchmark::State &state)
{
    viewerUpdate(state, true);
}
BENCHMARK(BM_ViewerUpdate200FieldsWordBasic)->Unit(benchmark::kMillisecond);

// The same values written through the engine directly: the file read, each
// result set by name, the file written, a container reloaded.
void BM_DirectUpdate200Fields(benchmark::State &state)
{
    world();
    const Object tmpl = Object::create(quarry::clsid::clsTemplate);
    tmpl.call("CreateStandAlone", {qint32(1)});
    const Object doc(Object(tmpl.get("DocumentList")).get("ItemWithId", {qint32(30)}));
    const Object fields(doc.get("FieldList"));
    const Object aids = Object::create(QStringLiteral("Auxlink.QELMAids"));
    const QString file = world().tmp.filePath(QStringLiteral("direct.DOC"));
    aids.call("DocFromVariant", {doc.get("Content"), file});
    word::DocumentContainer container;
    container.resize(768, 429);
    container.show();
    for (auto _ : state) {
        QFile in(file);
        in.open(QIODevice::ReadOnly);
        word::RtfReader reader;
        const auto document = reader.read(in.readAll());
        in.close();
        const qint32 count = fields.get("Count").toInt32();
        for (qint32 i = 1; i <= count; ++i) {
            const Object field(fields.get("ItemWithIndex", {qint16(i)}));
            document->setFieldResult(document->formFieldByName(field.get("Bookmark").toString()),
                                     field.get("Value").toString());
        }
        word::RtfWriter::writeFile(*document, file);
        container.destroyObject();
        container.createObjectFromFile(file);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_DirectUpdate200Fields)->Unit(benchmark::kMillisecond);

// The grid's fill of the 200 fields, against the field list's load alone;
// the Fields page shown, so that the fill's repaint counts.
void BM_ViewerGridFill200Fields(benchmark::State &state)
{
    vellum::TfrmMain w({QStringLiteral("30"), QStringLiteral("1"), QStringLiteral("DOCUMENT")});
    w.show();
    w.pages()->setCurrentWidget(w.fieldsPage());
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w.fillGrid();
        QCoreApplication::processEvents();
    }
    removeDocFiles();
}
BENCHMARK(BM_ViewerGridFill200Fields)->Unit(benchmark::kMillisecond);

void BM_FieldListLoad200Fields(benchmark::State &state)
{
    world();
    for (auto _ : state) {
        const Object list = Object::create(quarry::clsid::clsFieldList);
        list.call("Create");
        list.let("Document", qint32(30));
        list.call("Load");
        list.call("Destroy");
    }
}
BENCHMARK(BM_FieldListLoad200Fields)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    world();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
