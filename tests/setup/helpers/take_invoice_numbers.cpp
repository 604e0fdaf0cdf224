// A register taking invoice numbers from its own process, as its sales do,
// for the test of raising the counter meanwhile.
//   take_invoice_numbers DATADIR COUNT
// Prints each number taken on a line of its own.

#include <QCoreApplication>
#include <cstdio>

#include "completion/sale_completion.h"
#include "db/db_error.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "support/helper_program.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) return 2;
    qv::SetDataFolder(args.at(1));
    qv::DatabasePath = QString::fromLatin1(qv::LocalDatabaseFile);
    const int count = args.at(2).toInt();
    return qv::helper::ReportingDbErrors([&] {
        for (int i = 0; i < count; ++i) {
            std::printf("%ld\n", qv::TakeNextInvoiceNumber());
            std::fflush(stdout);
        }
        return 0;
    });
}
