#pragma once
// Messages to the user: one modal, large, touch-friendly box with an OK
// button. Questions never come this way: they go through the program's own
// Yes/No and input boxes.

#include <QList>
#include <QString>
#include <functional>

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

// ---- test seam ------------------------------------------------------------

struct MsgBoxRecord {
    QString prompt;
    QString title;
    int icon = 0;
};
// While recording, a message is noted and answered at once instead of shown.
void RecordMsgBoxes(bool on);
QList<MsgBoxRecord> RecordedMsgBoxes();
void ClearRecordedMsgBoxes();
// While recording, `watch` also sees each message as it is noted, so that a
// test can read what the screens show at that moment. An empty function
// stops watching.
void WatchRecordedMsgBoxes(std::function<void(const MsgBoxRecord&)> watch);

}  // namespace qv
