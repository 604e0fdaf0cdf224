#pragma once
// The saved card-processor accounts of the shared database, as the X-Charge
// screen (table XCharge, secret Password) and the MerchantWARE screen (table
// MerchantWARE, secret Key) keep them: one row per account, named by its
// user id or account name, its secret sealed (card_secrets.h).

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>

class QComboBox;
class QLineEdit;

namespace qv {

class Recordset;

enum class CardAccountTable { XCharge, MerchantWARE };

using AccountFields = QList<QPair<QString, QVariant>>;

// An account of that name is saved (both sides trimmed, letter case ignored).
bool AccountSaved(CardAccountTable table, const QString& name);

// Adds an account with these values, its secret sealed; secrets that an
// earlier version stored in the clear are sealed on the way. Nothing is
// stored when the card key cannot be had (CardSecretError).
void SaveAccount(CardAccountTable table, const AccountFields& fields);

// One account's secret as stored sealed in the database file `databaseFile`
// (either form of its path; empty when none is): that file's card key must
// open it.
QString StoredSealedCardSecretIn(const QString& databaseFile);

// A secret of `table` as the database file `from` stores it, in the form the
// database file `to` keeps it: opened with the card key of `from` and sealed
// with that of `to`; one stored in the clear is sealed, and the markers that
// stay plain ("none", an empty text) stay. Throws CardSecretError when the
// secret cannot be opened or sealed.
QString ResealCardSecret(CardAccountTable table, const QString& stored, const QString& from, const QString& to);

// Seals the secrets an earlier version stored in the clear, in both tables.
// When the card key cannot be had, every row stays as it is (the card
// screens say why when they open). Run at start-up.
void SealPlainCardSecrets();

// The secret of a stored value for a screen's box. When it cannot be opened
// (the card key file missing, unreadable or another key), the cashier is
// told, naming the file, and the box gets nothing; no row is changed.
QString OpenSecretForBox(CardAccountTable table, const QString& stored);

// Deletes every account whose fields all equal these texts (each side
// trimmed, letter case ignored; the secret compared opened). A secret that
// cannot be opened matches nothing.
void RemoveAccounts(CardAccountTable table, const QList<QPair<QString, QString>>& match);

// Takes the first list entry that is exactly the box's text (letter case and
// blanks count) off the list and empties the box; nothing when it is blank.
void RemoveListEntry(QComboBox* box);

// The accounts' load found a value missing: every account gets its reset
// values ("none" and the like) and what the load needs in place of a missing
// value, so that the next load goes through. Sealed secrets stay as they are.
void ResetUnreadableAccounts(CardAccountTable table);

// ---- the account boxes of the X-Charge and MerchantWARE screens ----

// The load of a screen's accounts: the table is opened and checked (the
// account name of every row, and the fields the screen shows of the first,
// must hold a value), the list emptied, and `show` gets the table at its
// first row to fill the boxes (opening secrets with OpenSecretForBox). A
// value missing resets the accounts and the load is tried again if the
// cashier wants, else the program ends, as it does on a database error.
void LoadSavedAccounts(CardAccountTable table, QComboBox* list, const std::function<void(Recordset&)>& show);

// Save Account, once the screen found every box filled: an account of that
// name saved already is refused with `alreadySaved`; otherwise the account
// is stored, the cashier told, and the name goes on the list and into it.
// Without the card key nothing is stored and the cashier is told why.
void SaveNewAccount(CardAccountTable table, QComboBox* list, const QString& name, const AccountFields& fields,
                    const QString& alreadySaved);

// Remove Account: the saved accounts whose name is the list's text and whose
// other fields are what the boxes show (field, box) are deleted; the name
// leaves the list and the boxes are emptied, whatever the table held.
void RemoveShownAccount(CardAccountTable table, QComboBox* list, const QList<QPair<QString, QLineEdit*>>& boxes);

}  // namespace qv
