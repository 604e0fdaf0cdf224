#include "inventory/inventory_import_rows.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "db/table_openers.h"
#include "inventory/price_rules.h"
#include "platform/text.h"
#include "platform/workbook_reader.h"
#include "ui/regional.h"

namespace qv {
namespace {

using Kind = SheetValue::Kind;

constexpr int kLastSheetRow = 32767;  // the most a 16-bit row count reaches
const QString kNone = QStringLiteral("none");

// A cell's value as text, as the spreadsheet gives it: a number in its
// plain decimal form, a date in the short form.
QString CellText(const SheetValue& v) {
    switch (v.kind) {
        case Kind::Number:
            return NumberText(v.number);
        case Kind::Date:
            return ShortDate(v.date);
        case Kind::Text:
            return v.text;
        default:
            return QString();
    }
}

// The cell of a value's column; nothing when its box is empty.
std::optional<SheetValue> CellOf(const WorkbookSheet& sheet, int row, const QString& letters) {
    if (letters.isEmpty()) return std::nullopt;
    return sheet.Cell(row, letters);
}

// A number: a numeric value, text that reads as one, or an empty cell (0).
std::optional<double> NumberOf(const SheetValue& v) {
    switch (v.kind) {
        case Kind::Empty:
            return 0.0;
        case Kind::Number:
            return v.number;
        case Kind::Text:
            return BoxNumber(v.text);
        default:
            return std::nullopt;
    }
}

// Tax, markup and commission keep the seven significant digits their
// columns always held; a number beyond single precision takes the default.
// A number that single precision holds; none for any other.
std::optional<double> SingleNumber(const std::optional<SheetValue>& cell) {
    const auto n = cell ? NumberOf(*cell) : std::nullopt;
    if (!n || !std::isfinite(*n) || std::fabs(*n) > FLT_MAX) return std::nullopt;
    return n;
}

double PercentValue(const std::optional<SheetValue>& cell, double fallback) {
    const auto n = SingleNumber(cell);
    return n ? RoundSingle(*n) : fallback;
}

// The supply price is money: kept whole, never in single precision.
double PriceValue(const std::optional<SheetValue>& cell) { return SingleNumber(cell).value_or(1.0); }

// Stock: a whole number, a half going to the even neighbour; one beyond
// 32 bits takes the default.
qint32 StockValue(const std::optional<SheetValue>& cell) {
    const auto n = cell ? NumberOf(*cell) : std::nullopt;
    const auto whole = n ? WholeNumberOf(*n, INT32_MIN, INT32_MAX) : std::nullopt;
    return whole ? qint32(*whole) : 1;
}

QDate DateValue(const std::optional<SheetValue>& cell) {
    static const QDate fallback(2001, 1, 1);
    if (!cell) return fallback;
    if (cell->kind == Kind::Date && cell->date.isValid()) return cell->date;
    if (cell->kind == Kind::Text) return BoxDate(cell->text).value_or(fallback);
    return fallback;
}

// Text: the default for an empty cell, empty text or an error value. Every
// field of an item is a one-line box: a cell's TABs and line breaks become
// blanks, as the item editor's boxes make them.
QString TextValue(const std::optional<SheetValue>& cell, const QString& fallback) {
    if (!cell || cell->kind == Kind::Error) return fallback;
    const QString text = SingleLine(CellText(*cell));
    return text.isEmpty() ? fallback : text;
}

void StoreItem(Database& db, const ImportRow& row) {
    Recordset inv = db.OpenRecordset(QStringLiteral("Inventory"));
    if (inv.FindFirstKey(QStringLiteral("ItemID"), row.item)) {
        inv.Edit();
    } else {
        // A new number is stored upper-cased with the blanks it came with;
        // what the import does not write takes the column defaults.
        inv.AddNew();
        inv.SetValue(QStringLiteral("ItemID"), row.item.toUpper());
    }
    inv.SetValue(QStringLiteral("itemdescription"), row.description);
    inv.SetValue(QStringLiteral("supplyprice"), row.supplyPrice);
    inv.SetValue(QStringLiteral("datesupplied"), row.supplyDate);
    inv.SetValue(QStringLiteral("Class"), row.itemClass.toUpper());
    inv.SetValue(QStringLiteral("stock"), double(row.stock));
    inv.SetValue(QStringLiteral("supplierid"), row.supplier.toUpper());
    inv.SetValue(QStringLiteral("markup"), row.markup);
    inv.SetValue(QStringLiteral("comm"), row.commission);
    inv.SetValue(QStringLiteral("invoicepath"), kNone);
    inv.Update();
}

// The class's first tax; a new class starts without a second one.
void StoreClassTax(Database& db, const ImportRow& row) {
    Recordset markup = db.OpenRecordset(QStringLiteral("Markup"));
    if (markup.FindFirstKey(QStringLiteral("Class"), row.itemClass)) {
        markup.Edit();
    } else {
        markup.AddNew();
        markup.SetValue(QStringLiteral("Class"), row.itemClass.toUpper());
        markup.SetValue(QStringLiteral("tax2"), QStringLiteral("0"));
    }
    markup.SetValue(QStringLiteral("tax"), row.tax);
    markup.Update();
}

void StoreSupplier(Database& db, const ImportRow& row) {
    Recordset supplier = db.OpenRecordset(QStringLiteral("Supplier"));
    if (supplier.FindFirstKey(QStringLiteral("supplierid"), row.supplier)) {
        supplier.Edit();
    } else {
        supplier.AddNew();
        supplier.SetValue(QStringLiteral("supplierid"), row.supplier.toUpper());
    }
    supplier.SetValue(QStringLiteral("supplierweb"), row.web);
    supplier.SetValue(QStringLiteral("supplierservice"), row.phone);
    supplier.SetValue(QStringLiteral("Comments"), row.comments);
    supplier.Update();
}

void Step(const char* name) {
    if (ImportStepHook) ImportStepHook(name);
}

// The rows are stored in batches, each batch one transaction and each row
// a nested part of it: a row is stored whole or not at all, one disk sync
// serves a whole batch, and between batches a register waiting for the file
// (a sale, another import) gets its turn.
class RowBatches {
public:
    explicit RowBatches(Database& db) : db_(db) {}
    ~RowBatches() {
        if (!open_) return;
        try {
            db_.Rollback();
        } catch (const DbError&) {
        }
    }

    void Store(const ImportRow& row, int sheetRow) {
        if (!open_) Begin(sheetRow);
        try {
            InOneTransaction(db_, [&] {
                StoreItem(db_, row);
                Step("item-stored");
                StoreClassTax(db_, row);
                StoreSupplier(db_, row);
            });
        } catch (const DbError& e) {
            Commit();  // the rows before this one
            throw ImportRowError(sheetRow, e);
        }
        Step("row-stored");
        if (++rows_ == kRowsPerBatch) Commit();
    }

    void Commit() {
        if (!open_) return;
        open_ = false;
        rows_ = 0;
        try {
            db_.CommitTrans();
        } catch (const DbError& e) {
            try {
                db_.Rollback();
            } catch (const DbError&) {
            }
            throw ImportRowError(first_, e);
        }
    }

private:
    static constexpr int kRowsPerBatch = 250;

    void Begin(int sheetRow) {
        if (first_ > 0) LetWaitingWritersIn();
        try {
            db_.BeginTrans();
        } catch (const DbError& e) {
            throw ImportRowError(sheetRow, e);
        }
        open_ = true;
        first_ = sheetRow;
    }

    Database& db_;
    bool open_ = false;
    int rows_ = 0, first_ = 0;
};

// The sheet rows the import reads: from row 1 (the headers) to the row
// before the "END" row, the last used row, or the last the count reaches.
template <typename Visit>
void ForEachSheetRow(const WorkbookSheet& sheet, Visit&& visit) {
    const int lastRow = std::min(sheet.LastUsedRow(), kLastSheetRow);
    for (int r = 1; r <= lastRow; ++r) {
        if (r >= 2 && CellText(sheet.Cell(r, 1)).toUpper() == QStringLiteral("END")) return;
        visit(r);
    }
}

}  // namespace

std::optional<ImportRow> ReadImportRow(const WorkbookSheet& sheet, const ImportLetters& letters, int n) {
    const int r = n + 1;
    const auto item = CellOf(sheet, r, letters.item);
    if (!item || item->kind == Kind::Error) return std::nullopt;
    ImportRow row;
    row.item = SingleLine(CellText(*item));
    if (row.item.isEmpty()) return std::nullopt;

    const QString count = QString::number(n);
    row.description = TextValue(CellOf(sheet, r, letters.description), QStringLiteral("Product Description ") + count);
    row.description = CutToLength(row.description, 50);
    row.supplyPrice = PriceValue(CellOf(sheet, r, letters.supplyPrice));
    row.supplyDate = DateValue(CellOf(sheet, r, letters.supplyDate));
    row.stock = StockValue(CellOf(sheet, r, letters.stock));
    row.itemClass = TextValue(CellOf(sheet, r, letters.itemClass), QStringLiteral("class1"));
    row.markup = PercentValue(CellOf(sheet, r, letters.markup), 30);
    row.tax = PercentValue(CellOf(sheet, r, letters.tax), 0);
    row.commission = PercentValue(CellOf(sheet, r, letters.commission), 0);
    row.web = TextValue(CellOf(sheet, r, letters.web), kNone);
    row.phone = TextValue(CellOf(sheet, r, letters.phone), kNone);
    row.comments = TextValue(CellOf(sheet, r, letters.comments), kNone);
    row.supplier = TextValue(CellOf(sheet, r, letters.supplier), QStringLiteral("supplier") + count);
    return row;
}

void (*ImportStepHook)(const char* step) = nullptr;

bool HasImportColumns(const WorkbookSheet& sheet, const ImportLetters& letters) {
    int widest = 0;
    for (const QString* box : {&letters.item, &letters.description, &letters.supplyPrice, &letters.supplyDate,
                               &letters.stock, &letters.itemClass, &letters.markup, &letters.tax, &letters.commission,
                               &letters.web, &letters.phone, &letters.comments, &letters.supplier})
        widest = std::max(widest, ColumnOfLetters(*box));
    bool all = true;
    ForEachSheetRow(sheet, [&](int r) {
        const auto fields = sheet.FieldsInRow(r);
        if (fields && *fields < widest) all = false;
    });
    return all;
}

void ImportSheetRows(const WorkbookSheet& sheet, const ImportLetters& letters) {
    auto handle = OpenInventory();
    RowBatches batches(handle.db());
    ForEachSheetRow(sheet, [&](int r) {
        if (r == 1) return;  // the headers
        if (const auto row = ReadImportRow(sheet, letters, r - 1)) batches.Store(*row, r);
    });
    batches.Commit();
}

}  // namespace qv
