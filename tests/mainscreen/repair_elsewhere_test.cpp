// A register started while Repair Database at another register builds the
// shared file anew (its index damaged past mending in place): it waits for
// the repair and works on the new file, or, when it cannot wait that long,
// says so and ends. It never takes the file being replaced for a damaged or
// missing one, and never works on its own file instead.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include "db/database.h"
#include "db/file_check.h"
#include "db/file_rebuild.h"
#include "mainscreen/startup_files.h"
#include "platform/data_folder.h"
#include "support/damaged_pages.h"
#include "support/data_folder_fixture.h"
#include "support/stored_fields.h"

namespace qv {
namespace {

class RepairElsewhereTest : public test::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        shared_ = Folder() + "/share/qv229.mdb";
        registerB_ = MakeRegister("b");
        registerA_ = MakeRegister("a");  // the data folder stays on A
        QDir().mkpath(Folder() + "/share");
        CloseAllConnections();
        ASSERT_TRUE(QFile::copy(registerA_ + "/qv229.mdb", shared_));
        {
            DbHandle h = OpenDatabase(shared_);
            h.db().Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                           "INSERT INTO Inventory (ItemID, itemdescription, stock) SELECT 'S' || i, 'Soup ' || i, i "
                           "FROM n");
        }
        items_ = OpenDatabase(shared_).db().SelectValue("SELECT count(*) FROM Inventory").toInt();
        for (const QString& folder : {registerA_, registerB_}) {
            CloseAllConnections();
            SetDataFolder(folder);
            test::SetLocalSetupField("databasepath", shared_);
            test::SetLocalSetupField("Managerpass", "disabled");
        }
        CloseAllConnections();
        ASSERT_TRUE(test::ZeroTreePageHeader(shared_, "Inventory_ItemID_upper", test::TreePage::kRoot));
        ASSERT_FALSE(DatabaseDamage(shared_).isEmpty());
    }

    // A's repair, stopped at `step` of building the file anew.
    void StartRepairStoppedAt(QProcess& a, const QString& step) {
        a.start(HELPER_repair_database, {registerA_, shared_, step});
        QByteArray out;
        while (!out.contains("at " + step.toLatin1()) && a.waitForReadyRead(60000)) out += a.readAllStandardOutput();
        ASSERT_TRUE(out.contains("at " + step.toLatin1())) << out.toStdString() << a.readAllStandardError().toStdString();
    }

    // A's repair goes on from where it stopped; what it told.
    static QString GoOnToTheEnd(QProcess& a) {
        a.write("\n");
        a.waitForBytesWritten();
        EXPECT_TRUE(a.waitForFinished(120000));
        return QString::fromLocal8Bit(a.readAllStandardOutput());
    }

    // The shared file whole, every item kept.
    void ExpectMended() {
        CloseAllConnections();
        EXPECT_TRUE(DatabaseDamage(shared_).isEmpty());
        EXPECT_EQ(OpenDatabase(shared_).db().SelectValue("SELECT count(*) FROM Inventory").toInt(), items_)
            << "every item kept";
    }

    QString shared_, registerA_, registerB_;
    int items_ = 0;
};

TEST_F(RepairElsewhereTest, ARegisterStartedMeanwhileWaitsForTheNewFileOrIsToldAndNeverWorksOnItsOwn) {
    const struct {
        const char* name;
        const char* step;  // where A's repair stands when B starts
        int busyMs;        // how long B waits for a file another holds (it waits 60 times as long for a repair)
        int stopMs;        // how long A stands still once B has started; 0: until B has ended
    } cases[] = {
        // B's look waits for the old file in the engine, and meets it set aside.
        {"the new file being written", "rows-copied", 5000, 1500},
        // B's look gives up on the held file, and B waits for the repair.
        {"the new file being written, longer than a register waits for a file", "rows-copied", 1000, 3000},
        {"the new file just put in place", "renamed", 5000, 1500},
        {"a repair longer than the register waits", "rows-copied", 50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloseAllConnections();
        if (DatabaseDamage(shared_).isEmpty()) {
            ASSERT_TRUE(test::ZeroTreePageHeader(shared_, "Inventory_ItemID_upper", test::TreePage::kRoot));
        }
        QProcess a, b;
        StartRepairStoppedAt(a, c.step);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QV_BUSY_TIMEOUT_MS", QString::number(c.busyMs));
        b.setProcessEnvironment(environment);
        b.start(HELPER_start_register, {registerB_});
        ASSERT_TRUE(b.waitForStarted());
        const auto goOn = [&a] {
            a.write("\n");
            a.waitForBytesWritten();
        };
        const bool waits = c.stopMs > 0;
        if (waits) {
            EXPECT_FALSE(b.waitForFinished(c.stopMs)) << "B waits for the repair";
            goOn();
        }
        ASSERT_TRUE(b.waitForFinished(120000));
        if (!waits) goOn();
        ASSERT_TRUE(a.waitForFinished(120000));
        const QString told = QString::fromLocal8Bit(b.readAllStandardOutput());
        const QString repaired = QString::fromLocal8Bit(a.readAllStandardOutput());

        EXPECT_TRUE(repaired.contains("was built anew from its tables")) << repaired.toStdString();
        EXPECT_TRUE(repaired.contains("MSGBOX Information: Operation completed!")) << repaired.toStdString();
        EXPECT_TRUE(told.contains("DATABASE " + shared_ + "\n")) << told.toStdString();
        EXPECT_FALSE(told.contains("its own file")) << told.toStdString();
        EXPECT_FALSE(told.contains("not a valid path")) << told.toStdString();
        EXPECT_FALSE(told.contains("Damaged database")) << told.toStdString();
        if (waits) {
            EXPECT_EQ(b.exitCode(), 0) << told.toStdString() << b.readAllStandardError().toStdString();
            EXPECT_FALSE(told.contains("MSGBOX ERROR")) << told.toStdString();
        } else {
            EXPECT_EQ(b.exitCode(), 1) << told.toStdString();
            EXPECT_TRUE(told.contains("MSGBOX ERROR: Repair Database is building the database file \"" + shared_ +
                                      "\" anew at another register, and has not finished yet.\nStart the program "
                                      "again when it has finished.\nTHE PROGRAM WILL END NOW!"))
                << told.toStdString();
        }
        CloseAllConnections();
        EXPECT_TRUE(DatabaseDamage(shared_).isEmpty());
        EXPECT_EQ(OpenDatabase(shared_).db().SelectValue("SELECT count(*) FROM Inventory").toInt(), items_)
            << "every item kept";
    }
}

// Two registers that chose Repair Database at once: the second finds the
// first building the file anew and leaves its new file alone (taken away,
// the first could not put it in the damaged file's place, or would put
// the second's unfinished one there); told so, it touches nothing, and the
// first puts its whole file in place.
TEST_F(RepairElsewhereTest, ASecondRepairMeanwhileLeavesTheRunningOneItsFile) {
    QProcess a;
    StartRepairStoppedAt(a, "rows-copied");
    SetBusyTimeoutMs(200);
    const FileRebuild second = RebuildFromTables(shared_);
    SetBusyTimeoutMs(5000);
    EXPECT_EQ(second.outcome, FileRebuild::kNotDone);
    EXPECT_EQ(second.failure, "Repair Database is building the database file \"" + shared_ +
                                  "\" anew at another register right now. Let it finish there; run Repair Database "
                                  "here again afterwards should the file still need it.");
    EXPECT_TRUE(RebuildRunningAt(shared_)) << "the first one's new file is still there";

    const QString repaired = GoOnToTheEnd(a);
    EXPECT_TRUE(repaired.contains("was built anew from its tables")) << repaired.toStdString();
    EXPECT_TRUE(repaired.contains("MSGBOX Information: Operation completed!")) << repaired.toStdString();
    ExpectMended();
}

// A register whose repair at start was kept from running by the repair at
// another register waits for that one before it goes on, and then goes on
// with the file it built, without a question.
TEST_F(RepairElsewhereTest, AfterItsOwnRepairAtStartARegisterWaitsForTheOneElsewhere) {
    QProcess a;
    StartRepairStoppedAt(a, "rows-copied");
    SetBusyTimeoutMs(200);
    QString repaired;
    QTimer::singleShot(1500, [&] { repaired = GoOnToTheEnd(a); });
    const bool goOn = GoOnAfterRepairAtStart({shared_});
    SetBusyTimeoutMs(5000);
    EXPECT_TRUE(goOn);
    EXPECT_TRUE(repaired.contains("MSGBOX Information: Operation completed!")) << "went on once the repair had ended";
    EXPECT_FALSE(RebuildRunningAt(shared_));
    ExpectMended();
}

}  // namespace
}  // namespace qv
