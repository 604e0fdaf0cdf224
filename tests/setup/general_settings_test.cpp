// The general settings screen through the real screen offscreen: the
// invoice counter it raises (also while another register takes numbers),
// the database path it accepts, the days of the birthday notice, Restore
// Defaults and the pickers that write into its boxes.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <unistd.h>

#include "db/database.h"
#include "dialogs/file_pickers.h"
#include "setup/general_settings.h"
#include "setup_fixture.h"
#include "support/main_screen_access.h"
#include "ui/click_label.h"
#include "ui/log_in.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// Drives Form8 through changes of the settings and of the invoice counter, and checks after a
// Submit what was stored, what was shown and whether the register restarted. The counter holds the
// last number taken, and at load the box shows the one after it. Paths have two forms: kLocalPath
// is how the settings name the register's own file, FilePath("qv229.mdb") is where it lies. Some
// bad input is passed over or replaced while the rest is saved; a path that is not whole or an
// unusable backup folder refuses the whole save, and the screen stays open with the edits.
const QString kLocalPath = QStringLiteral("C:\\pos\\qv229.mdb");

class GeneralSettingsTest : public test::SetupScreenTest {
protected:
    static Form8& Open() {
        Form8& s = screen<Form8>();
        s.Show();
        return s;
    }
    // ExpectRestart comes first because an accepted save restarts the register within the click;
    // it is called for saves that will be refused too, and the caller then checks Restarted().
    void Submit(Form8& s) {
        ExpectRestart();
        ClearRecordedMsgBoxes();
        s.ImgCom2_Click();
    }
    static qlonglong Counter() { return OpenSetup()->Value("invnum").toLongLong(); }
    static void SetCounter(qlonglong value) {
        auto t = OpenSetup();
        t->Edit();
        t->SetValue("invnum", value);
        t->Update();
    }
    // A copy of the register's file, as a shared database elsewhere would be
    // (in the data folder, or at `path`).
    QString CopyOfTheLocalFile(const QString& name) { return CopyOfTheLocalFileAt(FilePath(name)); }
    // The connections are closed first so that the copy is made from a file nobody here has open.
    // QFile::copy does not overwrite, so path must not exist yet. EXPECT_TRUE is used since the
    // ASSERT macros cannot stand in a function that returns a value.
    QString CopyOfTheLocalFileAt(const QString& path) {
        CloseAllConnections();
        EXPECT_TRUE(QFile::copy(FilePath("qv229.mdb"), path));
        return path;
    }
};

TEST_F(GeneralSettingsTest, TheLoadShowsTheStoredSettingsAndTheNextInvoiceNumber) {
    // AutoComplete and custinfo are the opposite of what Restore Defaults stores, so the options
    // shown must come from the settings: option 2 stands for AutoComplete off, option 3 for
    // custinfo on.
    SetLocal("AutoComplete", false);
    SetLocal("custinfo", true);
    SetLocal("bDayNote", -1);  // True as imported data holds it
    SetLocal("bDayNoteDays", 12);
    SetLocal("logo", " C:\\pos\\logo.jpg");
    SetLocal("backup", "/mnt/backup");
    SetCounter(10);
    Form8& s = Open();
    EXPECT_TRUE(s.OptionSelected(2));
    EXPECT_FALSE(s.OptionSelected(1));
    EXPECT_TRUE(s.OptionSelected(3));
    EXPECT_TRUE(s.BirthdayNoticeTicked());
    EXPECT_EQ(s.Text6->text(), "12");
    EXPECT_EQ(s.Text2->text(), " C:\\pos\\logo.jpg");
    EXPECT_EQ(s.Text3->text(), FilePath("qv229.mdb")) << "where the file is, not the settings' form";
    EXPECT_EQ(s.Text7->text(), "/mnt/backup");
    EXPECT_EQ(s.Text5->text(), "11");

    // The pictures are named for the state before the click: ImgChk1 clears the tick, ImgUnChk1
    // sets it.
    s.ImgChk1_Click();
    EXPECT_FALSE(s.BirthdayNoticeTicked());
    s.ImgUnChk1_Click();
    EXPECT_TRUE(s.BirthdayNoticeTicked());
}

// The save stores the typed number less one, and only if that is above the counter as it stands at
// the save. With 14 typed and 12 taken meanwhile, 13 is above 12 and is stored; with 12 typed, 11
// is below 12 and the counter stays. A half goes to the even number: 12.5 reads as 12 and stores
// 11, 13.5 reads as 14 and stores 13.
TEST_F(GeneralSettingsTest, TheInvoiceCounterIsRaisedButNeverLowered) {
    struct Case {
        const char* typed;
        qlonglong meanwhile;  // another register's counter at the save; 0: none
        qlonglong stored;
    };
    const Case cases[] = {
        {"11", 0, 10},   // the number shown
        {"5", 0, 10},    // lower
        {"12", 0, 11},   // the next invoice is 12
        {" 20 ", 0, 19},
        {"12", 12, 12},  // another register got there first
        {"14", 12, 13},
        {"12.5", 0, 11},  // to the even neighbour
        {"13.5", 0, 13},
        {"abc", 0, 10},
        {"", 0, 10},
        {"inf", 0, 10},
        {"-30", 0, 10},
        {"2,147,483,648", 0, 10},  // beyond the counter's range
        {"2147483647", 0, 10},     // its next number would be
        {"2147483646", 0, 2147483645},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetCounter(10);
        Form8& s = Open();
        EXPECT_EQ(s.Text5->text(), "11");
        s.Text5->setText(c.typed);
        // Done after the load and before the save: the box still shows 11 although the counter has
        // moved, so a save that compared with the number read at load would set the counter back.
        if (c.meanwhile) SetCounter(c.meanwhile);
        Submit(s);
        EXPECT_TRUE(Restarted());
        EXPECT_EQ(Counter(), c.stored);
        // The message is the same when the number was passed over: the other settings are saved in
        // either case.
        EXPECT_EQ(ShownTexts(), QStringList{"Information: Info updated succesfully!"});
    }
}

TEST_F(GeneralSettingsTest, TheNextSaleTakesTheRaisedNumber) {
    RecordPrinting(true);
    DrawerDevice = "none";
    PolePort = "none";
    AddItem({.id = "A1", .supply = 4, .description = "Soup"});
    SetCounter(10);
    Form8& s = Open();
    // 12 puts the counter at 11; the sale takes the number after it, 12, and leaves the counter at
    // 12.
    s.Text5->setText("12");
    Submit(s);
    SellForCash("A1");
    auto t = OpenInvoice();
    ASSERT_FALSE(t->Eof());
    t->MoveLast();
    EXPECT_EQ(t->Text("invoiceid"), "12");
    EXPECT_EQ(Counter(), 12);
    RecordPrinting(false);
}

TEST_F(GeneralSettingsTest, RaisingTheCounterWhileAnotherRegisterSellsGivesNoNumberTwice) {
    QProcess other;
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    other.start(HELPER_take_invoice_numbers, {Folder(), "1500"});
    ASSERT_TRUE(other.waitForStarted());
    int raised = 0;
    // The helper may outlast 60 saves, so the loop is bounded and the rest of its run is awaited
    // afterwards.
    while (other.state() == QProcess::Running && raised < 60) {
        Form8& s = Open();
        // A little above the number shown: the other register often passes it meanwhile.
        s.Text5->setText(QString::number(s.Text5->text().toLongLong() + 2));
        // With the counter at 100 the box shows 101, 103 is typed and 102 would be stored. If the
        // other register has taken 105 by then, the counter must stay at 105, or 103 to 105 would
        // be given again.
        Submit(s);
        ASSERT_TRUE(Restarted());
        ++raised;
    }
    // waitForFinished() returns false for a process that has already ended, so it is called only
    // while the helper runs; the limit is two minutes.
    if (other.state() != QProcess::NotRunning) {
        ASSERT_TRUE(other.waitForFinished(120000));
    }
    ASSERT_EQ(other.exitCode(), 0);
    const QStringList taken = QString::fromLatin1(other.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(taken.size(), 1500);
    qlonglong last = 0;
    // The numbers may jump, since a raise skips some, but each must be above the one before, which
    // rules out both a repeat and a step back.
    for (const QString& number : taken) {
        EXPECT_GT(number.toLongLong(), last) << "a number given twice or going back";
        last = number.toLongLong();
    }
    EXPECT_GE(Counter(), last);
    EXPECT_GT(raised, 0);
}

TEST_F(GeneralSettingsTest, TheDatabasePathIsStoredOnlyForAFileTheRegisterCanUse) {
    const QString shared = CopyOfTheLocalFile("shared.mdb");
    const QString sharedKept = "C:\\pos\\shared.mdb";
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString outside = CopyOfTheLocalFileAt(elsewhere.path() + "/shop.mdb");
    // A copy of the same database as the others, so only its name can be the cause of the refusal.
    // It is a file of its own beside shared.mdb only where the file system tells capitals from
    // small letters.
    const QString capitals = CopyOfTheLocalFile("SHARED.MDB");
    QFile notes(FilePath("notes.mdb"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a database");
    notes.close();
    const QString missing = FilePath("missing.mdb");
    auto refusal = [](const QString& path) {
        return "ERROR: The database path: \"" + path +
               "\" is not a valid path or file!\r\nPlease go to the \"Main Setup\" and fix the path or file "
               "name!\r\nFor now the path will be reset to its default value.";
    };
    struct Case {
        const char* name;
        QString typed, stored, message;
        QString inUse;  // the file the restarted register works on
    };
    // The stored text and the path in use can differ: a path outside the data folder keeps its
    // blanks in the setting, but the register works on it without them.
    const Case cases[] = {
        {"blank", "", kLocalPath, {}, kLocalPath},
        {"only blanks", "   ", kLocalPath, {}, kLocalPath},
        // A file of the data folder is kept in the settings' form, whichever way it is typed.
        {"a shared file in the data folder", shared, sharedKept, {}, sharedKept},
        {"blanks around it", "  " + shared + " ", sharedKept, {}, sharedKept},
        {"the register's own file, as the box shows it", FilePath("qv229.mdb"), kLocalPath, {}, kLocalPath},
        {"the register's own file, as Windows names it", kLocalPath, kLocalPath, {}, kLocalPath},
        // Any other is kept as typed.
        {"a shared file elsewhere", outside, outside, {}, outside},
        {"blanks around that", "  " + outside + " ", "  " + outside + " ", {}, outside},
        {"its ending in capitals", " " + capitals, kLocalPath, refusal(capitals), kLocalPath},
        {"a missing file", missing, kLocalPath, refusal(missing), kLocalPath},
        {"a file that is no database", FilePath("notes.mdb"), kLocalPath, refusal(FilePath("notes.mdb")), kLocalPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setting and its copy in memory are both put back, so the path taken by the last case
        // does not reach this one.
        SetLocal("databasepath", kLocalPath);
        DatabasePath = kLocalPath;
        Form8& s = Open();
        s.Text3->setText(c.typed);
        Submit(s);
        EXPECT_EQ(saved.value("databasepath").toString(), c.stored);
        QStringList messages{"Information: Info updated succesfully!"};
        // The refusal comes before the message of success: a whole path that cannot be used does
        // not stop the save, it is replaced by the register's own file.
        if (!c.message.isEmpty()) messages.prepend(c.message);
        EXPECT_EQ(ShownTexts(), messages) << "nothing else, the restart's own test included";
        EXPECT_EQ(DatabasePath, c.inUse);
    }
}

TEST_F(GeneralSettingsTest, APathThatIsNotWholeIsRefusedWithItsMessageOnlyAndNothingStored) {
    // It names a file only from the folder the program happens to run in.
    CopyOfTheLocalFile("shared.mdb");
    const QString workingFolder = QDir::currentPath();
    // From this folder shared.mdb names a file that exists, so the refusal rests on the path not
    // being whole and not on a missing file. The guard below puts the working folder back even
    // when an assertion ends the test early.
    QDir::setCurrent(Folder());
    const auto back = qScopeGuard([&] { QDir::setCurrent(workingFolder); });
    SetLocal("custinfo", false);
    Form8& s = Open();
    // Turns custinfo on, against the false stored above, so that a save stopped halfway would show
    // in the setting.
    s.ImgUnOpt_Click(3);
    s.Text3->setText(" shared.mdb");
    Submit(s);
    EXPECT_EQ(ShownTexts(), QStringList{"ERROR: The database path: \"shared.mdb\" is not a valid path or file!\r\n"
                                        "Please type the whole path, from the top folder \"/\" down (as Browse "
                                        "writes it)."});
    EXPECT_EQ(Shown()[0].icon, vbCritical);
    EXPECT_FALSE(Restarted());
    EXPECT_TRUE(s.Visible()) << "the edits stay, to be put right";
    EXPECT_EQ(s.Text3->text(), " shared.mdb");
    EXPECT_EQ(Local("databasepath"), kLocalPath);
    EXPECT_FALSE(LocalYesNo("custinfo")) << "nothing of the save is stored";

    // The whole path is taken.
    s.Text3->setText(FilePath("shared.mdb"));
    // The screen kept option 3 from before the refusal, so this save stores custinfo without a
    // second click.
    Submit(s);
    EXPECT_TRUE(Restarted());
    EXPECT_EQ(ShownTexts(), QStringList{"Information: Info updated succesfully!"});
    EXPECT_EQ(Local("databasepath"), "C:\\pos\\shared.mdb");
    EXPECT_TRUE(LocalYesNo("custinfo"));
}

// Exit copies the database into the backup folder: Submit takes only a
// folder that copy can be written into, and refuses any other path with its
// reason and nothing stored, so that it is put right now, not found out at
// Exit with no copy made.
TEST_F(GeneralSettingsTest, ABackupPathExitCouldNotCopyIntoIsRefusedAtSubmit) {
    const QString folder = FilePath("backups");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(FilePath("backup.mdb"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const auto refusal = [](const QString& shown, const QString& why) {
        return "ERROR: The backup folder \"" + shown + "\" " + why +
               "\r\nExit leaves its copy of the database file in this folder: choose one with Browse, or type none "
               "for no copy.";
    };
    // The shop's shared database, of the same name as the register's own.
    ASSERT_TRUE(QDir().mkpath(FilePath("shop")));
    const QString shared = CopyOfTheLocalFileAt(FilePath("shop/qv229.mdb"));
    struct Case {
        const char* name;
        QString typed, stored, message;  // stored: empty when refused
        QString database = {};           // typed beside it; empty: the register's own file
    };
    // The case with the shared database turns on the file name: the copy of shop/qv229.mdb would
    // also be called qv229.mdb, so in the register's own folder it would replace the register's
    // own file, although the database in use lies elsewhere. A folder typed in the settings' form
    // is named in the refusal by its real place.
    QList<Case> cases = {
        {"a folder", folder, folder, {}},
        {"none", "none", "none", {}},
        {"blank", "  ", "none", {}},
        {"a file", FilePath("backup.mdb"), {}, refusal(FilePath("backup.mdb"), "is a file, not a folder.")},
        {"a folder that is not there", FilePath("gone"), {}, refusal(FilePath("gone"), "is not there.")},
        {"a path that is not whole", "backups", {},
         refusal("backups", "is not a whole path: type it from the top folder \"/\" down (as Browse writes it).")},
        {"the database file's own folder", Folder(), {},
         refusal(Folder(), "is the folder of the database file itself: the copy would be written over it.")},
        {"that folder in the settings' form", "C:\\pos\\", {},
         refusal(Folder() + "/", "is the folder of the database file itself: the copy would be written over it.")},
        {"the register's own folder, with a shared database elsewhere", Folder(), {},
         refusal(Folder(), "holds this register's own file \"" + FilePath("qv229.mdb") +
                               "\": the copy would be written over it."),
         shared},
    };
    if (::geteuid() != 0) {  // the superuser writes into any folder
        const QString locked = FilePath("locked");
        ASSERT_TRUE(QDir().mkpath(locked));
        // Without the owner's write right the folder can still be entered and listed, so it is
        // refused for that right and not as missing.
        ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        cases.append({"a folder the register may not write into", locked, {},
                      refusal(locked, "is a folder this register may not write into.")});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLocal("backup", "none");
        SetLocal("custinfo", false);
        Form8& s = Open();
        s.ImgUnOpt_Click(3);
        s.Text7->setText(c.typed);
        // The database box is changed along with the backup box, so the check of databasepath
        // below shows that a refused backup folder holds back the other edits too.
        if (!c.database.isEmpty()) s.Text3->setText(c.database);
        Submit(s);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(Restarted());
            EXPECT_EQ(ShownTexts(), QStringList{"Information: Info updated succesfully!"});
            EXPECT_EQ(Local("backup"), c.stored);
            EXPECT_TRUE(LocalYesNo("custinfo"));
            continue;
        }
        EXPECT_EQ(ShownTexts(), QStringList{c.message});
        ASSERT_FALSE(Shown().isEmpty());
        EXPECT_EQ(Shown()[0].icon, vbCritical);
        EXPECT_FALSE(Restarted());
        EXPECT_TRUE(s.Visible()) << "the edits stay, to be put right";
        EXPECT_EQ(s.Text7->text(), c.typed);
        EXPECT_EQ(Local("backup"), "none");
        EXPECT_EQ(Local("databasepath"), kLocalPath);
        EXPECT_FALSE(LocalYesNo("custinfo")) << "nothing of the save is stored";
        // A refused save leaves the screen loaded; Main Menu unloads it, so the next case loads
        // the settings just set.
        s.ImgCom1_Click();
    }
}

// The README tells a new shop what Main Setup asks for the backup, in the
// screen's own words.
TEST_F(GeneralSettingsTest, TheReadmeAsksForTheBackupInTheScreensWords) {
    Form8& s = Open();
    QFile readme(QStringLiteral(QV_WORKBOOK_FIXTURES "/../../../README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    // simplified() turns line breaks and runs of blanks into single blanks, so the sentence is
    // found however the README wraps it.
    const QString words = QString::fromUtf8(readme.readAll()).simplified();
    QString asked = s.Label16->text();
    ASSERT_TRUE(asked.endsWith(':'));
    asked.chop(1);
    EXPECT_TRUE(words.contains("Main Setup: under \"" + s.Frame5->title() + "\", " + asked, Qt::CaseInsensitive))
        << asked.toStdString();
}

TEST_F(GeneralSettingsTest, TheRefusedPathIsToldInTheRegistersLanguage) {
    AddGermanPhrases();
    SetLocal("Language", "Deutsch");
    StartAgain();
    Form8& s = Open();
    EXPECT_EQ(s.Frame11->title(), "de invoiceNumbering");
    EXPECT_EQ(s.Label20->text(), "de STF");
    EXPECT_EQ(s.Label1->text(), "de WYL");
    EXPECT_EQ(s.Label29->text(), "de Browse");
    s.Text3->setText(" /nowhere/x.mdb ");
    Submit(s);
    ASSERT_FALSE(Shown().isEmpty());
    EXPECT_EQ(Shown()[0].title, "de Error");
    EXPECT_EQ(Shown()[0].prompt,
              "de TDP: \"/nowhere/x.mdb\" de INAVP!\r\nde PGTT \"de Mainsetup\" de andfix!\r\nde ForNow.");
    EXPECT_EQ(Shown()[0].icon, vbCritical);
    EXPECT_EQ(Local("databasepath"), kLocalPath);

    // A path that is not whole: the first line of the same message.
    Form8& again = Open();
    again.Text3->setText("x.mdb");
    Submit(again);
    // The English message goes on with how to type a whole path; in another language it ends after
    // the first line.
    EXPECT_EQ(ShownTexts(), QStringList{"de Error: de TDP: \"x.mdb\" de INAVP!"});
}

// A half goes to the even number, so 2.5 is stored as 2 and 3.5 as 4. 32767 is taken, 40000 is
// not, and a text that gives no usable number leaves the 7 set before each case. A negative number
// is stored as it is.
TEST_F(GeneralSettingsTest, TheDaysAreStoredOnlyWhenTheyReadAsANumber) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"30", "30"},   {" 14 ", "14"},   {"2.5", "2"},  {"3.5", "4"},   {"-4", "-4"},     {"0", "0"},
        {"abc", "7"},   {"", "7"},        {"inf", "7"},  {"40000", "7"}, {"32767", "32767"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SetLocal("bDayNoteDays", 7);
        SetLocal("bDayNote", 0);
        Form8& s = Open();
        s.Text6->setText(c.typed);
        s.ImgUnChk1_Click();
        Submit(s);
        EXPECT_EQ(Local("bDayNoteDays"), c.stored);
        EXPECT_EQ(saved.value("bDayNote"), QVariant(1)) << "the number 1, not True";
    }
}

TEST_F(GeneralSettingsTest, RestoreDefaultsThenSubmitStoresTheDefaults) {
    // These settings are moved away from their defaults first, so the values found after the save
    // must come from Restore Defaults.
    SetLocal("AutoComplete", false);
    SetLocal("custinfo", true);
    SetLocal("bDayNote", 1);
    SetLocal("bDayNoteDays", 9);
    SetLocal("logo", "/pics/logo.jpg");
    SetLocal("backup", "/mnt/backup");
    SetCounter(10);

    // Main Menu after changes stores nothing.
    Form8& s = Open();
    s.ImgCom3_Click();
    s.ImgCom1_Click();
    EXPECT_FALSE(s.IsLoaded());
    EXPECT_EQ(Local("logo"), "/pics/logo.jpg");
    EXPECT_TRUE(LocalYesNo("custinfo"));

    Form8& again = Open();
    again.ImgCom3_Click();
    // 0 is below the counter of 10, so the save leaves the counter alone: restoring the defaults
    // does not set it back.
    EXPECT_EQ(again.Text5->text(), "0");
    EXPECT_EQ(again.Text3->text(), FilePath("qv229.mdb"));
    Submit(again);
    EXPECT_TRUE(saved.value("AutoComplete").toBool());
    EXPECT_FALSE(saved.value("custinfo").toBool());
    EXPECT_EQ(saved.value("bDayNote"), QVariant(0));
    EXPECT_EQ(saved.value("bDayNoteDays"), QVariant(0));
    EXPECT_EQ(saved.value("logo"), "none");
    EXPECT_EQ(saved.value("backup"), "none");
    EXPECT_EQ(saved.value("databasepath"), kLocalPath);
    EXPECT_EQ(Counter(), 10);

    // Blank picture and backup boxes are stored as "none" too.
    Form8& third = Open();
    third.Text2->setText("  ");
    third.Text7->setText("");
    Submit(third);
    EXPECT_EQ(saved.value("logo"), "none");
    EXPECT_EQ(saved.value("backup"), "none");
}

TEST_F(GeneralSettingsTest, ThePickersWriteIntoTheBoxesAndCancelLeavesThem) {
    const QString pick = FilePath("pick");
    ASSERT_TRUE(QDir().mkpath(pick + "/Sub"));
    for (const char* name : {"logo.jpg", "qv229.mdb"}) {
        QFile f(pick + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString before = QDir::currentPath();
    // The pickers start in the working folder, so the files are listed without walking to them.
    QDir::setCurrent(pick);
    auto choose = [](FilePicker& p, const char* file) {
        const QList<QListWidgetItem*> items = p.File1->findItems(file, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        p.File1->setCurrentItem(items[0]);
    };

    Form8& s = Open();
    s.ImgCom4_Click();
    ASSERT_TRUE(screen<Form34>().Visible());
    choose(screen<Form34>(), "logo.jpg");
    screen<Form34>().ImgCom1_Click();
    EXPECT_EQ(s.Text2->text(), pick + "/logo.jpg");
    EXPECT_TRUE(s.Visible());

    s.ImgCom5_Click();
    ASSERT_TRUE(screen<Form35>().Visible());
    choose(screen<Form35>(), "qv229.mdb");
    screen<Form35>().ImgCom2_Click();  // Cancel
    // The pick folder has a qv229.mdb too, so a picker that wrote its choice despite Cancel would
    // leave another path in the box.
    EXPECT_EQ(s.Text3->text(), FilePath("qv229.mdb"));

    s.ImgCom6_Click();
    ASSERT_TRUE(screen<Form62>().Visible());
    screen<Form62>().ImgCom1_Click();
    EXPECT_EQ(s.Text7->text(), pick);
    QDir::setCurrent(before);
}

TEST_F(GeneralSettingsTest, TheSetupEntriesOpenTheirScreensForTheTechnicalSetupRight) {
    const QMap<QString, QString> screens{{"ri", "Form8"}, {"Gi", "Form9"}, {"rds", "Form60"}};
    for (const char* entry : {"ri", "Gi", "rds"}) {
        SCOPED_TRACE(entry);
        QAction* action = MainMenuEntry(entry);
        ASSERT_TRUE(action->isEnabled());
        // Counted anew for each entry; a refused entry must not even load its screen, so the count
        // has to stay the same.
        const int before = ScreenRegistry::Loaded().size();
        SessionPassword = "1234";  // nobody's
        ClearRecordedMsgBoxes();
        action->trigger();
        EXPECT_EQ(ScreenRegistry::Loaded().size(), before);
        EXPECT_EQ(ShownTexts(), QStringList{"Error: Access Denied!"});
        SessionPassword = "disabled";
        action->trigger();
        ASSERT_EQ(ScreenRegistry::Loaded().size(), before + 1);
        Screen* opened = ScreenRegistry::Loaded().last();
        EXPECT_TRUE(opened->Visible());
        EXPECT_EQ(opened->Name(), screens.value(entry));
        opened->Unload();
    }
}

}  // namespace
}  // namespace qv
