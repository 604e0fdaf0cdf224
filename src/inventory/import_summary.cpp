/*
 * Turns the result of an import into text for the closing message and into a file.
 * SaveImportSummary puts a heading over the full ImportSummaryText and writes it to
 * ImportSummaryPath.
 */
#include "inventory/import_summary.h"

#include <QFileInfo>
#include <QStringList>

#include "inventory/inventory_import_rows.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/whole_files.h"
#include "ui/regional.h"

namespace qv {

QString ImportSummaryText(const ImportSummary& done, int notesShown) {
    QStringList lines{QStringLiteral("Rows added: %1, updated: %2, skipped: %3.")
                          .arg(done.added)
                          .arg(done.updated)
                          .arg(done.skipped)};
    // With 12 notes and a limit of 10, ten are listed and the last line says 2 more; with 3 notes
    // all are listed and that line is left out.
    const qsizetype shown = notesShown < 0 ? done.notes.size() : std::min<qsizetype>(notesShown, done.notes.size());
    for (qsizetype i = 0; i < shown; ++i) lines << done.notes.at(i).text;
    if (shown < done.notes.size()) lines << QStringLiteral("... and %1 more.").arg(done.notes.size() - shown);
    return lines.join(QStringLiteral("\r\n"));
}

QString ImportSummaryPath(const QString& workbook) {
    // Only the file name counts, so workbooks of the same name from different folders share one
    // summary file.
    return DataFolder() + QLatin1Char('/') + QFileInfo(workbook).fileName() + QStringLiteral(".import.txt");
}

QString SaveImportSummary(const QString& workbook, const ImportSummary& done) {
    const QDateTime now = Now();
    // One arg call fills all three places at once, so a "%2" within the workbook's path stays as
    // it is.
    const QString text = QStringLiteral("Import of \"%1\", %2 %3\r\n")
                             .arg(QFileInfo(workbook).absoluteFilePath(), ShortDate(now.date()), ShortTime(now.time())) +
                         ImportSummaryText(done) + QStringLiteral("\r\n");
    const QString path = ImportSummaryPath(workbook);
    return WriteWholeFile(path, text.toUtf8()) ? path : QString();
}

}  // namespace qv
