// A register paying tables from its own process, for the tests of the way
// from an open order to its sale across a killed program and across two
// registers.
//   table_register DATADIR SHARED pay [STEP HIT]
//   table_register DATADIR SHARED checkout DESIGNATION [STEP HIT]
//   table_register DATADIR SHARED clear
//   table_register DATADIR SHARED tender
//   table_register DATADIR SHARED split DESIGNATION COUNT
//   table_register DATADIR SHARED start
// DATADIR is the register's data folder, SHARED the shared database file or
// "same". Each run starts the main screen as a restart does. "pay" tenders
// in cash whatever the ticket holds, then checks out each open order in
// turn and tenders it, until no order is open; "checkout" checks one order
// out and leaves it on the ticket; "clear" runs Clear All; "tender" tenders
// in cash what the ticket holds; "split" checks out the first COUNT lines of
// the order with Split This Bill; "start" only starts, writing what the
// start told on standard error, one message a line. With STEP and HIT
// the process kills itself at the HIT-th pass of that step of a ticket's
// change or of storing a sale. Exit 3: a sale was refused (its message on
// standard error), the ticket left as it is; exit 4: an open order none of
// whose lines could be checked out.

#include <QApplication>
#include <QListWidget>
#include <cstdio>

#include "completion/sale_completion.h"
#include "sale/ticket_changes.h"
#include "support/helper_program.h"
#include "support/helper_register.h"
#include "tables/open_order_lines.h"
#include "tables/order_screen.h"
#include "tables/split_bill.h"
#include "mainscreen/form1.h"

namespace {

void Say(const char* what, const QString& designation = {}) {
    std::printf("%s %s\n", what, qPrintable(designation));
    std::fflush(stdout);
}

QStringList OpenOrders() {
    auto grid = qv::OpenTableGrid();
    return qv::DesignationsInUse(grid.db());
}

void CheckOut(const QString& designation) {
    qv::screen<qv::Form53>().OpenOrder(designation, false);
    qv::screen<qv::Form53>().ImgCom66_Click();
}

void SplitOff(const QString& designation, int count) {
    qv::screen<qv::Form53>().OpenOrder(designation, false);
    qv::screen<qv::Form53>().ImgCom67_Click();
    qv::Form36& split = qv::screen<qv::Form36>();
    for (int n = 0; n < count; ++n) {
        split.List3->setCurrentRow(0);
        split.List3_Click();
        split.ImgCom1_Click();
    }
    split.ImgCom66_Click();
}

int Pay(qv::Form1& main) {
    for (;;) {
        if (!qv::TicketIsEmpty()) {
            if (!qv::helper::TenderInCash(main)) {
                qv::helper::ReportedAMessage();
                return 3;
            }
            Say("paid");
        }
        const QStringList open = OpenOrders();
        if (open.isEmpty()) return 0;
        CheckOut(open.first());
        if (qv::TicketIsEmpty()) {
            if (!OpenOrders().contains(open.first())) continue;  // paid at another register meanwhile
            qv::helper::ReportedAMessage();
            return 4;  // nothing of the order could be checked out
        }
        Say("checked out", open.first());
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) return 2;
    const QString mode = args.at(3);
    const int stepAt = mode == QLatin1String("checkout") ? 5 : mode == QLatin1String("split") ? 6 : 4;
    qv::TicketStepHook = qv::CompletionStepHook = qv::helper::KillPointFrom(args, stepAt);
    QStringList told;
    qv::Form1& main = qv::helper::StartRegister(args.at(1), args.at(2), &told);
    Say("started");
    int code = 2;
    if (mode == QLatin1String("start")) {
        for (const QString& message : told) std::fprintf(stderr, "%s\n", qPrintable(message));
        code = 0;
    } else if (mode == QLatin1String("pay")) {
        code = Pay(main);
    } else if (mode == QLatin1String("checkout") && args.size() > 4) {
        CheckOut(args.at(4));
        Say("checked out", args.at(4));
        code = 0;
    } else if (mode == QLatin1String("tender")) {
        code = qv::helper::TenderInCash(main) ? 0 : 3;
        if (code) qv::helper::ReportedAMessage();
    } else if (mode == QLatin1String("split") && args.size() > 5) {
        SplitOff(args.at(4), args.at(5).toInt());
        code = qv::TicketIsEmpty() ? 4 : 0;
    } else if (mode == QLatin1String("clear")) {
        main.ImgCom3_Click();
        code = qv::TicketIsEmpty() ? 0 : 1;
    }
    return qv::helper::EndRegister(code);
}
