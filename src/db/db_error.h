#pragma once
// The one error the database layer throws. Its number follows the codes the
// shop's earlier data tools reported, so that handlers can tell a missing
// file from a locked one; its text names the file, table or field.
//
// Why a file failed is put into words in one place (FailureWords): the
// layer's own texts and every handler that words a failure its own way use
// them, so that a full disk, a damaged file and a file the register may not
// write each read the same, with what the owner can do about it.

#include <QString>
#include <exception>

namespace qv {

enum DbErrorNumber : int {
    ErrGeneral = 3000,
    ErrUpdateWithoutEdit = 3020,
    ErrNoCurrentRecord = 3021,
    ErrFileNotFound = 3024,
    ErrDiskFull = 3026,
    ErrReadOnly = 3027,
    ErrDamaged = 3049,
    ErrTableNotFound = 3078,
    ErrRecordDeleted = 3167,
    ErrLocked = 3218,
    ErrFieldNotFound = 3265,
    ErrNotADatabase = 3343,
    ErrObjectClosed = 3420,
};

class DbError : public std::exception {
public:
    DbError(int number, QString text) : number_(number), text_(std::move(text)), utf8_(text_.toUtf8()) {}
    int number() const { return number_; }
    const QString& text() const { return text_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    int number_;
    QString text_;
    QByteArray utf8_;
};

// A file's failure in words: what is wrong with it, to follow the file's
// name ("is damaged"), and what the owner can do about it, a sentence or
// "" where the message itself says enough.
struct FailureWords {
    QString state;
    QString remedy;
};
FailureWords WordsForFailure(int number);

// What brings back a damaged file that Repair Database cannot mend, to
// follow a colon ("put back a copy ..."), where it is not known which file
// it is: a copy made before the damage, which Exit leaves only where a
// backup folder is set.
QString RestoreFromBackupWords();
// What the owner can do about a damaged file: Repair Database, and when
// that does not mend it, `restore` (words to follow a colon).
QString DamagedFileRemedy(const QString& restore);

// The error number of the engine's result code `rc` (extended or not), with
// `systemError` the errno of the file operation behind it (0 when none):
// ErrGeneral for a failure that is no fault of the file.
int FailureNumber(int rc, int systemError);

// "The file "<file>" <state> (<context>). <remedy>" for a failure
// numbered `number`.
QString FileFailureText(int number, const QString& file, const QString& context);

}  // namespace qv
