#pragma once
// The saved card-processor accounts of the shared database, as the X-Charge
// screen (table XCharge, secret Password) and the MerchantWARE screen (table
// MerchantWARE, secret Key) keep them: one row per account, named by its
// user id or account name, its secret sealed (card_secrets.h).

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class QComboBox;

namespace qv {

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

}  // namespace qv
