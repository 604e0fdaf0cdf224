#include "db/file_check.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "db/database.h"
#include "db/db_error.h"
#include "db/table_openers.h"

namespace qv {
namespace {

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

quint32 BigEndian(const QByteArray& bytes, int at, int size) {
    quint32 value = 0;
    for (int i = 0; i < size; ++i) value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// What the first 100 bytes (the engine's file header) and the size tell
// without the engine: an empty file, another kind of file, or one cut short.
QString HeaderProblem(const QString& file, qint64 size) {
    const QString name = Quoted(file);
    if (size == 0) return QStringLiteral("The file %1 is empty (0 bytes): it is not a database.").arg(name);
    if (::access(QFile::encodeName(file).constData(), R_OK) != 0)
        return QStringLiteral("The file %1 cannot be read (%2).").arg(name, SystemReason(errno));
    const std::optional<QByteArray> head = ReadFileStart(file, 100);
    if (!head) return QStringLiteral("The file %1 cannot be read.").arg(name);
    const QByteArray& header = *head;
    if (!header.startsWith(QByteArray("SQLite format 3\0", 16)))
        return QStringLiteral("The file %1 is not a database file.").arg(name);
    if (header.size() < 100)
        return QStringLiteral("The file %1 is damaged: it is cut short (%2 bytes).").arg(name, QString::number(size));
    qint64 pageSize = BigEndian(header, 16, 2);
    if (pageSize == 1) pageSize = 65536;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return QStringLiteral("The file %1 is damaged: its header is not valid.").arg(name);
    // The page count of the header holds only while the write counter beside
    // it matches; a write-ahead log left by a crash may still hold pages the
    // file itself does not have yet.
    const bool countValid = BigEndian(header, 24, 4) == BigEndian(header, 92, 4);
    const qint64 needed = qint64(BigEndian(header, 28, 4)) * pageSize;
    const bool logPending = QFileInfo(file + QStringLiteral("-wal")).size() > 0;
    if (size % pageSize != 0 || (countValid && !logPending && size < needed)) {
        const qint64 whole = qMax(needed, size + pageSize - size % pageSize);
        return QStringLiteral("The file %1 is damaged: it is cut short (%2 of %3 bytes).")
            .arg(name, QString::number(size), QString::number(whole));
    }
    return {};
}

// The register writes its sales into the file, and the engine writes its log
// beside it.
QString WriteProblem(const QString& file) {
    if (::access(QFile::encodeName(file).constData(), W_OK) != 0) {
        const QString why = SystemReason(errno);
        return QStringLiteral("The file %1 cannot be written (%2): the register could not store anything in it.")
            .arg(Quoted(file), why);
    }
    const QString folder = QFileInfo(file).absolutePath();
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0) {
        const QString why = SystemReason(errno);
        return QStringLiteral(
                   "The folder %1 of the file %2 cannot be written (%3): the register could not store anything in "
                   "it.")
            .arg(Quoted(folder), Quoted(file), why);
    }
    return {};
}

// The shared log beside a database file ("-wal", and its index "-shm"):
// the engine makes both as it opens the file, and removes them when its
// last connection closes, but not when the disk was too full to set the
// index up. Those a look left so are removed after it: it leaves nothing
// behind.
class LogFiles {
public:
    explicit LogFiles(const QString& file)
        : log_(QFile::encodeName(file + QStringLiteral("-wal"))),
          index_(QFile::encodeName(file + QStringLiteral("-shm"))),
          logThere_(Size(log_) >= 0),
          indexThere_(Size(index_) >= 0) {}

    // After a look that the full disk stopped. Only files the look made, an
    // empty log and an index never set up (one in use is at least its first
    // block), and only while no register holds the index: every register
    // using the log holds a read lock on one byte of it while it has the
    // file open (the engine's own rule), and one coming to the file while
    // this look holds that byte waits, and makes both anew.
    void RemoveLeftOnes() const {
        if (logThere_ || indexThere_ || Size(log_) != 0) return;
        const qint64 index = Size(index_);
        if (index < 0 || index >= kIndexBlock) return;
        const int fd = ::open(index_.constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0) return;
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 128;
        lock.l_len = 1;
        if (::fcntl(fd, F_SETLK, &lock) == 0 && Size(log_) == 0) {
            ::unlink(log_.constData());
            ::unlink(index_.constData());
        }
        ::close(fd);
    }

private:
    static constexpr qint64 kIndexBlock = 32768;

    // The file's size; -1 when it is not there.
    static qint64 Size(const QByteArray& path) {
        struct stat st {};
        return ::stat(path.constData(), &st) == 0 ? qint64(st.st_size) : -1;
    }

    QByteArray log_, index_;
    bool logThere_, indexThere_;
};

// The engine's own look: the list of tables and the first row of each
// needed table (which reads each table's first pages).
class Inspection {
public:
    Inspection(const QString& file, bool write) : file_(file), logs_(file) {
        const int flags = write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
        rc_ = sqlite3_open_v2(QFile::encodeName(file).constData(), &db_, flags, nullptr);
        if (rc_ == SQLITE_OK) sqlite3_busy_timeout(db_, BusyTimeoutMs());
    }
    ~Inspection() {
        const bool full = db_ && rc_ != SQLITE_OK && FailureNumber(rc_, sqlite3_system_errno(db_)) == ErrDiskFull;
        sqlite3_close(db_);
        if (full) logs_.RemoveLeftOnes();
    }
    Inspection(const Inspection&) = delete;
    Inspection& operator=(const Inspection&) = delete;

    QString Problem(const FileNeeds& needs) {
        if (rc_ != SQLITE_OK) return EngineProblem();
        QSet<QString> present;
        const bool listed =
            Query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), [&](sqlite3_stmt* st) {
                present.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).toLower());
                return true;
            });
        if (!listed) return EngineProblem();
        for (const QString& table : needs.tables) {
            if (!present.contains(table.toLower())) {
                return QStringLiteral("The file %1 is not a database of this program: the table %2 is missing.")
                    .arg(Quoted(file_), Quoted(table));
            }
            // The table's own pages, not an index that holds its rows too:
            // a damaged index is mended by Repair Database, and must not
            // keep the register from starting to run it.
            bool hasRow = false;
            QString sql = table;
            sql.replace(QLatin1Char('"'), QLatin1String("\"\""));
            if (!Query(QStringLiteral("SELECT 1 FROM \"%1\" NOT INDEXED LIMIT 1").arg(sql), [&](sqlite3_stmt*) {
                    hasRow = true;
                    return false;
                }))
                return EngineProblem();
            if (!hasRow && table.compare(needs.rowTable, Qt::CaseInsensitive) == 0) {
                return QStringLiteral("The file %1 is damaged: its table %2 has no row.")
                    .arg(Quoted(file_), Quoted(table));
            }
        }
        return {};
    }

    // Every index of the file built anew from its table, in one transaction:
    // "" when it was, or when damage stopped it (told by Damage); else why
    // not, worded as every failure of the file is.
    QString Reindex() {
        if (rc_ == SQLITE_OK) rc_ = sqlite3_exec(db_, "REINDEX", nullptr, nullptr, nullptr);
        if (rc_ == SQLITE_OK || Corrupt()) return {};
        return FileFailureText(FailureNumber(rc_, db_ ? sqlite3_system_errno(db_) : 0), file_, EngineDetail());
    }

    // The engine's quick check of every page: the first findings, or none.
    QStringList Damage() {
        if (rc_ != SQLITE_OK) return Corrupt() ? QStringList{EngineDetail()} : QStringList{};
        QStringList findings;
        const bool ran = Query(QStringLiteral("PRAGMA quick_check(%1)").arg(kFindingsTold), [&](sqlite3_stmt* st) {
            // Each finding a line; the heading naming the schema ("*** in
            // database main ***") is left out.
            const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (!line.startsWith(QLatin1String("*** "))) findings << line.trimmed();
            return true;
        });
        if (!ran) return Corrupt() ? QStringList{EngineDetail()} : QStringList{};
        if (findings == QStringList{QStringLiteral("ok")}) return {};
        return findings.mid(0, kFindingsTold);
    }

private:
    static constexpr int kFindingsTold = 3;

    bool Corrupt() const {
        const int primary = rc_ & 0xff;
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    }
    QString EngineDetail() const {
        return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(rc_));
    }

    // Runs `sql`, giving each row to `row` until it answers false. False on
    // an engine error (kept in rc_).
    template <typename Row>
    bool Query(const QString& sql, Row row) {
        sqlite3_stmt* st = nullptr;
        const QByteArray u = sql.toUtf8();
        rc_ = sqlite3_prepare_v2(db_, u.constData(), int(u.size()), &st, nullptr);
        while (rc_ == SQLITE_OK) {
            const int step = sqlite3_step(st);
            if (step == SQLITE_DONE) break;
            if (step != SQLITE_ROW) {
                rc_ = step;
            } else if (!row(st)) {
                break;
            }
        }
        sqlite3_finalize(st);
        return rc_ == SQLITE_OK;
    }

    QString EngineProblem() const {
        const QString detail = EngineDetail();
        if (Corrupt())
            return QStringLiteral("The file %1 %2 (%3).").arg(Quoted(file_), WordsForFailure(ErrDamaged).state, detail);
        // Opening the file writes its shared log beside it, even to read:
        // on a full disk that fails as an input/output error, which the
        // system's own error tells apart.
        if (FailureNumber(rc_, db_ ? sqlite3_system_errno(db_) : 0) == ErrDiskFull)
            return FileFailureText(ErrDiskFull, file_, detail);
        return QStringLiteral("The file %1 cannot be read (%2).").arg(Quoted(file_), detail);
    }

    QString file_;
    LogFiles logs_;
    sqlite3* db_ = nullptr;
    int rc_ = SQLITE_OK;
};

}  // namespace

QStringList MainDatabaseTables() {
    QStringList tables;
#define QV_LIST_TABLE(name) \
    if (!tables.contains(QStringLiteral(#name))) tables << QStringLiteral(#name);
    QV_LOCAL_TABLES(QV_LIST_TABLE)
    QV_SHARED_TABLES(QV_LIST_TABLE)
    return tables;
}

QStringList LanguageDatabaseTables() {
    QStringList tables;
    QV_PHRASE_TABLES(QV_LIST_TABLE)
#undef QV_LIST_TABLE
    return tables;
}

namespace {

// Runs `work` on `file` opened for reading through the engine's own file
// layer; false when it cannot be opened. A plain open and close of a file
// the program has open would drop every lock this process holds on it:
// another register leaving would then take the shared log away while this
// register still writes into it.
template <typename Work>
bool WithEngineFile(const QString& file, Work&& work) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (vfs == nullptr) return false;
    // The engine's file layer takes a database name as it makes them itself.
    const QByteArray path = QFile::encodeName(file);
    sqlite3_filename name = sqlite3_create_filename(path.constData(), "", "", 0, nullptr);
    auto* f = static_cast<sqlite3_file*>(sqlite3_malloc(vfs->szOsFile));
    if (name == nullptr || f == nullptr) {
        sqlite3_free_filename(name);
        sqlite3_free(f);
        return false;
    }
    std::memset(f, 0, size_t(vfs->szOsFile));
    const bool opened = vfs->xOpen(vfs, name, f, SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    if (opened) work(f);
    // Closed through the engine, which keeps the handle while its locks live.
    if (f->pMethods != nullptr) f->pMethods->xClose(f);
    sqlite3_free(f);
    sqlite3_free_filename(name);
    return opened;
}

// Reads the whole file once, front to back in large pieces: the quick
// check then finds its pages in the system's cache instead of fetching
// them one by one in tree order from the disk (on a year's file, several
// seconds against a fraction of one).
void ReadThrough(const QString& file) {
    WithEngineFile(file, [](sqlite3_file* f) {
        sqlite3_int64 size = 0;
        if (f->pMethods->xFileSize(f, &size) != SQLITE_OK) return;
        constexpr int kPiece = 1 << 20;
        QByteArray piece(kPiece, Qt::Uninitialized);
        for (sqlite3_int64 at = 0; at < size; at += kPiece) {
            const int n = int(std::min<sqlite3_int64>(kPiece, size - at));
            if (f->pMethods->xRead(f, piece.data(), n, at) != SQLITE_OK) return;
        }
    });
}

// Why `file` cannot serve as `needs` asks, from one look.
QString FileProblem(const QString& file, const FileNeeds& needs) {
    const QString name = Quoted(file);
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) {
        const int error = errno;
        if (error == ENOENT) return QStringLiteral("The file %1 does not exist.").arg(name);
        return QStringLiteral("The file %1 cannot be reached (%2).").arg(name, SystemReason(error));
    }
    if (S_ISDIR(st.st_mode)) return QStringLiteral("%1 is a folder, not a database file.").arg(name);
    if (!S_ISREG(st.st_mode)) return QStringLiteral("%1 is not an ordinary file.").arg(name);
    if (QString problem = HeaderProblem(file, st.st_size); !problem.isEmpty()) return problem;
    if (needs.write) {
        if (QString problem = WriteProblem(file); !problem.isEmpty()) return problem;
    }
    return Inspection(file, needs.write).Problem(needs);
}

// Which file a path names on its disk: another file put in its place under
// the same name is another one.
std::pair<dev_t, ino_t> IdentityOf(const QString& file) {
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) return {0, 0};
    return {st.st_dev, st.st_ino};
}

// Runs `look` (a finding, empty for none) again on the file that took the
// looked-at file's name while it looked: Repair Database at another register
// puts the file it built anew in the old one's place, and a look that had
// opened the old one then finds its header blanked, or found it held. That
// is no finding about the file the name stands for.
template <typename Look>
auto LookAgainIfReplaced(const QString& file, Look&& look) {
    constexpr int kLooks = 3;
    for (int looks = 1;; ++looks) {
        const auto before = IdentityOf(file);
        auto finding = look();
        if (finding.isEmpty() || looks == kLooks || IdentityOf(file) == before) return finding;
    }
}

}  // namespace

std::optional<QByteArray> ReadFileStart(const QString& file, int bytes) {
    std::optional<QByteArray> head;
    WithEngineFile(file, [&](sqlite3_file* f) {
        sqlite3_int64 size = 0;
        if (f->pMethods->xFileSize(f, &size) != SQLITE_OK) return;
        QByteArray read(int(std::min<sqlite3_int64>(bytes, size)), Qt::Uninitialized);
        if (read.isEmpty() || f->pMethods->xRead(f, read.data(), int(read.size()), 0) == SQLITE_OK) head = read;
    });
    return head;
}

QStringList DatabaseDamage(const QString& file) {
    return LookAgainIfReplaced(file, [&] {
        ReadThrough(file);
        return Inspection(file, false).Damage();
    });
}

QString RebuildIndexes(const QString& file) { return Inspection(file, true).Reindex(); }

QString DatabaseFileProblem(const QString& file, const FileNeeds& needs) {
    return LookAgainIfReplaced(file, [&] { return FileProblem(file, needs); });
}

}  // namespace qv
