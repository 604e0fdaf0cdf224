#include "db/database.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "db/file_check.h"
#include "db/key_index.h"
#include "db/schema.h"
#include "platform/text.h"
#include "platform/data_folder.h"

namespace qv {

namespace {

int g_busyTimeoutMs = 5000;
constexpr int kFirstPageRows = 16;  // a lookup reads a few rows, a walk soon reads many
constexpr int kMaxPageRows = 256;

[[noreturn]] void Fail(int number, const QString& text) { throw DbError(number, text); }

using schema::Quoted;

// ---- the key function ---------------------------------------------------

QString KeyOfImpl(const QString& text) { return FoldCase(TrimSpaces(text)); }

void SqlKeyFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QByteArray key = KeyOfImpl(QString::fromUtf8(text, sqlite3_value_bytes(argv[0]))).toUtf8();
    sqlite3_result_text(ctx, key.constData(), int(key.size()), SQLITE_TRANSIENT);
}

void RegisterFunctions(sqlite3* db) {
    sqlite3_create_function_v2(db, "qv_key", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               SqlKeyFunction, nullptr, nullptr, nullptr);
}

// ---- values in and out --------------------------------------------------

double RoundSingle(float value) { return QString::number(double(value), 'g', 7).toDouble(); }

// A Qt value in the form it is stored: Null (invalid), qint64, double,
// QString or QByteArray.
QVariant StoredForm(const QVariant& v) {
    if (!v.isValid()) return QVariant();
    switch (v.typeId()) {
        case QMetaType::QString:
            return v.toString().isNull() ? QVariant(QString(QLatin1String(""))) : v;
        case QMetaType::Nullptr:
            return QVariant();
        default:
            break;
    }
    if (v.isNull()) return QVariant();  // a typed null from Qt SQL or QVariant(QMetaType)
    switch (v.typeId()) {
        case QMetaType::Bool:
            return QVariant(qint64(v.toBool() ? 1 : 0));
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return QVariant(v.toLongLong());
        case QMetaType::Double:
            return v;
        case QMetaType::Float:
            return QVariant(RoundSingle(v.toFloat()));
        case QMetaType::QDate:
            return v.toDate().toString(Qt::ISODate);
        case QMetaType::QTime:
            return v.toTime().toString(QStringLiteral("HH:mm:ss"));
        case QMetaType::QDateTime:
            return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        case QMetaType::QByteArray:
            return v;
        default:
            return v.toString();
    }
}

void BindValue(sqlite3_stmt* st, int index, const QVariant& raw) {
    const QVariant v = StoredForm(raw);
    if (!v.isValid()) {
        sqlite3_bind_null(st, index);
        return;
    }
    switch (v.typeId()) {
        case QMetaType::LongLong:
            sqlite3_bind_int64(st, index, v.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(st, index, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            sqlite3_bind_blob64(st, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray u = v.toString().toUtf8();
            sqlite3_bind_text64(st, index, u.constData(), sqlite3_uint64(u.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
    }
}

QVariant ColumnValue(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
        case SQLITE_INTEGER:
            return QVariant(qint64(sqlite3_column_int64(st, i)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(st, i));
        case SQLITE_TEXT:
            return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                              sqlite3_column_bytes(st, i)));
        case SQLITE_BLOB:
            return QVariant(
                QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i)));
        default:
            return QVariant();
    }
}

// A column default as the schema states it ('text', 12, 2.5 or NULL).
QVariant ParseDefault(const QString& sql) {
    if (sql.isEmpty() || sql.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return QVariant();
    if (sql.startsWith(QLatin1Char('\'')) && sql.endsWith(QLatin1Char('\'')) && sql.size() >= 2) {
        QString s = sql.mid(1, sql.size() - 2);
        s.replace(QLatin1String("''"), QLatin1String("'"));
        return s;
    }
    bool ok = false;
    const qint64 i = sql.toLongLong(&ok);
    if (ok) return QVariant(i);
    const double d = sql.toDouble(&ok);
    if (ok) return QVariant(d);
    return sql;
}

// ---- files --------------------------------------------------------------

bool IsOnNetworkMount(const QString& file) {
    struct statfs fs {};
    if (statfs(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), &fs) != 0) return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
        case 0x6969UL:      // NFS
        case 0x517BUL:      // SMB
        case 0xFF534D42UL:  // CIFS
        case 0xFE534D42UL:  // SMB2
        case 0x65735546UL:  // FUSE (sshfs and the like)
        case 0x01021997UL:  // 9P
        case 0x73757245UL:  // Coda
        case 0x5346414FUL:  // AFS
            return true;
        default:
            return false;
    }
}

bool HasDatabaseHeader(const QString& file) {
    return ReadFileStart(file, 16) == QByteArray("SQLite format 3\0", 16);
}

// ---- connections --------------------------------------------------------

// Which columns a page of rows holds, and the statements that read them
// (each gives the rowid, then the columns in this order).
struct Layout {
    std::vector<int> columns;  // the table column of each slot
    std::vector<int> slotOf;   // the slot of each table column, -1 when not read
    QString selectForward, selectBackward, selectOne;

    bool Whole() const { return columns.size() == slotOf.size(); }
};

struct TableInfo {
    QString name;
    QStringList columns;
    QHash<QString, int> exact;  // name as stored -> position
    QHash<QString, int> index;  // lower-case name -> position
    QVariantList defaults;
    std::shared_ptr<const Layout> whole;
    mutable QHash<int, QString> findKey;  // FindFirstKey's statement, by column
};

// The layout of the given columns of a table; every column when `wanted` is empty.
std::shared_ptr<const Layout> MakeLayout(const TableInfo& info, const std::vector<char>& wanted) {
    auto layout = std::make_shared<Layout>();
    layout->slotOf.assign(size_t(info.columns.size()), -1);
    QStringList names;
    for (int col = 0; col < info.columns.size(); ++col) {
        if (!wanted.empty() && !wanted[size_t(col)]) continue;
        layout->slotOf[size_t(col)] = int(layout->columns.size());
        layout->columns.push_back(col);
        names << Quoted(info.columns.at(col));
    }
    names.prepend(QStringLiteral("rowid"));
    const QString what = (layout->Whole() ? QStringLiteral("rowid, *") : names.join(QLatin1Char(','))) +
                         QStringLiteral(" FROM ") + Quoted(info.name);
    layout->selectForward = QStringLiteral("SELECT %1 WHERE rowid > ?1 ORDER BY rowid LIMIT ?2").arg(what);
    layout->selectBackward = QStringLiteral("SELECT %1 WHERE rowid < ?1 ORDER BY rowid DESC LIMIT ?2").arg(what);
    layout->selectOne = QStringLiteral("SELECT %1 WHERE rowid = ?1").arg(what);
    return layout;
}

// What a file looks like from outside: a commit of another register changes
// its log, or the file itself when it has none.
struct FileStamp {
    qint64 size = -1, modified = -1;
    qint64 logSize = -1, logModified = -1;
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const QByteArray& file) {
    FileStamp stamp;
    struct stat st {};
    if (::stat(file.constData(), &st) == 0) {
        stamp.size = st.st_size;
        stamp.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
    if (::stat((file + "-wal").constData(), &st) == 0) {
        stamp.logSize = st.st_size;
        stamp.logModified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
    return stamp;
}

// How often a register waiting for a file looks again.
constexpr int kLookAgainMs = 1;

struct Connection {
    QString path;
    QByteArray fileName;  // the path for the system
    QString connName;
    sqlite3* db = nullptr;
    // While another register holds the file: since when it has not changed,
    // and how it looked then.
    QElapsedTimer unchangedSince;
    FileStamp lastSeen;
    dev_t dev = 0;
    ino_t ino = 0;
    bool closed = false;
    int txDepth = 0;
    QHash<QString, std::shared_ptr<const TableInfo>> tables;
    QHash<QString, sqlite3_stmt*> statements;

    void Shutdown() {
        if (closed) return;
        closed = true;
        for (sqlite3_stmt* st : std::as_const(statements)) sqlite3_finalize(st);
        statements.clear();
        tables.clear();
        {
            QSqlDatabase qdb = QSqlDatabase::database(connName, false);
            qdb.close();
        }
        QSqlDatabase::removeDatabase(connName);
        db = nullptr;
    }
};

QHash<QString, std::shared_ptr<Connection>>& Connections() {
    static QHash<QString, std::shared_ptr<Connection>> cache;
    return cache;
}

[[noreturn]] void FailSqlite(const Connection& c, int rc, const QString& what) {
    const QString detail = c.db ? QString::fromUtf8(sqlite3_errmsg(c.db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const int number = FailureNumber(rc, c.db ? sqlite3_system_errno(c.db) : 0);
    switch (number) {
        case ErrGeneral:
            Fail(ErrGeneral, QStringLiteral("%1 in '%2': %3").arg(what, c.path, detail));
        case ErrDamaged:
        case ErrDiskFull:
            // The engine's own words too, for whoever mends the file.
            Fail(number, FileFailureText(number, c.path, what + QStringLiteral(": ") + detail));
        default:
            Fail(number, FileFailureText(number, c.path, what));
    }
}

// Resets a cached statement when the work with it is done.
class Stmt {
public:
    Stmt(Connection& c, const QString& sql) : conn_(c) {
        auto it = c.statements.constFind(sql);
        if (it != c.statements.constEnd() && !sqlite3_stmt_busy(*it)) {
            st_ = *it;
        } else {
            const QByteArray u = sql.toUtf8();
            const int rc =
                sqlite3_prepare_v3(c.db, u.constData(), int(u.size()), SQLITE_PREPARE_PERSISTENT, &st_, nullptr);
            if (rc != SQLITE_OK) FailSqlite(c, rc, QStringLiteral("Statement failed"));
            if (it == c.statements.constEnd())
                c.statements.insert(sql, st_);
            else
                owned_ = true;  // the cached one is in use further up: this one is ours alone
        }
    }
    ~Stmt() {
        if (owned_) {
            sqlite3_finalize(st_);
        } else if (!conn_.closed) {
            sqlite3_reset(st_);
            sqlite3_clear_bindings(st_);
        }
    }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    void Bind(const QVariantList& params) {
        for (int i = 0; i < params.size(); ++i) BindValue(st_, i + 1, params.at(i));
    }
    void Bind(int index, const QVariant& v) { BindValue(st_, index, v); }
    // True while a row is there; throws on an error.
    bool Step(const QString& what) {
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        FailSqlite(conn_, rc, what);
    }
    // The same where the message names a table: made only when it is needed.
    bool Step(const char* what, const QString& table) {
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        FailSqlite(conn_, rc, QStringLiteral("%1 '%2'").arg(QLatin1String(what), table));
    }
    sqlite3_stmt* get() const { return st_; }

private:
    Connection& conn_;
    sqlite3_stmt* st_ = nullptr;
    bool owned_ = false;
};

// Waiting for a file another register writes. SQLite's own wait looks again
// ever less often, at last every tenth of a second: a register that commits
// in batches takes the file back long before a waiting one looks, and the
// waiting one gave up although the file was free between every two batches.
// Here a register looks every millisecond, and gives up only when the file
// has not changed for the whole busy timeout: one that keeps committing is
// making progress and will let go; one that holds the file and writes
// nothing (a transaction left open) is told of.
int WaitForTheFile(void* connection, int tries) {
    Connection& c = *static_cast<Connection*>(connection);
    const FileStamp now = StampOf(c.fileName);
    if (tries == 0 || !(now == c.lastSeen)) {
        c.lastSeen = now;
        c.unchangedSince.start();
    }
    if (c.unchangedSince.elapsed() >= g_busyTimeoutMs) return 0;
    sqlite3_sleep(kLookAgainMs);
    return 1;
}

// The settings a connection starts with. Two registers opening the file at
// the same moment can find it busy (one is setting up the shared log) on a
// path where SQLite does not wait by itself: such a step is tried again for
// as long as any write would wait for the file.
void RunPragma(Connection& c, const char* sql) {
    QElapsedTimer waited;
    waited.start();
    for (int pause = 1;; pause = std::min(pause * 2, 50)) {
        char* err = nullptr;
        const int rc = sqlite3_exec(c.db, sql, nullptr, nullptr, &err);
        sqlite3_free(err);
        if (rc == SQLITE_OK) return;
        if ((rc & 0xff) != SQLITE_BUSY || waited.elapsed() >= g_busyTimeoutMs) {
            FailSqlite(c, rc, QStringLiteral("Opening the file"));
        }
        sqlite3_sleep(pause);
    }
}

std::shared_ptr<Connection> OpenConnection(const QString& file, const struct stat& st) {
    auto c = std::make_shared<Connection>();
    c->path = file;
    c->fileName = QFile::encodeName(file);
    c->dev = st.st_dev;
    c->ino = st.st_ino;
    c->connName = QStringLiteral("qv:") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlDatabase qdb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), c->connName);
    // mode=rw: a file that is not there is an error, never a new empty database.
    qdb.setDatabaseName(QString::fromUtf8(QUrl::fromLocalFile(file).toEncoded()) + QStringLiteral("?mode=rw"));
    qdb.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(g_busyTimeoutMs));
    if (!qdb.open()) {
        const QString why = qdb.lastError().text();
        qdb = QSqlDatabase();
        QSqlDatabase::removeDatabase(c->connName);
        Fail(ErrGeneral, QStringLiteral("The file '%1' could not be opened: %2").arg(file, why));
    }
    const QVariant handle = qdb.driver()->handle();
    c->db = *static_cast<sqlite3* const*>(handle.constData());
    try {
        sqlite3_busy_handler(c->db, WaitForTheFile, c.get());
        RegisterFunctions(c->db);
        // WAL does not work across hosts: a file on a network mount keeps the
        // rollback journal.
        RunPragma(*c, IsOnNetworkMount(file) ? "PRAGMA journal_mode=DELETE" : "PRAGMA journal_mode=WAL");
        RunPragma(*c, "PRAGMA synchronous=FULL");
        RunPragma(*c, "SELECT count(*) FROM sqlite_master");
    } catch (...) {
        c->Shutdown();
        throw;
    }
    return c;
}

// The file a path names, as the connections are kept: its canonical path
// is worked out once; the file itself is looked at on every open (it may
// have gone, or been replaced by a restored copy).
QString ResolvedFile(const QString& path, struct stat& st) {
    static QHash<QString, std::pair<QString, QByteArray>> resolved;  // the file, and its name for the system
    const QString mapped = MapFixedPath(path);
    if (auto it = resolved.constFind(mapped); it != resolved.constEnd()) {
        if (::stat(it->second.constData(), &st) == 0 && S_ISREG(st.st_mode)) return it->first;
        resolved.erase(it);
    }
    const QFileInfo fi(mapped);
    if (mapped.isEmpty() || ::stat(QFile::encodeName(fi.absoluteFilePath()).constData(), &st) != 0 ||
        !S_ISREG(st.st_mode)) {
        Fail(ErrFileNotFound, QStringLiteral("Could not find the database file '%1'.").arg(mapped));
    }
    const QString file = fi.canonicalFilePath();
    resolved.insert(mapped, {file, QFile::encodeName(file)});
    return file;
}

std::shared_ptr<Connection> AcquireConnection(const QString& path) {
    struct stat st {};
    const QString file = ResolvedFile(path, st);
    auto& cache = Connections();
    auto it = cache.find(file);
    if (it != cache.end()) {
        // A file replaced under the same name (a restored copy) gets a new connection.
        if (!(*it)->closed && (*it)->dev == st.st_dev && (*it)->ino == st.st_ino) return *it;
        (*it)->Shutdown();
        cache.erase(it);
    }
    if (!HasDatabaseHeader(file)) {
        Fail(ErrNotADatabase, QStringLiteral("The file '%1' is not a database.").arg(file));
    }
    std::shared_ptr<Connection> c;
    try {
        c = OpenConnection(file, st);
    } catch (const DbError&) {
        // Repair Database at another register may have put the file it built
        // anew in this one's place while it was being opened: the one set
        // aside, its header blanked, is no finding about the file the name
        // stands for. That file is opened.
        struct stat now {};
        if (::stat(QFile::encodeName(file).constData(), &now) != 0 ||
            (now.st_dev == st.st_dev && now.st_ino == st.st_ino) || !HasDatabaseHeader(file))
            throw;
        c = OpenConnection(file, now);
    }
    cache.insert(file, c);
    return c;
}

std::shared_ptr<const TableInfo> LookupTable(Connection& c, const QString& table) {
    // Kept under the name as the caller spells it (the openers always spell it so).
    const QString& key = table;
    if (auto it = c.tables.constFind(key); it != c.tables.constEnd()) return *it;
    auto info = std::make_shared<TableInfo>();
    {
        Stmt st(c, QStringLiteral("SELECT name, dflt_value FROM pragma_table_info(?1)"));
        st.Bind(1, table);
        while (st.Step("Reading the table", table)) {
            const QString name = ColumnValue(st.get(), 0).toString();
            info->exact.insert(name, int(info->columns.size()));
            info->index.insert(name.toLower(), int(info->columns.size()));
            info->columns << name;
            info->defaults << ParseDefault(ColumnValue(st.get(), 1).toString());
        }
    }
    if (info->columns.isEmpty()) {
        Fail(ErrTableNotFound, QStringLiteral("The table '%1' is not in the database file '%2'.").arg(table, c.path));
    }
    {
        Stmt st(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE"));
        st.Bind(1, table);
        info->name = st.Step("Reading the table", table) ? ColumnValue(st.get(), 0).toString() : table;
    }
    info->whole = MakeLayout(*info, {});
    c.tables.insert(key, info);
    return info;
}

}  // namespace

QString KeyOf(const QString& text) { return KeyOfImpl(text); }

QString FoldCase(const QString& text) { return text.toUpper(); }

void SetBusyTimeoutMs(int ms) { g_busyTimeoutMs = ms; }

int BusyTimeoutMs() { return g_busyTimeoutMs; }

void LetWaitingWritersIn() { sqlite3_sleep(5 * kLookAgainMs); }

void CloseAllConnections() {
    for (const auto& c : std::as_const(Connections())) c->Shutdown();
    Connections().clear();
}

// ---- shared state of the views ------------------------------------------

// One page of rows as the engine gave them, the columns of its layout.
// Text becomes a QString only when a field is read: a walk reads a few
// fields of many rows.
class Page {
public:
    int size() const { return int(rowids_.size()); }
    bool empty() const { return rowids_.empty(); }
    // Empties the page for rows of `layout` and keeps its buffers.
    void clear(std::shared_ptr<const Layout> layout = nullptr) {
        rowids_.clear();
        deleted_.clear();
        cells_.clear();
        arena_.clear();
        if (layout) {
            layout_ = std::move(layout);
            cols_ = int(layout_->columns.size());
        }
    }
    const Layout& layout() const { return *layout_; }
    bool holds(int col) const { return layout_ && layout_->slotOf[size_t(col)] >= 0; }
    qint64 rowid(int row) const { return rowids_[size_t(row)]; }
    bool deleted(int row) const { return deleted_[size_t(row)] != 0; }
    void setDeleted(int row) { deleted_[size_t(row)] = 1; }

    // A column the page holds (a table column, not a slot).
    QVariant value(int row, int col) const {
        const Cell& c = cell(row, col);
        switch (c.type) {
            case SQLITE_INTEGER:
                return QVariant(c.i);
            case SQLITE_FLOAT:
                return QVariant(c.d);
            case SQLITE_TEXT:
                return QVariant(QString::fromUtf8(arena_.data() + c.offset, c.len));
            case SQLITE_BLOB:
                return QVariant(QByteArray(arena_.data() + c.offset, c.len));
            default:
                return QVariant();
        }
    }
    // The text of a text field, or nothing: a walk's text reads skip the QVariant.
    std::optional<QString> text(int row, int col) const {
        const Cell& c = cell(row, col);
        if (c.type != SQLITE_TEXT) return std::nullopt;
        return QString::fromUtf8(arena_.data() + c.offset, c.len);
    }
    // Appends the row the statement stands on: the rowid, then the layout's columns.
    void append(sqlite3_stmt* st) {
        rowids_.push_back(sqlite3_column_int64(st, 0));
        deleted_.push_back(0);
        cells_.resize(cells_.size() + size_t(cols_));
        read(int(rowids_.size()) - 1, st);
    }
    // Reads the row again after a change.
    void read(int row, sqlite3_stmt* st) {
        if (cols_ == 0) return;  // a page of rowids only: no cell to read
        Cell* cells = &cells_[size_t(row) * size_t(cols_)];
        for (int col = 0; col < cols_; ++col) {
            Cell& c = cells[col];
            c.type = sqlite3_column_type(st, col + 1);
            switch (c.type) {
                case SQLITE_INTEGER:
                    c.i = sqlite3_column_int64(st, col + 1);
                    break;
                case SQLITE_FLOAT:
                    c.d = sqlite3_column_double(st, col + 1);
                    break;
                case SQLITE_TEXT:
                case SQLITE_BLOB: {
                    const void* data = c.type == SQLITE_TEXT
                                           ? static_cast<const void*>(sqlite3_column_text(st, col + 1))
                                           : sqlite3_column_blob(st, col + 1);
                    c.len = sqlite3_column_bytes(st, col + 1);
                    c.offset = qsizetype(arena_.size());
                    const auto* bytes = static_cast<const char*>(data);
                    arena_.insert(arena_.end(), bytes, bytes + c.len);
                    break;
                }
                default:
                    break;
            }
        }
    }
    void reverse() {
        const int n = size();
        for (int a = 0, b = n - 1; a < b; ++a, --b) {
            std::swap(rowids_[size_t(a)], rowids_[size_t(b)]);
            std::swap(deleted_[size_t(a)], deleted_[size_t(b)]);
            std::swap_ranges(cells_.begin() + a * cols_, cells_.begin() + (a + 1) * cols_, cells_.begin() + b * cols_);
        }
    }

private:
    struct Cell {
        int type = SQLITE_NULL;
        int len = 0;
        qsizetype offset = 0;
        union {
            qint64 i = 0;
            double d;
        };
    };
    const Cell& cell(int row, int col) const {
        return cells_[size_t(row) * size_t(cols_) + size_t(layout_->slotOf[size_t(col)])];
    }

    std::shared_ptr<const Layout> layout_;
    int cols_ = 0;
    std::vector<qint64> rowids_;
    std::vector<char> deleted_;
    std::vector<Cell> cells_;
    std::vector<char> arena_;  // unlike QByteArray, keeps its capacity when cleared
};

struct RecordsetImpl {
    std::shared_ptr<Connection> conn;
    std::shared_ptr<const TableInfo> info;
    bool open = true;
    bool unread = true;  // opened, the first page not read until it is needed
    Page page;
    Page spare;  // the buffers of the page before, reused for the next read
    int pos = -1;
    bool eof = false;
    bool bof = false;
    int pageRows = kFirstPageRows;
    // The first page after a move to an end holds every column; the pages
    // after it the columns read so far (a walk reads a few fields of every
    // row). A column read later reads the page again from the current row.
    bool wholeNext = true;
    std::pair<QString, int> recent[8];  // fields named lately, and their columns
    int nextRecent = 0;
    std::vector<char> wanted;              // the columns read through this recordset
    std::shared_ptr<const Layout> narrow;  // the layout of those columns, made when needed
    enum class Mode { None, Edit, AddNew } mode = Mode::None;
    QVariantList buffer;
    std::vector<bool> dirty;
    std::optional<long> count;

    Connection& Conn() {
        if (!open || conn->closed)
            Fail(ErrObjectClosed, QStringLiteral("The table '%1' is closed.").arg(info ? info->name : QString()));
        return *conn;
    }
    int Column(const QString& field) {
        // A walk names the same few fields on every row, mostly as literals:
        // the same characters in the same place are the same field. The names
        // kept here keep their characters alive.
        for (const auto& [name, col] : recent)
            if (name.constData() == field.constData() && name.size() == field.size()) return col;
        const int col = Lookup(field);
        recent[nextRecent] = {field, col};
        nextRecent = (nextRecent + 1) % int(std::size(recent));
        return col;
    }
    int Lookup(const QString& field) const {
        // Most callers spell the name as stored; only the others pay for the case fold.
        if (auto exact = info->exact.constFind(field); exact != info->exact.constEnd()) return *exact;
        auto it = info->index.constFind(field.toLower());
        if (it == info->index.constEnd())
            Fail(ErrFieldNotFound, QStringLiteral("The field '%1' is not in the table '%2'.").arg(field, info->name));
        return *it;
    }
    // An opener stands on the first row; a caller that only adds rows, or
    // looks one up, never reads it.
    void Position() {
        if (unread) First();
    }
    // The page index of the current row.
    int Current() {
        Conn();
        Position();
        if (eof || bof || pos < 0 || pos >= page.size())
            Fail(ErrNoCurrentRecord, QStringLiteral("No current row in the table '%1'.").arg(info->name));
        if (page.deleted(pos)) Fail(ErrRecordDeleted, QStringLiteral("The row of '%1' was deleted.").arg(info->name));
        return pos;
    }

    // Reads the rows of a statement (of `layout`) as the new page; false (and
    // the page kept) when there are none.
    bool Fetch(Stmt& st, const std::shared_ptr<const Layout>& layout) {
        spare.clear(layout);
        while (st.Step("Reading the table", info->name)) spare.append(st.get());
        if (spare.empty()) return false;
        std::swap(page, spare);
        return true;
    }
    bool Fetch(bool forward, qint64 anchor, int limit) {
        std::shared_ptr<const Layout> layout = info->whole;
        if (!wholeNext) {
            if (!narrow) narrow = MakeLayout(*info, wanted);
            layout = narrow;
        }
        wholeNext = false;
        Stmt st(Conn(), forward ? layout->selectForward : layout->selectBackward);
        st.Bind(1, anchor);
        st.Bind(2, limit);
        return Fetch(st, layout);
    }
    int NextPageRows() {
        const int rows = pageRows;
        pageRows = std::min(pageRows * 2, kMaxPageRows);
        return rows;
    }
    // Loads the rows after `anchor`; false (and the page kept) when there are none.
    bool LoadForward(qint64 anchor) {
        if (!Fetch(true, anchor, NextPageRows())) return false;
        pos = 0;
        return true;
    }
    bool LoadBackward(qint64 anchor) {
        if (!Fetch(false, anchor, NextPageRows())) return false;
        page.reverse();
        pos = page.size() - 1;
        return true;
    }
    // The page index of the current row, its column `col` read.
    int CurrentWith(int col) {
        const int row = Current();
        if (!wanted[size_t(col)]) {
            wanted[size_t(col)] = 1;
            narrow.reset();
        }
        if (page.holds(col)) return row;
        // Read on from the current row with this column too.
        const qint64 rowid = page.rowid(row);
        const bool read = Fetch(true, rowid - 1, pageRows);
        if (read && page.rowid(0) == rowid) {
            pos = 0;
            return pos;
        }
        // Another register deleted the row meanwhile: the next row is the one after it.
        if (!read) page.clear();
        pos = -1;
        Fail(ErrRecordDeleted, QStringLiteral("The row of '%1' was deleted.").arg(info->name));
    }
    // Every field of the current row.
    QVariantList Values() {
        const int row = Current();
        QVariantList list;
        list.reserve(info->columns.size());
        if (page.layout().Whole()) {
            for (int col = 0; col < info->columns.size(); ++col) list << page.value(row, col);
            return list;
        }
        Stmt st(Conn(), info->whole->selectOne);
        st.Bind(1, page.rowid(row));
        if (!st.Step("Reading the table", info->name))
            Fail(ErrRecordDeleted, QStringLiteral("The row of '%1' was deleted.").arg(info->name));
        for (int col = 0; col < info->columns.size(); ++col) list << ColumnValue(st.get(), col + 1);
        return list;
    }
    void LeaveEdit() {
        mode = Mode::None;
        buffer.clear();
        dirty.clear();
    }
    void First() {
        LeaveEdit();
        unread = false;
        wholeNext = true;
        pageRows = kFirstPageRows;
        eof = bof = false;
        if (!LoadForward(std::numeric_limits<qint64>::min())) {
            page.clear();
            pos = -1;
            eof = bof = true;
        }
    }
    void Last() {
        LeaveEdit();
        unread = false;
        wholeNext = true;
        pageRows = kFirstPageRows;
        eof = bof = false;
        if (!LoadBackward(std::numeric_limits<qint64>::max())) {
            page.clear();
            pos = -1;
            eof = bof = true;
        }
    }
    // Stands on the first row `sql` gives (every column, the rowid first).
    bool FindFirst(const QString& sql, const QVariantList& params);
    void Close() {
        open = false;
        page = Page();
        spare = Page();
        LeaveEdit();
    }
};

struct DatabaseImpl {
    std::shared_ptr<Connection> conn;
    bool open = true;
    int ownTx = 0;  // transactions begun through this database and not ended
    std::vector<std::weak_ptr<RecordsetImpl>> recordsets;

    Connection& Conn() {
        if (!open || conn->closed) Fail(ErrObjectClosed, QStringLiteral("The database is closed."));
        return *conn;
    }
};

DatabaseImpl& Impl(const Database& db) {
    if (!db.d) Fail(ErrObjectClosed, QStringLiteral("No database is open."));
    return *db.d;
}

namespace {
RecordsetImpl& Impl(const std::shared_ptr<RecordsetImpl>& d) {
    if (!d) Fail(ErrObjectClosed, QStringLiteral("No table is open."));
    return *d;
}
}  // namespace

// ---- Database -----------------------------------------------------------

bool Database::IsOpen() const { return d && d->open && !d->conn->closed; }

QString Database::Path() const { return d ? d->conn->path : QString(); }

void Database::Close() {
    if (!d || !d->open) return;
    for (auto& w : d->recordsets)
        if (auto rs = w.lock()) rs->Close();
    d->recordsets.clear();
    // A handle closed in the middle of a transaction gives its changes up
    // rather than keeping the file locked.
    while (d->ownTx > 0 && !d->conn->closed) {
        try {
            Rollback();
        } catch (const DbError&) {
            break;
        }
    }
    d->open = false;
}

int Database::Execute(const QString& sql, const QVariantList& params) {
    Connection& c = Impl(*this).Conn();
    const QByteArray u = sql.toUtf8();
    const char* tail = u.constData();
    const char* end = tail + u.size();
    int changed = 0;
    while (tail < end) {
        sqlite3_stmt* st = nullptr;
        const int rc = sqlite3_prepare_v2(c.db, tail, int(end - tail), &st, &tail);
        if (rc != SQLITE_OK) FailSqlite(c, rc, QStringLiteral("Statement failed"));
        if (!st) break;  // only blanks or a comment were left
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(st, sqlite3_finalize);
        const int wanted = sqlite3_bind_parameter_count(st);
        for (int i = 0; i < wanted && i < params.size(); ++i) BindValue(st, i + 1, params.at(i));
        int step;
        while ((step = sqlite3_step(st)) == SQLITE_ROW) {
        }
        if (step != SQLITE_DONE) FailSqlite(c, step, QStringLiteral("Statement failed"));
        changed = sqlite3_changes(c.db);
    }
    c.tables.clear();  // the statement may have changed a table's columns
    return changed;
}

QList<QVariantList> Database::SelectRows(const QString& sql, const QVariantList& params) {
    Connection& c = Impl(*this).Conn();
    Stmt st(c, sql);
    st.Bind(params);
    QList<QVariantList> rows;
    const int n = sqlite3_column_count(st.get());
    while (st.Step(QStringLiteral("Query failed"))) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) row << ColumnValue(st.get(), i);
        rows << row;
    }
    return rows;
}

void Database::ForEachRow(const QString& sql, const QVariantList& params,
                          const std::function<void(const QVariantList& row)>& visit) {
    Connection& c = Impl(*this).Conn();
    Stmt st(c, sql);
    st.Bind(params);
    const int n = sqlite3_column_count(st.get());
    QVariantList row;
    row.resize(n);
    while (st.Step(QStringLiteral("Query failed"))) {
        for (int i = 0; i < n; ++i) row[i] = ColumnValue(st.get(), i);
        visit(row);
    }
}

void Database::ForEachRow(const QString& sql, const QVariantList& params,
                          const std::function<void(const RowView& row)>& visit) {
    Connection& c = Impl(*this).Conn();
    Stmt st(c, sql);
    st.Bind(params);
    const RowView row(st.get());
    while (st.Step(QStringLiteral("Query failed"))) visit(row);
}

bool RowView::IsNull(int column) const { return sqlite3_column_type(st_, column) == SQLITE_NULL; }

double RowView::Double(int column) const { return sqlite3_column_double(st_, column); }

QByteArrayView RowView::Utf8(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st_, column));
    return QByteArrayView(text, sqlite3_column_bytes(st_, column));
}

QVariant RowView::Value(int column) const { return ColumnValue(st_, column); }

qint64 CopyRows(Database& from, const QString& select, Database& to, const QString& insert,
                const std::function<void(QVariantList& row)>& change, const QVariantList& selectParams) {
    Stmt read(Impl(from).Conn(), select);
    read.Bind(selectParams);
    Stmt write(Impl(to).Conn(), insert);
    const int n = sqlite3_column_count(read.get());
    QVariantList row;
    row.resize(n);
    qint64 copied = 0;
    while (read.Step(QStringLiteral("Query failed"))) {
        if (change) {
            row.resize(n);  // `change` may have added values to the last row
            for (int i = 0; i < n; ++i) row[i] = ColumnValue(read.get(), i);
            change(row);
            write.Bind(row);
        } else {
            // Straight across: each value keeps its stored kind.
            for (int i = 0; i < n; ++i) sqlite3_bind_value(write.get(), i + 1, sqlite3_column_value(read.get(), i));
        }
        write.Step(QStringLiteral("Statement failed"));
        sqlite3_reset(write.get());
        ++copied;
    }
    return copied;
}

QVariant Database::SelectValue(const QString& sql, const QVariantList& params) {
    Connection& c = Impl(*this).Conn();
    Stmt st(c, sql);
    st.Bind(params);
    return st.Step(QStringLiteral("Query failed")) ? ColumnValue(st.get(), 0) : QVariant();
}

Recordset Database::OpenRecordset(const QString& table) {
    DatabaseImpl& di = Impl(*this);
    Connection& c = di.Conn();
    auto rs = std::make_shared<RecordsetImpl>();
    rs->conn = di.conn;
    rs->info = LookupTable(c, table);
    rs->wanted.assign(size_t(rs->info->columns.size()), 0);
    // Forget recordsets that are gone, so a long-lived database does not pile them up.
    std::erase_if(di.recordsets, [](const std::weak_ptr<RecordsetImpl>& w) { return w.expired(); });
    di.recordsets.push_back(rs);
    Recordset r;
    r.d = rs;
    return r;
}

QSqlDatabase Database::SqlConnection() const { return QSqlDatabase::database(Impl(*this).Conn().connName, false); }

void Database::BeginTrans() {
    DatabaseImpl& di = Impl(*this);
    Connection& c = di.Conn();
    // An outer transaction the engine has already ended (disk full, I/O error)
    // cannot take an inner part: its writes would be stored on their own.
    if (c.txDepth > 0 && sqlite3_get_autocommit(c.db))
        Fail(ErrGeneral, QStringLiteral("The transaction in '%1' was ended by an earlier error.").arg(c.path));
    Execute(c.txDepth == 0 ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("SAVEPOINT qv_%1").arg(c.txDepth));
    ++c.txDepth;
    ++di.ownTx;
}

void Database::CommitTrans() {
    DatabaseImpl& di = Impl(*this);
    Connection& c = di.Conn();
    if (c.txDepth == 0) Fail(ErrGeneral, QStringLiteral("Commit without a transaction in '%1'.").arg(c.path));
    Execute(c.txDepth == 1 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE qv_%1").arg(c.txDepth - 1));
    --c.txDepth;
    if (di.ownTx > 0) --di.ownTx;
}

void Database::Rollback() {
    DatabaseImpl& di = Impl(*this);
    Connection& c = di.Conn();
    if (c.txDepth == 0) Fail(ErrGeneral, QStringLiteral("Rollback without a transaction in '%1'.").arg(c.path));
    // The count comes down even where the engine has rolled the whole
    // transaction back by itself, so that the next transaction begins afresh.
    const bool endedByEngine = sqlite3_get_autocommit(c.db) != 0;
    --c.txDepth;
    if (di.ownTx > 0) --di.ownTx;
    if (endedByEngine) return;
    if (c.txDepth == 0) {
        Execute(QStringLiteral("ROLLBACK"));
    } else {
        const QString name = QStringLiteral("qv_%1").arg(c.txDepth);
        Execute(QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(name));
    }
}

// ---- Recordset ----------------------------------------------------------

bool Recordset::IsOpen() const { return d && d->open && !d->conn->closed; }
QString Recordset::TableName() const { return d ? d->info->name : QString(); }

bool Recordset::Eof() const {
    Impl(d).Conn();
    d->Position();
    return d->eof;
}
bool Recordset::Bof() const {
    Impl(d).Conn();
    d->Position();
    return d->bof;
}

long Recordset::RecordCount() const {
    RecordsetImpl& r = Impl(d);
    if (!r.count) {
        Stmt st(r.Conn(), QStringLiteral("SELECT count(*) FROM %1").arg(Quoted(r.info->name)));
        st.Step("Counting the rows of", r.info->name);
        r.count = long(sqlite3_column_int64(st.get(), 0));
    }
    return *r.count;
}

void Recordset::MoveFirst() {
    Impl(d).Conn();
    d->First();
}

void Recordset::MoveLast() {
    Impl(d).Conn();
    d->Last();
}

void Recordset::MoveNext() {
    RecordsetImpl& r = Impl(d);
    r.Conn();
    r.Position();
    if (r.eof) Fail(ErrNoCurrentRecord, QStringLiteral("No current row in the table '%1'.").arg(r.info->name));
    r.LeaveEdit();
    if (r.bof) {
        r.First();
        return;
    }
    ++r.pos;
    if (r.pos < r.page.size()) return;
    // Past the page: read on from its last row. Rows appended meanwhile are
    // found this way too.
    if (r.page.empty() || !r.LoadForward(r.page.rowid(r.page.size() - 1))) {
        r.eof = true;
        r.pos = r.page.size();
    }
}

void Recordset::MovePrevious() {
    RecordsetImpl& r = Impl(d);
    r.Conn();
    r.Position();
    if (r.bof) Fail(ErrNoCurrentRecord, QStringLiteral("No current row in the table '%1'.").arg(r.info->name));
    if (r.eof) {
        r.Last();
        return;
    }
    r.LeaveEdit();
    --r.pos;
    if (r.pos >= 0) return;
    if (r.page.empty() || !r.LoadBackward(r.page.rowid(0))) {
        r.bof = true;
        r.pos = -1;
    }
}

bool Recordset::FindFirst(const QString& condition, const QVariantList& params) {
    const RecordsetImpl& r = Impl(d);
    return d->FindFirst(
        QStringLiteral("SELECT rowid, * FROM %1 WHERE (%2) ORDER BY rowid LIMIT 1").arg(Quoted(r.info->name), condition),
        params);
}

bool Recordset::FindFirstKey(const QString& field, const QString& key) {
    RecordsetImpl& r = Impl(d);
    const int col = r.Column(field);
    auto sql = r.info->findKey.constFind(col);
    if (sql == r.info->findKey.constEnd()) {
        const QString condition = KeyMatchSql(r.info->name, r.info->columns.at(col), QStringLiteral("?1"));
        sql = r.info->findKey.insert(col, QStringLiteral("SELECT rowid, * FROM %1 WHERE (%2) ORDER BY rowid LIMIT 1")
                                              .arg(Quoted(r.info->name), condition));
    }
    return r.FindFirst(*sql, {key});
}

bool RecordsetImpl::FindFirst(const QString& sql, const QVariantList& params) {
    RecordsetImpl& r = *this;
    Connection& c = r.Conn();
    r.LeaveEdit();
    r.unread = false;
    r.wholeNext = false;
    r.pageRows = kFirstPageRows;
    r.bof = false;
    // The row found is the page; a walk that goes on reads on from it.
    Stmt st(c, sql);
    st.Bind(params);
    if (r.Fetch(st, r.info->whole)) {
        r.pos = 0;
        r.eof = false;
        return true;
    }
    r.page.clear();
    r.pos = -1;
    r.eof = true;
    return false;
}

qint64 Recordset::RowId() const {
    RecordsetImpl& r = Impl(d);
    return r.page.rowid(r.Current());
}

int Recordset::FieldCount() const { return int(Impl(d).info->columns.size()); }
QString Recordset::FieldName(int index) const { return Impl(d).info->columns.value(index); }
bool Recordset::HasField(const QString& name) const { return Impl(d).info->index.contains(name.toLower()); }

QVariant Recordset::Value(const QString& field) const {
    RecordsetImpl& r = Impl(d);
    const int col = r.Column(field);
    r.Conn();
    if (r.mode != RecordsetImpl::Mode::None) return r.buffer.at(col);
    return r.page.value(r.CurrentWith(col), col);
}

bool Recordset::IsNull(const QString& field) const { return !Value(field).isValid(); }

QString Recordset::Text(const QString& field) const {
    RecordsetImpl& r = Impl(d);
    if (r.mode == RecordsetImpl::Mode::None) {
        const int col = r.Column(field);
        r.Conn();
        if (auto text = r.page.text(r.CurrentWith(col), col)) return *text;
    }
    const QVariant v = Value(field);
    if (!v.isValid()) return QString(QLatin1String(""));
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

double Recordset::Number(const QString& field) const {
    const QVariant v = Value(field);
    if (!v.isValid()) return 0.0;
    // "inf" and "nan" in a text are no numbers, though Qt reads them so; nor
    // is the infinity SQLite makes of a text like "1e999".
    const double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble() : v.toDouble();
    return std::isfinite(d) ? d : 0.0;
}

bool Recordset::YesNo(const QString& field) const { return YesNoValue(Value(field)); }

bool YesNoValue(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
            s.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
            return true;
        return s.toDouble() != 0.0;
    }
    return v.toDouble() != 0.0;
}

void Recordset::SetValue(const QString& field, const QVariant& value) {
    RecordsetImpl& r = Impl(d);
    const int col = r.Column(field);
    r.Conn();
    if (r.mode == RecordsetImpl::Mode::None)
        Fail(ErrUpdateWithoutEdit,
             QStringLiteral("The field '%1' of '%2' was set without Edit or AddNew.").arg(field, r.info->name));
    r.buffer[col] = StoredForm(value);
    r.dirty[size_t(col)] = true;
}

void Recordset::Edit() {
    RecordsetImpl& r = Impl(d);
    r.buffer = r.Values();
    r.dirty.assign(size_t(r.buffer.size()), false);
    r.mode = RecordsetImpl::Mode::Edit;
}

void Recordset::AddNew() {
    RecordsetImpl& r = Impl(d);
    r.Conn();
    r.buffer = r.info->defaults;
    r.dirty.assign(size_t(r.buffer.size()), false);
    r.mode = RecordsetImpl::Mode::AddNew;
}

void Recordset::CancelUpdate() { Impl(d).LeaveEdit(); }

void Recordset::Update() {
    RecordsetImpl& r = Impl(d);
    Connection& c = r.Conn();
    if (r.mode == RecordsetImpl::Mode::None)
        Fail(ErrUpdateWithoutEdit, QStringLiteral("Update of '%1' without Edit or AddNew.").arg(r.info->name));
    QStringList names;
    QVariantList values;
    for (int i = 0; i < r.info->columns.size(); ++i) {
        if (!r.dirty[size_t(i)]) continue;
        names << Quoted(r.info->columns.at(i));
        values << r.buffer.at(i);
    }
    const QString table = Quoted(r.info->name);
    if (r.mode == RecordsetImpl::Mode::AddNew) {
        // Columns not set are left to the table's defaults.
        QString sql;
        if (names.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
        } else {
            QStringList marks;
            for (int i = 1; i <= names.size(); ++i) marks << QStringLiteral("?%1").arg(i);
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        }
        Stmt st(c, sql);
        st.Bind(values);
        st.Step("Adding a row to", r.info->name);
        if (r.count) ++*r.count;
        r.LeaveEdit();
        return;
    }
    const int row = r.Current();
    const qint64 rowid = r.page.rowid(row);
    if (!names.isEmpty()) {
        QStringList sets;
        for (int i = 0; i < names.size(); ++i) sets << QStringLiteral("%1 = ?%2").arg(names.at(i)).arg(i + 1);
        values << rowid;
        {
            Stmt st(c, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                           .arg(table, sets.join(QLatin1Char(',')))
                           .arg(values.size()));
            st.Bind(values);
            st.Step("Changing a row of", r.info->name);
        }
        if (sqlite3_changes(c.db) == 0) {
            r.LeaveEdit();
            r.page.setDeleted(row);
            Fail(ErrRecordDeleted, QStringLiteral("The row of '%1' was deleted meanwhile.").arg(r.info->name));
        }
        // Read the row back: the column's type may have changed what was stored.
        Stmt st(c, r.page.layout().selectOne);
        st.Bind(1, rowid);
        if (st.Step("Reading the table", r.info->name)) r.page.read(row, st.get());
    }
    r.LeaveEdit();
}

void Recordset::Delete() {
    RecordsetImpl& r = Impl(d);
    const int row = r.Current();
    r.LeaveEdit();
    Stmt st(r.Conn(), QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(Quoted(r.info->name)));
    st.Bind(1, r.page.rowid(row));
    st.Step("Deleting a row of", r.info->name);
    r.page.setDeleted(row);
    if (r.count) --*r.count;
}

// ---- DbHandle -----------------------------------------------------------

DbHandle::DbHandle(DbHandle&& other) noexcept : db_(std::move(other.db_)), rs_(std::move(other.rs_)) {
    other.db_ = Database();
    other.rs_ = Recordset();
}

DbHandle& DbHandle::operator=(DbHandle&& other) noexcept {
    if (this != &other) {
        Close();
        db_ = std::move(other.db_);
        rs_ = std::move(other.rs_);
        other.db_ = Database();
        other.rs_ = Recordset();
    }
    return *this;
}

DbHandle::~DbHandle() { Close(); }

void DbHandle::Close() {
    db_.Close();
    rs_ = Recordset();
}

void AddColumnIfMissing(Database& db, const QString& table, const QString& column, const QString& declaration) {
    const bool has =
        db.SelectValue(QStringLiteral("SELECT count(*) FROM pragma_table_info(?1) WHERE name = ?2 COLLATE NOCASE"),
                       {table, column})
            .toInt() > 0;
    if (!has) db.Execute(QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"%2\" %3").arg(table, column, declaration));
}

DbHandle OpenDatabase(const QString& path) {
    auto impl = std::make_shared<DatabaseImpl>();
    impl->conn = AcquireConnection(path);
    Database db;
    db.d = impl;
    return DbHandle(db, Recordset());
}

void BackupDatabaseFile(const QString& path, const QString& target) {
    DbHandle source = OpenDatabase(path);
    // Written beside the target first, so a failed copy never replaces a good one.
    const QString temp = target + QStringLiteral(".new");
    QFile::remove(temp);
    try {
        source.db().Execute(QStringLiteral("VACUUM INTO ?1"), {temp});
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    QFile::setPermissions(temp, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::remove(target);
    if (!QFile::rename(temp, target)) {
        QFile::remove(temp);
        Fail(ErrGeneral, QStringLiteral("The copy '%1' could not be written.").arg(target));
    }
}

// ---- first-run creation -------------------------------------------------

void CreateDatabaseFile(const QString& path, const QList<schema::Table>& tables, const QStringList& indexes) {
    const QString file = MapFixedPath(path);
    if (QFileInfo::exists(file)) Fail(ErrGeneral, QStringLiteral("The file '%1' already exists.").arg(file));
    const QString temp = file + QStringLiteral(".new");
    QFile::remove(temp);
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(QFile::encodeName(temp).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](const QString& what) {
        QString detail = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        if (const int error = db ? sqlite3_system_errno(db) : 0)
            detail += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
        sqlite3_close(db);
        QFile::remove(temp);
        Fail(ErrGeneral, QStringLiteral("The file '%1' could not be created (%2): %3").arg(file, what, detail));
    };
    if (rc != SQLITE_OK) fail(QStringLiteral("open"));
    RegisterFunctions(db);
    auto exec = [&](const QString& sql, const QVariantList& params = {}) {
        sqlite3_stmt* st = nullptr;
        const QByteArray u = sql.toUtf8();
        rc = sqlite3_prepare_v2(db, u.constData(), int(u.size()), &st, nullptr);
        if (rc != SQLITE_OK) fail(sql.left(60));
        for (int i = 0; i < params.size(); ++i) BindValue(st, i + 1, params.at(i));
        rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) fail(sql.left(60));
    };
    exec(QStringLiteral("BEGIN"));
    for (const auto& table : tables) {
        exec(schema::CreateTableSql(table));
        for (const QVariantMap& seed : table.seedRows) {
            QStringList names, marks;
            QVariantList values;
            for (auto it = seed.constBegin(); it != seed.constEnd(); ++it) {
                names << Quoted(it.key());
                marks << QStringLiteral("?%1").arg(names.size());
                values << it.value();
            }
            exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(Quoted(table.name), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                 values);
        }
    }
    for (const QString& index : indexes) exec(index);
    exec(QStringLiteral("COMMIT"));
    rc = sqlite3_close(db);
    db = nullptr;
    if (rc != SQLITE_OK) fail(QStringLiteral("close"));
    QFile::setPermissions(temp, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!QFile::rename(temp, file)) {
        QFile::remove(temp);
        Fail(ErrGeneral, QStringLiteral("The file '%1' could not be created.").arg(file));
    }
}

}  // namespace qv
