#pragma once
// The main of the benchmarks that run screens: an offscreen application with
// the program's fonts, then Google Benchmark; screens and files closed after.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/controls.h"
#include "core/database.h"
#include "core/screen.h"

inline int RunOffscreenBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    qv::RegisterFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    qv::ScreenRegistry::DestroyAll();
    qv::CloseAllConnections();
    return 0;
}
