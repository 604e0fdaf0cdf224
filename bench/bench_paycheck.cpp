// The paycheck report of one employee over one month and over a year, with an Invoice of
// 200,000 sales, a Cross of 1,000,000 lines, an Inventory of 100,000 items
// and a TimeClock of 100,000 rows: the whole calculation at most 1 s.
//   build/bench/bench_paycheck

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "db/first_run.h"
#include "db/sample_inventory.h"
#include "db/table_openers.h"
#include "offscreen_main.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "reports/report_texts.h"
#include "reports/sample_sales.h"
#include "staff/paycheck_form.h"
#include "ui/helpers.h"

namespace {

const QDate kLastDay(2026, 3, 31);
const QString kEmployee = QStringLiteral("E01");

void MakeShop() {
    if (!MakeRunDataFolder()) return;
    qv::FillSampleInventory(100000);
    qv::SampleSalesSize size;
    size.invoices = 200000;
    size.lines = 1000000;
    size.lastDay = kLastDay;
    qv::FillSampleSales(size);
    qv::DbHandle file = qv::OpenDatabase(qv::DatabasePath);
    qv::Database& db = file.db();
    qv::InOneTransaction(db, [&] {
        // Every item sold with its commission.
        db.Execute(QStringLiteral("UPDATE Inventory SET comm = 5"));
        db.Execute(QStringLiteral("UPDATE Employee SET hourly = 1, commision = 1, payrate = 14.5, deduction1 = 12, "
                                  "deduction2 = 0, deduction3 = 0 WHERE empnumber = ?1"),
                   {kEmployee});
        // Five years of punches of 50 employees.
        for (int row = 0; row < 100000; ++row)
            db.Execute(QStringLiteral("INSERT INTO TimeClock (empnumber, Date, in1, out1, in2, out2, in3, out3) "
                                      "VALUES (?1, ?2, '8:05:00 AM', '12:00:00 PM', '12:30:00 PM', '4:45:10 PM', '', '')"),
                       {QStringLiteral("E%1").arg(row % 50 + 1, 2, 10, QLatin1Char('0')),
                        kLastDay.addDays(-(row / 50)).toString(Qt::ISODate)});
    });
    file.Close();
    StartMainScreenWithoutPasswords();
}

void PayCheckFrom(benchmark::State& state, const QDate& from) {
    MakeShop();
    qv::Form20& report = qv::screen<qv::Form20>();
    report.Show();
    for (auto _ : state) {
        report.Text1->setText(qv::DateText(from));
        report.Text2->setText(qv::DateText(kLastDay));
        report.Text3->setText(kEmployee);
        report.ImgCom3_Click();
    }
    if (!report.ReportText().contains(QStringLiteral("Commission: $"))) state.SkipWithError("no listing");
    state.counters["lines"] = report.ReportText().count(QStringLiteral("\r\n"));
}

void BM_PayCheckOfAMonth(benchmark::State& state) { PayCheckFrom(state, QDate(2026, 3, 1)); }
BENCHMARK(BM_PayCheckOfAMonth)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

// A year of the employee's punches and sales among those of 50 employees.
void BM_PayCheckOfAYear(benchmark::State& state) { PayCheckFrom(state, kLastDay.addYears(-1).addDays(1)); }
BENCHMARK(BM_PayCheckOfAYear)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    qv::SetPauseScale(0);
    qv::RecordMsgBoxes(true);
    return RunOffscreenBenchmarks(argc, argv);
}
