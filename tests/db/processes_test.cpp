// Other processes on the same file: a writer killed half-way, two registers
// adding lines at once, and a file held by another writer.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "db/file_check.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "support/data_folder_fixture.h"

namespace qv {
namespace {

using test::DataFolderTest;

class ProcessesTest : public DataFolderTest {
protected:
    // The helpers' waits are for what they wait for, however loaded the
    // machine; the test runner's own time limit stops a helper that hangs.
    void Start(QProcess& p, const QStringList& args) {
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(HELPER_db_writer, QStringList{Folder()} + args);
        ASSERT_TRUE(p.waitForStarted(-1));
    }
    void WaitForLine(QProcess& p, const QByteArray& line) {
        while (!p.canReadLine() && p.waitForReadyRead(-1)) {
        }
        ASSERT_EQ(p.readLine().trimmed(), line) << p.readAllStandardError().constData();
    }
};

TEST_F(ProcessesTest, AWriterKilledMidWriteLeavesWholeTransactionsOnly) {
    for (int delayMs : {0, 37, 150}) {
        SCOPED_TRACE(delayMs);
        QProcess writer;
        Start(writer, {"groups"});
        WaitForLine(writer, "ready");
        QThread::msleep(delayMs);
        ::kill(pid_t(writer.processId()), SIGKILL);
        ASSERT_TRUE(writer.waitForFinished(-1));

        auto t = OpenLocalSalesGrid();
        EXPECT_EQ(t.db().SelectValue("PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(t.db()
                      .SelectValue("SELECT count(*) FROM (SELECT itemno FROM SalesGrid GROUP BY itemno "
                                   "HAVING count(*) <> 20)")
                      .toInt(),
                  0)
            << "every transaction is there whole or not at all";
        EXPECT_EQ(t.db()
                      .SelectValue("SELECT count(*) FROM SalesGrid WHERE price <> qty * 2 OR "
                                   "length(Description) <> 200")
                      .toInt(),
                  0)
            << "every row is there whole";
        EXPECT_GE(t->RecordCount(), 20);
        t.db().Execute("DELETE FROM SalesGrid");
        t.Close();
        CloseAllConnections();
    }
}

TEST_F(ProcessesTest, TwoRegistersAddingAtOnceLoseNoLine) {
    QProcess a, b;
    Start(a, {"add", "300", "A"});
    Start(b, {"add", "300", "B"});
    ASSERT_TRUE(a.waitForFinished(-1));
    ASSERT_TRUE(b.waitForFinished(-1));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().constData();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().constData();
    auto t = OpenLocalSalesGrid();
    EXPECT_EQ(t.db().SelectValue("SELECT count(*) FROM SalesGrid WHERE ItemID = 'A'").toInt(), 300);
    EXPECT_EQ(t.db().SelectValue("SELECT count(*) FROM SalesGrid WHERE ItemID = 'B'").toInt(), 300);
}

TEST_F(ProcessesTest, AWriteWaitsForAnotherWriterThenFailsClearly) {
    SetBusyTimeoutMs(400);
    QProcess holder;
    Start(holder, {"hold"});
    WaitForLine(holder, "locked");

    auto t = OpenLocalSalesGrid();
    t->AddNew();
    t->SetValue("itemno", 2);
    QElapsedTimer timer;
    timer.start();
    try {
        t->Update();
        ADD_FAILURE() << "the write must not pass a held lock";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), ErrLocked);
        EXPECT_TRUE(e.text().contains("qv229.mdb")) << qPrintable(e.text());
    }
    EXPECT_GE(timer.elapsed(), 350) << "it waited for the other writer first";

    holder.write("go\n");
    ASSERT_TRUE(holder.waitForFinished(-1));
    t->AddNew();
    t->SetValue("itemno", 2);
    t->Update();
    EXPECT_EQ(t->RecordCount(), 2);
    SetBusyTimeoutMs(5000);
}

// Another register committing one transaction after the other holds the
// file nearly all the time: a write waits for its turn as long as the other
// keeps making progress, even past the busy timeout, instead of failing.
TEST_F(ProcessesTest, AWriteWaitsWhileAnotherRegisterKeepsCommitting) {
    SetBusyTimeoutMs(300);
    QProcess writer;
    Start(writer, {"groups", "3000"});
    WaitForLine(writer, "ready");
    auto t = OpenLocalSalesGrid();
    t->AddNew();
    t->SetValue("itemno", 0);
    t->SetValue("ItemID", "MINE");
    EXPECT_NO_THROW(t->Update());
    SetBusyTimeoutMs(5000);
    ASSERT_TRUE(writer.waitForFinished(-1));
    EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().constData();
    EXPECT_EQ(t.db().SelectValue("SELECT count(*) FROM SalesGrid WHERE ItemID = 'MINE'").toInt(), 1);
}

// A register looks at its files (at start, at a restart after a settings
// change) while it has them open. The look must leave its locks in place:
// otherwise another register leaving takes the shared log away, and every
// later write of this register goes into a file nobody reads again.
TEST_F(ProcessesTest, LookingAtAnOpenFileKeepsItsLogForTheLaterWrites) {
    auto t = OpenLocalSalesGrid();
    t->AddNew();
    t->SetValue("itemno", 1);
    t->Update();
    const QString file = QDir(Folder()).filePath(QStringLiteral("qv229.mdb"));
    ASSERT_TRUE(QFile::exists(file + "-wal"));

    EXPECT_EQ(DatabaseFileProblem(file, {MainDatabaseTables(), QStringLiteral("Setup"), true}), QString());
    QProcess other;
    Start(other, {"add", "1", "B"});
    ASSERT_TRUE(other.waitForFinished(-1));
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().constData();

    EXPECT_TRUE(QFile::exists(file + "-wal")) << "the other register took the log away";
}

}  // namespace
}  // namespace qv
