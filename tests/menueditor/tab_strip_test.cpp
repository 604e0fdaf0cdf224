// Both menu editors' load, captions, tab strip and page display, and the way
// back to the main screen.

#include <QFile>
#include <QGroupBox>

#include "menu_editor_fixture.h"
#include "menueditor/menu_editor_openers.h"
#include "support/main_screen_access.h"
#include "ui/language.h"

namespace qv::test {
namespace {

// Runs each test here against both menu editors, told apart through Kind(), where 17 slots mean
// the quick editor. A test first seeds the tab rows and page rows, then opens the editor, whose
// load picks the first row, its first slot and page 1. From there it clicks controls, or sets
// MainSubMenu and mainMenuNum and calls ShowMenuPage(), and compares the tabs, captions, pictures
// and page number shown. In lists of shown tabs, square brackets mark the selected one.
class EditorLoad : public MenuEditorTest {};

// The phrases are in the table in all three rounds, so the two English rounds prove that the table
// is passed over and not merely empty. "english " and " ENGLISH" must count as English despite
// their blanks and case.
TEST_P(EditorLoad, EnglishInAnyCaseKeepsTheTextsAnotherLanguageSetsTwelvePhrases) {
    // This list, the phrases and the English texts are matched by index, so an entry added to one
    // needs its partner at the same place in the others, and the loop's 12 raised. Index 6, for
    // example, ties Text1 to "O.OB" and "Order Button".
    const char* controls[] = {"Frame4", "Label38", "Label5", "Frame1",  "Label3",  "Label4",
                              "Text1",  "Label30", "Label1", "Label39", "Label19", "Label2"};
    const char* phrases[] = {"S.SUBMENUS", "DtoE.edit", "AtoB.Add", "C.Click",      "S.SFP",    "AtoB.ButtonText",
                             "O.OB",       "DtoE.DLS",  "DtoE.DLP", "S.SelectFile", "C.Cancel", "KtoN.MainMenu"};
    for (const char* phrase : phrases) PhraseTable.insert(phrase, QStringLiteral("de ") + phrase);
    // Whatever is neither a group box nor a line edit is cast to a label unchecked, so a control
    // of another type needs its own branch before that.
    auto text = [](const char* name) {
        QWidget* c = E().Control(name);
        if (auto* frame = qobject_cast<QGroupBox*>(c)) return frame->title();
        if (auto* box = qobject_cast<QLineEdit*>(c)) return box->text();
        return static_cast<QLabel*>(c)->text();
    };
    // Of the twelve texts only this one differs between the two editors.
    const QString frame1 = Kind().slotCount == 17 ? "Click on a Button to the top to have these values applied"
                                                  : "Click a Button to the side to apply these values";
    const QStringList english = {"SUB-MENUS",
                                 "Edit",
                                 "Add",
                                 frame1,
                                 "Selected File/Picture :",
                                 "Button Text :",
                                 "Order Button",
                                 "Delete Last SubMenu",
                                 "Delete Last Page",
                                 " Select File",
                                 "Cancel",
                                 " Main Menu"};
    for (const char* language : {"english ", " ENGLISH", "Deutsch"}) {
        SCOPED_TRACE(language);
        LanguageName = language;
        Open();
        for (int i = 0; i < 12; ++i) {
            const QString expected = LanguageName == "Deutsch" ? QStringLiteral("de ") + phrases[i] : english[i];
            EXPECT_EQ(text(controls[i]), expected) << controls[i];
        }
        // The load of an open screen puts the phrase back into the button text.
        E().Text1->setText("7001");
        E().Text18->setText("/tmp/a.png");
        // The answer has to be in place before the click that raises the question. Label30 is the
        // control captioned "Delete Last SubMenu" in English, and its click makes the open screen
        // load again.
        AnswerYesNo(true);
        Click("Label30");
        EXPECT_EQ(E().Text1->text(), LanguageName == "Deutsch" ? "de O.OB" : "7001");
        // No phrase belongs to Text18, so the path typed into it outlives the load in every
        // language.
        EXPECT_EQ(E().Text18->text(), "/tmp/a.png");
    }
}

// Slot n counts as free only when it holds exactly "Sub Menu n". So "sub menu 2" in slot 2 is a
// used tab because of its case, "Sub Menu 3 " because of its blank, and "Sub Menu 2" in slot 4
// because it is slot 2's placeholder.
TEST_P(EditorLoad, UsedTabsAreThoseNotHoldingTheirOwnPlaceholder) {
    const struct {
        const char* name;
        QStringList row;
        QStringList shown;
        bool arrows;
        const char* subMenu;
    } cases[] = {
        {"a new menu", {}, {}, false, "Sub Menu 1"},
        {"one name", {"Drinks"}, {"[Drinks]"}, true, "Drinks"},
        {"case, a blank and another slot's placeholder",
         {"Drinks", "sub menu 2", "Sub Menu 3 ", "Sub Menu 2"},
         {"[Drinks]", "sub menu 2", "Sub Menu 3 ", "Sub Menu 2"},
         true,
         "Drinks"},
        {"slot 1 free", {"Sub Menu 1", "Soup"}, {"Soup"}, true, "Sub Menu 1"},
        {"a gap", {"Drinks", "Sub Menu 2", "Soup"}, {"[Drinks]", "Soup"}, true, "Drinks"},
        {"blanks kept", {" Soup "}, {"[ Soup ]"}, true, " Soup "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second row is there in every case, so the missing arrows of the new menu come from
        // its first row having no used tab, not from a lack of rows.
        SetTabRows({c.row, {"Later"}});
        Open();
        EXPECT_EQ(ShownTabs(), c.shown);
        EXPECT_EQ(TabArrows(), c.arrows);
        // The load selects slot 1 even when it is free. With "Soup" in slot 2 alone, the sub-menu
        // is "Sub Menu 1" and no shown tab carries brackets.
        EXPECT_EQ(E().MainSubMenu, c.subMenu);
        EXPECT_EQ(E().mainMenuNum, 1);
        EXPECT_EQ(E().Text5->text(), "1");
    }
}

// With no row at all, the load itself stores one holding the eight placeholders. With a page table
// gone, it reports one error naming that table and the editor stays closed.
TEST_P(EditorLoad, AnEmptyTabTableStartsAsANewMenuAndAMissingTableKeepsTheEditorClosed) {
    SetTabRows({});
    Open();
    EXPECT_TRUE(E().IsLoaded());
    EXPECT_EQ(StoredTabRows(), QStringList{"Sub Menu 1|Sub Menu 2|Sub Menu 3|Sub Menu 4|Sub Menu 5|Sub Menu 6|"
                                           "Sub Menu 7|Sub Menu 8"});
    EXPECT_EQ(ShownTabs(), QStringList());
    // The editor is closed first, so that the next opening is a fresh load that meets the missing
    // table.
    E().Unload();

    Shared("ALTER TABLE " + Kind().pageTables.last() + " RENAME TO Hidden");
    E().OpenEditor();
    EXPECT_FALSE(E().IsLoaded());
    const QStringList shown = Messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Error: ")) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(Kind().pageTables.last())) << shown[0].toStdString();
}

class PageDisplay : public MenuEditorTest {};

// A page is found by its exact name: "drinks" and "Drinks " are tabs of their own without page
// rows and must not pick up the captions of "Drinks".
TEST_P(PageDisplay, ThePageShowsItsFirstRowExactlyAsStored) {
    const QString picture = WritePicture("cola.png");
    const QString gone = WritePicture("gone.png");
    QFile::remove(gone);
    // The name ends in .png but the content is text, so a check of the extension or of the file's
    // existence would not be enough to pass.
    const QString text = Folder() + "/pics/notes.png";
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    const int last = Kind().slotCount;
    const struct {
        const char* name;
        QString menu;  // the tab's name; the page rows are "Drinks"
        QStringList captions;
        QList<bool> pictures;  // slots 1, 2, 3, 4 and the last
    } cases[] = {
        {"defaults", "Plain", PageOf({}), {false, false, false, false, false}},
        {"captions and pictures", "Drinks", PageOf({{1, "COLA"}, {last, " TEA "}}), {true, false, false, false, true}},
        {"a name in another case", "drinks", PageOf({}), {false, false, false, false, false}},
        {"a name with a blank", "Drinks ", PageOf({}), {false, false, false, false, false}},
    };
    SetTabRows({{"Plain", "Drinks", "drinks", "Drinks "}});
    AddPage("Plain", 1);
    AddPage("Drinks", 1, {{1, "COLA"}, {last, " TEA "}},
            {{1, picture}, {2, "none"}, {3, gone}, {4, text}, {last, picture}});
    // Only the first row of a page is ever shown.
    AddPage("Drinks", 1, {{1, "WATER"}}, {{2, picture}});
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        E().MainSubMenu = c.menu;
        E().mainMenuNum = 1;
        // No row: the grid keeps what the default page showed.
        if (c.menu != "Drinks") {
            // Going through "Plain" first clears the grid. Otherwise "drinks", which has no row,
            // would still show the COLA page left by the case before it.
            E().MainSubMenu = "Plain";
            E().ShowMenuPage();
            E().MainSubMenu = c.menu;
        }
        E().ShowMenuPage();
        EXPECT_EQ(SlotCaptions(), c.captions);
        const QList<bool> shown = {HasPicture(1), HasPicture(2), HasPicture(3), HasPicture(4), HasPicture(last)};
        EXPECT_EQ(shown, c.pictures);
        // Slots without a usable picture stay visible too.
        for (int n = 1; n <= last; ++n) EXPECT_TRUE(Visible(QStringLiteral("ImgCom%1").arg(n))) << n;
    }
    // The stored paths stay as they were.
    auto t = OpenSetup2();
    // Slot 3 holds the path whose file was removed, so a display that cleared unusable paths would
    // be caught here.
    EXPECT_EQ(t.db().SelectValue("SELECT bp3 FROM " + PictureTable(3) + " WHERE Menu = 'Drinks'").toString(), gone);
}

// Page 2 has no row, so only the page number changes, and the captions and pictures of page 1 stay
// in the grid.
TEST_P(PageDisplay, APageWithoutItsRowKeepsTheSlotsAndShowsTheNumber) {
    const QString picture = WritePicture("cola.png");
    SetTabRows({{"Drinks"}});
    AddPage("Drinks", 1, {{2, "COLA"}}, {{2, picture}});
    AddPage("Drinks", 3, {{2, "BEER"}});
    Open();
    E().mainMenuNum = 2;
    E().ShowMenuPage();
    EXPECT_EQ(E().Text5->text(), "2");
    EXPECT_EQ(SlotCaptions(), PageOf({{2, "COLA"}}));
    EXPECT_TRUE(HasPicture(2));
    if (Kind().slotCount == 24) {
        // Each table counts by itself: captions from Setup4, no Setup3 row.
        Shared("DELETE FROM Setup3 WHERE Page = 3");
        E().mainMenuNum = 3;
        E().ShowMenuPage();
        EXPECT_EQ(SlotCaptions(), PageOf({{2, "BEER"}}));
        // Page 3 was added without pictures, so the one in slot 2 can only be left over from page
        // 1.
        EXPECT_TRUE(HasPicture(2));
    }
}

class TabSelection : public MenuEditorTest {};

TEST_P(TabSelection, ATapSelectsItsTabAtPageOne) {
    SetTabRows({{"Drinks", "Soup", "Sub Menu 3", "Mains"}});
    AddPage("Soup", 1, {{1, "SOUP1"}});
    AddPage("Mains", 1, {{1, "STEAK"}});
    Open();
    // Moving off page 1 first makes the return to it visible.
    E().mainMenuNum = 3;
    ClickTab(2);
    EXPECT_EQ(ShownTabs(), QStringList({"Drinks", "[Soup]", "Mains"}));
    EXPECT_EQ(E().MainSubMenu, "Soup");
    EXPECT_EQ(E().Text5->text(), "1");
    EXPECT_EQ(SlotCaptions(), PageOf({{1, "SOUP1"}}));
    // The pressed tab's caption again: page 1 of the same sub-menu.
    E().mainMenuNum = 3;
    ClickTab(2);
    EXPECT_EQ(ShownTabs(), QStringList({"Drinks", "[Soup]", "Mains"}));
    EXPECT_EQ(E().mainMenuNum, 1);
    // TabNumber takes the slot and not the place on screen: "Mains" is in slot 4 but shows as the
    // third tab, as slot 3 is free.
    Click(QStringLiteral("ImgCom%1").arg(TabNumber(4)));
    EXPECT_EQ(ShownTabs(), QStringList({"Drinks", "Soup", "[Mains]"}));
    EXPECT_EQ(SlotCaptions(), PageOf({{1, "STEAK"}}));
}

// An arrow selects the first tab of the row it lands on, at page 1, even when it cannot move. From
// the last row, next gives "[C1]" again, and previous from the first row with A2 selected gives
// "[A1]".
TEST_P(TabSelection, TheArrowsStepThroughTheRowsWithoutWrappingAround) {
    const QList<QStringList> rows = {{"A1", "A2"}, {"B1", "B2", "B3"}, {"C1"}};
    const struct {
        const char* name;
        int rowShown;  // 0, 1, 2
        int tab;       // the tab selected before
        const char* arrow;
        QStringList shown;
    } cases[] = {
        {"next from the first", 0, 2, "ImgCom87", {"[B1]", "B2", "B3"}},
        {"next from the middle", 1, 3, "ImgCom87", {"[C1]"}},
        {"next from the last", 2, 1, "ImgCom87", {"[C1]"}},
        {"previous from the last", 2, 1, "ImgCom88", {"[B1]", "B2", "B3"}},
        {"previous from the middle", 1, 2, "ImgCom88", {"[A1]", "A2"}},
        {"previous from the first", 0, 2, "ImgCom88", {"[A1]", "A2"}},
    };
    SetTabRows(rows);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        // The load starts at the first row, so rowShown is also the number of steps needed to get
        // to the wanted one.
        for (int i = 0; i < c.rowShown; ++i) Click("ImgCom87");
        ClickTab(c.tab);
        E().mainMenuNum = 2;
        Click(c.arrow);
        EXPECT_EQ(ShownTabs(), c.shown);
        EXPECT_TRUE(TabArrows());
        // Cuts the name out of its brackets, "[B1]" to "B1", which works only while the names here
        // have two characters.
        EXPECT_EQ(E().MainSubMenu, c.shown.first().mid(1, 2));
        EXPECT_EQ(E().Text5->text(), "1");
    }
    // One row: either arrow keeps it and selects its first tab.
    SetTabRows({{"A1", "A2"}});
    for (const char* arrow : {"ImgCom87", "ImgCom88"}) {
        Open();
        ClickTab(2);
        Click(arrow);
        EXPECT_EQ(ShownTabs(), QStringList({"[A1]", "A2"})) << arrow;
    }
}

class MainScreenReturn : public MenuEditorTest {};

TEST_P(MainScreenReturn, TheQuickMenuEditorReloadsTheMainScreensTabsAndButtonsTheOrderMenuEditorDoesNot) {
    SetTabRows({{"Drinks", "Soup"}, {"Mains"}});
    AddPage("Drinks", 1, {{1, "COLA"}});
    // Taken before the editor opens, as the order menu editor must leave this caption unchanged.
    const QString before = MainScreenControlAs<QLabel>("LblCom91")->text();
    if (Kind().slotCount == 17)
        OpenQuickMenuEditor();
    else
        OpenOrderMenuEditor();
    ASSERT_TRUE(E().IsLoaded());
    Click("ImgCom87");  // the second row shown when leaving
    Click("Label2");
    EXPECT_FALSE(E().IsLoaded());
    if (Kind().slotCount == 17) {
        // The main screen shows the first tab row although the editor was left on the second.
        EXPECT_EQ(MainScreenControlAs<QLabel>("LblCom91")->text(), "Drinks");
        EXPECT_EQ(MainScreenControlAs<QLabel>("LblCom90")->text(), "Soup");
        EXPECT_EQ(MainScreenControlAs<QLabel>("LblCom5")->text(), "COLA");  // the first quick button
        EXPECT_FALSE(MainScreenControl("LblCom5")->isHidden());
    } else {
        EXPECT_EQ(MainScreenControlAs<QLabel>("LblCom91")->text(), before);
    }
    // Opened again: the first row, its first tab, page 1.
    E().OpenEditor();
    EXPECT_EQ(ShownTabs(), QStringList({"[Drinks]", "Soup"}));
    EXPECT_EQ(E().Text5->text(), "1");
}

// Each suite needs its own instantiation, since its tests run only for the values given here. A
// third editor would have to be added to all four.
INSTANTIATE_TEST_SUITE_P(MenuEditors, EditorLoad, testing::Values(&kQuickEditor, &kOrderEditor), EditorName);
INSTANTIATE_TEST_SUITE_P(MenuEditors, PageDisplay, testing::Values(&kQuickEditor, &kOrderEditor), EditorName);
INSTANTIATE_TEST_SUITE_P(MenuEditors, TabSelection, testing::Values(&kQuickEditor, &kOrderEditor), EditorName);
INSTANTIATE_TEST_SUITE_P(MenuEditors, MainScreenReturn, testing::Values(&kQuickEditor, &kOrderEditor), EditorName);

}  // namespace
}  // namespace qv::test
