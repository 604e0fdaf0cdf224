#pragma once
// The checkbook's records: the entries of every account in the shared file's
// Accounting, one row per withdrawal or deposit and two rows per transfer,
// and the register's scratch copies in the register's own file
// (AccountingTemp, the register of one account with its running balance;
// AccountingTemp2, the rows a payee recall reads, made and dropped by it).
//
// Accounts, payees and categories have no tables: each is a value of the
// entries. The empty marker "none" stands for an empty check number, memo or
// category and for an entry not cleared.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "db/database.h"
#include "db/loaded_record.h"

namespace qv {

// One entry as the register records it: exactly one of the amounts is set,
// the other is 0.
struct AccountingEntry {
    QString account;
    QDate date;
    QString checkId;      // "none" when empty
    QString payee;
    QString description;  // "none" when empty
    double deposit = 0;
    double withdrawal = 0;
    QString category;  // "none" when empty
    QString cleared;   // "C" or "none"
};

// Adds the entries to Accounting, all of them or none (a transfer's two rows
// are one entry for the books).
void AddEntries(const QList<AccountingEntry>& entries);

// Every entry of the account as the register shows it (its name trimmed, any
// letter in either case: "Ärzte", "ärzte" and "ÄRZTE" are one account), as
// stored now: what a Delete of the account rests on.
LoadedRecord AccountEntries(const QString& account);
// Deletes the entries, when they are still every entry of their account and
// read as they did (checked in the delete's transaction); otherwise deletes
// nothing. Says how the entries stood.
StoredState DeleteAccount(const LoadedRecord& entries);

// The distinct values of a column of Accounting ("AccountID", "Payee",
// "Category"), each once whatever its letter case (any letter, and blanks
// around it, as the reports tell names apart), spelt as first stored, in
// ascending order of the file's text comparison.
QStringList DistinctAccountingValues(const QString& column);

// Each account's balance: its deposits less its withdrawals, accounts told
// apart and ordered as DistinctAccountingValues tells and orders them.
struct AccountBalance {
    QString account;
    double balance = 0;
};
QList<AccountBalance> AccountBalances();
// The quick view of the balances: each account's name, full stops up to 75
// characters and its balance as money with digit grouping, then an empty
// line (every line ends with CR LF).
QString BalancesText(const QList<AccountBalance>& balances);

// Makes the register's scratch table AccountingTemp anew, empty, in its
// register layout (whatever shape an earlier one had).
void ResetRegisterTable();

// Fills AccountingTemp with the entries of `account` (trimmed, any letter in
// either case, as the reports match names), by date and, within a date,
// deposits before withdrawals: empty markers and zero amounts blanked, each
// row's balance the running balance after it, and beside it the entry's row
// (EntryRow), which the grid does not show. Returns the number of rows.
int FillRegisterTable(const QString& account);

// The statement the register grid reads AccountingTemp with, its columns in
// the grid's order, then the entry's row.
QString RegisterGridSql();

// The latest entry of a payee (trimmed, letter case ignored) in an account
// (exactly as written), for the payee box to fill the category and the
// amount from. For a withdrawal only withdrawals count, for a deposit only
// deposits; for a transfer any entry of the From account.
enum class EntryKind { Withdrawal, Deposit, Transfer };
struct RecalledEntry {
    QString category;
    double amount = 0;
};
// The rows are copied into AccountingTemp2 and read back from there; the
// table is dropped again before this returns. A left-over AccountingTemp2
// fails the recall (DbError); DropRecallTable then clears the way for the
// next one.
std::optional<RecalledEntry> RecallPayee(EntryKind kind, const QString& payee, const QString& account);
void DropRecallTable();

// ---- entries found again by what the register picked ----

// The cells of a register row in the grid's order (check number, date, payee,
// cleared mark, withdrawal, deposit, balance, category, memo), trimmed, with
// the blanks the register shows turned back into what Accounting stores: an
// empty cell or "none" is "none", and "0" in the two amount columns.
QStringList StoredForms(const QStringList& shownCells);

// Where an entry is looked for: among the rows of one account (its name
// folded as the register selects it), among all the others, or everywhere.
enum class AccountScope { InAccount, OutsideAccount, Anywhere };

// An entry's row as Accounting stores it.
struct StoredEntry {
    qint64 rowid = 0;
    QString account;
    QVariant date;  // as stored
    QString checkId, payee, description, category, cleared;
    QVariant deposit, withdrawal;  // as stored: Null for a row written without one
};

// The row the register showed as `rowid`, while it is still an entry of
// `account` (folded as the register selects it) and still shows as the
// picked cells `chosen` (StoredForms of them): its date as the date cell,
// its texts as the register shows them (the empty marker in any letter case
// blank), its amounts at DecimalPlaces decimals. None when the row is gone or
// another register changed it.
std::optional<StoredEntry> PickedEntry(Database& db, qint64 rowid, const QStringList& chosen, const QString& account);

// The other half of the transfer `entry` belongs to: the first row in stored
// order, other than `exceptRowid`, whose date shows as `entry`'s, whose check
// number, payee, cleared mark, category and memo are exactly `entry`'s, and
// whose deposit agrees with `entry`'s withdrawal and its withdrawal with
// `entry`'s deposit at DecimalPlaces decimals; looked for within `scope` of
// `account`. An entry of no amount is its own other half unless excepted.
std::optional<StoredEntry> OtherHalf(Database& db, const StoredEntry& entry, AccountScope scope,
                                     const QString& account = QString(), qint64 exceptRowid = 0);
// Writes every field of `entry` into the row.
void RewriteEntry(Database& db, qint64 rowid, const AccountingEntry& entry);
void DeleteEntryRow(Database& db, qint64 rowid);

}  // namespace qv
