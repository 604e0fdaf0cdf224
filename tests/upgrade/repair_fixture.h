#pragma once
// The repair under test: the register's own file, which is also the shared
// file, or a shared file apart from it; rows written and read back by SQL.

#include <QVariantList>

#include "db/database.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "support/query_rows.h"
#include "support/screen_fixture.h"
#include "support/stored_fields.h"

namespace qv::test {

class RepairTest : public ScreenTest {
protected:
    // A shared database file apart from the register's, named by its
    // settings and by DatabasePath from now on. Returns its path.
    QString UseSharedFile(const QString& name = QStringLiteral("shared.mdb")) {
        const QString path = FilePath(name);
        CreateDatabaseFile(path, schema::MainTables(), schema::MainIndexes());
        SetLocalSetupField(QStringLiteral("databasepath"), path);
        DatabasePath = path;
        return path;
    }

    static DbHandle Shared() { return OpenDatabase(DatabasePath); }
    static DbHandle Local() { return OpenDatabase(QString::fromLatin1(LocalDatabaseFile)); }

    static void Run(DbHandle db, const QString& sql, const QVariantList& params = {}) {
        db.db().Execute(sql, params);
    }
    static QStringList Rows(DbHandle db, const QString& sql, const QVariantList& params = {}) {
        return RowTexts(db.db(), sql, params, QStringLiteral("<null>"));
    }
    static QVariant Value(DbHandle db, const QString& sql) { return db.db().SelectValue(sql); }

    // Tab rows of eight slots (a Null slot as an invalid QVariant) replace
    // the table's rows.
    static void SetTabRows(DbHandle db, const QString& table, const QList<QVariantList>& rows) {
        db.db().Execute(QStringLiteral("DELETE FROM %1").arg(table));
        for (const QVariantList& row : rows)
            db.db().Execute(QStringLiteral("INSERT INTO %1 (button1, button2, button3, button4, button5, button6, "
                                           "button7, button8) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
                                .arg(table),
                            row);
    }
    // A tab row whose first slots hold `names`, the rest their placeholders.
    static QVariantList TabRow(const QVariantList& names) {
        QVariantList row = names;
        for (qsizetype n = row.size() + 1; n <= 8; ++n) row << QStringLiteral("Sub Menu %1").arg(n);
        return row;
    }
    // Page rows (sub-menu, page) replace a page table's rows.
    static void SetPages(DbHandle db, const QString& table, const QList<QVariantList>& pages) {
        InOneTransaction(db.db(), [&] {
            db.db().Execute(QStringLiteral("DELETE FROM %1").arg(table));
            for (const QVariantList& page : pages)
                db.db().Execute(QStringLiteral("INSERT INTO %1 (Menu, Page) VALUES (?1, ?2)").arg(table), page);
        });
    }
    // A page table's rows as "menu|page", in stored order.
    static QStringList Pages(DbHandle db, const QString& table) {
        return Rows(std::move(db), QStringLiteral("SELECT Menu, Page FROM %1 ORDER BY rowid").arg(table));
    }
};

}  // namespace qv::test
