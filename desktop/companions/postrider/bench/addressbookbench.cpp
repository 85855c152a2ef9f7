// The address book over 2,000 parties with two communication paths each:
// the window made and filled (the party list loaded, every party's path
// list loaded, the rows added), against the party list's and the path
// lists' loads alone, both through the contact service's library as the
// program creates it.
#include "desktop/companions/postrider/taddressform.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/object.h"
#include "platform/automation/serverlibrary.h"
#include "services/hearth/core/identifiers.h"
#include "services/hearth/parties/_clsparty.h"
#include "services/quarry/bench/benchdatasource.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kParties = 2000;

struct Data : quarrybench::BenchDataSource
{
    Data()
    {
        automation::registerServerLibrary(automation::LibraryLoader::programsFolder() + QStringLiteral("/libhearth.so"));
        const auto date = automation::Variant::date(40000);
        connection->Execute(QStringLiteral("Begin Transaction"));
        for (qint32 id = 1; id <= kParties; ++id) {
            connection->Execute(QStringLiteral("Insert Into Party (Id, Type, Name, Status, DateCreated, CreatedBy, "
                                               "LastUpdated, LastUpdatedBy) Values (?, 2, 'Ann Lee', 1, ?, 1, ?, 1)"),
                                {id, date, date});
            connection->Execute(QStringLiteral("Insert Into Individual (Id, Type, FirstName, LastName, Gender, "
                                               "Nationality, DOB, Title, JobTitle, MaritalStatus) Values "
                                               "(?, 0, 'Ann', 'Lee', 1, 1, ?, 1, 1, 1)"),
                                {id, date});
            for (qint32 path = 0; path < 2; ++path)
                connection->Execute(QStringLiteral(
                                        "Insert Into CommPath (Id, PartyId, Type, Title) Values (?, ?, ?, ?)"),
                                    {id * 2 + path, id, path + 1,
                                     QStringLiteral("ann%1.%2@example.org").arg(id).arg(path)});
        }
        connection->Execute(QStringLiteral("Commit"));
    }
};

Data &data()
{
    static Data d;
    return d;
}

void BM_AddressBookFilled(benchmark::State &state)
{
    data();
    for (auto _ : state) {
        postrider::TAddressForm book;
        if (book.lvwAvailable->topLevelItemCount() != kParties)
            state.SkipWithError("the book did not list every party");
    }
    state.SetItemsProcessed(state.iterations() * kParties);
}
BENCHMARK(BM_AddressBookFilled)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PartyAndPathListLoadsAlone(benchmark::State &state)
{
    data();
    for (auto _ : state) {
        const auto parties = automation::Object::create(hearth::clsid::clsPartyList).as<hearth::_clsPartyList>();
        parties->Create();
        parties->letShowDeleted(false);
        parties->Load();
        qint64 paths = 0;
        const qint32 count = parties->Count();
        for (qint32 i = 1; i <= count; ++i)
            paths += parties->Item(automation::Variant(qint16(i)))->CommPathList()->Count();
        parties->Destroy();
        if (count != kParties || paths != 2 * kParties)
            state.SkipWithError("the lists did not load every row");
    }
    state.SetItemsProcessed(state.iterations() * kParties);
}
BENCHMARK(BM_PartyAndPathListLoadsAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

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
