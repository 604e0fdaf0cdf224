#include "cards/card_secrets.h"

#include <sodium.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>

#include "cards/card_accounts.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"

namespace qv {
namespace {

const QString kSealedPrefix = QStringLiteral("sealed$");
constexpr int kKeyBytes = crypto_secretbox_KEYBYTES;
constexpr int kNonceBytes = crypto_secretbox_NONCEBYTES;
constexpr int kMacBytes = crypto_secretbox_MACBYTES;

void StartSodium() {
    static const bool started = sodium_init() >= 0;
    if (!started) throw CardSecretError("The encryption library could not be started.");
}

// The key in memory, wiped when it goes.
class CardKey {
public:
    CardKey() : bytes_(kKeyBytes, '\0') {}
    ~CardKey() { sodium_memzero(bytes_.data(), size_t(bytes_.size())); }
    CardKey(const CardKey&) = delete;
    CardKey& operator=(const CardKey&) = delete;
    unsigned char* data() { return reinterpret_cast<unsigned char*>(bytes_.data()); }
    QByteArray& bytes() { return bytes_; }

private:
    QByteArray bytes_;
};

// "The card key file "/srv/pos/qv229.mdb.cardkey" " and what is wrong with it.
[[noreturn]] void KeyProblem(const QString& keyFile, const char* what) {
    const QString path = QFileInfo(keyFile).absoluteFilePath();
    throw CardKeyError((QStringLiteral("The card key file \"") + path + QStringLiteral("\" ") +
                        QString::fromLatin1(what))
                           .toStdString());
}

// Reads the key file; false when there is none. A key file that exists but
// cannot be read, or is not a key, is an error: a new key must never replace it.
bool ReadKey(const QString& path, CardKey& key) {
    if (!QFileInfo::exists(path)) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) KeyProblem(path, "cannot be read.");
    const qint64 read = file.read(key.bytes().data(), kKeyBytes + 1);
    if (read != kKeyBytes) KeyProblem(path, "is damaged.");
    return true;
}

// Makes the key file when the shared database has none: written whole into a
// private scratch file and linked into place, so that two registers making it
// at the same moment end up with one key.
void MakeKey(const QString& path, CardKey& key) {
    randombytes_buf(key.data(), size_t(kKeyBytes));
    QTemporaryFile scratch(path + QStringLiteral(".XXXXXX"));
    if (!scratch.open()) KeyProblem(path, "cannot be made.");
    scratch.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (scratch.write(key.bytes()) != kKeyBytes || !scratch.flush() || ::fsync(scratch.handle()) != 0)
        KeyProblem(path, "cannot be written.");
    const QByteArray from = QFile::encodeName(scratch.fileName()), to = QFile::encodeName(path);
    if (::link(from.constData(), to.constData()) == 0) return;
    if (errno == EEXIST) {
        // Another register made it first: its key is the one.
        if (ReadKey(path, key)) return;
    } else {
        // A file system without hard links: made in place, never over one.
        QFile direct(path);
        if (direct.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            direct.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            if (direct.write(key.bytes()) == kKeyBytes && direct.flush()) return;
            direct.remove();
        } else if (ReadKey(path, key)) {
            return;
        }
    }
    KeyProblem(path, "cannot be made.");
}

// The secret of a sealed value, opened with `key`.
QString OpenWithKey(const QString& keyFile, const QString& stored, CardKey& key) {
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(kSealedPrefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < kNonceBytes + kMacBytes)
        throw CardSecretError("A saved card account is damaged.");
    const QByteArray& sealed = decoded.decoded;
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    QByteArray message(sealed.size() - kNonceBytes - kMacBytes, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()), nonce + kNonceBytes,
                                   quint64(sealed.size() - kNonceBytes), nonce, key.data()) != 0)
        KeyProblem(keyFile, "does not open a saved card account: it is another key, or the saved value is damaged.");
    QString plain = QString::fromUtf8(message);
    sodium_memzero(message.data(), size_t(message.size()));
    return plain;
}

}  // namespace

QString CardKeyFile() { return CardKeyFileOf(DatabasePath); }

QString CardKeyFileOf(const QString& databaseFile) { return MapFixedPath(databaseFile) + QStringLiteral(".cardkey"); }

bool IsSealedCardSecret(const QString& stored) { return stored.startsWith(kSealedPrefix); }

QString SealCardSecret(const QString& plain) { return SealCardSecretIn(DatabasePath, plain); }

QString OpenCardSecret(const QString& stored) { return OpenCardSecretIn(DatabasePath, stored); }

QString SealCardSecretIn(const QString& databaseFile, const QString& plain) {
    StartSodium();
    const QString keyFile = CardKeyFileOf(databaseFile);
    // A value sealed already shows which key is the database's.
    const QString sample = StoredSealedCardSecretIn(databaseFile);
    CardKey key;
    if (!ReadKey(keyFile, key)) {
        if (!sample.isEmpty()) KeyProblem(keyFile, "is missing.");
        MakeKey(keyFile, key);
    } else if (!sample.isEmpty()) {
        OpenWithKey(keyFile, sample, key);
    }
    QByteArray message = plain.toUtf8();
    QByteArray sealed(kNonceBytes + kMacBytes + message.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(nonce, size_t(kNonceBytes));
    crypto_secretbox_easy(nonce + kNonceBytes, reinterpret_cast<const unsigned char*>(message.constData()),
                          quint64(message.size()), nonce, key.data());
    sodium_memzero(message.data(), size_t(message.size()));
    return kSealedPrefix + QString::fromLatin1(sealed.toBase64());
}

QString OpenCardSecretIn(const QString& databaseFile, const QString& stored) {
    if (!IsSealedCardSecret(stored)) return stored;
    StartSodium();
    const QString keyFile = CardKeyFileOf(databaseFile);
    CardKey key;
    if (!ReadKey(keyFile, key)) KeyProblem(keyFile, "is missing.");
    return OpenWithKey(keyFile, stored, key);
}

}  // namespace qv
