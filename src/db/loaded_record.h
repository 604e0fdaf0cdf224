#pragma once
// A record as an editor loaded it, so that the editor's save writes only
// while the stored record is still what it showed: another register may have
// changed or deleted it since, and that edit is never overwritten without a
// word. The record is one or more parts, each the rows of one table as they
// were read; the save reads every part again inside its own transaction and
// writes nothing unless each gives the same rows.
//
//   LoadedRecord loaded;
//   if (t->FindFirst(...)) { Fill(t.rs()); loaded.TakeRow(t.rs(), kShownColumns); }
//   ...
//   InOneTransaction(db, [&] {
//       state = loaded.Now(db);
//       if (state != StoredState::Unchanged) return;  // nothing written
//       db.Execute("UPDATE Employee SET ... WHERE rowid = ?1", {..., loaded.RowId()});
//   });
//   if (state != StoredState::Unchanged) TellChangedElsewhere(state, ...);
//
// Only the columns an editor shows and writes belong to its record: a column
// that other work keeps changing (an item's stock, counted down by every
// sale) is left out.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace qv {

class Database;
class Recordset;

// How the stored record stands beside the one loaded.
enum class StoredState {
    Unchanged,  // every row reads as it was loaded
    Changed,    // a row was changed, added or removed
    Deleted,    // the record's first part (its own row) is gone
};

class LoadedRecord {
public:
    // Nothing loaded: no parts, Now() is Unchanged.
    LoadedRecord() = default;

    // The row a recordset stands on, as the recordset read it: its rowid and
    // `columns`. A part of one row, found again by its rowid.
    void TakeRow(const Recordset& table, const QStringList& columns);
    // The same with every column of the table.
    void TakeRow(const Recordset& table);
    // The row of `table` with this rowid, read now; false (and the part kept
    // as "no row") when there is none.
    bool ReadRow(Database& db, const QString& table, const QStringList& columns, qint64 rowid);
    // Every row of `table` for which `condition` (SQL over its columns, with
    // parameters ?1 ...) holds, in stored order, read now: a part of several
    // rows (a coupon's lines), or of none (a name no coupon has yet). Found
    // again by the condition, so that a row added under it changes the
    // record too. Returns the number of rows.
    int ReadRows(Database& db, const QString& table, const QStringList& columns, const QString& condition,
                 const QVariantList& params = {});

    void Clear() { parts_.clear(); }
    bool IsEmpty() const { return parts_.isEmpty(); }
    int PartCount() const { return int(parts_.size()); }
    // The rows of a part as read, each its rowid followed by the columns.
    const QList<QVariantList>& Rows(int part = 0) const { return parts_.at(part).rows; }
    // The rowid of a part's row; 0 when it has none.
    qint64 RowId(int part = 0, int row = 0) const;
    // A column of a part's row as read (invalid for Null, or a column not read).
    QVariant Value(const QString& column, int part = 0, int row = 0) const;

    // Reads every part again: run it inside the transaction of the write
    // that rests on the record.
    StoredState Now(Database& db) const;

private:
    struct Part {
        QStringList columns;
        QString sql;  // gives the rowid and the columns
        QVariantList params;
        QList<QVariantList> rows;
    };
    static QString SelectSql(const QString& table, const QStringList& columns, const QString& condition);
    QList<Part> parts_;
};

}  // namespace qv
