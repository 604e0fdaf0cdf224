#include "db/setup_counters.h"

#include "db/database.h"

namespace qv {
namespace {

// The first Setup row of the file, addressed by its row number.
const QString kFirstSetupRow = QStringLiteral("(SELECT min(rowid) FROM Setup)");

// `column` of the first Setup row as a whole number (Null as 0); a file
// without a Setup row is an error.
long ReadSetupCounter(Database& db, const QString& column) {
    const QVariant last =
        db.SelectValue(QStringLiteral("SELECT %1 FROM Setup WHERE rowid = ").arg(column) + kFirstSetupRow);
    if (!last.isValid() && db.SelectValue(QStringLiteral("SELECT count(*) FROM Setup")).toLongLong() == 0)
        throw DbError(ErrGeneral, QStringLiteral("The shared settings have no Setup row."));
    return long(last.toLongLong());
}

void WriteSetupCounter(Database& db, const QString& column, long value) {
    db.Execute(QStringLiteral("UPDATE Setup SET %1 = ?1 WHERE rowid = ").arg(column) + kFirstSetupRow,
               {qlonglong(value)});
}

}  // namespace

long IncreaseSetupCounter(Database& db, const QString& column) {
    long next = 0;
    // Nested in the caller's transaction when there is one: the lock is
    // taken before the read either way.
    InOneTransaction(db, [&] {
        next = ReadSetupCounter(db, column) + 1;
        WriteSetupCounter(db, column, next);
    });
    return next;
}

bool RaiseSetupCounter(Database& db, const QString& column, long next) {
    bool raised = false;
    InOneTransaction(db, [&] {
        if (next <= ReadSetupCounter(db, column) + 1) return;
        WriteSetupCounter(db, column, next - 1);
        raised = true;
    });
    return raised;
}

long PeekSetupCounter(Database& db, const QString& column) { return ReadSetupCounter(db, column) + 1; }

}  // namespace qv
