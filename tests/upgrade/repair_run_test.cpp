// Repair Database from the menu and from the upgrade (the main screen not
// loaded): its messages, the open sale, a register of its own beside others
// on one shared file, and a run that stops at a failing step.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "completion/sale_completion.h"
#include "db/database.h"
#include "db/file_check.h"
#include "db/first_run.h"
#include "db/table_rebuild.h"
#include "language/translation.h"
#include "mainscreen/form1.h"
#include "repair_fixture.h"
#include "support/failing_files.h"
#include "ui/language.h"
#include "ui/msgbox.h"
#include "upgrade/upgrade_openers.h"
#include "ui/msgbox_recorder.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

const QString kEnglishWarning = QStringLiteral(
    "The following operation may last a very long time (several minutes).\n"
    "Please do not shut the software down even if it looks like your PC froze, this is just a very "
    "intensive operation and it may take a long time and make the PC look like it froze, but that "
    "is not the case.");

// A run on the register's own file (also the shared file), and on a shared
// file apart from it.
class RepairRunTest : public test::RepairTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        RepairTest::SetUp();
        if (GetParam()) UseSharedFile();
    }

    static Form1& F() { return screen<Form1>(); }

    static QStringList Prompts() {
        QStringList prompts;
        for (const MsgBoxRecord& m : RecordedMsgBoxes()) prompts << m.prompt;
        return prompts;
    }

    static void AddItem(const QString& id, double stock) {
        Run(Shared(), "INSERT INTO Inventory (ItemID, itemdescription, supplyprice, markup, Class, stock, dtq) "
                      "VALUES (?1, ?1, 2, 50, 'FOOD', ?2, 0)",
            {id, stock});
    }
    static double Stock(const QString& id) {
        return Value(Shared(), QStringLiteral("SELECT stock FROM Inventory WHERE ItemID = '%1'").arg(id)).toDouble();
    }
    static void Ring(const QString& item) {
        F().Text1->setText(item);
        F().Text7->setText("1");
        int enter = 13;
        F().Text1_KeyPress(enter);
    }
    // Lines of an open sale written as ringing up writes them.
    static void OpenLines(int count) {
        for (int n = 1; n <= count; ++n)
            Run(Local(), "INSERT INTO SalesGrid (itemno, ItemID, Description, qty, price) VALUES (?1, 'T', 'Tea', 1, 2)",
                {n});
    }
    static int LinesLeft() { return Value(Local(), "SELECT count(*) FROM SalesGrid").toInt(); }

    // A sale of two teas (of the 5 in stock) stored as invoice 7 into a
    // file of its own, the program stopping right after `step` of the
    // storing; returns that file.
    QString StopWhileStoringASale(const char* step) {
        static const char* stopAt = nullptr;
        stopAt = step;
        const QString saleFile = FilePath("sale.mdb");
        CreateDatabaseFile(saleFile, schema::MainTables(), schema::MainIndexes());
        AddItem("TEA", 5);
        const QString sharedFile = DatabasePath;
        DatabasePath = saleFile;
        Run(Local(), "INSERT INTO SalesGrid (itemno, ItemID, Description, qty, price) VALUES (1, 'TEA', 'Tea', 2, 3)");
        CompletionStepHook = [](const char* reached) {
            if (qstrcmp(reached, stopAt) == 0) throw DbError(ErrGeneral, "stopped");
        };
        EXPECT_THROW(StoreSale(7), DbError);
        CompletionStepHook = nullptr;
        DatabasePath = sharedFile;
        CloseAllConnections();
        return saleFile;
    }
};

TEST_P(RepairRunTest, TheWarningAndTheCompletionAreInTheLanguageInUse) {
    test::AddMarkedLanguage("Deutsch", "de ");
    const struct {
        const char* language;
        QString warning, completion, title;
    } cases[] = {
        {"english ", kEnglishWarning, "Operation completed!", "Information"},
        {"Deutsch", "de TFOM\nde PDN de TIJA de andmake.", "de OCompleted!", "de Information"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        LanguageName = c.language;
        if (!LanguageIsEnglish()) LoadLanguagePhrases();
        ClearRecordedMsgBoxes();
        RepairDatabase();
        const QList<MsgBoxRecord> shown = RecordedMsgBoxes();
        ASSERT_EQ(shown.size(), 2) << Prompts().join(" / ").toStdString();
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(shown.at(i).prompt, i == 0 ? c.warning : c.completion);
            EXPECT_EQ(shown.at(i).title, c.title);
            EXPECT_EQ(shown.at(i).icon, vbInformation);
        }
        EXPECT_FALSE(F().IsLoaded()) << "the run never loads the main screen";
    }
}

TEST_P(RepairRunTest, FromTheMenuTheOpenSaleIsClearedAsClearAllClearsIt) {
    for (const char* id : {"TEA", "CAKE", "SOUP"}) AddItem(id, 10);
    test::StartMainScreenWithoutPasswords();
    AutoCompleteEnabled = AutoCompleteArmed = false;
    for (const char* id : {"TEA", "CAKE", "SOUP"}) Ring(id);
    ASSERT_EQ(LinesLeft(), 3);
    ASSERT_EQ(Stock("TEA"), 9);
    ASSERT_TRUE(F().MenuEntry("Rd")->isEnabled());
    F().MenuEntry("Rd")->trigger();
    EXPECT_EQ(Prompts(), (QStringList{kEnglishWarning, "Operation completed!"}));
    for (const char* id : {"TEA", "CAKE", "SOUP"}) EXPECT_EQ(Stock(id), 10) << id;
    EXPECT_EQ(LinesLeft(), 0);
    EXPECT_EQ(Value(Local(), "SELECT sql FROM sqlite_master WHERE name = 'SalesGrid'").toString(),
              schema::CreateTableSql(*schema::FindMainTable("SalesGrid")));
    EXPECT_EQ(F().DataGrid1->model()->rowCount(), 0);
    EXPECT_EQ(F().LineCounter, 0);
    EXPECT_EQ(F().Text5->text(), "0.00");
    // The grid reads the new table: a line rung up now is shown.
    Ring("CAKE");
    EXPECT_EQ(F().DataGrid1->model()->rowCount(), 1);
    EXPECT_EQ(F().DataGrid1->model()->index(0, 3).data().toString(), "CAKE");
    EXPECT_EQ(Stock("CAKE"), 9);
}

TEST_P(RepairRunTest, WithTheMainScreenUnloadedTheLinesStockComesBackWithoutLoadingIt) {
    AddItem("TEA", 5);
    Run(Local(), "INSERT INTO SalesGrid (itemno, ItemID, Description, qty, price) VALUES (1, 'tea ', 'Tea', 2, 3)");
    Run(Local(), "CREATE TABLE SalesGridTemp (x)");
    RepairDatabase();
    EXPECT_EQ(Prompts(), (QStringList{kEnglishWarning, "Operation completed!"}));
    EXPECT_EQ(Stock("TEA"), 7);
    EXPECT_EQ(LinesLeft(), 0);
    EXPECT_FALSE(TableExists(Local().db(), "SalesGridTemp"));
    EXPECT_FALSE(F().IsLoaded());
}

TEST_P(RepairRunTest, AFailingStepIsShownAndEndsTheRun) {
    Run(Shared(), "UPDATE Setup2 SET bp1 = ''");
    Run(Shared(), "INSERT INTO Invoice (invoiceid) VALUES (5), (5)");
    Run(Shared(), "DROP TABLE Setup4");
    OpenLines(2);
    RepairDatabase();
    const QList<MsgBoxRecord> shown = RecordedMsgBoxes();
    ASSERT_EQ(shown.size(), 2) << Prompts().join(" / ").toStdString();
    EXPECT_EQ(shown.at(0).prompt, kEnglishWarning);
    EXPECT_EQ(shown.at(1).title, "Error");
    EXPECT_EQ(shown.at(1).icon, vbCritical);
    EXPECT_TRUE(shown.at(1).prompt.contains("Setup4")) << shown.at(1).prompt.toStdString();
    // No later step ran.
    EXPECT_EQ(Value(Shared(), "SELECT bp1 FROM Setup2").toString(), "");
    EXPECT_EQ(LinesLeft(), 2);
    EXPECT_EQ(Value(Shared(), "SELECT count(*) FROM Invoice").toInt(), 2);
}

TEST_P(RepairRunTest, ASaleLeftHalfStoredIsSettledFirstAndWhileItWaitsTheRunStops) {
    // The program stops right after noting the sale it stores into that file.
    const QString saleFile = StopWhileStoringASale("marker-written");
    ASSERT_TRUE(QFile::rename(saleFile, saleFile + ".away"));
    RepairDatabase();
    EXPECT_EQ(RecordedMsgBoxes().size(), 2);
    EXPECT_EQ(RecordedMsgBoxes().last().title, "Sale not finished");
    EXPECT_EQ(LinesLeft(), 1);

    // Back, its file tells that it was not stored: its line goes as Clear
    // All takes it.
    CloseAllConnections();
    ASSERT_TRUE(QFile::rename(saleFile + ".away", saleFile));
    ClearRecordedMsgBoxes();
    RepairDatabase();
    EXPECT_EQ(Prompts(), (QStringList{kEnglishWarning, "Operation completed!"}));
    EXPECT_EQ(LinesLeft(), 0);
    EXPECT_EQ(Stock("TEA"), 7);
    EXPECT_EQ(UnsettledSale(Local().db()).outcome, InterruptedSale::kNone);
}

// The program stopped once the shared file took the sale, before the sale
// left its ticket: the run settles it as sold (its stock stays taken) and
// says so, with how to print the receipt that was never printed, before it
// clears the rest of the ticket.
TEST_P(RepairRunTest, ASaleStoredBeforeTheProgramStoppedIsToldWhenTheRunSettlesIt) {
    StopWhileStoringASale("invoice-committed");
    Run(Local(), "INSERT INTO SalesGrid (itemno, ItemID, Description, qty, price) VALUES (2, 'T', 'Tea', 1, 2)");
    RepairDatabase();
    const QList<MsgBoxRecord> shown = RecordedMsgBoxes();
    ASSERT_EQ(shown.size(), 3) << Prompts().join(" / ").toStdString();
    EXPECT_EQ(shown.at(1).title, "Sale stored");
    EXPECT_TRUE(shown.at(1).prompt.startsWith("The sale of invoice 7 was stored before the program stopped; it is "
                                              "taken off the ticket.\r\nIts receipt was not printed: print it with "
                                              "Print Last Invoice"))
        << shown.at(1).prompt.toStdString();
    EXPECT_EQ(shown.at(2).prompt, "Operation completed!");
    EXPECT_EQ(LinesLeft(), 0);
    EXPECT_EQ(Stock("TEA"), 5) << "the sold tea's stock was given back";
    EXPECT_EQ(UnsettledSale(Local().db()).outcome, InterruptedSale::kNone);
}

// A damaged page of an index is mended (the index built anew from its
// table, every row kept); a damaged page of a table is not, and the run
// stops there, naming what brings the file back.
TEST_P(RepairRunTest, ADamagedIndexIsBuiltAnewAndATableItCannotMendIsTold) {
    for (int i = 0; i < 800; ++i) AddItem(QStringLiteral("ITEM-%1").arg(i, 5, 10, QLatin1Char('0')), 1);
    const QString file = QFileInfo(MapFixedPath(DatabasePath)).absoluteFilePath();
    const int items = Value(Shared(), "SELECT count(*) FROM Inventory").toInt();

    test::DamagePage(file, "Inventory_ItemID_upper", 8);
    ASSERT_FALSE(DatabaseDamage(file).isEmpty());
    RepairDatabase();
    EXPECT_EQ(Prompts(), (QStringList{kEnglishWarning, "Operation completed!"}));
    EXPECT_TRUE(DatabaseDamage(file).isEmpty());
    EXPECT_EQ(Value(Shared(), "SELECT count(*) FROM Inventory").toInt(), items);
    EXPECT_EQ(Value(Shared(), "SELECT stock FROM Inventory WHERE upper(trim(ItemID)) = 'ITEM-00400'").toInt(), 1)
        << "found through the index";

    ClearRecordedMsgBoxes();
    test::DamagePage(file, "Inventory", 8);
    OpenLines(2);
    RepairDatabase();
    const QList<MsgBoxRecord> shown = RecordedMsgBoxes();
    ASSERT_EQ(shown.size(), 2) << Prompts().join(" / ").toStdString();
    EXPECT_EQ(shown.at(1).title, "Damaged database");
    EXPECT_EQ(shown.at(1).icon, vbCritical);
    const QStringList lines = shown.at(1).prompt.split("\r\n");
    // The engine's findings (at most three) between the first line and the last.
    ASSERT_GE(lines.size(), 3) << shown.at(1).prompt.toStdString();
    ASSERT_LE(lines.size(), 5) << shown.at(1).prompt.toStdString();
    EXPECT_EQ(lines.first(), "The database file \"" + file + "\" is damaged where Repair Database cannot mend it:");
    EXPECT_TRUE(lines[1].startsWith("On tree page")) << lines[1].toStdString();
    EXPECT_EQ(lines.last(), "Nothing else was repaired. To bring the file back: put back a copy of the file made "
                        "before the damage. Exit leaves no copy of it: no backup folder is set (\"Main Setup\" in "
                        "the menu \"Setup\" sets one).");
    EXPECT_EQ(LinesLeft(), 2) << "no later step ran";
}

// A rebuild kept from running by another register's write is told as it
// is, to be tried again: the file is not given up for its backup.
TEST_P(RepairRunTest, AnIndexRebuildKeptFromRunningByAnotherWriterIsToldAsSuch) {
    for (int i = 0; i < 800; ++i) AddItem(QStringLiteral("ITEM-%1").arg(i, 5, 10, QLatin1Char('0')), 1);
    const QString file = QFileInfo(MapFixedPath(DatabasePath)).absoluteFilePath();
    test::DamagePage(file, "Inventory_ItemID_upper", 8);
    ASSERT_FALSE(DatabaseDamage(file).isEmpty());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    SetBusyTimeoutMs(200);
    RepairDatabase();
    SetBusyTimeoutMs(5000);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    const QList<MsgBoxRecord> shown = RecordedMsgBoxes();
    ASSERT_EQ(shown.size(), 2) << Prompts().join(" / ").toStdString();
    EXPECT_EQ(shown.at(1).title, "Damaged database");
    const QString told = shown.at(1).prompt;
    EXPECT_TRUE(told.startsWith("The file \"" + file + "\" is in use by another register or program"))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith("Try again.\r\nNothing was repaired.")) << told.toStdString();
    EXPECT_FALSE(told.contains("backup")) << told.toStdString();
    EXPECT_FALSE(DatabaseDamage(file).isEmpty()) << "nothing rebuilt";

    ClearRecordedMsgBoxes();
    RepairDatabase();
    EXPECT_EQ(Prompts(), (QStringList{kEnglishWarning, "Operation completed!"})) << "mended once the file is free";
    EXPECT_TRUE(DatabaseDamage(file).isEmpty());
}

// What building a file anew must keep: its schema as written, every
// table's rows with their rowids, its AUTOINCREMENT counters and settings.
QStringList Contents(const QString& file) {
    DbHandle h = OpenDatabase(file);
    const auto rows = [&](const QString& sql) { return test::RowTexts(h.db(), sql, {}, QStringLiteral("<null>")); };
    QStringList lines;
    lines << rows("PRAGMA page_size") << rows("PRAGMA user_version") << rows("PRAGMA application_id")
          << rows("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name");
    for (const QString& table :
         rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_stat%' ORDER BY name"))
        lines << table + ": " + rows(QStringLiteral("SELECT rowid, * FROM \"%1\" ORDER BY rowid").arg(table)).join(' ');
    return lines;
}

qint64 TableRows(const QString& file) {
    DbHandle h = OpenDatabase(file);
    qint64 rows = 0;
    for (const QVariantList& t :
         h.db().SelectRows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"))
        rows += h.db().SelectValue(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(t[0].toString())).toLongLong();
    return rows;
}

// An index page whose header is gone cannot be built anew in place (nor
// dropped): the file is built anew from its tables, every row, rowid,
// counter and schema entry kept, and the damaged file kept beside it under
// a name of its own each time. A table page so damaged is still told.
TEST_P(RepairRunTest, AnIndexThatCannotBeBuiltAnewInPlaceIsMendedByBuildingTheFileAnew) {
    const QString file = QFileInfo(MapFixedPath(DatabasePath)).absoluteFilePath();
    Run(Shared(), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3500) "
                  "INSERT INTO Inventory (ItemID, itemdescription, supplyprice, markup, Class, stock, dtq) "
                  "SELECT printf('ITEM-%05d', i), 'Item ' || i, 2, 50, 'FOOD', i, 0 FROM n");
    Run(Shared(), "DELETE FROM Inventory WHERE rowid % 7 = 3");
    Run(Shared(), "CREATE TABLE Counted (id INTEGER PRIMARY KEY AUTOINCREMENT, note TEXT)");
    Run(Shared(), "INSERT INTO Counted (note) VALUES ('a'), ('b'), ('c'), ('d'), ('e')");
    Run(Shared(), "DELETE FROM Counted WHERE id > 3");
    Run(Shared(), "CREATE VIEW Cheap AS SELECT ItemID FROM Inventory WHERE supplyprice < 3");
    Run(Shared(), "CREATE TRIGGER CountedNoted AFTER INSERT ON Counted BEGIN UPDATE Counted SET note = upper(note) "
                  "WHERE id = new.id; END");
    Run(Shared(), "PRAGMA user_version = 76");
    ASSERT_EQ(Value(Shared(), "SELECT count(*) FROM Inventory").toInt(), 3000);
    CloseAllConnections();
    const QStringList before = Contents(file);
    const qint64 rows = TableRows(file);
    const QFileDevice::Permissions permissions = QFile::permissions(file);

    for (const QString& kept : {file + ".damaged", file + ".damaged-2"}) {
        SCOPED_TRACE(kept.toStdString());
        test::DamagePage(file, "Inventory_ItemID_upper", 0);
        ASSERT_FALSE(DatabaseDamage(file).isEmpty());
        ClearRecordedMsgBoxes();
        RepairDatabase();
        EXPECT_EQ(Prompts(), (QStringList{kEnglishWarning,
                                          "An index of the database file \"" + file +
                                              "\" was damaged so that it could not be built anew inside the file: the "
                                              "file was built anew from its tables, all " +
                                              QString::number(rows) + " of their rows kept.\r\nThe damaged file is kept "
                                                                     "beside it as \"" +
                                              kept + "\".",
                                          "Operation completed!"}))
            << Prompts().join(" / ").toStdString();
        EXPECT_EQ(Value(Shared(), "PRAGMA integrity_check").toString(), "ok");
        CloseAllConnections();
        EXPECT_EQ(Contents(file), before);
        EXPECT_EQ(QFile::permissions(file), permissions);
        EXPECT_FALSE(DatabaseDamage(kept).isEmpty()) << "the damaged file as it was";
        EXPECT_FALSE(QFileInfo::exists(file + ".rebuilding"));
    }
    EXPECT_EQ(Value(Shared(), "SELECT stock FROM Inventory WHERE upper(trim(ItemID)) = 'ITEM-00400'").toInt(), 400)
        << "found through the index built anew";
    Run(Shared(), "INSERT INTO Counted (note) VALUES ('f')");
    EXPECT_EQ(Value(Shared(), "SELECT max(id) FROM Counted").toInt(), 6) << "no key given twice";
    EXPECT_EQ(Value(Shared(), "SELECT note FROM Counted WHERE id = 6").toString(), "F") << "its trigger kept";

    // A table page whose header is gone: told as before, nothing changed.
    test::DamagePage(file, "Inventory", 0);
    const QByteArray damaged = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ClearRecordedMsgBoxes();
    RepairDatabase();
    ASSERT_EQ(RecordedMsgBoxes().size(), 2) << Prompts().join(" / ").toStdString();
    EXPECT_EQ(RecordedMsgBoxes().at(1).title, "Damaged database");
    EXPECT_TRUE(RecordedMsgBoxes().at(1).prompt.startsWith("The database file \"" + file +
                                                           "\" is damaged where Repair Database cannot mend it:"))
        << RecordedMsgBoxes().at(1).prompt.toStdString();
    CloseAllConnections();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), damaged) << "the file as it was";
    EXPECT_FALSE(QFileInfo::exists(file + ".damaged-3"));
    EXPECT_FALSE(QFileInfo::exists(file + ".rebuilding"));
}

// Building the file anew needs it to itself: while another register has it
// open, nothing is done and the owner is told; once it is closed, it is.
TEST_P(RepairRunTest, AFileOpenAtAnotherRegisterIsNotBuiltAnew) {
    for (int i = 0; i < 800; ++i) AddItem(QStringLiteral("ITEM-%1").arg(i, 5, 10, QLatin1Char('0')), 1);
    const QString file = QFileInfo(MapFixedPath(DatabasePath)).absoluteFilePath();
    test::DamagePage(file, "Inventory_ItemID_upper", 0);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "SELECT count(*) FROM Setup", nullptr, nullptr, nullptr), SQLITE_OK);
    SetBusyTimeoutMs(200);
    RepairDatabase();
    SetBusyTimeoutMs(5000);
    sqlite3_close(other);
    EXPECT_EQ(Prompts(), (QStringList{kEnglishWarning,
                                      "The file \"" + file +
                                          "\" is in use by another register or program: building it anew from its "
                                          "tables needs it to itself. End the program at every other register that "
                                          "uses it, then try again.\r\nNothing was repaired."}))
        << Prompts().join(" / ").toStdString();
    EXPECT_FALSE(DatabaseDamage(file).isEmpty()) << "nothing done";
    EXPECT_FALSE(QFileInfo::exists(file + ".damaged"));
    EXPECT_FALSE(QFileInfo::exists(file + ".rebuilding"));

    ClearRecordedMsgBoxes();
    RepairDatabase();
    EXPECT_EQ(Prompts().size(), 3);
    EXPECT_EQ(Prompts().last(), "Operation completed!");
    EXPECT_TRUE(DatabaseDamage(file).isEmpty());
    EXPECT_EQ(Value(Shared(), "SELECT count(*) FROM Inventory").toInt(), 800);
}

INSTANTIATE_TEST_SUITE_P(Files, RepairRunTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SharedFile" : "OneFile"; });

// Two registers, each with its own quick-menu tabs, on one shared file.
class TwoRegistersTest : public test::RepairTest {};

TEST_F(TwoRegistersTest, EachRegistersRepairKeepsTheOthersQuickMenuPages) {
    UseSharedFile();
    const QString registerA = Folder();
    QTemporaryDir registerB;
    SetDataFolder(registerB.path());
    InitialiseDataFolder();
    SetDataFolder(registerA);

    SetTabRows(Local(), "MainSubMenuButtons", {TabRow({"Pizza", "Pasta"})});
    SetTabRows(OpenDatabase(registerB.path() + "/qv229.mdb"), "MainSubMenuButtons", {TabRow({"Drinks"})});
    SetTabRows(Shared(), "SubMenuButtons", {TabRow({"Wine"})});
    SetPages(Shared(), "Setup2", {{"Drinks", 2}, {"Pizza", 1}, {"Gone", 1}});
    for (const char* table : {"Setup3", "Setup4", "Setup5"}) SetPages(Shared(), table, {{"Gone", 1}, {"Wine", 1}});

    for (const QString& folder : {registerA, registerB.path()}) {
        SetDataFolder(folder);
        ClearRecordedMsgBoxes();
        RepairDatabase();
        EXPECT_EQ(RecordedMsgBoxes().size(), 2);
        EXPECT_EQ(RecordedMsgBoxes().last().prompt, "Operation completed!");
    }
    SetDataFolder(registerA);
    // Each register's tabs got their pages, the pages were closed up, and no
    // quick-menu page went; the order menu, shared by all, was cleaned.
    EXPECT_EQ(Pages(Shared(), "Setup2"), (QStringList{"Drinks|1", "Pizza|1", "Gone|1", "Pasta|1"}));
    for (const char* table : {"Setup3", "Setup4", "Setup5"}) EXPECT_EQ(Pages(Shared(), table), QStringList{"Wine|1"});
}

}  // namespace
}  // namespace qv
