// The coupon designer:
//   BM_SaveCoupon       " Save Coupon" of a 6-line coupon with an inventory
//                       of 100,000 items: the code tested against the item
//                       numbers, the coupon and its lines written, the
//                       designer cleared                     (target 20 ms)
//   BM_SaveLoadedCoupon " Save Coupon" of a stored 6-line coupon loaded
//                       from the name list, its percentage changed, with
//                       the same inventory
//   BM_PreviewKeystroke a key typed into the code box of a 20-line coupon:
//                       the preview rebuilt and drawn        (target: median
//                       10 ms; the median of every keystroke is the counter
//                       median_ms)
//   BM_OpenCouponRules  the coupon rules screen opened with an inventory of
//                       100,000 items and 1,000 coupons: its three choosers
//                       filled, sorted                       (target 300 ms)
//   build/bench/bench_coupons

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <algorithm>
#include <vector>

#include "coupons/coupon_designer.h"
#include "coupons/coupon_rules_screen.h"
#include "db/sample_inventory.h"
#include "db/table_openers.h"
#include "offscreen_main.h"

namespace {

struct BigInventory : FreshDataFolder {
    BigInventory() { qv::FillSampleInventory(100000); }
};

// Lines as a shop writes them: accented words, two fonts, several looks.
void AddShopLine(qv::Form59& d, int n) {
    static const char* const texts[] = {"Crème brûlée for two",  "Café au lait — 2 for 1",   "Valid Monday to Friday",
                                        "Not with other offers", "Show this at the counter", "Bon appétit!"};
    static const char* const styles[] = {"Bold", "Regular", "Italic", "BoldItalic"};
    d.Text17->setText(QString::number(n));
    d.Text14->setText(QString::fromUtf8(texts[n % 6]));
    d.Combo6->setEditText(n % 2 ? QStringLiteral("Tahoma") : QStringLiteral("Liberation Serif"));
    d.Text15->setText(QString::number(10 + n % 5 * 2));
    d.Combo3->setEditText(QString::number(n * 4099 % 16777216));
    d.Combo4->setEditText(QLatin1String(styles[n % 4]));
    d.Combo5->setEditText(n % 3 ? QStringLiteral("none") : QStringLiteral("Underline"));
    d.Combo7->setEditText(n % 2 ? d.CenterWord : d.LeftWord);
    d.Text13->setText(n % 4 ? QStringLiteral("1") : QStringLiteral("1.5"));
    d.ImgCom7_Click();
}

void Design(qv::Form59& d, const QString& name, const QString& code, int lines) {
    d.ImgCom3_Click();
    d.Combo2->setEditText(name);
    d.Text12->setText(code);
    d.Text4->setText(QStringLiteral("2.50"));
    for (int n = 1; n <= lines; ++n) AddShopLine(d, n);
}

void BM_SaveCoupon(benchmark::State& state) {
    BigInventory inventory;
    qv::Form59& d = qv::screen<qv::Form59>();
    d.Show();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new coupon at every other save, the last one rewritten between.
        const int coupon = ++n / 2;
        Design(d, QStringLiteral("Spring Offer %1").arg(coupon), QStringLiteral("SPRING-%1").arg(coupon), 6);
        qv::ClearRecordedMsgBoxes();
        state.ResumeTiming();
        d.ImgCom5_Click();
        state.PauseTiming();
        if (qv::RecordedMsgBoxes().size() != 1 ||
            qv::RecordedMsgBoxes().first().prompt != QLatin1String("Info updated succesfully!"))
            state.SkipWithError("not saved");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveCoupon)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_SaveLoadedCoupon(benchmark::State& state) {
    BigInventory inventory;
    qv::Form59& d = qv::screen<qv::Form59>();
    d.Show();
    for (int coupon = 1; coupon <= 20; ++coupon) {
        Design(d, QStringLiteral("Lunch Deal %1").arg(coupon), QStringLiteral("LUNCH-%1").arg(coupon), 6);
        d.ImgCom5_Click();
    }
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        d.ImgCom3_Click();
        d.Combo2->setEditText(QStringLiteral("Lunch Deal %1").arg(1 + n % 20));
        d.Combo2_Click();
        d.Text6->setText(QString::number(1 + ++n % 50));
        qv::ClearRecordedMsgBoxes();
        state.ResumeTiming();
        d.ImgCom5_Click();
        state.PauseTiming();
        if (d.List5->count() != 0 || qv::RecordedMsgBoxes().size() != 1 ||
            qv::RecordedMsgBoxes().first().prompt != QLatin1String("Info updated succesfully!"))
            state.SkipWithError("not saved");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveLoadedCoupon)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_PreviewKeystroke(benchmark::State& state) {
    FreshDataFolder folder;
    qv::Form59& d = qv::screen<qv::Form59>();
    d.Show();
    Design(d, QStringLiteral("Twenty Lines"), QStringLiteral("TWENTY"), 20);
    if (d.List5->count() != 20) state.SkipWithError("lines missing");
    std::vector<double> times;
    QString code;
    for (auto _ : state) {
        code += QChar(QLatin1Char('A' + times.size() % 26));
        if (code.size() > 16) code = code.right(1);
        QElapsedTimer timer;
        timer.start();
        d.Text12->setText(code);
        d.RTB1->viewport()->repaint();  // laid out and drawn, as the user sees it
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        state.SetIterationTime(times.back() / 1e3);
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    state.counters["median_ms"] = times[times.size() / 2];
}
BENCHMARK(BM_PreviewKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);

void BM_OpenCouponRules(benchmark::State& state) {
    BigInventory inventory;
    {
        // A thousand coupons with names as a shop writes them.
        auto coupons = qv::OpenCoupons();
        qv::Database& db = coupons.db();
        db.BeginTrans();
        for (int n = 1; n <= 1000; ++n)
            db.Execute(QStringLiteral(R"(INSERT INTO "Coupons" ("cpnname", "cpncode", "pricedscnt") VALUES (?1, ?2, 1))"),
                       {QString::fromUtf8("Crème brûlée Offer %1").arg(n * 7919 % 1000), QStringLiteral("CPN%1").arg(n)});
        db.CommitTrans();
    }
    qv::CouponRules& rules = qv::screen<qv::CouponRules>();
    for (auto _ : state) {
        rules.Load();
        rules.Show();
        state.PauseTiming();
        if (rules.Combo3->count() != 100000) state.SkipWithError("items missing");
        rules.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCouponRules)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
