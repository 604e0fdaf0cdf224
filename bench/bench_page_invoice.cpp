// The full-page invoice of one sale, printed on the page PDF printer: the
// header with logo, barcode and customer block, 20 lines, taxes and totals,
// drawn and written to <data folder>/print/. Target: at most 100 ms, and a
// file under 100 KB (the counter pdf_kb).
//   build/bench/bench_page_invoice

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "completion/page_invoice.h"
#include "completion/roll_receipt.h"
#include "db/first_run.h"
#include "ui/helpers.h"
#include "db/table_openers.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"
#include "platform/printer.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"

namespace {

constexpr int kInvoice = 1001;
constexpr int kLines = 20;

// A complete shop in its own temporary folder: settings and logo first, then one invoice with the
// employee, customer, items and lines that its numbers refer to.
struct Shop {
    QTemporaryDir dir;
    // Set by the constructor's last statement; the benchmark prints nothing without it.
    bool ready = false;

    Shop() {
        // The folder has to be chosen before it is initialised, and both come before any table is
        // opened.
        qv::SetDataFolder(dir.path());
        qv::InitialiseDataFolder();
        qv::DecimalPlaces = 2;
        qv::CurrencySymbol = QStringLiteral("$");
        qv::DrawerDevice = QStringLiteral("none");
        qv::LogoPath = dir.filePath(QStringLiteral("logo.png"));
        QImage logo(400, 220, QImage::Format_RGB32);
        logo.fill(Qt::white);
        {
            // The inner block ends the painter before the logo is saved, as an image should not be
            // written while it is still being painted on.
            QPainter p(&logo);
            p.setBrush(Qt::darkGray);
            // Leaves a margin of 20 pixels on all four sides of the 400 x 220 logo.
            p.drawEllipse(20, 20, 360, 180);
            p.setPen(Qt::white);
            p.setFont(QFont(QStringLiteral("Tahoma"), 36, QFont::Bold));
            p.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("Odile"));
        }
        logo.save(qv::LogoPath);

        {
            auto t = qv::OpenLocalSetup();
            t->Edit();
            // The printer is stored as its position in the installed list, written as text: the
            // third printer would be "2".
            t->SetValue(QStringLiteral("ReceiptPrinter"),
                        QString::number(qv::InstalledPrinters().indexOf(QLatin1String(qv::PagePdfPrinterName))));
            t->SetValue(QStringLiteral("CompanyName"), QStringLiteral("Chez Odile"));
            t->SetValue(QStringLiteral("companyaddress"), QStringLiteral("4 Quay Road, Dover"));
            t->SetValue(QStringLiteral("companyphone"), QStringLiteral("555-0100"));
            t->SetValue(QStringLiteral("tax2"), QStringLiteral("City tax"));
            t->SetValue(QStringLiteral("endmsg2"), QStringLiteral("PLEASE COME AGAIN"));
            t->Update();
        }
        auto t = qv::OpenSetup6();
        auto& db = t.db();
        // There is no WHERE, so the options are switched on in every row of Setup6.
        db.Execute(
            QStringLiteral("UPDATE Setup6 SET ReceiptLogo = 1, ReceiptBarcode = 1, ReceiptCustomerName = 1,"
                           " ReceiptCustomerAddress = 1, ReceiptCustomerPhone = 1"));
        db.Execute(QStringLiteral("INSERT INTO Invoice (invoiceid, Date, Time, salesperson, register, payment)"
                                  " VALUES (?1, '2026-03-05', '19:42:10', 'E7', '1', 'Cash')"),
                   {kInvoice});
        // 'E7' matches the salesperson of the invoice row above.
        db.Execute(QStringLiteral("INSERT INTO Employee (empnumber, empfn, empln) VALUES ('E7', 'Ann', 'Lee')"));
        // Customer 7 is tied to the sale through the customerid of its lines; the invoice row does
        // not name him.
        db.Execute(
            QStringLiteral("INSERT INTO Customer (customerid, FName, Lname, Address, city, State, Zip, Country,"
                           " home, Cell, work) VALUES (7, 'Rosa', 'Marr', '1 Elm Street', 'Dover', 'DE',"
                           " '19901', 'USA', '555-0111', '555-0122', 'none')"));
        for (int line = 1; line <= kLines; ++line) {
            const QString item = QStringLiteral("DISH%1").arg(line, 3, 10, QLatin1Char('0'));
            db.Execute(QStringLiteral("INSERT INTO Inventory (ItemID, itemdescription) VALUES (?1, ?2)"),
                       {item, QStringLiteral("Dish of the house no. %1").arg(line)});
            db.Execute(QStringLiteral("INSERT INTO \"Cross\" (invoiceid, lineid, ItemID, qty, price, tax, tax2,"
                                      " customerid) VALUES (?1, ?2, ?3, ?4, ?5, '8', ?6, 7)"),
                       {kInvoice, line, item, 1 + line % 3, 4.25 * line, line % 2 ? QStringLiteral("2") : "0"});
        }
        // The 20 prices add up to 4.25 x 210 = 892.50, so the amount is above their plain sum.
        qv::TenderedAmount = 1000;
        ready = true;
    }
};

void BM_PageInvoiceToPdf(benchmark::State& state) {
    // Static, so the shop is built once and shared by all repetitions; its rows have fixed numbers
    // and are inserted a single time.
    static Shop shop;
    if (!shop.ready) {
        state.SkipWithError("the shop could not be set up");
        return;
    }
    for (auto _ : state) {
        // Emptied before the clock starts, so that the one file expected below is this run's. The
        // folder itself goes too, and making it again falls into the timed call.
        QDir(qv::PrintFolder()).removeRecursively();
        QElapsedTimer timer;
        timer.start();
        const bool printed = qv::PrintPageInvoice(kInvoice);
        // Google Benchmark takes seconds here: 50,000,000 ns become 0.05, shown as 50 ms. Clearing
        // and listing the folder stay outside the figure.
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        const QFileInfoList files = QDir(qv::PrintFolder()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
        // Leaving the loop here also protects files.first() below, which needs a list that is not
        // empty.
        if (!printed || files.size() != 1) {
            state.SkipWithError("not one file printed");
            break;
        }
        // Bytes to kilobytes of 1,024, so 51,200 bytes count as 50. Each run overwrites the value,
        // and the last one of a repetition stands.
        state.counters["pdf_kb"] = double(files.first().size()) / 1024;
    }
}
// The fixed count makes 20 prints in each of 3 repetitions, 60 in all, timed by the benchmark's
// own clock readings.
BENCHMARK(BM_PageInvoiceToPdf)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
