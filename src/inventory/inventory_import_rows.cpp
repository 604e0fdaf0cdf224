#include "inventory/inventory_import_rows.h"

#include <cfloat>
#include <cmath>

#include "db/table_openers.h"
#include "inventory/price_rules.h"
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
double PercentValue(const std::optional<SheetValue>& cell, double fallback) {
    const auto n = cell ? NumberOf(*cell) : std::nullopt;
    if (!n || std::fabs(*n) > FLT_MAX) return fallback;
    return RoundSingle(*n);
}

// The supply price is money: kept whole, never in single precision.
double PriceValue(const std::optional<SheetValue>& cell) {
    const auto n = cell ? NumberOf(*cell) : std::nullopt;
    return n && std::fabs(*n) <= FLT_MAX ? *n : 1.0;
}

// Stock: a whole number, a half going to the even neighbour; one beyond
// 32 bits takes the default.
qint32 StockValue(const std::optional<SheetValue>& cell) {
    const auto n = cell ? NumberOf(*cell) : std::nullopt;
    if (!n) return 1;
    const double whole = std::nearbyint(*n);
    if (whole < -2147483648.0 || whole > 2147483647.0) return 1;
    return qint32(whole);
}

QDate DateValue(const std::optional<SheetValue>& cell) {
    static const QDate fallback(2001, 1, 1);
    if (!cell) return fallback;
    if (cell->kind == Kind::Date && cell->date.isValid()) return cell->date;
    if (cell->kind == Kind::Text) return BoxDate(cell->text).value_or(fallback);
    return fallback;
}

// Text: the default for an empty cell, empty text or an error value.
QString TextValue(const std::optional<SheetValue>& cell, const QString& fallback) {
    if (!cell || cell->kind == Kind::Error) return fallback;
    const QString text = CellText(*cell);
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

}  // namespace

std::optional<ImportRow> ReadImportRow(const WorkbookSheet& sheet, const ImportLetters& letters, int n) {
    const int r = n + 1;
    const auto item = CellOf(sheet, r, letters.item);
    if (!item || item->kind == Kind::Error) return std::nullopt;
    ImportRow row;
    row.item = CellText(*item);
    if (row.item.isEmpty()) return std::nullopt;

    const QString count = QString::number(n);
    row.description = TextValue(CellOf(sheet, r, letters.description), QStringLiteral("Product Description ") + count).left(50);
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

void StoreImportRow(const ImportRow& row) {
    auto handle = OpenInventory();
    Database& db = handle.db();
    InOneTransaction(db, [&] {
        StoreItem(db, row);
        StoreClassTax(db, row);
        StoreSupplier(db, row);
    });
}

void ImportSheetRows(const WorkbookSheet& sheet, const ImportLetters& letters) {
    const int lastRow = std::min(sheet.LastUsedRow(), kLastSheetRow);
    for (int n = 0; n + 2 <= lastRow; ++n) {
        if (CellText(sheet.Cell(n + 2, 1)).toUpper() == QStringLiteral("END")) return;
        const auto row = ReadImportRow(sheet, letters, n + 1);
        if (!row) continue;
        try {
            StoreImportRow(*row);
        } catch (const DbError& e) {
            throw ImportRowError(n + 2, e);
        }
    }
}

}  // namespace qv
