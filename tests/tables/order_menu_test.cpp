// The order screen's load and its menu: the print options and the waiter
// the load sets, the pages of 24 item buttons with their pictures, the rows
// of sub-menu tabs and their arrows, and the modifier pages.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>

#include "order_fixture.h"
#include "ui/log_in.h"

namespace qv {
namespace {

// Fills menu pages, tab rows, modifiers and order lines in the database, opens the order screen
// for a seat, works its controls and reads back which numbered controls are visible and what they
// say. The load picks up what was stored, so a test stores its rows and printers before it calls
// OpenForSeat. The static helpers turn runs of control numbers into lists of captions, so a whole
// page or tab row is compared in one step, order included. Several tests run their cases on one
// database and one screen, where a case starts from what the one before it left.
class OrderMenuTest : public test::OrderScreenTest {
protected:
    // A slot counts as shown by its button image alone; the caption is then read from the label of
    // the same number. The list follows slot order, and a page with nothing shown gives an empty
    // list.
    static QStringList ShownSlots() {
        QStringList shown;
        for (int n = 1; n <= 24; ++n)
            if (Visible(QStringLiteral("ImgCom%1").arg(n))) shown << Label(QStringLiteral("LblCom%1").arg(n))->text();
        return shown;
    }
    // Unlike ShownSlots, this asks for both the image and the label, so a modifier button without
    // its caption is not counted.
    static QStringList ShownModifiers() {
        QStringList shown;
        for (int n = 77; n <= 84; ++n)
            if (Visible(QStringLiteral("ImgCom%1").arg(n)) && Visible(QStringLiteral("LblCom%1").arg(n)))
                shown << Label(QStringLiteral("LblCom%1").arg(n))->text();
        return shown;
    }
    // The shown tabs left to right, the pressed one in brackets.
    static QStringList ShownTabs() {
        QStringList shown;
        // The control numbers do not run left to right on the screen. In the row DRINKS, FOOD,
        // WINE the tabs are 91, 90 and 93, so sorting this list would swap DRINKS and FOOD.
        for (int n : {91, 90, 93, 92, 94, 95, 96, 89}) {
            const QString caption = Label(QStringLiteral("LblCom%1").arg(n))->text();
            // The pressed image is asked first: a tab that shows both its images counts as pressed
            // and is listed once.
            if (Visible(QStringLiteral("ClkImgCom%1").arg(n)))
                shown << "[" + caption + "]";
            else if (Visible(QStringLiteral("ImgCom%1").arg(n)))
                shown << caption;
        }
        return shown;
    }
    static bool PageArrows() { return Visible("ImgCom72") && Visible("ImgCom73"); }
    // Returns the full path, ready to be stored with a menu page. The encoder is chosen by the
    // format argument and not by the name's ending, so the two have to be given to match.
    QString WritePicture(const QString& name, QSize size, const char* format = "PNG") {
        QDir().mkpath(Folder() + "/pics");
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = Folder() + "/pics/" + name;
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
};

TEST_F(OrderMenuTest, PrintOptionsAreTickedForThePrintersThatAreSetUp) {
    // A printer setting ticks its option when it reads as a number, blanks around it allowed, as
    // in " 3 ". The words "none", "inf" and "kitchen", an empty string and a null leave the option
    // unticked.
    const struct {
        QVariant receipt, kitchen, bar;
        bool ticked[3];
    } cases[] = {
        {"0", "2", "none", {true, true, false}},
        {"none", "", QVariant(), {false, false, false}},
        {" 3 ", "inf", "kitchen", {true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.receipt.toString() + "/" + c.kitchen.toString() + "/" + c.bar.toString()).toStdString());
        SetPrinters(c.receipt, c.kitchen, c.bar);
        OpenForSeat();
        for (int option = 1; option <= 3; ++option) {
            EXPECT_EQ(O().PrintOptionTicked(option), c.ticked[option - 1]) << option;
            // The ticked and the unticked image take turns: exactly one of them may be visible.
            EXPECT_NE(Visible(QStringLiteral("ImgChk%1").arg(option)),
                      Visible(QStringLiteral("ImgUnChk%1").arg(option)));
        }
    }
}

// Seat 12 has lines of waiters 7 and 9, and the first one stored is shown. Seat 13 has a line
// without a waiter, which gives an empty field and not the current employee; 3 appears just for
// seat 14, which has no open line.
TEST_F(OrderMenuTest, TheLoadShowsTheSeatTrimmedWithTheWaiterOfItsOpenOrder) {
    AddOrderLine("12", "1", "BEER", "7");
    AddOrderLine("12", "1", "BEER", "9");
    AddOrderLine("13", "1", "BEER", QVariant());
    CurrentEmployeeNumber = "3";
    const struct {
        const char* seat;
        const char* designation;
        const char* waiter;
    } cases[] = {{" 12 ", "12", "7"}, {"13", "13", ""}, {"14", "14", "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seat);
        OpenForSeat(c.seat);
        EXPECT_EQ(O().Text3->text(), c.designation);
        EXPECT_EQ(O().Text4->text(), c.waiter);
        EXPECT_EQ(O().Text5->text(), "1");
        EXPECT_EQ(O().Text7->text(), "1");
        // The load takes the waiter from the open order but does not list that order's lines, even
        // for seat 12, which has two.
        EXPECT_TRUE(OrderLines().isEmpty());
        EXPECT_EQ(O().k, 1);
        EXPECT_FALSE(O().vieword);
        EXPECT_TRUE(Label("Label10")->text().isEmpty());
    }
    // Another designation without open lines leaves the waiter as it was.
    O().Text3->setText("15");
    // The 3 is left over from seat 14, the last case above, so this check depends on the order of
    // the cases.
    EXPECT_EQ(O().Text4->text(), "3");
}

TEST_F(OrderMenuTest, APageShowsEverySlotWhoseCaptionIsNotItsOwnPlaceholder) {
    SetTabRows({{"DRINKS"}});
    // The placeholder is compared with its case and against the slot's own number: "button5" shows
    // in slot 5 and "Button5" shows in slot 6, while "Button7" in slot 7 is hidden.
    const struct {
        const char* name;
        QMap<int, QString> captions;
        QStringList shown;
    } cases[] = {
        {"all placeholders", {}, {}},
        {"slot 24 alone", {{24, "TEA"}}, {"TEA"}},
        {"a placeholder in another case", {{5, "button5"}}, {"button5"}},
        {"slot 5's placeholder in slot 6", {{6, "Button5"}, {7, "Button7"}}, {"Button5"}},
    };
    int page = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AddPage("DRINKS", ++page, c.captions);
        OpenForSeat();
        // The cases are stored as pages 1, 2, 3 and 4 of one sub-menu, and a load opens page 1, so
        // the page under test is set and drawn by hand.
        O().MenuNum = page;
        O().ShowOrderMenuPage();
        EXPECT_EQ(ShownSlots(), c.shown);
        EXPECT_EQ(PageArrows(), !c.shown.isEmpty());
        for (int n = 1; n <= 24; ++n)
            EXPECT_EQ(Visible(QStringLiteral("PicCom%1").arg(n)), Visible(QStringLiteral("ImgCom%1").arg(n)));
        EXPECT_FALSE(Visible("ClkImgCom72") || Visible("ClkImgCom73"));
    }
    // Slot 24 stands at the bottom right of the frame.
    const QWidget* last = O().Control("ImgCom24");
    // The frame holds six columns and four rows. With 15 twips to a pixel, slot 24 starts at 8 +
    // 400 = 408 across and 16 + 288 = 304 down.
    EXPECT_EQ(last->geometry(), QRect(120 / 15 + 80 * 5, 240 / 15 + 96 * 3, 76, 93));
}

TEST_F(OrderMenuTest, PicturesAreShownScaledKeepingTheirShapeAndOnlyWhenTheyDecode) {
    SetTabRows({{"FOOD"}});
    const QString wide = WritePicture("wide.png", {800, 400});
    const QString photo = WritePicture("photo.jpg", {800, 600}, "JPG");
    // This file exists and has a picture's ending, but its content cannot be decoded; slot 3
    // covers the other failure, a path with no file behind it.
    QFile broken(Folder() + "/pics/broken.jpg");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    QMap<int, QString> captions;
    for (int n = 1; n <= 24; ++n) captions.insert(n, QStringLiteral("I%1").arg(n));
    // Slot 5 holds a Windows path, and its picture is still found among those in the data folder.
    // Slot 6 has no picture entry at all.
    AddPage("FOOD", 1, captions,
            {{1, wide}, {2, "none"}, {3, Folder() + "/pics/missing.png"}, {4, broken.fileName()},
             {5, "C:\\pos\\pics\\photo.jpg"}, {18, photo}});
    OpenForSeat();
    auto picture = [](int n) { return Label(QStringLiteral("PicCom%1").arg(n))->pixmap(); };
    EXPECT_EQ(picture(1).size(), QSize(41, 20));  // 615 x 495 twips is 41 x 33 pixels
    // The width is the limit in both shapes: 800 x 600 brought to 41 wide is 30.75 high, cut to
    // 30, and 800 x 400 gives 20.5, cut to 20. Fitting the height of 33 would make either wider
    // than 41.
    EXPECT_EQ(picture(5).size(), QSize(41, 30));
    EXPECT_EQ(picture(18).size(), QSize(41, 30));
    for (int n : {2, 3, 4, 6}) EXPECT_TRUE(picture(n).isNull()) << n;
    // A slot without a picture still shows its button and caption.
    EXPECT_EQ(ShownSlots().size(), 24);
}

// The tab's name is trimmed before the search, but the page's stored name is taken as it is. So
// "drinks" fails on its case and "DRINKS " on its blank, and of the two pages that match, the
// first stored is shown.
TEST_F(OrderMenuTest, PagesMatchTheSubMenuTrimmedAgainstTheStoredNameWithItsCase) {
    SetTabRows({{"DRINKS "}});
    AddPage("drinks", 1, {{1, "LOWER"}});
    AddPage("DRINKS ", 1, {{1, "BLANK"}});
    AddPage("DRINKS", 1, {{1, "FIRST"}});
    AddPage("DRINKS", 1, {{1, "SECOND"}});
    OpenForSeat();
    EXPECT_EQ(O().SubMenu, "DRINKS ");  // as stored
    EXPECT_EQ(ShownSlots(), QStringList{"FIRST"});
}

TEST_F(OrderMenuTest, ThePageArrowsStepOnlyToPagesThatExist) {
    SetTabRows({{"DRINKS"}});
    AddPage("DRINKS", 1, {{1, "ONE"}});
    AddPage("DRINKS", 2, {{1, "TWO"}});
    OpenForSeat();
    // The steps follow on from one another, starting at page 1. The first one tries to go back
    // before page 1 and the third to go on past page 2; both stay where they are.
    const struct {
        const char* arrow;
        const char* page;
        const char* slot;
    } steps[] = {{"ImgCom72", "1", "ONE"}, {"ImgCom73", "2", "TWO"}, {"ImgCom73", "2", "TWO"},
                 {"ImgCom72", "1", "ONE"}, {"ImgCom72", "1", "ONE"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.arrow) + " to " + s.page);
        Click(s.arrow);
        EXPECT_EQ(O().Text5->text(), s.page);
        EXPECT_EQ(O().MenuNum, O().Text5->text().toInt());
        EXPECT_EQ(ShownSlots(), QStringList{s.slot});
        // The arrows stay visible at the first and the last page too, where a click changes
        // nothing.
        EXPECT_TRUE(PageArrows());
    }
}

// Which tab is pressed after each action, with the page and modifier page.
TEST_F(OrderMenuTest, TabsAndTabRowArrowsSelectASubMenuAtItsFirstPage) {
    // WINE is given no page, so selecting it must empty the slots. The second row has a single
    // tab, which the row arrow selects by itself.
    SetTabRows({{"DRINKS", "FOOD", "WINE"}, {"DESSERT"}});
    AddPage("DRINKS", 1, {{1, "COLA"}});
    AddPage("DRINKS", 2, {{1, "TEA"}});
    AddPage("FOOD", 1, {{1, "SOUP"}});
    AddPage("DESSERT", 1, {{1, "CAKE"}});
    // Nine modifiers make a second modifier page for FOOD, so ImgCom75 can leave page 1 and the
    // next click on the FOOD tab has to bring it back.
    for (int m = 1; m <= 9; ++m) AddModifier("FOOD", QStringLiteral("F%1").arg(m));
    OpenForSeat();
    // Each step starts from the state the step before it left. A row arrow at the end of the rows
    // still selects the first tab of its row: from WINE, ImgCom88 goes to DRINKS.
    const struct {
        const char* action;  // a control clicked, or "" for the load
        QStringList tabs;
        const char* subMenu;
        const char* slot;
    } steps[] = {
        {"", {"[DRINKS]", "FOOD", "WINE"}, "DRINKS", "COLA"},
        {"ImgCom73", {"[DRINKS]", "FOOD", "WINE"}, "DRINKS", "TEA"},
        {"LblCom90", {"DRINKS", "[FOOD]", "WINE"}, "FOOD", "SOUP"},
        {"ImgCom75", {"DRINKS", "[FOOD]", "WINE"}, "FOOD", "SOUP"},
        {"LblCom90", {"DRINKS", "[FOOD]", "WINE"}, "FOOD", "SOUP"},
        {"ImgCom87", {"[DESSERT]"}, "DESSERT", "CAKE"},
        {"ImgCom87", {"[DESSERT]"}, "DESSERT", "CAKE"},
        {"ImgCom88", {"[DRINKS]", "FOOD", "WINE"}, "DRINKS", "COLA"},
        {"LblCom93", {"DRINKS", "FOOD", "[WINE]"}, "WINE", ""},
        {"ImgCom88", {"[DRINKS]", "FOOD", "WINE"}, "DRINKS", "COLA"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.action);
        if (*s.action) Click(s.action);
        EXPECT_EQ(ShownTabs(), s.tabs);
        EXPECT_EQ(O().SubMenu, s.subMenu);
        EXPECT_EQ(ShownSlots(), s.slot[0] ? QStringList{s.slot} : QStringList{});
        EXPECT_TRUE(Visible("ImgCom87") && Visible("ImgCom88"));
        // ImgCom73 is the one step that turns to page 2; after the others the page has to be 1.
        if (QLatin1String(s.action) != QLatin1String("ImgCom73")) {
            EXPECT_EQ(O().Text5->text(), "1");
        }
        if (QLatin1String(s.action) != QLatin1String("ImgCom75")) {
            EXPECT_EQ(O().ModPg, 1);
        }
    }
}

TEST_F(OrderMenuTest, TheNextRowArrowOfANewMenuSelectsItsUnnamedFirstTab) {
    OpenForSeat();  // the new database's one row of placeholders
    EXPECT_TRUE(ShownTabs().isEmpty());
    EXPECT_FALSE(Visible("ImgCom87"));
    // The arrow is hidden here, so its handler is called directly. The sub-menu then takes the
    // placeholder's name although no tab is shown.
    O().ImgCom87_Click();
    EXPECT_TRUE(O().BrandNew);
    EXPECT_TRUE(ShownTabs().isEmpty());
    EXPECT_EQ(O().SubMenu, "Sub Menu 1");
    EXPECT_EQ(O().MenuNum, 1);
}

TEST_F(OrderMenuTest, ModifiersShowEightToAPage) {
    const struct {
        int count;
        QStringList page1, page2;
    } cases[] = {
        {0, {}, {}},
        {8, {"M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8"}, {}},
        {9, {"M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8"}, {"M9"}},
        {12, {"M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8"}, {"M9", "M10", "M11", "M12"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Sql("DELETE FROM Modifiers");
        // A modifier of another sub-menu, which must not be counted in TotMod or shown.
        AddModifier("OTHER", "X1");
        // Odd modifiers are stored under " soups " and even ones under "SOUPS", and both belong to
        // the tab SOUPS: modifiers are matched trimmed and without regard to case, unlike the item
        // pages.
        for (int m = 1; m <= c.count; ++m)
            AddModifier(m % 2 ? QStringLiteral(" soups ") : QStringLiteral("SOUPS"), QStringLiteral("M%1").arg(m));
        SetTabRows({{"SOUPS"}});
        OpenForSeat();
        EXPECT_EQ(O().TotMod, c.count);
        EXPECT_EQ(ShownModifiers(), c.page1);
        const bool any = c.count > 0;
        // The two checks work as a pair. With modifiers the first one asks for both arrows and the
        // page number together; without modifiers the second one asks that none of the three is
        // left visible.
        EXPECT_EQ(Visible("ImgCom75") && Visible("ImgCom76") && Visible("Text8"), any);
        EXPECT_EQ(Visible("ImgCom75") || Visible("ImgCom76") || Visible("Text8"), any);
        O().ImgCom75_Click();
        const bool second = !c.page2.isEmpty();
        EXPECT_EQ(ShownModifiers(), second ? c.page2 : c.page1);
        EXPECT_EQ(O().ModPg, second ? 2 : 1);
        if (any) {
            EXPECT_EQ(O().Text8->text(), second ? "2" : "1");
        }
        O().ImgCom75_Click();  // no third page
        EXPECT_EQ(O().ModPg, second ? 2 : 1);
        // The first click goes back from page 2 and the second tries to pass page 1. With eight
        // modifiers or fewer, both clicks have nowhere to go.
        O().ImgCom76_Click();
        O().ImgCom76_Click();
        EXPECT_EQ(ShownModifiers(), c.page1);
        EXPECT_EQ(O().ModPg, 1);
    }
}

TEST_F(OrderMenuTest, AModifierNamedLikeASlotPlaceholderHidesOnlyInThatSlot) {
    SetTabRows({{"SOUPS"}});
    // The two equal names land in slots 3 and 4. The first is slot 3's own placeholder and is
    // hidden; the second shows, since slot 4's placeholder has another number. The blanks of the
    // last name are kept in its caption.
    for (const char* m : {"A", "B", "Modifier 3", "Modifier 3"}) AddModifier("SOUPS", m);
    AddModifier("SOUPS", "  spaced ");
    OpenForSeat();
    EXPECT_EQ(ShownModifiers(), (QStringList{"A", "B", "Modifier 3", "  spaced "}));
}

}  // namespace
}  // namespace qv
