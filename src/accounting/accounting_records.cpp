// The checkbook's records and the register's scratch tables. Every statement
// takes names and amounts as bound values; the shared file and the register's
// own file are reached each through its own connection, so that no statement
// names a file.

#include "accounting/accounting_records.h"

#include <QHash>

#include "db/key_index.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "platform/text.h"
#include "reports/report_texts.h"
#include "ui/decimal.h"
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

// One value of a column as the program's key tells values apart: its
// spelling first stored and, where asked, the exact sum of its rows'
// deposits less their withdrawals.
struct KeyGroup {
    QString name;
    qint64 firstRow = 0;
    MoneySum balance;
};

// The groups the file's comparison makes (A to Z in either case; its index
// gives them in order), joined where the program's key makes them one value
// (any letter in either case, blanks around it dropped), each where the
// first of its groups stands. With `balances` every row is read, so that
// its amounts are added as the decimals they are.
QList<KeyGroup> GroupsByKey(Database& db, const QString& column, bool balances) {
    QList<KeyGroup> groups;
    QHash<QString, qsizetype> placeOfKey;
    const auto take = [&](const QString& name, qint64 row, const Decimal& amount) {
        const QString key = KeyOf(name);
        const auto known = placeOfKey.constFind(key);
        if (known == placeOfKey.constEnd()) {
            placeOfKey.insert(key, groups.size());
            groups.append({name, row, {}});
            groups.last().balance += amount;
            return;
        }
        KeyGroup& g = groups[*known];
        g.balance += amount;
        if (row < g.firstRow) {
            g.name = name;
            g.firstRow = row;
        }
    };
    const QString quoted = schema::Quoted(column);
    if (!balances) {
        db.ForEachRow(QStringLiteral("SELECT %1, min(rowid) FROM Accounting GROUP BY %1 ORDER BY %1").arg(quoted), {},
                      [&](const QVariantList& row) { take(row.at(0).toString(), row.at(1).toLongLong(), {}); });
        return groups;
    }
    db.ForEachRow(
        QStringLiteral("SELECT %1, rowid, Deposit, Withdrawal FROM Accounting ORDER BY %1, rowid").arg(quoted), {},
        [&](const QVariantList& row) {
            take(row.at(0).toString(), row.at(1).toLongLong(),
                 Decimal(Amount(row.at(2)).toDouble()) - Decimal(Amount(row.at(3)).toDouble()));
        });
    return groups;
}

const QString kAccounting = QStringLiteral("Accounting");

// The rows of the account `?N` as the register selects them.
QString AccountMatch(int parameter) {
    return KeyMatchSql(kAccounting, QStringLiteral("AccountID"), QStringLiteral("?%1").arg(parameter));
}

StoredEntry ReadStored(const QVariantList& r) {
    StoredEntry e;
    e.rowid = r.at(0).toLongLong();
    e.account = r.at(1).toString();
    e.date = r.at(2);
    e.checkId = r.at(3).toString();
    e.payee = r.at(4).toString();
    e.description = r.at(5).toString();
    e.category = r.at(6).toString();
    e.cleared = r.at(7).toString();
    e.deposit = r.at(8);
    e.withdrawal = r.at(9);
    return e;
}

const QString kStoredColumns = QStringLiteral(
    "rowid, AccountID, Date, CheckID, Payee, Description, Category, Cleared, Deposit, Withdrawal");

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
        FillFoldedKeys(db, kAccounting);
    });
}

LoadedRecord AccountEntries(const QString& account) {
    static const QStringList kColumns = {QStringLiteral("AccountID"), QStringLiteral("Date"),
                                         QStringLiteral("CheckID"),   QStringLiteral("Payee"),
                                         QStringLiteral("Description"), QStringLiteral("Deposit"),
                                         QStringLiteral("Withdrawal"), QStringLiteral("Category"),
                                         QStringLiteral("Cleared")};
    auto file = OpenAccounting();
    LoadedRecord entries;
    entries.ReadRows(file.db(), kAccounting, kColumns, AccountMatch(1), {TrimSpaces(account)});
    return entries;
}

StoredState DeleteAccount(const LoadedRecord& entries) {
    auto file = OpenAccounting();
    Database& db = file.db();
    StoredState state = StoredState::Unchanged;
    InOneTransaction(db, [&] {
        // An entry added to the account, or changed, at another register
        // since the question counted them is not deleted unseen.
        state = entries.Now(db);
        if (state != StoredState::Unchanged) return;
        for (const QVariantList& row : entries.Rows()) DeleteEntryRow(db, row.at(0).toLongLong());
    });
    return state;
}

QStringList DistinctAccountingValues(const QString& column) {
    static const QStringList kColumns = {QStringLiteral("AccountID"), QStringLiteral("Payee"),
                                         QStringLiteral("Category")};
    if (!kColumns.contains(column)) return {};
    auto file = OpenAccounting();
    QStringList values;
    for (const KeyGroup& g : GroupsByKey(file.db(), column, false)) values << g.name;
    return values;
}

QList<AccountBalance> AccountBalances() {
    auto file = OpenAccounting();
    QList<AccountBalance> balances;
    for (const KeyGroup& g : GroupsByKey(file.db(), QStringLiteral("AccountID"), true))
        balances.append({g.name, g.balance.Money()});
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
            QStringLiteral("SELECT Date, CheckID, Payee, Description, Deposit, Withdrawal, Category, Cleared, rowid"
                           " FROM Accounting WHERE %1 ORDER BY Date, Withdrawal, rowid")
                .arg(AccountMatch(1)),
            db,
            QStringLiteral("INSERT INTO AccountingTemp (Date, Checkid, Payee, Description, Deposit, withdrawal, balance,"
                           " Category, cleared, EntryRow) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"),
            [&balance](QVariantList& r) {
                // An entry without an amount counts as 0.
                balance += Amount(r.at(4)).toDouble();
                balance += -Amount(r.at(5)).toDouble();
                r = {r.at(0),          Blanked(r.at(1)),        Blanked(r.at(2)), Blanked(r.at(3)),
                     BlankedAmount(r.at(4)), BlankedAmount(r.at(5)), balance.Money(),  Blanked(r.at(6)),
                     Blanked(r.at(7)),       r.at(8)};
            },
            {TrimSpaces(account)}));
    });
    return rows;
}

QString RegisterGridSql() {
    return QStringLiteral(
        "SELECT Checkid AS checkID, Date AS date, Payee AS payee, cleared, withdrawal AS withdrawal1,"
        " Deposit AS deposit1, balance, Category AS category, Description AS description, EntryRow"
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

std::optional<StoredEntry> PickedEntry(Database& db, qint64 rowid, const QStringList& chosen, const QString& account) {
    const QList<QVariantList> rows = db.SelectRows(
        QStringLiteral("SELECT %1 FROM Accounting WHERE rowid = ?2 AND %2").arg(kStoredColumns, AccountMatch(1)),
        {TrimSpaces(account), rowid});
    if (rows.isEmpty()) return std::nullopt;
    const StoredEntry e = ReadStored(rows.first());
    // The row as the register shows it, its cells turned back as Edit and
    // Delete turn them.
    QStringList shown(9);
    shown[0] = Blanked(e.checkId).toString();
    shown[1] = StoredDateText(e.date);
    shown[2] = Blanked(e.payee).toString();
    shown[3] = Blanked(e.cleared).toString();
    shown[7] = Blanked(e.category).toString();
    shown[8] = Blanked(e.description).toString();
    const QStringList stored = StoredForms(shown);
    for (int i : {0, 1, 2, 3, 7, 8})
        if (stored.at(i) != chosen.value(i)) return std::nullopt;
    const std::optional<double> withdrawal = ParseNumber(chosen.value(4)), deposit = ParseNumber(chosen.value(5));
    if (!withdrawal || !deposit) return std::nullopt;
    if (CompareMoney(Amount(e.withdrawal).toDouble(), *withdrawal) != 0) return std::nullopt;
    if (CompareMoney(Amount(e.deposit).toDouble(), *deposit) != 0) return std::nullopt;
    return e;
}

std::optional<StoredEntry> OtherHalf(Database& db, const StoredEntry& entry, AccountScope scope,
                                     const QString& account, qint64 exceptRowid) {
    QString where;
    switch (scope) {
        case AccountScope::InAccount:
            where = QStringLiteral(" AND ") + AccountMatch(6);
            break;
        case AccountScope::OutsideAccount:
            where = QStringLiteral(" AND NOT (%1)").arg(AccountMatch(6));
            break;
        case AccountScope::Anywhere:
            where = QStringLiteral(" AND ?6 IS NOT NULL");
            break;
    }
    // The texts narrow the rows exactly (letter case counts; the payee's
    // index finds its rows first); the date and the amounts are held as the
    // register shows them.
    const QString date = TrimSpaces(StoredDateText(entry.date));
    const double depositWanted = Amount(entry.withdrawal).toDouble();
    const double withdrawalWanted = Amount(entry.deposit).toDouble();
    std::optional<StoredEntry> found;
    db.ForEachRow(
        QStringLiteral("SELECT %1 FROM Accounting"
                       " WHERE Payee = ?2 AND CheckID = ?1 COLLATE BINARY AND Payee = ?2 COLLATE BINARY"
                       " AND Cleared = ?3 COLLATE BINARY AND Category = ?4 COLLATE BINARY"
                       " AND Description = ?5 COLLATE BINARY AND rowid <> ?7%2 ORDER BY rowid")
            .arg(kStoredColumns, where),
        {entry.checkId, entry.payee, entry.cleared, entry.category, entry.description, TrimSpaces(account),
         exceptRowid},
        [&](const QVariantList& r) {
            if (found) return;
            const StoredEntry e = ReadStored(r);
            if (TrimSpaces(StoredDateText(e.date)) != date) return;
            if (e.deposit.isNull() || e.withdrawal.isNull()) return;
            if (CompareMoney(e.deposit.toDouble(), depositWanted) != 0) return;
            if (CompareMoney(e.withdrawal.toDouble(), withdrawalWanted) != 0) return;
            found = e;
        });
    return found;
}

void RewriteEntry(Database& db, qint64 rowid, const AccountingEntry& e) {
    db.Execute(QStringLiteral("UPDATE Accounting SET AccountID = ?1, Date = ?2, CheckID = ?3, Payee = ?4,"
                              " Description = ?5, Deposit = ?6, Withdrawal = ?7, Category = ?8, Cleared = ?9"
                              " WHERE rowid = ?10"),
               {e.account, e.date.toString(Qt::ISODate), e.checkId, e.payee, e.description, e.deposit, e.withdrawal,
                e.category, e.cleared, rowid});
    FillFoldedKeys(db, kAccounting);
}

void DeleteEntryRow(Database& db, qint64 rowid) {
    db.Execute(QStringLiteral("DELETE FROM Accounting WHERE rowid = ?1"), {rowid});
}

}  // namespace qv
