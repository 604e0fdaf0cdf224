// The program: prepares the data folder and brings the register up.

#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QMessageBox>

#include "core/database.h"
#include "core/first_run.h"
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

    // The main screen comes with the screen framework; until then the program
    // says honestly what it can do.
    QLabel notice(QStringLiteral("Restaurant Quorvel\n\nData folder: %1\n\nThe register's main screen is not "
                                 "available yet.")
                      .arg(qv::DataFolder()));
    notice.setAlignment(Qt::AlignCenter);
    notice.resize(640, 240);
    notice.show();
    const int rc = app.exec();
    qv::CloseAllConnections();
    return rc;
}
