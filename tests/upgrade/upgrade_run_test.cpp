// Upgrade Database from its screen: the refusals that change nothing, a
// whole run with its messages, status lines and tables, a step that fails,
// and the secrets that arrive sealed or hashed.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include "cards/card_secrets.h"
#include "db/english_phrases.h"
#include "db/schema.h"
#include "language/translation.h"
#include "mainscreen/passwords.h"
#include "ui/language.h"
#include "upgrade/phrase_refresh.h"
#include "upgrade_fixture.h"
#include "upgrade/upgrade_openers.h"
#include "mainscreen/main_screen.h"
#include "support/main_screen_access.h"

namespace qv {
namespace {

// A full run shows this text twice: right after Yes, and again between the message of step 27 and
// "Operation completed!". A run that fails shows it once. The tests compare whole prompts, so the
// wording must match to the letter.
const QString kWarning = QStringLiteral(
    "The following operation may last a very long time (several minutes).\n"
    "Please do not shut the software down even if it looks like your PC froze, this is just a very "
    "intensive operation and it may take a long time and make the PC look like it froze, but that "
    "is not the case.");

// Valid for n from 1 to 27, as step 28 ends without a message of its own. The spelling is part of
// the expected text, because the prompts are compared for equality.
QString StepMessage(int n) {
    return QStringLiteral("Table %1 of 28 was copied succesfully, moving on to the next table now.").arg(n);
}

class UpgradeRunTest : public test::UpgradeTest {
protected:
    // The Yes/No question is not among these prompts, so a run answered with Yes has the warning
    // at index 0 and, when it starts from step 1, the message of step n at index n.
    static QStringList Prompts() { return test::MessagePrompts(test::MessagesBesidesDisplayWarning()); }
    void UpgradeToDeutsch(bool oldFileHasTexts);
    static QString NoTextsMessage();
};

// Each case builds its own previous file, presses Upgrade once and compares both files with their
// state before the click. The rounds share one register file and one upgrade screen, so each round
// has to put back what it added.
TEST_F(UpgradeRunTest, ARefusedRunChangesNothing) {
    // The message is matched by its beginning only, since the rest can hold paths or the
    // database's own words. The "No" case alone has no message, which also means that the warning
    // must not appear before the question is answered.
    const struct {
        const char* name;
        bool yes;
        std::function<void(const QString& previous)> make;  // the previous file, or nothing
        QString message;                                     // its beginning; empty: none
    } cases[] = {
        {"No", false, [](const QString&) { MakePrevious(); }, {}},
        {"missing", true, [](const QString&) {}, "The old database that you need to upgrade from cannot be found!"},
        {"not a database", true,
         [](const QString& path) {
             // The file exists, so the run gets past the check for a missing file and has to be
             // refused for its content.
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(4096, 'x'));
         },
         "The file"},
        {"already upgraded", true,
         [](const QString&) {
             // An empty Setup is the mark of a file already moved: Setup is the first table the
             // chain copies and empties. Deleting its row is enough to imitate that.
             MakePrevious();
             Run(Previous(), "DELETE FROM Setup");
         },
         "The old database"},
        {"a sale waiting for its file", true,
         [](const QString&) {
             MakePrevious();
             Run(Previous(), "CREATE TABLE CompletingInvoice (invoiceid INTEGER NOT NULL, databasepath TEXT, lastline INTEGER);"
                             "INSERT INTO CompletingInvoice VALUES (41, '/srv/shared.mdb', 2)");
         },
         "The old database"},
        {"the register's own file", true,
         [](const QString& path) {
             // The previous path becomes a link to the register's file, so the two names differ
             // while the data is the same. Comparing path strings would not notice it, and the run
             // would copy tables onto themselves and then empty them.
             QFile::link(MapFixedPath(QString::fromLatin1(LocalDatabaseFile)), path);
         },
         "The old database"},
    };
    // Every phrase of this language is its key with "de " before it, so a prompt shows whether it
    // was looked up or is fixed English text.
    test::AddMarkedLanguage("Deutsch", "de ");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The connections go first, so that no open handle keeps the last round's file. The -wal
        // and -shm files go with it, as SQLite could otherwise take an old log for that of the new
        // file.
        CloseAllConnections();
        for (const char* end : {"", "-wal", "-shm"}) QFile::remove(PreviousPath() + end);
        c.make(PreviousPath());
        // A line on the ticket, and the register's own tables as they are.
        Run(Local(), "INSERT INTO SalesGrid (itemno, ItemID, Description, qty, price) VALUES (1, 'T', 'Tea', 1, 2)");
        // Closing the last connection lets SQLite fold the write-ahead log into the file. FileHash
        // reads file and log, so both hashes must be taken in this same closed state to be
        // comparable.
        CloseAllConnections();
        const QByteArray previous = FileHash(PreviousPath());
        const QStringList setup = Rows(Local(), "SELECT * FROM Setup");
        // In another language the missing file is still told in English.
        LanguageName = QStringLiteral("Deutsch");
        // Setting LanguageName alone changes no texts; the phrases have to be loaded for it. The
        // recorded messages are cleared afterwards, so that only those of the click are counted.
        LoadLanguagePhrases();
        ClearRecordedMsgBoxes();
        test::AnswerYesNo(c.yes);
        Upgrade().ImgCom1_Click();
        // Takes the prompts without the filter that Prompts() applies, so that no other message
        // can slip by in a refused run.
        const QStringList shown = test::MessagePrompts();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(" / ").toStdString();
        } else {
            // The warning comes first and in the chosen language, then the refusal in English. So
            // the old file is judged only after the user has said Yes and seen the warning.
            ASSERT_EQ(shown.size(), 2) << shown.join(" / ").toStdString();
            EXPECT_EQ(shown.at(0), "de TFOM\nde PDN de TIJA de andmake.");
            EXPECT_TRUE(shown.at(1).startsWith(c.message)) << shown.at(1).toStdString();
            EXPECT_EQ(RecordedMsgBoxes().at(1).title, "Error");
        }
        // Same closed state as for the first hash; otherwise a leftover log could make equal data
        // look changed.
        CloseAllConnections();
        EXPECT_EQ(FileHash(PreviousPath()), previous);
        EXPECT_FALSE(QFileInfo::exists(SafetyPath()));
        EXPECT_EQ(Rows(Local(), "SELECT * FROM Setup"), setup);
        EXPECT_EQ(Value(Local(), "SELECT count(*) FROM SalesGrid").toInt(), 1);
        // The main screen was not loaded before the click either, so this shows that a refusal
        // does not go through its start-up. The upgrade screen stays open for another try.
        EXPECT_FALSE(MainScreenIsLoaded()) << "the main screen is neither unloaded nor loaded again";
        EXPECT_TRUE(Upgrade().IsLoaded());
        // Takes the ticket line away again; without this the next round would count 2 lines
        // instead of 1.
        Run(Local(), "DELETE FROM SalesGrid");
    }
    // A refused run leaves the screen loaded, so the test has to unload it itself.
    Upgrade().Unload();
}

// Rows are seeded on both sides to tell apart the three ways a table can arrive: added to the
// register's rows, put in their place, or copied with some columns changed.
TEST_F(UpgradeRunTest, AWholeRunMovesTheTablesAndBringsTheMainScreenBack) {
    MakePrevious();
    // The names with accents show that text outside ASCII survives the copy. Setup2 is emptied
    // first because a newly made file already has a row there, and exact rows are compared later.
    Run(Previous(),
        "INSERT INTO Invoice (invoiceid, Date) VALUES (1, '2025-01-02'), (2, '2025-01-03');"
        "INSERT INTO Inventory (ItemID, itemdescription, Class) VALUES ('TEA', 'Thé vert', 'DRINK');"
        "INSERT INTO Markup (Class, tax, tax2) VALUES ('DRINK', 8.25, 0);"
        "INSERT INTO \"Cross\" (invoiceid, lineid, ItemID, qty, price, tax, tax2) VALUES (1, 1, 'TEA', 1, 2, '8.25', '0');"
        "INSERT INTO Customer (FName, Lname, customerid) VALUES ('Zoë', 'Ødegaard', 5);"
        "INSERT INTO MerchantWARE (AccountName, SiteID, Key, ForcedDuplicates) VALUES ('Old account', 'S1', 'K1', 1);"
        "INSERT INTO Appointments (Date, Name) VALUES ('2025-02-01', 'Ana');"
        "UPDATE Floor SET t1 = 'Window';"
        "DELETE FROM Setup2; INSERT INTO Setup2 (Menu, Page) VALUES ('Sub Menu 1', 1), ('Sub Menu 1', 2);");
    // The register's own file holds rows of its own.
    Run(Local(), "INSERT INTO Invoice (invoiceid) VALUES (900);"
                 "INSERT INTO MerchantWARE (AccountName, SiteID, Key) VALUES ('New', 'S9', 'none');"
                 "UPDATE Setup SET ReceiptPrinterName = 'Star', ScalePORT = 'COM3'");
    test::StartMainScreenWithoutPasswords();
    OpenUpgrade();
    ASSERT_TRUE(Upgrade().IsLoaded());
    QStringList status;  // the status line as each message comes
    // Called once per message, so status.at(0) belongs to the warning and status.at(n) to the end
    // of step n. The label is read through peek(), as the screen may already be unloaded when a
    // late message comes.
    WatchRecordedMsgBoxes([&](const MsgBoxRecord&) {
        status << (Upgrade().Label11.peek() ? Upgrade().Label11.peek()->text() : QStringLiteral("<unloaded>"));
    });
    // Has to exist before the run starts: the closing status is set after the last step message,
    // and the window is gone by the time PressUpgrade returns.
    const LastStatus finalStatus;
    PressUpgrade();
    // The watcher holds a reference to the local list, so it is taken off as soon as the run is
    // over.
    WatchRecordedMsgBoxes({});

    // 30 prompts in all: the warning, 27 step messages, the warning again and the closing line.
    QStringList expected{kWarning};
    for (int n = 1; n <= 27; ++n) expected << StepMessage(n);
    expected << kWarning << "Operation completed!";
    EXPECT_EQ(Prompts(), expected);
    ASSERT_GE(status.size(), 29);
    // Rows: Setup 1, Invoice 2, Inventory 1, Markup 1, Customer 1, Cross 1,
    // Setup2 2 (step 8), Setup3-5 1 each, SubMenuButtons 1, Floor 1,
    // CashBalance 1, MainSubMenuButtons 1, Setup6 1, MerchantWARE 1, ...
    EXPECT_EQ(status.at(1), "Status: 1 records copied...");   // step 1
    // The count is a running total, not one per step: 1 row of Setup plus 2 invoices make 3.
    EXPECT_EQ(status.at(2), "Status: 3 records copied...");   // step 2
    // 3 so far, plus one row each from Inventory, Markup, Customer and Cross, makes 7. The two
    // rows of Setup2 are not in it yet.
    EXPECT_EQ(status.at(7), "Status: 7 records copied...");   // step 7
    EXPECT_EQ(status.at(18), status.at(17)) << "step 18 copies nothing";
    // k is the total the screen keeps, and it can still be read after the screen is unloaded. The
    // closing line differs from the running ones only in its "!" and in counting step 28 too.
    EXPECT_EQ(finalStatus.text, QStringLiteral("Status: %1 records copied!").arg(Upgrade().k));
    EXPECT_EQ(status.at(27), QStringLiteral("Status: %1 records copied...").arg(Upgrade().k - 1))
        << "step 28 (one appointment) shows no message";

    // Setup: the old row's 37 columns, the rest the table's defaults.
    EXPECT_EQ(Rows(Local(), "SELECT CompanyName, register, dbver, databasepath, ScalePORT, ReceiptPrinterName, "
                            "TaxCodependent, AutoComplete FROM Setup"),
              QStringList{"Old Shop|7|2.2997|C:\\pos\\qv229.mdb|none||0|1"});
    // Appended beside the register's rows, or replacing them.
    EXPECT_EQ(Rows(Local(), "SELECT invoiceid FROM Invoice ORDER BY rowid"), (QStringList{"900", "1", "2"}));
    // Setup2 is replaced: only the old file's two pages are left, while invoice 900 above stayed
    // beside the invoices that were added.
    EXPECT_EQ(Rows(Local(), "SELECT Menu, Page FROM Setup2 ORDER BY rowid"),
              (QStringList{"Sub Menu 1|1", "Sub Menu 1|2"}));
    EXPECT_EQ(Value(Local(), "SELECT t1 FROM Floor").toString(), "Window");
    EXPECT_EQ(Rows(Local(), "SELECT FName, Lname FROM Customer WHERE customerid = 5"), QStringList{"Zoë|Ødegaard"});
    // The old row's 8.25 arrives as 8.25001 and its 0 as 0, so a comparison of these two columns
    // with the old file's text would fail.
    EXPECT_EQ(Rows(Local(), "SELECT tax, tax2 FROM \"Cross\""), QStringList{"8.25001|0"});
    // MerchantWARE: the site and key only; the new columns' defaults.
    const QStringList merchant = Rows(Local(), "SELECT AccountName, SiteID, ForcedDuplicates FROM MerchantWARE ORDER BY rowid");
    // The register's own row stays first. In the added row the old account name and the
    // ForcedDuplicates value of 1 give way to "none" and 0.
    EXPECT_EQ(merchant, (QStringList{"New|S9|0", "none|S1|0"}));
    const QString key = Value(Local(), "SELECT Key FROM MerchantWARE WHERE SiteID = 'S1'").toString();
    // The key was plain text in the old file. It must arrive sealed, and it must open with the key
    // that belongs to the register's file.
    EXPECT_TRUE(IsSealedCardSecret(key));
    EXPECT_EQ(OpenCardSecretIn(QString::fromLatin1(LocalDatabaseFile), key), "K1");
    // The old file: every copied table empty but Inventory and Markup.
    for (const char* table : {"Setup", "Invoice", "Customer", "Cross", "Setup2", "Floor", "MerchantWARE", "Appointments",
                              "CashBalance", "Setup6", "SubMenuButtons", "MainSubMenuButtons"})
        EXPECT_EQ(Count(Previous(), table), 0) << table;
    // These two tables are copied like the others but keep their rows in the old file, so an empty
    // table there is not a test for "already copied" that fits every step.
    EXPECT_EQ(Count(Previous(), "Inventory"), 1);
    EXPECT_EQ(Count(Previous(), "Markup"), 1);
    // The main screen came back through its start-up, on the register's file.
    EXPECT_TRUE(MainScreenIsLoaded());
    EXPECT_FALSE(Upgrade().IsLoaded());
    EXPECT_EQ(DatabasePath, QString::fromLatin1(LocalDatabaseFile));
    EXPECT_TRUE(QFileInfo::exists(SafetyPath()));
    // The copy holds customer and payment data, so neither the group nor other users may read it.
    EXPECT_EQ(QFileInfo(SafetyPath()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

// Covers two rules: a table without rows in the old file must not wipe the register's, and k is
// not set back between runs of one program.
TEST_F(UpgradeRunTest, TheCountGoesOnOverTwoRunsAndEmptyTablesLeaveTheCurrentOnes) {
    MakePrevious();
    // Every table of the old file without rows but Setup.
    for (const char* table : {"Setup2", "Setup3", "Setup4", "Setup5", "SubMenuButtons", "MainSubMenuButtons", "Floor",
                              "CashBalance", "Setup6", "Coupons", "CouponLines"})
        Run(Previous(), QStringLiteral("DELETE FROM %1").arg(table));
    // Floor is one of the tables whose rows are replaced. 'Bar' would vanish if the register's
    // rows were deleted without looking whether the old file has any.
    Run(Local(), "UPDATE Floor SET t1 = 'Bar'");
    const QStringList cash = Rows(Local(), "SELECT * FROM CashBalance");
    PressUpgrade();
    // Setup's single row is all that was copied.
    EXPECT_EQ(Upgrade().k, 1);
    EXPECT_EQ(Value(Local(), "SELECT t1 FROM Floor").toString(), "Bar");
    EXPECT_EQ(Rows(Local(), "SELECT * FROM CashBalance"), cash);
    EXPECT_EQ(Count(Local(), "Setup2"), 1) << "the page table keeps its row";

    // A second previous file before the program ends: the count goes on.
    UnloadMainScreen();
    // The first run emptied most of the old file, so a new one is made. Handles, log and index
    // files go first, as in the refusal cases.
    CloseAllConnections();
    for (const char* end : {"", "-wal", "-shm"}) QFile::remove(PreviousPath() + end);
    MakePrevious("Second Shop");
    Run(Previous(), "INSERT INTO Invoice (invoiceid) VALUES (7)");
    // Read before the screen is shown again, so it is the total the first run left: 1.
    const qint64 before = Upgrade().k;
    // Shown before LastStatus is made, which needs the screen's window to watch.
    Upgrade().Show();
    const LastStatus finalStatus;
    PressUpgrade();
    // This run moves at least the Setup row and one invoice, so starting from 1 the total must
    // reach 3 or more.
    EXPECT_GT(Upgrade().k, before + 1);
    EXPECT_EQ(finalStatus.text, QStringLiteral("Status: %1 records copied!").arg(Upgrade().k));
}

// The failure is set in the middle of the chain, at step 12, so that the test can see both what
// stays done before it and what is undone within it.
TEST_F(UpgradeRunTest, AFailingStepStopsTheRunWithOneMessage) {
    MakePrevious();
    // An old column the register's table lacks.
    Run(Previous(), "ALTER TABLE SubMenuButtons ADD COLUMN button9 TEXT;"
                    "UPDATE SubMenuButtons SET button1 = 'Old tabs'");
    // Different texts on the two sides show afterwards whose row each table holds.
    Run(Local(), "UPDATE SubMenuButtons SET button1 = 'Drinks'");
    // The log-in is passed here too: after a failed step the main screen comes back just as after
    // a whole run.
    PressUpgrade();
    QStringList expected{kWarning};
    for (int n = 1; n <= 11; ++n) expected << StepMessage(n);
    QStringList shown = Prompts();
    // 13 is the warning, the messages of steps 1 to 11 and the failure. Neither the second warning
    // nor "Operation completed!" may follow.
    ASSERT_EQ(shown.size(), 13) << shown.join(" / ").toStdString();
    EXPECT_EQ(shown.mid(0, 12), expected);
    const QString failure = shown.last();
    EXPECT_TRUE(failure.startsWith("The upgrade stopped at step 12 of 28 (table SubMenuButtons):")) << failure.toStdString();
    // The column's name can only come from the database's own error, so this checks that the cause
    // is passed on to the user. The next check wants the path of the safety copy there as well.
    EXPECT_TRUE(failure.contains("button9")) << failure.toStdString();
    EXPECT_TRUE(failure.contains(SafetyPath())) << failure.toStdString();
    EXPECT_EQ(test::MessagesBesidesDisplayWarning().last().title, "Error");
    // Steps 1 to 11 done, step 12's tables as they were.
    EXPECT_EQ(Value(Local(), "SELECT CompanyName FROM Setup").toString(), "Old Shop");
    // Finished steps are not rolled back: the old Setup row is already gone, so starting again
    // from step 1 would find nothing to copy. That is why the run has to remember where it
    // stopped.
    EXPECT_EQ(Count(Previous(), "Setup"), 0);
    EXPECT_EQ(Rows(Local(), "SELECT button1 FROM SubMenuButtons"), QStringList{"Drinks"});
    EXPECT_EQ(Rows(Previous(), "SELECT button1 FROM SubMenuButtons"), QStringList{"Old tabs"});
    EXPECT_TRUE(MainScreenIsLoaded());
    EXPECT_FALSE(Upgrade().IsLoaded());
    // Once the cause is mended, the next run goes on from the step that
    // failed, and the safety copy stays the file from before the first.
    const QByteArray safety = FileHash(SafetyPath());
    // Without this column all columns of the old table exist in the register's, and step 12 can
    // pass.
    Run(Previous(), "ALTER TABLE SubMenuButtons DROP COLUMN button9");
    ClearRecordedMsgBoxes();
    PressUpgrade();
    // The messages start at 12, so the eleven finished steps are neither repeated nor announced
    // again.
    expected = QStringList{kWarning};
    for (int n = 12; n <= 27; ++n) expected << StepMessage(n);
    expected << kWarning << "Operation completed!";
    EXPECT_EQ(Prompts(), expected);
    EXPECT_EQ(Rows(Local(), "SELECT button1 FROM SubMenuButtons"), QStringList{"Old tabs"});
    EXPECT_EQ(Value(Local(), "SELECT CompanyName FROM Setup").toString(), "Old Shop");
    // A new copy taken now would hold the tables that steps 1 to 11 have emptied, and the only
    // full copy of the old data would be lost.
    EXPECT_EQ(FileHash(SafetyPath()), safety);
    // The table that records the progress must be gone at the end, so that the next click is
    // judged as a new run and not as one to go on with.
    EXPECT_FALSE(Value(Local(), "SELECT 1 FROM sqlite_master WHERE name = 'UpgradeProgress'").isValid());
    // A further run finds the old file moved.
    ClearRecordedMsgBoxes();
    // Clicked directly instead of through PressUpgrade, because a refused run opens no log-in to
    // answer.
    test::AnswerYesNo(true);
    Upgrade().ImgCom1_Click();
    ASSERT_EQ(Prompts().size(), 2);
    EXPECT_TRUE(Prompts().at(1).contains("an earlier upgrade has already moved its tables")) << Prompts().at(1).toStdString();
    Upgrade().Unload();
}

// Two things in one run: the prompts are put together from the phrases of the loaded language, and
// the old language file is carried over even for a language that no setting names.
TEST_F(UpgradeRunTest, InAnotherLanguageTheMessagesArePhrasesAndTheTranslationsAreCarried) {
    test::AddMarkedLanguage("Deutsch", "de ");
    MakePrevious();
    Run(Previous(), "UPDATE Setup SET Language = 'Deutsch'");
    // The previous language file holds a language the register's lacks.
    const QString previousLanguages = MapFixedPath(QString::fromLatin1(PreviousLanguageFile));
    CreateDatabaseFile(previousLanguages, schema::LanguageTables(), {});
    Run(OpenDatabase(previousLanguages), "INSERT INTO AtoB (Language, AYSdoThis) VALUES ('Suomi', 'Oletko varma')");
    LanguageName = QStringLiteral("Deutsch");
    LoadLanguagePhrases();
    QString question;
    // The steps of PressUpgrade are written out here because the text of the question is wanted,
    // which that helper does not hand back.
    test::AnswerYesNo(true, &question);
    WhenModal(QStringLiteral("Form61"), [](Screen& s) { static_cast<Form61&>(s).ImgCom1_Click(); });
    Upgrade().ImgCom1_Click();
    EXPECT_EQ(question, "de AYSdoThis? ");
    const QList<MsgBoxRecord> shown = test::MessagesBesidesDisplayWarning();
    ASSERT_GE(shown.size(), 28);
    // Three phrases with the numbers between them, each bearing its own "de ". A fixed English
    // sentence would show no such marks.
    EXPECT_EQ(shown.at(1).prompt, "de table 1 de of 28 de WCS");
    EXPECT_EQ(shown.at(27).prompt, "de table 27 de of 28 de WCS");
    EXPECT_EQ(shown.at(27).title, "de Information");
    EXPECT_EQ(Rows(OpenDatabase(QString::fromLatin1(LanguageDatabaseFile)),
                   "SELECT AYSdoThis FROM AtoB WHERE Language = 'Suomi'"),
              QStringList{"Oletko varma"});
}

// A register working in English upgrades an old file that names "Deutsch",
// which the register's language file lacks; the old language file holds its
// texts or not.
void UpgradeRunTest::UpgradeToDeutsch(bool oldFileHasTexts) {
    // The old language file is made in both cases, so what differs is whether it holds rows for
    // "Deutsch", not whether the file is there.
    MakePrevious();
    Run(Previous(), "UPDATE Setup SET Language = 'Deutsch'");
    const QString previousLanguages = MapFixedPath(QString::fromLatin1(PreviousLanguageFile));
    CreateDatabaseFile(previousLanguages, schema::LanguageTables(), {});
    if (oldFileHasTexts)
        Run(OpenDatabase(previousLanguages), "INSERT INTO AtoB (Language, AYSdoThis) VALUES ('Deutsch', 'Sicher')");
    // The callers rely on a start in English; otherwise a language in use before the run could be
    // what decides the refresh.
    ASSERT_TRUE(LanguageIsEnglish());
    PressUpgrade();
    EXPECT_TRUE(MainScreenIsLoaded());
    // The setting is carried as it is, even when the language turns out to have no texts and the
    // program goes on in English.
    EXPECT_EQ(Value(Local(), "SELECT Language FROM Setup").toString(), "Deutsch");
}

// The path is that of the register's own language file, not the old one. The whole text is
// compared, line break included.
QString UpgradeRunTest::NoTextsMessage() {
    return QStringLiteral("The language file \"%1\" holds no texts of the language \"Deutsch\" that the settings "
                          "name.\r\nThe program goes on in English; choose a language in the Regional Settings.")
        .arg(MapFixedPath(QString::fromLatin1(LanguageDatabaseFile)));
}

// The run starts in English, which needs no translations. They are carried all the same, because
// by then the settings name "Deutsch".
TEST_F(UpgradeRunTest, TheLanguageTheUpgradedSettingsNameDecidesTheTranslationsRefresh) {
    UpgradeToDeutsch(true);
    EXPECT_EQ(Rows(OpenDatabase(QString::fromLatin1(LanguageDatabaseFile)),
                   "SELECT AYSdoThis FROM AtoB WHERE Language = 'Deutsch'"),
              QStringList{"Sicher"});
    EXPECT_EQ(LanguageName, "Deutsch");
    EXPECT_EQ(Phrase("AtoB.AYSdoThis"), "Sicher");
    EXPECT_FALSE(Prompts().contains(NoTextsMessage()));
}

TEST_F(UpgradeRunTest, ALanguageWithoutTextsInTheFileFallsBackToEnglishAndSaysSo) {
    UpgradeToDeutsch(false);
    // Its captions would all be empty: the register goes on in English.
    EXPECT_EQ(LanguageName, "English");
    EXPECT_TRUE(Prompts().contains(NoTextsMessage())) << Prompts().join("\n").toStdString();
    // A caption on the screen itself is checked, as LanguageName alone would not show that the
    // English texts were put in place.
    EXPECT_EQ(MainScreenControlAs<QLabel>(QStringLiteral("Label7"))->text(), "TENDER")
        << "TENDER has its caption";
}

// The old language file holds "Deutsch" in the 20 tables the upgrade
// carries, one phrase of it missing (a column the old table lacks), one
// empty and one of blanks alone: after the upgrade no phrase of it is empty
// or blank, those the old file has no text for and those of the eight
// tables the upgrade does not read are the English ones, and the register
// says how many of each.
TEST_F(UpgradeRunTest, ALanguageOfTheCarriedTablesOnlyHasEveryTextAfterwards) {
    MakePrevious();
    Run(Previous(), "UPDATE Setup SET Language = 'Deutsch'");
    const QString previousLanguages = MapFixedPath(QString::fromLatin1(PreviousLanguageFile));
    CreateDatabaseFile(previousLanguages, schema::LanguageTables(), {});
    // The tables the upgrade does not read are left without rows here, so their phrases can only
    // come from the English texts.
    const QStringList notCarried = {"AtoB2", "C2", "DtoE2", "FtoH2", "L2", "P2", "S2", "UtoZ2"};
    {
        DbHandle old = OpenDatabase(previousLanguages);
        for (const QString& table : schema::PhraseTableNames()) {
            if (notCarried.contains(table)) continue;
            // The three lists grow together. ?1 is the language, and the number of each mark is
            // the size of the value list after adding, so the first phrase gets ?2.
            QStringList columns{"Language"}, marks{"?1"};
            QVariantList values{"Deutsch"};
            for (const schema::PhraseKey& key : schema::PhraseKeysOf(table)) {
                columns << QStringLiteral("\"%1\"").arg(QLatin1String(key.column));
                values << QStringLiteral("de ") + QLatin1String(key.column);
                marks << QStringLiteral("?%1").arg(values.size());
            }
            old.db().Execute(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                 .arg(table, columns.join(", "), marks.join(", ")),
                             values);
        }
        old.db().Execute("ALTER TABLE AtoB DROP COLUMN About");
        old.db().Execute("UPDATE C SET Cash = '' WHERE Language = 'Deutsch'");
        // Spaces and a tab are not an empty string, so a test for '' alone would let this caption
        // through and show nothing.
        old.db().Execute("UPDATE C SET Calendar = ' \t ' WHERE Language = 'Deutsch'");
    }
    PressUpgrade();
    // Rules out the fall back to English for the whole language, with which the loop below would
    // count every phrase as English.
    ASSERT_EQ(LanguageName, "Deutsch");
    int english = 0;
    for (const schema::PhraseKey& key : schema::PhraseKeys()) {
        const QString slot = QLatin1String(key.table) + '.' + QLatin1String(key.column);
        SCOPED_TRACE(slot.toStdString());
        const QString text = Phrase(slot);
        // Each phrase must be either the English text or its own marked text. A blank one would
        // land in the other branch and fail there, with its slot named in the trace.
        if (text == EnglishPhraseTexts().value(slot)) {
            ++english;
        } else {
            EXPECT_EQ(text, QStringLiteral("de ") + QLatin1String(key.column));
        }
    }
    // 81 + 3 = 84, so the other 767 of the 851 phrases must have arrived with their mark.
    EXPECT_EQ(english, 84) << "the eight tables' 81 phrases, AtoB.About, C.Cash and C.Calendar";
    EXPECT_EQ(Phrase("AtoB.About"), "About");
    EXPECT_EQ(Phrase("C.Calendar"), "Calendar");
    // The Inventory menu's three coupon entries read in English.
    for (const auto& [entry, slot] : {std::pair{"CD", "C2.CDesigner"}, {"CR", "C2.CR"}, {"CPrnt", "C2.cp"}}) {
        // Checked apart from the next line, since two empty texts would also be equal.
        EXPECT_FALSE(MainMenuEntry(entry)->text().isEmpty()) << entry;
        EXPECT_EQ(MainMenuEntry(entry)->text(), EnglishPhraseTexts().value(slot)) << entry;
    }
    EXPECT_TRUE(Prompts().contains("84 of the 851 texts of the language \"Deutsch\" are in English: the old language "
                                   "file has no text for 3 of them, and 81 are in tables the upgrade does not carry "
                                   "over.\r\nTranslate them in Setup, Regional Standards and Settings, Add/Edit "
                                   "Language."))
        << Prompts().join("\n").toStdString();
}

// The register works on a shared file when Upgrade is pressed, and the upgraded settings send it
// back to its own. The closing repair has to follow that change.
TEST_F(UpgradeRunTest, OnARegisterWithASharedFileTheClosingRepairWorksOnTheFileItUsesAfterwards) {
    const QString shared = UseSharedFile();
    MakePrevious();
    // The old file's quick menu names tabs that the shared file has no
    // pages of: a repair there would add them for every register.
    SetTabRows(Previous(), "MainSubMenuButtons", {TabRow({"Sub Menu 1", "Drinks", "Food"})});
    test::StartMainScreenWithoutPasswords();
    // The main screen has used the shared file, so it is closed before hashing to bring its log
    // into the file.
    CloseAllConnections();
    const QByteArray before = FileHash(shared);
    const QStringList sharedPages = Pages(OpenDatabase(shared), "Setup2");
    // A precondition: if the shared file had this page already, the checks after the run could not
    // tell where the repair had worked.
    ASSERT_FALSE(sharedPages.contains("Drinks|1"));
    PressUpgrade();
    EXPECT_TRUE(MainScreenIsLoaded());
    EXPECT_EQ(DatabasePath, QString::fromLatin1(LocalDatabaseFile)) << "the upgraded settings name the own file";
    CloseAllConnections();
    EXPECT_EQ(Pages(OpenDatabase(shared), "Setup2"), sharedPages);
    EXPECT_EQ(FileHash(shared), before) << "the file the register left is untouched";
    // The other half of the proof: the page was added, but in the register's own file.
    EXPECT_TRUE(Pages(Local(), "Setup2").contains("Drinks|1"));
}

// The three kinds of stored value are covered side by side: plain text, text already protected,
// and "none", which stands for no value and must stay readable as such.
TEST_F(UpgradeRunTest, NoSecretArrivesInTheClear) {
    MakePrevious();
    const QString previous = QString::fromLatin1(PreviousDatabaseFile);
    // Sealed with the key of the previous file, which is not the one the register's file uses.
    const QString sealedOld = SealCardSecretIn(previous, "old-sealed");
    Run(Previous(), "INSERT INTO XCharge (UserID, Password, MerchantID, xcpath) VALUES "
                    "('u1', 'plain-pw', 'm', 'p'), ('u2', ?1, 'm', 'p'), ('u3', 'none', 'm', 'p');"
                    "INSERT INTO MerchantWARE (SiteID, Key) VALUES ('S1', 'plain-key');",
        {sealedOld});
    const QString kept = HashPassword("5555");
    Run(Previous(), "INSERT INTO Employee (empnumber, EmpPass) VALUES ('1', '1234'), ('2', 'none'), ('3', ?1), ('4', '1234')",
        {kept});
    // Read before the run, to compare it with the key file found beside the safety copy.
    const QByteArray oldKey = [] {
        QFile f(CardKeyFileOf(QString::fromLatin1(PreviousDatabaseFile)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    PressUpgrade();
    const QString local = QString::fromLatin1(LocalDatabaseFile);
    const QStringList passwords = Rows(Local(), "SELECT Password FROM XCharge ORDER BY rowid");
    ASSERT_EQ(passwords.size(), 3);
    EXPECT_EQ(OpenCardSecretIn(local, passwords.at(0)), "plain-pw");
    // To open with the register's key, this value had to be opened with the old key and sealed
    // anew. Copying it as it stood would make it unreadable.
    EXPECT_EQ(OpenCardSecretIn(local, passwords.at(1)), "old-sealed");
    EXPECT_TRUE(IsSealedCardSecret(passwords.at(0)) && IsSealedCardSecret(passwords.at(1)));
    EXPECT_EQ(passwords.at(2), "none");
    // Rows are added at the end of MerchantWARE, so the highest rowid is the one that came from
    // the old file, whatever the register had before.
    const QString key = Value(Local(), "SELECT Key FROM MerchantWARE ORDER BY rowid DESC LIMIT 1").toString();
    EXPECT_EQ(OpenCardSecretIn(local, key), "plain-key");
    const QStringList employees = Rows(Local(), "SELECT EmpPass FROM Employee ORDER BY rowid");
    ASSERT_EQ(employees.size(), 4);
    EXPECT_TRUE(IsPasswordHash(employees.at(0)));
    // The plain "1234" is stored as a hash, yet the employee still gets in with the same password.
    EXPECT_TRUE(PasswordMatches(employees.at(0), TypedPassword("1234")));
    EXPECT_EQ(employees.at(1), "none");
    EXPECT_EQ(employees.at(2), kept) << "a hash carries its own salt and cost";
    EXPECT_TRUE(PasswordMatches(employees.at(3), TypedPassword("1234")));
    // The safety copy keeps the key of its sealed values beside it.
    QFile copiedKey(CardKeyFileOf(SafetyPath()));
    ASSERT_TRUE(copiedKey.open(QIODevice::ReadOnly));
    EXPECT_EQ(copiedKey.readAll(), oldKey);
    // Whoever has this key can open the values in the copy, so it is kept from group and others
    // like the copy itself.
    EXPECT_EQ(copiedKey.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

TEST_F(UpgradeRunTest, ASealedSecretWithoutItsKeyIsRefusedBeforeAnythingChanges) {
    MakePrevious();
    const QString sealed = SealCardSecretIn(QString::fromLatin1(PreviousDatabaseFile), "secret");
    Run(Previous(), "INSERT INTO MerchantWARE (SiteID, Key) VALUES ('S1', ?1)", {sealed});
    // Without its key file the sealed value can never be opened, so the run could only carry over
    // something useless. The refusal has to come before the first step, as finished steps are not
    // undone.
    QFile::remove(CardKeyFileOf(QString::fromLatin1(PreviousDatabaseFile)));
    CloseAllConnections();
    const QByteArray before = FileHash(PreviousPath());
    test::AnswerYesNo(true);
    Upgrade().ImgCom1_Click();
    const QStringList shown = Prompts();
    ASSERT_EQ(shown.size(), 2);
    // The message names the missing key file, so the user knows what to bring back.
    EXPECT_TRUE(shown.at(1).contains("qv228.mdb.cardkey")) << shown.at(1).toStdString();
    EXPECT_TRUE(shown.at(1).endsWith("Nothing was changed.")) << shown.at(1).toStdString();
    CloseAllConnections();
    EXPECT_EQ(FileHash(PreviousPath()), before);
    // The check for the key even comes before the safety copy is made.
    EXPECT_FALSE(QFileInfo::exists(SafetyPath()));
    Upgrade().Unload();
}

// A payment approved but not yet settled with a sale must not get lost, or nobody could void it.
// It ends up in the same list as the recorded approvals.
TEST_F(UpgradeRunTest, CardApprovalsAndAKeptPaymentAreCarriedForVoiding) {
    MakePrevious();
    Run(Previous(), "INSERT INTO CardApprovals (Date, register, invoiceid, Processor, Card, Approval, Amount, Note) "
                    "VALUES ('2025-03-01', '2', 17, 'X-Charge', '****4242', 'A1', 12.5, 'came late');"
                    "INSERT INTO KeptCardPayment (invoiceid, Total, Processor, Card, Approval, Amount) "
                    "VALUES (18, 9.5, 'MerchantWARE', '****1111', 'B2', 9.5)");
    PressUpgrade();
    const QStringList approvals =
        Rows(Local(), "SELECT invoiceid, Processor, Card, Approval, Amount, register, Note FROM CardApprovals ORDER BY rowid");
    // One row from each old table: the kept payment is turned into an approval row, added after
    // the recorded one.
    ASSERT_EQ(approvals.size(), 2);
    EXPECT_EQ(approvals.at(0), "17|X-Charge|****4242|A1|12.5|2|came late");
    // The kept payment names no register, so it gets 7, the number MakePrevious writes into Setup.
    // The recorded approval above keeps its own 2.
    EXPECT_TRUE(approvals.at(1).startsWith("18|MerchantWARE|****1111|B2|9.5|7|Approved for invoice 18")) << approvals.at(1).toStdString();
    EXPECT_TRUE(approvals.at(1).contains("void it")) << approvals.at(1).toStdString();
    // Counts cannot be negative, so a sum of 0 means that both tables are empty and neither
    // payment can be carried over twice.
    EXPECT_EQ(Count(Previous(), "CardApprovals") + Count(Previous(), "KeptCardPayment"), 0);
}

}  // namespace
}  // namespace qv
