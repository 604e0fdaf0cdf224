#include "db/table_rebuild.h"

#include "db/database.h"
#include "db/schema.h"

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

void UpdateTableLayout(Database& db, const QString& table) {
    const schema::Table* layout = schema::FindMainTable(table);
    if (!layout) return;
    if (!TableExists(db, table)) {
        db.Execute(schema::CreateTableSql(*layout, true));
        return;
    }
    QStringList present;
    for (const QString& name : TableColumns(db, table)) present << name.toLower();
    for (const schema::Column& column : layout->columns)
        if (!present.contains(column.name.toLower()))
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
