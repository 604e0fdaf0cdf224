// The profit report over a year of a busy restaurant (250,000 invoices,
// 1,000,000 lines with their refunds, selling the items of an inventory of
// 100,000 with their supply prices). Targets:
//   Calculate Report over the year, until the four lists and the totals are
//   filled: 3 s
//   Export to Excel of the year's 250,000 rows and the chart, until the file
//   is written: 6 s
//   build/bench/bench_profit_report

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include "db/first_run.h"
#include "db/sample_inventory.h"
#include "offscreen_main.h"
#include "sample_shops.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/spreadsheet.h"
#include "reports/profit_report_form.h"
#include "reports/report_lists.h"
#include "reports/report_texts.h"
#include "reports/sample_sales.h"
#include "ui/helpers.h"

namespace {

const QDate kToday = kReportDay;

struct Shop {
    QTemporaryDir dir;
    qv::SampleSales year;

    Shop() {
        StartReportShop(dir.path(), false);
        year = FillYearBeforeReportDay(100000);
    }
};

Shop& TheShop() {
    static Shop shop;
    return shop;
}

qv::Form28& Year() {
    Shop& shop = TheShop();
    qv::Form28& report = qv::screen<qv::Form28>();
    report.Text6->setText(qv::DateText(shop.year.firstDay));
    report.Text7->setText(qv::DateText(kToday));
    return report;
}

// Until the screen is filled: the click, then the lists laid out and
// everything painted.
void BM_CalculateYear(benchmark::State& state) {
    qv::Form28& report = Year();
    for (auto _ : state) {
        report.ImgCom3_Click();
        QCoreApplication::processEvents();
    }
    state.counters["invoices"] = report.Rows().Count();
}
BENCHMARK(BM_CalculateYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportYear(benchmark::State& state) {
    qv::Form28& report = Year();
    report.ImgCom3_Click();
    TimeExports(state, [&report] { report.ImgCom4_Click(); });
    state.counters["rows"] = report.Rows().Count();
}
BENCHMARK(BM_ExportYear)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
