#pragma once
// Small helpers every screen uses: the pause that animates picture buttons,
// centring a screen, file and folder tests, and paragraph line spacing.

#include <QList>
#include <QString>

class QTextEdit;
class QWidget;

namespace qv {

class Screen;

// Lets the events already queued run once, then waits without running any
// until `seconds` have passed since the call (a steady clock: midnight does
// not matter). Zero or a negative time only lets the queued events run.
void Pause(double seconds);
// Tests scale every pause (0: no waiting at all).
void SetPauseScale(double scale);

// The press of a picture button: the pressed picture is shown instead of the
// normal one for `seconds`, then the normal one comes back. A button's Click
// handler begins with it.
void PressButtonPause(QWidget* normal, QWidget* pressed, double seconds = 0.04);

// Where a screen of size `screenTwips` stands centred on a display of
// `displayTwips`: the difference rounded to a whole twip (halves to even),
// halved toward zero. Negative when the screen is the larger.
int CenteredOffset(double displayTwips, double screenTwips);
// Moves a screen to the middle of the display, keeping its size.
void CenterForm(Screen& form);

// The order of the Tab key through `boxes`, the last going back to the
// first, and the screen's cursor starting in the first of them when its
// window opens. (Left to the toolkit, a window opens with the cursor in the
// control made first: a box the order puts last, such as a read-only number
// box at the top of the screen, took the keys typed first.)
void SetTabOrder(const QList<QWidget*>& boxes);

// Puts a window into the topmost band of the desktop, or takes it out,
// keeping its place and size.
void SetTopmost(QWidget* window, bool topmost);

// True for an existing file (not a folder); the path is used exactly as given.
bool FileExists(const QString& path);
// True for an existing folder (not a file).
bool FolderExists(const QString& path);

// Line spacing of the paragraphs of the box's current selection. Rules:
// 0 single, 1 one and a half, 2 double, 3 at least `spacing` twips,
// 4 exactly `spacing` twips, 5 `spacing` twentieths of a line (20 single,
// 40 double).
void SetLineSpacing(QTextEdit* box, int rule, int spacing);

}  // namespace qv
