#pragma once
// Workbooks for the desktop's spreadsheet program, written out row by row as
// they are made, for sheets as long as a table: memory does not grow with
// the sheet. One sheet, "Sheet1", of cells of their kind (text, number,
// empty), never formulas, with thin borders where asked. Rows go out in
// order, each row's cells from left to right (a cell before one already
// written is passed over); texts stand in their cells. The file is a new
// one of <data folder>/export/ (owner-only), named by the date and time of
// the clock only once Finish has made it whole and returned its path, which
// is then handed to the desktop's program for .xlsx files.
//
//   SheetStream sheet;
//   sheet.SetText(1, 1, "Date and time: ", Bordered);
//   sheet.FitColumns(1, 4);
//   OpenWithDesktop(sheet.Finish());

#include <QString>
#include <memory>

namespace qv {

enum CellLine : bool { NoBorder = false, Bordered = true };

class SheetStream {
public:
    // A new file of `folder` (the export folder when empty); a name taken
    // already gets " (2)", " (3)" ...
    explicit SheetStream(const QString& folder = QString());
    ~SheetStream();  // a file not finished is removed
    SheetStream(const SheetStream&) = delete;
    SheetStream& operator=(const SheetStream&) = delete;

    bool Ready() const;
    void SetText(int row, int column, const QString& text, CellLine border = NoBorder);
    void SetNumber(int row, int column, double value, CellLine border = NoBorder);
    void SetBlank(int row, int column, CellLine border);
    // Columns first..last as wide as their widest cell once finished.
    void FitColumns(int firstColumn, int lastColumn);
    // Writes the rest and closes the file: its path, or an empty text when
    // it could not be written (nothing is left behind then).
    QString Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace qv
