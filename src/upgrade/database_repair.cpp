// Repair Database: the database files in use cleaned in place, on this
// register's thread from the warning to the last message. The main screen
// may be loaded or not (the upgrade repairs with it unloaded); it is never
// loaded here.

#include "upgrade/upgrade_openers.h"

#include "completion/sale_completion.h"
#include "db/database.h"
#include "db/file_check.h"
#include "db/table_openers.h"
#include "db/table_rebuild.h"
#include "mainscreen/main_screen.h"
#include "platform/data_folder.h"
#include "sale/ticket_lines.h"
#include "ui/backup_copy.h"
#include "ui/events.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "upgrade/repair_phases.h"
#include "upgrade/repair_run.h"

namespace qv {
namespace {

QString InformationTitle() { return Tr(QStringLiteral("Information"), QStringLiteral("I.Information")); }

// The open sale goes before its table is made anew, as Clear All takes it:
// stock given back, ticket and totals reset. A sale that an earlier run was
// storing into another file is settled first: its lines are sold, not given
// back. False when the run stops here: that sale still waits for its file,
// or the ticket could not be cleared (the failure was shown).
bool ClearSaleForRebuild(Database& local) {
    if (!TableExists(local, QStringLiteral("SalesGrid"))) return true;  // no sale to clear; the table is made
    const InterruptedSale sale = FinishInterruptedSale();
    if (sale.outcome == InterruptedSale::kWaiting) {
        MsgBox(WaitingSaleMessage(sale), vbCritical, QStringLiteral("Sale not finished"));
        return false;
    }
    ClearOpenSale();
    return TicketIsEmpty();
}

// A file the engine finds damaged gets its indexes built anew from its
// tables, which mends a damaged index page; damage to a table's own pages
// stays, and is told with what brings the file back. False when the run
// stops here.
bool MendDamagedIndexes(Database& db) {
    if (DatabaseDamage(db.Path()).isEmpty()) return true;
    // A rebuild kept from running (another register writing, a full disk)
    // is told as it is: the file may well be mended by trying again, and
    // its backup, older than today's sales, is not the answer.
    if (const QString failure = RebuildIndexes(db.Path()); !failure.isEmpty()) {
        MsgBox(failure + QStringLiteral("\r\nNothing was repaired."), vbCritical, QStringLiteral("Damaged database"));
        return false;
    }
    const QStringList findings = DatabaseDamage(db.Path());
    if (findings.isEmpty()) return true;
    MsgBox(QStringLiteral("The database file \"%1\" %2 where Repair Database cannot mend it:\r\n%3\r\nNothing else "
                          "was repaired. To bring the file back: %4")
               .arg(db.Path(), WordsForFailure(ErrDamaged).state, findings.join(QStringLiteral("\r\n")),
                    BackupCopyWords(db.Path())),
           vbCritical, QStringLiteral("Damaged database"));
    return false;
}

}  // namespace

void ShowLongRunWarning() {
    const QString text =
        LanguageIsEnglish()
            ? QStringLiteral(
                  "The following operation may last a very long time (several minutes).\n"
                  "Please do not shut the software down even if it looks like your PC froze, this is "
                  "just a very intensive operation and it may take a long time and make the PC look like "
                  "it froze, but that is not the case.")
            : Phrase(QStringLiteral("TtoTh.TFOM")) + QLatin1Char('\n') + Phrase(QStringLiteral("PtoPl_G.PDN")) +
                  QLatin1Char(' ') + Phrase(QStringLiteral("TtoTh.TIJA")) + QLatin1Char(' ') +
                  Phrase(QStringLiteral("AtoB.andmake")) + QLatin1Char('.');
    MsgBox(text, vbInformation, InformationTitle());
}

void RepairDatabase() {
    // A failing step shows the file's error and ends the run there.
    RunHandler([] {
        ShowLongRunWarning();
        DbHandle shared = OpenDatabase(DatabasePath);
        DbHandle local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
        if (!MendDamagedIndexes(shared.db())) return;
        if (!SameFile(local.db().Path(), shared.db().Path()) && !MendDamagedIndexes(local.db())) return;
        CleanPageTables(shared.db());
        if (!ClearSaleForRebuild(local.db())) return;
        RebuildSalesGrid(local.db());
        // The ticket grid reads the new table.
        RefreshTicketGrid();
        CleanKeysAndMenuPages(local.db(), shared.db());
        MsgBox(Tr(QStringLiteral("Operation completed!"), QStringLiteral("O.OCompleted"), QStringLiteral("!")),
               vbInformation, InformationTitle());
    });
}

}  // namespace qv
