#pragma once
// The database layer: the one place that knows the engine.
//
// A database file is reached through a Database; a table through a Recordset,
// a cursor over the table's rows in stored (insertion) order, read a page at a
// time so that memory does not grow with the table. Both are light views of
// shared state; a DbHandle owns one open database (and the recordset an opener
// opened on it) and closes it when it goes out of scope.
//
// Connections are kept per file: closing a database is logical, the file stays
// open for the next opener. Every outside value reaches SQL as a bound
// parameter.

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

#include "db/db_error.h"

struct sqlite3_stmt;

namespace qv {

namespace schema {
struct Table;
}
struct DatabaseImpl;
struct RecordsetImpl;
class Recordset;
class DbHandle;

// One row of a query as it is read, each value taken only as it is needed
// and without a QVariant of its own: for a report that reads a year of lines.
// Valid during the visit of its row only.
class RowView {
public:
    bool IsNull(int column) const;
    double Double(int column) const;  // a text or Null read as a number, as the engine reads it
    // A text's stored bytes (UTF-8): a view into the row, gone with it. (A
    // number comes in the engine's form: 2.0 as "2.0".)
    QByteArrayView Utf8(int column) const;
    QVariant Value(int column) const;  // as `ForEachRow` gives it

private:
    friend class Database;
    explicit RowView(sqlite3_stmt* statement) : st_(statement) {}
    sqlite3_stmt* st_;
};
DbHandle OpenDatabase(const QString& path);

// The explicit Null written to a field or bound to a parameter. An empty
// QString is always written as empty text, never as Null.
inline QVariant Null() { return QVariant(); }

// A stored Yes/No value: any non-zero number (imported data holds True as
// -1) or the text "True" / "Yes" is true; Null is false.
bool YesNoValue(const QVariant& value);

class Database {
public:
    Database() = default;

    bool IsOpen() const;
    QString Path() const;  // the file on this machine
    void Close();          // closes every recordset opened on it too

    // Runs one or more statements; outside values only through `params`
    // (bound as ?1, ?2, ...). Returns the rows changed by the last statement.
    int Execute(const QString& sql, const QVariantList& params = {});

    // The first column of the first row of a query, or Null when it gives none.
    QVariant SelectValue(const QString& sql, const QVariantList& params = {});

    // Every row of a query, each as its column values.
    QList<QVariantList> SelectRows(const QString& sql, const QVariantList& params = {});
    // The rows of a query handed to `visit` one at a time as they are read, so
    // that a long result is never held whole (the row's list is reused).
    void ForEachRow(const QString& sql, const QVariantList& params,
                    const std::function<void(const QVariantList& row)>& visit);
    // The same, each row a view whose values are read as they are asked for.
    void ForEachRow(const QString& sql, const QVariantList& params, const std::function<void(const RowView& row)>& visit);

    // A further table of the same file.
    Recordset OpenRecordset(const QString& table);

    // The file's Qt connection, for grids and lists bound to a query.
    QSqlDatabase SqlConnection() const;

    // Transactions take the write lock at once (a read-then-write such as a
    // counter waits for another register instead of failing half-way).
    // They nest; an inner Rollback undoes only the inner part.
    void BeginTrans();
    void CommitTrans();
    void Rollback();

    bool operator==(const Database& other) const { return d == other.d; }

private:
    friend DbHandle OpenDatabase(const QString& path);
    friend DatabaseImpl& Impl(const Database&);
    std::shared_ptr<DatabaseImpl> d;
};

// Runs `work` inside one transaction of `db`: all of it is stored, or
// none of it (the error goes on to the caller).
template <typename Work>
void InOneTransaction(Database& db, Work&& work) {
    db.BeginTrans();
    try {
        work();
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

// Adds to `table` a column that a file of an earlier version lacks
// (`declaration`: its type and default); nothing when the table has it.
void AddColumnIfMissing(Database& db, const QString& table, const QString& column, const QString& declaration);

class Recordset {
public:
    Recordset() = default;

    bool IsOpen() const;
    QString TableName() const;

    // Named as the engine's properties; EOF itself is taken by <cstdio>.
    bool Eof() const;
    bool Bof() const;
    long RecordCount() const;

    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();

    // Positions on the first row, in stored order, for which `condition`
    // (an SQL expression over the table's columns, with ?1.. parameters)
    // holds, as a walk from the first row stopping at a match would; at EOF
    // when no row matches. A later MoveNext goes on from there.
    bool FindFirst(const QString& condition, const QVariantList& params = {});
    // The same for the program's key comparison: trimmed, upper-cased text.
    bool FindFirstKey(const QString& field, const QString& key);

    // The rowid of the current row: the row's identity, whatever its values.
    qint64 RowId() const;

    // Fields by name, letter case ignored.
    int FieldCount() const;
    QString FieldName(int index) const;
    bool HasField(const QString& name) const;
    QVariant Value(const QString& field) const;  // Null as an invalid QVariant
    bool IsNull(const QString& field) const;
    QString Text(const QString& field) const;   // Null gives ""
    double Number(const QString& field) const;  // Null, non-numeric text or infinity gives 0
    bool YesNo(const QString& field) const;     // any non-zero is true; Null is false

    // Setting a field needs Edit or AddNew first. Qt values are stored as the
    // column expects them: bool as 0/1, QDate and QTime as ISO text, float
    // rounded to 7 significant digits, Null() as Null.
    void SetValue(const QString& field, const QVariant& value);
    void Edit();
    void AddNew();  // fields not set take the column's default
    void Update();
    void CancelUpdate();
    void Delete();  // the current row; move on before reading again

private:
    friend class Database;
    std::shared_ptr<RecordsetImpl> d;
};

// Owns one open database (and the recordset an opener opened on it); closes
// the database when it goes out of scope. Move-only.
class DbHandle {
public:
    DbHandle() = default;
    DbHandle(Database db, Recordset rs) : db_(std::move(db)), rs_(std::move(rs)) {}
    DbHandle(DbHandle&& other) noexcept;
    DbHandle& operator=(DbHandle&& other) noexcept;
    DbHandle(const DbHandle&) = delete;
    DbHandle& operator=(const DbHandle&) = delete;
    ~DbHandle();

    Database& db() { return db_; }
    Recordset& rs() { return rs_; }
    Recordset* operator->() { return &rs_; }
    void Close();

private:
    Database db_;
    Recordset rs_;
};

// Opens a database file, in the Windows form the settings keep
// ("C:\pos\qv229.mdb") or as a path on this machine. A missing file, or one
// that is not a database, is an error: opening never creates a file.
DbHandle OpenDatabase(const QString& path);

// Creates a new database file with the given tables, their seed rows and
// indexes. Used by the first-run set-up only; the file appears whole or not
// at all, readable by its owner only.
void CreateDatabaseFile(const QString& path, const QList<schema::Table>& tables, const QStringList& indexes);

// Copies the rows of `select` (a query on `from`, outside values bound from
// `selectParams` as ?1, ?2, ...) into another file: `insert` (a statement on
// `to` with ?1, ?2, ... for the row's columns) runs once for each row, the
// values bound as they are stored. `change`, when given, may alter a row's
// values before they are written. Both statements are made once; the work
// runs in the callers' transactions. Returns the rows copied.
qint64 CopyRows(Database& from, const QString& select, Database& to, const QString& insert,
                const std::function<void(QVariantList& row)>& change = {}, const QVariantList& selectParams = {});

// Writes a consistent copy of a database file to `target` (replacing a file
// of that name), even while other registers write to it.
void BackupDatabaseFile(const QString& path, const QString& target);

// How long a write waits for another writer before it fails: the time the
// file may stay unchanged while another register holds it. A register that
// keeps committing is making progress, and is waited for.
void SetBusyTimeoutMs(int ms);
int BusyTimeoutMs();

// For a writer that commits batch after batch (an import): a pause between
// two batches, long enough for a register waiting for the file to take its
// turn, so that a sale is stored while a long import runs.
void LetWaitingWritersIn();

// Closes every cached connection (before copying or replacing a file, at
// exit, between tests). Open handles become closed.
void CloseAllConnections();

// The program's key comparison of item numbers, names and the like: leading
// and trailing blanks dropped, every letter upper-cased (FoldCase).
QString KeyOf(const QString& text);
// The one case folding of every lookup and type-ahead: each letter, of any
// script, upper-cased ("straße" and "STRASSE", "ødegaard" and "ØDEGAARD"
// fold alike). Blanks are kept: a typed beginning is folded as typed.
QString FoldCase(const QString& text);

}  // namespace qv
