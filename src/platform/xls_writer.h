#pragma once
// A workbook of one sheet, "Sheet1", in the binary Excel 97-2003 form: the
// form that a ".xls" name holds and that every spreadsheet program opens.
// Cells of text, numbers, dates (shown in the short date form) and error
// values; nothing else (no formulas, formats or styles). An empty text is
// written as a blank cell.
//
//   XlsWorkbook book;
//   book.SetText(1, 1, "Item ID");
//   book.SetNumber(2, 3, 1.25);
//   book.Save(path);

#include <QDate>
#include <QString>
#include <map>
#include <utility>
#include <variant>

namespace qv {

class XlsWorkbook {
public:
    // The error values a cell can hold, by their codes in the file.
    enum class Error : unsigned char { Null = 0x00, DivZero = 0x07, Value = 0x0F, Ref = 0x17, Name = 0x1D, Num = 0x24, NA = 0x2A };

    // Rows 1..65536, columns 1..256; a cell outside is passed over. Each
    // replaces what the cell held.
    void SetText(int row, int column, const QString& text);
    void SetNumber(int row, int column, double value);
    void SetDate(int row, int column, const QDate& date);
    void SetError(int row, int column, Error error);

    // Writes the file whole or not at all; false when it could not be written.
    bool Save(const QString& path) const;

    // The file's bytes.
    QByteArray Bytes() const;

private:
    using Value = std::variant<QString, double, QDate, Error>;
    void Set(int row, int column, Value value);
    std::map<std::pair<int, int>, Value> cells_;  // (row, column) from 0
};

}  // namespace qv
