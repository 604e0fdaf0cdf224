/*
 * Makes database files fail in three ways: overwritten bytes in a page, a SQLite file layer whose
 * writes can be switched off, and a process limit on file size. The file layer is a copy of the
 * default one with its open call replaced; that call gives each opened file a method table whose
 * write checks one shared flag.
 */
#include "support/failing_files.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

#include <QFile>
#include <array>
#include <atomic>
#include <utility>

#include "db/database.h"
#include "support/damaged_pages.h"

namespace qv::test {

void DamagePage(const QString& file, const QString& tree, int offset) {
    CloseAllConnections();
    ASSERT_GT(LastLeafPageOffset(file, tree), 0) << "no leaf page of " << tree.toStdString();
    ASSERT_TRUE(OverwriteLastLeafPage(file, tree, offset));
}

void DamageKeepingCopy(const QString& file, const QString& tree, int offset) {
    CloseAllConnections();
    // QFile::copy does not overwrite, so a copy left by an earlier call would make it fail.
    QFile::remove(file + ".kept");
    ASSERT_TRUE(QFile::copy(file, file + ".kept"));
    DamagePage(file, tree, offset);
}

void PutBackCopy(const QString& file) {
    CloseAllConnections();
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::rename(file + ".kept", file));
}

namespace {

sqlite3_vfs g_vfs;
sqlite3_vfs* g_base = nullptr;
std::atomic<bool> g_full{false};

// The system's files come in a few kinds (the database, its logs), each
// with its own methods: each kind gets a copy whose writes can fail.
struct Methods {
    const sqlite3_io_methods* base = nullptr;
    sqlite3_io_methods ours{};
};
std::array<Methods, 8> g_methods;

// The write call is told nothing of its slot, so each slot has its own function, with the index
// fixed at compile time.
template <size_t Kind>
int WriteUnlessFull(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (g_full) return SQLITE_FULL;
    return g_methods[Kind].base->xWrite(file, data, amount, offset);
}

template <size_t... Kinds>
constexpr std::array<int (*)(sqlite3_file*, const void*, int, sqlite3_int64), sizeof...(Kinds)> Writers(
    std::index_sequence<Kinds...>) {
    return {&WriteUnlessFull<Kinds>...};
}
constexpr auto kWriters = Writers(std::make_index_sequence<8>());

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    const int rc = g_base->xOpen(g_base, name, file, flags, outFlags);
    if (rc != SQLITE_OK || file->pMethods == nullptr) return rc;
    // Slots fill from the front: a known table is met before a free slot, and a new one claims the
    // first free slot. The file keeps a pointer to the copy, which is why the slots are static.
    for (size_t kind = 0; kind < g_methods.size(); ++kind) {
        Methods& m = g_methods[kind];
        if (m.base == nullptr) {
            m.base = file->pMethods;
            m.ours = *file->pMethods;
            m.ours.xWrite = kWriters[kind];
        }
        if (m.base == file->pMethods) {
            file->pMethods = &m.ours;
            break;
        }
    }
    return rc;
}

}  // namespace

void UseDiskThatCanFill() {
    // A second pass would find this layer as the default and make its open call itself.
    if (g_base != nullptr) return;
    g_base = sqlite3_vfs_find(nullptr);
    g_vfs = *g_base;
    g_vfs.zName = "qv-disk-that-can-fill";
    g_vfs.xOpen = Open;
    // The 1 makes it the default, so connections that name no layer use it.
    sqlite3_vfs_register(&g_vfs, 1);
}

void SetDiskFull(bool full) { g_full = full; }

// SIGXFSZ would end the process by default; ignored, it leaves the write to fail with an error.
FilesStopGrowing::FilesStopGrowing(long bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; the hard one stays unlimited so that the destructor can
    // raise the soft one again.
    const rlimit small{rlim_t(bytes), RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &small);
}

FilesStopGrowing::~FilesStopGrowing() {
    const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &none);
    ::signal(SIGXFSZ, SIG_DFL);
}

}  // namespace qv::test
