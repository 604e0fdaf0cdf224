#pragma once
// The message box's test seam: messages noted and answered at once instead of
// shown, for the test to read.

#include <QList>
#include <QString>
#include <functional>

namespace qv {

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
