// The order screen with 100,000 items, 2,000 open order lines and a menu
// whose pages carry 24 photographs of 800 x 600 each.
//   build/bench/bench_order_screen
// Targets: Enter in "Item #" until the line shows, median at most 15 ms; a
// type-ahead completion at most 5 ms; " View Existing Order" of 40 lines at
// most 40 ms; a menu page of 24 pictures at most 80 ms; the load until
// shown at most 150 ms.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include "db/database.h"
#include "db/first_run.h"
#include "db/table_openers.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"
#include "tables/order_screen.h"
#include "ui/helpers.h"
#include "ui/table_service.h"
#include "ui/type_ahead_state.h"

namespace {

constexpr int kItems = 100000;

// Six zero-padded digits, as the inventory's printf('IT%06d') writes them: 7 gives "IT000007" and
// kItems gives "IT100000", always eight characters within 1 to kItems.
QString ItemNumber(int i) { return QStringLiteral("IT%1").arg(i, 6, 10, QLatin1Char('0')); }

// The constructor writes items, open lines and menu pages through one connection, on top of the
// fresh data folder its base sets up. Each benchmark keeps one as a local, declared before it
// opens the screen.
struct BusyRestaurant : FreshDataFolder {
    // The menu rows store paths into this folder, and QTemporaryDir deletes it with the struct, so
    // the restaurant has to outlive every page drawn.
    QTemporaryDir pictures;
    BusyRestaurant() {
        auto t = qv::OpenInventory();
        qv::Database& db = t.db();
        // One transaction for all the rows: committed singly, the 2,000 order lines alone would
        // cost 2,000 commits.
        qv::InOneTransaction(db, [&] {
            db.Execute(QStringLiteral(
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                           "INSERT INTO Inventory (ItemID, itemdescription, supplyprice, markup, Class, stock, dtq) "
                           "SELECT printf('IT%06d', i), 'Dish ' || i, 2, 50, 'FOOD', 1000, 0 FROM n"),
                       {kItems});
            // 40 lines for table 12 among 2,000 open lines.
            for (int line = 0; line < 2000; ++line)
                db.Execute(QStringLiteral("INSERT INTO TableGrid (itemno, \"table\", qty, ItemID, waiter) "
                                          "VALUES ('1', ?1, '1', ?2, 'W1')"),
                           {line % 50 == 0 ? QStringLiteral("12") : QString::number(100 + line % 97),
                            ItemNumber(1 + (line * 37) % kItems)});
            WritePages(db);
        });
        qv::SelectedSeat = QStringLiteral("12");
    }

    // Two pages of 24 photographs for the first sub-menu.
    void WritePages(qv::Database& db) {
        // The updates below pick their row by Page alone, so the tables are emptied first to leave
        // a single row for each page.
        db.Execute(QStringLiteral("DELETE FROM Setup3; DELETE FROM Setup4; DELETE FROM Setup5"));
        for (int page = 1; page <= 2; ++page) {
            // An UPDATE that matches no row changes nothing and reports no error, so each table
            // needs its row for the page before the slots are filled.
            for (const char* table : {"Setup3", "Setup4", "Setup5"})
                db.Execute(QStringLiteral("INSERT INTO %1 (Menu, Page) VALUES ('Sub Menu 1', ?1)")
                               .arg(QLatin1String(table)),
                           {page});
            for (int slot = 1; slot <= 24; ++slot) {
                const QString file = QStringLiteral("%1/p%2_%3.jpg").arg(pictures.path()).arg(page).arg(slot);
                QImage image(800, 600, QImage::Format_RGB32);
                // Slots differ by hue and pages by brightness: slot 1 has hue 15, and slot 24
                // wraps from 360 to 0, because 359 is the highest hue Qt accepts. The brightness
                // is 150 on page 1 and 200 on page 2.
                image.fill(QColor::fromHsv((slot * 15) % 360, 200, 100 + page * 50));
                image.save(file, "JPG");
                // A column name cannot be a bound value, so the slot is put into the text by
                // arg(), while the item number and page are bound.
                db.Execute(QStringLiteral("UPDATE Setup4 SET button%1 = ?1 WHERE Page = ?2").arg(slot),
                           {ItemNumber(slot), page});
                // The picture paths are split over two tables: slot 16 goes to Setup3.bp16, slot
                // 17 to Setup5.bp17.
                db.Execute(QStringLiteral("UPDATE %1 SET bp%2 = ?1 WHERE Page = ?2")
                               .arg(QLatin1String(slot <= 16 ? "Setup3" : "Setup5"))
                               .arg(slot),
                           {file, page});
            }
        }
    }
};

// Pending events are handled here, so that work left over from opening does not fall into the
// first timed run.
qv::Form53& OpenScreen() {
    auto& order = qv::screen<qv::Form53>();
    order.OpenOrder(QStringLiteral("12"), false);
    QCoreApplication::processEvents();
    return order;
}

void BM_EnterItemNumber(benchmark::State& state) {
    BusyRestaurant restaurant;
    qv::Form53& order = OpenScreen();
    // One untimed entry of the last item proves that Enter yields a line with text before anything
    // is measured.
    order.Text1->setText(ItemNumber(kItems));
    int first = 13;
    order.Text1_KeyPress(first);
    if (order.List3->count() != 1 || order.List3->item(0)->text().isEmpty()) state.SkipWithError("nothing entered");
    int i = 0;
    for (auto _ : state) {
        // 7919 shares no factor with 100,000, so the entries jump about the table and meet every
        // item before one repeats: items 1, 7920, 15839 and so on.
        order.Text1->setText(ItemNumber(1 + (i++ * 7919) % kItems));
        int enter = 13;
        order.Text1_KeyPress(enter);
        // Painted as on a till: the controls the entry changed, by the event loop.
        QCoreApplication::processEvents();
        // The click is kept out of the timing, so the figure stays that of entries alone.
        if (order.List1->count() >= 100) {
            state.PauseTiming();
            order.ImgCom69_Click();
            state.ResumeTiming();
        }
    }
}
// Each repetition calls the function again and so builds its own restaurant. The aggregates
// include the median, in which the target is given.
BENCHMARK(BM_EnterItemNumber)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TypeAheadCompletion(benchmark::State& state) {
    BusyRestaurant restaurant;
    qv::Form53& order = OpenScreen();
    qv::AutoCompleteEnabled = true;
    int i = 0;
    for (auto _ : state) {
        // Set before the text, because the completion happens inside setText: no events are
        // processed in this loop.
        qv::AutoCompleteArmed = true;
        // Six of the eight characters are typed, "IT0079" for item 7920. The check after the loop
        // wants eight again, which only a completion can supply.
        order.Text1->setText(ItemNumber(1 + (i++ * 7919) % kItems).left(6));
    }
    if (order.Text1->text().size() != 8) state.SkipWithError("not completed");
    // These are globals that outlive the benchmark, so they are switched off for whatever runs
    // next.
    qv::AutoCompleteEnabled = qv::AutoCompleteArmed = false;
}
BENCHMARK(BM_TypeAheadCompletion)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ViewExistingOrder(benchmark::State& state) {
    BusyRestaurant restaurant;
    qv::Form53& order = OpenScreen();
    for (auto _ : state) {
        order.ImgCom68_Click();
        // repaint() draws at once instead of queueing a paint event, so the drawing is part of the
        // measured time.
        order.Window()->repaint();
    }
    // Every fiftieth of the 2,000 lines is for table 12, which makes 40; the others go to tables
    // 100 to 196. The count also shows that repeated clicks replace the list and do not add to it.
    if (order.List1->count() != 40) state.SkipWithError("not 40 lines");
}
BENCHMARK(BM_ViewExistingOrder)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Two pages in turn, so that every run decodes 24 photographs.
void BM_MenuPageOf24Pictures(benchmark::State& state) {
    BusyRestaurant restaurant;
    qv::Form53& order = OpenScreen();
    for (auto _ : state) {
        // ShowOrderMenuPage takes no argument, so the page has to be set before the call.
        order.MenuNum = order.MenuNum == 1 ? 2 : 1;
        order.ShowOrderMenuPage();
        order.Window()->repaint();
    }
    // Slot 24 is the last one and its path comes from Setup5, so a picture here shows that the
    // second table was read too.
    if (order.ControlAs<QLabel>(QStringLiteral("PicCom24"))->pixmap().isNull()) state.SkipWithError("no pictures");
}
BENCHMARK(BM_MenuPageOf24Pictures)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadUntilShown(benchmark::State& state) {
    BusyRestaurant restaurant;
    // The screen is not opened beforehand, since the opening is what is timed.
    auto& order = qv::screen<qv::Form53>();
    for (auto _ : state) {
        order.OpenOrder(QStringLiteral("12"), false);
        order.Window()->repaint();
        state.PauseTiming();
        order.Unload();
        // Objects given to deleteLater() are destroyed here, untimed; otherwise they could pile up
        // from run to run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadUntilShown)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
