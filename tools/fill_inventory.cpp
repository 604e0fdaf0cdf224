// quorvel-fill: puts a large made-up inventory, and on request a year of a
// busy restaurant's sales, into a register's data folder.
//   quorvel-fill [--data-dir DIR] [--items N] [--year-of-sales]

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "db/database.h"
#include "db/first_run.h"
#include "db/sample_inventory.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "reports/sample_sales.h"
#include "ui/settings_copies.h"

// Parses the command line, points the process at one data folder, then fills it in a fixed order:
// folder initialisation, inventory, and sales if asked for. The folder is process-wide state, so
// it is set before any database call. Exit code 2 means a bad item count, 1 a database error and 0
// success.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fills a data folder with sample inventory items and sales."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("data-dir"), QStringLiteral("The data folder."), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("items"), QStringLiteral("How many items (default 100000)."), QStringLiteral("N"),
                      QStringLiteral("100000")});
    parser.addOption({QStringLiteral("year-of-sales"),
                      QStringLiteral("Also a year of sales of the inventory's items: 250,000 invoices with "
                                     "1,000,000 lines, 5,000 refunds, 2,000 customers and 40 employees.")});
    // Handles --help and unknown options by ending the process here, before any folder is touched.
    parser.process(app);
    qv::SetDataFolder(parser.isSet(QStringLiteral("data-dir")) ? parser.value(QStringLiteral("data-dir"))
                                                               : qv::DefaultDataFolder());
    bool ok = false;
    // ok turns false for text such as "12abc" and for numbers too big for an int; 0 passes.
    const int items = parser.value(QStringLiteral("items")).toInt(&ok);
    if (!ok || items < 0) {
        std::fprintf(stderr, "--items wants a whole number of 0 or more.\n");
        return 2;
    }
    try {
        qv::InitialiseDataFolder();
        const int last = qv::FillSampleInventory(items);
        // %06d pads to at least six digits: 42 prints as ITEM000042, while 1234567 prints in full.
        std::printf("%d items added to %s (last item number ITEM%06d).\n", items, qPrintable(qv::DataFolder()), last);
        if (parser.isSet(QStringLiteral("year-of-sales"))) {
            {
                auto t = qv::OpenSetup6();
                // PostTaxMode is a global, loaded before the sales are generated; an empty table
                // leaves it as it was.
                if (!t->Eof()) qv::PostTaxMode = t->YesNo(QStringLiteral("PostTaxInsertion"));
            }
            const qv::SampleSales sales = qv::FillSampleSales();
            std::printf("Invoices %lld to %lld added, from %s to %s.\n", sales.firstInvoice, sales.lastInvoice,
                        qPrintable(sales.firstDay.toString(Qt::ISODate)), qPrintable(sales.lastDay.toString(Qt::ISODate)));
        }
    } catch (const qv::DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        // The return below skips the normal close at the end, so this path needs its own.
        qv::CloseAllConnections();
        return 1;
    }
    qv::CloseAllConnections();
    return 0;
}
