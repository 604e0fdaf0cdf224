// The Business Traffic Report over a year of a busy restaurant (250,000
// invoices, 1,000,000 lines, 5,000 refunds), and the rows of ten years of
// days (3,650). Targets:
//   Calculate Report over the year by day, by month and by year, until the
//     lists are filled: 3 s each
//   Sort by Total of ten years of day rows: 100 ms
//   Export to Excel of ten years of day rows with the chart: 1 s
//   build/bench/bench_traffic_report

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "db/first_run.h"
#include "db/sample_inventory.h"
#include "offscreen_main.h"
#include "sample_shops.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/spreadsheet.h"
#include "reports/report_lists.h"
#include "reports/report_texts.h"
#include "reports/sample_sales.h"
#include "reports/traffic_report_form.h"
#include "ui/click_label.h"
#include "ui/helpers.h"

namespace {

const QDate kToday = kReportDay;

struct Shop {
    QTemporaryDir dir;
    qv::SampleSales year;

    Shop() {
        StartReportShop(dir.path(), true);
        qv::FillSampleInventory(5000);
        year = qv::FillSampleSales();
    }
};

Shop& TheShop() {
    static Shop shop;
    return shop;
}

qv::Form12& Report() { return qv::screen<qv::Form12>(); }

// Ten years of days, each with its sales (a few hundred to a few thousand,
// grouped) and its invoices, in date order as Calculate leaves them.
QList<QStringList> TenYearsOfDays() {
    QRandomGenerator random(43);
    QStringList days, totals, counts;
    for (QDate d = kToday.addDays(-3649); d <= kToday; d = d.addDays(1)) {
        days << qv::DateText(d);
        totals << qv::AmountText(double(random.bounded(30000, 900000)) / 100);
        counts << QString::number(random.bounded(80, 1200));
    }
    return {days, totals, counts};
}

void Calculate(benchmark::State& state, qv::ClickLabel* option) {
    Shop& shop = TheShop();
    qv::Form12& report = Report();
    option->clicked();
    for (auto _ : state) {
        report.Text6->setText(qv::DateText(shop.year.firstDay));
        report.Text1->setText(qv::DateText(shop.year.lastDay));
        report.ImgCom3_Click();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = report.Rows().Count();
    state.counters["invoices"] = report.WorkingInvoices().size();
}

void BM_CalculateYearByDay(benchmark::State& state) { Calculate(state, Report().ImgUnOpt1); }
BENCHMARK(BM_CalculateYearByDay)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CalculateYearByMonth(benchmark::State& state) { Calculate(state, Report().ImgUnOpt2); }
BENCHMARK(BM_CalculateYearByMonth)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CalculateYearByYear(benchmark::State& state) { Calculate(state, Report().ImgUnOpt3); }
BENCHMARK(BM_CalculateYearByYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SortByTotalTenYearsOfDays(benchmark::State& state) {
    qv::Form12& report = Report();
    const QList<QStringList> days = TenYearsOfDays();
    for (auto _ : state) {
        state.PauseTiming();
        report.Rows().SetColumns(days);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        report.ImgCom6_Click();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = report.Rows().Count();
}
BENCHMARK(BM_SortByTotalTenYearsOfDays)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ExportTenYearsOfDays(benchmark::State& state) {
    TheShop();  // the data folder
    qv::Form12& report = Report();
    report.Rows().SetColumns(TenYearsOfDays());
    TimeExports(state, [&report] { report.ImgCom9_Click(); });
    state.counters["rows"] = report.Rows().Count();
}
BENCHMARK(BM_ExportTenYearsOfDays)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
