// The customized reports over a year of a busy restaurant (250,000 invoices,
// 1,000,000 lines selling the items of an inventory of 100,000, 2,000
// customers, 40 employees). Targets:
//   itemized product/service report over the year, until the 100,000-row
//   text stands in the box: 4 s
//   itemized customer, employee and class reports over the year: 3 s each
//   a detailed report of one subject over the year: 1.5 s
//   Export to Excel of the 100,000-row report with its chart: 5 s
// Beside them, the box alone taking the 100,000-row text.
//   build/bench/bench_customized_reports

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "db/first_run.h"
#include "db/sample_inventory.h"
#include "offscreen_main.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/spreadsheet.h"
#include "reports/customized_reports_form.h"
#include "reports/report_texts.h"
#include "reports/sample_sales.h"
#include "ui/helpers.h"
#include "ui/settings_copies.h"

namespace {

const QDate kToday(2026, 3, 14);

struct Shop {
    QTemporaryDir dir;
    qv::SampleSales year;
    QString favourite;  // the item sold most often

    Shop() {
        qv::SetDataFolder(dir.path());
        qv::InitialiseDataFolder();
        qv::SetNow(QDateTime(kToday, QTime(23, 0)));
        qv::SetPauseScale(0);
        qv::DecimalPlaces = 2;
        qv::CurrencySymbol = QStringLiteral("$");
        qv::SetDesktopOpenerForTest([](const QString&) {});
        qv::FillSampleInventory(100000);
        qv::SampleSalesSize size;
        size.lastDay = kToday;
        year = qv::FillSampleSales(size);
        auto t = qv::OpenInvoice();
        favourite = t.db()
                        .SelectValue(QStringLiteral("SELECT ItemID FROM \"Cross\" GROUP BY ItemID ORDER BY count(*) DESC"
                                                    " LIMIT 1"))
                        .toString();
    }
};

Shop& TheShop() {
    static Shop shop;
    return shop;
}

// The screen set for a report over the year: subject option 1 to 4, the
// detailed depth with its subject when one is given.
qv::Form25& Report(int subject, const QString& detailed = QString()) {
    Shop& shop = TheShop();
    qv::Form25& report = qv::screen<qv::Form25>();
    report.Show();
    report.ImgCom14_Click();
    if (!detailed.isEmpty()) report.ImgUnOpt_Click(6);
    report.ImgUnOpt_Click(subject);
    report.Combo1->setEditText(detailed);
    report.Text3->setText(qv::DateText(shop.year.firstDay));
    report.Text2->setText(qv::DateText(kToday));
    return report;
}

// Until the box shows the report: the click, then the box laid out and
// painted.
void Calculate(qv::Form25& report) {
    report.ImgCom12_Click();
    QCoreApplication::processEvents();
}

void Run(benchmark::State& state, qv::Form25& report) {
    for (auto _ : state) {
        state.PauseTiming();
        report.Text4->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        Calculate(report);
    }
    state.counters["lines"] = double(report.ReportText().count(QStringLiteral("\r\n")));
}

void BM_ItemizedProductYear(benchmark::State& state) { Run(state, Report(1)); }
BENCHMARK(BM_ItemizedProductYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ItemizedCustomerYear(benchmark::State& state) { Run(state, Report(2)); }
BENCHMARK(BM_ItemizedCustomerYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ItemizedEmployeeYear(benchmark::State& state) { Run(state, Report(3)); }
BENCHMARK(BM_ItemizedEmployeeYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ItemizedClassYear(benchmark::State& state) { Run(state, Report(4)); }
BENCHMARK(BM_ItemizedClassYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DetailedProductYear(benchmark::State& state) { Run(state, Report(1, TheShop().favourite)); }
BENCHMARK(BM_DetailedProductYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DetailedCustomerYear(benchmark::State& state) { Run(state, Report(2, QStringLiteral("Guest Number 7"))); }
BENCHMARK(BM_DetailedCustomerYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DetailedEmployeeYear(benchmark::State& state) { Run(state, Report(3, QStringLiteral("Staff Member 7"))); }
BENCHMARK(BM_DetailedEmployeeYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DetailedClassYear(benchmark::State& state) { Run(state, Report(4, QStringLiteral("DRINKS"))); }
BENCHMARK(BM_DetailedClassYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportItemizedProductYear(benchmark::State& state) {
    qv::Form25& report = Report(1);
    report.ImgCom12_Click();
    for (auto _ : state) {
        report.ImgCom9_Click();
        state.PauseTiming();
        QDir(qv::ExportFolder()).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["lines"] = double(report.ReportText().count(QStringLiteral("\r\n")));
}
BENCHMARK(BM_ExportItemizedProductYear)->Unit(benchmark::kMillisecond)->Iterations(3);

// The box alone taking the 100,000-row text, one paragraph a line.
void BM_BoxTakesTheYearsText(benchmark::State& state) {
    qv::Form25& report = Report(1);
    report.ImgCom12_Click();
    const QString text = report.ReportText();
    for (auto _ : state) {
        state.PauseTiming();
        report.Text4->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        report.Text4->SetLongText(text);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_BoxTakesTheYearsText)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
