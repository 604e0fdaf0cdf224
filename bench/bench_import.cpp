// The inventory import of a workbook of 5,000 rows, half of them items that
// are stored already and half new ones, into an inventory of 100,000 items:
//   BM_ReadXls, BM_ReadXlsx      reading the workbook: every value of
//                                every row, as the import reads them   (target 1 s)
//   BM_ImportXls, BM_ImportXlsx  the whole import, reading included    (target 15 s)
//   BM_ImportOpenpyxl            10,000 rows of a workbook openpyxl wrote (inline
//                                text, absolute targets), half of them stored
//                                items, the whole import                 (target 5 s)
// Each import ends with its summary, as the screen makes it: the text of
// the closing message and the file kept in the data folder.
//   build/bench/bench_import
// The inventory and the workbooks are made once per run in a temporary
// folder; after each import the new items are taken out again.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "bench_setup.h"
#include "db/first_run.h"
#include "db/sample_inventory.h"
#include "db/table_openers.h"
#include "inventory/import_summary.h"
#include "inventory/inventory_import_rows.h"
#include "platform/data_folder.h"
#include "platform/spreadsheet.h"
#include "platform/workbook_reader.h"
#include "platform/xls_writer.h"

namespace {

constexpr int kRows = 5000;

using TextCell = std::function<void(int, int, const QString&)>;
using NumberCell = std::function<void(int, int, double)>;

// Row r (from 2) of the sheet: even rows name a stored item, odd rows a new one.
void FillRows(const TextCell& text, const NumberCell& number) {
    for (int r = 2; r < kRows + 2; ++r) {
        text(r, 1, r % 2 == 0 ? QStringLiteral("ITEM%1").arg(r * 17, 6, 10, QLatin1Char('0'))
                              : QStringLiteral("NEW%1").arg(r, 6, 10, QLatin1Char('0')));
        text(r, 2, QStringLiteral("Imported item %1").arg(r));
        number(r, 3, 1.25 + r % 7);
        text(r, 4, QStringLiteral("3/5/2024"));
        number(r, 5, r % 50);
        text(r, 6, QStringLiteral("CLASS%1").arg(r % 12));
        number(r, 7, 30);
        number(r, 8, 7);
        number(r, 9, 0);
        text(r, 10, QStringLiteral("www.example.com"));
        text(r, 11, QStringLiteral("555-0100"));
        text(r, 12, QStringLiteral("none"));
        text(r, 13, QStringLiteral("SUPPLIER%1").arg(r % 40));
    }
    text(kRows + 2, 1, QStringLiteral("END"));
}

struct Shop {
    QTemporaryDir dir;
    QString xls, xlsx;

    Shop() {
        qv::SetDataFolder(dir.path());
        qv::InitialiseDataFolder();
        qv::FillSampleInventory(100000);
        qv::XlsWorkbook old;
        FillRows([&old](int r, int c, const QString& t) { old.SetText(r, c, t); },
                 [&old](int r, int c, double v) { old.SetNumber(r, c, v); });
        xls = dir.path() + QStringLiteral("/items.xls");
        old.Save(xls);
        qv::Workbook book;
        FillRows([&book](int r, int c, const QString& t) { book.SetText(r, c, t); },
                 [&book](int r, int c, double v) { book.SetNumber(r, c, v); });
        xlsx = book.SaveNew(dir.path());
    }
};

Shop& TheShop() {
    static Shop shop;
    return shop;
}

void ReadAll(const qv::WorkbookSheet& sheet) {
    const qv::ImportLetters letters;
    for (int n = 1; n <= kRows; ++n) {
        const auto row = qv::ReadImportRow(sheet, letters, n);
        benchmark::DoNotOptimize(row);
    }
}

void Read(benchmark::State& state, const QString& path) {
    for (auto _ : state) {
        const auto sheet = qv::WorkbookSheet::OpenFirst(path);
        if (!sheet || sheet->LastUsedRow() != kRows + 2) {
            state.SkipWithError("the workbook was not read");
            return;
        }
        ReadAll(*sheet);
    }
}

void Import(benchmark::State& state, const QString& path, int newRows = kRows / 2) {
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const auto sheet = qv::WorkbookSheet::OpenFirst(path);
        if (!sheet) {
            state.SkipWithError("the workbook was not read");
            return;
        }
        const qv::ImportSummary done = qv::ImportSheetRows(*sheet, qv::ImportLetters());
        // The summary the import ends with: the message's text and its file.
        benchmark::DoNotOptimize(qv::ImportSummaryText(done, 500));
        if (qv::SaveImportSummary(path, done).isEmpty()) state.SkipWithError("the summary was not saved");
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        auto t = qv::OpenInventory();
        if (t.db().SelectValue(QStringLiteral("SELECT count(*) FROM Inventory")).toInt() != 100000 + newRows)
            state.SkipWithError("rows missing");
        t.db().Execute(QStringLiteral("DELETE FROM Inventory WHERE ItemID LIKE 'NEW%'"));
    }
}

void BM_ReadXls(benchmark::State& state) { Read(state, TheShop().xls); }
void BM_ReadXlsx(benchmark::State& state) { Read(state, TheShop().xlsx); }
void BM_ImportXls(benchmark::State& state) { Import(state, TheShop().xls); }
void BM_ImportXlsx(benchmark::State& state) { Import(state, TheShop().xlsx); }
void BM_ImportOpenpyxl(benchmark::State& state) {
    TheShop();
    Import(state, QStringLiteral(QV_WORKBOOK_FIXTURES "/openpyxl_10000.xlsx"), 5000);
}

BENCHMARK(BM_ReadXls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadXlsx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportXls)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportXlsx)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportOpenpyxl)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunCoreBenchmarks(argc, argv); }
