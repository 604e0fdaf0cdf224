// A register of its own for the time-clock tests: punches through the punch
// screen, loaded unseen, under whatever locale the environment gives it.
//   time_clock_puncher DIR PUNCH...
// A PUNCH is an employee number, or NUMBER@TIME with an ISO date and time the
// clock is set to first. After each punch it prints the date-and-time box
// and the six time boxes, joined by "|", one line each; a message ends it
// with status 1.

#include <QApplication>
#include <QLineEdit>
#include <cstdio>

#include "platform/clock.h"
#include "platform/data_folder.h"
#include "support/helper_program.h"
#include "staff/time_clock_punch.h"
#include "ui/helpers.h"
#include "ui/msgbox_recorder.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    qv::SetDataFolder(QString::fromLocal8Bit(argv[1]));
    qv::RecordMsgBoxes(true);
    qv::SetPauseScale(0);
    qv::Form19& clock = qv::screen<qv::Form19>();
    for (int i = 2; i < argc; ++i) {
        const QStringList punch = QString::fromLocal8Bit(argv[i]).split(QLatin1Char('@'));
        if (punch.size() > 1) qv::SetNow(QDateTime::fromString(punch.at(1), Qt::ISODate));
        clock.Load();
        clock.Text1->setText(punch.at(0));
        clock.PunchInOut();
        if (qv::helper::ReportedAMessage()) return 1;
        QStringList shown = {clock.Text9->text()};
        shown << clock.TimeBoxTexts();
        std::printf("%s\n", shown.join(QLatin1Char('|')).toUtf8().constData());
    }
    qv::ScreenRegistry::DestroyAll();
    return 0;
}
