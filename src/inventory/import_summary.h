#pragma once
// The summary an inventory import ends with: how many rows added, updated
// and skipped an item, and every note of what the sheet did not say (a
// cell that could not be read and took its default, a description cut
// short, a row skipped, an item number given twice). The user reads it in
// the closing message and keeps it as a text file in the data folder,
// named after the workbook ("items.xlsx" -> "items.xlsx.import.txt").
//
//   const QString saved = SaveImportSummary(path, done);
//   MsgBox(ImportSummaryText(done, kNotesShown) + ..., ...);

#include <QString>

namespace qv {

struct ImportSummary;

// The counts, then the notes in sheet order, each a line (CR LF); past
// `notesShown` notes (all when negative) one line tells how many more
// there are.
QString ImportSummaryText(const ImportSummary& done, int notesShown = -1);

// The summary's file for the workbook at `workbook`, in the data folder.
QString ImportSummaryPath(const QString& workbook);

// Writes the whole summary of importing `workbook` (with the workbook's
// path and the time) as a UTF-8 text file at ImportSummaryPath, the way the
// program writes files for people; replaces an earlier one. Its path, or ""
// when it could not be written.
QString SaveImportSummary(const QString& workbook, const ImportSummary& done);

}  // namespace qv
