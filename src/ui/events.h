#pragma once
// Wiring of the controls' events to a screen's handlers, named by control and
// event (ImgCom72_Click, Text1_KeyPress, Text1_Change, Text1_GotFocus).
//
//   OnClick(ImgCom72, [this] { ImgCom72_Click(); });
//   OnKeyPress(Text1, [this](int& keyAscii) { Text1_KeyPress(keyAscii); });
//
// Every handler runs guarded: a failure is shown, never thrown into the event
// loop.

#include <QObject>
#include <QWidget>
#include <functional>
#include <initializer_list>

namespace qv {

// Runs a handler; a database error or any other failure it lets out is shown
// in a message box instead. A long job the user called off ends it silently.
// Either way a printout the handler began and did not end is thrown away.
void RunHandler(const std::function<void()>& handler);

// Click: a ClickLabel, a button, a check box, a menu action, a list's entry,
// a combo box's list entry chosen.
void OnClick(QObject* control, std::function<void()> handler);
void OnDblClick(QObject* control, std::function<void()> handler);
// KeyPress: the key's character code (13 Enter, 8 Backspace, 27 Escape, or
// the character typed). The handler may change it, or set it to 0 to
// swallow the key.
void OnKeyPress(QWidget* control, std::function<void(int& keyAscii)> handler);
// Change: the text changed, by the user or by code.
void OnChange(QObject* control, std::function<void()> handler);
void OnGotFocus(QWidget* control, std::function<void()> handler);
// Each box, on getting the focus, becomes what the on-screen keyboards type
// into (KeyboardTarget).
void MakeKeyboardTargets(std::initializer_list<QWidget*> boxes);
// GotFocus as the user means it: the focus came to the control from another
// one (a click, the Tab key, code). Its window becoming active again, or a
// menu, list or message closing, gives the focus back without entering it.
void OnFocusEntered(QWidget* control, std::function<void()> handler);
void OnLostFocus(QWidget* control, std::function<void()> handler);
// LostFocus as the user means it: the focus went elsewhere in the program.
// A message box, a question or a list popping up takes the focus only for a
// moment: the box is not being left then.
void OnFocusLeft(QWidget* control, std::function<void()> handler);

}  // namespace qv
