/*
 * Lets tests drive the main screen through plain functions. Each call asks screen<Form1>() for the
 * screen again and keeps no pointer between calls. Ringing, tender and log-out call the screen's
 * own event handlers directly, so no key or mouse event is sent.
 */
#include "support/main_screen_access.h"

#include <QAction>
#include <QLineEdit>
#include <QTableView>

#include "mainscreen/form1.h"

namespace qv::test {

QWidget* MainScreenWindow() { return screen<Form1>().Window(); }

QWidget* MainScreenControl(const QString& name) { return screen<Form1>().Control(name); }

void HideMainScreen() { screen<Form1>().Hide(); }

bool MainScreenVisible() { return screen<Form1>().Visible(); }

QAction* MainMenuEntry(const QString& name) { return screen<Form1>().MenuEntry(name); }

void RingAtMainScreen(const QString& item, const QString& qty) {
    Form1& main = screen<Form1>();
    main.Text1->setText(item);
    main.Text7->setText(qty);
    // 13 is the carriage return that Enter gives. Both boxes are filled first, because the handler
    // is called at once.
    int enter = 13;
    main.Text1_KeyPress(enter);
}

QStringList MainScreenTotalsTexts() {
    QStringList texts;
    // This sets the order of the result, which is not that of the box numbers: Text2 comes at
    // index 2 and Text5 at index 4.
    for (const char* box : {"Text3", "Text4", "Text2", "Text8", "Text5"})
        texts << screen<Form1>().ControlAs<QLineEdit>(QLatin1String(box))->text();
    return texts;
}

int TicketGridRows() { return screen<Form1>().DataGrid1->model()->rowCount(); }

QString TicketGridText(int row, int column) {
    return screen<Form1>().DataGrid1->model()->index(row, column).data().toString();
}

// isHidden asks about the control itself, so one that was not hidden counts as shown even while
// its window is not up.
bool MainScreenControlShown(const QString& control) { return !screen<Form1>().Control(control)->isHidden(); }

void TenderAtMainScreen() { screen<Form1>().ImgCom4_Click(); }

void LogOutAtMainScreen() { screen<Form1>().ImgCom29_Click(); }

}  // namespace qv::test
