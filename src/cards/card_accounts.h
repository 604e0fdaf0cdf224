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
// stored when the card key cannot be had.
void SaveAccount(CardAccountTable table, const AccountFields& fields);

// Deletes every account whose fields all equal these texts (each side
// trimmed, letter case ignored; the secret compared opened). A secret that
// cannot be opened matches nothing.
void RemoveAccounts(CardAccountTable table, const QList<QPair<QString, QString>>& match);

// Takes the first list entry that is exactly the box's text (letter case and
// blanks count) off the list and empties the box; nothing when it is blank.
void RemoveListEntry(QComboBox* box);

// The accounts' load found a value it cannot read: every account gets its
// reset values ("none" and the like) and what the load needs in place of a
// missing or unreadable value, so that the next load goes through.
void ResetUnreadableAccounts(CardAccountTable table);

// ---- the account boxes of the X-Charge and MerchantWARE screens ----

// The load of a screen's accounts: the table is opened and checked (the
// account name of every row, and the fields the screen shows of the first,
// must hold a value), the list emptied, and `show` gets the table at its
// first row to fill the boxes. `show` opens a secret before it shows
// anything: an unreadable value, or one missing, resets the accounts and the
// load is tried again if the cashier wants, else the program ends, as it
// does on a database error.
void LoadSavedAccounts(CardAccountTable table, QComboBox* list, const std::function<void(Recordset&)>& show);

// Save Account, once the screen found every box filled: an account of that
// name saved already is refused with `alreadySaved`; otherwise the account
// is stored, the cashier told, and the name goes on the list and into it.
void SaveNewAccount(CardAccountTable table, QComboBox* list, const QString& name, const AccountFields& fields,
                    const QString& alreadySaved);

// Remove Account: the saved accounts whose name is the list's text and whose
// other fields are what the boxes show (field, box) are deleted; the name
// leaves the list and the boxes are emptied, whatever the table held.
void RemoveShownAccount(CardAccountTable table, QComboBox* list, const QList<QPair<QString, QLineEdit*>>& boxes);

}  // namespace qv
