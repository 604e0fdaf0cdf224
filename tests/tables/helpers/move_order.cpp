// Another register moving an order, from its own process, as Switch Tables
// stores it.
//   move_order DATABASE FROM TO
// DATABASE is the database file that holds the orders. Exit 0 when lines
// were moved, 4 when the order had none.

#include <QCoreApplication>

#include "db/database.h"
#include "support/helper_program.h"
#include "tables/open_order_lines.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) return 2;
    return qv::helper::ReportingDbErrors([&] {
        auto file = qv::OpenDatabase(args.at(1));
        const int moved = qv::MoveOrder(file.db(), args.at(2), args.at(3));
        file.Close();
        qv::CloseAllConnections();
        return moved > 0 ? 0 : 4;
    });
}
