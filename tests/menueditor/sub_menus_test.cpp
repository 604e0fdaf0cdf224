// Both menu editors' sub-menu operations: Add, Edit and Delete Last
// SubMenu, what they write to the tab and page tables, and what a failing
// write leaves behind.

#include <QFileInfo>
#include <QTemporaryDir>

#include "db/first_run.h"
#include "dialogs/input_boxes.h"
#include "dialogs/yes_no_box.h"
#include "menu_editor_fixture.h"
#include "platform/data_folder.h"
#include "support/main_screen_access.h"
#include "ui/dialog_results.h"
#include "ui/reset_globals.h"

namespace qv::test {
namespace {

// A tab row as stored: the names given, then the placeholders.
QString Row(const QStringList& names) {
    // The position of a name is its tab: value() gives the placeholder where the list has run out,
    // so Row({"Drinks"}) is "Drinks|Sub Menu 2|...|Sub Menu 8" and Row({}) is eight placeholders.
    // A gap in the middle has to be written out by the caller. The form is that of StoredTabRows,
    // so that rows are compared as plain text.
    QStringList row;
    for (int s = 1; s <= 8; ++s) row << names.value(s - 1, QStringLiteral("Sub Menu %1").arg(s));
    return row.join('|');
}

// An empty fixture of its own gives these tests a suite name, and the INSTANTIATE lines at the end
// choose the editors by suite.
class AddSubMenu : public MenuEditorTest {};

// Add has two ways. Where no tab is named yet, it renames the placeholder "Sub Menu 1" without a
// question; otherwise it asks Yes/No first and then names a further tab. The cases take both ways,
// with blanks, Cancel, No and refused names, and compare the files as well as the screen.
TEST_P(AddSubMenu, AddNamesANewMenuFillsTheFirstFreeTabOrAppendsARow) {
    const QStringList full = {"A", "B", "C", "D", "E", "F", "G", "H"};
    const struct {
        const char* name;
        // The outer list holds the tab rows, so {{}} is one row of eight placeholders, a menu with
        // nothing named yet, and not an empty table.
        QList<QStringList> rows;
        // NoQuestion queues no answer for a Yes/No box; it also selects which prompt text is
        // expected below.
        Reply reply;
        // Given to the input boxes in turn. A blank name brings the box up again, so "", "   ", "
        // Drinks " takes three boxes, and the name is stored without its outer blanks.
        QStringList answers;
        QStringList storedRows;
        // In rowid order, which tells a rename from an insert: renamed pages keep their place
        // ("Drinks/1", "Drinks/2", "Other/1"), while the page of an added sub-menu comes last
        // ("Other/1", "Fish/1").
        QStringList pages;  // in every page table
        QStringList messages;
        // The row holding the new tab is shown with that tab pressed, as in "Ice", "[Jam]" from
        // the second row. After a row was appended to a full one, the first row is shown instead,
        // with "[A]" pressed.
        QStringList shown;
        // How many input boxes came up; 0 after No, where no name is asked for.
        int prompts;
    } cases[] = {
        {"a new menu named, blanks asked again",
         {{}},
         NoQuestion,
         {"", "   ", " Drinks "},
         {Row({"Drinks"})},
         {"Drinks/1", "Drinks/2", "Other/1"},
         {},
         {"[Drinks]"},
         3},
        {"a new menu and a placeholder's name",
         {{}},
         NoQuestion,
         {"Sub Menu 5"},
         {Row({})},
         {"Sub Menu 1/1", "Sub Menu 1/2", "Other/1"},
         {kNameUsed},
         {},
         1},
        {"a new menu, Cancel",
         {{}},
         NoQuestion,
         {kCancel},
         {Row({})},
         {"Sub Menu 1/1", "Sub Menu 1/2", "Other/1"},
         {kCancelled},
         {},
         1},
        {"a gap filled first",
         {{"Drinks", "Soup", "Sub Menu 3", "Mains"}},
         Yes,
         {"", "Fish"},
         {Row({"Drinks", "Soup", "Fish", "Mains"})},
         {"Sub Menu 1/1", "Sub Menu 1/2", "Other/1", "Fish/1"},
         {},
         {"Drinks", "Soup", "[Fish]", "Mains"},
         2},
        {"the last row's next tab",
         {full, {"Ice"}},
         Yes,
         {"Jam"},
         {Row(full), Row({"Ice", "Jam"})},
         {"Sub Menu 1/1", "Sub Menu 1/2", "Other/1", "Jam/1"},
         {},
         {"Ice", "[Jam]"},
         1},
        {"No",
         {{"Drinks"}},
         No,
         {},
         {Row({"Drinks"})},
         {"Sub Menu 1/1", "Sub Menu 1/2", "Other/1"},
         {kCancelled},
         {"[Drinks]"},
         0},
        {"Cancel",
         {{"Drinks"}},
         Yes,
         {kCancel},
         {Row({"Drinks"})},
         {"Sub Menu 1/1", "Sub Menu 1/2", "Other/1"},
         {kCancelled},
         {"[Drinks]"},
         1},
        {"a placeholder still free somewhere",
         {{"Drinks"}, {"Ice"}},
         Yes,
         {"Sub Menu 5"},
         {Row({"Drinks"}), Row({"Ice"})},
         {"Sub Menu 1/1", "Sub Menu 1/2", "Other/1"},
         {kNameUsed},
         {"[Drinks]"},
         1},
        {"a name differing in case only",
         {{"Drinks"}},
         Yes,
         {"drinks"},
         {Row({"Drinks", "drinks"})},
         {"Sub Menu 1/1", "Sub Menu 1/2", "Other/1", "drinks/1"},
         {},
         {"Drinks", "[drinks]"},
         1},
        {"a full row appends one",
         {full},
         Yes,
         {"Ice"},
         {Row(full), Row({"Ice"})},
         {"Sub Menu 1/1", "Sub Menu 1/2", "Other/1", "Ice/1"},
         {},
         {"[A]", "B", "C", "D", "E", "F", "G", "H"},
         1},
        {"a full row, No",
         {full},
         No,
         {},
         {Row(full)},
         {"Sub Menu 1/1", "Sub Menu 1/2", "Other/1"},
         {kCancelled},
         {"[A]", "B", "C", "D", "E", "F", "G", "H"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetTabRows(c.rows);
        ClearPages();
        // Two pages under the placeholder show that naming the first tab takes all its pages
        // along. "Other" belongs to no tab and must stay untouched. Where the first tab has a name
        // already, the placeholder's pages stay as they are too.
        AddPage("Sub Menu 1", 1);
        AddPage("Sub Menu 1", 2);
        AddPage("Other", 1);
        // Opened after the tables are written: Open unloads an editor left from the case before,
        // so that this one starts from the new rows.
        Open();
        questions.clear();
        prompts.clear();
        // The answers are set up before the click, because the boxes come up and are answered
        // while the click is still being handled.
        if (c.reply != NoQuestion) AnswerYesNo(c.reply == Yes);
        Answer(c.answers);
        Click("Label5");
        EXPECT_EQ(StoredTabRows(), c.storedRows);
        EXPECT_EQ(StoredPages(), PagesEverywhere(c.pages));
        // Messages also empties the record, so it is read once here and the next case starts with
        // none.
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(prompts.size(), c.prompts);
        // The flag is global: left set after a Cancel, it would outlive the operation that was
        // cancelled.
        EXPECT_FALSE(InputBoxCancelled);
        EXPECT_EQ(ShownTabs(), c.shown);
        if (c.reply != NoQuestion) {
            // Comparing the whole list also checks that the question came up exactly once.
            EXPECT_EQ(questions, QStringList{"Would you like to create another sub-menu?"});
        }
        // The wording shows which way was taken: the first text is for renaming the placeholder of
        // a new menu, the second for a further sub-menu.
        for (const QString& p : prompts)
            EXPECT_EQ(p, c.reply == NoQuestion ? "Enter the new name of the Sub-Menu:"
                                               : "Enter the name of the new Sub-Menu:");
        // The new sub-menu is the one shown, at page 1.
        if (c.messages.isEmpty()) {
            // Text5 holds the number of the page shown.
            EXPECT_EQ(E().Text5->text(), "1");
        }
    }
}

// The first sub-menu of a menu named where the page tables hold no page of
// its placeholder (another register sharing the file took it, the menu's
// last sub-menu was deleted, or the tab table was empty), and a sub-menu
// renamed whose pages went: the name gets its page 1, and a button set on it
// is stored.
TEST_P(AddSubMenu, NamingASubMenuMakesItsFirstPageSoThatItsButtonsAreStored) {
    const struct {
        const char* name;
        QList<QStringList> rows;  // none: the tab table empty
        QStringList pages;        // before, in every page table
        // Presses Delete Last SubMenu before the Add. With "Soup" gone and "Other/1" left in the
        // tables, the freed tab is a placeholder without a page, which is the state to be tested.
        bool deleteLastFirst;
        const char* button;  // Add, or Edit with tab 2 pressed
        const char* answer;
        // Pages found under the old name are renamed first, and page 1 is added if it is still
        // lacking. With "Sub Menu 1/2" alone stored, the rename gives "Food/2" and the added page
        // follows it: "Food/2", "Food/1". With "Sub Menu 1/1" the rename is enough and nothing is
        // added.
        QStringList pagesAfter;
    } cases[] = {
        {"another register's sub-menu in the pages", {{}}, {"Drinks/1"}, false, "Label5", "Food", {"Drinks/1", "Food/1"}},
        {"after the lone sub-menu was deleted",
         {{"Soup"}},
         {"Soup/1", "Other/1"},
         true,
         "Label5",
         "Food",
         {"Other/1", "Food/1"}},
        {"the free tabs the load wrote", {}, {"Other/1"}, false, "Label5", "Food", {"Other/1", "Food/1"}},
        {"the placeholder's page 2 only", {{}}, {"Sub Menu 1/2"}, false, "Label5", "Food", {"Food/2", "Food/1"}},
        {"the placeholder's own pages", {{}}, {"Sub Menu 1/1"}, false, "Label5", "Food", {"Food/1"}},
        {"a renamed sub-menu whose pages went",
         {{"Drinks", "Fish"}},
         {"Drinks/1"},
         false,
         "Label38",
         "Trout",
         {"Drinks/1", "Trout/1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No rows at all differs from one row of placeholders: here the editor finds the table
        // empty and writes the free tabs itself while it loads.
        if (c.rows.isEmpty())
            Tabs(QStringLiteral("DELETE FROM %1").arg(QLatin1String(Kind().tabTable)));
        else
            SetTabRows(c.rows);
        SetPages(c.pages);
        Open();
        if (c.deleteLastFirst) {
            AnswerYesNo(true);
            Click("Label30");
            // Reading the message here also clears it, so that the check for no messages further
            // down covers just the naming and the stamping.
            ASSERT_EQ(Messages(), QStringList{kDeleted});
        }
        // Wrapped so that the texts are compared; == on two const char pointers would compare
        // addresses.
        if (QLatin1String(c.button) == QLatin1String("Label38")) ClickTab(2);
        Answer({c.answer});
        Click(c.button);
        EXPECT_EQ(StoredPages(), PagesEverywhere(c.pagesAfter));
        // A button set on the new name's first page is stored.
        for (int slot = 1; slot <= 8; ++slot)
            if (Label(QStringLiteral("LblCom%1").arg(TabNumber(slot)))->text() == QLatin1String(c.answer)) ClickTab(slot);
        // The tab was looked up by its caption because after Edit the first tab is pressed and not
        // the renamed one. If the new name is not the current sub-menu, the button would land on
        // another one's page, so the case stops here.
        ASSERT_EQ(E().MainSubMenu, c.answer);
        E().Text1->setText("7001");
        // Slot 3 takes the text put into Text1 just before, which is why button3 is read back.
        Click("ImgCom3");
        EXPECT_TRUE(Messages().isEmpty());
        auto t = OpenSetup2();
        // Read from the table and not from the screen: a stamp on a page without a row could show
        // its caption and still store nothing.
        EXPECT_EQ(t.db()
                      .SelectValue("SELECT button3 FROM " + CaptionTable() + " WHERE Menu = ?1 AND Page = 1",
                                   {QString::fromLatin1(c.answer)})
                      .toString(),
                  "7001");
    }
}

// The quick menu's tabs are the register's own, its pages shared: a second
// register names its first sub-menu after the first register named its own,
// sets a button on it, and its main screen shows that button.
class QuickMenuOfTwoRegisters : public MenuEditorTest {
protected:
    // Stamps `caption` on slot `slot` of the page shown.
    static void SetButton(int slot, const QString& caption) {
        // The caption must be in Text1 before the click, as the click on the slot is what stamps
        // it.
        E().Text1->setText(caption);
        Click(QStringLiteral("ImgCom%1").arg(slot));
    }
};

TEST_P(QuickMenuOfTwoRegisters, ASecondRegistersFirstSubMenuCanBeFilled) {
    // Made absolute while the first register's data folder is still set; the second register's
    // setup is pointed at this path below.
    const QString sharedFile = QFileInfo(MapFixedPath(QString::fromLatin1(LocalDatabaseFile))).absoluteFilePath();
    Open();
    Answer({"Drinks"});
    Click("Label5");
    SetButton(1, "COLA");

    // The second register: a data folder of its own, the first one's file shared.
    E().Unload();
    // The first register's screens and connections go before the folder is switched, so that
    // nothing opened on its files is carried over into the second register.
    ResetScreens();
    CloseAllConnections();
    // Removed with its files at the end of the test, when this object goes out of scope.
    QTemporaryDir second;
    SetDataFolder(second.path());
    InitialiseDataFolder();
    // Both registers run in this one process, so the globals the first one set have to be reset
    // before the second one starts.
    ResetGlobals();
    {
        // The block ends the handle's life before the main screen starts. The path has to be
        // stored by then, as DatabasePath is checked against it right after the start.
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue("databasepath", sharedFile);
        t->Update();
    }
    StartMainScreenWithoutPasswords();
    // Without this the second register might work on a file of its own, and the checks below would
    // say nothing about shared pages.
    ASSERT_EQ(QFileInfo(MapFixedPath(DatabasePath)).absoluteFilePath(), sharedFile);
    Open();
    // No Yes/No answer is set up: the second register's own tab row has no name yet, although the
    // shared file already holds pages of "Drinks".
    Answer({"Food"});
    Click("Label5");
    SetButton(2, "7001");
    EXPECT_TRUE(Messages().isEmpty());
    // "Drinks" is missing here because the tab row is read from the second register's own table.
    EXPECT_EQ(StoredTabRows(), QStringList{Row({"Food"})});
    {
        auto t = OpenSetup2();
        // Each row is joined into one text. "Food/1/Button1/7001" shows that the new page got its
        // own placeholders and not the other register's "COLA", and that the "Drinks" row was left
        // alone.
        EXPECT_EQ(RowTexts(t.db(), "SELECT Menu || '/' || Page || '/' || button1 || '/' || button2 FROM Setup2 "
                                   "ORDER BY rowid"),
                  QStringList({"Drinks/1/COLA/Button2", "Food/1/Button1/7001"}));
    }
    Click("Label2");  // " Main Menu"
    EXPECT_EQ(MainScreenControlAs<QLabel>("LblCom91")->text(), "Food");
    // The quick menu's second slot is the button numbered 6 on the main screen.
    EXPECT_EQ(MainScreenControlAs<QLabel>("LblCom6")->text(), "7001");
    // isHidden tells whether the control itself was hidden, so the answer does not depend on its
    // window being on the screen.
    EXPECT_FALSE(MainScreenControl("ImgCom6")->isHidden());
    // Closed by hand while the second folder still exists, since it is deleted when the test
    // returns.
    ResetScreens();
    CloseAllConnections();
}

// Two registers changing the order menu's shared tabs at once: while this
// register asks for a name, the other one changes what the question rested
// on. Nothing of this register's operation stays, and it says why.
class SubMenusOfTwoRegisters : public MenuEditorTest {};

TEST_P(SubMenusOfTwoRegisters, WhatAnotherRegisterChangedWhileTheNameWasAskedUndoesTheOperation) {
    const QStringList full = {"A", "B", "C", "D", "E", "F", "G", "H"};
    const struct {
        const char* name;
        QList<QStringList> rows;
        QString page;  // before, in every page table
        // Whether Add asks Yes/No before the name. It also picks the name typed below: "Fish" for
        // a further sub-menu, "Food" for the first one of a new menu.
        bool question;
        // Statements on the tab table. The row inserted with button1 alone is expected back as
        // Row({"Fish"}), its other tabs filled by the columns' defaults.
        QStringList tabsMeanwhile;
        QString pagesMeanwhile;  // for each page table, "%1" its name
        // Exactly what the other register left: neither a tab nor a page of this register's
        // operation may be among it.
        QStringList storedRows;
        QStringList pagesAfter;
        QString message;
    } cases[] = {
        {"the free tab taken",
         {{"Drinks"}},
         "Drinks/1",
         true,
         {"UPDATE SubMenuButtons SET button2 = 'Soup'"},
         "INSERT INTO %1 (Menu, Page) VALUES ('Soup', 1)",
         {Row({"Drinks", "Soup"})},
         {"Drinks/1", "Soup/1"},
         "Error: Another register has just put \"Soup\" into this tab: \"Fish\" was not added. Please add it again."},
        {"the tab before it renamed",
         {{"Drinks"}},
         "Drinks/1",
         true,
         {"UPDATE SubMenuButtons SET button1 = 'Wine'"},
         "UPDATE %1 SET Menu = 'Wine'",
         {Row({"Wine"})},
         {"Wine/1"},
         "Error: The tab row of \"Drinks\" was changed on another register meanwhile: \"Fish\" was not added. "
         "Please add it again."},
        {"the name taken in a new row",
         {full},
         "A/1",
         true,
         {"INSERT INTO SubMenuButtons (button1) VALUES ('Fish')"},
         "INSERT INTO %1 (Menu, Page) VALUES ('Fish', 1)",
         {Row(full), Row({"Fish"})},
         {"A/1", "Fish/1"},
         "Error: There is a button with the same name already!"},
        {"a new menu named there first",
         {{}},
         "Sub Menu 1/1",
         false,
         {"UPDATE SubMenuButtons SET button1 = 'Drinks'"},
         "UPDATE %1 SET Menu = 'Drinks'",
         {Row({"Drinks"})},
         {"Drinks/1"},
         "Error: The tab \"Sub Menu 1\" was changed on another register meanwhile: it was not renamed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetTabRows(c.rows);
        ClearPages();
        // Just the menu's name is taken from the text; the page added is page 1.
        AddPage(c.page.section('/', 0, 0), 1);
        Open();
        if (c.question) AnswerYesNo(true);
        // Runs while the name box is open, after the editor has chosen the tab and before it
        // writes. The tabs are changed first, then the name is typed and the box answered, so the
        // editor has to notice the change when it comes to write.
        WhenModal(QStringLiteral("Form43"), [&c](Screen& s) {
            for (const QString& sql : c.tabsMeanwhile) Tabs(sql);
            for (const QString& table : Kind().pageTables) Shared(c.pagesMeanwhile.arg(table));
            auto& box = static_cast<InputBoxScreen&>(s);
            box.Text1->setText(c.question ? "Fish" : "Food");
            box.ImgCom72_Click();
        });
        Click("Label5");
        EXPECT_EQ(StoredTabRows(), c.storedRows);
        EXPECT_EQ(StoredPages(), PagesEverywhere(c.pagesAfter));
        EXPECT_EQ(Messages(), QStringList{c.message});
        // The editor starts over on the menu as it now stands.
        EXPECT_EQ(ShownTabs().value(0), "[" + c.storedRows.value(0).section('|', 0, 0) + "]");
    }
}

// While this register asks whether to delete the last sub-menu, the other
// one changes the tabs: only the sub-menu that was last when the question
// was asked goes, and only while it is still the last one.
TEST_P(SubMenusOfTwoRegisters, DeleteLastTakesOnlyTheSubMenuLastWhenAsked) {
    const QStringList full = {"A", "B", "C", "D", "E", "F", "G", "H"};
    // The message names the tab that was last when the question was asked, so after a rename from
    // "B" to "Bread" it still says "B".
    const auto changed = [](const QString& name) {
        return "Error: The last tab, \"" + name + "\", was changed on another register meanwhile: nothing was deleted.";
    };
    const struct {
        const char* name;
        QList<QStringList> rows;
        QStringList pages;           // before, in every page table
        // Just the last tab counts. Renaming "A" in the first row while "C" is the last one does
        // not stop the delete: "C" goes, and its row with it. A tab or row added behind the last
        // one does stop it, as does a rename of the last one.
        QStringList tabsMeanwhile;
        QStringList pagesMeanwhile;  // for each page table, "%1" its name
        QStringList storedRows;
        QStringList pagesAfter;
        QString message;
        QStringList shown;
    } cases[] = {
        {"a sub-menu added after it",
         {{"A", "B"}},
         {"A/1", "B/1"},
         {"UPDATE SubMenuButtons SET button3 = 'Soup'"},
         {"INSERT INTO %1 (Menu, Page) VALUES ('Soup', 1)"},
         {Row({"A", "B", "Soup"})},
         {"A/1", "B/1", "Soup/1"},
         changed("B"),
         {"[A]", "B", "Soup"}},
        {"a row added after it",
         {full},
         {"A/1", "H/1"},
         {"INSERT INTO SubMenuButtons (button1) VALUES ('Soup')"},
         {"INSERT INTO %1 (Menu, Page) VALUES ('Soup', 1)"},
         {Row(full), Row({"Soup"})},
         {"A/1", "H/1", "Soup/1"},
         changed("H"),
         {"[A]", "B", "C", "D", "E", "F", "G", "H"}},
        {"renamed",
         {{"A", "B"}},
         {"A/1", "B/1"},
         {"UPDATE SubMenuButtons SET button2 = 'Bread'"},
         {"UPDATE %1 SET Menu = 'Bread' WHERE Menu = 'B'"},
         {Row({"A", "Bread"})},
         {"A/1", "Bread/1"},
         changed("B"),
         {"[A]", "Bread"}},
        {"deleted there first",
         {{"A", "B"}},
         {"A/1", "B/1"},
         {"UPDATE SubMenuButtons SET button2 = 'Sub Menu 2'"},
         {"DELETE FROM %1 WHERE Menu = 'B'"},
         {Row({"A"})},
         {"A/1"},
         changed("B"),
         {"[A]"}},
        {"a new menu's first sub-menu named there",
         {{}},
         {"Sub Menu 1/1"},
         {"UPDATE SubMenuButtons SET button1 = 'Drinks'"},
         {"UPDATE %1 SET Menu = 'Drinks'"},
         {Row({"Drinks"})},
         {"Drinks/1"},
         changed("Sub Menu 1"),
         {"[Drinks]"}},
        {"a tab of another row renamed: the last one goes",
         {{"A", "B"}, {"C"}},
         {"A/1", "B/1", "C/1"},
         {"UPDATE SubMenuButtons SET button1 = 'Z' WHERE button1 = 'A'"},
         {"UPDATE %1 SET Menu = 'Z' WHERE Menu = 'A'"},
         {Row({"Z", "B"})},
         {"Z/1", "B/1"},
         kDeleted,
         {"[Z]", "B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetTabRows(c.rows);
        SetPages(c.pages);
        Open();
        // The other register's work is done while the question is open, and then it is answered
        // Yes: this is the time between choosing the last tab and deleting it.
        WhenModal(QStringLiteral("Form44"), [&c](Screen& s) {
            for (const QString& sql : c.tabsMeanwhile) Tabs(sql);
            for (const QString& sql : c.pagesMeanwhile)
                for (const QString& table : Kind().pageTables) Shared(sql.arg(table));
            static_cast<Form44&>(s).ImgCom1_Click();  // Yes
        });
        Click("Label30");
        // Where the delete is refused, these are the other register's rows unchanged.
        EXPECT_EQ(StoredTabRows(), c.storedRows);
        EXPECT_EQ(StoredPages(), PagesEverywhere(c.pagesAfter));
        EXPECT_EQ(Messages(), QStringList{c.message});
        EXPECT_EQ(ShownTabs(), c.shown);
    }
}

class EditSubMenu : public MenuEditorTest {};

TEST_P(EditSubMenu, EditRenamesThePressedTabAndAllItsPages) {
    const struct {
        const char* name;
        QStringList answers;
        QStringList storedRows;
        QStringList pages;
        QStringList messages;
        QStringList shown;
        // Page 3 stays when nothing was renamed; a rename starts over at page 1 of the first tab.
        const char* page;  // the page shown after
    } cases[] = {
        {"Cancel",
         {kCancel},
         {Row({"Drinks", "Fish"}), Row({"Ice", "Sub Menu 2", "Fish"})},
         {"Fish/1", "Fish/2", "Fish/3", "Fish /1", "FISH/1", "Drinks/1"},
         {kCancelled},
         {"Drinks", "[Fish]"},
         "3"},
        {"the same name",
         {"Fish"},
         {Row({"Drinks", "Fish"}), Row({"Ice", "Sub Menu 2", "Fish"})},
         {"Fish/1", "Fish/2", "Fish/3", "Fish /1", "FISH/1", "Drinks/1"},
         {kNameUsed},
         {"Drinks", "[Fish]"},
         "3"},
        {"blanks asked again, then a case-only variant",
         {"", "  ", " fish "},
         {Row({"Drinks", "fish"}), Row({"Ice", "Sub Menu 2", "Fish"})},
         {"fish/1", "fish/2", "fish/3", "Fish /1", "FISH/1", "Drinks/1"},
         {},
         {"[Drinks]", "fish"},
         "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Another row holds the name in another slot: only the slot edited changes.
        SetTabRows({{"Drinks", "Fish"}, {"Ice", "Sub Menu 2", "Fish"}});
        ClearPages();
        for (int page = 1; page <= 3; ++page) AddPage("Fish", page);
        // This name and the next differ from "Fish" by a trailing blank or by case alone. They
        // must keep their pages, so the rename has to match the stored name exactly.
        AddPage("Fish ", 1);
        AddPage("FISH", 1);
        AddPage("Drinks", 1);
        Open();
        ClickTab(2);
        // Puts the editor on page 3 without pressing the arrow. The number is kept in the field
        // and in the text box, so both are set.
        E().mainMenuNum = 3;
        E().Text5->setText("3");
        prompts.clear();
        Answer(c.answers);
        Click("Label38");
        EXPECT_EQ(StoredTabRows(), c.storedRows);
        EXPECT_EQ(StoredPages(), PagesEverywhere(c.pages));
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(ShownTabs(), c.shown);
        EXPECT_EQ(E().Text5->text(), c.page);
        // As many boxes as answers: each blank one was asked again, and nothing was asked after
        // the last.
        EXPECT_EQ(prompts.size(), c.answers.size());
        EXPECT_FALSE(InputBoxCancelled);
    }
}

TEST_P(EditSubMenu, ATabOfALaterRowIsRenamedInItsOwnRowAndTheFirstRowComesBack) {
    SetTabRows({{"Drinks"}, {"Ice", "Jam"}});
    Open();
    // The arrow goes on to the second tab row, so tab 2 is then "Jam" and not the first row's
    // placeholder.
    Click("ImgCom87");
    ClickTab(2);
    Answer({"Honey"});
    // A second control for Edit: it renames just as Label38 does in the test before.
    Click("ImgCom800");
    EXPECT_EQ(StoredTabRows(), QStringList({Row({"Drinks"}), Row({"Ice", "Honey"})}));
    EXPECT_EQ(ShownTabs(), QStringList{"[Drinks]"});
    EXPECT_EQ(E().MainSubMenu, "Drinks");
    // Back to the second row, to see the new name on the screen as well as in the table.
    Click("ImgCom87");
    EXPECT_EQ(ShownTabs(), QStringList({"[Ice]", "Honey"}));
}

TEST_P(EditSubMenu, WithNoTabPressedEditAsksNothing) {
    SetTabRows({{}});
    Open();
    // No answer is set up for an input box, as none may come up while no tab is pressed.
    Click("Label38");
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(StoredTabRows(), QStringList{Row({})});
}

class DeleteLastSubMenu : public MenuEditorTest {};

TEST_P(DeleteLastSubMenu, TheLastUsedTabOfTheLastRowGoesWithItsPages) {
    const struct {
        const char* name;
        QList<QStringList> rows;
        QStringList pages;  // before, in every page table
        Reply reply;
        // A lone sub-menu in the only row turns back into a placeholder and the row stays, while a
        // later row goes when its only tab does. In "a gap" the tab "E" in slot 5 is the last one
        // used, and the row left is Row({"A"}).
        QStringList storedRows;
        // The page tables are not left empty. When all their pages belong to the deleted sub-menu,
        // its last one is kept under the placeholder's name: "Drinks/1" to "Drinks/3" leave "Sub
        // Menu 1/3". With "Other/1" present, all pages of "Drinks" go.
        QStringList pagesAfter;
        QStringList shown;
    } cases[] = {
        {"a new menu", {{}}, {"Sub Menu 1/1"}, Yes, {Row({})}, {"Sub Menu 1/1"}, {}},
        {"a lone sub-menu, other pages there",
         {{"Drinks"}},
         {"Drinks/1", "Other/1", "Drinks/2"},
         Yes,
         {Row({})},
         {"Other/1"},
         {}},
        {"a lone sub-menu, its own pages only",
         {{"Drinks"}},
         {"Drinks/1", "Drinks/2", "Drinks/3"},
         Yes,
         {Row({})},
         {"Sub Menu 1/3"},
         {}},
        {"the last row's only tab",
         {{"A", "B"}, {"Drinks"}},
         {"Drinks/1", "A/1", "Drinks/2"},
         Yes,
         {Row({"A", "B"})},
         {"A/1"},
         {"[A]", "B"}},
        {"three used, names alike kept",
         {{"A", "B", "Fish"}},
         {"Fish/1", "fish/1", "Fish /1", "A/1"},
         Yes,
         {Row({"A", "B"})},
         {"fish/1", "Fish /1", "A/1"},
         {"[A]", "B"}},
        {"a gap",
         {{"A", "Sub Menu 2", "Sub Menu 3", "Sub Menu 4", "E"}},
         {"E/1", "A/1"},
         Yes,
         {Row({"A"})},
         {"A/1"},
         {"[A]"}},
        {"No", {{"A", "B"}}, {"B/1", "A/1"}, No, {Row({"A", "B"})}, {"B/1", "A/1"}, {"A", "[B]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetTabRows(c.rows);
        SetPages(c.pages);
        Open();
        // The first row's last tab is selected: what goes is still the last row's.
        ClickTab(c.rows.first().size() > 1 ? 2 : 1);
        questions.clear();
        AnswerYesNo(c.reply == Yes);
        Click("Label30");
        // Asked in each case, even on a new menu where no tab has a name.
        EXPECT_EQ(questions, QStringList{"Are you sure you want to delete this item ?"});
        EXPECT_EQ(StoredTabRows(), c.storedRows);
        EXPECT_EQ(StoredPages(), PagesEverywhere(c.pagesAfter));
        // Unlike Add, a No here brings no message about a cancelled operation.
        EXPECT_EQ(Messages(), c.reply == Yes ? QStringList{kDeleted} : QStringList());
        EXPECT_EQ(ShownTabs(), c.shown);
    }
}

class FailedWrite : public MenuEditorTest {};

TEST_P(FailedWrite, AWriteThatFailsHalfWayLeavesBothFilesAsTheyWere) {
    SetTabRows({{"Drinks", "Fish"}});
    ClearPages();
    AddPage("Fish", 1);
    AddPage("Fish", 2);
    // Taken before the triggers are made; both cases must end with exactly these rows and pages.
    const QStringList rows = StoredTabRows();
    const QStringList pages = StoredPages();
    // The last page table refuses the rename of a second page and any new
    // page: the rows written before in the same operation must go again.
    const QString last = Kind().pageTables.last();
    // Page 1 may still be renamed and page 2 is refused. RAISE(ABORT) undoes just the failing
    // statement, so what earlier statements wrote has to be rolled back by the editor. For the
    // order menu the last table is Setup5, with Setup3 and Setup4 written before it.
    Shared("CREATE TRIGGER RefuseRename BEFORE UPDATE ON " + last +
           " WHEN NEW.Page = 2 BEGIN SELECT RAISE(ABORT, 'the page table is locked'); END");
    // Meets the added sub-menu, whose new page is an insert; the tab named for it must not stay
    // behind.
    Shared("CREATE TRIGGER RefuseNew BEFORE INSERT ON " + last +
           " BEGIN SELECT RAISE(ABORT, 'the page table is locked'); END");
    const struct {
        const char* name;
        const char* button;
        Reply reply;
        const char* answer;
    } cases[] = {
        {"a rename", "Label38", NoQuestion, "Trout"},
        {"an added sub-menu", "Label5", Yes, "Soup"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables are not set up again between the cases: the first one must leave them
        // unchanged, so the second starts from the same data.
        Open();
        // "Fish" is the tab to rename, and pressing the second tab lets the check at the end show
        // that the editor went back to the first.
        ClickTab(2);
        if (c.reply == Yes) AnswerYesNo(true);
        Answer({c.answer});
        Click(c.button);
        const QStringList shown = Messages();
        // Stops here unless there is one message, since the next lines read the first entry.
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith("Error: ")) << shown[0].toStdString();
        // The trigger's own text has to reach the user, which also shows that the write failed for
        // the reason set up here and not for another.
        EXPECT_TRUE(shown[0].contains("the page table is locked")) << shown[0].toStdString();
        EXPECT_EQ(StoredTabRows(), rows);
        EXPECT_EQ(StoredPages(), pages);
        // The editor starts over on its first row.
        EXPECT_EQ(ShownTabs(), QStringList({"[Drinks]", "Fish"}));
        EXPECT_EQ(E().MainSubMenu, "Drinks");
    }
}

// Runs each test of the suite once for each editor, with EditorName supplying the ending, as in
// MenuEditors/AddSubMenu.<test>/Form37.
INSTANTIATE_TEST_SUITE_P(MenuEditors, AddSubMenu, testing::Values(&kQuickEditor, &kOrderEditor), EditorName);
INSTANTIATE_TEST_SUITE_P(MenuEditors, EditSubMenu, testing::Values(&kQuickEditor, &kOrderEditor), EditorName);
INSTANTIATE_TEST_SUITE_P(MenuEditors, DeleteLastSubMenu, testing::Values(&kQuickEditor, &kOrderEditor), EditorName);
INSTANTIATE_TEST_SUITE_P(MenuEditors, FailedWrite, testing::Values(&kQuickEditor, &kOrderEditor), EditorName);
// The order editor alone, because the cases write to SubMenuButtons by name, the table the
// registers share.
INSTANTIATE_TEST_SUITE_P(MenuEditors, SubMenusOfTwoRegisters, testing::Values(&kOrderEditor), EditorName);
// The quick editor alone: the test relies on each register having its own tab row, and reads
// Setup2 directly.
INSTANTIATE_TEST_SUITE_P(MenuEditors, QuickMenuOfTwoRegisters, testing::Values(&kQuickEditor), EditorName);

}  // namespace
}  // namespace qv::test
