// The program: prepares the data folder and brings the register up.

#include <QApplication>
#include <QCommandLineParser>

#include "mainscreen/program.h"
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
    return qv::RunProgram();
}
