#include "db/table_rebuild.h"

#include "db/database.h"
#include "db/schema.h"

#include <algorithm>

namespace qv {

bool TableExists(Database& db, const QString& table) {
    return db
        .SelectValue(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE"),
                     {table})
        .isValid();
}

QStringList TableColumns(Database& db, const QString& table) {
    QStringList names;
    db.ForEachRow(QStringLiteral("SELECT name FROM pragma_table_info(?1) ORDER BY cid"), {table},
                  [&](const QVariantList& row) { names << row.at(0).toString(); });
    return names;
}

namespace {

bool HasColumn(const QStringList& names, const QString& name) { return names.contains(name, Qt::CaseInsensitive); }

// A table's own key cannot be added as a column: the table is made anew to
// its layout, each row keeping its rowid as its key (so a row keeps its
// identity and the engine never gives that number again), its other
// columns as they were, also those the layout does not know, and the
// indexes and triggers it had.
void RebuildWithKey(Database& db, schema::Table layout, const QString& key, const QStringList& present) {
    for (const QString& name : present)
        if (!std::any_of(layout.columns.cbegin(), layout.columns.cend(),
                         [&](const schema::Column& c) { return c.name.compare(name, Qt::CaseInsensitive) == 0; }))
            layout.columns.append({name, schema::ColType::Text, {}});
    QStringList columns;
    for (const QString& name : present) columns << schema::Quoted(name);
    const QString list = columns.join(QStringLiteral(", "));
    InOneTransaction(db, [&] {
        db.Execute(QStringLiteral("DROP TABLE IF EXISTS temp.RowsKept"));
        db.Execute(QStringLiteral("CREATE TEMP TABLE RowsKept AS SELECT rowid AS keptrowid, %1 FROM %2")
                       .arg(list, schema::Quoted(layout.name)));
        RecreateEmptyTable(db, layout);
        db.Execute(QStringLiteral("INSERT INTO %1 (%2, %3) SELECT keptrowid, %3 FROM temp.RowsKept ORDER BY keptrowid")
                       .arg(schema::Quoted(layout.name), schema::Quoted(key), list));
        db.Execute(QStringLiteral("DROP TABLE temp.RowsKept"));
    });
}

}  // namespace

void UpdateTableLayout(Database& db, const QString& table) {
    const schema::Table* layout = schema::FindMainTable(table);
    if (!layout) return;
    if (!TableExists(db, table)) {
        db.Execute(schema::CreateTableSql(*layout, true));
        return;
    }
    const QStringList present = TableColumns(db, table);
    for (const schema::Column& column : layout->columns)
        if (column.type == schema::ColType::Key && !HasColumn(present, column.name)) {
            RebuildWithKey(db, *layout, column.name, present);
            return;
        }
    for (const schema::Column& column : layout->columns)
        if (!HasColumn(present, column.name))
            db.Execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                           .arg(schema::Quoted(table), schema::ColumnSql(column)));
}

void RecreateEmptyTable(Database& db, const schema::Table& table) {
    // Dropping a table drops its indexes and triggers: they are made again
    // as they were written.
    QStringList kept;
    for (const QVariantList& row :
         db.SelectRows(QStringLiteral("SELECT sql FROM sqlite_master WHERE type IN ('index', 'trigger') "
                                      "AND tbl_name = ?1 COLLATE NOCASE AND sql IS NOT NULL ORDER BY rowid"),
                       {table.name}))
        kept << row.at(0).toString();
    db.Execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(schema::Quoted(table.name)));
    db.Execute(schema::CreateTableSql(table));
    for (const QString& sql : kept) db.Execute(sql);
}

}  // namespace qv
