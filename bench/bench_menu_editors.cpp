// The order-menu editor over 2,000 rows in each page table, its sub-menus'
// pages carrying 24 photograph-like pictures of 320 x 240 each (JPEG). The
// decoded pictures are forgotten before every run (Qt's pixmap cache with
// them), so that every run reads and decodes a whole page.
//   build/bench/bench_menu_editors
// Targets: a tab tap until page 1 shows, median at most 40 ms; the next or
// the previous page, median at most 40 ms.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "db/database.h"
#include "db/first_run.h"
#include "db/table_openers.h"
#include "menueditor/menu_editors.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"
#include "support/photographs.h"
#include "ui/helpers.h"
#include "ui/picture_files.h"

namespace {

constexpr int kRows = 2000;

struct LargeMenu : FreshDataFolder {
    QTemporaryDir pictures;
    LargeMenu() {
        auto t = qv::OpenSetup4();
        qv::Database& db = t.db();
        qv::InOneTransaction(db, [&] {
            db.Execute(
                QStringLiteral("DELETE FROM Setup3; DELETE FROM Setup4; DELETE FROM Setup5; "
                               "DELETE FROM SubMenuButtons"));
            db.Execute(QStringLiteral("INSERT INTO SubMenuButtons (button1, button2) VALUES ('Drinks', 'Mains')"));
            // Other sub-menus' pages first: the two shown are found at the end.
            for (const char* table : {"Setup3", "Setup4", "Setup5"})
                db.Execute(
                    QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                                   "INSERT INTO %1 (Menu, Page) SELECT 'Menu ' || (i % 40), i / 40 + 1 FROM n")
                        .arg(QLatin1String(table)),
                    {kRows - 4});
            for (const char* menu : {"Drinks", "Mains"})
                for (int page = 1; page <= 2; ++page) WritePage(db, QLatin1String(menu), page);
        });
    }

    void WritePage(qv::Database& db, const QString& menu, int page) {
        for (const char* table : {"Setup3", "Setup4", "Setup5"})
            db.Execute(QStringLiteral("INSERT INTO %1 (Menu, Page) VALUES (?1, ?2)").arg(QLatin1String(table)),
                       {menu, page});
        for (int slot = 1; slot <= 24; ++slot) {
            const QString file = QStringLiteral("%1/%2_%3_%4.jpg").arg(pictures.path(), menu).arg(page).arg(slot);
            qv::test::WritePhotographLike(file, 320, 240, unsigned(qHash(menu) % 1000 + page * 100 + slot));
            db.Execute(QStringLiteral("UPDATE Setup4 SET button%1 = ?1 WHERE Menu = ?2 AND Page = ?3").arg(slot),
                       {QStringLiteral("IT%1").arg(slot), menu, page});
            db.Execute(QStringLiteral("UPDATE %1 SET bp%2 = ?1 WHERE Menu = ?2 AND Page = ?3")
                           .arg(QLatin1String(slot <= 16 ? "Setup3" : "Setup5"))
                           .arg(slot),
                       {file, menu, page});
        }
    }
};

qv::Form38& OpenEditor() {
    auto& editor = qv::screen<qv::Form38>();
    editor.OpenEditor();
    QCoreApplication::processEvents();
    return editor;
}

// The two tabs in turn, so that every run reads and decodes a whole page.
void BM_TabTap(benchmark::State& state) {
    LargeMenu menu;
    qv::Form38& editor = OpenEditor();
    int slot = 1;
    for (auto _ : state) {
        state.PauseTiming();
        qv::ForgetDecodedPictures();
        state.ResumeTiming();
        slot = slot == 1 ? 2 : 1;
        editor.Tab_Click(slot);
        editor.Window()->repaint();
    }
    if (editor.ControlAs<QLabel>(QStringLiteral("PicCom24"))->pixmap().isNull() ||
        editor.ControlAs<QLabel>(QStringLiteral("LblCom1"))->text() != QLatin1String("IT1"))
        state.SkipWithError("page not shown");
}
BENCHMARK(BM_TabTap)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Page 2 and back, each arrow a page of 24 photographs.
void BM_NextOrPreviousPage(benchmark::State& state) {
    LargeMenu menu;
    qv::Form38& editor = OpenEditor();
    for (auto _ : state) {
        state.PauseTiming();
        qv::ForgetDecodedPictures();
        state.ResumeTiming();
        if (editor.Text5->text() == QLatin1String("1"))
            editor.ImgCom73_Click();
        else
            editor.ImgCom72_Click();
        editor.Window()->repaint();
    }
    if (editor.ControlAs<QLabel>(QStringLiteral("PicCom24"))->pixmap().isNull()) state.SkipWithError("no pictures");
}
BENCHMARK(BM_NextOrPreviousPage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
