// Bringing an older shared database up to date at start-up: the card
// processors' tables gained columns. Each migration is one transaction with
// the raise of dbver, and each step can be run again, so a migration that
// fails is simply retried at the next start and never leaves rows unfilled.

#include "mainscreen/card_table_migrations.h"

#include "db/table_openers.h"

namespace qv {
namespace {

bool HasColumn(Database& db, const QString& table, const QString& column) {
    return db.SelectValue(QStringLiteral("SELECT count(*) FROM pragma_table_info(?1) WHERE name = ?2 COLLATE NOCASE"),
                          {table, column})
               .toInt() > 0;
}

void RaiseVersion(Database& db, double version) {
    db.Execute(QStringLiteral("UPDATE \"Setup\" SET \"dbver\" = ?1 WHERE rowid = (SELECT min(rowid) FROM \"Setup\")"),
               {version});
}

// Runs one migration on the shared file; a failure undoes all of it.
template <typename Steps>
void Migrate(Steps steps) {
    DbHandle h = OpenDatabase(DatabasePath);
    Database& db = h.db();
    InOneTransaction(db, [&] { steps(db); });
}

}  // namespace

void MigrateMerchantWareColumns() {
    Migrate([](Database& db) {
        const QString table = QStringLiteral("MerchantWARE");
        if (HasColumn(db, table, QStringLiteral("EncryptMSR")))
            db.Execute(QStringLiteral("ALTER TABLE \"MerchantWARE\" DROP COLUMN \"EncryptMSR\""));
        AddColumnIfMissing(db, table, QStringLiteral("AccountName"), QStringLiteral("TEXT COLLATE NOCASE DEFAULT 'none'"));
        AddColumnIfMissing(db, table, QStringLiteral("ForcedDuplicates"), QStringLiteral("INTEGER DEFAULT 0"));
        db.Execute(QStringLiteral("UPDATE \"MerchantWARE\" SET \"AccountName\" = 'none', \"ForcedDuplicates\" = 0"));
        RaiseVersion(db, 2.2996);
    });
}

void MigrateXchargeColumns() {
    Migrate([](Database& db) {
        const QString table = QStringLiteral("XCharge");
        AddColumnIfMissing(db, table, QStringLiteral("UserID"), QStringLiteral("TEXT COLLATE NOCASE DEFAULT 'none'"));
        AddColumnIfMissing(db, table, QStringLiteral("Password"), QStringLiteral("TEXT COLLATE NOCASE DEFAULT 'none'"));
        db.Execute(QStringLiteral("UPDATE \"XCharge\" SET \"UserID\" = 'none', \"Password\" = 'none'"));
        RaiseVersion(db, 2.2997);
    });
}

}  // namespace qv
