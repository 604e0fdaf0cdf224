// A register ringing items up from its own process, for the tests that a
// line on the ticket and the stock it took are stored together across a
// killed program, on one file and on a shared file apart from the
// register's.
//   ring_items DATADIR SHARED COUNT [STEP HIT]
// Starts the main screen as a restart does (settling what a stopped run
// left), then rings COUNT lines up, of the items "A" and "B" with
// quantities 1 to 3 in turn; every 7th line deletes the line before it and
// every 20th clears the ticket, giving their stock back. With STEP and HIT
// the process kills itself at the HIT-th pass of that step of a ticket's
// change.

#include <QApplication>
#include <QLineEdit>
#include <cstdio>

#include "sale/ticket_changes.h"
#include "support/helper_program.h"
#include "support/helper_register.h"
#include "mainscreen/form1.h"
#include "ui/type_ahead_state.h"

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 && args.size() != 6) return 2;
    qv::TicketStepHook = qv::helper::KillPointFrom(args, 4);
    qv::Form1& main = qv::helper::StartRegister(args.at(1), args.at(2));
    qv::AutoCompleteEnabled = qv::AutoCompleteArmed = false;
    std::printf("started\n");
    std::fflush(stdout);
    const int count = args.at(3).toInt();
    for (int n = 1; n <= count; ++n) {
        if (n % 20 == 0) {
            main.ImgCom3_Click();
        } else if (n % 7 == 0 && main.LineCounter > 0) {
            main.Text6->setText(QString::number(main.LineCounter));
            main.ImgCom2_Click();
        } else {
            main.Text7->setText(QString::number(1 + n % 3));
            main.Text1->setText(n % 2 ? QStringLiteral("A") : QStringLiteral("b "));
            int enter = 13;
            main.Text1_KeyPress(enter);
        }
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
    return qv::helper::EndRegister(qv::helper::ReportedAMessage() ? 1 : 0);
}
