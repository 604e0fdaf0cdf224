#pragma once
// One-line boxes hold one line: a TAB or a line break that reaches a box,
// pasted, dropped or written by code, becomes a blank (SingleLine), so that
// what the box stores never splits a line of a file or shifts its columns;
// other control characters (BEL, ESC, NUL, ...) are taken out.

class QLineEdit;
class QWidget;

namespace qv {

// Every one-line box of the window, the edit boxes of its combo boxes
// included, keeps to one line from now on.
void KeepBoxesSingleLine(QWidget* window);
void KeepBoxSingleLine(QLineEdit* box);

}  // namespace qv
