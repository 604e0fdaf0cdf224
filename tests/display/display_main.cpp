// The main of the tests on a real display: each run starts an X server of
// its own (Xvfb) and shows the screens on it through Qt's X11 platform, so
// that windows become active and boxes take and lose the focus as on a till.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <optional>

#include "display/x_server.h"
#include "platform/fonts.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::optional<qv::test::PrivateXServer> server;
    if (GTEST_FLAG_GET(list_tests)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // naming the cases needs no display
    } else {
        QString error;
        if (!server.emplace().Start(&error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    qv::RegisterFonts();
    return RUN_ALL_TESTS();
}
