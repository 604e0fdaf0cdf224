// The floor view: the stored layout on its 66 seats, every seat's touch,
// the occupancy refresh from the open order lines, its two buttons, its
// captions in another language, and the main screen's ways into it.

#include "tables/floor_view.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "tables/open_orders_list.h"
#include "tables/order_screen.h"
#include "tables/phone_orders.h"
#include "tables_fixture.h"
#include "ui/controls.h"
#include "mainscreen/main_screen.h"
#include "support/main_screen_access.h"
#include "ui/msgbox_recorder.h"
#include "ui/table_service.h"

namespace qv {
namespace {

// Reads the floor view as a guest of the screen would: each seat's label, two pictures and colour
// become one letter, and the 66 letters form a string to compare with an expected picture. Tests
// store a layout and, where needed, open order lines, then open the form from the main screen.
// That order matters because the layout is taken up at the load. Occupancy is marked at the load
// too, and again at each RefreshTables, so later changes to the order lines stay unseen until
// then.
class FloorViewTest : public test::TablesTest {
protected:
    static Form51& V() { return screen<Form51>(); }
    static void Open() { ClickOn("ImgCom13"); }
    static void ClickOn(const char* control) {
        // The cast is unchecked, so the name must be that of a ClickLabel. Calling clicked() emits
        // the signal directly, without a mouse event.
        static_cast<ClickLabel*>(MainScreenControl(QString::fromLatin1(control)))->clicked();
    }
    // A seat as the eye sees it: "-" not in use, "A" available, "O" occupied.
    static QString State(int s) {
        const Form51::SeatControls c = V().SeatAt(s);
        if (c.label->isHidden() && c.available->isHidden() && c.occupied->isHidden()) return "-";
        const QColor back = c.label->palette().color(QPalette::Window);
        if (Shown(c.label) && Shown(c.available) && !Shown(c.occupied) && back == AvailableColour()) return "A";
        if (Shown(c.label) && !Shown(c.available) && Shown(c.occupied) && back == OccupiedColour()) return "O";
        // Any mixture, such as the available picture on the occupied colour, gives "?", so a seat
        // that was only half switched fails the comparison.
        return "?";
    }
    // The states of all 66 seats: 54 tables, a blank, 12 stools.
    static QString States() {
        QString states;
        // Seat 55 is the first stool, so the blank goes in front of it and the string is 54 + 1 +
        // 12 = 67 characters long.
        for (int s = 1; s <= kFloorSeats; ++s) states += (s == 55 ? " " : "") + State(s);
        return states;
    }
    // Builds the expected picture from its start: Tables("OA") is "OA", 52 dashes, the blank and
    // 12 dashes. Seats left out thus count as not in use, and so does the bar unless it is given.
    static QString Tables(const QString& states, const QString& stools = QString(12, '-')) {
        return states.leftJustified(54, '-') + " " + stools;
    }
    static QString Caption(int s) { return V().SeatAt(s).label->text(); }
};

TEST_F(FloorViewTest, TheLoadShowsTheStoredLayout) {
    struct Case {
        const char* name;
        QMap<QString, QVariant> floor;
        QString states;
        QMap<int, QString> captions;
    };
    // Only the exact text "none" or a Null takes a table out of use. Of t1 to t7 in the second
    // case just t7 disappears; other capitals, added blanks and even an empty designation remain
    // tables. For the bar, b1 alone decides over all 12 stools.
    const Case cases[] = {
        {"an empty floor", {}, Tables(""), {}},
        {"names, not the marker",
         {{"t1", "1"}, {"t2", "None"}, {"t3", "NONE"}, {"t4", " none"}, {"t5", "none "}, {"t6", ""}, {"t7", "none"}},
         Tables("AAAAAA-"),
         {{1, "1"}, {2, "None"}, {3, "NONE"}, {4, " none"}, {5, "none "}, {6, ""}}},
        {"the bar by b1 alone", {{"b1", "b1"}, {"b2", "none"}}, Tables("", "AAAAAAAAAAAA"), {}},
        {"any b1 but none", {{"b1", "x"}}, Tables("", "AAAAAAAAAAAA"), {}},
        {"b2 to b13 are not read", {{"b2", "b2"}, {"b13", "b13"}}, Tables(""), {}},
        {"a Null counts as none",
         {{"t9", QVariant()}, {"t10", "<b>10</b>"}, {"b1", QVariant()}},
         Tables("---------A"),
         {{10, "<b>10</b>"}}},
        {"the last position", {{"t54", "Window"}}, Tables(QString(53, '-') + "A"), {{54, "Window"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFloor(c.floor);
        // Any value other than "0" will do, so that the reset by the load shows up in the check
        // below.
        SelectedSeat = "T1";
        Open();
        ASSERT_TRUE(V().Visible());
        EXPECT_EQ(States(), c.states);
        for (auto it = c.captions.cbegin(); it != c.captions.cend(); ++it) EXPECT_EQ(Caption(it.key()), it.value());
        // Stools are captioned by their place, not from the layout: even with b1 stored as "x" the
        // first one reads "b1".
        for (int m = 1; m <= 12; ++m) EXPECT_EQ(Caption(54 + m), QStringLiteral("b%1").arg(m));
        // A stored designation is never read as markup.
        for (int s = 1; s <= kFloorSeats; ++s) EXPECT_EQ(V().SeatAt(s).label->textFormat(), Qt::PlainText);
        EXPECT_EQ(SelectedSeat, "0");
        // The bar's title, the legend and the buttons stay whatever the layout.
        for (const char* name :
             {"Label71", "Image67", "Label69", "Label70", "ImgCom1", "Label68", "ImgCom2", "Label67"})
            EXPECT_TRUE(Shown(V().Control(name))) << name;
        EXPECT_TRUE(MainScreenIsLoaded());
        // Closing the view makes the next case load it again and so read its own layout.
        V().ImgCom1_Click();
        EXPECT_FALSE(V().IsLoaded());
        EXPECT_TRUE(MainScreenVisible());
    }
}

TEST_F(FloorViewTest, ALayoutThatCannotBeReadIsToldAndShowsNoTables) {
    SetFloor({{"t1", "1"}, {"b1", "b1"}});
    // Removing the row makes the layout unreadable. The bar stored just before must then stay
    // hidden as well, and the failure is told once, not per seat.
    Sql("DELETE FROM Floor");
    Open();
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().value(0).startsWith("Error: ")) << Messages().value(0).toStdString();
    EXPECT_EQ(States(), Tables(""));
    EXPECT_TRUE(V().Visible());
}

TEST_F(FloorViewTest, EveryControlOfASeatSelectsItsCaption) {
    SetFloor({{"t1", " 1 "}, {"t20", "Patio"}, {"t21", "Patio"}, {"t30", ""}, {"b1", "b1"}});
    AddOrderLine("Patio");
    Open();
    // Control numbers follow the seat. A table n has Label n, Image n and Image 200 + n; a stool m
    // has Label and Image 54 + m, and Image 154 + m. So Image220 belongs to table 20, and Image63
    // to stool 63 - 54 = 9. The signal can be emitted on a hidden picture too, so both pictures of
    // a seat are tried whatever its occupancy.
    const struct {
        const char* control;
        const char* selected;
    } cases[] = {
        {"Label1", " 1 "},    {"Image1", " 1 "},  {"Image201", " 1 "}, {"Label20", "Patio"}, {"Image220", "Patio"},
        {"Image21", "Patio"}, {"Label30", ""},    {"Label55", "b1"},   {"Image55", "b1"},    {"Image155", "b1"},
        {"Label66", "b12"},   {"Image66", "b12"}, {"Image166", "b12"}, {"Image63", "b9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // Neighbouring cases often expect the same caption, so the reset proves that this very
        // click set it.
        SelectedSeat = "unchanged";
        ClearRecordedMsgBoxes();
        static_cast<ClickLabel*>(V().Control(c.control))->clicked();
        EXPECT_EQ(SelectedSeat, c.selected);
        // The seat's order, on the order screen over the floor view.
        EXPECT_TRUE(screen<Form53>().Visible());
        // The order screen shows the designation trimmed, while SelectedSeat keeps the blanks: " 1
        // " is selected and "1" is shown.
        EXPECT_EQ(screen<Form53>().Text3->text(), QString(c.selected).trimmed());
    }
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(V().Visible());
}

TEST_F(FloorViewTest, TheRefreshMarksEverySeatWhoseCaptionHasOpenLines) {
    struct Case {
        const char* name;
        QList<QVariant> open;  // designations of open lines
        QString states;
    };
    // Tables 1..6: "12", "T5", " 5", "5", "Bar", "Bar"; tables 7..9 not in use
    // (their hidden captions stay "54"); the bar shown.
    const QString allFree = Tables("AAAAAA", "AAAAAAAAAAAA");
    // Captions and designations are compared to the letter. An open "5" marks table 4 but not
    // table 3, whose caption is " 5", and "5 " marks none. One line for "Bar" marks both tables of
    // that name. The open "54" equals the caption of hidden seats, which must stay hidden.
    const Case cases[] = {
        {"no open lines", {}, allFree},
        {"a table and a stool", {"12", "12", "b3"}, Tables("OAAAAA", "AAOAAAAAAAAA")},
        {"case counts", {"t5", "b12", "B1"}, Tables("AAAAAA", "AAAAAAAAAAAO")},
        {"blanks count", {"5", "5 "}, Tables("AAAOAA", "AAAAAAAAAAAA")},
        {"two seats, one order", {"Bar"}, Tables("AAAAOO", "AAAAAAAAAAAA")},
        {"the hidden placeholder", {"54"}, allFree},
        {"phone numbers and no designation", {"555-0101", QVariant(), ""}, allFree},
    };
    SetFloor({{"t1", "12"}, {"t2", "T5"}, {"t3", " 5"}, {"t4", "5"}, {"t5", "Bar"}, {"t6", "Bar"}, {"b1", "b1"}});
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The form stays open from case to case, so each refresh must also free the seats that the
        // case before had occupied.
        Sql("DELETE FROM TableGrid");
        for (const QVariant& d : c.open) AddOrderLine(d);
        V().RefreshTables();
        EXPECT_EQ(States(), c.states);
        EXPECT_EQ(Caption(7), "54");
        // Twice gives the same picture.
        V().RefreshTables();
        EXPECT_EQ(States(), c.states);
    }
}

TEST_F(FloorViewTest, TheFirstShowingIsAlreadyMarkedAndAPaidOrderTurnsAvailable) {
    SetFloor({{"t1", "1"}, {"t2", "2"}});
    AddOrderLine("1", "2", "BEER");
    AddOrderLine("2", "1", "SODA");
    Open();
    EXPECT_EQ(States(), Tables("OO"));
    // The column name is quoted because TABLE is an SQL keyword.
    Sql("DELETE FROM TableGrid WHERE \"table\" = '2'");
    V().RefreshTables();
    EXPECT_EQ(States(), Tables("OA"));
}

TEST_F(FloorViewTest, WithoutTheBarNoStoolPictureShows) {
    // The table bears the first stool's designation. Its open line must mark the table without
    // bringing up a picture for the hidden stool.
    SetFloor({{"t1", "b1"}});
    AddOrderLine("b1");
    Open();
    EXPECT_EQ(States(), Tables("O"));
}

TEST_F(FloorViewTest, OpenLinesThatCannotBeReadAreToldAndEverySeatIsAvailable) {
    SetFloor({{"t1", "1"}, {"b1", "b1"}});
    AddOrderLine("1");
    Open();
    ASSERT_EQ(States(), Tables("O", "AAAAAAAAAAAA"));
    // Table 1 was occupied just before, so the "A" expected below shows that a failed read clears
    // old marks and does not keep them. The 13 seats in use share a single message.
    Sql("DROP TABLE TableGrid");
    ClearRecordedMsgBoxes();
    V().RefreshTables();
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_EQ(States(), Tables("A", "AAAAAAAAAAAA"));
}

TEST_F(FloorViewTest, MoreOrdersOpensTheListOverTheViewAndBackLeavesItAsItWas) {
    SetFloor({{"t1", "1"}});
    Open();
    static_cast<ClickLabel*>(V().Control("Label67"))->clicked();
    ASSERT_TRUE(screen<Form39>().Visible());
    EXPECT_TRUE(V().Visible());
    // An order placed meanwhile shows only at the next refresh.
    AddOrderLine("1");
    screen<Form39>().Label19->clicked();
    EXPECT_FALSE(screen<Form39>().IsLoaded());
    EXPECT_TRUE(V().Visible());
    EXPECT_EQ(States(), Tables("A"));
    // Back to an unloaded view creates it anew.
    V().ImgCom1_Click();
    screen<Form39>().Show();
    screen<Form39>().ImgCom65_Click();
    // The line added earlier now shows, because a newly loaded view marks its occupancy itself.
    EXPECT_EQ(States(), Tables("O"));
}

TEST_F(FloorViewTest, InAnotherLanguageTheFixedCaptionsTakeItsPhrases) {
    UseAnotherLanguage();
    SetFloor({{"t1", "Fenster"}, {"b1", "b1"}});
    Open();
    // The last two entries are the contrast: a stored designation and a stool's caption stay as
    // they are and are not translated.
    const struct {
        const char* label;
        const char* caption;
    } cases[] = {{"Label71", "T H E K E"}, {"Label67", "Weitere Bestellungen"},
                 {"Label68", "Hauptmenü"}, {"Label69", "Frei"},
                 {"Label70", "Besetzt"},   {"Label1", "Fenster"},
                 {"Label55", "b1"}};
    for (const auto& c : cases) EXPECT_EQ(qobject_cast<QLabel*>(V().Control(c.label))->text(), c.caption) << c.label;
}

TEST_F(FloorViewTest, TheMainScreenOpensTheFloorAndThePickupAndDeliveryOrders) {
    for (const char* name : {"ImgCom13", "Label31", "ImgCom24", "Label22"})
        EXPECT_TRUE(MainScreenControl(name)->isEnabled()) << name;
    // The other tests come in through ImgCom13, so this covers the label that opens the same view.
    ClickOn("Label31");
    EXPECT_TRUE(V().Visible());
    EXPECT_TRUE(MainScreenIsLoaded());
    ClickOn("Label22");
    EXPECT_TRUE(screen<Form55>().Visible());
    EXPECT_TRUE(MainScreenVisible());
}

}  // namespace
}  // namespace qv
