// The item commands' costs: a new document from a template of 200 fields
// and 1 MB of content, against copying the same row, bytes and field rows
// with plain statements; and a change report over 10,000 contacts, the
// sender's wait against the window's FillItemList alone.
#include "desktop/frame/errors/application.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/settings/settingsstore.h"
#include "desktop/lodestar/itemcommands.h"
#include "desktop/lodestar/tfrmmain.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/serverlibrary.h"
#include "platform/shell/launchrecorder.h"
#include "platform/shell/windowmessenger.h"
#include "services/quarry/bench/benchdatasource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace {

using automation::Variant;

constexpr int kFields = 200;
constexpr int kContentBytes = 1024 * 1024;
constexpr int kContacts = 10000;

struct Data : quarrybench::BenchDataSource
{
    Data()
    {
        registry.registry().createKey(registry::Hive::LocalMachine, QString::fromUtf16(frame::SettingsKeyPath));
        for (const char *library : {"libquarry.so", "libhearth.so"})
            automation::registerServerLibrary(automation::LibraryLoader::programsFolder() + u'/'
                                              + QString::fromLatin1(library));
        const auto run = [&](const char *sql, const QList<Variant> &values = {}) {
            connection->Execute(QString::fromLatin1(sql), values);
        };
        run("INSERT INTO Product (Id, Title, Type, Ordering) VALUES (1, 'Bench', 0, 1)");
        run("INSERT INTO Folder (Id, Title, Type, Parent, Product, Ordering) VALUES (1, 'Documents', 1, 0, 1, 1)");
        run("INSERT INTO Folder (Id, Title, Type, Parent, Product, Ordering) VALUES (2, 'Letters', 1, 1, 1, 1)");
        run("INSERT INTO Folder (Id, Title, Type, Parent, Product, Ordering) VALUES (3, 'Contacts', 5, 0, 1, 2)");
        run("INSERT INTO Folder (Id, Title, Type, Parent, Product, Ordering) VALUES (4, 'People', 5, 3, 1, 1)");
        QByteArray content("{\\rtf1 ");
        while (content.size() < kContentBytes)
            content += "The quick brown fox jumps over the lazy dog. ";
        content += "}";
        run("INSERT INTO Document (Id, Title, Type, Status, Version, Author, LastUpdatedBy, Parent, Content) "
            "VALUES (1, 'Letter', 1, 1, 1, 1, 1, 2, ?)",
            {Variant(content)});
        connection->BeginTrans();
        for (qint32 i = 1; i <= kFields; ++i) {
            run("INSERT INTO AvailableField (Id, Type, Source, [Table], Delimiter, Name, Size, InitialDisplay, "
                "Comment) VALUES (?, 1, 1, 0, ',', '', 100, ?, '')",
                {i, QStringLiteral("Field %1").arg(i)});
            run("INSERT INTO Field (Id, DocumentId, AvailableFieldId, IsMaster, IsMultiLine, MasterRecordId, "
                "PartyId, Prompt, Comment, Bookmark, Value, Parent) VALUES (?, 1, ?, 0, 0, 0, 0, ?, '', ?, '', 0)",
                {i, i, QStringLiteral("Field %1").arg(i), QStringLiteral("Field%1").arg(i)});
        }
        for (qint32 id = 1; id <= kContacts; ++id) {
            run("INSERT INTO Party (Id, Type, Name, Status, CreatedBy, LastUpdatedBy) VALUES (?, 2, 'Ann Lee', 1, 1, "
                "1)",
                {id});
            run("INSERT INTO Individual (Id, Type, FirstName, LastName, Gender, Nationality, Title, JobTitle, "
                "MaritalStatus) VALUES (?, 0, 'Ann', 'Lee', 1, 1, 1, 1, 1)",
                {id});
        }
        connection->CommitTrans();
    }
    // The documents made so far go, so that every round starts alike.
    void removeCopies() const
    {
        connection->Execute(QStringLiteral("DELETE FROM Field WHERE DocumentId <> 1"));
        connection->Execute(QStringLiteral("DELETE FROM Document WHERE Id <> 1"));
    }
};

Data &data()
{
    static Data d;
    return d;
}

// The window with its commands, the folder's tree shown and a node selected.
struct Window
{
    shell::LaunchRecorder launches; // the viewer is recorded, not started
    lodestar::TfrmMain window;
    lodestar::ItemCommands *commands = new lodestar::ItemCommands(&window);

    explicit Window(const char *folderText, const QString &nodeText)
    {
        QListWidget *group = window.currentGroupList();
        for (int i = 0; group && i < group->count(); ++i) {
            if (group->item(i)->text() == QLatin1String(folderText)) {
                group->setCurrentItem(group->item(i));
                window.showFolderTree(group->item(i)->data(lodestar::TfrmMain::KeyRole).toString());
            }
        }
        const auto found = window.trvFolderList()->findItems(nodeText, Qt::MatchExactly | Qt::MatchRecursive);
        if (!found.isEmpty())
            window.trvFolderList()->setCurrentItem(found.first());
        window.tmeTreeView()->stop();
    }
    bool ready() const { return window.trvFolderList()->currentItem() != nullptr; }
};

void BM_NewDocumentFromTemplate(benchmark::State &state)
{
    data().removeCopies();
    Window w("Documents", QStringLiteral("Letter"));
    if (!w.ready()) {
        state.SkipWithError("no template node");
        return;
    }
    for (auto _ : state) {
        w.commands->New();
        state.PauseTiming();
        data().removeCopies();
        w.window.FillItemList(w.window.trvFolderList()->currentItem());
        state.ResumeTiming();
    }
    if (w.launches.texts().size() != qsizetype(state.iterations()))
        state.SkipWithError("not every round opened its document");
}
BENCHMARK(BM_NewDocumentFromTemplate)->Unit(benchmark::kMillisecond);

// The same row, bytes and field rows copied with plain statements.
void BM_PlainCopyOfTheTemplate(benchmark::State &state)
{
    data().removeCopies();
    const ado::ConnectionPtr &c = data().connection;
    qint32 id = 1000;
    for (auto _ : state) {
        ++id;
        const auto content = data().openRows(QStringLiteral("SELECT Content FROM Document WHERE Id = 1"),
                                             ado::adOpenForwardOnly, ado::adLockReadOnly);
        c->Execute(QStringLiteral("INSERT INTO Document (Id, Title, Type, Status, Version, Author, LastUpdatedBy, "
                                  "Parent, Content) VALUES (?, 'Copy of Letter', 0, 1, 100, 1, 1, 1, ?)"),
                   {id, content->Fields(0).Value()});
        const auto fields =
            data().openRows(QStringLiteral(
                                "SELECT Id, AvailableFieldId, Prompt, Bookmark FROM Field WHERE DocumentId = 1"),
                            ado::adOpenForwardOnly, ado::adLockReadOnly);
        c->BeginTrans();
        for (; !fields->Eof(); fields->MoveNext())
            c->Execute(QStringLiteral("INSERT INTO Field (Id, DocumentId, AvailableFieldId, IsMaster, IsMultiLine, "
                                      "MasterRecordId, PartyId, Prompt, Comment, Bookmark, Value, Parent) VALUES "
                                      "(?, ?, ?, 0, 0, 0, 0, ?, '', ?, '', 0)"),
                       {fields->Fields(0).Value(), id, fields->Fields(1).Value(), fields->Fields(2).Value(),
                        fields->Fields(3).Value()});
        c->CommitTrans();
        state.PauseTiming();
        data().removeCopies();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlainCopyOfTheTemplate)->Unit(benchmark::kMillisecond);

// The list of 10,000 contacts filled again, as a change report does it.
void BM_FillContacts(benchmark::State &state)
{
    data();
    Window w("Contacts", QStringLiteral("People"));
    if (!w.ready()) {
        state.SkipWithError("no contact node");
        return;
    }
    for (auto _ : state)
        w.window.FillItemList(w.window.trvFolderList()->currentItem());
    if (w.window.lsvDocuments()->topLevelItemCount() != kContacts + 1)
        state.SkipWithError("the list does not hold every contact");
}
BENCHMARK(BM_FillContacts)->Unit(benchmark::kMillisecond);

// The contact editor's report from another thread: its wait from sending
// to the answer, which comes after the refill.
void BM_ChangeReportSendersWait(benchmark::State &state)
{
    data();
    Window w("Contacts", QStringLiteral("People"));
    if (!w.ready()) {
        state.SkipWithError("no contact node");
        return;
    }
    for (auto _ : state) {
        std::atomic<qint64> waited{-1};
        std::thread sender([&] {
            QElapsedTimer timer;
            timer.start();
            const auto result = shell::WindowMessenger::send(shell::WindowQuery::byCaption(frame::NavigatorCaption),
                                                             shell::WindowMessage{frame::WM_CONTACTS_CHANGED, 0, 0});
            waited = result.status == shell::WindowMessenger::Status::Delivered ? timer.nsecsElapsed() : 0;
        });
        while (waited.load() < 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        sender.join();
        if (waited.load() == 0) {
            state.SkipWithError("the report was not delivered");
            return;
        }
        state.SetIterationTime(double(waited.load()) / 1e9);
    }
    if (w.window.lsvDocuments()->topLevelItemCount() != kContacts + 1)
        state.SkipWithError("the list does not hold every contact");
}
BENCHMARK(BM_ChangeReportSendersWait)->UseManualTime()->Unit(benchmark::kMillisecond);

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
