// A register placing orders from its own process, for the tests of a
// placement across registers and across a killed program.
//   place_orders DATADIR DESIGNATION PLACEMENTS LINES [STEP HIT]
// Each of PLACEMENTS placements stores LINES lines of one item "PLACED"
// (quantity 1) for DESIGNATION in the register's own database file. With
// STEP and HIT, the process kills itself at the HIT-th pass of that step.

#include <signal.h>

#include <QCoreApplication>
#include <cstdio>

#include "db/database.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "tables/order_placing.h"
#include "ui/globals.h"

namespace {

QByteArray killStep;
int killHit = 0;

void KillAtStep(const char* step) {
    if (killStep == step && --killHit == 0) ::raise(SIGKILL);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5 && args.size() != 7) return 2;
    qv::SetDataFolder(args.at(1));
    qv::DatabasePath = QString::fromLatin1(qv::LocalDatabaseFile);
    const QString designation = args.at(2);
    const int placements = args.at(3).toInt(), lines = args.at(4).toInt();
    if (args.size() == 7) {
        killStep = args.at(5).toLatin1();
        killHit = args.at(6).toInt();
        qv::PlacementStepHook = KillAtStep;
    }
    QList<qv::PlacedLine> order;
    for (int n = 1; n <= lines; ++n) order.append({QString::number(n), QStringLiteral("1"), QString(), "PLACED"});
    try {
        for (int p = 1; p <= placements; ++p) {
            qv::StoreOrderLines(order, designation, QStringLiteral("W%1").arg(p));
            std::printf("placed %d\n", p);
            std::fflush(stdout);
        }
    } catch (const qv::DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
