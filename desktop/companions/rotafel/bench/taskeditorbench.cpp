// The task editor over 10,000 tasks: the window made and shown on a task in
// the middle (the list created and loaded, the task looked up among the
// items, shown in the window with its text and drop-downs), and one step to
// the next task, against the task list's load alone, all through the data
// service's library as the program creates it. The window's and the list's
// teardown is left out of every figure.
#include "desktop/companions/rotafel/tfrmmain.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/object.h"
#include "platform/automation/serverlibrary.h"
#include "services/quarry/bench/benchdatasource.h"
#include "services/quarry/core/identifiers.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kTasks = 10000;

struct Data : quarrybench::BenchDataSource
{
    Data()
    {
        for (const char *file : {"libquarry.so", "libhearth.so", "libtessel.so"})
            automation::registerServerLibrary(automation::LibraryLoader::programsFolder() + u'/'
                                              + QString::fromLatin1(file));
        connection->Execute(QStringLiteral("Begin Transaction"));
        for (qint32 id = 1; id <= kTasks; ++id) {
            const auto start = automation::Variant::date(45000 + id / 10.0);
            connection->Execute(QStringLiteral("Insert Into Task (Id, PartyId, Type, Status, Priority, Document, "
                                               "Title, UseDate, Start, Due, Completed, Comment) Values "
                                               "(?, 0, 0, 4, 3, 0, ?, 1, ?, ?, ?, ?)"),
                                {id, QStringLiteral("Task number %1").arg(id), start, start, start,
                                 QStringLiteral("Line one of task %1\r\nLine two").arg(id)});
        }
        connection->Execute(QStringLiteral("Commit"));
    }
};

Data &data()
{
    static Data d;
    return d;
}

const QStringList middleTask{QString::number(kTasks / 2)};

void BM_EditorStartedToShown(benchmark::State &state)
{
    data();
    for (auto _ : state) {
        auto window = std::make_unique<rotafel::TfrmMain>(middleTask);
        window->show();
        if (window->position() != kTasks / 2)
            state.SkipWithError("the window did not show its task");
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorStartedToShown)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TaskListLoadAlone(benchmark::State &state)
{
    data();
    for (auto _ : state) {
        const auto list = automation::Object::create(quarry::clsid::clsTaskList);
        list.call("Create");
        list.call("Load");
        if (list.get("Count").toInt32() != kTasks)
            state.SkipWithError("the list did not load every task");
        state.PauseTiming();
        list.call("Destroy");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TaskListLoadAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OneBrowseStep(benchmark::State &state)
{
    data();
    rotafel::TfrmMain window(middleTask);
    window.show();
    bool forward = true;
    for (auto _ : state) {
        window.BrowseTask(forward);
        forward = !forward;
    }
    if (window.edtSubject->text().isEmpty())
        state.SkipWithError("no task shown");
}
BENCHMARK(BM_OneBrowseStep)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
