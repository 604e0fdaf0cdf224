#pragma once
// Where a disk that failed would damage a database file: the last leaf page
// of a table or an index, the page a look at its first rows does not read
// where the tree has several; or the first pages of a tree, which every look
// through it reads. Header-only: the benchmarks use it without the test
// support library.

#include <sqlite3.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace qv::test {

// The byte offset in `file` of the page of `tree` that `sql` picks (from
// the engine's page list, with the tree's name as ?1): -1 when it picks
// none but page 1. Close the file's connections first.
inline qint64 PickedPageOffset(const QString& file, const QString& tree, const char* sql) {
    sqlite3* db = nullptr;
    qint64 page = 0, size = 0;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        const QByteArray name = tree.toUtf8();
        sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) {
            page = sqlite3_column_int64(st, 0);
            size = sqlite3_column_int64(st, 1);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return page > 1 ? (page - 1) * size : -1;
}

// The byte offset in `file` of the last leaf page of `tree` (a table or an
// index, as the engine's page list names it); -1 when it has none but its
// root. Close the file's connections first.
inline qint64 LastLeafPageOffset(const QString& file, const QString& tree) {
    return PickedPageOffset(file, tree,
                            "SELECT pageno, (SELECT page_size FROM pragma_page_size) FROM dbstat WHERE name = ?1 "
                            "AND pagetype = 'leaf' ORDER BY pageno DESC LIMIT 1");
}

// Overwrites 8 bytes at `offset` of that page; false when it could not.
inline bool OverwriteLastLeafPage(const QString& file, const QString& tree, int offset) {
    const qint64 at = LastLeafPageOffset(file, tree);
    QFile f(file);
    return at > 0 && f.open(QIODevice::ReadWrite) && f.seek(at + offset) && f.write(QByteArray(8, '\xff')) == 8;
}

// A page of a tree that every look through it reads first: its root, or
// its first leaf page in key order.
enum class TreePage { kRoot, kFirstLeaf };

// The byte offset in `file` of that page of `tree`; -1 when there is none
// but page 1. Close the file's connections first.
inline qint64 TreePageOffset(const QString& file, const QString& tree, TreePage which) {
    return PickedPageOffset(file, tree,
                            which == TreePage::kRoot
                                ? "SELECT pageno, (SELECT page_size FROM pragma_page_size) FROM dbstat WHERE name = ?1 "
                                  "AND path = '/'"
                                : "SELECT pageno, (SELECT page_size FROM pragma_page_size) FROM dbstat WHERE name = ?1 "
                                  "AND pagetype = 'leaf' ORDER BY path LIMIT 1");
}

// Zeroes the first 8 bytes of that page, its header (as a disk that lost a
// sector leaves it); false when it could not.
inline bool ZeroTreePageHeader(const QString& file, const QString& tree, TreePage which) {
    const qint64 at = TreePageOffset(file, tree, which);
    QFile f(file);
    return at > 0 && f.open(QIODevice::ReadWrite) && f.seek(at) && f.write(QByteArray(8, '\0')) == 8;
}

}  // namespace qv::test
