// The navigator's fills over 10,000 rows and its tree of 7,000 nodes, the
// data services' share and the widgets', against plain SELECTs of the same
// rows through the database layer and against the lists' own loads.
#include "desktop/frame/errors/application.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/settings/settingsstore.h"
#include "desktop/lodestar/catalogue.h"
#include "desktop/lodestar/tfrmmain.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/object.h"
#include "platform/automation/serverlibrary.h"
#include "services/quarry/bench/benchdatasource.h"

#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using automation::Object;
using automation::Variant;

constexpr int kRows = 10000;
constexpr int kSubFolders = 2000;
constexpr int kTemplates = 5000;
constexpr qint32 kTreeFolder = 100;

struct Data : quarrybench::BenchDataSource
{
    Data()
    {
        registry.registry().createKey(registry::Hive::LocalMachine, QString::fromUtf16(frame::SettingsKeyPath));
        for (const char *library : {"libquarry.so", "libhearth.so"})
            automation::registerServerLibrary(automation::LibraryLoader::programsFolder() + u'/'
                                              + QString::fromLatin1(library));
        const auto date = Variant::date(46000);
        const auto run = [&](const char *sql, const QList<Variant> &values) {
            connection->Execute(QString::fromLatin1(sql), values);
        };
        run("INSERT INTO Product (Id, Title, Type, Ordering) VALUES (1, 'Bench', 0, 1)", {});
        // A document folder with one template of 10,000 documents; an
        // employee folder with a sub-folder; the tree's folder.
        run("INSERT INTO Folder (Id, Title, Type, Parent, Product, Ordering) VALUES (1, 'Documents', 1, 0, 1, 1)", {});
        run("INSERT INTO Folder (Id, Title, Type, Parent, Product, Ordering) VALUES (2, 'Letters', 1, 1, 1, 1)", {});
        run("INSERT INTO Folder (Id, Title, Type, Parent, Product, Ordering) VALUES (3, 'Employees', 7, 0, 1, 2)", {});
        run("INSERT INTO Folder (Id, Title, Type, Parent, Product, Ordering) VALUES (4, 'Staff', 7, 3, 1, 1)", {});
        run("INSERT INTO Folder (Id, Title, Type, Parent, Product, Ordering) VALUES (?, 'Tree', 1, 0, 1, 3)",
            {kTreeFolder});
        run("INSERT INTO Document (Id, Title, Type, Status, Version, Author, LastUpdatedBy, Parent) "
            "VALUES (1, 'Letter', 1, 1, 1, 1, 1, 2)",
            {});
        connection->BeginTrans();
        for (qint32 id = 2; id <= kRows + 1; ++id)
            run("INSERT INTO Document (Id, Title, Type, Status, Version, Author, LastUpdated, LastUpdatedBy, Parent) "
                "VALUES (?, ?, 0, 1, 1, 1, ?, 1, 1)",
                {id, QStringLiteral("Letter %1").arg(id, 5, 10, QChar(u'0')), date});
        for (qint32 id = 1; id <= kRows; ++id) {
            run("INSERT INTO Party (Id, Type, Name, Status, DateCreated, CreatedBy, LastUpdated, LastUpdatedBy) "
                "VALUES (?, 3, 'Ann Lee', 1, ?, 1, ?, 1)",
                {id, date, date});
            run("INSERT INTO Individual (Id, Type, FirstName, LastName, Gender, Nationality, DOB, Title, JobTitle, "
                "MaritalStatus) VALUES (?, 0, 'Ann', 'Lee', 1, 1, ?, 1, 1, 1)",
                {id, date});
        }
        for (qint32 i = 0; i < kSubFolders; ++i)
            run("INSERT INTO Folder (Id, Title, Type, Parent, Product, Ordering) VALUES (?, ?, 1, ?, 1, ?)",
                {1000 + i, QStringLiteral("Folder %1").arg(i, 4, 10, QChar(u'0')), kTreeFolder, i + 1});
        for (qint32 i = 0; i < kTemplates; ++i)
            run("INSERT INTO Document (Id, Title, Type, Status, Version, Author, LastUpdatedBy, Parent) "
                "VALUES (?, ?, 1, 1, 1, 1, 1, ?)",
                {100000 + i, QStringLiteral("Template %1").arg(i, 4, 10, QChar(u'0')), 1000 + i % kSubFolders});
        connection->CommitTrans();
    }
};

Data &data()
{
    static Data d;
    return d;
}

QString key(const char *prefix, qint32 id)
{
    return QStringLiteral("%1ID=%2").arg(QLatin1String(prefix)).arg(id, 8, 10, QChar(u'0'));
}

// A catalogue loaded afresh (the product list and its cached folder and
// template lists made anew).
struct FreshCatalogue
{
    lodestar::Catalogue catalogue;
    FreshCatalogue()
    {
        catalogue.createGlobal();
        catalogue.loadProducts();
    }
    ~FreshCatalogue() { catalogue.destroyProducts(); }
};

void checkLines(benchmark::State &state, qsizetype lines)
{
    if (lines != kRows + 1)
        state.SkipWithError("the list does not hold every row and the Create New line");
}

void BM_ServiceDocumentsOfATemplate(benchmark::State &state)
{
    data();
    FreshCatalogue c;
    for (auto _ : state) {
        const auto contents = c.catalogue.itemList(frame::kindTemplate, key("TE", 1), "Letter", false);
        checkLines(state, contents.lines.size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ServiceDocumentsOfATemplate)->Unit(benchmark::kMillisecond);

void BM_ServiceEmployees(benchmark::State &state)
{
    data();
    FreshCatalogue c;
    for (auto _ : state) {
        const auto contents = c.catalogue.itemList(frame::kindEmployees, QString(), "Staff", false);
        checkLines(state, contents.lines.size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ServiceEmployees)->Unit(benchmark::kMillisecond);

// The data services' own loads of the same lists, walked by nothing: what
// the navigator's fill cannot go below.
void BM_ServiceLoadDocumentList(benchmark::State &state)
{
    data();
    FreshCatalogue c;
    for (auto _ : state) {
        const Object t = Object::create(QStringLiteral("Quarry.clsTemplate"));
        t.call("CreateStandAlone", {qint32(1)});
        t.let("ShowDeleted", false);
        const Object documents(t.get("DocumentList"));
        if (documents.get("Count").toInt32() != kRows)
            state.SkipWithError("the list does not hold every document");
        t.call("Destroy");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ServiceLoadDocumentList)->Unit(benchmark::kMillisecond);

void BM_ServiceLoadPartyList(benchmark::State &state)
{
    data();
    for (auto _ : state) {
        const Object parties = Object::create(QStringLiteral("Hearth.clsPartyList"));
        parties.call("Create");
        parties.let("PartyType", qint32(3));
        parties.let("ShowDeleted", false);
        parties.call("Load");
        if (parties.get("Count").toInt32() != kRows)
            state.SkipWithError("the list does not hold every party");
        parties.call("Destroy");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ServiceLoadPartyList)->Unit(benchmark::kMillisecond);

// The window's FillItemList of a node of the folder's tree: the service and
// the widgets.
void fillInWindow(benchmark::State &state, const QString &folderKey, const QString &nodeText)
{
    data();
    lodestar::TfrmMain window;
    window.showFolderTree(folderKey);
    const auto found = window.trvFolderList()->findItems(nodeText, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty()) {
        state.SkipWithError("no such node");
        return;
    }
    for (auto _ : state) {
        window.FillItemList(found.first());
        checkLines(state, window.lsvDocuments()->topLevelItemCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_WindowDocumentsOfATemplate(benchmark::State &state)
{
    fillInWindow(state, key("FO", 1), "Letter");
}
BENCHMARK(BM_WindowDocumentsOfATemplate)->Unit(benchmark::kMillisecond);

void BM_WindowEmployees(benchmark::State &state)
{
    fillInWindow(state, key("FO", 3), "Staff");
}
BENCHMARK(BM_WindowEmployees)->Unit(benchmark::kMillisecond);

// The same rows and columns as the lists show, read by name.
void BM_PlainSelectDocuments(benchmark::State &state)
{
    data().timePlainSelect(state,
                           QStringLiteral(
                               "SELECT Id, Title, LastUpdated, Status FROM Document WHERE Parent = 1 AND Type = 0 AND "
                               "Status <> 3 ORDER BY Title"),
                           ado::adOpenForwardOnly, ado::adLockReadOnly, kRows, [](ado::Recordset &rs) {
                               return [&rs] {
                                   return qint64(rs.Fields(QStringLiteral("Id")).Value().toInt32())
                                          + rs.Fields(QStringLiteral("Title")).Value().toString().size()
                                          + qint64(rs.Fields(QStringLiteral("LastUpdated")).Value().toDate())
                                          + rs.Fields(QStringLiteral("Status")).Value().toInt32();
                               };
                           });
}
BENCHMARK(BM_PlainSelectDocuments)->Unit(benchmark::kMillisecond);

void BM_PlainSelectEmployees(benchmark::State &state)
{
    data().timePlainSelect(
        state,
        QStringLiteral("SELECT p.Id, i.LastName, i.FirstName, t.Title FROM Party p INNER JOIN Individual i ON i.Id = "
                       "p.Id LEFT JOIN Type t ON t.Grp = 1034 AND t.Id = i.JobTitle WHERE p.Type = 3 AND p.Status <> "
                       "3 ORDER BY p.Id"),
        ado::adOpenForwardOnly, ado::adLockReadOnly, kRows, [](ado::Recordset &rs) {
            return [&rs] {
                const Variant job = rs.Fields(3).Value();
                return qint64(rs.Fields(0).Value().toInt32()) + rs.Fields(1).Value().toString().size()
                       + rs.Fields(2).Value().toString().size() + (job.isNull() ? 0 : job.toString().size());
            };
        });
}
BENCHMARK(BM_PlainSelectEmployees)->Unit(benchmark::kMillisecond);

// The tree: the catalogue's walk over a fresh product list (its folder
// list and every document folder's template list loaded), against those
// loads alone walked by the lists' own members.
void BM_ServiceTree(benchmark::State &state)
{
    data();
    for (auto _ : state) {
        FreshCatalogue c;
        const auto nodes = c.catalogue.folderTree(key("PR", 1), key("FO", kTreeFolder));
        if (nodes.size() != kSubFolders + kTemplates)
            state.SkipWithError("the tree does not hold every node");
    }
}
BENCHMARK(BM_ServiceTree)->Unit(benchmark::kMillisecond);

void BM_ListsOwnLoads(benchmark::State &state)
{
    data();
    for (auto _ : state) {
        FreshCatalogue c;
        const Object folders(c.catalogue.product(key("PR", 1)).get("FolderList"));
        const qint32 n = folders.get("Count").toInt32();
        qint64 templates = 0;
        for (qint32 i = 1; i <= n; ++i) {
            const Object f(folders.get("ItemWithIndex", {qint16(i)}));
            if (f.get("FolderType").toInt32() != 1)
                continue;
            const Object list(f.get("TemplateList"));
            templates += list.get("Count").toInt32();
        }
        if (templates != kTemplates + 1)
            state.SkipWithError("the loads did not find every template");
    }
}
BENCHMARK(BM_ListsOwnLoads)->Unit(benchmark::kMillisecond);

// The widgets' share: the tree's nodes made from a catalogue that has its
// lists loaded.
void BM_WindowTreeWidgets(benchmark::State &state)
{
    data();
    lodestar::TfrmMain window;
    window.showFolderTree(key("FO", kTreeFolder));
    for (auto _ : state) {
        window.showFolderTree(key("FO", kTreeFolder));
        if (window.KeyHolders().size() != kSubFolders + kTemplates)
            state.SkipWithError("the tree does not hold every node");
    }
}
BENCHMARK(BM_WindowTreeWidgets)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    frame::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
