// A register importing a workbook from its own process, for the tests of an
// import across registers and across a killed program.
//   import_workbook DATADIR WORKBOOK [STEP HIT]
// Imports the workbook's rows with the letters the import screen starts with.
// With STEP and HIT, the process kills itself at the HIT-th pass of that step.

#include <QCoreApplication>
#include <cstdio>

#include "db/table_openers.h"
#include "inventory/inventory_import_rows.h"
#include "platform/data_folder.h"
#include "platform/workbook_reader.h"
#include "support/helper_program.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && args.size() != 5) return 2;
    qv::SetDataFolder(args.at(1));
    qv::DatabasePath = QString::fromLatin1(qv::LocalDatabaseFile);
    qv::ImportStepHook = qv::helper::KillPointFrom(args, 3);
    const auto sheet = qv::WorkbookSheet::OpenFirst(args.at(2));
    if (!sheet) return 3;
    std::printf("importing\n");
    std::fflush(stdout);
    return qv::helper::ReportingDbErrors([&] {
        try {
            qv::ImportSheetRows(*sheet, qv::ImportLetters());
        } catch (const qv::ImportRowError& e) {
            std::fprintf(stderr, "row %d: %s\n", e.sheetRow(), e.what());
            return 1;
        }
        return 0;
    });
}
