// A register finishing sales from its own process, for the tests of storing
// a sale across registers and across a killed program.
//   complete_sales DATADIR SHARED COUNT LINES [STEP HIT]
// DATADIR is the register's data folder; SHARED the shared database file, or
// "same" for the register's own file. Each of COUNT sales rings up LINES
// lines tagged "<register>-<sale>", takes an invoice number and is stored.
// Each sale is paid by a card whose approval is kept with the ticket, as
// after a first try that could not be stored (its approval code is the
// sale's number): the sale that takes the ticket takes it too. With STEP and
// HIT, the process kills itself at the HIT-th pass of that step of storing a
// sale.

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "completion/kept_card_payment.h"
#include "completion/sale_completion.h"
#include "db/database.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "support/helper_program.h"
#include "ui/log_in.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"

namespace {

// The ticket's lines, written in one go as the register does line by line.
void RingUp(const QString& tag, int lines) {
    auto t = qv::OpenLocalSalesGrid();
    qv::InOneTransaction(t.db(), [&] {
        for (int n = 1; n <= lines; ++n) {
            t->AddNew();
            t->SetValue("itemno", n);
            t->SetValue("ItemID", tag);
            t->SetValue("Description", tag);
            t->SetValue("qty", n);
            t->SetValue("price", n * 2);
            t->SetValue("tax", 0);
            t->SetValue("tax2", 0);
            t->Update();
        }
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5 && args.size() != 7) return 2;
    qv::SetDataFolder(args.at(1));
    qv::DatabasePath = args.at(2) == "same" ? QString::fromLatin1(qv::LocalDatabaseFile) : args.at(2);
    qv::RegisterName = QFileInfo(args.at(1)).fileName();
    qv::PaymentText = "CC:****4242";
    qv::CurrentEmployeeNumber = "none";
    const int count = args.at(3).toInt(), lines = args.at(4).toInt();
    qv::CompletionStepHook = qv::helper::KillPointFrom(args, 5);
    return qv::helper::ReportingDbErrors([&] {
        for (int sale = 1; sale <= count; ++sale) {
            RingUp(QStringLiteral("%1-%2").arg(qv::RegisterName).arg(sale), lines);
            const long number = qv::TakeNextInvoiceNumber();
            qv::SaleInvoiceNumber = QString::number(number);
            qv::KeepPaymentOfUnstoredSale(
                {{.processor = "X-Charge", .card = "****4242", .approval = QString::number(sale), .amount = 1}}, 1);
            qv::StoreSale(number, true);
            std::printf("stored %ld\n", number);
            std::fflush(stdout);
        }
        return 0;
    });
}
