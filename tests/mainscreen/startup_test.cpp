// The main screen's start-up, settings, migrations, captions, re-layout and
// exit, through the real screen offscreen.

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableView>

#include "cards/card_secrets.h"
#include "dialogs/about_form.h"
#include "ui/controls.h"
#include "dialogs/input_boxes.h"
#include "ui/log_in.h"
#include "dialogs/splash_form.h"
#include "db/database.h"
#include "db/table_openers.h"
#include "mainscreen/form1.h"
#include "mainscreen/login_form.h"
#include "mainscreen/register_settings.h"
#include "platform/data_folder.h"
#include "support/screen_fixture.h"
#include "support/modal_answers.h"
#include "support/photographs.h"
#include "support/stored_fields.h"
#include "mainscreen/main_screen.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

using test::ScreenTest;

// Fixture for tests that load the real main screen. The order in each test matters: settings go
// into the local Setup row first, then StartUp loads the screen that reads them, then the recorded
// messages are checked. The message helpers filter the expected notices out, so a test can demand
// an empty list or exactly one message.
class StartUpTest : public ScreenTest {
protected:
    // The log-in as a cashier would: Log-In, then the factory password the box offers.
    void ExpectLogIn() {
        // Both answers are queued before anything opens. The log-in boxes are modal and hold up
        // the caller inside Show, so an answer given after it would come too late.
        WhenModal("Form61", [](Screen& s) { static_cast<Form61&>(s).ImgCom1_Click(); });
        WhenModal("PassInputForm", [](Screen& s) { static_cast<InputBoxScreen&>(s).ImgCom72_Click(); });
    }
    static void SetLocal(const QString& field, const QVariant& value) { test::SetLocalSetupField(field, value); }
    // Arms the log-in answers, then shows the screen, so it suits only starts that get as far as
    // the log-in. A start that ends earlier has to call ShowMainScreen itself, as the old-database
    // test does.
    Form1& StartUp() {
        ExpectLogIn();
        Form1& f = screen<Form1>();
        f.Show();
        return f;
    }
    // The unfiltered texts, used in failure output so that a failing check also prints the notices
    // the filter leaves out.
    QStringList Messages() { return test::MessageTexts(); }
    // Messages other than the display warning of the small offscreen display
    // and the reminder that the factory password, logged in with, is still
    // the manager's.
    QList<MsgBoxRecord> MessagesBesidesDisplay() {
        QList<MsgBoxRecord> shown;
        for (const MsgBoxRecord& r : test::MessagesBesidesDisplayWarning())
            if (!IsFactoryPasswordReminder(r)) shown << r;
        return shown;
    }
    // Static, so it can also be handed to std::count_if as a plain predicate. Title and opening
    // words must both match; any other message titled Security still counts as unexpected.
    static bool IsFactoryPasswordReminder(const MsgBoxRecord& r) {
        return r.title == "Security" && r.prompt.startsWith("The manager password is still the factory password");
    }
};

// The flags are independent of one another. 1280x768 and 1024x1024 are each large enough one way
// only and are not centred, so centring needs room in both directions. 800x1024 is narrow but not
// low, 1280x720 low but not narrow, and 1024x768 is neither.
TEST(StartUpRules, DisplaySizesDecidePlaceAndWarning) {
    struct Case {
        double w, h;
        bool centred, narrow, low;
    };
    const Case cases[] = {
        {1280, 1024, true, false, false},  {1024, 768, false, false, false}, {1280, 768, false, false, false},
        {1024, 1024, false, false, false}, {800, 600, false, true, true},    {800, 1024, false, true, false},
        {1280, 720, false, false, true},   {1024, 600, false, false, true},
    };
    for (const Case& c : cases) {
        const DisplayFit fit = FitDisplay(c.w, c.h);
        EXPECT_EQ(fit.centred, c.centred) << c.w << "x" << c.h;
        EXPECT_EQ(fit.narrow, c.narrow) << c.w << "x" << c.h;
        EXPECT_EQ(fit.low, c.low) << c.w << "x" << c.h;
    }
}

TEST(StartUpRules, StoredTextsConvertAsTheSettingsNeed) {
    struct NumberCase {
        const char* text;
        double number;
    };
    // Reading stops at the first character that cannot belong to the number, so 2.28abc gives
    // 2.28, and text with no leading number gives 0. Blanks are skipped even inside the number: "2
    // .29" gives 2.29.
    const NumberCase numbers[] = {{"2.2997", 2.2997}, {" 2.29", 2.29}, {"2.3", 2.3},   {"2.28abc", 2.28},
                                  {"abc", 0},         {"", 0},         {"2 .29", 2.29}};
    for (const NumberCase& c : numbers) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.number) << c.text;

    // The parts are split at each hyphen and trimmed, and the third one is taken. "Guinea-Bissau -
    // CFA franc - XOF" splits into Guinea, Bissau, CFA franc and XOF, because the hyphen in the
    // country's name counts too. With only two parts there is no value at all, rather than an
    // empty text.
    EXPECT_EQ(CurrencySymbolOf("United States - US Dollar - $"), "$");
    EXPECT_EQ(CurrencySymbolOf("Guinea-Bissau - CFA franc - XOF"), "CFA franc") << "the third part, whatever it is";
    EXPECT_FALSE(CurrencySymbolOf("Euro - €").has_value());

    struct DrawerCase {
        const char* stored;
        const char* mode;
        QStringList codes;
    };
    // The first three characters choose the mode and the rest holds the codes. For dec and hex the
    // rest is split at semicolons into five places: a sixth code is dropped and missing ones
    // become empty. For con the whole rest goes into the first place, with leading blanks kept and
    // trailing ones cut, and the other four are left alone. An unknown mode changes nothing.
    const DrawerCase drawers[] = {
        {"dec27;112;0;25;250", "dec", {"27", "112", "0", "25", "250"}},
        {"dec1;2;3;4;5;6", "dec", {"1", "2", "3", "4", "5"}},
        {"hex7;8", "hex", {"7", "8", "", "", ""}},
        {"con  ABC ", "con", {"  ABC", "keep", "keep", "keep", "keep"}},
        {"xyz1;2", "old", {"keep", "keep", "keep", "keep", "keep"}},
    };
    for (const DrawerCase& c : drawers) {
        // Mode and codes are globals that outlive a case. Marker values put in before each parse
        // show the difference between a code set to empty and one that was not touched.
        DrawerCodeMode = "old";
        for (QString& code : DrawerCodes) code = "keep";
        ParseDrawerCodes(c.stored);
        EXPECT_EQ(DrawerCodeMode, c.mode) << c.stored;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(DrawerCodes[i], c.codes[i]) << c.stored << " code " << i;
    }
}

TEST_F(StartUpTest, AFreshRegisterStartsLogsInAndShowsItsSettings) {
    SetLocal("CompanyName", "Harbour Grill");
    SetLocal("Curency", "Canada - Dollar - C$");
    SetLocal("tax2", "PST");
    // Blanks around a port's name are to be trimmed: this one must come out as "none", the same as
    // the empty scale port below.
    SetLocal("PolePORT", "  none ");
    SetLocal("ScalePORT", "");
    {
        // Lines left over from a sale that was not finished. They are written before the start
        // because the screen takes its line counter from them while loading: three lines give 3.
        auto t = OpenLocalSalesGrid();
        for (int n = 1; n <= 3; ++n) {
            t->AddNew();
            t->SetValue("itemno", n);
            t->Update();
        }
    }
    Form1& f = StartUp();
    EXPECT_TRUE(UnexpectedModalScreens().isEmpty());
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Width(), Form1::kDesignWidth);
    EXPECT_NEAR(f.Height(), Form1::kDesignHeight, 15);
    EXPECT_FALSE(screen<Form40>().IsLoaded()) << "the splash is gone";
    EXPECT_EQ(f.Label1->text(), "Harbour Grill");
    // The symbol is the third part of the stored currency text, so "Canada - Dollar - C$" shows as
    // C$.
    EXPECT_EQ(f.ControlAs<QLabel>("Label11")->text(), "C$");
    EXPECT_EQ(f.Label15->text(), "PST");
    EXPECT_FALSE(f.Control("Text8")->isHidden());
    EXPECT_EQ(f.Text7->text(), "1");
    EXPECT_EQ(f.LineCounter, 3) << "an open sale keeps its numbering";
    EXPECT_EQ(f.ControlAs<QLabel>("LblCom91")->text(), "Sub Menu 1");
    EXPECT_EQ(PolePort, "none");
    EXPECT_EQ(ScalePort, "none") << "an empty port counts as none";
    EXPECT_EQ(SessionPassword, "468");
    EXPECT_TRUE(MessagesBesidesDisplay().isEmpty()) << Messages().join("\n").toStdString();
    // The reminder is counted in the raw record, since MessagesBesidesDisplay has already filtered
    // it out and would hide both a missing and a repeated one.
    const QList<MsgBoxRecord> shown = RecordedMsgBoxes();
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), IsFactoryPasswordReminder), 1)
        << "logged in with the factory password: told once to change it";
    auto t = OpenLocalSetup();
    EXPECT_EQ(t->Text("Ver"), "2.29991");
}

// The shop's logo on the main screen: a photograph is held at the size of
// its box; no logo, or a file that is no picture, shows none.
TEST_F(StartUpTest, TheLogoShowsAtTheSizeOfItsBox) {
    ASSERT_TRUE(test::WritePhotographLike(FilePath("logo.jpg"), 2000, 1500, 9));
    // A picture's name on plain text: the file exists and can be opened, so only decoding it can
    // show that it is no picture.
    QFile text(FilePath("notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    // The stored paths name a Windows folder, while the files lie in the test's own folder. The
    // first case therefore passes only if the logo is found by its file name, whatever folder the
    // setting gives.
    const struct {
        const char* logo;
        bool shown;
    } cases[] = {
        {"C:\\pos\\logo.jpg", true},
        {"none", false},
        {"C:\\pos\\notes.jpg", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logo);
        SetLocal("logo", QString::fromLatin1(c.logo));
        Form1& f = StartUp();
        EXPECT_EQ(!f.Image8->isHidden(), c.shown);
        if (c.shown) {
            EXPECT_EQ(f.Image8->pixmap().size(), f.Image8->size());
        }
        f.Unload();
        // Qt carries out deleteLater only when an event loop runs, and none runs between the
        // cases. Sending the deferred deletions by hand finishes off the unloaded screen's objects
        // before the next case starts one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The counterpart of the fresh start above, which sets tax2 to PST and expects Text8 to show. Here
// tax2 is left as a new register has it.
TEST_F(StartUpTest, ASingleTaxHidesTheSecondTaxsBoxes) {
    Form1& f = StartUp();
    EXPECT_TRUE(f.Control("Text8")->isHidden());
    EXPECT_TRUE(f.Control("Label15")->isHidden());
    EXPECT_TRUE(f.Control("Label12")->isHidden());
    EXPECT_EQ(f.Label3->text(), "Tax");
}

TEST_F(StartUpTest, AnOldDatabaseEndsTheProgramWithTheVersionMessage) {
    struct Case {
        QVariant dbver;
        const char* shown;
    };
    // A version that was not stored must be refused like one that is too old. Null turns into
    // empty text, which is why the second message has nothing between "is" and the full stop.
    const Case cases[] = {{2.28, "however this database version is 2.28."},
                          {Null(), "however this database version is ."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Screens and recorded messages carry over between cases, so both are cleared; otherwise
        // the count of exactly one message would fail in the second case.
        ResetScreens();
        ClearRecordedMsgBoxes();
        SetLocal("dbver", c.dbver);
        ShowMainScreen();  // no log-in is offered
        ASSERT_EQ(MessagesBesidesDisplay().size(), 1);
        const MsgBoxRecord m = MessagesBesidesDisplay().first();
        EXPECT_EQ(m.title, "ERROR");
        EXPECT_EQ(m.icon, vbCritical);
        EXPECT_TRUE(m.prompt.startsWith("Incorrect Database Version!\r\nThis software version is 2.29991, "));
        EXPECT_TRUE(m.prompt.contains(c.shown)) << m.prompt.toStdString();
        EXPECT_TRUE(m.prompt.endsWith("THE PROGRAM WILL END NOW!"));
        EXPECT_TRUE(ProgramEnding());
        EXPECT_EQ(ProgramExitStatus(), 1) << "a register that could not start says so to whoever started it";
        EXPECT_FALSE(screen<Form61>().IsLoaded());
    }
}

// A refused path changes only the path in use for this run. The global DatabasePath falls back to
// the local file, while the Setup row keeps what the shop entered.
TEST_F(StartUpTest, ARefusedDatabasePathUsesTheLocalFileButKeepsTheSetting) {
    const QString missing = "/nowhere/share/qv229.mdb";
    SetLocal("databasepath", missing);
    StartUp();
    ASSERT_EQ(MessagesBesidesDisplay().size(), 1);
    EXPECT_EQ(MessagesBesidesDisplay().first().title, "ERROR");
    EXPECT_TRUE(MessagesBesidesDisplay().first().prompt.contains("\"" + missing + "\" is not a valid path or file!"));
    EXPECT_EQ(DatabasePath, LocalDatabaseFile);
    auto t = OpenLocalSetup();
    EXPECT_EQ(t->Text("databasepath"), missing) << "the register goes back to the share once it is there again";
}

TEST_F(StartUpTest, ARestartClearsTheOpenSaleAndLoadsTheMainScreenAgain) {
    struct Case {
        const char* name;
        bool mainLoaded;
    };
    for (const Case& c :
         {Case{"from a settings screen over the main screen", true}, Case{"with the main screen not loaded", false}}) {
        SCOPED_TRACE(c.name);
        ResetScreens();
        {
            auto inv = OpenInventory();
            // Both cases work on the same database file. The second finds the SOUP item the first
            // one left with a stock of 13, so it is edited back to 10 instead of being added
            // twice.
            if (!inv->FindFirstKey("ItemID", "SOUP")) {
                inv->AddNew();
                inv->SetValue("ItemID", "SOUP");
            } else {
                inv->Edit();
            }
            inv->SetValue("stock", 10);
            inv->Update();
        }
        SetLocal("CompanyName", "Harbour Grill");
        if (c.mainLoaded) StartUp();
        {
            // The sale's lines go in after the first load, so it is the restart that has to deal
            // with them. Their quantities are 1 and 2.
            auto t = OpenLocalSalesGrid();
            for (int n = 1; n <= 2; ++n) {
                t->AddNew();
                t->SetValue("itemno", n);
                t->SetValue("ItemID", "SOUP");
                t->SetValue("qty", n);
                t->Update();
            }
        }
        SetLocal("CompanyName", "Quay Bistro");  // a setting the new load reads
        // The restart logs in again, and the answers queued by StartUp have been used up by then.
        ExpectLogIn();
        RestartMainScreen();

        Form1& f = screen<Form1>();
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(f.Label1->text(), "Quay Bistro") << "the main screen was loaded again";
        EXPECT_EQ(f.LineCounter, 0);
        EXPECT_TRUE(OpenLocalSalesGrid()->Eof()) << "the sale's lines are gone";
        auto inv = OpenInventory();
        ASSERT_TRUE(inv->FindFirstKey("ItemID", "SOUP"));
        // 10 in stock plus the quantities 1 and 2 of the two cleared lines makes 13.
        EXPECT_EQ(inv->Number("stock"), 13) << "their stock came back";
        EXPECT_TRUE(UnexpectedModalScreens().isEmpty());
    }
}

// An older shared file: the card tables as they were before their new columns.
class MigrationTest : public StartUpTest {
protected:
    // Rebuilds both card tables in their older shape, each with one row, because a migration must
    // also fill its new columns in rows that already exist. Without EncryptMSR the table looks
    // like one whose migration stopped after that column had gone.
    void MakeOldCardTables(bool withEncryptMsr) {
        auto h = OpenDatabase(LocalDatabaseFile);
        h.db().Execute("DROP TABLE \"MerchantWARE\"");
        h.db().Execute(withEncryptMsr
                           ? "CREATE TABLE \"MerchantWARE\" (\"SiteID\" TEXT, \"Key\" TEXT, \"EncryptMSR\" INTEGER)"
                           : "CREATE TABLE \"MerchantWARE\" (\"SiteID\" TEXT, \"Key\" TEXT)");
        h.db().Execute("INSERT INTO \"MerchantWARE\" (\"SiteID\") VALUES ('site 1')");
        h.db().Execute("DROP TABLE \"XCharge\"");
        h.db().Execute("CREATE TABLE \"XCharge\" (\"MerchantID\" TEXT, \"xcpath\" TEXT)");
        h.db().Execute("INSERT INTO \"XCharge\" (\"MerchantID\") VALUES ('m1')");
    }
    // Gives the names in the table's own order. The tests compare whole lists, so a new column in
    // the wrong place fails as well as a missing one.
    QStringList Columns(const QString& table) {
        auto t = OpenTable(LocalDatabaseFile, table);
        QStringList names;
        for (int i = 0; i < t->FieldCount(); ++i) names << t->FieldName(i);
        return names;
    }
};

TEST_F(MigrationTest, AnOldSharedFileGetsBothMigrationsWholly) {
    for (bool withEncryptMsr : {true, false}) {  // a file that lost EncryptMSR already still finishes
        SCOPED_TRACE(withEncryptMsr);
        ResetScreens();
        MakeOldCardTables(withEncryptMsr);
        // At 2.29 both migrations are due. The MerchantWARE one removes EncryptMSR and adds two
        // columns, the XCharge one adds two, and the stored version ends at 2.2997.
        SetLocal("dbver", 2.29);
        StartUp();
        EXPECT_EQ(Columns("MerchantWARE"), (QStringList{"SiteID", "Key", "AccountName", "ForcedDuplicates"}));
        EXPECT_EQ(Columns("XCharge"), (QStringList{"MerchantID", "xcpath", "UserID", "Password"}));
        auto m = OpenMerchantWARE();
        EXPECT_EQ(m->Text("AccountName"), "none");
        EXPECT_FALSE(m->YesNo("ForcedDuplicates"));
        m.Close();
        auto x = OpenXCharge();
        EXPECT_EQ(x->Text("UserID"), "none");
        EXPECT_EQ(x->Text("Password"), "none");
        x.Close();
        auto s = OpenSetup();
        EXPECT_DOUBLE_EQ(s->Number("dbver"), 2.2997);
    }
}

// Each migration depends on the stored version, not on how the tables look. At 2.2996 the
// MerchantWARE one counts as done, so its old column stays although the table is still in the old
// shape; only XCharge changes.
TEST_F(MigrationTest, OnlyTheMigrationsDueRun) {
    MakeOldCardTables(true);
    SetLocal("dbver", 2.2996);
    StartUp();
    EXPECT_TRUE(Columns("MerchantWARE").contains("EncryptMSR")) << "not due at 2.2996";
    EXPECT_TRUE(Columns("XCharge").contains("UserID"));
}

TEST_F(StartUpTest, ALanguageTranslatesTheMainScreen) {
    // The made-up language puts "de " before each phrase, so a translated caption can be told from
    // an English one at a glance: qty becomes "de qty".
    test::AddMarkedLanguage("Deutsch", "de ");
    SetLocal("Language", "Deutsch");
    Form1& f = StartUp();
    EXPECT_EQ(f.MenuEntry("Inv")->text(), "de inventory");
    EXPECT_EQ(f.MenuEntry("id")->text(), f.MenuEntry("ix")->text()) << "Data and its import share a phrase";
    EXPECT_EQ(f.ControlAs<QLabel>("Label8")->text(), "de line:");
    EXPECT_EQ(f.DataGrid1->model()->headerData(2, Qt::Horizontal).toString(), "de qty");
    EXPECT_EQ(f.Label3->text(), "Tax") << "tax names stay as configured";
}

TEST_F(StartUpTest, MaximiseAndRestoreMoveTheDesignAndBack) {
    Form1& f = StartUp();
    QHash<QWidget*, QPoint> before;
    for (QWidget* w : f.LayoutControls()) before.insert(w, w->pos());
    // The positions are compared by going through this same list, so a control dropped from it
    // would go unnoticed. The fixed count catches that, and has to be changed when a layout
    // control is added or removed.
    EXPECT_EQ(f.LayoutControls().size(), 177);
    const QPoint grid = f.DataGrid1->pos();
    f.Image2_Click();
    EXPECT_TRUE(f.Window()->isMaximized());
    f.Image2_Click();
    EXPECT_FALSE(f.Window()->isMaximized());
    for (QWidget* w : f.LayoutControls()) EXPECT_EQ(w->pos(), before.value(w)) << w->objectName().toStdString();
    EXPECT_EQ(f.DataGrid1->pos(), grid);
    // Checked against the design's own number too, since comparing with the earlier positions
    // alone would pass if the first layout were already off.
    EXPECT_EQ(f.Control("Image3")->x(), TwipsToPixels(15025));
}

TEST_F(StartUpTest, OnlyTheEntriesWhoseScreensExistAreOffered) {
    Form1& f = StartUp();
    EXPECT_TRUE(f.MenuEntry("abt")->isEnabled());
    EXPECT_TRUE(f.MenuEntry("ext")->isEnabled());
    EXPECT_TRUE(f.MenuEntry("FInv")->isEnabled());
    EXPECT_TRUE(f.MenuEntry("tor")->isEnabled());
    EXPECT_TRUE(f.MenuEntry("PLI")->isEnabled());
    EXPECT_TRUE(f.MenuEntry("bcid")->isEnabled());
    for (const char* report : {"mr", "btr", "pr", "cdb", "cstrep"}) {
        EXPECT_TRUE(f.MenuEntry(report)->isEnabled()) << report;
    }
    for (const char* staff : {"tc", "tct", "cp"}) EXPECT_TRUE(f.MenuEntry(staff)->isEnabled()) << staff;
    for (const char* books : {"Acc", "cc"}) EXPECT_TRUE(f.MenuEntry(books)->isEnabled()) << books;
    // Triggered through the menu action, not by calling a handler, so the link between entry and
    // screen is tested as well.
    f.MenuEntry("abt")->trigger();
    EXPECT_TRUE(screen<Form11>().Visible());
}

// The backup cases below are lambdas that get a plain ExitTest&. C++ lets a derived test class
// reach protected members only through its own type, so the names they need are made public here.
class ExitTest : public StartUpTest {
public:
    using StartUpTest::FilePath;
    using StartUpTest::Folder;
};

TEST_F(ExitTest, ExitGivesStockBackAndLeavesAConsistentCopy) {
    const QString backup = FilePath("backup");
    QDir().mkpath(backup);
    SetLocal("backup", backup);
    {
        auto inv = OpenInventory();
        inv->AddNew();
        inv->SetValue("ItemID", "SOUP");
        inv->SetValue("stock", 10);
        inv->Update();
    }
    Form1& f = StartUp();
    {
        // Added after the start, as a sale still open at exit. Its quantity of 2 goes back to the
        // stock of 10, giving 12.
        auto t = OpenLocalSalesGrid();
        t->AddNew();
        t->SetValue("itemno", 1);
        t->SetValue("ItemID", "SOUP");
        t->SetValue("qty", 2);
        t->Update();
    }
    f.ext_Click();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_TRUE(MessagesBesidesDisplay().isEmpty()) << Messages().join("\n").toStdString();
    auto inv = OpenInventory();
    ASSERT_TRUE(inv->FindFirstKey("ItemID", "SOUP"));
    EXPECT_EQ(inv->Number("stock"), 12);
    inv.Close();
    auto copy = OpenTable(backup + "/qv229.mdb", "Inventory");
    EXPECT_EQ(copy->RecordCount(), 1);
    // The copy must hold 12 as well: it has to be taken after the stock is given back, or it would
    // still say 10.
    EXPECT_EQ(copy->Number("stock"), 12);
}

TEST_F(ExitTest, TheCardKeyGoesWithTheBackupCopy) {
    const QString backup = FilePath("backup");
    QDir().mkpath(backup);
    SetLocal("backup", backup);
    // A key file as the card accounts leave it beside the database.
    {
        QFile key(CardKeyFile());
        ASSERT_TRUE(key.open(QIODevice::WriteOnly));
        key.write(QByteArray(32, '\x5a'));
    }
    Form1& f = StartUp();
    f.ext_Click();
    QFile copy(backup + "/qv229.mdb.cardkey");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray(32, '\x5a'));
    // The mask picks out the read rights of group and others, and the result must be empty: the
    // copied key may be read by its owner only.
    EXPECT_EQ(copy.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    EXPECT_TRUE(MessagesBesidesDisplay().isEmpty()) << Messages().join("\n").toStdString();
}

TEST_F(ExitTest, ABackupThatCannotBeMadeIsReported) {
    struct Case {
        const char* name;
        // A function rather than a fixed path, because a case may have to prepare folders or
        // settings first, and the test's folder is known only at run time.
        std::function<QString(ExitTest&)> folder;
        QString message;  // empty: no message
    };
    const Case cases[] = {
        {"no backup wanted", [](ExitTest&) { return QString("none"); }, ""},
        {"missing folder", [](ExitTest& t) { return t.FilePath("no-such-folder"); },
         "Your assigned backup destination path is invalid!\r\nThe backup was not performed!"},
        {"copy cannot be written",
         [](ExitTest& t) {
             // The folder has the copy's name and is not empty, so it can be neither overwritten
             // as a file nor removed as an empty folder.
             QDir().mkpath(t.FilePath("blocked/qv229.mdb/inside"));  // a folder where the copy would go
             QFile(t.FilePath("blocked/qv229.mdb/inside/x")).open(QIODevice::WriteOnly);
             return t.FilePath("blocked");
         },
         "The backup copy could not be written!\r\nThe backup was not performed!"},
        // The copy would replace the very file it copies.
        {"the database file's own folder", [](ExitTest& t) { return t.Folder(); },
         "Your assigned backup destination path is invalid!\r\nThe backup was not performed!"},
        // The shared database elsewhere has the register's own file's name:
        // its copy would replace the register's own file.
        {"the register's own folder, its database shared elsewhere",
         [](ExitTest& t) {
             QDir().mkpath(t.FilePath("shop"));
             // Connections are closed before the file is copied, since SQLite may still hold
             // recent changes in a log beside it. This case also points databasepath at the copy
             // and does not set it back, so any case added after it would start on the shared
             // file.
             CloseAllConnections();
             QFile::copy(t.FilePath("qv229.mdb"), t.FilePath("shop/qv229.mdb"));
             SetLocal("databasepath", t.FilePath("shop/qv229.mdb"));
             return t.Folder();
         },
         "Your assigned backup destination path is invalid!\r\nThe backup was not performed!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetScreens();
        SetLocal("backup", c.folder(*this));
        Form1& f = StartUp();
        // Cleared after the start, so that only what the exit itself reports is counted.
        ClearRecordedMsgBoxes();
        // The inode number tells whether the file was replaced. A fresh copy renamed into place
        // could hold the same bytes and pass a comparison of contents, but it would have another
        // number.
        const auto fileNumber = [&] {
            struct stat st {};
            return ::stat(QFile::encodeName(FilePath("qv229.mdb")).constData(), &st) == 0 ? st.st_ino : 0;
        };
        const auto before = fileNumber();
        f.ext_Click();
        EXPECT_EQ(fileNumber(), before) << "the database file is the one the register worked on, not a copy";
        // No half-finished copy may stay beside the database under the temporary name.
        EXPECT_FALSE(QFileInfo::exists(FilePath("qv229.mdb.new")));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
        } else {
            ASSERT_EQ(RecordedMsgBoxes().size(), 1);
            EXPECT_EQ(RecordedMsgBoxes()[0].title, "Backup Error");
            EXPECT_EQ(RecordedMsgBoxes()[0].prompt, c.message);
        }
    }
}

}  // namespace
}  // namespace qv
