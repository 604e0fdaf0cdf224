// Entering order lines on the order screen: by number, by menu button and
// modifier, by the floating keyboard; the placed order viewed; lines deleted
// and cleared; the screen opened from the floor view and the open-orders
// lists, and left again; its buttons' captions and another language.

#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QGroupBox>
#include <QScrollBar>
#include <QTest>

#include "dialogs/floating_keyboard.h"
#include "dialogs/yes_no_box.h"
#include "inventory/item_editor.h"
#include "mainscreen/passwords.h"
#include "order_fixture.h"
#include "support/query_rows.h"
#include "tables/floor_view.h"
#include "tables/open_orders_list.h"
#include "tables/phone_orders.h"
#include "ui/caption_box.h"
#include "ui/caption_fitting.h"
#include "support/modal_answers.h"
#include "support/item_entry_keys.h"
#include "ui/keyboard_target.h"
#include "ui/msgbox_recorder.h"
#include "ui/table_service.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

// Each test here starts with the order screen already loaded for seat 12. A test that writes menu
// rows or phrases afterwards calls OpenForSeat again, so that the screen is loaded with them in
// place.
class OrderEntryTest : public test::OrderScreenTest {
protected:
    void SetUp() override {
        OrderScreenTest::SetUp();
        OpenForSeat("12");
    }
    // Builds an expected line in the shape OrderLines() returns: Line("2", "1", "Tea", "TEA")
    // gives "2|1|Tea|TEA". The four values go in with a single arg call, so a percent sign inside
    // one of them is not taken for a place marker.
    static QString Line(const char* number, const char* qty, const char* description, const char* item) {
        return QStringLiteral("%1|%2|%3|%4").arg(number, qty, description, item);
    }
    // These texts are compared whole with what Messages() returns, so line ends count too: kEmpty
    // breaks its line with \r\n, kQuantity with a lone \r.
    static const inline QString kLow =
        "LOW STOCK !: Your stock is low for this item ! You have only 0 qty. of this item left! "
        "Please go to the Low stock report to find out about other items you may be running low on!";
    static const inline QString kEmpty =
        "LOW STOCK !: Your stock quantity is 0 for this item!\r\nPlease go to \"Inventory\" and add quantity "
        "for this item or mark it as \"Do not track quantity\"!";
    static const inline QString kAboveZero = "Restaurant Quorvel: The quantity must be above 0 and at most 1000000!";
    static const inline QString kQuantity =
        "Restaurant Quorvel: Make sure the quantity field has a numeric value entered!\rIf using a Barcode "
        "scaner, make sure the cursor is in the \"Item #:\" field before scanning!";
};

TEST_F(OrderEntryTest, EnterAppendsALineByTheStockRulesAndWritesNothing) {
    AddItem({.id = "ABC12", .description = "Burger"});
    // Differs from the row above only in case. The first case must come up with "Burger", which
    // shows that the earlier row wins, and the line carries the stored "ABC12" rather than the
    // typed "abc12 ".
    AddItem({.id = "abc12", .description = "never seen"});
    // The alert is on with a level of 0, so a stock of 0 already sets it off. That is why this
    // item brings two messages, while THREE, with no alert, is refused silently.
    AddItem({.id = "EMPTY", .description = "Empty", .stock = 0, .lsa = true, .lsan = 0});
    AddItem({.id = "THREE", .description = "Three", .stock = 3});
    AddItem({.id = "ZERO", .description = "Zero", .stock = 0});
    AddItem({.id = "FREE", .description = "Free", .stock = -4, .dtq = true});
    const struct {
        const char* name;
        const char* item;
        const char* qty;
        QStringList messages;
        QString line;  // empty: no line
        // True when the entry was accepted or refused for its stock: the boxes go back to empty
        // and "1". False when the quantity itself was turned down or left empty: both boxes keep
        // what was typed.
        bool boxesReset;
    } cases[] = {
        {"case and outer blanks do not count", "abc12 ", "1", {}, "Burger|ABC12", true},
        {"no stock with its alert: both warnings, refused", "EMPTY", "1", {kLow, kEmpty}, "", true},
        {"short tracked stock: refused without a word", "THREE", "5", {}, "", true},
        {"no stock, quantity 0: refused", "ZERO", "0", {kAboveZero}, "", false},
        {"untracked stock below 0", "FREE", "1", {}, "Free|FREE", true},
        {"a quantity typed with a blank keeps it", "THREE", " 2", {}, "Three|THREE", true},
        {"an empty quantity: nothing", "THREE", "", {}, "", false},
        {"a quantity that is no number", "THREE", "2x", {kQuantity}, "", false},
        {"a quantity of inf", "FREE", "inf", {kQuantity}, "", false},
    };
    // Counts the accepted cases so far, which is also the number the latest line must carry.
    int lines = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedMsgBoxes();
        Enter(c.item, c.qty);
        EXPECT_EQ(Messages(), c.messages);
        const QStringList shown = OrderLines();
        if (!c.line.isEmpty()) {
            ++lines;
            // An ASSERT, because last() on an empty list below would be invalid.
            ASSERT_EQ(shown.size(), lines);
            EXPECT_EQ(shown.last(), QStringLiteral("%1|%2|%3").arg(lines).arg(c.qty, c.line));
        }
        EXPECT_EQ(shown.size(), lines);
        // k is the number the next line will take, so it stays one above the count of lines even
        // after a refusal.
        EXPECT_EQ(O().k, lines + 1);
        EXPECT_EQ(O().Text1->text(), c.boxesReset ? "" : c.item);
        EXPECT_EQ(O().Text7->text(), c.boxesReset ? "1" : c.qty);
    }
    // The same item again is tested against the same stock: nothing was taken.
    Enter("THREE", "3");
    // The order already holds 2 of THREE, and 3 more make 5 against a stock of 3. The entry still
    // passes, because each one is compared with the stored stock alone, not with the lines already
    // waiting.
    EXPECT_EQ(OrderLines().size(), lines + 1);
    auto t = OpenInventory();
    EXPECT_TRUE(t->FindFirst("ItemID = 'THREE'"));
    EXPECT_EQ(t->Number("stock"), 3);
    t.Close();
    // Lines reach TableGrid only when the order is placed. Until then they live in the screen's
    // lists.
    auto grid = OpenTableGrid();
    EXPECT_EQ(grid->RecordCount(), 0);
}

// A table orders no returns and no slips of the finger: a quantity is a
// number above 0 and at most the largest a line of the sale screen takes.
// Whatever is refused never reaches the order, its stock or the kitchen.
TEST_F(OrderEntryTest, AQuantityIsAboveZeroAndWithinTheLargestALineTakes) {
    // The stock is well above the sum of all accepted quantities, so a refusal in this test can
    // only come from the quantity rule.
    AddItem({.id = "CHEESE", .description = "Cheeseburger", .stock = 3000000});
    const struct {
        const char* qty;
        QString message;  // empty: entered
    } cases[] = {
        {"-2", kAboveZero}, {"0", kAboveZero}, {"-0.5", kAboveZero},
        {"1e308", kAboveZero}, {"99999999999999999999", kAboveZero}, {"1000000.5", kAboveZero},
        {"letters", kQuantity}, {"inf", kQuantity},
        {"0.5", ""}, {"1000000", ""}, {"2", ""},
    };
    QStringList entered;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qty);
        ClearRecordedMsgBoxes();
        Enter("CHEESE", c.qty);
        EXPECT_EQ(Messages(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        // Keeps the accepted texts in order, to be compared with the list's length now and with
        // the placed rows at the end.
        if (c.message.isEmpty()) entered << c.qty;
        EXPECT_EQ(O().List2->count(), entered.size());
        EXPECT_EQ(O().Text7->text(), c.message.isEmpty() ? "1" : c.qty) << "a refused quantity stays to be corrected";
    }
    SetPrinters("none", "none", "none");
    O().ImgCom71_Click();
    auto grid = OpenTableGrid();
    // The placed rows keep the order of entry and the quantities as typed: 0.5, 1000000, 2.
    EXPECT_EQ(test::RowTexts(grid.db(), "SELECT qty FROM TableGrid ORDER BY rowid"), entered);
    grid.Close();
    // Placing is what takes the stock: 0.5 + 1000000 + 2 = 1000002.5, which leaves 1999997.5.
    EXPECT_EQ(Stock("CHEESE"), 3000000 - 1000002.5);
}

TEST_F(OrderEntryTest, EnterInTheQuantityBoxOrOnTheFloatingKeyboardEntersTheSameWay) {
    AddItem({.id = "5001", .description = "Soup"});
    // The keyboard's Enter enters only while it types into "Item #".
    test::EnterItemFourWays(O().Text1.get(), O().Text7.get(), O().Text7.get(), "5001");
    // Four ways are tried but only three lines appear, the second with quantity 2. The remaining
    // Enter was pressed while the keyboard typed into another box.
    EXPECT_EQ(OrderLines(), (QStringList{Line("1", "1", "Soup", "5001"), Line("2", "2", "Soup", "5001"),
                                         Line("3", "1", "Soup", "5001")}));
    // An accepted entry would have emptied this box, so the number still standing here confirms
    // that the last Enter entered nothing.
    EXPECT_EQ(O().Text1->text(), "5001");
    screen<Form42>().Unload();
}

TEST_F(OrderEntryTest, TheItemBoxesAndTheLineBoxAreWhereTheKeyboardsType) {
    // The focus events are sent by hand, so the test does not depend on the window really being
    // active. Text1 comes last and must therefore end up as the target.
    for (QLineEdit* box : {O().Text7.get(), O().Text3.get(), O().Text2.get(), O().Text4.get(), O().Text1.get()}) {
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(box, &in);
    }
    EXPECT_EQ(KeyboardTarget.data(), O().Text1.get());
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(O().Text7.get(), &in);
    // Text3 holds the designation and is no target: its focus event leaves the keyboard pointed at
    // Text7, the box focused before it.
    QCoreApplication::sendEvent(O().Text3.get(), &in);
    EXPECT_EQ(KeyboardTarget.data(), O().Text7.get());
}

// Completion adds the rest of a matching number as selected text, so the next key typed replaces
// it. The letters already typed keep their own case, which is why the box shows "cO" and "colA".
TEST_F(OrderEntryTest, TypeAheadCompletesTheItemNumberUntilBackspace) {
    AddItem({.id = "COLA", .description = "Cola"});
    AddItem({.id = "CO", .description = "Coffee"});
    // SetUp switches both flags off, so a test of completion has to switch them on itself.
    AutoCompleteEnabled = true;
    AutoCompleteArmed = true;
    QTest::keyClicks(O().Text1, "c");
    // COLA was added first and also begins with "c", yet the completion offered is CO.
    EXPECT_EQ(O().Text1->text(), "cO");
    EXPECT_EQ(O().Text1->selectedText(), "O");
    QTest::keyClicks(O().Text1, "o");
    EXPECT_EQ(O().Text1->text(), "co");  // CO is whole already
    QTest::keyClicks(O().Text1, "l");
    EXPECT_EQ(O().Text1->text(), "colA");
    EXPECT_EQ(O().Text1->selectedText(), "A");
    // Backspace removes the selected "A" and disarms completion as well. Otherwise "col" would be
    // completed to "colA" again at once.
    QTest::keyClick(O().Text1, Qt::Key_Backspace);
    EXPECT_EQ(O().Text1->text(), "col");
    EXPECT_FALSE(AutoCompleteArmed);
    // Must be registered before Return is pressed: the unknown number brings up a modal question,
    // and the key press does not come back until that is closed.
    WhenModal("Form44", [](Screen& s) { static_cast<Form44&>(s).ImgCom2_Click(); });
    QTest::keyClick(O().Text1, Qt::Key_Return);
    EXPECT_TRUE(OrderLines().isEmpty());  // "col" is no item
    O().Text1->clear();

    // A menu button enters its caption as it stands, never completed.
    SetTabRows({{"DRINKS"}});
    AddPage("DRINKS", 1, {{3, "CO"}});
    // Loads the screen anew, now that the tab row and the page exist.
    OpenForSeat();
    O().Text7->setText("3");
    Click("LblCom3");
    // The caption "CO" is also the beginning of COLA, and completion is enabled, but the press
    // must order exactly CO, with the quantity 3 from the box.
    EXPECT_EQ(OrderLines(), QStringList{Line("1", "3", "Coffee", "CO")});
    EXPECT_EQ(O().Text7->text(), "1");
    // Backspace had disarmed completion earlier in this test. Once an item is entered it is armed
    // again for the next number.
    EXPECT_TRUE(AutoCompleteArmed);
    // Both flags are globals that outlive the screen, so they are put back for whatever runs next.
    AutoCompleteEnabled = AutoCompleteArmed = false;
}

// A menu button can be pressed on its face, its caption or its picture, and a modifier on its face
// or caption. The five presses must give five separate lines: the same item twice is not merged
// into one.
TEST_F(OrderEntryTest, MenuButtonsModifiersAndTheirCaptionsAndPicturesEnterTheirItems) {
    SetTabRows({{"DRINKS"}});
    AddPage("DRINKS", 1, {{1, "TEA"}, {2, "JUICE"}});
    AddModifier("DRINKS", "LEMON");
    AddItem({.id = "TEA", .description = "Tea"});
    AddItem({.id = "JUICE", .description = "Juice"});
    AddItem({.id = "LEMON", .description = "- lemon"});
    OpenForSeat();
    for (const char* control : {"ImgCom1", "LblCom1", "PicCom2", "ImgCom77", "LblCom77"}) Click(control);
    EXPECT_EQ(OrderLines(), (QStringList{Line("1", "1", "Tea", "TEA"), Line("2", "1", "Tea", "TEA"),
                                         Line("3", "1", "Juice", "JUICE"), Line("4", "1", "- lemon", "LEMON"),
                                         Line("5", "1", "- lemon", "LEMON")}));
    // With the quantity emptied a press orders nothing and leaves its caption.
    O().Text7->clear();
    Click("ImgCom2");
    // The press has put its caption into the item box before the empty quantity stops the entry,
    // so the caption stays there.
    EXPECT_EQ(O().Text1->text(), "JUICE");
    EXPECT_EQ(OrderLines().size(), 5);
}

// Both users are asked the same question and both answer yes. The right is checked only after
// that, so the clerk sees the question first and the refusal second.
TEST_F(OrderEntryTest, AnUnknownNumberOpensTheItemEditorOnlyWithTheRight) {
    test::AddClerkWithoutInventoryRight();
    const struct {
        const char* name;
        bool manager;
        QStringList messages;
    } cases[] = {{"manager", true, {}}, {"clerk without the right", false, {"Error: Access Denied!"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetSessionPassword(c.manager ? TypedPassword::PasswordsDisabled() : TypedPassword("c7"));
        ClearRecordedMsgBoxes();
        QString asked;
        // Set up before Enter, which raises the question. The test:: is needed because the fixture
        // has its own AnswerYesNo with one parameter, which hides this one.
        test::AnswerYesNo(true, &asked);
        AutoCompleteEnabled = AutoCompleteArmed = true;
        Enter(" nope1 ");
        AutoCompleteEnabled = AutoCompleteArmed = false;
        EXPECT_EQ(asked, "No such item in inventory ! Would you like to insert this item in inventory now?");
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_TRUE(OrderLines().isEmpty());
        EXPECT_EQ(screen<Form2>().Visible(), c.manager);
        if (c.manager) {
            // The editor receives the number exactly as typed, outer blanks included, even with
            // completion switched on.
            EXPECT_EQ(screen<Form2>().Text1->text(), " nope1 ");
            screen<Form2>().Unload();
        }
    }
}

// Viewing replaces the lists with the placed lines of the designation in Text3, numbered from 1.
// The SOUP entered but not placed disappears from them.
TEST_F(OrderEntryTest, ThePlacedOrderIsViewedAlignedAndTheNextEntryStartsAfresh) {
    AddItem({.id = "BEER", .description = "Beer"});
    AddItem({.id = "SOUP", .description = "Soup"});
    AddOrderLine("12", "2", "beer ");
    AddOrderLine("12 ", "9", "BEER");  // another designation
    AddOrderLine("12", "1", "GONE");  // no longer in the inventory
    AddOrderLine("12", "3", "SOUP");
    Enter("SOUP");
    Click("Label7");
    // "beer " still finds the description of BEER, while the item column shows the stored text.
    // GONE has no inventory row, so its description stays empty, but the entry is there to keep
    // the four lists aligned.
    EXPECT_EQ(OrderLines(), (QStringList{Line("1", "2", "Beer", "beer "), Line("2", "1", "", "GONE"),
                                         Line("3", "3", "Soup", "SOUP")}));
    EXPECT_TRUE(O().vieword);
    // A viewed order is already placed, so everything that would place it again is hidden.
    EXPECT_FALSE(Visible("ImgCom71") || Visible("ClkImgCom71") || Visible("Label11"));

    // Deleting a viewed line leaves the placed one: viewing again shows it.
    O().Text2->setText("2");
    O().ImgCom70_Click();
    EXPECT_EQ(OrderLines().size(), 2);
    // Has the same effect as the click on Label7 above: the placed lines are read again, and all
    // three are back.
    O().ImgCom68_Click();
    EXPECT_EQ(OrderLines().size(), 3);

    Enter("BEER", "3");
    EXPECT_EQ(OrderLines(), QStringList{Line("1", "1", "Beer", "BEER")});
    EXPECT_FALSE(O().vieword);
    EXPECT_TRUE(Visible("ImgCom71") && Visible("Label11"));
    EXPECT_EQ(O().k, 2);

    // A designation without placed lines changes nothing.
    O().Text3->setText("99");
    Enter("BEER");
    O().ImgCom68_Click();
    // With nothing placed for 99, the view is not entered and the unplaced BEER survives.
    EXPECT_EQ(OrderLines(), QStringList{Line("1", "1", "Beer", "BEER")});
    EXPECT_FALSE(O().vieword);
}

TEST_F(OrderEntryTest, DeleteALineRemovesThatPositionAndNumbersTheRestAgain) {
    AddItem({.id = "A"});
    AddItem({.id = "B"});
    AddItem({.id = "C"});
    const struct {
        const char* typed;
        QStringList left;  // items left, in order
        // A typed number empties the box even when no line has that position. Text that is no
        // number stays there to be corrected.
        const char* text2After;
    } cases[] = {
        {"2", {"A", "C"}, ""},
        {"3", {"A", "B"}, ""},
        {"2.5", {"A", "C"}, ""},  // halves go to the even number
        {"7", {"A", "B", "C"}, ""},
        {"0", {"A", "B", "C"}, ""},
        {"-1", {"A", "B", "C"}, ""},
        {"1e30", {"A", "B", "C"}, ""},
        {"abc", {"A", "B", "C"}, "abc"},
        {"inf", {"A", "B", "C"}, "inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Clears the order so that every case starts from the same three lines, numbered 1 to 3
        // again.
        O().ImgCom69_Click();
        for (const char* item : {"A", "B", "C"}) Enter(item);
        O().Text2->setText(c.typed);
        Click("Label29");
        QStringList expected;
        for (qsizetype i = 0; i < c.left.size(); ++i)
            expected << Line(QByteArray::number(i + 1).constData(), "1", "Item", c.left[i].toLatin1().constData());
        EXPECT_EQ(OrderLines(), expected);
        // After "2" two lines are left, and k must be 3: the numbering closes the gap, and the
        // next number follows it.
        EXPECT_EQ(O().k, c.left.size() + 1);
        EXPECT_EQ(O().Text2->text(), c.text2After);
    }
    // The next line takes the number after the last.
    O().Text2->setText("3");
    O().ImgCom70_Click();
    Enter("A");
    EXPECT_EQ(Entries(O().List1), (QStringList{"1", "2", "3"}));
}

// Starts from a viewed order with all the entry boxes filled, so that each thing to be reset
// differs from its cleared state beforehand.
TEST_F(OrderEntryTest, ClearAllEmptiesTheOrderAndLeavesTheView) {
    AddItem({.id = "BEER", .description = "Beer"});
    AddOrderLine("12", "2", "BEER");
    O().ImgCom68_Click();
    O().Text1->setText("BE");
    O().Text2->setText("1");
    O().Text7->setText("4");
    Click("Label35");
    EXPECT_TRUE(OrderLines().isEmpty());
    EXPECT_FALSE(O().vieword);
    EXPECT_EQ(O().k, 1);
    EXPECT_TRUE(Visible("ImgCom71") && Visible("Label11"));
    EXPECT_EQ(O().Text1->text() + O().Text2->text(), "");
    EXPECT_EQ(O().Text7->text(), "1");
}

TEST_F(OrderEntryTest, LinesNotPlacedAreNeverCarriedToAnotherDesignation) {
    AddItem({.id = "BEER", .description = "Beer"});
    Enter("BEER");
    O().OpenOrder("12", false);  // the same order: its lines stay
    EXPECT_EQ(OrderLines().size(), 1);
    O().OpenOrder("14", false);
    // Opening another designation drops the waiting lines and starts the numbering at 1. Otherwise
    // the beer for 12 could be placed on 14.
    EXPECT_TRUE(OrderLines().isEmpty());
    EXPECT_EQ(O().Text3->text(), "14");
    EXPECT_EQ(O().k, 1);
}

// A long designation (a party's name) shows its beginning, not its end.
TEST_F(OrderEntryTest, ALongDesignationShowsFromItsBeginning) {
    const QString party = "Smith party of twelve by the fireplace, birthday";
    O().OpenOrder(party, false);
    EXPECT_EQ(O().Text3->text(), party);
    // QLineEdit leaves the cursor at the end after setText and scrolls a long text along with it,
    // so the beginning shows only when the cursor is set back to 0.
    EXPECT_EQ(O().Text3->cursorPosition(), 0);
    O().Unload();
    // The second way in: Load takes the designation from SelectedSeat instead of an argument, and
    // has to set the cursor back too.
    SelectedSeat = party;
    O().Load();
    EXPECT_EQ(O().Text3->cursorPosition(), 0);
}

TEST_F(OrderEntryTest, TheScreenOpensForASeatOrADesignationAndGoesBackToTheFloor) {
    AddItem({.id = "BEER", .description = "Beer"});
    // These placed lines separate the two ways of opening: a new order for "T 4" must show none of
    // them, while viewing must show one.
    AddOrderLine("T 4", "2", "BEER");
    AddOrderLine("555-0101", "1", "BEER");
    O().Unload();
    const struct {
        const char* name;
        std::function<void()> open;
        const char* designation;
        int lines;
    } cases[] = {
        {"a seat of the floor view",
         [] {
             screen<Form51>().Show();
             screen<Form51>().Seat_Click(1);
         },
         "1", 0},
        {"add new order, trimmed",
         [] {
             screen<Form39>().Show();
             screen<Form39>().Text1->setText(" T 4 ");
             screen<Form39>().ImgCom4_Click();
         },
         "T 4", 0},
        {"view, as typed",
         [] {
             screen<Form39>().Show();
             screen<Form39>().Text1->setText("T 4 ");
             screen<Form39>().ImgCom2_Click();
         },
         "T 4 ", 1},
        {"Enter: a new order",
         [] {
             screen<Form39>().Show();
             screen<Form39>().Text1->setText("T 4");
             QTest::keyClick(screen<Form39>().Text1, Qt::Key_Return);
         },
         "T 4", 0},
        {"a phone order viewed",
         [] {
             screen<Form55>().Show();
             screen<Form55>().Text3->setText(" 555-0101 ");
             screen<Form55>().ImgCom2_Click();
         },
         "555-0101", 1},
    };
    screen<Form51>().Show();
    // The caption of the seat is read from the floor itself. The "1" in the first case only marks
    // it and is swapped for this text below.
    const QString firstSeat = screen<Form51>().SeatAt(1).label->text();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ASSERT_TRUE(O().Visible());
        EXPECT_EQ(O().Text3->text(), QLatin1String(c.designation) == QLatin1String("1") ? firstSeat : c.designation);
        EXPECT_EQ(OrderLines().size(), c.lines);
        EXPECT_EQ(O().vieword, c.lines > 0);
        // The list that opened the order screen has closed itself, so that leaving the order leads
        // to the floor view and not back to the list.
        EXPECT_FALSE(screen<Form39>().IsLoaded() || screen<Form55>().IsLoaded());
        Click("Label17");
        EXPECT_FALSE(O().IsLoaded());
        EXPECT_TRUE(screen<Form51>().Visible());
        // Objects given to deleteLater go only when an event loop handles it, and none runs
        // between the cases. Flushing here keeps leftovers of one case out of the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty()) << Messages().join("\n").toStdString();
}

TEST_F(OrderEntryTest, OnlyThePicturesOfAPrintOptionTickIt) {
    SetPrinters("none", "none", "none");
    OpenForSeat();
    // The caption beside the box is clicked first and must not tick anything.
    Click("Label33");
    EXPECT_FALSE(O().PrintOptionTicked(3));
    Click("ImgUnChk3");
    EXPECT_TRUE(O().PrintOptionTicked(3));
    // Each option has two pictures, one per state, and a click on the visible one swaps them.
    EXPECT_FALSE(Visible("ImgUnChk3"));
    Click("ImgChk3");
    EXPECT_FALSE(O().PrintOptionTicked(3));
    EXPECT_TRUE(Visible("ImgUnChk3"));
    EXPECT_FALSE(O().PrintOptionTicked(1) || O().PrintOptionTicked(2));
}

TEST_F(OrderEntryTest, TheListsScrollTogether) {
    AddItem({.id = "A"});
    for (int i = 0; i < 60; ++i) Enter("A");
    QCoreApplication::processEvents();  // the lists lay their entries out
    // A scroll bar clamps a value beyond its maximum. The range has to reach past 30, or the
    // positions set below would not be the ones read back.
    ASSERT_GE(O().List1->verticalScrollBar()->maximum(), 35);
    O().List2->verticalScrollBar()->setValue(20);
    EXPECT_EQ(O().List1->verticalScrollBar()->value(), 20);
    EXPECT_EQ(O().List3->verticalScrollBar()->value(), 20);
    // Scrolled from a different list this time: the link works in more than one direction.
    O().List3->verticalScrollBar()->setValue(30);
    EXPECT_EQ(O().List1->verticalScrollBar()->value(), 30);
    EXPECT_EQ(O().List2->verticalScrollBar()->value(), 30);
}

TEST_F(OrderEntryTest, AnotherLanguageTranslatesAndFitsTheCaptions) {
    UseAnotherLanguage();
    const std::pair<const char*, const char*> phrases[] = {
        {"TtoTh.table", "Tisch"},          {"KtoN.line", "Zeile"},
        {"PmtoR.qty", "Menge"},            {"AtoB.Back", "Zurück"},
        {"O.omb", "BESTELLMENÜ-KNÖPFE MIT EINER SEHR LANGEN BESCHRIFTUNG FÜR DEN RAHMEN, DIE AUF KEINEN FALL IN DIE BREITE PASST"},
        {"PmtoR.PAP", "Drucken und die Bestellung an die Küche und an die Theke schicken"},
        {"UtoZ.VEO", "Bestellung ansehen"},
    };
    // The phrases go in before the screen is loaded below, since its captions are expected in the
    // new language right after opening.
    for (const auto& [key, phrase] : phrases) PhraseTable.insert(QString::fromUtf8(key), QString::fromUtf8(phrase));
    OpenForSeat();
    // A caption is the phrase plus fixed marks around it: "Tisch" becomes "Tisch#", "Zurück"
    // becomes "< Zurück". One phrase can serve several labels, as "Menge" does for Label3 and
    // Label9.
    const std::pair<const char*, const char*> captions[] = {
        {"Label1", "Tisch#"}, {"Label8", "Zeile#:"}, {"Label5", "Zeile"},
        {"Label3", "Menge"},  {"Label9", "Menge"},   {"Label17", "< Zurück"},
    };
    for (const auto& [label, caption] : captions) EXPECT_EQ(Label(label)->text(), QString::fromUtf8(caption)) << label;
    // Index 4 is the "O.omb" entry, so the order of the phrases above matters. The title keeps its
    // whole text, and only the font shrinks.
    EXPECT_EQ(O().Frame5->title(), QString::fromUtf8(phrases[4].second));
    // The long ones are fitted: the button's caption to the button's face,
    // where it reads whole; the frame's smaller than designed.
    const ShownCaption placeOrder = CaptionAsShown(Label("Label11"));
    EXPECT_FALSE(placeOrder.cut);
    // The caption may be broken over several lines. Joined with blanks they must give the full
    // text again, so no word was lost in fitting.
    EXPECT_EQ(placeOrder.lines.join(' '), Label("Label11")->text());
    EXPECT_TRUE(O().Control("ImgCom71")->geometry().contains(Label("Label11")->geometry()));
    EXPECT_LT(O().Frame5->font().pixelSize(), ScreenFont("Tahoma", 8.25, true).pixelSize());
}

}  // namespace
}  // namespace qv
