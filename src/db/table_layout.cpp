/*
 * Compares the file's own catalogue with the schema's layout by name only, so an existing column
 * whose type or default differs stays as it is.
 */
#include "db/table_layout.h"

#include "db/database.h"
#include "db/schema.h"

namespace qv {

bool HasTable(Database& db, const QString& table) {
    return db.SelectValue(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE"),
                          {table})
        .isValid();
}

void UpdateTableLayout(Database& db, const QString& table) {
    const schema::Table* layout = schema::FindMainTable(table);
    // A name FindMainTable does not know is skipped without an error.
    if (!layout) return;
    if (!HasTable(db, table)) {
        db.Execute(schema::CreateTableSql(*layout, true));
        return;
    }
    QStringList present;
    // Lowercased here and in the check below because SQLite ignores case in column names: adding
    // ItemID beside itemid would fail.
    for (const QVariantList& row : db.SelectRows(QStringLiteral("SELECT name FROM pragma_table_info(?1)"), {table}))
        present << row.value(0).toString().toLower();
    for (const schema::Column& column : layout->columns)
        if (!present.contains(column.name.toLower()))
            db.Execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                           .arg(schema::Quoted(table), schema::ColumnSql(column)));
}

}  // namespace qv
