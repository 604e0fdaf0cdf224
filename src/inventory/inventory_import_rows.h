#pragma once
// The inventory import's rows: each data row of a workbook's first sheet
// becomes an Inventory item (added, or rewritten when its number is stored),
// with its class in Markup and its supplier in Supplier. Values that are
// missing or unusable take defaults.
//
//   ImportLetters letters;  // A to M
//   ImportSheetRows(*WorkbookSheet::OpenFirst(path), letters);

#include <QDate>
#include <QString>
#include <optional>

#include "db/db_error.h"

namespace qv {

class WorkbookSheet;

// The column letters of the thirteen values, as the user typed them (an
// empty text: the value takes its default without reading a cell).
struct ImportLetters {
    QString item = QStringLiteral("A"), description = QStringLiteral("B"), supplyPrice = QStringLiteral("C"),
            supplyDate = QStringLiteral("D"), stock = QStringLiteral("E"), itemClass = QStringLiteral("F"),
            markup = QStringLiteral("G"), tax = QStringLiteral("H"), commission = QStringLiteral("I"),
            web = QStringLiteral("J"), phone = QStringLiteral("K"), comments = QStringLiteral("L"),
            supplier = QStringLiteral("M");
};

// One sheet row's values, after the value rules.
struct ImportRow {
    QString item;
    QString description;
    double supplyPrice = 1;
    QDate supplyDate;
    qint32 stock = 1;
    QString itemClass;
    double markup = 30, tax = 0, commission = 0;
    QString web, phone, comments, supplier;
};

// The values of sheet row n + 1 (n counts every row read, skipped ones too);
// none when the row is skipped: no item-number column, or an item-number
// cell that is empty, holds empty text or an error value.
std::optional<ImportRow> ReadImportRow(const WorkbookSheet& sheet, const ImportLetters& letters, int n);

// The database refused sheet row `sheetRow`; the rows before it are stored.
class ImportRowError : public std::exception {
public:
    ImportRowError(int sheetRow, DbError error) : sheetRow_(sheetRow), error_(std::move(error)) {}
    int sheetRow() const { return sheetRow_; }
    const DbError& error() const { return error_; }
    const char* what() const noexcept override { return error_.what(); }

private:
    int sheetRow_;
    DbError error_;
};

// Whether the rows the import reads (the headers to the row before "END")
// have every column the letters name. A workbook's rows always have them;
// comma-separated text has only the fields each line holds, and text whose
// lines lack the import's columns (a note, values split by semicolons) is
// no table of items.
bool HasImportColumns(const WorkbookSheet& sheet, const ImportLetters& letters);

// Reads and stores the data rows from sheet row 2 on, until a row whose
// column A reads "END" in any letter case (not trimmed), the sheet's last
// used row, or row 32767, the most the count allows. Each row's item, class
// tax and supplier are stored together or not at all. Throws ImportRowError
// at the first row the database refuses; the rows before it stay stored.
void ImportSheetRows(const WorkbookSheet& sheet, const ImportLetters& letters);

// Called with "item-stored" once a row's item is written and with
// "row-stored" once its class and supplier are too (a seam for the tests
// that stop a register in the middle of an import).
extern void (*ImportStepHook)(const char* step);

}  // namespace qv
