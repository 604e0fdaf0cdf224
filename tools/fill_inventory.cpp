// quorvel-fill: puts a large made-up inventory into a register's data folder.
//   quorvel-fill [--data-dir DIR] [--items N]

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "db/database.h"
#include "db/first_run.h"
#include "db/sample_inventory.h"
#include "platform/data_folder.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fills a data folder with sample inventory items."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("data-dir"), QStringLiteral("The data folder."), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("items"), QStringLiteral("How many items (default 100000)."), QStringLiteral("N"),
                      QStringLiteral("100000")});
    parser.process(app);
    qv::SetDataFolder(parser.isSet(QStringLiteral("data-dir")) ? parser.value(QStringLiteral("data-dir"))
                                                               : qv::DefaultDataFolder());
    bool ok = false;
    const int items = parser.value(QStringLiteral("items")).toInt(&ok);
    if (!ok || items < 0) {
        std::fprintf(stderr, "--items wants a whole number of 0 or more.\n");
        return 2;
    }
    try {
        qv::InitialiseDataFolder();
        const int last = qv::FillSampleInventory(items);
        std::printf("%d items added to %s (last item number ITEM%06d).\n", items, qPrintable(qv::DataFolder()), last);
    } catch (const qv::DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        qv::CloseAllConnections();
        return 1;
    }
    qv::CloseAllConnections();
    return 0;
}
