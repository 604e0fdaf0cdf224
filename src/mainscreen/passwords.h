#pragma once
// Log-in passwords: how they are stored and the one comparison every screen
// uses.
//
// A password is stored as its Argon2id hash,
// "argon2id$m=19456,t=2$<salt>$<hash>" (salt and hash in base64), made with
// the salt of the shared database (one random salt per shared file, kept in
// it) at the cost the form names: 19 MiB of memory and two passes, the cost
// recommended for an interactive log-in. Hashes stored before the form named
// its cost, "argon2id$<salt>$<hash>", were made with 64 MiB and two passes:
// they still match, and the log-in that matches one stores it again at the
// present cost. The markers "none" (an employee without a log-in) and
// "disabled" (the manager switched passwords off) are stored as they are.
// Files from before hashing hold plain passwords: the start replaces them
// by their hash, and one met before that (a row another program wrote
// since) is compared as it stands and replaced at its log-in.
//
// A log-in hashes what was typed once (TypedPassword) and compares that with
// every stored value, so it costs one hash whatever the number of employees;
// the session keeps it, so that a guard compares without hashing again.
//
//   TypedPassword typed(PasswordInputBox(prompt));
//   for (const QString& stored : candidates)
//       if (PasswordMatches(stored, typed)) ...

#include <QByteArray>
#include <QHash>
#include <QString>

namespace qv {

struct PasswordHashForm;

inline constexpr char kNoPassword[] = "none";
inline constexpr char kPasswordsDisabled[] = "disabled";
// The manager password a new register ships with.
inline constexpr char kFactoryManagerPassword[] = "468";

// A password as typed. Its hash is made on first need and kept, one per
// salt and cost: a log-in against one shared database hashes once.
class TypedPassword {
public:
    TypedPassword() = default;  // nothing typed: matches nothing
    explicit TypedPassword(const QString& plain);
    // The session of a log-in while passwords are switched off: it matches the
    // stored marker "disabled" and nothing else.
    static TypedPassword PasswordsDisabled();

    // What a matching stored value is replaced with: the hash with the shared
    // database's salt ("disabled" for the switched-off session, empty when
    // nothing was typed).
    QString StoredForm() const;

private:
    friend bool PasswordMatches(const QString& stored, const TypedPassword& typed);
    friend const TypedPassword& SessionTypedPassword();
    friend void SetSessionPassword(TypedPassword typed);
    const QString& HashWith(const PasswordHashForm& form) const;

    QString plain_;
    bool disabled_ = false;
    mutable QHash<QString, QString> hashes_;  // by the form's text before the hash
};

// The stored form of a password: its hash with the shared database's salt.
// The markers "none" and "disabled", and the empty text, stay as they are.
QString HashPassword(const QString& plain);

// True for a stored value in the hashed form.
bool IsPasswordHash(const QString& stored);

// The one password comparison of the program: true when `stored` (an EmpPass
// or a Managerpass) is the password that was typed. Exact: letter case and
// blanks count. An empty or Null stored value, an empty entry and the marker
// "none" never match; "disabled" matches only the switched-off session.
bool PasswordMatches(const QString& stored, const TypedPassword& typed);

// True while `stored` is still the factory manager password (plain or hashed),
// so that the log-in box may offer it.
bool IsFactoryManagerPassword(const QString& stored);

// The session's password, kept in step with SessionPassword: the log-in sets
// both (SessionPassword to the typed text, or "disabled"); a SessionPassword
// set otherwise is taken as typed.
const TypedPassword& SessionTypedPassword();
void SetSessionPassword(TypedPassword typed);

// A plain Managerpass of the register's Setup row, and every plain EmpPass
// of the shared Employee table, is replaced by its hash. Called at start-up,
// once the register's settings (the shared database's path) are read.
void HashPlainPasswordsAtStart();

}  // namespace qv
