#include "mainscreen/passwords.h"

#include <sodium.h>

#include <optional>
#include <stdexcept>

#include "db/database.h"
#include "db/table_openers.h"
#include "ui/log_in.h"

namespace qv {
namespace {

const QString kHashPrefix = QStringLiteral("argon2id$");
constexpr int kHashBytes = 32;
constexpr int kSaltBytes = crypto_pwhash_SALTBYTES;
const QString kSaltTable = QStringLiteral("PasswordSalt");

// The cost of a new hash: 19 MiB and two passes, the cost recommended for an
// interactive log-in; the old cost made every log-in wait several times as
// long.
constexpr quint64 kPasses = 2;
constexpr quint64 kMemoryKiB = 19 * 1024;
// Hashes whose form names no cost were made at libsodium's interactive
// limits: 64 MiB and two passes.
constexpr quint64 kOldPasses = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr quint64 kOldMemoryKiB = crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024;
// The most a stored form may make a log-in spend: the old memory, ten passes.
constexpr quint64 kMostPasses = 10;

void StartSodium() {
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("The password library could not be started.");
}

std::optional<QByteArray> DecodeExactly(QStringView text, int bytes) {
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != bytes) return std::nullopt;
    return decoded.decoded;
}

// A whole number of decimal digits after `key`, such as "t=2".
std::optional<quint64> CostNumber(QStringView text, QStringView key) {
    if (!text.startsWith(key)) return std::nullopt;
    bool ok = false;
    const quint64 n = text.mid(key.size()).toULongLong(&ok);
    if (!ok || !text.at(key.size()).isDigit()) return std::nullopt;
    return n;
}

}  // namespace

// How a stored hash was made: everything of its text but the hash itself.
struct PasswordHashForm {
    QString head;  // the stored text before the hash: "argon2id$m=19456,t=2$<salt>$"
    QByteArray salt;
    quint64 passes = kPasses;
    quint64 memoryKiB = kMemoryKiB;
};

namespace {

// The form of a new hash with the given salt.
PasswordHashForm NewHashForm(const QByteArray& salt) {
    return {kHashPrefix + QStringLiteral("m=%1,t=%2$").arg(kMemoryKiB).arg(kPasses) +
                QString::fromLatin1(salt.toBase64()) + QLatin1Char('$'),
            salt, kPasses, kMemoryKiB};
}

// The form of a stored hash; none for anything else, and none for a cost
// beyond what a log-in may spend.
std::optional<PasswordHashForm> HashFormOf(const QString& stored) {
    if (!stored.startsWith(kHashPrefix)) return std::nullopt;
    QList<QStringView> parts = QStringView(stored).mid(kHashPrefix.size()).split(QLatin1Char('$'));
    PasswordHashForm form;
    form.passes = kOldPasses;
    form.memoryKiB = kOldMemoryKiB;
    if (parts.size() == 3) {
        const QList<QStringView> cost = parts.takeFirst().split(QLatin1Char(','));
        if (cost.size() != 2) return std::nullopt;
        const auto memory = CostNumber(cost.at(0), u"m=");
        const auto passes = CostNumber(cost.at(1), u"t=");
        if (!memory || !passes || *memory * 1024 < crypto_pwhash_MEMLIMIT_MIN || *memory > kOldMemoryKiB ||
            *passes < crypto_pwhash_OPSLIMIT_MIN || *passes > kMostPasses)
            return std::nullopt;
        form.memoryKiB = *memory;
        form.passes = *passes;
    }
    if (parts.size() != 2 || !DecodeExactly(parts.at(1), kHashBytes)) return std::nullopt;
    const auto salt = DecodeExactly(parts.at(0), kSaltBytes);
    if (!salt) return std::nullopt;
    form.salt = *salt;
    form.head = stored.left(stored.size() - parts.at(1).size());
    return form;
}

QByteArray Argon2id(const QString& plain, const PasswordHashForm& form) {
    StartSodium();
    QByteArray utf8 = plain.toUtf8();
    QByteArray out(kHashBytes, '\0');
    const int rc = crypto_pwhash(reinterpret_cast<unsigned char*>(out.data()), kHashBytes, utf8.constData(),
                                 quint64(utf8.size()), reinterpret_cast<const unsigned char*>(form.salt.constData()),
                                 form.passes, size_t(form.memoryKiB) * 1024, crypto_pwhash_ALG_ARGON2ID13);
    sodium_memzero(utf8.data(), size_t(utf8.size()));
    if (rc != 0) throw std::runtime_error("There is not enough memory to check the password.");
    return out;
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
    return HashWith(NewHashForm(SharedSalt()));
}

const QString& TypedPassword::HashWith(const PasswordHashForm& form) const {
    auto it = hashes_.constFind(form.head);
    if (it == hashes_.constEnd())
        it = hashes_.insert(form.head, form.head + QString::fromLatin1(Argon2id(plain_, form).toBase64()));
    return *it;
}

// ---- storing and comparing ----------------------------------------------------

QString HashPassword(const QString& plain) {
    if (plain.isEmpty() || IsMarker(plain)) return plain;
    return TypedPassword(plain).StoredForm();
}

bool IsPasswordHash(const QString& stored) { return HashFormOf(stored).has_value(); }

bool PasswordMatches(const QString& stored, const TypedPassword& typed) {
    if (typed.disabled_) return stored == QLatin1String(kPasswordsDisabled);
    if (typed.plain_.isEmpty() || stored.isEmpty() || IsMarker(stored)) return false;
    const std::optional<PasswordHashForm> form = HashFormOf(stored);
    if (!form) return stored == typed.plain_;  // a file from before hashing
    // A hash made under another shared database or at the old cost is made
    // once more in its own form, and kept for the next comparison.
    const QString& hash = typed.HashWith(*form);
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

namespace {

// The plain log-in passwords of the shared Employee table, each replaced by
// its hash. The hashes are made before the write lock is taken (each takes a
// moment); the writes are one transaction, and each replaces only the text it
// was made from, so that a password another register changed meanwhile, or
// hashed the same way at the same start, is left as it is.
void HashPlainEmployeePasswords() {
    DbHandle file = OpenDatabase(DatabasePath);
    Database& db = file.db();
    QList<std::pair<QVariant, QString>> plain;  // rowid, password
    db.ForEachRow(QStringLiteral(R"(SELECT rowid, "EmpPass" FROM "Employee" ORDER BY rowid)"), {},
                  [&plain](const QVariantList& row) {
                      const QString stored = row.at(1).toString();
                      if (!stored.isEmpty() && !IsMarker(stored) && !IsPasswordHash(stored))
                          plain.append({row.at(0), stored});
                  });
    if (plain.isEmpty()) return;
    QHash<QString, QString> hashes;  // one hash for a password several employees share
    for (const auto& [rowid, password] : plain)
        if (!hashes.contains(password)) hashes.insert(password, HashPassword(password));
    InOneTransaction(db, [&] {
        for (const auto& [rowid, password] : plain)
            db.Execute(QStringLiteral(R"(UPDATE "Employee" SET "EmpPass" = ?1 WHERE rowid = ?2 AND "EmpPass" = ?3 COLLATE BINARY)"),
                       {hashes.value(password), rowid, password});
    });
}

// The plain manager passwords of the register's own Setup rows, and an
// unchanged factory password stored at an old cost or salt, hashed anew.
void HashPlainManagerPasswords() {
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
            // The log-in asks it: paid now, under the splash. An unchanged
            // factory password is stored again at the present cost and salt.
            hashed << (IsFactoryManagerPassword(stored) ? FactoryPassword().StoredForm() : stored);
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

}  // namespace

void HashPlainPasswordsAtStart() {
    HashPlainManagerPasswords();
    HashPlainEmployeePasswords();
}

}  // namespace qv
