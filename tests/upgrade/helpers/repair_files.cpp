// A register repairing its database files from its own process, for the
// tests of a repair killed half-way and of two registers repairing one
// shared file at once.
//   repair_files DATADIR SHARED [FROM]
// DATADIR is the register's data folder; SHARED the shared database file, or
// "same" for the register's own file. The files' work of Repair Database, in
// its order, with the open sale's lines dropped as they stand. Its first
// line of output comes before the phase numbered FROM (from 0, the default),
// so that a kill soon after it lands in that phase or a later one.

#include <QCoreApplication>
#include <cstdio>
#include <functional>

#include "db/database.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "support/helper_program.h"
#include "upgrade/repair_phases.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && args.size() != 4) return 2;
    qv::SetDataFolder(args.at(1));
    qv::DatabasePath = args.at(2) == "same" ? QString::fromLatin1(qv::LocalDatabaseFile) : args.at(2);
    const int from = args.size() == 4 ? args.at(3).toInt() : 0;
    return qv::helper::ReportingDbErrors([&] {
        qv::DbHandle sharedHandle = qv::OpenDatabase(qv::DatabasePath);
        qv::DbHandle localHandle = qv::OpenDatabase(QString::fromLatin1(qv::LocalDatabaseFile));
        qv::Database& shared = sharedHandle.db();
        qv::Database& local = localHandle.db();
        const std::function<void()> phases[] = {
            [&] { qv::SeedEmptyPageTables(shared); },
            [&] { qv::SetEmptyPicturesToNone(shared); },
            [&] { qv::RebuildSalesGrid(local); },
            [&] { qv::RemoveDuplicateKeys(shared); },
            [&] { qv::RemoveOrphanPages(local, shared); },
            [&] { qv::RenumberPages(shared); },
            [&] { qv::AddMissingPages(local, shared); },
        };
        for (int phase = 0; phase < int(std::size(phases)); ++phase) {
            if (phase == from) {
                std::printf("repairing\n");
                std::fflush(stdout);
            }
            phases[phase]();
        }
        std::printf("repaired\n");
        return 0;
    });
}
