// A tap on the quick buttons' page arrow of the logged-in main screen, two
// pages of 17 buttons each carrying a phone photograph of its own
// (4000 x 3000, photograph-like JPEG), until the page is painted:
//  - the first showing of a page: the decoded pictures forgotten before
//    every run (and Qt's pixmap cache with them), so that every run decodes
//    17 photographs;
//  - a page shown again, the way a cashier pages back and forth all day:
//    target at most 100 ms a tap.
// Beside them the memory: the process's resident size at idle (the main
// screen up, no photograph shown yet), and how far above it the pages take
// it, at the end and at its peak; target at most 50 MB above idle.
//   build/bench/bench_quick_buttons

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "db/database.h"
#include "db/first_run.h"
#include "db/table_openers.h"
#include "mainscreen/form1.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"
#include "support/photographs.h"
#include "ui/controls.h"
#include "ui/helpers.h"
#include "ui/picture_files.h"
#include "ui/screen.h"

namespace {

constexpr int kSlots = 17;

// The process's resident memory, and its peak since the last reset, in MB.
double ResidentMb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}
void ResetPeakMemory() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

// The photographs, made once for the whole run.
const QString& PhotographFolder() {
    static QTemporaryDir dir;
    static const bool made = [] {
        for (int page = 1; page <= 2; ++page)
            for (int slot = 1; slot <= kSlots; ++slot)
                qv::test::WritePhotographLike(QStringLiteral("%1/p%2_%3.jpg").arg(dir.path()).arg(page).arg(slot), 4000,
                                              3000, unsigned(page * 100 + slot));
        return true;
    }();
    (void)made;
    static const QString path = dir.path();
    return path;
}

// Two pages of 17 items of the first sub-menu, each slot with a photograph.
void WritePages() {
    auto t = qv::OpenSetup2();
    t.db().Execute(QStringLiteral("DELETE FROM Setup2"));
    for (int page = 1; page <= 2; ++page) {
        t->AddNew();
        t->SetValue("Menu", "Sub Menu 1");
        t->SetValue("Page", page);
        for (int slot = 1; slot <= kSlots; ++slot) {
            t->SetValue(QStringLiteral("button%1").arg(slot), QStringLiteral("ITEM%1").arg(slot));
            t->SetValue(QStringLiteral("bp%1").arg(slot),
                        QStringLiteral("%1/p%2_%3.jpg").arg(PhotographFolder()).arg(page).arg(slot));
        }
        t->Update();
    }
}

// The main screen with an empty quick menu, measured at idle; then the two
// pages of photographs.
struct PhotographMenu : FreshDataFolder {
    double idleMb = 0;
    qv::Form1* main = nullptr;
    PhotographMenu() {
        PhotographFolder();
        {
            auto t = qv::OpenSetup2();
            t.db().Execute(QStringLiteral("DELETE FROM Setup2"));
        }
        StartMainScreenWithoutPasswords();
        main = &qv::screen<qv::Form1>();
        QCoreApplication::processEvents();
        main->Window()->repaint();
        qv::ForgetDecodedPictures();
        idleMb = ResidentMb("VmRSS:");
        ResetPeakMemory();
        WritePages();
        main->QuickPage = 1;
        main->RefreshMainButtons();
    }
    // A tap on the arrow towards the other page, and the page painted.
    void Tap() {
        if (main->QuickPage == 1)
            main->ImgCom73_Click();
        else
            main->ImgCom72_Click();
        main->Window()->repaint();
    }
    bool PicturesShown() const {
        return !main->ControlAs<QLabel>(QStringLiteral("PicCom23"))->pixmap().isNull() &&
               !main->ControlAs<QLabel>(QStringLiteral("PicCom5"))->pixmap().isNull();
    }
    void Report(benchmark::State& state) const {
        state.counters["idle_MB"] = idleMb;
        state.counters["above_idle_MB"] = ResidentMb("VmRSS:") - idleMb;
        state.counters["peak_above_idle_MB"] = ResidentMb("VmHWM:") - idleMb;
    }
};

void BM_QuickButtonPageFirstShowing(benchmark::State& state) {
    PhotographMenu menu;
    for (auto _ : state) {
        state.PauseTiming();
        qv::ForgetDecodedPictures();
        state.ResumeTiming();
        menu.Tap();
    }
    if (!menu.PicturesShown()) state.SkipWithError("no pictures shown");
    menu.Report(state);
}
BENCHMARK(BM_QuickButtonPageFirstShowing)->Unit(benchmark::kMillisecond)->Iterations(6)->Repetitions(3);

void BM_QuickButtonPageShownAgain(benchmark::State& state) {
    PhotographMenu menu;
    menu.Tap();  // both pages shown once
    menu.Tap();
    for (auto _ : state) menu.Tap();
    if (!menu.PicturesShown()) state.SkipWithError("no pictures shown");
    menu.Report(state);
}
BENCHMARK(BM_QuickButtonPageShownAgain)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
