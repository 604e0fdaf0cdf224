#pragma once
// The shops the benchmarks run on: a data folder in a temporary folder and
// a year of a busy shop's sales in it.

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QDateTime>
#include <QString>

#include "db/database.h"
#include "db/first_run.h"
#include "db/sample_inventory.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/spreadsheet.h"
#include "reports/sample_sales.h"
#include "ui/helpers.h"
#include "ui/msgbox_recorder.h"
#include "ui/settings_copies.h"

// The day the report benchmarks run on, at 23:00.
inline const QDate kReportDay(2026, 3, 14);

// A fresh data folder for the report screens: the clock late on kReportDay,
// no pauses, amounts in cents, exported files not opened.
inline void StartReportShop(const QString& folder, bool postTax) {
    qv::SetDataFolder(folder);
    qv::InitialiseDataFolder();
    qv::SetNow(QDateTime(kReportDay, QTime(23, 0)));
    qv::SetPauseScale(0);
    qv::DecimalPlaces = 2;
    if (postTax) qv::PostTaxMode = true;
    qv::SetDesktopOpenerForTest([](const QString&) {});
}

// An inventory of `items` and a year of sales ending the day before kReportDay.
inline qv::SampleSales FillYearBeforeReportDay(int items) {
    qv::FillSampleInventory(items);
    qv::SampleSalesSize size;
    size.lastDay = kReportDay.addDays(-1);
    return qv::FillSampleSales(size);
}

// A fresh data folder with no pauses, whose messages are noted, not shown.
inline void StartQuietDataFolder(const QString& folder) {
    qv::SetDataFolder(folder);
    qv::InitialiseDataFolder();
    qv::SetPauseScale(0);
    qv::RecordMsgBoxes(true);
}

// A busy shop's database `file` (made here) as the one in use: 100,000
// items, every seventh with an accented name, 200,000 invoices, 1,000,000
// lines, 2,000 customers and 40 employees.
inline void FillBusyShopFile(const QString& file) {
    qv::CreateDatabaseFile(file, qv::schema::MainTables(), qv::schema::MainIndexes());
    qv::DatabasePath = file;
    qv::FillSampleInventory(100000);
    qv::FillSampleSales({.days = 365, .invoices = 200000, .lines = 1000000, .refunds = 5000, .customers = 2000,
                         .employees = 40, .lastDay = QDate(2026, 3, 1)});
    qv::DbHandle h = qv::OpenDatabase(file);
    h.db().Execute("UPDATE Inventory SET itemdescription = 'Crème brûlée ' || rowid WHERE rowid % 7 = 0");
}

// Each run times `exportOnce`; the files it wrote are removed after, untimed.
template <typename Export>
void TimeExports(benchmark::State& state, Export exportOnce) {
    for (auto _ : state) {
        exportOnce();
        state.PauseTiming();
        QDir(qv::ExportFolder()).removeRecursively();
        state.ResumeTiming();
    }
}
