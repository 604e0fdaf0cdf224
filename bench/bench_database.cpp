// The database layer under a large inventory: an item lookup, a full walk and
// adding one sale line; beside the first two, SQLite's own figure for the
// same work on the same file (a prepared statement on a connection of its own).
//   build/bench/bench_database [--benchmark_filter=...]
// The inventory (100,000 items) is made once per run in a temporary folder.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "bench_setup.h"
#include "db/database.h"
#include "db/first_run.h"
#include "db/sample_inventory.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"

namespace {

constexpr int kItems = 100000;

void EnsureInventory() {
    static QTemporaryDir dir;
    static const bool made = [] {
        qv::SetDataFolder(dir.path());
        qv::InitialiseDataFolder();
        qv::FillSampleInventory(kItems);
        return true;
    }();
    (void)made;
}

// A plain SQLite connection to the inventory's file, and one prepared statement.
class PlainSqlite {
public:
    explicit PlainSqlite(const char* sql) {
        const QString file = qv::OpenDatabase(qv::DatabasePath).db().Path();
        sqlite3_open_v2(QFile::encodeName(file).constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(db_, sql, -1, &st_, nullptr);
    }
    ~PlainSqlite() {
        sqlite3_finalize(st_);
        sqlite3_close(db_);
    }
    sqlite3_stmt* st() const { return st_; }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* st_ = nullptr;
};

QString Text(sqlite3_stmt* st, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)),
                             sqlite3_column_bytes(st, column));
}

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Opener plus the first row whose item number matches, typed as a cashier
// might (lower case, blanks around it).
void BM_ItemLookup(benchmark::State& state) {
    EnsureInventory();
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(1, kItems);
    for (auto _ : state) {
        const QString typed = QStringLiteral(" item%1 ").arg(pick(rng), 6, 10, QLatin1Char('0'));
        auto t = qv::OpenInventory();
        if (!t->FindFirstKey(QStringLiteral("ItemID"), typed)) state.SkipWithError("item not found");
        benchmark::DoNotOptimize(t->Number(QStringLiteral("supplyprice")));
        t.Close();
    }
}
BENCHMARK(BM_ItemLookup)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same lookup as one prepared, indexed SQLite query.
void BM_SqliteItemLookup(benchmark::State& state) {
    EnsureInventory();
    const PlainSqlite sql(
        "SELECT supplyprice FROM Inventory WHERE upper(trim(ItemID)) = upper(trim(?1)) ORDER BY rowid LIMIT 1");
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(1, kItems);
    for (auto _ : state) {
        const QString typed = QStringLiteral(" item%1 ").arg(pick(rng), 6, 10, QLatin1Char('0'));
        const QByteArray bytes = typed.toUtf8();
        sqlite3_bind_text(sql.st(), 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(sql.st()) != SQLITE_ROW) state.SkipWithError("item not found");
        benchmark::DoNotOptimize(sqlite3_column_double(sql.st(), 0));
        sqlite3_reset(sql.st());
    }
}
BENCHMARK(BM_SqliteItemLookup)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Every row from first to last, three fields each.
void BM_FullWalk(benchmark::State& state) {
    EnsureInventory();
    long rows = 0;
    const long rssBefore = PeakRssKb();
    for (auto _ : state) {
        auto t = qv::OpenInventory();
        double sum = 0;
        for (auto& rs = t.rs(); !rs.Eof(); rs.MoveNext()) {
            sum += rs.Number(QStringLiteral("supplyprice"));
            benchmark::DoNotOptimize(rs.Text(QStringLiteral("ItemID")));
            benchmark::DoNotOptimize(rs.Text(QStringLiteral("Class")));
            ++rows;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = double(rows) / double(state.iterations());
    state.counters["peak_rss_growth_kb"] = double(PeakRssKb() - rssBefore);
}
BENCHMARK(BM_FullWalk)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same three fields of every row by a plain SELECT, text read as QString
// as the walk gives it.
void BM_SqliteFullWalk(benchmark::State& state) {
    EnsureInventory();
    const PlainSqlite sql("SELECT supplyprice, ItemID, Class FROM Inventory");
    for (auto _ : state) {
        double sum = 0;
        while (sqlite3_step(sql.st()) == SQLITE_ROW) {
            sum += sqlite3_column_double(sql.st(), 0);
            benchmark::DoNotOptimize(Text(sql.st(), 1));
            benchmark::DoNotOptimize(Text(sql.st(), 2));
        }
        sqlite3_reset(sql.st());
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SqliteFullWalk)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Opener, AddNew, the line's fields, Update, close: one sale line rung up.
void BM_AddSaleLine(benchmark::State& state) {
    EnsureInventory();
    int n = 0;
    for (auto _ : state) {
        auto t = qv::OpenLocalSalesGrid();
        t->AddNew();
        t->SetValue(QStringLiteral("itemno"), ++n);
        t->SetValue(QStringLiteral("ItemID"), QStringLiteral("ITEM000042"));
        t->SetValue(QStringLiteral("Description"), QStringLiteral("Sample item 42"));
        t->SetValue(QStringLiteral("qty"), 1);
        t->SetValue(QStringLiteral("price"), 6.5);
        t->SetValue(QStringLiteral("tax"), 7);
        t->SetValue(QStringLiteral("tax2"), 0);
        t->Update();
        t.Close();
    }
}
BENCHMARK(BM_AddSaleLine)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunCoreBenchmarks(argc, argv); }
