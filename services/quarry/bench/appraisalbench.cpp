// clsAppraisal.AddAppraisal from a template of 10 groups (sections), each
// with 5 questions and under every question its level texts (auto texts),
// against inserting the same rows (the appraisal and its lines) with plain
// INSERTs through the database layer in one transaction, in one run on one
// SQLite data source. Run with 1 level text a question (5 a group) and with
// 5 a question. A pass before the timings counts the SQL statements of one
// AddAppraisal from the ODBC trace of the service's connection.
//
// Each iteration opens the template alone first (not timed) and removes
// the rows it made afterwards (not timed), so every iteration copies into
// the same table sizes.
//
// Build and run (Release, no sanitizers):
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=ON
//   cmake --build build/bench --target quarry_appraisals_bench
//   build/bench/bin/quarry_appraisals_bench
#include "services/common/bench/statementcount.h"
#include "services/quarry/appraisals/clsappraisal.h"
#include "services/quarry/appraisals/clsappraisaldetaillist.h"
#include "services/quarry/bench/benchdatasource.h"
#include "services/quarry/core/threadstate.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr qint32 kTemplate = 1;
constexpr int kGroups = 10;
constexpr int kQuestions = 5;

int linesOf(int levelTexts)
{
    return kGroups * (1 + kQuestions * (1 + levelTexts));
}

// The data source of the run: a party, and for each count of level texts
// a template (ids 1 and 2) with its tree of lines over shared texts: one
// text per group, per question, and five level texts used by every
// question.
struct Data : quarrybench::BenchDataSource
{
    Data()
    {
        connection->Execute(QStringLiteral("Insert Into Party (Id, Type, Name, Status) Values (42, 3, 'Ada', 1)"));
        qint32 text = 0;
        const auto addText = [&](qint32 kind, const QString &content) {
            connection->Execute(QStringLiteral(
                                    "Insert Into AppraisalSource (Id, Type, ReadOnly, Content) Values (?, ?, 0, ?)"),
                                {++text, kind, content});
            return text;
        };
        qint32 levels[5];
        for (int l = 0; l < 5; ++l)
            levels[l] = addText(3, QStringLiteral("Level %1: what the rating means at this level").arg(l + 1));
        qint32 line = 0;
        for (const int levelTexts : {1, 5}) {
            const qint32 templateId = templateOf(levelTexts);
            connection->Execute(QStringLiteral("Insert Into Appraisal (Id, Title, Type, ReadOnly, Parent, PartyId, "
                                               "Author, Version, Status, AppraisalFrom, AppraisalTo, LastUpdatedBy) "
                                               "Values (?, ?, 1, 0, 1, -1, 42, 1, 0, ?, ?, 42)"),
                                {templateId, QStringLiteral("Template %1").arg(levelTexts), QDate(2026, 1, 1),
                                 QDate(2026, 12, 31)});
            const auto addLine = [&](qint32 source, qint32 parent, qint32 ordering) {
                connection->Execute(QStringLiteral("Insert Into AppraisalDetail (Id, Appraisal, Source, Parent, "
                                                   "Ordering, Weighting, Score) Values (?, ?, ?, ?, ?, 1, 0)"),
                                    {++line, templateId, source, parent, ordering});
                return line;
            };
            for (int g = 1; g <= kGroups; ++g) {
                const qint32 group = addLine(addText(1, QStringLiteral("Competency group %1").arg(g)), 0, g);
                for (int q = 1; q <= kQuestions; ++q) {
                    const qint32 question =
                        addLine(addText(2,
                                        QStringLiteral("Question %1 of group %2: how well is it done?").arg(q).arg(g)),
                                group, q);
                    for (int l = 0; l < levelTexts; ++l)
                        addLine(levels[l], question, l + 1);
                }
            }
        }
        lastTemplateLine = line;
    }
    static qint32 templateOf(int levelTexts) { return levelTexts == 1 ? kTemplate : kTemplate + 1; }
    // Removes what an iteration made: every appraisal and its lines.
    void removeMade() const
    {
        connection->Execute(QStringLiteral("Delete From AppraisalDetail Where Id > ?"), {lastTemplateLine});
        connection->Execute(QStringLiteral("Delete From Appraisal Where Type = 0"));
    }
    qint32 lastTemplateLine = 0;
};

Data &data()
{
    static Data d;
    return d;
}

std::shared_ptr<quarry::clsAppraisal> openTemplate(int levelTexts)
{
    auto t = std::make_shared<quarry::clsAppraisal>();
    t->Create();
    t->CreateStandAlone(Data::templateOf(levelTexts));
    return t;
}

// One AddAppraisal; the new appraisal's id, or -1.
qint32 addAppraisal(quarry::clsAppraisal &from)
{
    qint32 author = -1;
    const auto made = from.AddAppraisal(QStringLiteral("Review of Ada"), 42, author);
    return made ? made->Id() : -1;
}

// The lines of an appraisal.
int linesOfAppraisal(qint32 id)
{
    const auto rows = data().openRows(QStringLiteral("Select count(*) From AppraisalDetail Where Appraisal = %1").arg(id),
                                      ado::adOpenForwardOnly, ado::adLockReadOnly);
    return rows->Fields(0).Value().toInt32();
}

void countStatements()
{
    data();
    const auto connection = quarry::ThreadState::qelm().Connection();
    for (const int levelTexts : {1, 5}) {
        // A first run, so that the database layer's one-time catalogue reads
        // of the tables are not counted.
        auto warm = openTemplate(levelTexts);
        addAppraisal(*warm);
        warm->Destroy();
        data().removeMade();
        auto from = openTemplate(levelTexts);
        const int statements = service::bench::countStatements(connection, [&] { addAppraisal(*from); });
        from->Destroy();
        data().removeMade();
        std::printf("SQL statements of one AddAppraisal of %d lines (%d level texts a question): %d; "
                    "the plain inserts: %d in one transaction\n",
                    linesOf(levelTexts), levelTexts, statements, 1 + linesOf(levelTexts));
    }
}

void BM_AddAppraisal(benchmark::State &state)
{
    const int levelTexts = int(state.range(0));
    data();
    for (auto _ : state) {
        state.PauseTiming();
        auto from = openTemplate(levelTexts);
        state.ResumeTiming();
        const qint32 made = addAppraisal(*from);
        state.PauseTiming();
        if (linesOfAppraisal(made) != linesOf(levelTexts))
            state.SkipWithError("the appraisal did not get every line");
        from->Destroy();
        data().removeMade();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (1 + linesOf(levelTexts)));
}
BENCHMARK(BM_AddAppraisal)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

// The same rows written by hand: the appraisal and a copy of every line of
// the template with new ids and its parents remapped, as bound INSERTs in
// one transaction (the template's lines read once, outside the timing).
void BM_PlainInserts(benchmark::State &state)
{
    const int levelTexts = int(state.range(0));
    Data &d = data();
    struct Line
    {
        qint32 id, source, parent, ordering, weighting, score;
    };
    std::vector<Line> template_;
    const auto rs = d.openRows(QStringLiteral("Select Id, Source, Parent, Ordering, Weighting, Score From "
                                              "AppraisalDetail Where Appraisal = %1 Order By Id")
                                   .arg(Data::templateOf(levelTexts)),
                               ado::adOpenForwardOnly, ado::adLockReadOnly);
    for (; !rs->Eof(); rs->MoveNext())
        template_.push_back({rs->Fields(0).Value().toInt32(), rs->Fields(1).Value().toInt32(),
                             rs->Fields(2).Value().toInt32(), rs->Fields(3).Value().toInt32(),
                             rs->Fields(4).Value().toInt32(), rs->Fields(5).Value().toInt32()});
    rs->Close();
    for (auto _ : state) {
        d.connection->BeginTrans();
        const qint32 appraisal = 1000;
        d.connection->Execute(QStringLiteral("Insert Into Appraisal (Id, Title, Type, ReadOnly, Parent, PartyId, "
                                             "Author, Version, Status, AppraisalFrom, AppraisalTo, LastUpdatedBy) "
                                             "Values (?, ?, 0, 0, ?, 42, 42, 1, 0, ?, ?, 0)"),
                              {appraisal, QStringLiteral("Review of Ada"), Data::templateOf(levelTexts),
                               automation::Variant::date(0), automation::Variant::date(0)});
        std::map<qint32, qint32> newIds;
        qint32 next = d.lastTemplateLine;
        for (const Line &l : template_) {
            const qint32 id = ++next;
            newIds[l.id] = id;
            const qint32 parent = l.parent == 0 ? 0 : newIds[l.parent];
            d.connection->Execute(QStringLiteral("Insert Into AppraisalDetail (Id, Appraisal, Source, Parent, "
                                                 "Ordering, Weighting, Score) Values (?, ?, ?, ?, ?, ?, ?)"),
                                  {id, appraisal, l.source, parent, l.ordering, l.weighting, l.score});
        }
        d.connection->CommitTrans();
        state.PauseTiming();
        if (int(template_.size()) != linesOf(levelTexts))
            state.SkipWithError("the template has not every line");
        d.removeMade();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (1 + linesOf(levelTexts)));
}
BENCHMARK(BM_PlainInserts)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    countStatements();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
