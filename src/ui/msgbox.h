#pragma once
// Messages to the user: one modal, large, touch-friendly box with an OK
// button. Questions never come this way: they go through the program's own
// Yes/No and input boxes. Tests record the messages instead
// (ui/msgbox_recorder.h).

#include <QString>

namespace qv {

// The icons, by the values the program has always used.
enum MsgBoxIcon : int {
    vbNoIcon = 0,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};

// Shows `prompt` and waits for OK. The title defaults to the program's name.
void MsgBox(const QString& prompt, int icon = vbNoIcon, const QString& title = QString());

}  // namespace qv
