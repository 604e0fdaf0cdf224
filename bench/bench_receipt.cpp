// A roll receipt of a stored invoice of 20 lines, with logo, barcode and
// customer lines, rendered to a PDF file by the receipt PDF printer.
//   build/bench/bench_receipt

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "completion/roll_receipt.h"
#include "db/first_run.h"
#include "ui/helpers.h"
#include "db/table_openers.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"
#include "platform/printer.h"
#include "ui/msgbox_recorder.h"
#include "ui/settings_copies.h"

namespace {

constexpr int kInvoice = 1001;
// Shared by the inventory and invoice loops below, so ITEM1 to ITEM20 each have both an inventory
// row and an invoice line.
constexpr int kLines = 20;

// The data one receipt needs, built in the constructor. The data folder is set and initialised
// before any table is opened, and the temporary folder lasts as long as this object, so it must
// outlive the printing.
struct Register {
    QTemporaryDir dir;

    Register() {
        qv::SetPauseScale(0);
        qv::RecordMsgBoxes(true);
        qv::SetDataFolder(dir.path());
        qv::InitialiseDataFolder();
        QImage logo(240, 80, QImage::Format_RGB32);
        logo.fill(Qt::white);
        // The unnamed painter is destroyed at the end of this statement, which finishes the
        // drawing before the logo is saved.
        QPainter(&logo).fillRect(20, 20, 200, 40, Qt::darkBlue);
        qv::LogoPath = dir.filePath(QStringLiteral("logo.png"));
        logo.save(qv::LogoPath);
        qv::CurrencySymbol = QStringLiteral("$");
        qv::DrawerDevice = QStringLiteral("none");
        {
            // Each table is opened in a block of its own, so its handle is gone before the next
            // one is opened.
            auto t = qv::OpenSetup6();
            t->Edit();
            for (const char* field : {"ReceiptLogo", "ReceiptBarcode", "ReceiptCustomerName", "ReceiptCustomerAddress",
                                      "ReceiptCustomerPhone"})
                t->SetValue(QLatin1String(field), true);
            t->Update();
        }
        {
            auto t = qv::OpenInvoice();
            t->AddNew();
            t->SetValue(QStringLiteral("invoiceid"), kInvoice);
            t->SetValue(QStringLiteral("Date"), QDate(2026, 3, 14));
            t->SetValue(QStringLiteral("Time"), QTime(19, 42, 5));
            t->SetValue(QStringLiteral("salesperson"), QStringLiteral("none"));
            t->SetValue(QStringLiteral("payment"), QStringLiteral("CC:VISA"));
            t->Update();
        }
        {
            auto inventory = qv::OpenInventory();
            for (int i = 1; i <= kLines; ++i) {
                inventory->AddNew();
                inventory->SetValue(QStringLiteral("ItemID"), QStringLiteral("ITEM%1").arg(i));
                inventory->SetValue(QStringLiteral("itemdescription"), QStringLiteral("Dish of the house %1").arg(i));
                inventory->Update();
            }
        }
        {
            auto cross = qv::OpenCross();
            for (int i = 1; i <= kLines; ++i) {
                cross->AddNew();
                cross->SetValue(QStringLiteral("invoiceid"), kInvoice);
                cross->SetValue(QStringLiteral("lineid"), i);
                cross->SetValue(QStringLiteral("ItemID"), QStringLiteral("ITEM%1").arg(i));
                cross->SetValue(QStringLiteral("qty"), 1 + i % 3);
                cross->SetValue(QStringLiteral("price"), 4.25 * (1 + i % 3));
                cross->SetValue(QStringLiteral("tax"), QStringLiteral("8"));
                cross->SetValue(QStringLiteral("tax2"), QStringLiteral("0"));
                cross->SetValue(QStringLiteral("customerid"), 1);
                cross->Update();
            }
        }
    }
};

void BM_RollReceiptToPdf(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count. Being
    // static, the register is built on the first call only, and before the loop, so its setup is
    // not timed.
    static Register reg;
    for (auto _ : state) {
        if (!qv::PrintRollReceipt(kInvoice)) state.SkipWithError("invoice not found");
    }
    // Counts every PDF in the print folder, including those left there by earlier calls, so it
    // need not equal this call's iterations.
    const QDir print(qv::PrintFolder());
    state.counters["pdf_files"] = double(print.entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
}
BENCHMARK(BM_RollReceiptToPdf)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
