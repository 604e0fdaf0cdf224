// A second register for the tests: writes to a data folder's sale table from
// its own process.
//   db_writer DIR groups [MS]     transactions of 20 lines each, one after the
//                                 other, for ever or for MS milliseconds
//   db_writer DIR add N TAG       N lines, one write each
//   db_writer DIR hold            holds the write lock until a line on stdin
//   db_writer DIR update-indexes  brings the register's file up to date, as a
//                                 start does

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <iostream>
#include <string>

#include "db/key_index.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "support/helper_program.h"

namespace {

void AddLine(qv::Recordset& rs, int itemno, const QString& id, int qty, const QString& description = {}) {
    rs.AddNew();
    rs.SetValue("itemno", itemno);
    rs.SetValue("ItemID", id);
    rs.SetValue("Description", description);
    rs.SetValue("qty", qty);
    rs.SetValue("price", qty * 2);
    rs.Update();
}

int Groups(int forMs) {
    auto t = qv::OpenLocalSalesGrid();
    const QString filler(200, QLatin1Char('x'));
    QElapsedTimer running;
    running.start();
    for (int group = 1; forMs < 0 || running.elapsed() < forMs; ++group) {
        t.db().BeginTrans();
        for (int k = 1; k <= 20; ++k) AddLine(t.rs(), group, QStringLiteral("G%1").arg(group), k, filler);
        t.db().CommitTrans();
        if (group == 1) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
    return 0;
}

int Add(int count, const QString& tag) {
    auto t = qv::OpenLocalSalesGrid();
    for (int n = 1; n <= count; ++n) AddLine(t.rs(), n, tag, 1);
    return 0;
}

int Hold() {
    auto t = qv::OpenLocalSalesGrid();
    t.db().BeginTrans();
    AddLine(t.rs(), 1, QStringLiteral("HELD"), 1);
    std::puts("locked");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    t.db().CommitTrans();
    return 0;
}

int UpdateLocalIndexes() {
    std::puts("ready");
    std::fflush(stdout);
    qv::UpdateIndexes(QString::fromLatin1(qv::LocalDatabaseFile));
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return 2;
    qv::SetDataFolder(args.at(1));
    const int rc = qv::helper::ReportingDbErrors([&] {
        const QString mode = args.at(2);
        if (mode == "groups") return Groups(args.size() == 4 ? args.at(3).toInt() : -1);
        if (mode == "add" && args.size() == 5) return Add(args.at(3).toInt(), args.at(4));
        if (mode == "hold") return Hold();
        if (mode == "update-indexes") return UpdateLocalIndexes();
        return 2;
    });
    // A register leaving closes its files, as the program does at exit.
    qv::CloseAllConnections();
    return rc;
}
