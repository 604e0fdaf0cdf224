#include "mainscreen/program.h"

#include <QApplication>

#include "db/database.h"
#include "db/first_run.h"
#include "mainscreen/main_screen.h"
#include "mainscreen/startup_files.h"
#include "platform/fonts.h"
#include "ui/screen.h"

namespace qv {

int RunProgram() {
    // The program ends when its last screen is unloaded (or at EndProgram),
    // not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterFonts();
    try {
        InitialiseDataFolder();
    } catch (const DbError& e) {
        ReportStartUpFailure(e.text() + QStringLiteral("\r\nTHE PROGRAM WILL END NOW!"));
        return 1;
    }
    ShowMainScreen();
    RunMainLoop();
    ScreenRegistry::DestroyAll();  // screens go before the application object
    CloseAllConnections();
    return ProgramExitStatus();
}

}  // namespace qv
