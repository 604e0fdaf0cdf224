#include "ui/msgbox.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>

#include "ui/controls.h"
#include "ui/screen.h"

namespace qv {
namespace {
bool g_recording = false;
QList<MsgBoxRecord> g_recorded;
}  // namespace

void MsgBox(const QString& prompt, int icon, const QString& title) {
    const QString shownTitle = title.isNull() ? QStringLiteral("Restaurant Quorvel") : title;
    if (g_recording) {
        g_recorded << MsgBoxRecord{prompt, shownTitle, icon};
        return;
    }
    if (ProgramEnding()) return;

    QMessageBox box;
    box.setWindowTitle(shownTitle);
    box.setText(prompt);
    box.setFont(ScreenFont(QStringLiteral("Tahoma"), 12, true));
    switch (icon) {
        case vbCritical:
            box.setIcon(QMessageBox::Critical);
            break;
        case vbQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case vbExclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case vbInformation:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
    }
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    ok->setMinimumSize(160, 64);  // big enough for a finger
    ok->setFont(ScreenFont(QStringLiteral("Tahoma"), 14, true));
    box.setWindowModality(Qt::ApplicationModal);

    // Our own loop, so that ending the program leaves it too.
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    NestedLoopScope scope(&loop);
    loop.exec();
    box.hide();
}

void RecordMsgBoxes(bool on) { g_recording = on; }
QList<MsgBoxRecord> RecordedMsgBoxes() { return g_recorded; }
void ClearRecordedMsgBoxes() { g_recorded.clear(); }

}  // namespace qv
