// What the part-2 controls add to the service calls they stand on, by class
// id from the registered libraries as hosts reach them, on one SQLite data
// source:
//   - the commit of a typed five-line address (the box left: the lines
//     parsed, each part looked up, the address written) against the same
//     writes made straight on clsAddress; before the timings, one pass of
//     each counts the SQL statements the driver runs (its trace file);
//   - Party of each control for a party with 50 rows of its kind against
//     that list's Load alone (Create, Party, Load, Destroy). Each iteration
//     switches between two such parties, so that every write loads afresh.
//
// Build and run (Release, no sanitizers):
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=ON
//   cmake --build build/bench --target tessel_details_bench
//   build/bench/bin/tessel_details_bench
#include "controls/tessel/hosting/controlsite.h"

#include "platform/automation/object.h"
#include "platform/automation/threadslots.h"
#include "services/hearth/core/identifiers.h"
#include "services/hearth/details/_clsaccount.h"
#include "services/hearth/details/_clsaddress.h"
#include "services/hearth/details/_clscommpath.h"
#include "services/hearth/details/_clsphone.h"
#include "services/hearth/details/_clsskill.h"
#include "services/quarry/bench/benchdatasource.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

namespace {

constexpr int kRows = 50;
constexpr qint32 kParties[2] = {2, 3};
const QString kTyped[2] = {QStringLiteral("1 High Street\nOld Town\nPlace number 17\nAB12 3CD\nEngland"),
                           QStringLiteral("2 Low Lane\nNew Town\nPlace number 4711\nLS1 1AB \nEngland")};

// The schema with the bench's groups of cities and counties, England, one
// party with one address, and two parties with 50 rows of every kind.
struct Data : quarrybench::BenchDataSource
{
    Data()
    {
        const QString numbers = this->numbers();
        for (const auto &[group, title] : {std::pair{1015, "Place"}, std::pair{1016, "County"}})
            connection->Execute(QStringLiteral("Insert Into Type (Id, Grp, Title, Code) Select n + (Case When n >= %1 "
                                               "Then 1 Else 0 End), %1, '%3 number ' || n, 'P' || n From %2 "
                                               "Where n <= 5000")
                                    .arg(group)
                                    .arg(numbers)
                                    .arg(QLatin1String(title)));
        const auto type = [&](qint32 id, qint32 group, const QString &title) {
            connection->Execute(QStringLiteral("Insert Into Type (Id, Grp, Title, Code) Values (?, ?, ?, '')"),
                                {id, group, title});
        };
        type(1, 1014, QStringLiteral("England"));
        for (qint32 id = 1; id <= 4; ++id) {
            type(id, 1018, QStringLiteral("Address %1").arg(id));
            type(id, 1021, QStringLiteral("Path %1").arg(id));
            type(id, 1000, QStringLiteral("Phone %1").arg(id));
            type(id, 1030, QStringLiteral("Skill %1").arg(id));
        }
        const auto date = automation::Variant::date(40000);
        for (qint32 party = 1; party <= 3; ++party)
            connection->Execute(QStringLiteral("Insert Into Party (Id, Type, Name, Status, DateCreated, CreatedBy, "
                                               "LastUpdated, LastUpdatedBy) Values (?, 3, ?, 1, ?, 1, ?, 1)"),
                                {party, QStringLiteral("Party %1").arg(party), date, date});
        connection->Execute(QStringLiteral("Insert Into Address (Id, PartyId, Type, Mailing, PostCode, Country, City, "
                                           "County, AddressText) Values (1, 1, 1, 1, '', 0, 0, 0, '')"));
        for (qint32 p = 0; p < 2; ++p) {
            const qint32 party = kParties[p];
            const QString rows = QStringLiteral("From %1 Where n <= %2").arg(numbers).arg(kRows);
            const QString id = QStringLiteral("n + %1").arg(1000 * party);
            const QString sql[] = {
                "Insert Into Address (Id, PartyId, Type, Mailing, PostCode, Country, City, County, AddressText) "
                "Select %1, %2, 1 + n % 4, 0, 'AB1 2CD', 1, n, 0, 'Street ' || n %3",
                "Insert Into CommPath (Id, PartyId, Type, Title) Select %1, %2, 1 + n % 4, 'path' || n %3",
                "Insert Into Account (Id, PartyId, Type, Heldat, HeldWith, Title, Accountnumber, Sortcode) "
                "Select %1, %2, 0, 0, 0, 'Account ' || n, 'A' || n, '40-00-00' %3",
                "Insert Into Phone (Id, PartyId, Type, AreaCode, LocalNumber, Extension, InternationalCode) "
                "Select %1, %2, 1 + n % 4, '', '555 ' || n, '', '' %3",
                "Insert Into Skill (Id, PartyId, Type, SkillList) Select %1, %2, 1030, '1,2' %3",
            };
            for (const QString &s : sql)
                connection->Execute(s.arg(id).arg(party).arg(rows));
        }
        registerLibraries({"libquarry.so", "libhearth.so", "libtessel.so"});
    }
};

Data &data()
{
    static Data d;
    return d;
}

// The address control on a shown window, its box typed into and left.
struct AddressHost
{
    QWidget window;
    QLineEdit *other;
    tessel::ControlSite site;
    QPlainTextEdit *box;

    AddressHost() : other(new QLineEdit(&window)), site(tessel::clsid::ctlAddress, &window)
    {
        site.hosted().load(tessel::PropertyBag());
        site.widget()->move(0, 30);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        site.let(tessel::dispId(2), qint32(1));
        box = site.widget()->findChild<QPlainTextEdit *>(QStringLiteral("txtAddress"));
    }
    bool commit(const QString &text)
    {
        box->setFocus();
        if (QApplication::focusWidget() != box)
            return false;
        box->setPlainText(text);
        other->setFocus();
        return true;
    }
};

// The same writes as the control's commit, made straight on the address.
struct StraightAddress
{
    std::shared_ptr<hearth::_clsAddressList> list;
    std::shared_ptr<hearth::_clsAddress> address;

    StraightAddress()
    {
        list = automation::Object::create(hearth::clsid::clsAddressList).as<hearth::_clsAddressList>();
        list->Create();
        list->letParty(1);
        list->Load();
        address = list->Item(automation::Variant(qint16(1)));
        address->AddressText(); // read once: its writes go to the row
    }
    ~StraightAddress() { list->Destroy(); }
    void write(int turn)
    {
        address->letMailingAddress(true);
        address->letCity(0);
        address->letCounty(0);
        address->letCountry(0);
        address->letPostCode(QString());
        address->letAddressText(QString());
        address->letCountry(1);
        address->letPostCode(turn == 0 ? QStringLiteral("AB12 3CD") : QStringLiteral("LS1 1AB "));
        address->letCity(turn == 0 ? 17 : 4712); // the ids past the group's own skip it
        address->letAddressText(turn == 0 ? QStringLiteral("1 High Street\r\nOld Town")
                                          : QStringLiteral("2 Low Lane\r\nNew Town"));
    }
};

void BM_AddressCommitTyped(benchmark::State &state)
{
    data();
    AddressHost host;
    int turn = 0;
    for (auto _ : state) {
        if (!host.commit(kTyped[turn++ % 2]))
            state.SkipWithError("the box did not take the focus");
    }
}
BENCHMARK(BM_AddressCommitTyped)->Unit(benchmark::kMillisecond);

void BM_AddressWritesStraight(benchmark::State &state)
{
    data();
    StraightAddress straight;
    int turn = 0;
    for (auto _ : state)
        straight.write(turn++ % 2);
}
BENCHMARK(BM_AddressWritesStraight)->Unit(benchmark::kMillisecond);

// Party of a control against its list's Load alone.
template <typename List>
void listLoad(benchmark::State &state, const QUuid &classId)
{
    data();
    int turn = 0;
    for (auto _ : state) {
        const auto list = automation::Object::create(classId).as<List>();
        list->Create();
        list->letParty(kParties[turn++ % 2]);
        list->Load();
        if (list->Count() != kRows)
            state.SkipWithError("the list did not load every row");
        list->Destroy();
    }
}

void controlParty(benchmark::State &state, const QUuid &classId, automation::DispId party,
                  const tessel::PropertyBag &design = {})
{
    data();
    QWidget window;
    tessel::ControlSite site(classId, &window);
    site.hosted().load(design);
    int turn = 0;
    for (auto _ : state)
        site.let(party, kParties[turn++ % 2]);
}

tessel::PropertyBag skillDesign()
{
    tessel::PropertyBag bag;
    bag.put(QStringLiteral("Group1"), qint32(1030));
    return bag;
}

void BM_AddressListLoad(benchmark::State &s)
{
    listLoad<hearth::_clsAddressList>(s, hearth::clsid::clsAddressList);
}
void BM_AddressParty(benchmark::State &s)
{
    controlParty(s, tessel::clsid::ctlAddress, tessel::dispId(2));
}
void BM_CommPathListLoad(benchmark::State &s)
{
    listLoad<hearth::_clsCommPathList>(s, hearth::clsid::clsCommPathList);
}
void BM_CommPathParty(benchmark::State &s)
{
    controlParty(s, tessel::clsid::ctlCommPath, tessel::dispId(0));
}
void BM_AccountListLoad(benchmark::State &s)
{
    listLoad<hearth::_clsAccountList>(s, hearth::clsid::clsAccountList);
}
void BM_BankParty(benchmark::State &s)
{
    controlParty(s, tessel::clsid::ctlBank, tessel::dispId(1));
}
void BM_PhoneListLoad(benchmark::State &s)
{
    listLoad<hearth::_clsPhoneList>(s, hearth::clsid::clsPhoneList);
}
void BM_TelephoneParty(benchmark::State &s)
{
    controlParty(s, tessel::clsid::ctlTelephone, tessel::dispId(5));
}
void BM_SkillListLoad(benchmark::State &s)
{
    listLoad<hearth::_clsSkillList>(s, hearth::clsid::clsSkillList);
}
void BM_SkillListParty(benchmark::State &s)
{
    controlParty(s, tessel::clsid::ctlSkillList, tessel::dispId(6), skillDesign());
}
BENCHMARK(BM_AddressListLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddressParty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommPathListLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommPathParty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccountListLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BankParty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhoneListLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TelephoneParty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkillListLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkillListParty)->Unit(benchmark::kMillisecond);

// The statements SQLite runs for steps(), from the SQLite driver's trace of
// the data source: the thread's service connections are made anew with the
// trace file in the data source's entry, and let go again afterwards.
int countStatements(const std::function<void()> &prepare, const std::function<void()> &steps)
{
    const QString ini = qEnvironmentVariable("ODBCINI");
    QFile file(ini);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray original = file.readAll();
    file.close();
    QTemporaryDir folder;
    const QString trace = folder.filePath(QStringLiteral("trace.sql"));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(original + "TraceFile = " + trace.toLocal8Bit() + '\n');
    file.close();
    automation::ThreadSlots::clearCurrentThread();
    if (prepare)
        prepare();
    const auto size = [&] {
        QFile t(trace);
        if (!t.open(QIODevice::ReadOnly))
            return qsizetype(0);
        return t.readAll().count(";\n");
    };
    const qsizetype before = size();
    steps();
    const qsizetype after = size();
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(original);
    file.close();
    automation::ThreadSlots::clearCurrentThread();
    return int(after - before);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    data();
    {
        std::unique_ptr<AddressHost> host;
        const int control = countStatements([&] { host = std::make_unique<AddressHost>(); },
                                            [&] { host->commit(kTyped[0]); });
        host.reset();
        data().connection->Execute(QStringLiteral("Update Address Set Mailing = 1, PostCode = '', Country = 0, "
                                                  "City = 0, County = 0, AddressText = '' Where Id = 1"));
        std::unique_ptr<StraightAddress> straight;
        const int direct = countStatements([&] { straight = std::make_unique<StraightAddress>(); },
                                           [&] { straight->write(0); });
        straight.reset();
        std::printf("SQL statements of one commit of a typed five-line address: %d; of the same writes made "
                    "straight on clsAddress: %d\n",
                    control, direct);
    }
    {
        QWidget window;
        std::unique_ptr<tessel::ControlSite> site;
        const int control = countStatements(
            [&] {
                site = std::make_unique<tessel::ControlSite>(tessel::clsid::ctlAddress, &window);
                site->hosted().load(tessel::PropertyBag());
                site->let(tessel::dispId(2), kParties[1]);
            },
            [&] { site->let(tessel::dispId(2), kParties[0]); });
        site.reset();
        const auto loadList = [] {
            const auto list = automation::Object::create(hearth::clsid::clsAddressList).as<hearth::_clsAddressList>();
            list->Create();
            list->letParty(kParties[0]);
            list->Load();
            list->Destroy();
        };
        const int load = countStatements(loadList, loadList);
        std::printf("SQL statements of the address control's Party for 50 addresses: %d; of the list's Load: %d\n",
                    control, load);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
