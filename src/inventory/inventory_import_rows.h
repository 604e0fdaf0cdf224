#pragma once
// The inventory import's rows: each data row of a workbook's first sheet
// becomes an Inventory item (added, or rewritten when its number is stored),
// with its class in Markup and its supplier in Supplier. Values that are
// missing or unusable take defaults.
//
//   ImportLetters letters;  // A to M
//   ImportSheetRows(*WorkbookSheet::OpenFirst(path), letters);

#include <QDate>
#include <QList>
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

// One sheet row's values, after the value rules. The supplier's three
// texts are none where the sheet gave no text (or blanks alone): a new
// supplier takes "none" for them, a stored one keeps its own.
struct ImportRow {
    QString item;
    QString description;
    double supplyPrice = 1;
    QDate supplyDate;
    qint32 stock = 1;
    QString itemClass;
    double markup = 30, tax = 0, commission = 0;
    std::optional<QString> web, phone, comments;
    QString supplier;
};

// Something the import did that the sheet did not say: a cell that could not
// be read and gave its value's default, a description cut short, a row
// skipped, an item number that a row before already had. In the user's words,
// by sheet row (0: the whole sheet).
struct ImportNote {
    int sheetRow = 0;
    QString text;
};

// What an import did: rows that added an item, rows that rewrote a stored
// one, rows skipped (no item number; rows with nothing in the columns the
// boxes name are no rows of data and not counted), and the notes in sheet
// order.
struct ImportSummary {
    int added = 0, updated = 0, skipped = 0;
    QList<ImportNote> notes;
};

// The values of sheet row n + 1 (n counts every row read, skipped ones too);
// none when the row is skipped: no item-number column, or an item-number
// cell that is empty, holds empty text or an error value. What the row did
// not say goes into `notes`, when given.
std::optional<ImportRow> ReadImportRow(const WorkbookSheet& sheet, const ImportLetters& letters, int n,
                                       QList<ImportNote>* notes = nullptr);

// The database refused sheet row `sheetRow`; the rows before it are stored,
// as `done` tells.
class ImportRowError : public std::exception {
public:
    ImportRowError(int sheetRow, DbError error, ImportSummary done = {})
        : sheetRow_(sheetRow), error_(std::move(error)), done_(std::move(done)) {}
    int sheetRow() const { return sheetRow_; }
    const DbError& error() const { return error_; }
    const ImportSummary& done() const { return done_; }
    const char* what() const noexcept override { return error_.what(); }

private:
    int sheetRow_;
    DbError error_;
    ImportSummary done_;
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
ImportSummary ImportSheetRows(const WorkbookSheet& sheet, const ImportLetters& letters);

// Called with "item-stored" once a row's item is written and with
// "row-stored" once its class and supplier are too (a seam for the tests
// that stop a register in the middle of an import).
extern void (*ImportStepHook)(const char* step);

}  // namespace qv
