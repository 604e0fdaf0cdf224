#include "db/file_rebuild.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>

#include "db/database.h"
#include "db/db_error.h"
#include "db/file_check.h"
#include "db/schema.h"
#include "platform/whole_files.h"

namespace qv {

void (*RebuildStepHook)(const char* step) = nullptr;

namespace {

using schema::Quoted;

void AtStep(const char* step) {
    if (RebuildStepHook) RebuildStepHook(step);
}

// The new file is built beside the damaged one under this name.
QString BuildingFileOf(const QString& file) { return file + QStringLiteral(".rebuilding"); }

// The bytes a process other than root may still write on the disk of `folder`.
qint64 FreeBytes(const QString& folder) {
    struct statvfs fs {};
    if (::statvfs(QFile::encodeName(folder).constData(), &fs) != 0) return -1;
    return qint64(fs.f_bavail) * qint64(fs.f_frsize);
}

// A step that failed: the engine's result and what it was doing.
struct Stop {
    int rc;
    int systemError;
    QString detail;
};

// One connection of its own, on the new file with the damaged one attached
// as "damaged": the new file is the main one, so that the damaged file's
// schema statements run there as they stand.
class Builder {
public:
    explicit Builder(const QString& path) {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags, nullptr);
        if (rc != SQLITE_OK) {
            const Stop stop{rc, db_ ? sqlite3_system_errno(db_) : 0,
                            QStringLiteral("making the new file: ") + QString::fromUtf8(sqlite3_errstr(rc))};
            sqlite3_close(db_);
            throw stop;
        }
        sqlite3_busy_timeout(db_, BusyTimeoutMs());
    }
    ~Builder() { sqlite3_close(db_); }
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    // Runs `sql` with text parameters ?1, ?2, ..., giving each row to `row`.
    void Run(const QString& sql, const QStringList& params = {},
             const std::function<void(sqlite3_stmt*)>& row = {}) {
        sqlite3_stmt* st = nullptr;
        const QByteArray u = sql.toUtf8();
        Check(sqlite3_prepare_v2(db_, u.constData(), int(u.size()), &st, nullptr), sql);
        for (int i = 0; i < params.size(); ++i) {
            const QByteArray p = params.at(i).toUtf8();
            sqlite3_bind_text64(st, i + 1, p.constData(), sqlite3_uint64(p.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            if (row) row(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) Check(rc, sql);
    }
    qint64 Number(const QString& sql, const QStringList& params = {}) {
        qint64 n = 0;
        Run(sql, params, [&](sqlite3_stmt* st) { n = sqlite3_column_int64(st, 0); });
        return n;
    }
    QString Text(const QString& sql) {
        QString text;
        Run(sql, {}, [&](sqlite3_stmt* st) { text = Column(st, 0); });
        return text;
    }
    qint64 Changes() const { return sqlite3_changes64(db_); }

    // The engine's own file of a schema ("main", "damaged"), for reading,
    // writing and syncing it without a second open of the file: closing one
    // would drop every lock this process holds on it.
    sqlite3_file* File(const char* schema) {
        sqlite3_file* f = nullptr;
        Check(sqlite3_file_control(db_, schema, SQLITE_FCNTL_FILE_POINTER, &f), "file");
        if (f == nullptr || f->pMethods == nullptr) throw Stop{SQLITE_MISUSE, 0, QStringLiteral("file")};
        return f;
    }
    void Check(int rc, const QString& what) {
        if (rc == SQLITE_OK) return;
        throw Stop{rc, db_ ? sqlite3_system_errno(db_) : 0,
                   what.left(80) + QStringLiteral(": ") +
                       (db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(rc)))};
    }

    static QString Column(sqlite3_stmt* st, int i) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
    }

private:
    sqlite3* db_ = nullptr;
};

struct SchemaEntry {
    QString type, name, sql;
};

bool IsEngineTable(const QString& name) { return name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive); }

// The name under which a table's rowid can be read: none for a table
// without one, or whose columns take every name of it.
QString RowIdName(const QStringList& columns, bool withoutRowId) {
    if (withoutRowId) return {};
    for (const char* name : {"rowid", "_rowid_", "oid"})
        if (!columns.contains(QLatin1String(name), Qt::CaseInsensitive)) return QLatin1String(name);
    return {};
}

// Copies every table's rows, read without its indexes, into the new file,
// and gives the rows: each table's as read, as copied and as stored must
// agree, else the table does not read whole.
qint64 CopyRows(Builder& b, const QList<SchemaEntry>& tables, bool& whole) {
    qint64 rows = 0;
    for (const SchemaEntry& t : tables) {
        QStringList columns, copied;
        b.Run(QStringLiteral("SELECT name FROM pragma_table_info(?1, 'damaged')"), {t.name},
              [&](sqlite3_stmt* st) { columns << Builder::Column(st, 0); });
        const bool withoutRowId =
            b.Number(QStringLiteral("SELECT wr FROM pragma_table_list WHERE schema = 'damaged' AND name = ?1"), {t.name});
        const QString rowid = RowIdName(columns, withoutRowId);
        if (!rowid.isEmpty()) copied << rowid;
        for (const QString& column : columns) copied << Quoted(column);
        const QString list = copied.join(QLatin1Char(','));
        const QString table = Quoted(t.name);
        const QString notIndexed = withoutRowId ? QString() : QStringLiteral(" NOT INDEXED");
        b.Run(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM damaged.%1%3").arg(table, list, notIndexed));
        const qint64 inserted = b.Changes();
        const qint64 read = b.Number(QStringLiteral("SELECT count(*) FROM damaged.%1%2").arg(table, notIndexed));
        const qint64 stored = b.Number(QStringLiteral("SELECT count(*) FROM main.%1").arg(table));
        if (inserted != read || stored != read) whole = false;
        rows += stored;
    }
    return rows;
}

// A copy of the damaged file kept beside it: its path, or "" when it could
// not be written, and then whether its disk had no room for it.
struct KeptCopy {
    QString path;
    bool noRoom = false;
    qint64 size = 0;
};

// The damaged file's bytes into a file beside it, named to say what it is,
// on the disk before this returns.
KeptCopy KeepDamagedCopy(sqlite3_file* damaged, const QString& file) {
    KeptCopy copy;
    sqlite3_int64 size = 0;
    if (damaged->pMethods->xFileSize(damaged, &size) != SQLITE_OK) return copy;
    copy.size = size;
    const QFileInfo info(file);
    // A copy that cannot fit is not begun: the disk is not filled to the
    // last byte only to be emptied again.
    const qint64 free = FreeBytes(info.absolutePath());
    if (free >= 0 && free < size) {
        copy.noRoom = true;
        return copy;
    }
    PendingFile kept(info.absolutePath());
    if (!kept.Ready()) return copy;
    constexpr int kPiece = 1 << 20;
    QByteArray piece(kPiece, Qt::Uninitialized);
    for (sqlite3_int64 at = 0; at < size; at += kPiece) {
        const int n = int(std::min<sqlite3_int64>(kPiece, size - at));
        if (damaged->pMethods->xRead(damaged, piece.data(), n, at) != SQLITE_OK) return copy;
        if (kept.Device().write(piece.constData(), n) != n || !kept.Device().flush()) {
            // Another writer may have taken the room meanwhile.
            const qint64 left = FreeBytes(info.absolutePath());
            copy.noRoom = left >= 0 && left < kPiece;
            return copy;
        }
    }
    copy.path = kept.Publish(NumberedNames(info.fileName() + QStringLiteral(".damaged"), QString()));
    if (copy.path.isEmpty()) {
        const qint64 left = FreeBytes(info.absolutePath());
        copy.noRoom = left >= 0 && left < kPiece;
    }
    return copy;
}

QString EncodingName(quint32 code) {
    switch (code) {
        case 2:
            return QStringLiteral("UTF-16le");
        case 3:
            return QStringLiteral("UTF-16be");
        default:
            return QStringLiteral("UTF-8");
    }
}

}  // namespace

FileRebuild RebuildFromTables(const QString& file) {
    CloseAllConnections();
    FileRebuild result;
    const QString name = QLatin1Char('"') + file + QLatin1Char('"');
    struct stat st {};
    const std::optional<QByteArray> head = ReadFileStart(file, 100);
    if (::stat(QFile::encodeName(file).constData(), &st) != 0 || !head || head->size() < 100) {
        result.failure = QStringLiteral("The file %1 cannot be read.").arg(name);
        return result;
    }
    const quint32 encoding = (quint8(head->at(56)) << 24) | (quint8(head->at(57)) << 16) |
                             (quint8(head->at(58)) << 8) | quint8(head->at(59));

    const QString building = BuildingFileOf(file);
    const QByteArray buildingName = QFile::encodeName(building);
    // A new file that Repair Database at another register is building right
    // now is its work, not something left over: taken away, that register
    // would put another file in the damaged one's place, or none.
    if (RebuildRunningAt(file)) {
        result.failure = QStringLiteral("Repair Database is building the database file %1 anew at another register "
                                        "right now. Let it finish there; run Repair Database here again afterwards "
                                        "should the file still need it.")
                             .arg(name);
        return result;
    }
    // What a run stopped half-way left.
    QFile::remove(building);
    QFile::remove(building + QStringLiteral("-journal"));
    bool renamed = false;
    try {
        Builder b(building);
        // The new file as private as the damaged one.
        ::chmod(buildingName.constData(), st.st_mode & 07777);
        // Every file of the connection held for it alone from its first
        // read on: the damaged file is read only while no other register has
        // it open (one that has keeps the attach from happening), and no
        // register comes to it until it is put aside. The damaged file is
        // not written unless it is put aside.
        b.Run(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        b.Run(QStringLiteral("PRAGMA encoding = '%1'").arg(EncodingName(encoding)));
        const auto alone = [&](const QString& sql, const QStringList& params) {
            try {
                b.Run(sql, params);
            } catch (const Stop& stop) {
                if ((stop.rc & 0xff) == SQLITE_BUSY || (stop.rc & 0xff) == SQLITE_LOCKED)
                    result.failure = QStringLiteral("The file %1 %2: building it anew from its tables needs it to "
                                                    "itself. End the program at every other register that uses it, "
                                                    "then try again.")
                                         .arg(name, WordsForFailure(ErrLocked).state);
                throw;
            }
        };
        alone(QStringLiteral("ATTACH ?1 AS damaged"),
              {QString::fromUtf8(QUrl::fromLocalFile(file).toEncoded()) + QStringLiteral("?mode=rw")});
        // The new file is the program's own until it takes the damaged
        // file's name: no log of its own, written once.
        b.Run(QStringLiteral("PRAGMA main.journal_mode = OFF"));
        // The indexes are sorted in memory rather than in passes over the disk.
        b.Run(QStringLiteral("PRAGMA main.cache_size = -65536"));
        b.Run(QStringLiteral("PRAGMA main.page_size = %1").arg(b.Number(QStringLiteral("PRAGMA damaged.page_size"))));
        b.Run(QStringLiteral("PRAGMA main.auto_vacuum = %1").arg(b.Number(QStringLiteral("PRAGMA damaged.auto_vacuum"))));
        alone(QStringLiteral("BEGIN EXCLUSIVE"), {});
        const qint64 userVersion = b.Number(QStringLiteral("PRAGMA damaged.user_version"));
        const qint64 applicationId = b.Number(QStringLiteral("PRAGMA damaged.application_id"));

        QList<SchemaEntry> entries;
        b.Run(QStringLiteral("SELECT type, name, sql FROM damaged.sqlite_master WHERE sql IS NOT NULL ORDER BY rowid"),
              {}, [&](sqlite3_stmt* s) {
                  entries.append({Builder::Column(s, 0), Builder::Column(s, 1), Builder::Column(s, 2)});
              });
        QList<SchemaEntry> tables;
        for (const SchemaEntry& e : entries)
            if (e.type == QLatin1String("table") && !IsEngineTable(e.name)) tables << e;

        for (const SchemaEntry& t : tables) b.Run(t.sql);
        bool whole = true;
        try {
            result.rows = CopyRows(b, tables, whole);
        } catch (const Stop& stop) {
            if ((stop.rc & 0xff) != SQLITE_CORRUPT) throw;
            whole = false;
        }
        if (!whole) {
            result.outcome = FileRebuild::kTableDamaged;
            throw Stop{SQLITE_CORRUPT, 0, {}};
        }
        AtStep("rows-copied");
        // The AUTOINCREMENT counters as they were: no key is ever given twice.
        const auto hasSequence = [&](const char* schema) {
            return b.Number(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE name = 'sqlite_sequence'")
                                .arg(QLatin1String(schema))) > 0;
        };
        if (hasSequence("damaged") && hasSequence("main")) {
            b.Run(QStringLiteral("DELETE FROM main.sqlite_sequence"));
            b.Run(QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) SELECT name, seq FROM "
                                 "damaged.sqlite_sequence"));
        }
        // The indexes built from the rows, then the views and triggers, in
        // the order the file made them.
        for (const SchemaEntry& e : entries)
            if (e.type != QLatin1String("table")) b.Run(e.sql);
        b.Run(QStringLiteral("PRAGMA main.user_version = %1").arg(userVersion));
        b.Run(QStringLiteral("PRAGMA main.application_id = %1").arg(applicationId));
        b.Run(QStringLiteral("COMMIT"));
        if (b.Text(QStringLiteral("PRAGMA main.quick_check(1)")) != QLatin1String("ok")) {
            result.failure = QStringLiteral("The file %1 was built anew from its tables, but the new file does not "
                                            "check whole: it was not put in its place, nothing was changed.")
                                 .arg(name);
            throw Stop{SQLITE_CORRUPT, 0, {}};
        }
        sqlite3_file* rebuilt = b.File("main");
        b.Check(rebuilt->pMethods->xSync(rebuilt, SQLITE_SYNC_FULL), QStringLiteral("writing the file built anew"));

        // The damaged file's log put into it: a log left beside the new file
        // would be taken for the new file's own.
        if (b.Text(QStringLiteral("PRAGMA damaged.journal_mode = DELETE"))
                .compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
            throw Stop{SQLITE_ERROR, 0, QStringLiteral("ending the damaged file's log")};
        sqlite3_file* damaged = b.File("damaged");
        const KeptCopy copy = KeepDamagedCopy(damaged, file);
        if (copy.path.isEmpty()) {
            if (copy.noRoom) {
                // Both files have to fit at once: the one built anew and the copy.
                sqlite3_int64 built = 0;
                rebuilt->pMethods->xFileSize(rebuilt, &built);
                result.outcome = FileRebuild::kNoRoomToKeep;
                result.copyNeeds = copy.size + built;
            } else {
                result.failure = QStringLiteral("A copy of the damaged file %1 could not be written beside it, to "
                                                "be kept: nothing was changed.")
                                     .arg(name);
            }
            throw Stop{SQLITE_CANTOPEN, 0, {}};
        }
        result.kept = copy.path;
        if (::rename(buildingName.constData(), QFile::encodeName(file).constData()) != 0) {
            const int error = errno;
            QFile::remove(result.kept);
            result.kept.clear();
            throw Stop{SQLITE_IOERR, error, QStringLiteral("putting the file built anew in its place")};
        }
        renamed = true;
        AtStep("renamed");
        // A register that opened the damaged file meanwhile and waits for
        // it finds no database there when it gets its turn, instead of
        // writing into a file that has no name any more.
        const QByteArray blank(100, '\0');
        damaged->pMethods->xWrite(damaged, blank.constData(), int(blank.size()), 0);
        damaged->pMethods->xSync(damaged, SQLITE_SYNC_FULL);
        result.outcome = FileRebuild::kRebuilt;
    } catch (const Stop& stop) {
        if (!renamed) QFile::remove(building);
        if (result.outcome == FileRebuild::kNoRoomToKeep) {
            result.diskFree = FreeBytes(QFileInfo(file).absolutePath());
            return result;
        }
        if (result.outcome == FileRebuild::kRebuilt || result.outcome == FileRebuild::kTableDamaged) return result;
        if ((stop.rc & 0xff) == SQLITE_CORRUPT && result.failure.isEmpty()) {
            result.outcome = FileRebuild::kTableDamaged;
            return result;
        }
        if (result.failure.isEmpty())
            result.failure =
                FileFailureText(FailureNumber(stop.rc, stop.systemError), file,
                                QStringLiteral("while it was built anew from its tables: ") + stop.detail);
    }
    return result;
}

bool RebuildRunningAt(const QString& file) {
    const int fd = ::open(QFile::encodeName(BuildingFileOf(file)).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // The engine's lock bytes, a gigabyte into the file: the builder holds
    // them from the moment it has the damaged file to itself until the new
    // file has taken that file's name. Only asked, never taken; and this
    // process holds no lock on the new file that closing it could drop.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0x40000000;
    lock.l_len = 512;
    const bool held = ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

}  // namespace qv
