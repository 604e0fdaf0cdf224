#include "tables/floor_layout.h"

#include "db/table_openers.h"

namespace qv {
namespace {

// The bar fields: b1 switches the bar; b2..b13 go with it.
constexpr int kBarFields = 13;

QString TableField(int position) { return QStringLiteral("t%1").arg(position); }
QString BarField(int number) { return QStringLiteral("b%1").arg(number); }

// The layout is the table's first row; the system never adds one.
void RequireRow(DbHandle& floor) {
    if (floor->Eof())
        throw DbError(ErrNoCurrentRecord,
                      QStringLiteral("The table 'Floor' of the database file '%1' has no row for the floor layout.")
                          .arg(floor.db().Path()));
}

QString FieldText(const Recordset& row, const QString& field) {
    return row.IsNull(field) ? kNotInUse : row.Text(field);
}

}  // namespace

FloorLayout ReadFloorLayout() {
    auto floor = OpenFloor();
    RequireRow(floor);
    FloorLayout layout;
    for (int n = 1; n <= FloorLayout::kTables; ++n) layout.tables[size_t(n - 1)] = FieldText(floor.rs(), TableField(n));
    layout.barShown = FieldText(floor.rs(), BarField(1)) != kNotInUse;
    return layout;
}

void SaveFloorLayout(const FloorLayout& layout) {
    auto floor = OpenFloor();
    RequireRow(floor);
    floor->Edit();
    // A field the table lacks fails here, before anything is written.
    for (int n = 1; n <= FloorLayout::kTables; ++n) floor->SetValue(TableField(n), layout.tables[size_t(n - 1)]);
    for (int n = 1; n <= kBarFields; ++n) floor->SetValue(BarField(n), layout.barShown ? BarField(n) : kNotInUse);
    floor->Update();
}

}  // namespace qv
