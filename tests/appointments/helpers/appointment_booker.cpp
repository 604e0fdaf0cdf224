// A register booking appointments from its own process, for the tests of
// bookings across registers and across a killed program.
//   appointment_booker DATADIR BOOKINGS NAME [STEP HIT]
// Books BOOKINGS appointments with Ada Moss through the appointment book,
// loaded unseen, the n-th for the customer "NAME n" (a customer step each).
// With STEP and HIT, the process kills itself at the HIT-th pass of that
// step.
//   appointment_booker DATADIR move NAME
// Moves NAME's appointment with Ada Moss on 14 March 2024 at 10:00 AM an hour
// later, as a user does: picked in the day grid, deleted, booked again from
// 11:00 AM to 12:00 PM.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <cstdio>

#include "appointments/appointment_book.h"
#include "appointments/flex_grid.h"
#include "dialogs/yes_no_box.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "reports/report_texts.h"
#include "support/helper_program.h"
#include "ui/click_label.h"
#include "ui/helpers.h"
#include "ui/msgbox_recorder.h"
#include "ui/multi_line_box.h"

namespace {

// Picks the appointment drawn in the day grid's cell of `label` under the
// employee's column, as a click there does.
bool Pick(qv::Form22& book, const QString& label, const QString& employee) {
    qv::FlexGrid* grid = book.MSFlexGrid1;
    for (int row = 1; row < grid->Rows(); ++row) {
        if (grid->TextMatrix(row, 0) != label) continue;
        for (int col = 1; col < grid->Cols(); ++col) {
            if (grid->TextMatrix(0, col) != employee) continue;
            emit grid->clicked(grid->model()->index(row - 1, col - 1));
            return true;
        }
    }
    return false;
}

int Move(qv::Form22& book, const QString& name) {
    book.Text10->setText(qv::DateText(QDate(2024, 3, 14)));  // the day shown, in both date boxes
    if (!Pick(book, QStringLiteral("10:00 AM"), QStringLiteral("Ada Moss")) || book.Text4->text() != name) return 3;
    qv::WhenModal(QStringLiteral("Form44"), [](qv::Screen& s) { static_cast<qv::Form44&>(s).ImgCom1_Click(); });
    book.ImgCom5_Click();
    if (qv::helper::ReportedAMessage()) return 1;
    book.Text1->setText(qv::DateText(QDate(2024, 3, 14)));
    book.Text2->setText(QStringLiteral("11"));
    book.Text7->setText(QStringLiteral("00"));
    book.Text9->setText(QStringLiteral("12"));
    book.Text8->setText(QStringLiteral("00"));
    book.ImgChk1->show();
    book.ImgUnChk1->hide();
    book.ImgChk4->show();
    book.ImgUnChk4->hide();
    book.Combo1->setEditText(QStringLiteral("Ada Moss"));
    book.Text4->setText(name);
    book.Text6->setText(QStringLiteral("555-0101"));
    book.Text5->setPlainText(QStringLiteral("moved"));
    book.ImgCom2_Click();
    return qv::helper::ReportedAMessage() ? 1 : 0;
}

}  // namespace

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
        if (args.at(2) == QLatin1String("move")) {
            const int status = Move(book, name);
            qv::ScreenRegistry::DestroyAll();
            return status;
        }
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
