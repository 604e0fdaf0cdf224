#include "inventory/inventory_import_rows.h"

#include <QHash>
#include <array>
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

// A number that single precision holds; none for any other.
std::optional<double> SingleNumber(const SheetValue& cell) {
    const auto n = NumberOf(cell);
    if (!n || !std::isfinite(*n) || std::fabs(*n) > FLT_MAX) return std::nullopt;
    return n;
}

// The thirteen values, each by its name in the summary and its letters.
struct Box {
    const char* value;
    const QString* letters;
};
std::array<Box, 13> Boxes(const ImportLetters& l) {
    return {Box{"item number", &l.item},   {"description", &l.description},
            {"supply price", &l.supplyPrice}, {"supply date", &l.supplyDate},
            {"stock", &l.stock},             {"class", &l.itemClass},
            {"markup", &l.markup},           {"tax", &l.tax},
            {"commission", &l.commission},   {"supplier's web", &l.web},
            {"supplier phone", &l.phone},    {"supplier comments", &l.comments},
            {"supplier ID", &l.supplier}};
}

// The cells of one sheet row, read by the value rules. A cell that gives
// its value's default for anything but being blank is noted, with what it
// held and what was taken instead.
class RowReader {
public:
    RowReader(const WorkbookSheet& sheet, int row, QList<ImportNote>* notes)
        : sheet_(sheet), row_(row), notes_(notes) {}

    // The cell of a value's column; nothing when its box is empty or names
    // no column (the summary says that once for the sheet).
    std::optional<SheetValue> Cell(const QString& letters) const {
        const int column = ColumnOfLetters(letters);
        if (column == 0) return std::nullopt;
        return sheet_.Cell(row_, column);
    }

    // Tax, markup and commission keep the seven significant digits their
    // columns always held; a number beyond single precision takes the
    // default.
    double Percent(const QString& letters, const char* value, double fallback) {
        const auto cell = Cell(letters);
        if (const auto n = cell ? SingleNumber(*cell) : std::nullopt) return RoundSingle(*n);
        if (cell) Note(letters, value, *cell, NumberText(fallback), "is not a number");
        return fallback;
    }

    // The supply price is money: kept whole, never in single precision.
    double Price(const QString& letters) {
        const auto cell = Cell(letters);
        if (const auto n = cell ? SingleNumber(*cell) : std::nullopt) return *n;
        if (cell) Note(letters, "supply price", *cell, NumberText(1), "is not a number");
        return 1;
    }

    // Stock: a whole number, a half going to the even neighbour; one beyond
    // 32 bits takes the default.
    qint32 Stock(const QString& letters) {
        const auto cell = Cell(letters);
        const auto n = cell ? NumberOf(*cell) : std::nullopt;
        if (const auto whole = n ? WholeNumberOf(*n, INT32_MIN, INT32_MAX) : std::nullopt) return qint32(*whole);
        if (cell) Note(letters, "stock", *cell, NumberText(1), n ? "is beyond any stock" : "is not a number");
        return 1;
    }

    // A date cell, or text that reads as a date. A blank cell is no date
    // and takes the default as the screen's help text says blank fields do.
    QDate Date(const QString& letters) {
        static const QDate fallback(2001, 1, 1);
        const auto cell = Cell(letters);
        if (!cell || cell->kind == Kind::Empty) return fallback;
        if (cell->kind == Kind::Date && cell->date.isValid()) return cell->date;
        if (cell->kind == Kind::Text)
            if (const auto date = BoxDate(cell->text)) return *date;
        Note(letters, "supply date", *cell, ShortDate(fallback), "is not a date");
        return fallback;
    }

    // Text: none for an empty cell, empty text or an error value (which is
    // noted with `fallback`, what the row takes instead). Every field of an
    // item is a one-line box: a cell's TABs and line breaks become blanks,
    // as the item editor's boxes make them.
    std::optional<QString> Text(const QString& letters, const char* value, const QString& fallback) {
        const auto cell = Cell(letters);
        if (!cell) return std::nullopt;
        if (cell->kind == Kind::Error) {
            Note(letters, value, *cell, fallback, "");
            return std::nullopt;
        }
        QString text = SingleLine(CellText(*cell));
        if (text.isEmpty()) return std::nullopt;
        return text;
    }

    // Whether a column the boxes name holds something in this row.
    bool HoldsAnything(const ImportLetters& letters) const {
        for (const Box& box : Boxes(letters)) {
            const auto cell = Cell(*box.letters);
            if (cell && (cell->kind == Kind::Error || !CellText(*cell).isEmpty())) return true;
        }
        return false;
    }

    void NoteRow(const QString& text) {
        if (notes_) notes_->append({row_, QStringLiteral("Row %1: %2").arg(row_).arg(text)});
    }

    // What a cell held, in words: an error value by its name, a formula
    // saved without its result as such, anything else in quotes as the
    // sheet shows it.
    static QString Held(const SheetValue& cell) {
        if (cell.kind == Kind::Error)
            return cell.text.isEmpty() ? QStringLiteral("a formula saved without its result")
                                       : QStringLiteral("the error value ") + cell.text;
        return QLatin1Char('"') + CellText(cell) + QLatin1Char('"');
    }

private:
    void Note(const QString& letters, const char* value, const SheetValue& cell, const QString& used,
              const char* why) {
        if (!notes_) return;
        const QString held = Held(cell) + (cell.kind == Kind::Error ? QString() : QLatin1Char(' ') + QLatin1String(why));
        notes_->append({row_, QStringLiteral("Row %1, column %2 (%3): %4; it took the default %5.")
                                  .arg(row_)
                                  .arg(letters.trimmed().toUpper(), QLatin1String(value), held, used)});
    }

    const WorkbookSheet& sheet_;
    int row_;
    QList<ImportNote>* notes_;
};

// A new item and a stored one alike get the row's values; true when the
// row added the item.
bool StoreItem(Database& db, const ImportRow& row) {
    Recordset inv = db.OpenRecordset(QStringLiteral("Inventory"));
    const bool added = !inv.FindFirstKey(QStringLiteral("ItemID"), row.item);
    if (!added) {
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
    return added;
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

// A new supplier gets "none" for each text the sheet does not give; a
// stored one keeps what it has there, and takes only the texts given.
void StoreSupplier(Database& db, const ImportRow& row) {
    Recordset supplier = db.OpenRecordset(QStringLiteral("Supplier"));
    const bool stored = supplier.FindFirstKey(QStringLiteral("supplierid"), row.supplier);
    if (stored) {
        supplier.Edit();
    } else {
        supplier.AddNew();
        supplier.SetValue(QStringLiteral("supplierid"), row.supplier.toUpper());
    }
    const std::pair<const char*, const std::optional<QString>*> texts[] = {
        {"supplierweb", &row.web}, {"supplierservice", &row.phone}, {"Comments", &row.comments}};
    for (const auto& [field, text] : texts)
        if (*text || !stored) supplier.SetValue(QLatin1String(field), text->value_or(kNone));
    supplier.Update();
}

void Step(const char* name) {
    if (ImportStepHook) ImportStepHook(name);
}

// The rows are stored in batches, each batch one transaction and each row
// a nested part of it: a row is stored whole or not at all, one disk sync
// serves a whole batch, and between batches a register waiting for the file
// (a sale, another import) gets its turn. A batch's rows count as added or
// updated once it is committed. When the database refuses a row or a batch,
// the summary it throws with tells only of the rows before: the notes of the
// rows not stored, and the rows skipped in a batch rolled back, are left out.
class RowBatches {
public:
    RowBatches(Database& db, ImportSummary& done) : db_(db), done_(done) {}
    ~RowBatches() {
        if (!open_) return;
        try {
            db_.Rollback();
        } catch (const DbError&) {
        }
    }

    void Store(const ImportRow& row, int sheetRow) {
        if (!open_) Begin(sheetRow);
        bool added = false;
        try {
            InOneTransaction(db_, [&] {
                added = StoreItem(db_, row);
                Step("item-stored");
                StoreClassTax(db_, row);
                StoreSupplier(db_, row);
            });
        } catch (const DbError& e) {
            Commit();  // the rows before this one
            throw ImportRowError(sheetRow, e, Before(sheetRow));
        }
        ++(added ? added_ : updated_);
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
            added_ = updated_ = 0;
            done_.skipped = skippedBefore_;
            try {
                db_.Rollback();
            } catch (const DbError&) {
            }
            throw ImportRowError(first_, e, Before(first_));
        }
        done_.added += std::exchange(added_, 0);
        done_.updated += std::exchange(updated_, 0);
    }

private:
    static constexpr int kRowsPerBatch = 250;

    void Begin(int sheetRow) {
        if (first_ > 0) LetWaitingWritersIn();
        try {
            db_.BeginTrans();
        } catch (const DbError& e) {
            throw ImportRowError(sheetRow, e, Before(sheetRow));
        }
        open_ = true;
        first_ = sheetRow;
        skippedBefore_ = done_.skipped;
    }

    // The summary of the rows before sheet row `sheetRow`: the notes of that
    // row and those after it dropped (the notes come in sheet order, those
    // of the whole sheet first).
    const ImportSummary& Before(int sheetRow) {
        while (!done_.notes.isEmpty() && done_.notes.constLast().sheetRow >= sheetRow) done_.notes.removeLast();
        return done_;
    }

    Database& db_;
    ImportSummary& done_;
    bool open_ = false;
    int rows_ = 0, first_ = 0;
    int added_ = 0, updated_ = 0;  // of the open batch
    int skippedBefore_ = 0;        // rows skipped before the open batch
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

std::optional<ImportRow> ReadImportRow(const WorkbookSheet& sheet, const ImportLetters& letters, int n,
                                       QList<ImportNote>* notes) {
    const int r = n + 1;
    RowReader read(sheet, r, notes);
    const auto item = read.Cell(letters.item);
    if (!item || item->kind == Kind::Error || SingleLine(CellText(*item)).isEmpty()) {
        // A row with nothing in the columns the boxes name is no row of data.
        if (item && read.HoldsAnything(letters))
            read.NoteRow(item->kind == Kind::Error
                             ? QStringLiteral("column %1 holds %2 instead of an item number; the row is skipped.")
                                   .arg(letters.item.trimmed().toUpper(), RowReader::Held(*item))
                             : QStringLiteral("no item number in column %1; the row is skipped.")
                                   .arg(letters.item.trimmed().toUpper()));
        return std::nullopt;
    }
    ImportRow row;
    row.item = SingleLine(CellText(*item));

    const QString count = QString::number(n);
    const QString described = QStringLiteral("Product Description ") + count;
    row.description = read.Text(letters.description, "description", described).value_or(described);
    // The field holds 50 UTF-16 units; the note counts whole characters, as
    // the cut keeps them (an emoji is one character and two units).
    if (const QString cut = CutToLength(row.description, 50); cut.size() < row.description.size()) {
        read.NoteRow(QStringLiteral("the description in column %1 has %2 characters; its first %3 are stored.")
                         .arg(letters.description.trimmed().toUpper())
                         .arg(CharacterCount(row.description))
                         .arg(CharacterCount(cut)));
        row.description = cut;
    }
    row.supplyPrice = read.Price(letters.supplyPrice);
    row.supplyDate = read.Date(letters.supplyDate);
    row.stock = read.Stock(letters.stock);
    row.itemClass = read.Text(letters.itemClass, "class", QStringLiteral("class1")).value_or(QStringLiteral("class1"));
    row.markup = read.Percent(letters.markup, "markup", 30);
    row.tax = read.Percent(letters.tax, "tax", 0);
    row.commission = read.Percent(letters.commission, "commission", 0);
    // A supplier's text of blanks and line breaks alone is no text: it
    // leaves a stored supplier's own, and a new one takes "none".
    const auto supplierText = [&read](const QString& columnLetters, const char* value) -> std::optional<QString> {
        const auto text = read.Text(columnLetters, value, QStringLiteral("none, or a stored supplier's own"));
        if (text && TrimSpaces(*text).isEmpty()) return std::nullopt;
        return text;
    };
    row.web = supplierText(letters.web, "supplier's web");
    row.phone = supplierText(letters.phone, "supplier phone");
    row.comments = supplierText(letters.comments, "supplier comments");
    const QString supplier = QStringLiteral("supplier") + count;
    row.supplier = read.Text(letters.supplier, "supplier ID", supplier).value_or(supplier);
    return row;
}

void (*ImportStepHook)(const char* step) = nullptr;

bool HasImportColumns(const WorkbookSheet& sheet, const ImportLetters& letters) {
    int widest = 0;
    for (const Box& box : Boxes(letters)) widest = std::max(widest, ColumnOfLetters(*box.letters));
    bool all = true;
    ForEachSheetRow(sheet, [&](int r) {
        const auto fields = sheet.FieldsInRow(r);
        if (fields && *fields < widest) all = false;
    });
    return all;
}

ImportSummary ImportSheetRows(const WorkbookSheet& sheet, const ImportLetters& letters) {
    ImportSummary done;
    // A box naming no column gives its value's default in every row; an
    // empty one says so itself, but the item number's, which every row needs.
    for (const Box& box : Boxes(letters))
        if (ColumnOfLetters(*box.letters) == 0 && (!box.letters->isEmpty() || box.letters == &letters.item))
            done.notes.append(
                {0, box.letters == &letters.item
                        ? QStringLiteral("The box of the item number (\"%1\") names no column: no row was read.")
                              .arg(*box.letters)
                        : QStringLiteral("The box of the %1 (\"%2\") names no column: every row took its default.")
                              .arg(QLatin1String(box.value), *box.letters)});
    if (ColumnOfLetters(letters.item) == 0) return done;
    auto handle = OpenInventory();
    RowBatches batches(handle.db(), done);
    QHash<QString, int> firstRowOf;  // by the item number's key
    // A failing row throws with what was stored before it (`done`).
    ForEachSheetRow(sheet, [&](int r) {
        if (r == 1) return;  // the headers
        const auto row = ReadImportRow(sheet, letters, r - 1, &done.notes);
        if (!row) {
            if (RowReader(sheet, r, nullptr).HoldsAnything(letters)) ++done.skipped;
            return;
        }
        const QString key = KeyOf(row->item);
        if (const auto first = firstRowOf.constFind(key); first != firstRowOf.constEnd())
            done.notes.append({r, QStringLiteral("Row %1: the item number \"%2\" is in row %3 too; this row's "
                                                 "values replace that row's.")
                                      .arg(r)
                                      .arg(row->item)
                                      .arg(*first)});
        else
            firstRowOf.insert(key, r);
        batches.Store(*row, r);
    });
    batches.Commit();
    return done;
}

}  // namespace qv
