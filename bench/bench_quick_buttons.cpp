// Showing a page of 17 quick buttons with pictures on the logged-in main
// screen, painted: two such pages in turn, so every run loads 17 pictures.
//   build/bench/bench_quick_buttons

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include "ui/controls.h"
#include "db/database.h"
#include "db/first_run.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/screen.h"
#include "db/table_openers.h"
#include "mainscreen/form1.h"
#include "mainscreen/login_form.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"

namespace {

// Two pages of 17 items, each slot with a picture of its own.
void WritePages(const QString& pictureFolder) {
    auto t = qv::OpenSetup2();
    t.db().Execute(QStringLiteral("DELETE FROM Setup2"));
    for (int page = 1; page <= 2; ++page) {
        t->AddNew();
        t->SetValue("Menu", "Sub Menu 1");
        t->SetValue("Page", page);
        for (int slot = 1; slot <= 17; ++slot) {
            const QString file = QStringLiteral("%1/p%2_%3.jpg").arg(pictureFolder).arg(page).arg(slot);
            QImage image(160, 120, QImage::Format_RGB32);
            image.fill(QColor::fromHsv((slot * 20) % 360, 200, 100 + page * 50));
            image.save(file, "JPG");
            t->SetValue(QStringLiteral("button%1").arg(slot), QStringLiteral("ITEM%1").arg(slot));
            t->SetValue(QStringLiteral("bp%1").arg(slot), file);
        }
        t->Update();
    }
}

void BM_ShowQuickButtonPage(benchmark::State& state) {
    qv::SetPauseScale(0);
    qv::RecordMsgBoxes(true);  // the small offscreen display's warning
    QTemporaryDir dir, pictures;
    qv::CloseAllConnections();
    qv::SetDataFolder(dir.path());
    qv::InitialiseDataFolder();
    WritePages(pictures.path());
    qv::Form1& f = StartMainScreenWithoutPasswords();
    QCoreApplication::processEvents();
    f.RefreshMainButtons();
    if (f.ControlAs<QLabel>(QStringLiteral("PicCom23"))->pixmap().isNull()) state.SkipWithError("no pictures shown");
    for (auto _ : state) {
        f.QuickPage = qint16(f.QuickPage == 1 ? 2 : 1);
        f.RefreshMainButtons();
        f.Window()->repaint();
    }
    qv::ResetScreens();
    qv::CloseAllConnections();
}
BENCHMARK(BM_ShowQuickButtonPage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
