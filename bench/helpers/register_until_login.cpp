// A register started as the program starts it (the application object, the
// fonts, the data folder, the main screen, the version splash), that says
// "L" on its standard output the moment its log-in screen shows (its window
// exposed on the display, at once offscreen, and painted) and then ends. The splash's fixed 3-second pause is not waited, and the message
// about a small display is noted instead of waiting for a tap.
//   register_until_login DATA_FOLDER

#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "mainscreen/program.h"
#include "platform/data_folder.h"
#include "ui/helpers.h"
#include "ui/msgbox_recorder.h"
#include "ui/screen.h"

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    qv::SetDataFolder(QString::fromLocal8Bit(argv[1]));
    qv::SetPauseScale(0);
    qv::RecordMsgBoxes(true);
    qv::WhenModal(QStringLiteral("Form61"), [](qv::Screen& login) {
        // Shown as the cashier sees it: mapped and exposed by the window
        // system, then painted.
        QWidget* window = login.Window();
        const auto exposed = [window] { return window->windowHandle() && window->windowHandle()->isExposed(); };
        QElapsedTimer waited;
        waited.start();
        QTimer wake;  // a window never exposed is not waited for without end
        wake.start(100);
        while (!exposed() && waited.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        window->repaint();
        (void)!::write(STDOUT_FILENO, "L", 1);
        qv::EndProgram();
    });
    return qv::RunProgram();
}
