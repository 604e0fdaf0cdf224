// Refunds of a 50-line invoice with a fixed discount and a coupon, taxes
// added on top at three pairs of rates (one of 8.875 %), printing switched
// off: Refund Selected of one line (the press on the invoice screen, in
// refund mode with the invoice found and the line picked) on an invoice
// with no line refunded yet (/0) and with 40 lines refunded before (/40),
// and Refund All of it. Target: a line refund under 50 ms; Refund All
// within 1.1 times what it took before refunds shared out the discounts.
//   build/bench/bench_refunds
// For instruction counts, callgrind collects inside the press alone (one
// command line):
//   valgrind --tool=callgrind --toggle-collect='qv::Form15::ImgCom2_Click*'
//     build/bench/bench_refunds --benchmark_filter=BM_RefundLine/0
// (qv::Form15::ImgCom4_Click* and BM_RefundAll for Refund All).

#include <QLineEdit>
#include <QTableView>

#include "history/invoice_history.h"
#include "offscreen_main.h"
#include "ui/settings_copies.h"

namespace {

constexpr int kLines = 50;
constexpr int kFirstInvoice = 1000;
constexpr int kPicked = 24;  // the line refunded, counted from 0

struct Shop {
    FreshDataFolder folder;
    int nextInvoice = kFirstInvoice;

    Shop() {
        {
            auto t = qv::OpenLocalSetup();
            t->Edit();
            t->SetValue(QStringLiteral("printeroff"), true);
            t->Update();
        }
        StartMainScreenWithoutPasswords();
        qv::DecimalPlaces = 2;
        qv::PostTaxMode = true;
        qv::DrawerDevice = QStringLiteral("none");
        auto t = qv::OpenInvoice();
        qv::Database& db = t.db();
        db.Execute(QStringLiteral("INSERT INTO Customer (customerid, FName, Lname) VALUES (7, 'Rosa', 'Marr')"));
        for (int line = 1; line <= kLines; ++line)
            db.Execute(QStringLiteral("INSERT INTO Inventory (ItemID, itemdescription, stock) VALUES (?1, ?2, 100)"),
                       {Item(line), QStringLiteral("Dish no. %1").arg(line)});
    }

    static QString Item(int line) { return QStringLiteral("DISH%1").arg(line, 3, 10, QLatin1Char('0')); }

    // A new invoice of 48 dishes, a discount of 5.00 after the 20th and a
    // coupon of 3.00 at the end.
    int Sell() {
        const int invoice = nextInvoice++;
        auto t = qv::OpenInvoice();
        qv::Database& db = t.db();
        qv::InOneTransaction(db, [&] {
            db.Execute(QStringLiteral("INSERT INTO Invoice (invoiceid, Date, Time, salesperson, register, payment)"
                                      " VALUES (?1, '2026-03-05', '19:42:10', 'E7', '1', 'Cash')"),
                       {invoice});
            const QString insert = QStringLiteral(
                "INSERT INTO \"Cross\" (invoiceid, lineid, ItemID, qty, price, tax, tax2, customerid, Description)"
                " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 7, ?8)");
            for (int line = 1; line <= kLines; ++line) {
                if (line == 21) {
                    db.Execute(insert, {invoice, line, "DISCOUNT", 1, -5.0, "0", "0", "DISCOUNT"});
                } else if (line == kLines) {
                    db.Execute(insert, {invoice, line, "COUPON DISCOUNT", 1, -3.0, "0", "0", "Coupon#: 77"});
                } else {
                    const char* rates[][2] = {{"8.875", "0"}, {"10", "2.5"}, {"0", "0"}};
                    db.Execute(insert, {invoice, line, Item(line), 1 + line % 3, 1.05 * line + 0.35,
                                        rates[line % 3][0], rates[line % 3][1], QStringLiteral("Dish no. %1").arg(line)});
                }
            }
        });
        return invoice;
    }
};

Shop& TheShop() {
    static Shop shop;
    return shop;
}

qv::Form15& Found(int invoice, int row) {
    QCoreApplication::processEvents();
    qv::Form15& h = qv::screen<qv::Form15>();
    h.OpenRefund();
    h.Text1->setText(QString::number(invoice));
    h.ImgCom3_Click();
    h.DataGrid1_GotFocus();
    h.DataGrid1->setCurrentIndex(h.DataGrid1->model()->index(row, 0));
    return h;
}

void Refunded(benchmark::State& state, int invoice, int refunds) {
    const QList<qv::MsgBoxRecord> told = qv::RecordedMsgBoxes();
    if (told.isEmpty() || !told.last().prompt.startsWith(QLatin1String("Transaction"))) {
        state.SkipWithError("the refund was not made");
        return;
    }
    auto t = qv::OpenRefunds();
    if (t.db().SelectValue(QStringLiteral("SELECT count(*) FROM Refunds WHERE invoiceid = ?1"), {invoice}).toInt() !=
        refunds)
        state.SkipWithError("no refund recorded");
}

// The lines refunded before are dishes other than the one measured.
void BM_RefundLine(benchmark::State& state) {
    Shop& shop = TheShop();
    const int before = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const int invoice = shop.Sell();
        for (int row = 0, done = 0; done < before; ++row) {
            if (row == kPicked || row == 20) continue;
            Found(invoice, row).ImgCom2_Click();
            ++done;
        }
        qv::Form15& h = Found(invoice, kPicked);
        qv::ClearRecordedMsgBoxes();
        state.ResumeTiming();
        h.ImgCom2_Click();
        state.PauseTiming();
        Refunded(state, invoice, before + 1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RefundLine)->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RefundAll(benchmark::State& state) {
    Shop& shop = TheShop();
    for (auto _ : state) {
        state.PauseTiming();
        const int invoice = shop.Sell();
        qv::Form15& h = Found(invoice, 0);
        qv::ClearRecordedMsgBoxes();
        state.ResumeTiming();
        h.ImgCom4_Click();
        state.PauseTiming();
        Refunded(state, invoice, 1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RefundAll)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
