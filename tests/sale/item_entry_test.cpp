// Item entry on the real main screen: ringing up by number, the quantity
// and stock rules, unknown numbers, the silent line add, the boxes around
// the entry, the pole display and an open ticket that survives a restart.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QFocusEvent>
#include <QTest>
#include <atomic>
#include <thread>

#include "mainscreen/passwords.h"
#include "inventory/item_editor.h"
#include "sale_fixture.h"
#include "support/pseudo_terminal.h"
#include "support/modal_answers.h"
#include "support/item_entry_keys.h"
#include "mainscreen/form1.h"
#include "ui/keyboard_target.h"
#include "ui/msgbox_recorder.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

using test::SaleScreenTest;
using test::StoredLine;
using test::TestItem;

// Rings items up on the real main screen and checks what each attempt leaves behind: stored lines,
// grid, totals, stock, entry boxes and recorded messages. An item number goes into Text1 and a
// quantity into Text7; Enter takes them through the lookup, the stock rules and the pricing, while
// pttr adds a line without asking. Most tests run a table of cases on one open ticket, so lines
// add up from case to case and later checks depend on the order of the cases. Settings such as the
// pending discount, the scale port and the pole port are shared variables that a test sets before
// it rings up.
class ItemEntryTest : public SaleScreenTest {};

// The stored price is the amount of the whole line. Supply 10 with 50% markup is 15, so two cost
// 30.00, less 10% 27.00, and half a piece 7.50. An item whose supply price is 0 stays free
// whatever its markup, and is still added.
TEST_F(ItemEntryTest, TheNumberIsLookedUpTrimmedAndUpperCasedAndTheLineIsPriced) {
    AddClass("PLAIN", 0, 0);
    // The stored number has a leading blank and mixed case, yet "ab12" finds it, so both sides of
    // the comparison are normalised. The line keeps the normalised form, AB12.
    AddItem({.id = " Ab12", .supply = 10, .markup = 50, .cls = "plain ", .stock = 10, .description = "Burger"});
    AddItem({.id = "AB12", .supply = 99, .cls = "PLAIN"});  // the same number again: never seen
    AddItem({.id = "FREE", .supply = 0, .markup = 100, .cls = "PLAIN"});

    const struct {
        const char* typed;
        const char* qty;
        const char* discount;
        const char* itemId;
        double price;
    } cases[] = {
        {"  ab12 ", "2", "0", "AB12", 30.00},
        {"ab12", "2", "10", "AB12", 27.00},
        {"ab12", "0.5", "0", "AB12", 7.50},
        {"free", "1", "0", "FREE", 0.00},
    };
    int line = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE((c.typed + QString(" x ") + c.qty + " less " + c.discount + "%").toStdString());
        // Set for every case, also to 0, so that no discount carries over from the case before.
        PendingDiscountPercent = c.discount;
        Ring(c.typed, c.qty);
        ++line;
        const QList<StoredLine> lines = Lines();
        // Must be an ASSERT: last() on an empty list is not allowed.
        ASSERT_EQ(lines.size(), line);
        EXPECT_EQ(lines.last().itemno, line);
        EXPECT_EQ(lines.last().itemId, c.itemId);
        EXPECT_DOUBLE_EQ(lines.last().price, c.price);
        // A line rung up empties the number box and puts the quantity back to 1, ready for the
        // next item.
        EXPECT_EQ(F().Text1->text(), "");
        EXPECT_EQ(F().Text7->text(), "1");
        EXPECT_EQ(F().LineCounter, line);
        EXPECT_EQ(GridRows(), line);
    }
    EXPECT_EQ(Lines()[0].description, "Burger");
    EXPECT_DOUBLE_EQ(Lines()[2].qty, 0.5);
    // Grid rows count from zero, so row 2 is the third line; column 2 holds the quantity.
    EXPECT_EQ(GridText(2, 2), "0.5");
    // Three of the four lines took from this item, which leaves 5.5. The second item with the same
    // number keeps its full stock, so the first one was used each time.
    EXPECT_DOUBLE_EQ(Stock(" Ab12"), 10 - 2 - 2 - 0.5);
    EXPECT_DOUBLE_EQ(Stock("AB12"), 100);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty()) << Messages().join("\n").toStdString();
}

TEST_F(ItemEntryTest, StockIsTakenWarnedAboutAndRefusedByItsRules) {
    // Messages() gives a box as its title, a colon and its prompt. The 3 in the prompt is the
    // stock before the sale; after it, 2 are left.
    const QString low =
        "LOW STOCK !: Your stock is low for this item ! You have only 3 qty. of this item left! "
        "Please go to the Low stock report to find out about other items you may be running low on!";
    const QString empty =
        "LOW STOCK !: Your stock quantity is 0 for this item!\r\nPlease go to \"Inventory\" and add "
        "quantity for this item or mark it as \"Do not track quantity\"!";
    // The low stock warning comes when the stock equals the threshold and does not stop the sale.
    // Too little stock refuses the line without a word, while a stock of 0 warns first. A quantity
    // of -1 also meets that warning but is added, and it raises the stock from 0 to 1.
    const struct {
        const char* name;
        double stock;
        const char* qty;
        bool dtq, lsa;
        double lsan;
        QStringList messages;
        bool added;
        double stockAfter;
    } cases[] = {
        {"low stock alert at its threshold", 3, "1", false, true, 3, {low}, true, 2},
        {"short stock: refused silently", 2, "5", false, false, 0, {}, false, 2},
        {"empty stock: warned and refused", 0, "1", false, false, 0, {empty}, false, 0},
        {"untracked: never touched", 0, "1", true, false, 0, {}, true, 0},
        {"a returned item fills the stock", 0, "-1", false, false, 0, {empty}, true, 1},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets an item of its own, S1 to S5, so that no case sees stock changed by
        // another.
        const QString id = QStringLiteral("S%1").arg(++n);
        AddItem({.id = id, .stock = c.stock, .dtq = c.dtq, .lsa = c.lsa, .lsan = c.lsan});
        ClearRecordedMsgBoxes();
        const int before = Lines().size();
        Ring(id, c.qty);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(Lines().size(), before + (c.added ? 1 : 0));
        // A refused line uses up no line number.
        EXPECT_EQ(F().LineCounter, Lines().size());
        EXPECT_DOUBLE_EQ(Stock(id), c.stockAfter);
        // The boxes are reset after a refusal too, unlike after the wrong quantities of the next
        // test.
        EXPECT_EQ(F().Text1->text(), "");
        EXPECT_EQ(F().Text7->text(), "1");
    }
    // Both warnings for one item, the low stock first.
    AddItem({.id = "BOTH", .stock = 0, .lsa = true, .lsan = 0});
    ClearRecordedMsgBoxes();
    Ring("BOTH");
    ASSERT_EQ(RecordedMsgBoxes().size(), 2);
    EXPECT_TRUE(RecordedMsgBoxes()[0].prompt.startsWith("Your stock is low"));
    EXPECT_TRUE(RecordedMsgBoxes()[1].prompt.startsWith("Your stock quantity is 0"));
}

TEST_F(ItemEntryTest, OnlyANumberAndANumericQuantityRingUp) {
    AddItem({.id = "Q1"});
    const QString quantityMessage =
        "Restaurant Quorvel: Make sure the quantity field has a numeric value entered!\rIf using a Barcode scaner, "
        "make sure the cursor is in the \"Item #:\" field before scanning!";
    const QString beyond = "Restaurant Quorvel: The quantity must lie between -1000000 and 1000000!";
    // A quantity that is no number is reported at any key, but one out of range only at Enter, so
    // 1e308 followed by a letter passes without a message. Key 13 is Enter and 8 is Backspace.
    // Type-ahead is armed by a letter and also by the Enter refused for its range, but not by
    // Backspace, a blank number, or an empty or non-numeric quantity.
    const struct {
        const char* name;
        const char* item;
        const char* qty;
        int key;
        QStringList messages;
        bool armed;  // type-ahead armed afterwards (it was not before)
    } cases[] = {
        {"blank number and Enter", "   ", "1", 13, {}, false},
        {"empty quantity and Enter", "Q1", "", 13, {}, false},
        {"a quantity of 2x: any key", "Q1", "2x", '5', {quantityMessage}, false},
        {"a quantity of 2x: Enter", "Q1", "2x", 13, {quantityMessage}, false},
        // A number no line takes: its amount would leave totals that are no amounts.
        {"a quantity of 1e308: Enter", "Q1", "1e308", 13, {beyond}, true},
        {"a quantity of -99999999999999999999: Enter", "Q1", "-99999999999999999999", 13, {beyond}, true},
        {"a quantity of 1e308: another key", "Q1", "1e308", 'a', {}, true},
        {"a valid number and another key", "Q1", "1", 'a', {}, true},
        {"a valid number and Backspace", "Q1", "1", 8, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedMsgBoxes();
        // Type-ahead is switched on but disarmed before each case, so that an armed flag
        // afterwards can only come from this key.
        AutoCompleteEnabled = true;
        AutoCompleteArmed = false;
        F().Text1->setText(c.item);
        F().Text7->setText(c.qty);
        // The handler takes the key by reference and could change it, so it gets a copy that is
        // compared afterwards.
        int key = c.key;
        F().Text1_KeyPress(key);
        EXPECT_EQ(key, c.key);  // the key still reaches its box
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_TRUE(Lines().isEmpty());
        // Nothing is rung up in these cases, and both boxes keep their text so that it can be
        // corrected.
        EXPECT_EQ(F().Text1->text(), c.item);
        EXPECT_EQ(F().Text7->text(), c.qty);
        EXPECT_EQ(AutoCompleteArmed, c.armed);
    }
    // These flags outlive the test, so they are switched off again for the tests that follow.
    AutoCompleteEnabled = AutoCompleteArmed = false;
}

TEST_F(ItemEntryTest, EnterInEitherBoxThroughTheKeyboardRingsUpTheSameLine) {
    AddItem({.id = "5001", .supply = 2});
    // Return in either box; the floating keyboard's Enter rings up what "Item #" holds when it is the target.
    test::EnterItemFourWays(F().Text1.get(), F().Text7.get(), F().Text6.get(), "5001");

    const QList<StoredLine> lines = Lines();
    // Four ways of pressing Enter make three lines, because the fourth goes to a box that is not
    // part of the entry. The second line has quantity 2 at a price of 2 each, hence 4.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_DOUBLE_EQ(lines[0].qty, 1);
    EXPECT_DOUBLE_EQ(lines[1].qty, 2);
    EXPECT_DOUBLE_EQ(lines[1].price, 4);
    EXPECT_DOUBLE_EQ(lines[2].qty, 1);
    EXPECT_EQ(F().Text1->text(), "5001");  // the keyboard typed into another box: nothing rung up
    EXPECT_EQ(F().Text7->text(), "1");
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(ItemEntryTest, TheBoxGettingTheFocusIsWhereTheKeyboardsType) {
    for (QLineEdit* box : {F().Text6.get(), F().Text7.get(), F().Text1.get()}) {
        // The event is sent straight to the box, which runs its handler at once and does not need
        // the window to hold the real focus.
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(box, &in);
        EXPECT_EQ(KeyboardTarget.data(), box);
    }
}

TEST_F(ItemEntryTest, AWeighedItemIsWeighedWhenAScaleIsThere) {
    AddItem({.id = "APPLES", .supply = 2, .weighed = true});
    // A scale on a pseudo-terminal that answers every request with 1.25.
    test::PseudoTerminal device;
    ASSERT_TRUE(device.IsOpen());
    const int master = device.Master();
    // Read by the scale's thread and set by the test, so it has to be atomic.
    std::atomic<bool> stop{false};
    std::thread scale([&] {
        QByteArray request;
        pollfd p{master, POLLIN, 0};
        while (!stop) {
            // Waits at most 20 ms at a time, so that the loop soon notices the stop flag even when
            // no request comes.
            if (poll(&p, 1, 20) <= 0) continue;
            char buf[64];
            const ssize_t n = read(master, buf, sizeof buf);
            if (n > 0) request.append(buf, n);
            // A request may arrive in pieces, so the bytes are collected until a carriage return
            // ends it.
            if (request.contains('\r')) {
                // The answer is nine bytes: the byte 02, the seven characters 0001.25 and a
                // carriage return. Its literal is split after \x02 because a hex escape takes in
                // all hex digits that follow, and the zeros would become part of it.
                request.clear();
                (void)!write(master,
                             "\x02"
                             "0001.25\r",
                             9);
            }
        }
    });

    // The prompt to weigh appears in both cases. Without a scale the 1.5 from the box stands; with
    // one the weight replaces it, and the price follows: 2 * 1.25 = 2.50.
    const struct {
        const char* name;
        QString port;
        double qty;
    } cases[] = {
        {"no scale: the quantity in the box", "NONE ", 1.5},
        {"the scale's weight", device.Path(), 1.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScalePort = c.port;
        ClearRecordedMsgBoxes();
        Ring("apples", "1.5");
        EXPECT_EQ(Messages(), QStringList{"Weigh Item: This item needs to be weighed!\nPlease place it on the Weigh "
                                          "Scale and click \"OK\"."});
        EXPECT_DOUBLE_EQ(Lines().last().qty, c.qty);
        EXPECT_DOUBLE_EQ(Lines().last().price, 2 * c.qty);
    }
    // A double click in "Qty." only weighs: Enter rings up.
    F().Text7->setText("1");
    QTest::mouseDClick(F().Text7, Qt::LeftButton);
    EXPECT_EQ(F().Text7->text(), "1.25");
    EXPECT_EQ(Lines().size(), 2);

    // The thread uses locals of this test and must end before they do. Destroying a thread that
    // was not joined ends the program, so the checks made while it runs are EXPECTs; a failed
    // ASSERT would return before the join.
    stop = true;
    scale.join();
}

// An unknown number asks whether to add it; the answer and the right decide.
TEST_F(ItemEntryTest, AnUnknownNumberIsOfferedToTheInventoryOnlyWithTheRight) {
    test::AddClerkWithoutInventoryRight();
    const QString question = "No such item in inventory ! Would you like to insert this item in inventory now?";
    const struct {
        const char* name;
        bool yes;
        bool manager;  // else the clerk without the right
        QString message;
    } cases[] = {
        {"no", false, true, ""},
        {"yes, manager", true, true, ""},
        {"yes, clerk without the right", true, false, "Error: Access Denied!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager is a session with passwords switched off; the clerk's typed password is c7.
        SetSessionPassword(c.manager ? TypedPassword::PasswordsDisabled() : TypedPassword("c7"));
        ClearRecordedMsgBoxes();
        QString asked;
        // The question is modal and holds up Ring until it is answered, so the answer has to be
        // prepared beforehand.
        test::AnswerYesNo(c.yes, &asked);
        Ring(" nope12 ", "1");
        EXPECT_EQ(asked, question);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
        } else {
            ASSERT_EQ(Messages().size(), 1);
            EXPECT_TRUE(Messages()[0].contains(c.message)) << Messages()[0].toStdString();
        }
        // Whatever the answer, no line is added and the boxes are reset; a new item would have to
        // be rung up again.
        EXPECT_TRUE(Lines().isEmpty());
        EXPECT_EQ(F().Text1->text(), "");
        EXPECT_EQ(F().Text7->text(), "1");
        // With the right, the item editor opens on the number as typed.
        const bool editorOpen = c.yes && c.manager;
        EXPECT_EQ(screen<Form2>().Visible(), editorOpen);
        if (editorOpen) {
            // The editor gets the text with its blanks, not the trimmed upper-case form used for
            // the lookup.
            EXPECT_EQ(screen<Form2>().Text1->text(), " nope12 ");
            // Closed here because the next case expects no editor and would otherwise find this
            // one still visible.
            screen<Form2>().Unload();
        }
    }
}

TEST_F(ItemEntryTest, TheSilentLineAddAsksNothingAndLeavesTheStockAlone) {
    AddClass("TAXED", 10, 0);
    // In the normal entry this item would ask to be weighed, warn of low stock and be refused for
    // its stock of 0. None of that may happen here.
    AddItem({.id = "Tb1", .supply = 5, .cls = "TAXED", .stock = 0, .lsa = true, .lsan = 5, .weighed = true});
    PostTaxMode = true;

    // An empty box returns before anything is touched, so the quantity stays 5. Blanks count as a
    // number that is not found, and then the boxes are reset.
    const struct {
        const char* name;
        const char* item;
        const char* qty;
        bool added;
        bool boxesReset;
    } cases[] = {
        {"an empty box does nothing", "", "5", false, false},
        {"blanks find nothing", "   ", "5", false, true},
        {"an unknown number is skipped", "NOPE", "5", false, true},
        {"any case and blanks; no stock needed", " tb1 ", "2", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = Lines().size();
        F().Text1->setText(c.item);
        F().Text7->setText(c.qty);
        F().pttr();
        EXPECT_EQ(Lines().size(), before + (c.added ? 1 : 0));
        EXPECT_EQ(F().Text1->text(), c.boxesReset ? "" : c.item);
        EXPECT_EQ(F().Text7->text(), c.boxesReset ? "1" : c.qty);
    }
    // A pending discount and a tax-exempt sale count as in the item entry.
    PendingDiscountPercent = "10";
    F().ImgUnChk3_Click();
    F().Text1->setText("TB1");
    F().Text7->setText("1");
    F().pttr();

    const QList<StoredLine> lines = Lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(LineNumbers(), (QList<int>{1, 2}));
    EXPECT_EQ(lines[0].itemId, "TB1");
    EXPECT_DOUBLE_EQ(lines[0].price, 10);
    // The tax field holds the rate in percent, not an amount; 10% of 10.00 gives the 1.00 in the
    // totals.
    EXPECT_DOUBLE_EQ(lines[0].tax, 10);
    EXPECT_DOUBLE_EQ(lines[1].price, 4.5);
    EXPECT_DOUBLE_EQ(lines[1].tax, 0);
    EXPECT_DOUBLE_EQ(Stock("Tb1"), 0);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty()) << Messages().join("\n").toStdString();
    EXPECT_EQ(GridRows(), 2);
    const QStringList shown = Totals();
    // Untaxed 4.50, taxed 10.00, tax 1.00 and no second tax make 15.50. Recomputing must give the
    // same figures, so the first line stays taxed although the sale has since become exempt.
    EXPECT_EQ(shown, (QStringList{"4.50", "10.00", "1.00", "0.00", "15.50"}));
    F().RefreshPrices();
    EXPECT_EQ(Totals(), shown);
}

TEST_F(ItemEntryTest, AnOpenTicketSurvivesARestart) {
    AddClass("TAXED", 8, 0);
    AddItem({.id = "R1", .supply = 10, .cls = "TAXED"});
    AddItem({.id = "R2", .supply = 2.5});
    PostTaxMode = true;
    Ring("R1");
    Ring("R2", "2");
    Ring("R1");
    const QStringList totals = Totals();
    // R2 is untaxed, 2 * 2.50 = 5.00. The two R1 lines make 20.00, with 8% tax 1.60, and all
    // together 26.60.
    EXPECT_EQ(totals, (QStringList{"5.00", "20.00", "1.60", "0.00", "26.60"}));

    RestartMainScreen();
    // The counter has to come back with the lines; if it started again from 0, the next item would
    // repeat line number 1 instead of becoming number 4.
    EXPECT_EQ(F().LineCounter, 3);
    EXPECT_EQ(GridRows(), 3);
    EXPECT_EQ(GridText(1, 3), "R2");
    EXPECT_EQ(Totals(), totals);
    Ring("R2");
    EXPECT_EQ(LineNumbers(), (QList<int>{1, 2, 3, 4}));
}

// The customer pole display follows each rung-up line; the silent line add
// leaves it alone, a recomputation shows only the total.
class PoleFollowsTheSaleTest : public SaleScreenTest {
protected:
    void SetUp() override {
        SaleScreenTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the terminal.
        ASSERT_TRUE(pole_.IsOpen());
        PolePort = pole_.Path();
        PoleWidth = 20;
    }
    // Hands over what has arrived since the last call, so each check sees only the bytes of its
    // own step.
    QByteArray Received() { return pole_.Received(); }
    test::PseudoTerminal pole_;
};

TEST_F(PoleFollowsTheSaleTest, ItemAndTotalAfterALineTotalOnlyAfterARecomputation) {
    // The bytes sent ahead of the item's text and of the total's text. Their lengths are given
    // explicitly, so each array holds exactly these bytes.
    const QByteArray line1("\x0B\x18", 2), line2("\x1F\x42\x18", 3);
    AddItem({.id = "P1", .supply = 5.99, .description = "BURGER"});
    F().ControlAs<QLabel>("Label11")->setText(" $ ");
    Ring("P1");
    // Both lines are prepared first, then each is filled to the 20 columns set above: BURGER, 10
    // blanks and 5.99 are 6 + 10 + 4, and the total is 6 + 8 + 6. The currency sign comes from the
    // label, with its outer blanks cut to a single one before the amount.
    EXPECT_EQ(Received(), line1 + line2 + line1 + "BURGER" + QByteArray(10, ' ') + "5.99" + line2 +
                              "TOTAL:" + QByteArray(8, ' ') + "$ 5.99");
    EXPECT_EQ(F().PoleItemCaption, "BURGER");

    F().Text1->setText("P1");
    F().pttr();
    // The silent line sends nothing, but it does count: the recomputation below shows 2 * 5.99 =
    // 11.98, which is one character longer and so has one blank fewer.
    EXPECT_EQ(Received(), QByteArray());

    F().RefreshPrices();
    EXPECT_EQ(Received(), line1 + line2 + line2 + "TOTAL:" + QByteArray(7, ' ') + "$ 11.98");
}

}  // namespace
}  // namespace qv
