#pragma once
// Card-processor secrets (the X-Charge password, the MerchantWARE key) as
// they are stored: sealed with the card key of the shared database, so that
// every register using that database can open them and a copy of the
// database alone reveals nothing.
//
// The card key is a file beside the shared database ("qv229.mdb.cardkey",
// readable by its owner only), made at the first seal. While the database
// holds sealed values, a missing key file is never made again: a new key
// would lock those values away for good when the old file comes back. A
// sealed value is "sealed$" and the base64 of a random nonce and the secret
// box. Values stored in the clear by an earlier version are read as they
// stand.
//
//   row.SetValue("Password", SealCardSecret(typed));
//   const QString password = OpenCardSecret(row.Text("Password"));  // may throw

#include <QString>
#include <stdexcept>

namespace qv {

// A sealed value that cannot be opened: the card key is missing, unreadable
// or not the one it was sealed with, or the value is damaged. The text never
// holds the secret.
class CardSecretError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The card key file cannot be had (missing while sealed values need it,
// unreadable, damaged) or is not the key a value was sealed with. The text
// names the file by its path on this machine.
class CardKeyError : public CardSecretError {
public:
    using CardSecretError::CardSecretError;
};

// The card key file of the shared database that DatabasePath names.
QString CardKeyFile();
// The card key file of a database file (in either form of its path).
QString CardKeyFileOf(const QString& databaseFile);

// The stored form of a secret. Makes the card key when the shared database
// has none yet and holds no sealed value; throws CardKeyError when the key
// cannot be had (nothing is then stored in the clear).
QString SealCardSecret(const QString& plain);

// The secret of a stored value: a sealed one opened, a plain one as it
// stands. Throws CardSecretError when a sealed value cannot be opened.
QString OpenCardSecret(const QString& stored);

// The same for the database file `databaseFile` (in either form of its
// path) and its own card key, whatever DatabasePath names: the upgrade
// opens the previous version's secrets and seals them for the new file.
QString SealCardSecretIn(const QString& databaseFile, const QString& plain);
QString OpenCardSecretIn(const QString& databaseFile, const QString& stored);

bool IsSealedCardSecret(const QString& stored);

}  // namespace qv
