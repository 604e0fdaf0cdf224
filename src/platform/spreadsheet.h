#pragma once
// Workbooks for the desktop's spreadsheet program: one sheet, "Sheet1", of
// cells of their kind (text, number, date), never formulas; thin borders on
// cells and ranges; columns fitted to what they hold; column charts. The
// sheet is built in memory in any order and written, row by row, as a new
// .xlsx file in <data folder>/export/ (owner-only, and named only once it is
// whole), which is then handed to the desktop's program for .xlsx files.
//
//   Workbook book;
//   book.SetText(1, 1, "Invoice #");
//   book.SetNumber(2, 1, 125.4, "0.00");
//   book.SetRangeBorder(*ParseRange(u"A1:A2"));
//   book.FitColumns(1, 4);
//   const QString path = book.SaveNew();  // empty when it could not be written
//   OpenWithDesktop(path);

#include <QDate>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>

namespace qv {

// A cell by row and column, both counted from 1 ("B5" is row 5, column 2).
struct CellRef {
    int row = 0, column = 0;
    bool operator==(const CellRef&) const = default;
};
// Two corners of a rectangle of cells, as given.
struct CellRange {
    CellRef first, last;
    bool operator==(const CellRange&) const = default;
};

// "B5" or "b5" (a "$" before either part is allowed); none for anything else.
std::optional<CellRef> ParseCellRef(QStringView a1);
// "A3:C3", or one cell as a range of one.
std::optional<CellRange> ParseRange(QStringView a1);
// The A1 name of a cell ("E3").
QString CellName(CellRef cell);
// The column letters of a column ("A", "AB").
QString ColumnLetters(int column);

// A clustered column chart of a source range: one series per column of the
// range; when `firstColumnLabels` is set, the range's first column gives
// the categories instead of a series. A range given bottom up ("B5:B4") is
// taken top down. The chart's top left corner sits at `topLeft`; it has
// major gridlines on both axes, its legend at the top and each column
// labelled with its value. With `namesRow` set, each series is named by its
// column's cell in that row (its heading), which the legend shows; without,
// the spreadsheet program names the series itself.
struct ColumnChart {
    CellRange source;
    bool firstColumnLabels = false;
    CellRef topLeft;
    int namesRow = 0;
};

class Workbook {
public:
    Workbook();
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // Each replaces what the cell held and keeps its border. A number format
    // is the spreadsheet's own code ("0.00", "\"$\"#,##0.00", "m/d/yyyy");
    // empty for the general form. Rows and columns out of the sheet's
    // bounds (1..1048576, 1..16384) are passed over.
    void SetText(int row, int column, const QString& text);
    void SetNumber(int row, int column, double value, const QString& numberFormat = QString());
    void SetDate(int row, int column, const QDate& date, const QString& numberFormat);

    // A thin border on all four sides of a cell (an empty cell gets one too),
    // or of every cell of a range.
    void SetBorder(int row, int column);
    void SetRangeBorder(const CellRange& range);

    // Columns first..last as wide as their widest cell, as it stands now.
    void FitColumns(int firstColumn, int lastColumn);

    void AddColumnChart(const ColumnChart& chart);

    // Writes the workbook into a new file of `folder` (the export folder
    // when empty; owner-only, like the file), named by WorkbookNames(). The
    // file takes its name only once complete. Returns the file's path, or
    // an empty text when it could not be written (nothing is left behind).
    QString SaveNew(const QString& folder = QString()) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Whether a cell lies on a sheet (rows 1..1048576, columns 1..16384).
bool InSheet(int row, int column);

// The width of a fitted column whose widest cell shows `widest` characters:
// a character of the sheet's font and a little room on either side; an
// empty column keeps the usual width.
double FittedColumnWidth(qsizetype widest);

// The names of a new workbook, by the date and time of the clock when it is
// begun: "2026-05-04 21.30.00.xlsx", then " (2)", " (3)" ... for the n-th
// try when the name is taken.
std::function<QString(int)> WorkbookNames();

// <data folder>/export
QString ExportFolder();

// Hands a file to the desktop's program for files of its kind; false when
// the desktop took it from no program (callers that need not know ignore it).
bool OpenWithDesktop(const QString& path);

// ---- test seam ----------------------------------------------------------

// Instead of the desktop's program, `opener` gets every file handed over, as
// a desktop that has a program for it (`opens`) or none; an empty function
// gives the desktop back.
void SetDesktopOpenerForTest(std::function<void(const QString&)> opener, bool opens = true);

}  // namespace qv
