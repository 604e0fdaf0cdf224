#include "mainscreen/passwords.h"

#include <sodium.h>

#include <optional>
#include <stdexcept>

#include "db/database.h"
#include "ui/globals.h"
#include "db/table_openers.h"

namespace qv {
namespace {

const QString kHashPrefix = QStringLiteral("argon2id$");
constexpr int kHashBytes = 32;
constexpr int kSaltBytes = crypto_pwhash_SALTBYTES;
const QString kSaltTable = QStringLiteral("PasswordSalt");

void StartSodium() {
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("The password library could not be started.");
}

QByteArray Argon2id(const QString& plain, const QByteArray& salt) {
    StartSodium();
    QByteArray utf8 = plain.toUtf8();
    QByteArray out(kHashBytes, '\0');
    const int rc =
        crypto_pwhash(reinterpret_cast<unsigned char*>(out.data()), kHashBytes, utf8.constData(), quint64(utf8.size()),
                      reinterpret_cast<const unsigned char*>(salt.constData()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                      crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13);
    sodium_memzero(utf8.data(), size_t(utf8.size()));
    if (rc != 0) throw std::runtime_error("There is not enough memory to check the password.");
    return out;
}

std::optional<QByteArray> DecodeExactly(QStringView text, int bytes) {
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != bytes) return std::nullopt;
    return decoded.decoded;
}

// The salt a stored hash was made with; empty for anything else.
QByteArray SaltOf(const QString& stored) {
    if (!stored.startsWith(kHashPrefix)) return {};
    const QStringView rest = QStringView(stored).mid(kHashPrefix.size());
    const qsizetype dollar = rest.indexOf(QLatin1Char('$'));
    if (dollar < 0 || !DecodeExactly(rest.mid(dollar + 1), kHashBytes)) return {};
    return DecodeExactly(rest.left(dollar), kSaltBytes).value_or(QByteArray());
}

bool IsMarker(const QString& stored) {
    return stored == QLatin1String(kNoPassword) || stored == QLatin1String(kPasswordsDisabled);
}

QByteArray ReadSalt(Database& db) {
    if (!db.SqlConnection().tables().contains(kSaltTable, Qt::CaseInsensitive)) return {};
    const QVariant salt = db.SelectValue(QStringLiteral(R"(SELECT MIN("salt") FROM "PasswordSalt")"));
    return DecodeExactly(salt.toString(), kSaltBytes).value_or(QByteArray());
}

// The shared database's salt, made at its first need: files from before
// hashing have none. It is made under the file's write lock, so that two
// registers starting together agree on one.
QByteArray SharedSalt() {
    DbHandle handle = OpenDatabase(DatabasePath);
    Database& db = handle.db();
    QByteArray salt = ReadSalt(db);
    if (!salt.isEmpty()) return salt;
    InOneTransaction(db, [&] {
        db.Execute(QStringLiteral(R"(CREATE TABLE IF NOT EXISTS "PasswordSalt" ("salt" TEXT))"));
        salt = ReadSalt(db);
        if (salt.isEmpty()) {
            StartSodium();
            salt.resize(kSaltBytes);
            randombytes_buf(salt.data(), size_t(kSaltBytes));
            db.Execute(QStringLiteral(R"(DELETE FROM "PasswordSalt")"));  // an unreadable one
            db.Execute(QStringLiteral(R"(INSERT INTO "PasswordSalt" ("salt") VALUES (?1))"),
                       {QString::fromLatin1(salt.toBase64())});
        }
    });
    return salt;
}

// The factory password as typed, kept for the run: whether the manager has
// changed it is asked at every log-in, and it costs a hash per salt only once.
TypedPassword& FactoryPassword() {
    static TypedPassword factory(QString::fromLatin1(kFactoryManagerPassword));
    return factory;
}

TypedPassword& Session() {
    static TypedPassword session;
    return session;
}

}  // namespace

// ---- TypedPassword ----------------------------------------------------------

TypedPassword::TypedPassword(const QString& plain) : plain_(plain) {}

TypedPassword TypedPassword::PasswordsDisabled() {
    TypedPassword t;
    t.disabled_ = true;
    return t;
}

QString TypedPassword::StoredForm() const {
    if (disabled_) return QString::fromLatin1(kPasswordsDisabled);
    if (plain_.isEmpty()) return QString();
    return HashWithSalt(SharedSalt());
}

const QString& TypedPassword::HashWithSalt(const QByteArray& salt) const {
    auto it = hashes_.constFind(salt);
    if (it == hashes_.constEnd()) {
        const QByteArray hash = Argon2id(plain_, salt);
        it = hashes_.insert(salt, kHashPrefix + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') +
                                      QString::fromLatin1(hash.toBase64()));
    }
    return *it;
}

// ---- storing and comparing ----------------------------------------------------

QString HashPassword(const QString& plain) {
    if (plain.isEmpty() || IsMarker(plain)) return plain;
    return TypedPassword(plain).StoredForm();
}

bool IsPasswordHash(const QString& stored) { return !SaltOf(stored).isEmpty(); }

bool PasswordMatches(const QString& stored, const TypedPassword& typed) {
    if (typed.disabled_) return stored == QLatin1String(kPasswordsDisabled);
    if (typed.plain_.isEmpty() || stored.isEmpty() || IsMarker(stored)) return false;
    const QByteArray salt = SaltOf(stored);
    if (salt.isEmpty()) return stored == typed.plain_;  // a file from before hashing
    // A hash made under another shared database carries its own salt: one
    // more hash, kept for the next comparison.
    const QString& hash = typed.HashWithSalt(salt);
    return hash.size() == stored.size() &&
           sodium_memcmp(hash.utf16(), stored.utf16(), size_t(stored.size()) * sizeof(char16_t)) == 0;
}

bool IsFactoryManagerPassword(const QString& stored) {
    if (stored == QLatin1String(kFactoryManagerPassword)) return true;
    return IsPasswordHash(stored) && PasswordMatches(stored, FactoryPassword());
}

// ---- the session --------------------------------------------------------------

const TypedPassword& SessionTypedPassword() {
    TypedPassword& session = Session();
    const bool inStep =
        session.disabled_ ? SessionPassword == QLatin1String(kPasswordsDisabled) : session.plain_ == SessionPassword;
    if (!inStep) {
        session = SessionPassword == QLatin1String(kPasswordsDisabled) ? TypedPassword::PasswordsDisabled()
                                                                       : TypedPassword(SessionPassword);
    }
    return session;
}

void SetSessionPassword(TypedPassword typed) {
    SessionPassword = typed.disabled_ ? QString::fromLatin1(kPasswordsDisabled) : typed.plain_;
    Session() = std::move(typed);
}

// ---- start-up -----------------------------------------------------------------

void HashPlainPasswordsAtStart() {
    QStringList managerPasswords;
    {
        auto setup = OpenLocalSetup();
        for (; !setup->Eof(); setup->MoveNext()) managerPasswords << setup->Text(QStringLiteral("Managerpass"));
        setup.Close();
    }
    // Hashed before the table is opened again: the hash needs the shared file.
    QStringList hashed;
    for (const QString& stored : managerPasswords) {
        if (stored == QLatin1String(kFactoryManagerPassword)) {
            hashed << FactoryPassword().StoredForm();
        } else if (IsPasswordHash(stored)) {
            IsFactoryManagerPassword(stored);  // the log-in asks it: paid now, under the splash
            hashed << stored;
        } else {
            hashed << HashPassword(stored);
        }
    }
    if (hashed == managerPasswords) return;
    auto setup = OpenLocalSetup();
    for (qsizetype row = 0; !setup->Eof() && row < hashed.size(); setup->MoveNext(), ++row) {
        if (setup->Text(QStringLiteral("Managerpass")) != managerPasswords.at(row) ||
            hashed.at(row) == managerPasswords.at(row))
            continue;  // changed meanwhile, or nothing to do
        setup->Edit();
        setup->SetValue(QStringLiteral("Managerpass"), hashed.at(row));
        setup->Update();
    }
    setup.Close();
}

}  // namespace qv
