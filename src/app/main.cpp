// The program: prepares the data folder and brings the register up.

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

#include "platform/fonts.h"
#include "db/database.h"
#include "db/first_run.h"
#include "ui/screen.h"
#include "mainscreen/form1.h"
#include "platform/data_folder.h"

int main(int argc, char* argv[]) {
    // Qt WebEngine (hosted card payment, online help) needs this before the
    // application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");  // title-less windows and the topmost keyboard need X11
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Restaurant Quorvel"));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption(
        {QStringLiteral("data-dir"), QStringLiteral("Folder of the register's data files."), QStringLiteral("DIR")});
    parser.process(app);
    qv::SetDataFolder(parser.isSet(QStringLiteral("data-dir")) ? parser.value(QStringLiteral("data-dir"))
                                                               : qv::DefaultDataFolder());
    try {
        qv::InitialiseDataFolder();
    } catch (const qv::DbError& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Error"), e.text());
        return 1;
    }

    // The program ends when its last screen is unloaded (or at EndProgram),
    // not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    qv::RegisterFonts();
    qv::screen<qv::Form1>().Show();
    qv::RunMainLoop();
    qv::ScreenRegistry::DestroyAll();  // screens go before the application object
    qv::CloseAllConnections();
    return 0;
}
