// The checkbook's records and the register's scratch tables. Every statement
// takes names and amounts as bound values; the shared file and the register's
// own file are reached each through its own connection, so that no statement
// names a file.

#include "accounting/accounting_records.h"

#include "db/key_index.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "platform/text.h"
#include "reports/report_texts.h"
#include "ui/regional.h"

namespace qv {
namespace {

const QString kNone = QStringLiteral("none");

QString LocalFile() { return QString::fromLatin1(LocalDatabaseFile); }

// A text column that holds the empty marker, in any letter case, shows empty.
QVariant Blanked(const QVariant& text) {
    return text.toString().compare(kNone, Qt::CaseInsensitive) == 0 ? QVariant(QString()) : text;
}

// A zero amount shows no amount at all.
QVariant BlankedAmount(const QVariant& amount) {
    if (amount.isNull()) return Null();
    return amount.toDouble() == 0 ? Null() : amount;
}

QVariant Amount(const QVariant& stored) { return stored.isNull() ? 0.0 : stored.toDouble(); }

schema::Table RecallTableLayout() {
    schema::Table table = *schema::FindMainTable(QStringLiteral("Accounting"));
    table.name = QStringLiteral("AccountingTemp2");
    table.seedRows.clear();
    return table;
}

}  // namespace

void AddEntries(const QList<AccountingEntry>& entries) {
    auto file = OpenAccounting();
    Database& db = file.db();
    InOneTransaction(db, [&] {
        for (const AccountingEntry& e : entries)
            db.Execute(QStringLiteral("INSERT INTO Accounting (AccountID, Date, CheckID, Payee, Description, Deposit,"
                                      " Withdrawal, Category, Cleared) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
                       {e.account, e.date.toString(Qt::ISODate), e.checkId, e.payee, e.description, e.deposit,
                        e.withdrawal, e.category, e.cleared});
    });
}

void DeleteAccount(const QString& account) {
    auto file = OpenAccounting();
    file.db().Execute(QStringLiteral("DELETE FROM Accounting WHERE AccountID = ?1 COLLATE BINARY"), {account});
}

QStringList DistinctAccountingValues(const QString& column) {
    static const QStringList kColumns = {QStringLiteral("AccountID"), QStringLiteral("Payee"),
                                         QStringLiteral("Category")};
    if (!kColumns.contains(column)) return {};
    auto file = OpenAccounting();
    QStringList values;
    // Of the spellings of one value, the first stored.
    file.db().ForEachRow(
        QStringLiteral("SELECT %1, min(rowid) FROM Accounting GROUP BY %1 ORDER BY %1").arg(schema::Quoted(column)), {},
        [&values](const QVariantList& row) { values << row.at(0).toString(); });
    return values;
}

QList<AccountBalance> AccountBalances() {
    auto file = OpenAccounting();
    QList<AccountBalance> balances;
    file.db().ForEachRow(QStringLiteral("SELECT AccountID, total(Deposit) - total(Withdrawal), min(rowid)"
                                        " FROM Accounting GROUP BY AccountID ORDER BY AccountID"),
                         {}, [&balances](const QVariantList& row) {
                             balances.append({row.at(0).toString(), row.at(1).toDouble()});
                         });
    return balances;
}

QString BalancesText(const QList<AccountBalance>& balances) {
    QString text;
    for (const AccountBalance& b : balances) {
        const QString amount = FormatMoneyGrouped(b.balance);
        const qsizetype dots = 75 - b.account.size() - amount.size();
        text += b.account;
        if (dots > 0) text += QString(dots, QLatin1Char('.'));
        text += amount + QStringLiteral("\r\n\r\n");
    }
    return text;
}

void ResetRegisterTable() {
    auto local = OpenDatabase(LocalFile());
    Database& db = local.db();
    InOneTransaction(db, [&db] {
        db.Execute(QStringLiteral("DROP TABLE IF EXISTS AccountingTemp"));
        db.Execute(schema::CreateTableSql(*schema::FindMainTable(QStringLiteral("AccountingTemp"))));
    });
}

int FillRegisterTable(const QString& account) {
    auto shared = OpenAccounting();
    auto local = OpenDatabase(LocalFile());
    Database& db = local.db();
    int rows = 0;
    // The copy and its balances are one write: a register that stops half-way
    // keeps the previous register whole.
    InOneTransaction(db, [&] {
        db.Execute(QStringLiteral("DELETE FROM AccountingTemp"));
        MoneySum balance;
        rows = int(CopyRows(
            shared.db(),
            QStringLiteral("SELECT Date, CheckID, Payee, Description, Deposit, Withdrawal, Category, Cleared"
                           " FROM Accounting WHERE AccountID = ?1 ORDER BY Date, Withdrawal, rowid"),
            db,
            QStringLiteral("INSERT INTO AccountingTemp (Date, Checkid, Payee, Description, Deposit, withdrawal, balance,"
                           " Category, cleared) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
            [&balance](QVariantList& r) {
                // An entry without an amount counts as 0.
                balance += Amount(r.at(4)).toDouble();
                balance += -Amount(r.at(5)).toDouble();
                r = {r.at(0),          Blanked(r.at(1)),        Blanked(r.at(2)), Blanked(r.at(3)),
                     BlankedAmount(r.at(4)), BlankedAmount(r.at(5)), balance.Value(),  Blanked(r.at(6)),
                     Blanked(r.at(7))};
            },
            {TrimSpaces(account)}));
    });
    return rows;
}

QString RegisterGridSql() {
    return QStringLiteral(
        "SELECT Checkid AS checkID, Date AS date, Payee AS payee, cleared, withdrawal AS withdrawal1,"
        " Deposit AS deposit1, balance, Category AS category, Description AS description"
        " FROM AccountingTemp ORDER BY rowid");
}

std::optional<RecalledEntry> RecallPayee(EntryKind kind, const QString& payee, const QString& account) {
    QString condition;
    switch (kind) {
        case EntryKind::Withdrawal:
            condition = QStringLiteral(" AND Deposit = 0");
            break;
        case EntryKind::Deposit:
            condition = QStringLiteral(" AND Withdrawal = 0");
            break;
        case EntryKind::Transfer:
            break;
    }
    auto shared = OpenAccounting();
    auto local = OpenDatabase(LocalFile());
    Database& db = local.db();
    std::optional<RecalledEntry> recalled;
    // The account's own entries (through its index) are few beside the
    // table; of those, the payee's.
    InOneTransaction(db, [&] {
        // Made afresh: one left behind by a recall that never ended fails here.
        db.Execute(schema::CreateTableSql(RecallTableLayout()));
        CopyRows(shared.db(),
                 QStringLiteral("SELECT AccountID, Date, CheckID, Payee, Description, Deposit, Withdrawal, Category,"
                                " Cleared FROM Accounting WHERE AccountID = ?2 AND AccountID = ?2 COLLATE BINARY AND %1%2"
                                " ORDER BY Date, Withdrawal, rowid")
                     .arg(KeyMatchSql(QStringLiteral("Accounting"), QStringLiteral("Payee"), QStringLiteral("?1")),
                          condition),
                 db,
                 QStringLiteral("INSERT INTO AccountingTemp2 (AccountID, Date, CheckID, Payee, Description, Deposit,"
                                " Withdrawal, Category, Cleared) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
                 {}, {payee, account});
        // The latest entry: the last row copied (for one date, the largest withdrawal).
        const QList<QVariantList> last = db.SelectRows(QStringLiteral(
            "SELECT Category, Deposit, Withdrawal FROM AccountingTemp2 ORDER BY rowid DESC LIMIT 1"));
        if (!last.isEmpty()) {
            const QVariantList& r = last.first();
            const double deposit = r.at(1).toDouble(), withdrawal = r.at(2).toDouble();
            double amount = withdrawal;
            if (kind == EntryKind::Deposit || (kind == EntryKind::Transfer && !(r.at(1).isValid() && deposit == 0)))
                amount = deposit;
            recalled = RecalledEntry{r.at(0).toString(), amount};
        }
        db.Execute(QStringLiteral("DROP TABLE AccountingTemp2"));
    });
    return recalled;
}

void DropRecallTable() {
    auto local = OpenDatabase(LocalFile());
    local.db().Execute(QStringLiteral("DROP TABLE IF EXISTS AccountingTemp2"));
}

QStringList StoredForms(const QStringList& shownCells) {
    QStringList stored;
    for (int i = 0; i < 9; ++i) {
        const QString cell = i < shownCells.size() ? TrimSpaces(shownCells.at(i)) : QString();
        const bool blank = cell.isEmpty() || cell == kNone;
        stored << (blank ? (i == 4 || i == 5 ? QStringLiteral("0") : kNone) : cell);
    }
    return stored;
}

std::optional<FoundEntry> FindEntry(Database& db, const QStringList& chosen, bool mirrored, AccountScope scope,
                                    const QString& account) {
    const std::optional<double> withdrawalCell = ParseNumber(chosen.at(4)), depositCell = ParseNumber(chosen.at(5));
    if (!withdrawalCell || !depositCell) return std::nullopt;
    const double depositWanted = mirrored ? *withdrawalCell : *depositCell;
    const double withdrawalWanted = mirrored ? *depositCell : *withdrawalCell;
    QString where;
    switch (scope) {
        case AccountScope::InAccount:
            where = QStringLiteral(" AND AccountID = ?6");
            break;
        case AccountScope::OutsideAccount:
            where = QStringLiteral(" AND NOT (AccountID = ?6)");
            break;
        case AccountScope::Anywhere:
            where = QStringLiteral(" AND ?6 IS NOT NULL");
            break;
    }
    // The texts narrow the rows exactly (letter case counts; the payee's
    // index finds its rows first); the date and the amounts are held
    // against the cells as the register shows them.
    std::optional<FoundEntry> found;
    const QString date = TrimSpaces(chosen.at(1));
    db.ForEachRow(
        QStringLiteral("SELECT rowid, AccountID, Date, Deposit, Withdrawal FROM Accounting"
                       " WHERE Payee = ?2 AND CheckID = ?1 COLLATE BINARY AND Payee = ?2 COLLATE BINARY"
                       " AND Cleared = ?3 COLLATE BINARY"
                       " AND Category = ?4 COLLATE BINARY AND Description = ?5 COLLATE BINARY%1 ORDER BY rowid")
            .arg(where),
        {chosen.at(0), chosen.at(2), chosen.at(3), chosen.at(7), chosen.at(8), TrimSpaces(account)},
        [&](const QVariantList& r) {
            if (found) return;
            if (TrimSpaces(StoredDateText(r.at(2))) != date) return;
            if (r.at(3).isNull() || r.at(4).isNull()) return;
            if (CompareMoney(r.at(3).toDouble(), depositWanted) != 0) return;
            if (CompareMoney(r.at(4).toDouble(), withdrawalWanted) != 0) return;
            found = FoundEntry{r.at(0).toLongLong(), r.at(1).toString(), r.at(3).toDouble(), r.at(4).toDouble()};
        });
    return found;
}

void RewriteEntry(Database& db, qint64 rowid, const AccountingEntry& e) {
    db.Execute(QStringLiteral("UPDATE Accounting SET AccountID = ?1, Date = ?2, CheckID = ?3, Payee = ?4,"
                              " Description = ?5, Deposit = ?6, Withdrawal = ?7, Category = ?8, Cleared = ?9"
                              " WHERE rowid = ?10"),
               {e.account, e.date.toString(Qt::ISODate), e.checkId, e.payee, e.description, e.deposit, e.withdrawal,
                e.category, e.cleared, rowid});
}

void DeleteEntryRow(Database& db, qint64 rowid) {
    db.Execute(QStringLiteral("DELETE FROM Accounting WHERE rowid = ?1"), {rowid});
}

}  // namespace qv
