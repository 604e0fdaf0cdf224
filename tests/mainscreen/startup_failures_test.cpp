// A register started on files it cannot use: each failure is told (message
// box and standard error, naming the file on this machine and the reason),
// the program ends with a non-zero status where it cannot go on, and the file
// is left exactly as it was.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "db/database.h"
#include "db/first_run.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "support/small_disk.h"
#include "ui/reset_globals.h"

namespace qv {
namespace {

// Permissions mean nothing to root: run as root, the register is started as
// this user instead.
constexpr unsigned kOtherUser = 65534;

bool RunningAsRoot() { return ::geteuid() == 0; }

int ModeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// The file's bytes, or a marker for what is there instead.
QByteArray Fingerprint(const QString& path) {
    const QFileInfo fi(path);
    if (!fi.exists()) return "missing";
    if (fi.isDir())
        return "folder:" + QByteArray::number(QDir(path).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "unreadable";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void Resize(const QString& path, qint64 size) { ASSERT_TRUE(QFile::resize(path, size)); }

// A database of another program: a real database file without our tables.
void WriteForeignDatabase(const QString& path) {
    QFile::remove(path);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE Notes (x TEXT); INSERT INTO Notes VALUES ('shopping');", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

void ChangeOwner(const QString& root, unsigned user) {
    ASSERT_EQ(::chown(QFile::encodeName(root).constData(), user, user), 0);
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) ASSERT_EQ(::chown(QFile::encodeName(it.next()).constData(), user, user), 0);
}

// One case's folders: the register's data folder and a share beside it.
struct Place {
    QString data, share;
    QString Local() const { return data + "/qv229.mdb"; }
    QString Language() const { return data + "/tz229.mdb"; }
    QString Shared() const { return share + "/qv229.mdb"; }
};

// The register uses a copy of its own fresh file as the shop's shared file.
void UseShare(const Place& p) {
    QDir().mkpath(p.share);
    ASSERT_TRUE(QFile::copy(p.Local(), p.Shared()));
    {
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue("databasepath", p.Shared());
        t->Update();
    }
    CloseAllConnections();
}

struct Case {
    const char* name;
    std::function<QString(const Place&)> damage;  // does the harm; gives the file that must stay as it is
    int status;                                   // the exit status
    QStringList says;            // the message's lines or parts; {data} and {share} stand for the folders
    bool otherUserOnly = false;  // needs a user other than the one that made the files
};

const QString kLocalHeading = "The register's database file cannot be used!";
const QString kLocalEnd = "THE PROGRAM WILL END NOW!";
const QString kSharedHeading = "The database path: \"{share}/qv229.mdb\" is not a valid path or file!";
const QString kSharedEnd = "For now the register works on its own file \"{data}/qv229.mdb\".";

const Case kCases[] = {
    {"local file cut short",
     [](const Place& p) {
         Resize(p.Local(), QFileInfo(p.Local()).size() / 2);
         return p.Local();
     },
     1,
     {kLocalHeading, "The file \"{data}/qv229.mdb\" is damaged: it is cut short", kLocalEnd}},
    {"local file of zero bytes",
     [](const Place& p) {
         Resize(p.Local(), 0);
         return p.Local();
     },
     1,
     {kLocalHeading, "The file \"{data}/qv229.mdb\" is empty (0 bytes): it is not a database.", kLocalEnd}},
    {"local file of random bytes",
     [](const Place& p) {
         QByteArray junk;
         for (int i = 0; i < 8192; ++i) junk += char((i * 7919) % 251);
         WriteFile(p.Local(), junk);
         return p.Local();
     },
     1,
     {kLocalHeading, "The file \"{data}/qv229.mdb\" is not a database file.", kLocalEnd}},
    {"local file damaged inside",
     [](const Place& p) {
         QFile f(p.Local());
         EXPECT_TRUE(f.open(QIODevice::ReadWrite));
         f.seek(4096);  // the header page stays; the pages after it are overwritten
         f.write(QByteArray(f.size() - 4096, '\x5a'));
         return p.Local();
     },
     1,
     {kLocalHeading, "The file \"{data}/qv229.mdb\" is damaged (", kLocalEnd}},
    {"local file without the program's tables",
     [](const Place& p) {
         WriteForeignDatabase(p.Local());
         return p.Local();
     },
     1,
     {kLocalHeading, "The file \"{data}/qv229.mdb\" is not a database of this program: the table \"Setup\" is missing.",
      kLocalEnd}},
    {"local Setup table without rows",
     [](const Place& p) {
         OpenDatabase(LocalDatabaseFile).db().Execute("DELETE FROM Setup");
         CloseAllConnections();
         return p.Local();
     },
     1,
     {kLocalHeading, "The file \"{data}/qv229.mdb\" is damaged: its table \"Setup\" has no row.", kLocalEnd}},
    {"a folder in the local file's place",
     [](const Place& p) {
         QFile::remove(p.Local());
         QDir().mkpath(p.Local());
         return p.Local();
     },
     1,
     {kLocalHeading, "\"{data}/qv229.mdb\" is a folder, not a database file.", kLocalEnd}},
    {"read-only local file",
     [](const Place& p) {
         QFile::setPermissions(p.Local(), QFileDevice::ReadOwner);
         return p.Local();
     },
     1,
     {kLocalHeading, "The file \"{data}/qv229.mdb\" cannot be written (Permission denied)", kLocalEnd}},
    {"data folder the program cannot write",
     [](const Place& p) {
         QFile::setPermissions(p.data, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         return p.Local();
     },
     1,
     {kLocalHeading, "The folder \"{data}\" of the file \"{data}/qv229.mdb\" cannot be written (Permission denied)",
      kLocalEnd}},
    {"another user's private data folder",
     [](const Place& p) { return p.Local(); },
     1,
     {kLocalHeading, "The file \"{data}/qv229.mdb\" cannot be reached (Permission denied).", kLocalEnd},
     true},
    {"another user's open data folder",
     [](const Place& p) {
         QFile::setPermissions(p.data, QFile::permissions(p.data) | QFileDevice::ReadOther | QFileDevice::ExeOther);
         QFile::setPermissions(p.Local(), QFile::permissions(p.Local()) | QFileDevice::ReadOther);
         return p.Local();
     },
     1,
     {kLocalHeading, "The file \"{data}/qv229.mdb\" cannot be written (Permission denied)", kLocalEnd},
     true},
    {"data folder that is a file",
     [](const Place& p) {
         QDir(p.data).removeRecursively();
         WriteFile(p.data, "notes");
         return p.data;
     },
     1,
     {"The data folder \"{data}\" is not a folder.", kLocalEnd}},
    {"shared file unreachable",
     [](const Place& p) {
         UseShare(p);
         QFile::remove(p.Shared());
         return p.Shared();  // nothing is made in its place
     },
     0,
     {kSharedHeading, "The file \"{share}/qv229.mdb\" does not exist.", kSharedEnd}},
    {"shared file damaged",
     [](const Place& p) {
         UseShare(p);
         Resize(p.Shared(), QFileInfo(p.Shared()).size() / 3);
         return p.Shared();
     },
     0,
     {kSharedHeading, "The file \"{share}/qv229.mdb\" is damaged: it is cut short", kSharedEnd}},
    {"shared file read-only",
     [](const Place& p) {
         UseShare(p);
         QFile::setPermissions(p.Shared(), QFileDevice::ReadOwner | QFileDevice::ReadOther);
         return p.Shared();
     },
     0,
     {kSharedHeading, "The file \"{share}/qv229.mdb\" cannot be written (Permission denied)", kSharedEnd}},
    {"language file damaged",
     [](const Place& p) {
         WriteFile(p.Language(), QByteArray(5000, '\x01'));
         return p.Language();
     },
     0,
     {"The language file cannot be used!", "The file \"{data}/tz229.mdb\" is not a database file.",
      "The program goes on in English."}},
    // An upgrade brings a language's name into the settings, not its texts.
    {"a language the language file has no texts of",
     [](const Place& p) {
         {
             auto t = OpenLocalSetup();
             t->Edit();
             t->SetValue("Language", "Deutsch");
             t->Update();
         }
         // The language file as a register that has read it leaves it (in
         // its journal mode): the start only reads it.
         OpenDatabase(p.Language());
         CloseAllConnections();
         return p.Language();
     },
     0,
     {"The language file \"{data}/tz229.mdb\" holds no texts of the language \"Deutsch\" that the settings name.",
      "The program goes on in English; choose a language in the Regional Settings."}},
};

class StartUpFailuresTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        // The register may run as another user: it must reach the case folders.
        QFile::setPermissions(root_.path(), QFile::permissions(root_.path()) | QFileDevice::ExeOther);
    }
    void TearDown() override {
        CloseAllConnections();
        ResetGlobals();
        // Folders the test made unwritable must still go with the test.
        QDirIterator it(root_.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            QFile::setPermissions(it.next(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // A register's folder as its first start left it.
    Place MakeRegister(const QString& name) {
        const QString base = root_.path() + "/" + name;
        QDir().mkpath(base);
        QFile::setPermissions(base, QFile::permissions(base) | QFileDevice::ExeOther | QFileDevice::ReadOther);
        Place p{base + "/data", base + "/share"};
        CloseAllConnections();
        ResetGlobals();
        SetDataFolder(p.data);
        InitialiseDataFolder();
        return p;
    }

    QTemporaryDir root_;
};

QString Filled(QString text, const Place& p) { return text.replace("{data}", p.data).replace("{share}", p.share); }

TEST_F(StartUpFailuresTest, EachFailureIsToldAndLeavesTheFileAsItWas) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        if (c.otherUserOnly && !RunningAsRoot()) {
            std::printf("[  SKIPPED ] %s: needs root to make another user's folder\n", c.name);
            continue;
        }
        const Place p = MakeRegister(QString(c.name).replace(' ', '-'));
        const QString watched = c.damage(p);
        CloseAllConnections();
        QStringList args{p.data};
        if (RunningAsRoot()) {
            // The register runs as another user; only the "another user's"
            // cases leave the files to the user that made them.
            if (!c.otherUserOnly) ChangeOwner(QFileInfo(p.data).absolutePath(), kOtherUser);
            args << QString::number(kOtherUser);
        }
        const QByteArray before = Fingerprint(watched);
        const int modeBefore = ModeOf(p.data);

        QProcess reg;
        reg.start(HELPER_start_register, args);
        ASSERT_TRUE(reg.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(reg.readAllStandardError());
        const QString out = QString::fromLocal8Bit(reg.readAllStandardOutput());

        EXPECT_EQ(reg.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(reg.exitCode(), c.status) << err.toStdString();
        for (const QString& part : c.says) {
            EXPECT_TRUE(err.contains(Filled(part, p)))
                << "standard error lacks: " << Filled(part, p).toStdString() << "\n"
                << err.toStdString();
            EXPECT_TRUE(out.contains(Filled(part, p)))
                << "no message box says: " << Filled(part, p).toStdString() << "\n"
                << out.toStdString();
        }
        EXPECT_TRUE(out.contains(QString("MSGBOX ERROR: ") + Filled(c.says.first(), p))) << out.toStdString();
        EXPECT_EQ(Fingerprint(watched), before) << "the file is left as it was";
        EXPECT_EQ(ModeOf(p.data), modeBefore) << "the data folder keeps its permissions";
    }
}

// A register started on a disk that is full to the last byte: told as a
// full disk (not as a file that cannot be read), with what to do, and not a
// file added or changed in its folder (the engine's empty logs included);
// both for a folder as a register's run leaves it (its file keeps a shared
// log when in use) and for one as its first start made it.
TEST_F(StartUpFailuresTest, AFullDiskIsToldAsFullAndLeavesNothingBehind) {
    for (const bool run : {true, false}) {
        SCOPED_TRACE(run ? "a folder a run has used" : "a folder as first made");
        const QString name = run ? "full-disk-used" : "full-disk-new";
        const Place p = MakeRegister(name);
        if (run) OpenDatabase(p.Local());
        CloseAllConnections();
        const QString disk = root_.path() + "/" + name + "-disk";
        const QString data = disk + "/data";
        const QString listing = root_.path() + "/" + name;
        const QString state =
            QStringLiteral("{ ls -A %1; sha256sum %1/qv229.mdb %1/tz229.mdb; }").arg(test::ShellQuoted(data));
        const test::SmallDiskRun started = test::RunOnSmallDisk(
            disk, 64 << 20,
            QStringLiteral("cp -a %1 %2 || exit 2\n"
                           "dd if=/dev/zero of=%3/filler bs=64k 2>/dev/null\n"
                           "%4 > %6.before 2>&1\n"
                           "%5 %2\n"
                           "echo \"STATUS $?\"\n"
                           "%4 > %6.after 2>&1\n"
                           "cmp -s %6.before %6.after && echo UNCHANGED || { cat %6.before; echo ---; cat %6.after; }\n")
                .arg(test::ShellQuoted(p.data), test::ShellQuoted(data), test::ShellQuoted(disk), state,
                     test::ShellQuoted(HELPER_start_register), test::ShellQuoted(listing)));
        if (!started.mounted) GTEST_SKIP() << "no small disk can be mounted here: " << started.err.toStdString();
        const QString out = started.out;
        EXPECT_TRUE(out.contains("STATUS 1")) << out.toStdString() << started.err.toStdString();
        const QString file = "The file \"" + data + "/qv229.mdb\" could not be written: the disk it is on is full (";
        const QString remedy =
            "). Free space on that disk (move or delete files that are not needed there), then try again.";
        const QString heading = run ? "MSGBOX ERROR: The register's database file cannot be used!\n"
                                    : "MSGBOX ERROR: The database file cannot be used!\n";
        EXPECT_TRUE(out.contains(heading + file)) << out.toStdString();
        EXPECT_TRUE(out.contains(remedy)) << out.toStdString();
        EXPECT_FALSE(out.contains("cannot be read")) << out.toStdString();
        EXPECT_TRUE(started.err.contains(file)) << "on standard error too: " << started.err.toStdString();
        EXPECT_TRUE(out.contains("UNCHANGED")) << "the data folder as it was:\n" << out.toStdString();
    }
}

}  // namespace
}  // namespace qv
