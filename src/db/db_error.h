#pragma once
// The one error the database layer throws. Its number follows the codes the
// shop's earlier data tools reported, so that handlers can tell a missing
// file from a locked one; its text names the file, table or field.

#include <QString>
#include <exception>

namespace qv {

enum DbErrorNumber : int {
    ErrGeneral = 3000,
    ErrUpdateWithoutEdit = 3020,
    ErrNoCurrentRecord = 3021,
    ErrFileNotFound = 3024,
    ErrReadOnly = 3027,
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

}  // namespace qv
