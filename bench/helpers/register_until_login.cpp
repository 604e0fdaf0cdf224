// A register started as the program starts it (the application object, the
// fonts, the data folder, the main screen, the version splash), that says
// "L" on its standard output the moment its log-in screen shows and then
// ends. The splash's fixed 3-second pause is not waited, and the message
// about a small display is noted instead of waiting for a tap.
//   register_until_login DATA_FOLDER

#include <unistd.h>

#include <QApplication>
#include <QWidget>

#include "mainscreen/program.h"
#include "platform/data_folder.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/screen.h"

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    qv::SetDataFolder(QString::fromLocal8Bit(argv[1]));
    qv::SetPauseScale(0);
    qv::RecordMsgBoxes(true);
    qv::WhenModal(QStringLiteral("Form61"), [](qv::Screen& login) {
        login.Window()->repaint();  // painted, as the cashier sees it
        (void)!::write(STDOUT_FILENO, "L", 1);
        qv::EndProgram();
    });
    return qv::RunProgram();
}
