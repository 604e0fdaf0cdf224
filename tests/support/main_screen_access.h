#pragma once
// What tests look at and press of the main screen without its class: its
// window and its menu entries. Tests that drive its own boxes and buttons
// include mainscreen/form1.h themselves.

#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;

namespace qv::test {

// The main screen's window (loading the screen).
QWidget* MainScreenWindow();
// A designed control of the main screen by its name ("LblCom5", "Label15"),
// as Form1::Control (loading the screen); null for a name it does not have.
QWidget* MainScreenControl(const QString& name);
template <typename T>
T* MainScreenControlAs(const QString& name) {
    return qobject_cast<T*>(MainScreenControl(name));
}
// Hides the main screen's window, the screen staying loaded.
void HideMainScreen();
// True when the main screen is shown.
bool MainScreenVisible();
// The main screen's menu entry of a name ("FInv", "ext"), as Form1::MenuEntry.
QAction* MainMenuEntry(const QString& name);

// Enter in "Item #" with these in "Item #" and "Qty.".
void RingAtMainScreen(const QString& item, const QString& qty);
// The five totals boxes: untaxed, taxed, tax 1, tax 2, grand total.
QStringList MainScreenTotalsTexts();
// The ticket grid's rows and a cell's text.
int TicketGridRows();
QString TicketGridText(int row, int column);
// True when the designed control of this name is not hidden.
bool MainScreenControlShown(const QString& control);
// TENDER pressed.
void TenderAtMainScreen();
// Log-Out pressed: every other screen closes and the log-in opens.
void LogOutAtMainScreen();

}  // namespace qv::test

// Tests of either namespace use them as they stand.
namespace qv {
using test::HideMainScreen;
using test::LogOutAtMainScreen;
using test::MainMenuEntry;
using test::MainScreenControl;
using test::MainScreenControlAs;
using test::MainScreenVisible;
using test::MainScreenWindow;
using test::TenderAtMainScreen;
}  // namespace qv
