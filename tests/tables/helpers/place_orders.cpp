// A register placing orders from its own process, for the tests of a
// placement across registers and across a killed program.
//   place_orders DATADIR DESIGNATION PLACEMENTS LINES [STEP HIT]
// Each of PLACEMENTS placements stores LINES lines of one item "PLACED"
// (quantity 1) for DESIGNATION in the register's own database file. With
// STEP and HIT, the process kills itself at the HIT-th pass of that step.

#include <QCoreApplication>
#include <cstdio>

#include "db/database.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "support/helper_program.h"
#include "tables/order_placing.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5 && args.size() != 7) return 2;
    qv::SetDataFolder(args.at(1));
    qv::DatabasePath = QString::fromLatin1(qv::LocalDatabaseFile);
    const QString designation = args.at(2);
    const int placements = args.at(3).toInt(), lines = args.at(4).toInt();
    qv::PlacementStepHook = qv::helper::KillPointFrom(args, 5);
    QList<qv::PlacedLine> order;
    for (int n = 1; n <= lines; ++n) order.append({QString::number(n), QStringLiteral("1"), QString(), "PLACED"});
    return qv::helper::ReportingDbErrors([&] {
        for (int p = 1; p <= placements; ++p) {
            qv::StoreOrderLines(order, designation, QStringLiteral("W%1").arg(p));
            std::printf("placed %d\n", p);
            std::fflush(stdout);
        }
        return 0;
    });
}
