// Paying an order at the register: the whole order checked out, its table
// receipt, the split bill; stock counted once from placement to the
// finished sale, and a sale the cashier was ringing up never swallowed.

#include <gtest/gtest.h>

#include <QListWidget>

#include "completion/roll_receipt.h"
#include "completion/sale_completion.h"
#include "dialogs/input_boxes.h"
#include "dialogs/yes_no_box.h"
#include "db/table_openers.h"
#include "order_fixture.h"
#include "platform/printer.h"
#include "support/modal_answers.h"
#include "tables/floor_view.h"
#include "tables/open_order_lines.h"
#include "tables/split_bill.h"
#include "mainscreen/main_screen.h"
#include "support/main_screen_access.h"
#include "mainscreen/form1.h"
#include "ui/language.h"
#include "ui/log_in.h"
#include "ui/msgbox_recorder.h"
#include "ui/reset_globals.h"
#include "ui/sale_in_progress.h"

namespace qv {
namespace {

// Follows an order from the seat to the finished sale and compares the register's ticket, the
// placed lines and the stock after each step. PlaceOrder stores the lines and takes their stock,
// ImgCom66_Click on the order screen rings them up as the ticket, and Tender sells them. Between
// check-out and payment the globals SaleFromTable, SaleTableName and GuestCheckTableName say whose
// sale it is. SetUp opens seat "12" with three items and records printing instead of sending it
// out; SplitBillTest builds on the same fixture.
class OrderCheckoutTest : public test::OrderScreenTest {
protected:
    void SetUp() override {
        OrderScreenTest::SetUp();
        // With an empty printer list the tests do not depend on the printers of the machine they
        // run on.
        SetInstalledPrintersForTest(QStringList{});
        RecordPrinting(true);
        SetPrinters("none", "none", "none");
        AddItem({.id = "BURGER", .description = "Burger", .stock = 10});
        // The cola is the one item with dtq set: its stock is expected to stay at 5 through
        // placing and selling, while that of the others goes down.
        AddItem({.id = "COLA", .description = "Cola", .stock = 5, .dtq = true});
        AddItem({.id = "PIE", .description = "Pie", .stock = 4});
        OpenForSeat("12");
        // This number becomes CurrentEmployeeNumber at the check-out and shows again in Text4 of
        // the split bill.
        O().Text4->setText("7");
    }
    void TearDown() override {
        // The recording and the printer list are not members of the fixture, so they are put back
        // here, before the base class tears down.
        RecordPrinting(false);
        SetInstalledPrintersForTest(std::nullopt);
        OrderScreenTest::TearDown();
    }

    // Places the lines ("qty item") on the order screen of the seat.
    static void PlaceOrder(const QStringList& lines) {
        // Splits at the first blank: "2 BURGER" becomes item "BURGER" and quantity "2", handed to
        // Enter in that order. The click below places every line entered so far, including those a
        // test entered before calling this.
        for (const QString& line : lines) Enter(line.section(' ', 1), line.section(' ', 0, 0));
        O().ImgCom71_Click();
    }
    // The register's ticket as "qty item".
    static QStringList Ticket() {
        QStringList lines;
        // Reads the stored ticket anew at each call, not what the main screen shows.
        for (auto t = OpenLocalSalesGrid(); !t->Eof(); t->MoveNext())
            lines << t->Text("qty") + " " + t->Text("ItemID");
        return lines;
    }
    static QStringList Placed(const QString& designation = "12") {
        auto t = OpenTableGrid();
        QStringList rows;
        // Quantities are given as the text stored for them, so "1.0" and "1" would compare as
        // different.
        for (const OrderLine& l : qv::OrderLines(t.db(), designation)) rows << l.quantity + " " + l.itemId;
        return rows;
    }
    // Rings the register's own sale up on the main screen.
    static void RingAtRegister(const QString& item, const QString& qty) {
        Form1& main = screen<Form1>();
        // The quantity has to be in its box first, because Enter in the item box rings the line up
        // at once.
        main.Text7->setText(qty);
        main.Text1->setText(item);
        // 13 is the carriage return, the key code of Enter.
        int enter = 13;
        main.Text1_KeyPress(enter);
    }
    static void Tender() {
        QStringList prompts;
        // The answer must be waiting before TenderSale runs, since the cash is asked for inside
        // that call.
        test::AnswerInputBoxes({"1000"}, &prompts);
        screen<Form1>().TenderSale();
    }
    // Being back on the main screen also means that the order screen and the floor view are both
    // unloaded, not just covered.
    static bool OnMainScreen() {
        return !O().IsLoaded() && !screen<Form51>().IsLoaded() && MainScreenVisible();
    }
};

TEST_F(OrderCheckoutTest, CheckOutRingsThePlacedLinesUpAsTheTablesSaleWithStockCountedOnce) {
    // "1.0 PIE" is typed with a decimal on purpose: the ticket must show the stored form, "1 PIE".
    PlaceOrder({"2 BURGER", "1 COLA", "1.0 PIE"});
    Enter("PIE", "1");  // entered, never placed: not checked out
    ASSERT_EQ(Stock("BURGER"), 8);
    RingAtRegister("PIE", "1");  // a sale in progress: the cashier lets it go
    AnswerYesNo(true);
    O().ImgCom66_Click();

    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(OnMainScreen());
    EXPECT_EQ(Ticket(), (QStringList{"2 BURGER", "1 COLA", "1 PIE"})) << "in stored order, stored quantities";
    EXPECT_EQ(Stock("BURGER"), 8) << "given back, then taken again by the register";
    EXPECT_EQ(Stock("COLA"), 5);
    // The pies go from 4 to 3 when placed and to 2 when the register rings its own. Letting that
    // sale go brings them back to 3, and the check-out itself changes nothing.
    EXPECT_EQ(Stock("PIE"), 3) << "the register's own sale gave its pie back";
    // The check-out sets these and the finished sale drops them, so they are looked at here and
    // again after Tender.
    EXPECT_TRUE(SaleFromTable);
    EXPECT_EQ(SaleTableName, "12");
    EXPECT_EQ(GuestCheckTableName, "12");
    EXPECT_EQ(CurrentEmployeeNumber, "7");

    Tender();
    EXPECT_TRUE(Placed().isEmpty()) << "every paid line leaves the order";
    // Paying takes no stock of its own: 10 less the 2 placed is still 8.
    EXPECT_EQ(Stock("BURGER"), 8);
    EXPECT_EQ(Stock("PIE"), 3);
    EXPECT_TRUE(test::PrintedTexts().contains("For: 12"));
    EXPECT_FALSE(SaleFromTable);
    EXPECT_TRUE(GuestCheckTableName.isEmpty()) << "later sales print no \"For: \" line";
}

// The card holder's copy of a table's card sale names the table, as the
// sale's receipt does; the next sale names none.
TEST_F(OrderCheckoutTest, TheCardCopyOfATablesSaleNamesTheTable) {
    PlaceOrder({"2 BURGER"});
    O().ImgCom66_Click();
    ASSERT_EQ(Ticket(), QStringList{"2 BURGER"});
    // Emptied after the check-out, so that the documents of the sale are numbered from 0.
    PrintRecording().Clear();
    // The sale is finished here without TenderSale, so the invoice number and the payment text are
    // set by hand before ResolveSaleCustomer uses them.
    SaleInvoiceNumber = QString::number(TakeNextInvoiceNumber());
    PaymentText = "CC:****1234 Approval:004217";
    ResolveSaleCustomer();
    const RecordingPaintDevice& printed = PrintRecording();
    EXPECT_EQ(printed.documentNumber, 2) << "the receipt and the card holder's copy";
    // Notes the document of each "For: 12", so the list {0, 1} means once on the receipt and once
    // on the copy.
    QList<int> named;
    for (const PrintedText& t : printed.texts)
        if (t.text == "For: 12") named << t.document;
    EXPECT_EQ(named, (QList<int>{0, 1}));
    EXPECT_TRUE(GuestCheckTableName.isEmpty()) << "later sales print no \"For: \" line";
}

TEST_F(OrderCheckoutTest, ARegisterSaleIsClearedOnlyAfterAYes) {
    PlaceOrder({"1 BURGER"});
    const struct {
        const char* name;
        // yes counts only where ring is true; without a register sale no answer is set up.
        bool ring, yes;
        int questions;
        QStringList ticket;  // after the check-out
        bool checkedOut;
    } cases[] = {
        {"no sale at the register: no question", false, true, 0, {"1 BURGER"}, true},
        {"No keeps the sale and the order screen", true, false, 1, {"2 PIE"}, false},
        {"Yes clears it", true, true, 1, {"1 BURGER"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ticket left by the case before must go first, or it would raise a question of its
        // own. The placed burger stays through all cases, because no case pays for it.
        ClearAllOnMainScreen();
        OpenForSeat("12");
        // Entered but not placed, to show that a No leaves the order screen as it was.
        Enter("COLA", "1");
        questions.clear();
        if (c.ring) {
            RingAtRegister("PIE", "2");
            AnswerYesNo(c.yes);
        }
        O().ImgCom66_Click();
        EXPECT_EQ(questions.size(), c.questions);
        EXPECT_EQ(Ticket(), c.ticket);
        EXPECT_EQ(OnMainScreen(), c.checkedOut);
        if (!c.checkedOut) {
            EXPECT_EQ(OrderLines().size(), 1) << "the line being entered stays";
        }
        // Two of the 4 pies stay taken only when the cashier says No; a Yes gives them back.
        EXPECT_EQ(Stock("PIE"), c.ring && !c.yes ? 2 : 4);
        EXPECT_EQ(Placed(), QStringList{"1 BURGER"});
    }
    // Checking the table out again over its own lines asks nothing.
    questions.clear();
    // The ticket still holds the table's burger from the last case, so this check-out replaces the
    // table's lines with themselves.
    OpenForSeat("12");
    O().ImgCom66_Click();
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(Ticket(), QStringList{"1 BURGER"});
    // 10 less the one burger placed at the start, however often it was checked out since.
    EXPECT_EQ(Stock("BURGER"), 9);
}

TEST_F(OrderCheckoutTest, ADesignationWithoutPlacedLinesClearsTheTicketAndKeepsTheScreen) {
    // Nothing is placed for the seat. The pies go to 3 here and must be back at 4, although no
    // order takes the place of the dropped sale.
    RingAtRegister("PIE", "1");
    AnswerYesNo(true);
    Enter("BURGER", "1");
    O().ImgCom66_Click();
    EXPECT_TRUE(Ticket().isEmpty());
    EXPECT_EQ(Stock("PIE"), 4);
    EXPECT_TRUE(O().IsLoaded() && O().Visible());
    EXPECT_TRUE(OrderLines().isEmpty()) << "lines not placed are dropped";
    EXPECT_EQ(O().k, 1);
    EXPECT_FALSE(SaleFromTable);
}

// The register refuses a line whose tracked stock is short (the stock went
// elsewhere after the placement): it stays placed, and its stock stays taken.
TEST_F(OrderCheckoutTest, ALineTheRegisterRefusesKeepsItsPlacedStock) {
    PlaceOrder({"3 PIE", "1 BURGER"});
    ASSERT_EQ(Stock("PIE"), 1);
    // At -5 the stock is short even after the check-out gives the 3 placed pies back: -5 + 3 = -2,
    // which does not cover 3.
    Sql("UPDATE Inventory SET stock = -5 WHERE ItemID = 'PIE'");  // counted short meanwhile
    O().ImgCom66_Click();
    EXPECT_EQ(Ticket(), QStringList{"1 BURGER"});
    // The 3 pies given back for the try are taken again, so the count ends where it stood.
    EXPECT_EQ(Stock("PIE"), -5);
    Tender();
    // Only the burger reached the ticket, so the payment removes only the burger from the order.
    EXPECT_EQ(Placed(), QStringList{"3 PIE"});
    EXPECT_EQ(Stock("PIE"), -5);
    EXPECT_EQ(Stock("BURGER"), 9);
}

// An order whose lines would take the ticket's total to the amount limit
// does not reach the ticket: told once, and every line stays placed with its
// stock.
TEST_F(OrderCheckoutTest, AnOrderTooLargeForATicketStaysPlaced) {
    AddItem({.id = "FEAST", .description = "Feast", .stock = 10});
    // One feast stays below the limit of 1,000,000,000,000, but two come to 1,200,000,000,000. It
    // is the total that is refused, not a single line.
    Sql("UPDATE Inventory SET supplyprice = 600000000000 WHERE ItemID = 'FEAST'");
    PlaceOrder({"1 FEAST", "1 FEAST", "1 BURGER"});
    ASSERT_EQ(Stock("FEAST"), 8);
    ClearRecordedMsgBoxes();
    O().ImgCom66_Click();
    EXPECT_EQ(Messages(), QStringList{"Error: Too large to ring up: a ticket line and the ticket's totals must stay "
                                      "below 1,000,000,000,000 either way!"});
    EXPECT_TRUE(Ticket().isEmpty());
    // The burger would have fitted, yet it is not rung up either: the order goes to the ticket
    // whole or not at all.
    EXPECT_EQ(Placed(), (QStringList{"1 FEAST", "1 FEAST", "1 BURGER"}));
    EXPECT_EQ(Stock("FEAST"), 8);
    EXPECT_EQ(Stock("BURGER"), 9);
}

TEST_F(OrderCheckoutTest, ATableReceiptPrintsTheOrderAndLeavesItOpen) {
    // This line is only entered here; PlaceOrder below places it together with the cola.
    Enter("BURGER", " 2");  // stored as the ticket stores it: "2"
    PlaceOrder({"1 COLA"});
    RingAtRegister("PIE", "1");
    AnswerYesNo(true);
    // Leaves only what the table receipt itself prints to be looked at.
    PrintRecording().Clear();
    Click("Label13");
    const QStringList printed = test::PrintedTexts();
    EXPECT_TRUE(printed.contains("For: 12"));
    EXPECT_TRUE(printed.contains("1  Burger (2)"));
    EXPECT_TRUE(printed.contains("2  Cola (1)"));
    EXPECT_FALSE(printed.join('|').contains("Pie")) << "the cleared register sale is not on the check";
    EXPECT_TRUE(OnMainScreen());
    // The ticket is empty again after printing, but the placed lines and their stock of 10 - 2 = 8
    // stay as they were.
    EXPECT_TRUE(Ticket().isEmpty());
    EXPECT_EQ(Placed(), (QStringList{"2 BURGER", "1 COLA"}));
    EXPECT_EQ(Stock("BURGER"), 8);
    EXPECT_EQ(Stock("PIE"), 4);
    EXPECT_FALSE(SaleFromTable);
    EXPECT_FALSE(TableReceiptMode);
    EXPECT_TRUE(GuestCheckTableName.isEmpty());

    // Afterwards the order is checked out and paid: placed stock counted once.
    OpenForSeat("12");
    // Had the receipt given stock back or taken it twice, the 8 after this check-out and payment
    // would be off.
    O().ImgCom66_Click();
    Tender();
    EXPECT_TRUE(Placed().isEmpty());
    EXPECT_EQ(Stock("BURGER"), 8);
    EXPECT_EQ(Stock("COLA"), 5);
}

TEST_F(OrderCheckoutTest, ATableReceiptOfAnEmptyOrderPrintsNothing) {
    // Entered and never placed, so the order counts as empty. The line is dropped as at a
    // check-out without placed lines, and the receipt mode must be off again.
    Enter("BURGER", "1");
    Click("Label13");
    EXPECT_TRUE(test::PrintedTexts().isEmpty());
    EXPECT_TRUE(O().Visible());
    EXPECT_TRUE(OrderLines().isEmpty());
    EXPECT_FALSE(TableReceiptMode);
}

// A register stopped after a check-out starts again with the table's ticket:
// the ticket is still the table's sale, whatever ends it.
TEST_F(OrderCheckoutTest, ACheckedOutTicketIsStillTheTablesAfterARestart) {
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas below can capture nothing and work through the
        // static helpers.
        void (*end)();
        QStringList placed;  // afterwards
    } cases[] = {
        {"TENDER sells the table's lines", [] { Tender(); }, {}},
        {"Clear All gives no stock back: the lines stay placed", [] { ClearAllOnMainScreen(); },
         {"2 BURGER", "1 PIE"}},
        {"Check Out again takes them once", [] {
             OpenForSeat("12");
             O().ImgCom66_Click();
             Tender();
         }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases end with different lines and stock, so each starts from restored ones. The
        // invoices are left to add up for the count at the end.
        Sql("DELETE FROM TableGrid");
        Sql("UPDATE Inventory SET stock = 10 WHERE ItemID = 'BURGER'");
        Sql("UPDATE Inventory SET stock = 4 WHERE ItemID = 'PIE'");
        OpenForSeat("12");
        PlaceOrder({"2 BURGER", "1 PIE"});
        O().ImgCom66_Click();
        ASSERT_EQ(Ticket(), (QStringList{"2 BURGER", "1 PIE"}));
        // The program stops: what it held in memory is gone.
        ResetScreens();
        // From here only the database can tell that there is a ticket and whose it is; the checks
        // after the start show that both are found again.
        ResetGlobals();
        test::StartMainScreenWithoutPasswords();
        EXPECT_EQ(Ticket(), (QStringList{"2 BURGER", "1 PIE"}));
        EXPECT_TRUE(SaleFromTable);
        EXPECT_EQ(SaleTableName, "12");
        EXPECT_EQ(GuestCheckTableName, "12");
        // Whatever was printed before the restart must not pass for the receipt checked below.
        PrintRecording().Clear();
        c.end();
        EXPECT_TRUE(Ticket().isEmpty());
        EXPECT_EQ(Placed(), c.placed);
        // 10 - 2 = 8 burgers and 4 - 1 = 3 pies hold for every ending, since the stock belongs to
        // the placement and not to the ticket.
        EXPECT_EQ(Stock("BURGER"), 8) << "counted once, from its placement";
        EXPECT_EQ(Stock("PIE"), 3);
        if (c.placed.isEmpty()) {
            EXPECT_TRUE(test::PrintedTexts().contains("For: 12"));
        }
    }
    auto t = OpenInvoice();
    // The Clear All case adds no rows. Cross is quoted because it is also an SQL keyword.
    EXPECT_EQ(t.db().SelectValue("SELECT count(*) FROM \"Cross\"").toInt(), 4) << "two sales of two lines";
}

// Lines rung up by hand beside a table's checked-out lines are the
// register's own: another check-out asks before it drops them, saying what
// becomes of each kind, and their stock comes back; the table's lines stay
// placed with theirs. Deleting a table's line gives nothing back either.
TEST_F(OrderCheckoutTest, HandRungLinesBesideATablesLinesAreNeverDroppedWithoutAQuestion) {
    PlaceOrder({"2 BURGER"});
    OpenForSeat("14");
    PlaceOrder({"1 PIE"});
    OpenForSeat("12");
    O().ImgCom66_Click();
    RingAtRegister("PIE", "2");
    // 4 pies, less the one placed for table 14, less the two rung up by hand.
    ASSERT_EQ(Stock("PIE"), 1);
    ASSERT_EQ(Ticket(), (QStringList{"2 BURGER", "2 PIE"}));

    OpenForSeat("14");
    bool questionFits = false;
    // AnswerYesNo would only answer. This handler also keeps the question's text and measures it
    // while the box is open, then says No with ImgCom2.
    WhenModal("Form44", [&](Screen& s) {
        auto& box = static_cast<Form44&>(s);
        questions << box.Label1->text();
        // heightForWidth is the height the wrapped text needs at the label's width; more than the
        // label's own height would cut the question off.
        questionFits = box.Label1->heightForWidth(box.Label1->width()) <= box.Label1->height();
        box.ImgCom2_Click();
    });
    O().ImgCom66_Click();
    EXPECT_TRUE(questionFits) << "the whole question is shown";
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().contains("The items rung up at the register go back to stock; the lines of \"12\" "
                                           "stay ordered for it"))
        << questions.first().toStdString();
    EXPECT_EQ(Ticket(), (QStringList{"2 BURGER", "2 PIE"})) << "No keeps both";
    EXPECT_TRUE(O().Visible());

    AnswerYesNo(true);
    O().ImgCom66_Click();
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(Ticket(), QStringList{"1 PIE"}) << "table 14's order";
    // The two hand-rung pies come back, 1 + 2 = 3. The pie of table 14 is already counted from its
    // placement.
    EXPECT_EQ(Stock("PIE"), 3) << "the hand-rung pies back in stock";
    EXPECT_EQ(Stock("BURGER"), 8);
    EXPECT_EQ(Placed("12"), QStringList{"2 BURGER"});

    // Delete a line: the table's line leaves the ticket, its stock stays taken.
    Form1& main = screen<Form1>();
    // Text6 takes the number of the ticket line to delete; "1" is the only line left.
    main.Text6->setText("1");
    main.ImgCom2_Click();
    EXPECT_TRUE(Ticket().isEmpty());
    EXPECT_EQ(Stock("PIE"), 3);
    EXPECT_EQ(Placed("14"), QStringList{"1 PIE"});
}

// A table paid or changed at another register after this one checked it
// out is not sold again: the sale is refused before any payment (or, when
// it changes while the payment is asked, when the sale is stored); nothing
// is stored, no drawer opens, the ticket stays as it was.
TEST_F(OrderCheckoutTest, ATablePaidOrChangedElsewhereIsNotSoldAgain) {
    const QString told = "was paid or changed at another register";
    const struct {
        const char* name;
        const char* elsewhere;  // SQL another register's work comes to
        bool whileAsked;        // done while the cash is asked
        qsizetype prompts;
    } cases[] = {
        {"paid", "DELETE FROM TableGrid WHERE \"table\" = '12'", false, 0},
        {"one line paid by a split", "DELETE FROM TableGrid WHERE ItemID = 'PIE'", false, 0},
        {"moved to another table", "UPDATE TableGrid SET \"table\" = '15'", false, 0},
        {"paid while the cash is asked", "DELETE FROM TableGrid WHERE \"table\" = '12'", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM TableGrid");
        OpenForSeat("12");
        PlaceOrder({"2 BURGER", "1 PIE"});
        O().ImgCom66_Click();
        // Exactly one message is expected below, so those from before the sale are dropped.
        ClearRecordedMsgBoxes();
        QStringList prompts;
        if (c.whileAsked) {
            const QString sql = QLatin1String(c.elsewhere);
            // The other register's change is made while the cash box is open, after any check done
            // before asking. Only the check at storing the sale can notice it.
            WhenModal("Form43", [&prompts, sql](Screen& s) {
                prompts << "asked";
                Sql(sql);
                static_cast<InputBoxScreen&>(s).ImgCom72_Click();
            });
        } else {
            Sql(QLatin1String(c.elsewhere));
        }
        // Called directly and not through Tender, which would set up a cash answer of its own.
        screen<Form1>().TenderSale();
        EXPECT_EQ(prompts.size(), c.prompts);
        const QStringList shown = Messages();
        ASSERT_EQ(shown.size(), 1) << shown.join(" / ").toStdString();
        EXPECT_TRUE(shown.first().contains(told)) << shown.first().toStdString();
        EXPECT_EQ(Ticket(), (QStringList{"2 BURGER", "1 PIE"}));
        auto t = OpenInvoice();
        // No case deletes invoices, so a sale stored by an earlier case would show here too.
        EXPECT_EQ(t.db().SelectValue("SELECT count(*) FROM Invoice").toInt(), 0);
        t.Close();
        // Clearing the ticket must return nothing, even where the placed lines are already gone:
        // their stock went with the sale made elsewhere.
        ClearAllOnMainScreen();
        EXPECT_EQ(Stock("BURGER"), 8) << "the table's lines keep the stock their placement took";
        EXPECT_EQ(Stock("PIE"), 3);
        Sql("UPDATE Inventory SET stock = 10 WHERE ItemID = 'BURGER'");
        Sql("UPDATE Inventory SET stock = 4 WHERE ItemID = 'PIE'");
    }
}

// Adds the split bill, Form36, to the check-out fixture. Lines move between an open side and a
// paying side, and only the paying side goes to the ticket.
class SplitBillTest : public OrderCheckoutTest {
protected:
    static Form36& S() { return screen<Form36>(); }
    static QStringList Side(bool paying) {
        // Each side is three lists next to each other: quantity, description and item number.
        // Lists 6, 7 and 8 are the paying side, lists 2, 3 and 4 the open one.
        QListWidget* q = paying ? S().List6.get() : S().List2.get();
        QListWidget* d = paying ? S().List7.get() : S().List3.get();
        QListWidget* n = paying ? S().List8.get() : S().List4.get();
        QStringList lines;
        // A line is held together only by its row number, so the three lists must be equally long.
        EXPECT_TRUE(q->count() == d->count() && q->count() == n->count());
        for (int i = 0; i < q->count(); ++i)
            lines << q->item(i)->text() + " " + d->item(i)->text() + " " + n->item(i)->text();
        return lines;
    }
    // Takes the handler of the chosen list as a member pointer and calls it after the row is set,
    // so a test can start from any of the lists.
    static void Choose(QListWidget* list, int row, void (Form36::*click)()) {
        list->setCurrentRow(row);
        (S().*click)();
    }
};

TEST_F(SplitBillTest, TheChosenLinesArePaidAndTheRestStayOpen) {
    // Burger and cola each come twice with different quantities, so that moving a line by its item
    // instead of its row would show.
    PlaceOrder({"1 BURGER", "2 COLA", "1 PIE", "3 BURGER", "1 COLA"});
    Click("Label39");
    ASSERT_TRUE(S().Visible());
    EXPECT_EQ(S().Text3->text(), "12");
    EXPECT_EQ(S().Text4->text(), "7");
    EXPECT_EQ(Side(false), (QStringList{"1 Burger BURGER", "2 Cola COLA", "1 Pie PIE", "3 Burger BURGER",
                                        "1 Cola COLA"}));
    EXPECT_TRUE(Side(true).isEmpty());

    S().ImgCom66_Click();  // nothing to pay yet: nothing happens
    EXPECT_TRUE(S().Visible());
    EXPECT_TRUE(Ticket().isEmpty());
    S().ImgCom1_Click();  // no line chosen
    EXPECT_TRUE(Side(true).isEmpty());

    // Row 3 is "3 Burger". It is chosen in the description list, and the other two lists must
    // follow to the same row.
    Choose(S().List3, 3, &Form36::List3_Click);
    EXPECT_EQ(S().List2->currentRow(), 3);
    EXPECT_EQ(S().List4->currentRow(), 3);
    S().ImgCom1_Click();
    // With row 3 gone, row 0 is still "1 Burger"; the paying side keeps the order in which lines
    // were moved.
    Choose(S().List2, 0, &Form36::List2_Click);
    S().ImgCom1_Click();
    Choose(S().List2, 0, &Form36::List2_Click);  // now the colas
    S().ImgCom1_Click();
    EXPECT_EQ(Side(true), (QStringList{"3 Burger BURGER", "1 Burger BURGER", "2 Cola COLA"}));
    Choose(S().List6, 1, &Form36::List6_Click);
    EXPECT_EQ(S().List7->currentRow(), 1);
    S().ImgCom2_Click();
    EXPECT_EQ(Side(false), (QStringList{"1 Pie PIE", "1 Cola COLA", "1 Burger BURGER"}))
        << "a line moved back goes to the end";

    S().ImgCom66_Click();
    EXPECT_FALSE(S().IsLoaded());
    EXPECT_TRUE(OnMainScreen());
    EXPECT_EQ(Ticket(), (QStringList{"3 BURGER", "2 COLA"}));
    Tender();
    EXPECT_TRUE(test::PrintedTexts().contains("For: 12"));
    // The order keeps its stored sequence, with the burger first, although the split bill showed
    // it last after moving it back.
    EXPECT_EQ(Placed(), (QStringList{"1 BURGER", "1 PIE", "1 COLA"})) << "the unpaid lines keep the table";
    // All four burgers stay taken, the three paid and the one still open: 10 - 4 = 6.
    EXPECT_EQ(Stock("BURGER"), 6);
    EXPECT_EQ(Stock("PIE"), 3);
}

TEST_F(SplitBillTest, MainMenuPaysNothingAndShowsTheOrderScreenAgain) {
    PlaceOrder({"1 BURGER"});
    Click("Label39");
    // A line is moved to the paying side first, so that leaving has a choice to throw away.
    Choose(S().List2, 0, &Form36::List2_Click);
    S().ImgCom1_Click();
    emit S().Label9->clicked();
    EXPECT_FALSE(S().IsLoaded());
    EXPECT_TRUE(O().Visible());
    EXPECT_TRUE(Ticket().isEmpty());
    EXPECT_EQ(Placed(), QStringList{"1 BURGER"});
    Click("Label39");
    EXPECT_EQ(Side(false).size(), 1) << "built afresh at each opening";
    EXPECT_TRUE(Side(true).isEmpty());
}

TEST_F(SplitBillTest, CaptionsInAnotherLanguage) {
    UseAnotherLanguage();
    // The phrases must be in the table before Label39 opens the split bill. Quantity and article
    // head both sides, so seven phrases fill nine captions.
    for (const auto& [key, phrase] : {std::pair{"I.IRUF", "NOCH OFFEN"}, {"I.ITPF", "JETZT ZAHLEN"},
                                      {"PmtoR.qty", "MENGE"}, {"I.itemdescription", "ARTIKEL"},
                                      {"UtoZ.waiter", "Kellner"}, {"TtoTh.table", "Tisch"},
                                      {"C.CheckOut", "Kasse"}})
        PhraseTable.insert(key, QString::fromUtf8(phrase));
    Click("Label39");
    QStringList captions;
    // Label39 and Label9 are cast because a braced list in a range loop needs one type for all its
    // entries.
    for (QLabel* l : {S().Label8.get(), S().Label7.get(), S().Label3.get(), S().Label4.get(), S().Label6.get(),
                      S().Label2.get(), S().Label5.get(), S().Label1.get(), static_cast<QLabel*>(S().Label39.get()),
                      static_cast<QLabel*>(S().Label9.get())})
        captions << l->text();
    EXPECT_EQ(captions, (QStringList{"NOCH OFFEN", "JETZT ZAHLEN", "MENGE", "ARTIKEL", "MENGE", "ARTIKEL", "Kellner",
                                     "Tisch", "Kasse", "Hauptmenü"}));
}

}  // namespace
}  // namespace qv
