#pragma once
// A report in a new workbook for the desktop's spreadsheet program. Cells
// are written from the screen's texts the way typed input is read: a text
// the regional number reader takes whole becomes a number (its decimals,
// grouping and a currency symbol kept in its number format), one the date
// reader takes whole a date, anything else stays text, never a formula.
// Every step goes on past a failure: the file is made and handed to the
// desktop's program, or it is not; a file that no program opens is named in
// a message, so that the user finds it. From the first cell to
// the file handed over, the busy pointer shows and the screen keeps
// repainting; an export that runs over a second shows its progress.
//
//   ReportWorkbook book;
//   book.Heading("Close Register report for period: ", period, {"Invoice #", "Amount", "Date - Time"});
//   book.Cell(5, 1, "1001");
//   book.Border(5, 1);
//   book.BorderRange("A3:C3");
//   book.FitColumns("A:D");
//   book.ColumnChart("b5:b9", false, "E3");
//   book.Show();

#include <QString>
#include <QStringList>

#include "platform/spreadsheet.h"
#include "ui/long_job.h"

namespace qv {

// A typed text as the sheet takes it.
void SetTypedCell(Workbook& book, int row, int column, const QString& typed);

class ReportWorkbook {
public:
    void Cell(int row, int column, const QString& typed) {
        job_.Progress();
        SetTypedCell(book_, row, column, typed);
    }
    void Border(int row, int column) { book_.SetBorder(row, column); }
    void BorderRange(const QString& a1);
    // The report's head: its title in A1 and the period in B1, the headings
    // of its three columns in A3 to C3, bordered.
    void Heading(const QString& title, const QString& period, const QStringList& columns);
    // Whole columns in A1 form ("A:D").
    void FitColumns(const QString& columns);
    // A clustered column chart of `source` ("B5:B9"); see ColumnChart. Its
    // series are named by the headings of row `namesRow`, when given.
    void ColumnChart(const QString& source, bool firstColumnLabels, const QString& topLeft, int namesRow = 0);
    // Writes the new file and hands it to the desktop's program; its path,
    // or empty when it could not be written.
    QString Show();

    Workbook& book() { return book_; }

private:
    Workbook book_;
    LongJob job_{QStringLiteral("Exporting the report...")};
};

}  // namespace qv
