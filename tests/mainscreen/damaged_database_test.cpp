// A register started on a database file with a damaged page (an index's or
// a table's): the damage is told before anything is written into the file,
// with what mends it and where the copy Exit leaves is (or why there is
// none), and the owner chooses to go on with the file or to end the
// program.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>

#include "db/database.h"
#include "db/file_check.h"
#include "db/table_openers.h"
#include "dialogs/yes_no_box.h"
#include "mainscreen/form1.h"
#include "mainscreen/login_form.h"
#include "platform/data_folder.h"
#include "support/damaged_pages.h"
#include "support/failing_files.h"
#include "support/modal_answers.h"
#include "support/screen_fixture.h"
#include "support/stored_fields.h"
#include "ui/msgbox_recorder.h"
#include "ui/regional.h"
#include "ui/reset_globals.h"

namespace qv {
namespace {

// A database file as it lies on disk: its bytes and those its log holds
// (an empty log, which a reader may leave, holds nothing).
QByteArray OnDisk(const QString& file) {
    QByteArray bytes;
    for (const QString& part : {file, file + "-wal"}) {
        QFile f(part);
        if (f.open(QIODevice::ReadOnly) && f.size() > 0)
            bytes += QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    return bytes.toHex();
}

class DamagedDatabaseTest : public test::ScreenTest {
protected:
    // A register of a case of its own, as its first start made it, without
    // a log-in password and with `items` soups in its file (its stock the
    // soup's number); working on a copy of that file as the shop's shared
    // file where `shared` ("share/qv229.mdb" in its data folder). Its data
    // folder.
    QString NewRegister(const QString& name, bool shared, int items) {
        ResetScreens();
        ResetGlobals();
        SetUnattended(true);
        ClearRecordedMsgBoxes();
        const QString data = MakeRegister(name);
        test::SetLocalSetupField("Managerpass", "disabled");
        OpenDatabase(data + "/qv229.mdb")
            .db()
            .Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                    "INSERT INTO Inventory (ItemID, itemdescription, stock) SELECT 'S' || i, "
                                    "'Soup ' || i, i FROM n")
                         .arg(items));
        if (shared) {
            CloseAllConnections();
            QDir().mkpath(data + "/share");
            EXPECT_TRUE(QFile::copy(data + "/qv229.mdb", data + "/share/qv229.mdb"));
            test::SetLocalSetupField("databasepath", data + "/share/qv229.mdb");
        }
        CloseAllConnections();
        return data;
    }

    // Starts the main screen, its log-in passed at once; whether it showed.
    static bool StartMainScreen() {
        bool loggedIn = false;
        WhenModal("Form61", [&](Screen& s) {
            loggedIn = true;
            static_cast<Form61&>(s).ImgCom1_Click();
        });
        screen<Form1>().Show();
        return loggedIn;
    }
};

const QString kRepairQuestion =
    "Run \"Repair Database\" now, before the register starts? No lets you go on with the damaged file as it is, "
    "or end the program.";

// The backup folder of Main Setup, as each case has it.
enum class Backup {
    None,        // "none", as a new register's
    CopyLeft,    // set, and Exit has left its copy there
    NoCopyYet,   // set, and no Exit has left one yet
    FolderGone,  // set to a folder that is not there
};

TEST_F(DamagedDatabaseTest, TheDamageIsToldBeforeAnythingIsWrittenAndTheOwnerChooses) {
    const struct {
        const char* name;
        bool shared;        // the register works on the shop's shared file
        bool damageShared;  // the shared file is the damaged one, not the register's own
        const char* tree;   // the table or index whose page's cell pointers are overwritten
        bool goOn;
        Backup backup;
    } cases[] = {
        {"an index page, going on", false, false, "Inventory_ItemID_upper", true, Backup::None},
        {"an index page, ending", false, false, "Inventory_ItemID_upper", false, Backup::CopyLeft},
        {"a table page, going on", false, false, "Inventory", true, Backup::NoCopyYet},
        {"a table page, ending", false, false, "Inventory", false, Backup::FolderGone},
        {"the shared file's index page, ending", true, true, "Inventory_ItemID_upper", false, Backup::CopyLeft},
        {"the shared file's table page, going on", true, true, "Inventory", true, Backup::None},
        {"the register's own file beside a shared one, ending", true, false, "Inventory", false, Backup::CopyLeft},
    };
    const QDateTime copyTime(QDate(2026, 12, 17), QTime(22, 15));
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Enough items for the table and its indexes to have several pages.
        const QString data = NewRegister(QStringLiteral("register%1").arg(++n), c.shared, 2000);
        const QString local = data + "/qv229.mdb", shared = data + "/share/qv229.mdb";
        const QString damaged = c.damageShared ? shared : local;
        const QString folder = data + (c.backup == Backup::FolderGone ? "/gone" : "/backup");
        const QString copy = folder + "/qv229.mdb";
        if (c.backup != Backup::None) test::SetLocalSetupField("backup", folder);
        if (c.backup == Backup::CopyLeft || c.backup == Backup::NoCopyYet) QDir().mkpath(folder);
        if (c.backup == Backup::CopyLeft) {
            // Exit's copy of the file the register works on, made before the damage.
            CloseAllConnections();
            ASSERT_TRUE(QFile::copy(c.shared ? shared : local, copy));
            QFile left(copy);
            ASSERT_TRUE(left.open(QIODevice::ReadWrite));
            ASSERT_TRUE(left.setFileTime(copyTime, QFileDevice::FileModificationTime));
        }
        QString restore = "put back a copy of the file made before the damage. Exit leaves no copy of it: ";
        if (c.backup == Backup::None)
            restore += "no backup folder is set (\"Main Setup\" in the menu \"Setup\" sets one).";
        else if (c.shared && !c.damageShared)
            restore += "it copies the shared database \"" + shared + "\" only.";
        else if (c.backup == Backup::FolderGone)
            restore += "the backup folder \"" + folder + "\" that \"Main Setup\" names is not there.";
        else if (c.backup == Backup::NoCopyYet)
            restore = "put back a copy of the file made before the damage. Exit leaves one as \"" + copy +
                      "\"; none is there yet.";
        else
            restore = "put back the copy that Exit left in the backup folder, \"" + copy + "\" (" +
                      ShortDate(copyTime.date()) + ", " + ShortTime(copyTime.time()) +
                      "): with the program closed, copy it over \"" + damaged + "\".";
        test::DamagePage(damaged, c.tree, 8);
        ASSERT_FALSE(DatabaseDamage(damaged).isEmpty()) << "the engine finds the damage";
        const QByteArray before = OnDisk(damaged);

        // First offered: Repair Database at once, declined here.
        QString repairQuestion;
        test::AnswerYesNo(false, &repairQuestion);
        QByteArray atQuestion;
        QString question;
        // The main screen, not yet filled, stands behind none of the messages.
        QStringList overTheMainScreen;
        WhenModal("Form44", [&](Screen& s) {
            auto& box = static_cast<Form44&>(s);
            if (screen<Form1>().Window()->isVisible()) overTheMainScreen << "the question";
            atQuestion = OnDisk(damaged);
            question = box.Label1->text();
            c.goOn ? box.ImgCom1_Click() : box.ImgCom2_Click();
        });
        bool loggedIn = false;
        WhenModal("Form61", [&](Screen& s) {
            loggedIn = true;
            static_cast<Form61&>(s).ImgCom1_Click();
        });
        WatchRecordedMsgBoxes([&](const MsgBoxRecord& r) {
            if (!loggedIn && screen<Form1>().IsLoaded() && screen<Form1>().Window()->isVisible())
                overTheMainScreen << r.title;
        });
        screen<Form1>().Show();
        WatchRecordedMsgBoxes({});
        EXPECT_TRUE(overTheMainScreen.isEmpty()) << overTheMainScreen.join(", ").toStdString();

        QStringList told;
        for (const MsgBoxRecord& r : RecordedMsgBoxes())
            if (r.title == "Damaged database") told << r.prompt;
        ASSERT_EQ(told.size(), 1);
        const QStringList lines = told.first().split("\r\n");
        // The engine's findings (one to three lines) after the first line.
        ASSERT_GE(lines.size(), 4) << told.first().toStdString();
        ASSERT_LE(lines.size(), 6) << told.first().toStdString();
        EXPECT_EQ(lines[0], "The database file \"" + damaged + "\" is damaged:");
        EXPECT_FALSE(lines[1].isEmpty()) << "the engine's finding";
        EXPECT_EQ(lines[lines.size() - 2], "Sales and changes stored in it may be refused or lost.");
        EXPECT_EQ(lines.last(), "Run \"Repair Database\" in the menu \"Data\". If the damage stays: " + restore);
        EXPECT_EQ(repairQuestion, kRepairQuestion);
        EXPECT_EQ(question, "Go on with the damaged database file? No ends the program.");
        EXPECT_EQ(atQuestion, before) << "nothing written before the owner chose";
        EXPECT_EQ(loggedIn, c.goOn);
        EXPECT_EQ(ProgramEnding(), !c.goOn);
        if (!c.goOn) {
            EXPECT_EQ(ProgramExitStatus(), 1);
            CloseAllConnections();
            EXPECT_EQ(OnDisk(damaged), before) << "a register that ends leaves the file as it was";
        }
    }
}

// Every table's rows as the engine reads them from the table itself.
QMap<QString, qint64> RowsOfEachTable(const QString& file) {
    QMap<QString, qint64> rows;
    DbHandle h = OpenDatabase(file);
    for (const QVariantList& t :
         h.db().SelectRows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")) {
        const QString table = t[0].toString();
        rows[table] = h.db().SelectValue(QStringLiteral("SELECT count(*) FROM \"%1\" NOT INDEXED").arg(table)).toLongLong();
    }
    return rows;
}

// An index whose root or first leaf page lost its header is read by every
// look through that index, so a start that looked through it could not even
// begin. The start reads the tables themselves: the register starts, tells
// the damage and offers Repair Database at once, which mends the file
// (every row kept, the file whole) before anything is written into it; or
// the owner goes on with the file as it is.
TEST_F(DamagedDatabaseTest, AnIndexWithoutItsFirstPagesStartsAndIsRepairedAtOnce) {
    const struct {
        const char* name;
        bool shared;  // the damaged index is in the shop's shared file, not the register's own
        test::TreePage page;
        bool repair;
    } cases[] = {
        {"the register's own file, the index's root, repaired", false, test::TreePage::kRoot, true},
        {"the register's own file, the first leaf, repaired", false, test::TreePage::kFirstLeaf, true},
        {"the shared file, the index's root, repaired", true, test::TreePage::kRoot, true},
        {"the shared file, the first leaf, gone on with", true, test::TreePage::kFirstLeaf, false},
        {"the register's own file, the index's root, gone on with", false, test::TreePage::kRoot, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString data = NewRegister(QStringLiteral("zeroed%1").arg(++n), c.shared, 3000);
        const QString damaged = data + (c.shared ? "/share/qv229.mdb" : "/qv229.mdb");
        const QMap<QString, qint64> rows = RowsOfEachTable(damaged);
        CloseAllConnections();
        ASSERT_TRUE(test::ZeroTreePageHeader(damaged, "Inventory_ItemID_upper", c.page));
        ASSERT_FALSE(DatabaseDamage(damaged).isEmpty()) << "the engine finds the damage";

        QStringList questions;
        test::AnswerYesNo(c.repair, &questions);
        if (!c.repair) test::AnswerYesNo(true, &questions);
        const bool loggedIn = StartMainScreen();

        EXPECT_TRUE(loggedIn);
        EXPECT_FALSE(ProgramEnding());
        QStringList titles;
        int toldDamaged = 0;
        for (const MsgBoxRecord& r : RecordedMsgBoxes()) {
            titles << r.title;
            toldDamaged += r.prompt.startsWith("The database file \"" + damaged + "\" is damaged:\r\n");
            EXPECT_FALSE(r.prompt.contains("WILL END")) << r.prompt.toStdString();
            EXPECT_FALSE(r.prompt.contains("not a valid path")) << r.prompt.toStdString();
        }
        EXPECT_EQ(toldDamaged, 1) << titles.join(" / ").toStdString();
        ASSERT_FALSE(questions.isEmpty());
        EXPECT_EQ(questions.first(), kRepairQuestion);
        CloseAllConnections();
        if (c.repair) {
            EXPECT_EQ(questions.size(), 1);
            EXPECT_EQ(titles.count("Information"), 2) << "the repair's warning and its end";
            EXPECT_EQ(RecordedMsgBoxes().last().prompt, "Operation completed!");
            EXPECT_TRUE(DatabaseDamage(damaged).isEmpty());
            EXPECT_EQ(OpenDatabase(damaged).db().SelectValue("PRAGMA integrity_check").toString(), "ok");
            EXPECT_EQ(RowsOfEachTable(damaged), rows) << "every row kept";
            EXPECT_EQ(OpenDatabase(damaged)
                          .db()
                          .SelectValue("SELECT stock FROM Inventory WHERE upper(trim(ItemID)) = 'S2345'")
                          .toInt(),
                      2345)
                << "found through the index built anew";
        } else {
            EXPECT_EQ(questions.size(), 2);
            EXPECT_FALSE(DatabaseDamage(damaged).isEmpty()) << "nothing repaired unasked";
        }
    }
}

TEST_F(DamagedDatabaseTest, ASoundFileStartsWithoutAWord) {
    test::SetLocalSetupField("Managerpass", "disabled");
    EXPECT_TRUE(StartMainScreen());
    for (const MsgBoxRecord& r : RecordedMsgBoxes()) EXPECT_NE(r.title, "Damaged database") << r.prompt.toStdString();
    EXPECT_TRUE(UnexpectedModalScreens().isEmpty()) << "no question";
}

// The main screen loads anew after every settings save: the files it found
// sound at start are not read through again (a year's file takes a good
// part of a second), so damage that comes later is the engine's to meet.
TEST_F(DamagedDatabaseTest, AFileFoundSoundIsNotLookedAtAgainInTheSameRun) {
    test::SetLocalSetupField("Managerpass", "disabled");
    const QString local = FilePath("qv229.mdb");
    {
        DbHandle h = OpenDatabase(local);
        h.db().Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                       "INSERT INTO Inventory (ItemID, itemdescription) SELECT 'S' || i, 'Soup ' || i FROM n");
    }
    int logIns = 0;
    const auto logIn = [&] {
        WhenModal("Form61", [&](Screen& s) {
            ++logIns;
            static_cast<Form61&>(s).ImgCom1_Click();
        });
    };
    logIn();
    screen<Form1>().Show();
    UnloadAllForms();
    CloseAllConnections();
    test::DamagePage(local, "Inventory_ItemID_upper", 8);
    ASSERT_FALSE(DatabaseDamage(local).isEmpty());
    logIn();
    screen<Form1>().Show();
    EXPECT_EQ(logIns, 2);
    for (const MsgBoxRecord& r : RecordedMsgBoxes()) EXPECT_NE(r.title, "Damaged database") << r.prompt.toStdString();
}

}  // namespace
}  // namespace qv
