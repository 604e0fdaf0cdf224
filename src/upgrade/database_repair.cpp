// Repair Database: the database files in use cleaned in place (a damaged
// one first mended, built anew beside itself where it cannot be mended in
// place), on this register's thread from the warning to the last message. The main screen
// may be loaded or not (the upgrade repairs with it unloaded); it is never
// loaded here.

#include "upgrade/upgrade_openers.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "completion/sale_completion.h"
#include "db/database.h"
#include "db/file_check.h"
#include "db/file_rebuild.h"
#include "db/table_openers.h"
#include "db/table_rebuild.h"
#include "mainscreen/main_screen.h"
#include "platform/data_folder.h"
#include "sale/ticket_lines.h"
#include "ui/backup_copy.h"
#include "ui/events.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/regional.h"
#include "upgrade/repair_phases.h"
#include "upgrade/repair_run.h"

namespace qv {
namespace {

QString InformationTitle() { return Tr(QStringLiteral("Information"), QStringLiteral("I.Information")); }

// The open sale goes before its table is made anew, as Clear All takes it:
// stock given back, ticket and totals reset. A sale that an earlier run was
// storing into another file is settled first: its lines are sold, not given
// back, and a sale found stored is told as TENDER tells it, since its
// receipt was never printed (lines rung up after it go with the rest). False
// when the run stops here: that sale still waits for its file, or the ticket
// could not be cleared (the failure was shown).
bool ClearSaleForRebuild(Database& local) {
    if (!TableExists(local, QStringLiteral("SalesGrid"))) return true;  // no sale to clear; the table is made
    const InterruptedSale sale = FinishInterruptedSale();
    if (sale.outcome == InterruptedSale::kWaiting) {
        MsgBox(WaitingSaleMessage(sale), vbCritical, QStringLiteral("Sale not finished"));
        return false;
    }
    if (sale.outcome == InterruptedSale::kFinished) TellSaleStoredBeforeStop(sale, false);
    ClearOpenSale();
    return TicketIsEmpty();
}

QString DamagedTitle() { return QStringLiteral("Damaged database"); }

// Megabytes with one decimal, rounded up when `up` (what is needed), down
// otherwise (what is there): the owner frees enough by following them.
QString Megabytes(qint64 bytes, bool up) {
    const double tenths = double(bytes) / 1e5;
    return NumberText((up ? std::ceil(tenths) : std::floor(tenths)) / 10) + QStringLiteral(" MB");
}

// The copy of the damaged file that a rebuild keeps beside it did not fit:
// what the rebuild needs, what is free, and the copies earlier repairs kept
// there, which are the first to look at.
QString NoRoomToKeepMessage(const QString& file, const FileRebuild& rebuilt) {
    const QFileInfo info(file);
    QStringList kept;
    for (const QString& name :
         QDir(info.absolutePath()).entryList({info.fileName() + QStringLiteral(".damaged*")}, QDir::Files, QDir::Name))
        kept << QLatin1Char('"') + info.absoluteDir().filePath(name) + QLatin1Char('"');
    QString text = QStringLiteral("The database file \"%1\" was built anew from its tables, but the damaged file "
                                  "could not be kept beside it: the disk it is on is full. Building the file anew needs "
                                  "%2 free there; %3 are free.")
                       .arg(file, Megabytes(rebuilt.copyNeeds, true), Megabytes(qMax<qint64>(rebuilt.diskFree, 0), false));
    if (!kept.isEmpty())
        text += QStringLiteral(" Damaged files kept by earlier repairs there: %1.").arg(kept.join(QStringLiteral(", ")));
    return text + QLatin1Char(' ') + WordsForFailure(ErrDiskFull).remedy;
}

// A file the engine finds damaged gets its indexes built anew from its
// tables: in place where the engine can (a damaged index page), else the
// whole file anew from its tables, the damaged one kept beside it (an index
// page whose header is gone cannot even be freed). Damage to a table's own
// pages stays, and is told with what brings the file back. False when the
// run stops here.
bool MendDamagedFile(const QString& file) {
    if (DatabaseDamage(file).isEmpty()) return true;
    // A rebuild kept from running (another register writing, a full disk)
    // is told as it is: the file may well be mended by trying again, and
    // its backup, older than today's sales, is not the answer.
    if (const QString failure = RebuildIndexes(file); !failure.isEmpty()) {
        MsgBox(failure + QStringLiteral("\r\nNothing was repaired."), vbCritical, DamagedTitle());
        return false;
    }
    const QStringList findings = DatabaseDamage(file);
    if (findings.isEmpty()) return true;
    const FileRebuild rebuilt = RebuildFromTables(file);
    switch (rebuilt.outcome) {
        case FileRebuild::kRebuilt:
            MsgBox(QStringLiteral("An index of the database file \"%1\" was damaged so that it could not be built "
                                  "anew inside the file: the file was built anew from its tables, all %2 of their "
                                  "rows kept.\r\nThe damaged file is kept beside it as \"%3\".")
                       .arg(file, NumberText(double(rebuilt.rows)), rebuilt.kept),
                   vbInformation, DamagedTitle());
            return true;
        case FileRebuild::kNotDone:
            MsgBox(rebuilt.failure + QStringLiteral("\r\nNothing was repaired."), vbCritical, DamagedTitle());
            return false;
        case FileRebuild::kNoRoomToKeep:
            MsgBox(NoRoomToKeepMessage(file, rebuilt) + QStringLiteral("\r\nNothing was repaired."), vbCritical,
                   DamagedTitle());
            return false;
        case FileRebuild::kTableDamaged:
            break;
    }
    MsgBox(QStringLiteral("The database file \"%1\" %2 where Repair Database cannot mend it:\r\n%3\r\nNothing else "
                          "was repaired. To bring the file back: %4")
               .arg(file, WordsForFailure(ErrDamaged).state, findings.join(QStringLiteral("\r\n")),
                    BackupCopyWords(file)),
           vbCritical, DamagedTitle());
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
        QString sharedFile, localFile;
        {
            DbHandle shared = OpenDatabase(DatabasePath);
            DbHandle local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
            sharedFile = shared.db().Path();
            localFile = local.db().Path();
        }
        // A file built anew closes every connection on the way: the ticket
        // grid reads the file again when the run stops there.
        if (!MendDamagedFile(sharedFile) || (!SameFile(localFile, sharedFile) && !MendDamagedFile(localFile))) {
            RefreshTicketGrid();
            return;
        }
        DbHandle shared = OpenDatabase(DatabasePath);
        DbHandle local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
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
