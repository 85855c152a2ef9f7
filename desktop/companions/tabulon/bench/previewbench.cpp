// The preview of 1,000 documents of one template, five fields each, all
// five columns chosen: the window's preview built through the data
// service's library as the program runs it (the template's document list
// and each document's field list loaded afresh), against one plain SELECT
// of the same fields through the database layer.
#include "desktop/companions/tabulon/tmainform.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/serverlibrary.h"
#include "services/quarry/bench/benchdatasource.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int kDocuments = 1000;
constexpr int kFields = 5;

struct Data : quarrybench::BenchDataSource
{
    Data()
    {
        automation::registerServerLibrary(automation::LibraryLoader::programsFolder() + QStringLiteral("/libquarry.so"));
        connection->Execute(QStringLiteral("Begin Transaction"));
        const auto document = [&](qint32 id, qint32 type, qint32 parent) {
            connection->Execute(QStringLiteral("Insert Into Document (Id, Title, Type, Status, Version, Author, "
                                               "LastUpdatedBy, Parent) Values (?, ?, ?, 1, 1, 1, 1, ?)"),
                                {id, QStringLiteral("Document %1").arg(id), type, parent});
            for (qint32 f = 1; f <= kFields; ++f)
                connection->Execute(QStringLiteral("Insert Into Field (Id, DocumentId, AvailableFieldId, IsMaster, "
                                                   "IsMultiLine, MasterRecordId, PartyId, Prompt, Comment, "
                                                   "Bookmark, Value, Parent) "
                                                   "Values (?, ?, 0, 0, 0, 0, 0, ?, '', ?, ?, 0)"),
                                    {f, id, QStringLiteral("Field %1").arg(f), QStringLiteral("Mark%1").arg(f),
                                     QStringLiteral("value %1.%2").arg(id).arg(f)});
        };
        document(1, 1, 1);
        for (qint32 id = 2; id <= kDocuments + 1; ++id)
            document(id, 0, 1);
        connection->Execute(QStringLiteral("Commit"));
    }
};

Data &data()
{
    static Data d;
    return d;
}

void BM_Preview(benchmark::State &state)
{
    data();
    QTemporaryDir folder;
    for (auto _ : state) {
        state.PauseTiming();
        tabulon::TMainForm window(folder.path());
        window.templateList()->setCurrentItem(window.templateList()->topLevelItem(0));
        window.pages()->setCurrentIndex(tabulon::TMainForm::FieldsPage);
        window.findChild<QPushButton *>(QStringLiteral("Select &All"))->click();
        window.toggleSelected(window.fieldList()->topLevelItem(0));
        window.toggleSelected(window.fieldList()->topLevelItem(0));
        window.pages()->setCurrentIndex(tabulon::TMainForm::OrderPage);
        state.ResumeTiming();
        window.pages()->setCurrentIndex(tabulon::TMainForm::PreviewPage);
        if (window.preview()->topLevelItemCount() != kDocuments)
            state.SkipWithError("the preview did not show every document");
    }
}
BENCHMARK(BM_Preview)->Unit(benchmark::kMillisecond);

void BM_PlainSelectOfTheFields(benchmark::State &state)
{
    data().timePlainSelect(state,
                           QStringLiteral(
                               "Select Field.DocumentId, Field.Prompt, Field.Value From Field Inner Join Document On "
                               "Field.DocumentId = Document.Id Where Document.Parent = 1 And Document.Type = 0 "
                               "Order By Document.Title, Field.Id"),
                           ado::adOpenForwardOnly, ado::adLockReadOnly, kDocuments * kFields, [](ado::Recordset &rs) {
                               return [&rs] { return rs.Fields(QStringLiteral("Value")).Value().toString().size(); };
                           });
}
BENCHMARK(BM_PlainSelectOfTheFields)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
