#pragma once
// The main of the benchmarks that run screens: an offscreen application with
// the program's fonts, then Google Benchmark; screens and files closed after.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/fonts.h"
#include "db/database.h"
#include "ui/msgbox_recorder.h"
#include "ui/screen.h"
#include "db/table_openers.h"
#include "mainscreen/login_form.h"
#include "mainscreen/main_screen.h"
#include "bench_setup.h"

// The main screen after its real start-up, the log-in passed with passwords
// switched off; messages (the small display's warning) are noted, not shown.
inline void StartMainScreenWithoutPasswords() {
    qv::RecordMsgBoxes(true);
    {
        auto t = qv::OpenLocalSetup();
        t->Edit();
        t->SetValue(QStringLiteral("Managerpass"), QStringLiteral("disabled"));
        t->Update();
    }
    qv::WhenModal(QStringLiteral("Form61"), [](qv::Screen& s) { static_cast<qv::Form61&>(s).ImgCom1_Click(); });
    qv::ShowMainScreen();
}

inline int RunOffscreenBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    qv::RegisterFonts();
    RunSpecifiedBenchmarks(argc, argv);
    qv::ScreenRegistry::DestroyAll();
    qv::CloseAllConnections();
    return 0;
}
