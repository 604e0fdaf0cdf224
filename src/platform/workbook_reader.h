#pragma once
// Reading a workbook as data: the first worksheet's cells by row number and
// column letters, each as empty, a number, a date, text or an error value,
// as a spreadsheet program gives a cell's value. Nothing in the file runs:
// no macro, formula, link or external reference; a formula cell gives the
// result saved with it (an error by the name the spreadsheet shows, "#DIV/0!"),
// and an error value without a name when it was saved without one.
//
// The kind of file is told by its content, never by its name: the binary
// Excel 97-2003 form (what a ".xls" name usually holds) is read with FreeXL;
// .xlsx part by part (workbook_reader_xlsx.cpp); .ods, the 2003 XML form and
// text with comma-separated values (.csv, UTF-8 or Windows-1252) with
// liborcus. A number is always finite: anything else is an error value.
//
//   const auto sheet = WorkbookSheet::OpenFirst(path);
//   if (!sheet) return;  // no workbook, or one without a worksheet
//   const SheetValue v = sheet->Cell(2, QStringLiteral("AB"));

#include <QDate>
#include <QString>
#include <memory>
#include <optional>

namespace qv {

struct SheetValue {
    enum class Kind { Empty, Number, Date, Text, Error };
    Kind kind = Kind::Empty;
    double number = 0;  // Number
    QDate date;         // Date (a time of day alone is a date of 30 December 1899)
    QString text;       // Text; the error's name ("#DIV/0!") for an Error, "" for a
                        // formula saved without its result

    static SheetValue Of(double n) { return {Kind::Number, n, {}, {}}; }
    static SheetValue Of(const QDate& d) { return {Kind::Date, 0, d, {}}; }
    static SheetValue Of(const QString& t) { return {Kind::Text, 0, {}, t}; }
    static SheetValue ErrorOf(const QString& name) { return {Kind::Error, 0, {}, name}; }
    static SheetValue NoResult() { return ErrorOf(QString()); }
};

// The column named by letters ("A", "ab", "XFD"; 1 to 16384), 0 for any
// other text, blanks around it included.
int ColumnOfLetters(const QString& letters);

class WorkbookSheet {
public:
    virtual ~WorkbookSheet();

    // The first worksheet of the workbook at `path`; none when the file
    // cannot be read, is no workbook of a form named above, or has no
    // worksheet.
    static std::unique_ptr<WorkbookSheet> OpenFirst(const QString& path);

    // The cell at `row` (from 1) in the column named by `letters`; an error
    // value when the letters name no column or the row is outside the sheet.
    SheetValue Cell(int row, const QString& letters) const;
    SheetValue Cell(int row, int column) const;

    // The last row that holds a cell (from 1), 0 for an empty sheet.
    virtual int LastUsedRow() const = 0;

    // For comma-separated text, which needs no columns to be read, the
    // number of fields of `row` (from 1; 0 past the text); none for a
    // workbook, whose rows have every column.
    virtual std::optional<int> FieldsInRow(int row) const;

protected:
    // row and column from 0, both inside the sheet's bounds.
    virtual SheetValue At(int row, int column) const = 0;
};

// For the readers: whether a cell's number format shows a date or a time,
// by the built-in format's number or by a format code (its first section,
// without quoted texts, escaped characters and [bracketed] parts, holds a
// day, month, year, hour or second).
bool IsBuiltInDateFormat(size_t id);
bool IsDateFormatCode(QString code);
// The date of a serial day number counted from `origin` (its fraction, the
// time of day, dropped); none outside the years a spreadsheet counts.
std::optional<QDate> SerialDate(double serial, const QDate& origin);

// The part `name` of the zip package `content` (names compared ignoring
// letter case); empty when there is none or the zip cannot be read.
QByteArray ZipPart(const QByteArray& content, const QString& name);

// The readers behind OpenFirst, by form; none when the content is not theirs.
std::unique_ptr<WorkbookSheet> OpenBinaryXlsSheet(const QString& path);
std::unique_ptr<WorkbookSheet> OpenXlsxSheet(const QByteArray& content);
std::unique_ptr<WorkbookSheet> OpenOrcusSheet(const QByteArray& content);

}  // namespace qv
