// The close-register report over a year of a busy restaurant (250,000
// invoices, 1,000,000 lines, 5,000 refunds, selling the items of an
// inventory of 100,000) and one busy day on top of it (700 invoices, 3,000
// lines). Targets:
//   Calculate Report over the year, until the lists and boxes are filled: 3 s
//   Calculate Report over the day: 100 ms
//   Export to Excel of the year's report (250,000 rows and the chart): 6 s
//   Print of the day's report to the page PDF printer: 1 s
//   Print of the year's report to a system printer (a queue of a CUPS server
//   of the benchmark's own, whose backend keeps each job): within 1.2 times
//   the same print to the page PDF printer. Measured up to the queue's
//   taking the job; what the server does with it runs in its own process.
//   build/bench/bench_close_register

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include "completion/roll_receipt.h"
#include "db/first_run.h"
#include "db/sample_inventory.h"
#include "offscreen_main.h"
#include "sample_shops.h"
#include "support/private_cups.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/printer.h"
#include "platform/spreadsheet.h"
#include "reports/close_register_form.h"
#include "reports/report_lists.h"
#include "reports/report_texts.h"
#include "reports/sample_sales.h"
#include "ui/helpers.h"

namespace {

const QDate kToday = kReportDay;

struct Shop {
    QTemporaryDir dir;
    qv::SampleSales year, day;

    Shop() {
        StartReportShop(dir.path(), true);
        {
            auto t = qv::OpenLocalSetup();
            t->Edit();
            t->SetValue(QStringLiteral("ReportsPrinter"),
                        QString::number(qv::InstalledPrinters().indexOf(QLatin1String(qv::PagePdfPrinterName))));
            t->SetValue(QStringLiteral("tax1"), QStringLiteral("GST"));
            t->SetValue(QStringLiteral("tax2"), QStringLiteral("PST"));
            t->Update();
        }
        year = FillYearBeforeReportDay(100000);
        qv::SampleSalesSize daySize{1, 700, 3000, 20, 50, 0, kToday};
        day = qv::FillSampleSales(daySize);
    }
};

Shop& TheShop() {
    static Shop shop;
    return shop;
}

qv::Form13& Report(const QDate& from, const QDate& to) {
    qv::Form13& report = qv::screen<qv::Form13>();
    report.Text6->setText(qv::DateText(from));
    report.Text1->setText(qv::DateText(to));
    return report;
}

// Until the screen is filled: the click, then the lists laid out and
// everything painted.
void Calculate(qv::Form13& report) {
    report.ImgCom3_Click();
    QCoreApplication::processEvents();
}

void BM_CalculateYear(benchmark::State& state) {
    Shop& shop = TheShop();
    qv::Form13& report = Report(shop.year.firstDay, kToday);
    for (auto _ : state) Calculate(report);
    state.counters["invoices"] = report.Rows().Count();
}
BENCHMARK(BM_CalculateYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CalculateDay(benchmark::State& state) {
    TheShop();
    qv::Form13& report = Report(kToday, kToday);
    for (auto _ : state) Calculate(report);
    state.counters["invoices"] = report.Rows().Count();
}
BENCHMARK(BM_CalculateDay)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ExportYear(benchmark::State& state) {
    Shop& shop = TheShop();
    qv::Form13& report = Report(shop.year.firstDay, kToday);
    report.ImgCom3_Click();
    TimeExports(state, [&report] { report.ImgCom2_Click(); });
    state.counters["rows"] = report.Rows().Count();
}
BENCHMARK(BM_ExportYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrintDay(benchmark::State& state) {
    TheShop();
    qv::Form13& report = Report(kToday, kToday);
    report.ImgCom3_Click();
    for (auto _ : state) report.ImgCom4_Click();
    state.counters["invoices"] = report.Rows().Count();
}
BENCHMARK(BM_PrintDay)->Unit(benchmark::kMillisecond)->Iterations(10);

// The year's report on the page PDF printer (0) and on a system printer of
// its paper and margins (1), so that both print the same pages.
void BM_PrintYear(benchmark::State& state) {
    Shop& shop = TheShop();
    static const QSizeF paper = [] {
        qv::CurrentPrinter().Select(QLatin1String(qv::PagePdfPrinterName));
        return qv::CurrentPrinter().PaperTwips() / 20;  // points
    }();
    static qv::test::PrivateCups cups({{QStringLiteral("Reports"), qv::test::PrivateCups::kIdle, paper, 18}});
    if (!cups.Running()) {
        state.SkipWithError("the CUPS server did not start");
        return;
    }
    const QString printer = state.range(0) == 1 ? QStringLiteral("Reports") : QLatin1String(qv::PagePdfPrinterName);
    StoreTaskPrinter(QStringLiteral("ReportsPrinter"), printer);
    qv::Form13& report = Report(shop.year.firstDay, kToday);
    report.ImgCom3_Click();
    const int jobsBefore = int(cups.Jobs().size());
    for (auto _ : state) {
        report.ImgCom4_Click();
        state.PauseTiming();
        QDir(qv::PrintFolder()).removeRecursively();  // a year's PDF is large
        state.ResumeTiming();
    }
    if (state.range(0) == 1 && cups.WaitForJobs(jobsBefore + 1, 120000).size() < qsizetype(jobsBefore + 1))
        state.SkipWithError("the report did not reach the queue");
    state.counters["invoices"] = report.Rows().Count();
}
BENCHMARK(BM_PrintYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
