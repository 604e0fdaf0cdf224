// A register booking appointments from its own process, for the tests of
// bookings across registers and across a killed program.
//   appointment_booker DATADIR BOOKINGS NAME [STEP HIT]
// Books BOOKINGS appointments with Ada Moss through the appointment book,
// loaded unseen, the n-th for the customer "NAME n" (a customer step each).
// With STEP and HIT, the process kills itself at the HIT-th pass of that
// step.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <cstdio>

#include "appointments/appointment_book.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "reports/report_texts.h"
#include "support/helper_program.h"
#include "ui/globals.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/multi_line_box.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 && args.size() != 6) return 2;
    qv::SetDataFolder(args.at(1));
    qv::DatabasePath = QString::fromLatin1(qv::LocalDatabaseFile);
    qv::RecordMsgBoxes(true);
    qv::SetPauseScale(0);
    const int bookings = args.at(2).toInt();
    const QString name = args.at(3);
    qv::BookingStepHook = qv::helper::KillPointFrom(args, 4);
    return qv::helper::ReportingDbErrors([&] {
        qv::Form22& book = qv::screen<qv::Form22>();
        book.Load();
        for (int n = 1; n <= bookings; ++n) {
            book.Text1->setText(qv::DateText(QDate(2024, 3, 14)));
            book.Text2->setText(QStringLiteral("10"));
            book.Text9->setText(QStringLiteral("11"));
            book.ImgChk1->show();
            book.ImgUnChk1->hide();
            book.ImgChk3->show();
            book.ImgUnChk3->hide();
            book.Combo1->setEditText(QStringLiteral("Ada Moss"));
            book.Text4->setText(QStringLiteral("%1 %2").arg(name).arg(n));
            book.Text6->setText(QStringLiteral("555-%1").arg(n));
            book.Text5->setPlainText(QStringLiteral("booked"));
            book.ImgCom2_Click();
            if (qv::helper::ReportedAMessage()) return 1;
            std::printf("booked %d\n", n);
            std::fflush(stdout);
        }
        qv::ScreenRegistry::DestroyAll();
        return 0;
    });
}
