// Ringing up through the one function, with no screen loaded: the line (or
// the refusal and its messages) for each way of ringing up, the stock it
// takes, and the synthetic rows (a custom item, a coupon's discount) rung up
// like any item.

#include <gtest/gtest.h>

#include "mainscreen/main_screen.h"
#include "sale/ring_up.h"
#include "sale_fixture.h"
#include "support/modal_answers.h"
#include "synthetic/synthetic_items.h"
#include "ui/msgbox_recorder.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

using test::StoredLine;
using test::TestItem;

// The tests here send a request straight to RingUp and then check the result it returns, the
// message boxes recorded meanwhile, and the ticket and stock read back from the database. Expected
// messages are whole texts of the form "title: text", so a changed word fails the test. This one
// names 3 left, the stock of LOW before the sale; ringing up one then leaves 2.
const QString kLow =
    "LOW STOCK !: Your stock is low for this item ! You have only 3 qty. of this item left! "
    "Please go to the Low stock report to find out about other items you may be running low on!";
// Shared by the register and the check-out tests, since both ways warn about an item whose stock
// is 0.
const QString kEmpty =
    "LOW STOCK !: Your stock quantity is 0 for this item!\r\nPlease go to \"Inventory\" and add "
    "quantity for this item or mark it as \"Do not track quantity\"!";
const QString kWeigh =
    "Weigh Item: This item needs to be weighed!\nPlease place it on the Weigh Scale and click \"OK\".";
// Texts are compared character by character, line breaks included: a lone \r here, \r\n in the
// empty-stock text and \n in the weighing text.
const QString kNoNumber =
    "Restaurant Quorvel: Make sure the quantity field has a numeric value entered!\rIf using a Barcode scaner, "
    "make sure the cursor is in the \"Item #:\" field before scanning!";

// The fixture of the sale screen's tests without the sale screen.
class RingUpTest : public test::SaleScreenTest {
protected:
    // Calls the grandparent's set-up and passes over SaleScreenTest's own, which would start the
    // main screen. The helpers inherited from SaleScreenTest that only read or write tables still
    // work; those that speak to the screen have nothing to speak to.
    void SetUp() override { ScreenTest::SetUp(); }
    // The check runs before the base tear-down, so it sees the state the test itself left behind.
    void TearDown() override {
        EXPECT_FALSE(MainScreenIsLoaded()) << "ringing up loaded the main screen";
        SaleScreenTest::TearDown();
    }
    // Fields left out take TestItem's defaults: supply price 1, no markup, class FOOD, stock 100,
    // stock tracked. That is why LOW costs 1 and NOCLASS goes from 100 to 99. The class GONE is
    // deliberately given no row, so NOCLASS has no rates to find.
    void AddShop() {
        AddClass("FOOD", 8, 2);
        AddClass("PLAIN", 0, 0);
        AddItem({.id = "BURGER", .supply = 10, .markup = 50, .stock = 10, .description = "Burger"});
        AddItem({.id = "LOW", .stock = 3, .lsa = true, .lsan = 3});
        AddItem({.id = "EMPTY", .stock = 0});
        AddItem({.id = "SERVICE", .supply = 4, .cls = "PLAIN", .stock = 0, .dtq = true, .description = "Delivery"});
        AddItem({.id = "FREE", .supply = 0, .markup = 100, .cls = "PLAIN", .stock = 20000});
        AddItem({.id = "CHEESE", .supply = 8, .stock = 10, .weighed = true});
        AddItem({.id = "NOCLASS", .supply = 2, .cls = "GONE"});
    }
    // Sets only what every way of ringing up needs. A test that stores several lines and checks
    // their numbers has to set lineNumber itself.
    static RingUpRequest Request(const QString& typed, const QString& quantity, RingUpWay way = RingUpWay::Sale) {
        RingUpRequest request;
        request.typed = typed;
        request.quantity = quantity;
        request.way = way;
        return request;
    }
};

TEST_F(RingUpTest, AtTheRegisterTheLineOrTheRefusalWithItsMessagesAndTheStockTakenWithTheLine) {
    AddShop();
    // The cases share one ticket and one stock, so their order matters: BURGER goes from 10 to 8
    // with the sale of 2, to 9 with the return, and the later refusals leave it at 9. The price is
    // that of the whole line, so two burgers at 10 plus 50 % come to 30. FREE fits a base of
    // 0.0001 in place of 0: 0.0001 x 2 x 10000 = 2. The -1 given as stock for PIZZA is not
    // compared.
    const struct {
        const char* name;
        const char* typed;
        const char* qty;
        RingUpOutcome outcome;
        QStringList messages;
        double price, rate1, rate2;  // of the line rung up
        double stockAfter;
    } cases[] = {
        {"priced with markup, class rates", " burger ", "2", RingUpOutcome::RungUp, {}, 30, 8, 2, 8},
        {"a return gives stock back", "BURGER", "-1", RingUpOutcome::RungUp, {}, -15, 8, 2, 9},
        {"low stock: warned, rung up", "low", "1", RingUpOutcome::RungUp, {kLow}, 1, 8, 2, 2},
        {"short stock: no line, no message of its own", "burger", "20", RingUpOutcome::ShortStock, {}, 0, 0, 0, 9},
        {"empty stock: warned, no line", "EMPTY", "1", RingUpOutcome::ShortStock, {kEmpty}, 0, 0, 0, 0},
        {"a service item takes no stock", "service", "3", RingUpOutcome::RungUp, {}, 12, 0, 0, 0},
        {"a price of 0 still carries its markup", "FREE", "10000", RingUpOutcome::RungUp, {}, 2, 0, 0, 10000},
        {"a class without rates is untaxed", "NOCLASS", "1", RingUpOutcome::RungUp, {}, 2, 0, 0, 99},
        {"a weighed item without a scale", "CHEESE", "1", RingUpOutcome::RungUp, {kWeigh}, 8, 8, 2, 9},
        {"no item: nothing shown", "PIZZA", "1", RingUpOutcome::NotAnItem, {}, 0, 0, 0, -1},
        {"no item is looked at before the quantity", "PIZZA", "abc", RingUpOutcome::NotAnItem, {}, 0, 0, 0, -1},
        {"a quantity that is no number", "BURGER", "abc", RingUpOutcome::NoQuantity, {kNoNumber}, 0, 0, 0, 9},
        {"a quantity too large",
         "BURGER",
         "2000000",
         RingUpOutcome::NoQuantity,
         {"Restaurant Quorvel: The quantity must lie between -1000000 and 1000000!"},
         0,
         0,
         0,
         9},
    };
    // Counts the lines expected on the ticket. It grows only when a line is rung up, so a refusal
    // leaves no gap in the numbers.
    int stored = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedMsgBoxes();
        RingUpRequest request = Request(c.typed, c.qty);
        request.lineNumber = stored + 1;
        int found = 0;
        // The callback has to run once as soon as the item is found, even when the quantity or the
        // stock then leads to a refusal, and not at all when there is no such item.
        request.found = [&] { ++found; };
        const RingUpResult result = RingUp(request);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(test::MessageTexts(), c.messages);
        EXPECT_EQ(found, c.outcome == RingUpOutcome::NotAnItem ? 0 : 1);
        if (c.outcome == RingUpOutcome::RungUp) ++stored;
        const QList<StoredLine> lines = Lines();
        ASSERT_EQ(lines.size(), stored);
        if (c.outcome == RingUpOutcome::RungUp) {
            EXPECT_EQ(lines.last().itemno, stored);
            // What was typed is stored in its key form: " burger " with its blanks and small
            // letters ends up as BURGER.
            EXPECT_EQ(lines.last().itemId, KeyOf(c.typed));
            EXPECT_EQ(lines.last().itemId, result.line.itemId);
            EXPECT_EQ(lines.last().description, result.item.description);
            EXPECT_DOUBLE_EQ(lines.last().qty, ParseNumber(c.qty).value());
            EXPECT_DOUBLE_EQ(lines.last().price, c.price);
            EXPECT_DOUBLE_EQ(lines.last().tax, c.rate1);
            EXPECT_DOUBLE_EQ(lines.last().tax2, c.rate2);
        }
        // Stock looks the item up and fails the test when it is absent, so the case without an
        // item must skip it.
        if (c.outcome != RingUpOutcome::NotAnItem) {
            EXPECT_DOUBLE_EQ(Stock(KeyOf(c.typed)), c.stockAfter);
        }
    }
}

TEST_F(RingUpTest, TheScaleGivesTheQuantityAndTheDiscountAndTaxExemptionShapeTheLine) {
    AddShop();
    RingUpRequest request = Request("cheese", "1");
    QStringList order;
    // Stores the messages shown up to the moment the scale is read. Finding the weighing message
    // in the list therefore proves the order, which a check after RingUp could not.
    request.weigh = [&] {
        order << test::MessageTexts();
        return QStringLiteral("0.25");
    };
    const RingUpResult weighed = RingUp(request);
    ASSERT_EQ(weighed.outcome, RingUpOutcome::RungUp);
    EXPECT_EQ(order, QStringList{kWeigh}) << "weighed after its message";
    // The scale's 0.25 replaces the typed 1 throughout: 8 x 0.25 = 2 for the price, and 10 - 0.25
    // = 9.75 left in stock.
    EXPECT_DOUBLE_EQ(weighed.line.quantity, 0.25);
    EXPECT_DOUBLE_EQ(weighed.line.price, 2);
    EXPECT_DOUBLE_EQ(Stock("CHEESE"), 9.75);

    // A scale that gives no quantity a line takes: its message, no line.
    ClearRecordedMsgBoxes();
    // The reading passes the same number check as a typed quantity, so the same message follows
    // the weighing one even though the typed 1 was valid.
    request.weigh = [] { return QStringLiteral("x"); };
    EXPECT_EQ(RingUp(request).outcome, RingUpOutcome::NoQuantity);
    EXPECT_EQ(test::MessageTexts(), (QStringList{kWeigh, kNoNumber}));

    // The discount is not part of the request but shared state that RingUp reads: 10 x 1.5 x 2 =
    // 30, less 10 %, is 27.
    PendingDiscountPercent = "10";
    RingUpRequest exempt = Request("burger", "2");
    exempt.taxExempt = true;
    const RingUpResult line = RingUp(exempt);
    EXPECT_DOUBLE_EQ(line.line.price, 27);
    EXPECT_EQ(line.line.rate1, 0);
    EXPECT_EQ(line.line.rate2, 0);
    EXPECT_EQ(line.item.rate1, 8) << "the item keeps its class's rates";
}

TEST_F(RingUpTest, AtCheckOutTheStockIsCountedAndNothingIsWritten) {
    AddShop();
    // BURGER has 10 in stock besides the order's own 6 + 6 + 5 placed.
    CountedStock stock;
    // The 17 given back are added to the 10 stored, so counting starts at 27. The object is passed
    // to each request in turn, and each accepted line lowers it: 27, 21, 15, then 20 is refused
    // because only 15 remain, and 5 more leave 10.
    stock.givenBack[KeyOf("BURGER")] = 17;
    const struct {
        const char* typed;
        const char* qty;
        RingUpOutcome outcome;
        QStringList messages;
    } cases[] = {
        {"burger", "6", RingUpOutcome::RungUp, {}},
        {"BURGER ", "6", RingUpOutcome::RungUp, {}},
        {"BURGER", "20", RingUpOutcome::ShortStock, {}},
        {"BURGER", "5", RingUpOutcome::RungUp, {}},
        {"SERVICE", "2", RingUpOutcome::RungUp, {}},
        {"EMPTY", "1", RingUpOutcome::ShortStock, {kEmpty}},
        {"PIZZA", "1", RingUpOutcome::NotAnItem, {}},
        {"BURGER", "-1", RingUpOutcome::NoQuantity, {}},
        {"BURGER", "abc", RingUpOutcome::NoQuantity, {}},
    };
    // Unlike the register, the check-out refuses a negative quantity, and it refuses text that is
    // no number without a message.
    for (const auto& c : cases) {
        SCOPED_TRACE((c.typed + QString(" x ") + c.qty).toStdString());
        ClearRecordedMsgBoxes();
        RingUpRequest request = Request(c.typed, c.qty, RingUpWay::CheckOut);
        request.orderTable = "T5";
        request.countedStock = &stock;
        const RingUpResult result = RingUp(request);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(test::MessageTexts(), c.messages);
        if (result.outcome == RingUpOutcome::RungUp) {
            EXPECT_EQ(result.line.orderTable, "T5");
            EXPECT_EQ(result.line.itemId, KeyOf(c.typed));
        }
    }
    EXPECT_DOUBLE_EQ(stock.available.value("BURGER"), 10) << "27 counted, less 6, 6 and 5";
    EXPECT_TRUE(Lines().isEmpty());
    // The stored stock still reads 10, because only the count in memory was lowered.
    EXPECT_DOUBLE_EQ(Stock("BURGER"), 10);
}

// Silent lines are still written to the ticket; it is the questions, the warnings and the stock
// change that are left out. EMPTY can thus be rung up three times over a stock of 0, and the
// weighed cheese keeps its typed quantity.
TEST_F(RingUpTest, TheSilentWayAsksNothingAndTakesNoStock) {
    AddShop();
    const struct {
        const char* typed;
        const char* qty;
        RingUpOutcome outcome;
    } cases[] = {
        {"EMPTY", "3", RingUpOutcome::RungUp},
        {"cheese", "1", RingUpOutcome::RungUp},
        {"BURGER", "-2", RingUpOutcome::RungUp},
        {"BURGER", "abc", RingUpOutcome::NoQuantity},
        {"PIZZA", "1", RingUpOutcome::NotAnItem},
    };
    int stored = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        RingUpRequest request = Request(c.typed, c.qty, RingUpWay::Silent);
        request.orderTable = "T5";
        request.lineNumber = stored + 1;
        EXPECT_EQ(RingUp(request).outcome, c.outcome);
        if (c.outcome == RingUpOutcome::RungUp) ++stored;
    }
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty()) << test::MessageTexts().join("\n").toStdString();
    ASSERT_EQ(Lines().size(), 3);
    EXPECT_EQ(LineNumbers(), (QList<int>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(Stock("EMPTY"), 0);
    EXPECT_DOUBLE_EQ(Stock("BURGER"), 10);
    // StoredLine does not carry the order's table, so the column is queried directly.
    auto grid = OpenLocalSalesGrid();
    EXPECT_EQ(grid.db().SelectValue("SELECT count(*) FROM SalesGrid WHERE OrderTable = 'T5'").toInt(), 3);
}

TEST_F(RingUpTest, SyntheticRowsRingUpAtTheirAmountWithTheirClassRates) {
    // The class has no row in this test, so the rates 5 and 1 on the line can come only from the
    // synthetic row itself.
    SyntheticItem custom;
    custom.number = custom.typed = "Gift wrap";
    custom.description = "Wrapped";
    custom.amount = 2.5;
    custom.itemClass = "CUSTOM";
    custom.rate1 = 5;
    custom.rate2 = 1;
    custom.match = SyntheticMatch::Exact;
    custom.rewrite = kSyntheticAll;
    ASSERT_TRUE(WriteSyntheticItem(custom));
    // A coupon's discount line, as the coupon writes its row.
    SyntheticItem coupon;
    coupon.number = coupon.typed = "COUPON DISCOUNT";
    coupon.itemClass = "COUPONS";
    coupon.description = "Coupon#: C1";
    coupon.amount = -3;
    coupon.match = SyntheticMatch::Exact;
    // Rates are not among the fields named here and none are set on the coupon, whose line is
    // expected to be untaxed.
    coupon.rewrite = kSyntheticDescription | kSyntheticAmount | kSyntheticDate;
    ASSERT_TRUE(WriteSyntheticItem(coupon));

    RingUpRequest request = Request("Gift wrap", "2");
    const RingUpResult wrap = RingUp(request);
    ASSERT_EQ(wrap.outcome, RingUpOutcome::RungUp);
    request = Request("COUPON DISCOUNT", "1");
    request.lineNumber = 2;
    const RingUpResult discount = RingUp(request);
    ASSERT_EQ(discount.outcome, RingUpOutcome::RungUp);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty()) << test::MessageTexts().join("\n").toStdString();
    const QList<StoredLine> lines = Lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].itemId, "GIFT WRAP");
    EXPECT_EQ(lines[0].description, "Wrapped");
    // This 5 is the amount, 2.5 x 2; the 5 checked next is the tax rate.
    EXPECT_DOUBLE_EQ(lines[0].price, 5);
    EXPECT_DOUBLE_EQ(lines[0].tax, 5);
    EXPECT_DOUBLE_EQ(lines[0].tax2, 1);
    EXPECT_EQ(lines[1].description, "Coupon#: C1");
    EXPECT_DOUBLE_EQ(lines[1].price, -3);
    EXPECT_DOUBLE_EQ(lines[1].tax, 0);
    // The stock is 0 before and after two are rung up, and no empty-stock warning appeared.
    EXPECT_DOUBLE_EQ(Stock("GIFT WRAP"), 0);
}

// A line's amount is the product of the decimals of its quantity, supply
// price, markup and discount, rounded once: what a person works out by hand.
TEST_F(RingUpTest, ALinesAmountIsTheDecimalProductRoundedOnce) {
    AddClass("PLAIN", 0, 0);
    // Several products end in an exact half cent, which goes away from zero: 3 x 0.075 = 0.225
    // gives 0.23, and the return gives -0.23. Rounding the unit price first would give 0.08 x 3 =
    // 0.24. Binary fractions cannot hold values such as 0.935 exactly, so multiplying plain
    // doubles may land on the wrong side of the half.
    const struct {
        const char* name;
        double supply, markup;
        const char* qty;
        const char* discount;
        double price;
    } cases[] = {
        {"3 x 0.075", 0.075, 0, "3", "0", 0.23},
        {"0.85 with a markup of 10 %", 0.85, 10, "1", "0", 0.94},
        {"0.94 with 25 %", 0.94, 25, "1", "0", 1.18},
        {"0.70 with 15 %", 0.70, 15, "1", "0", 0.81},
        {"markup, then the discount off", 1.15, 10, "1", "10", 1.14},
        {"a discount of a half cent", 0.10, 0, "1", "5", 0.10},
        {"a weight", 3.99, 0, "0.375", "0", 1.50},
        {"a return", 0.075, 0, "-3", "0", -0.23},
        {"a price of 0 carries its markup", 0, 4999900, "1", "0", 5},
    };
    int stored = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = QStringLiteral("P%1").arg(stored);
        // Each case gets an item of its own with stock untracked, so only the arithmetic can
        // decide the outcome.
        AddItem({.id = id, .supply = c.supply, .markup = c.markup, .cls = "PLAIN", .dtq = true});
        PendingDiscountPercent = c.discount;
        RingUpRequest request = Request(id, c.qty);
        request.lineNumber = ++stored;
        const RingUpResult result = RingUp(request);
        ASSERT_EQ(result.outcome, RingUpOutcome::RungUp);
        // Compared exactly, without the tolerance used elsewhere, as the result must be the very
        // double that the decimal literal gives.
        EXPECT_EQ(result.line.price, c.price);
        EXPECT_EQ(Lines().last().price, c.price);
    }
    PendingDiscountPercent = "0";
    // Far beyond what a line takes, the product is still the exact one.
    ItemFields item;
    item.supplyPrice = 555555555555.55;
    // LinePrice is called directly because RingUp would refuse an amount this large.
    EXPECT_EQ(FormatMoney(LinePrice(item, 56)), "31111111111110.80");
}

// Neither a line nor any total of the ticket reaches the amount limit: such
// a line is refused with a message, and nothing of it is stored.
TEST_F(RingUpTest, NoLineOrTicketTotalReachesTheAmountLimit) {
    AddClass("PLAIN", 0, 0);
    AddClass("TAXED", 8, 0);
    // A stock of 10 covers every quantity below, so a refusal comes from the amount limit and not
    // from short stock.
    AddItem({.id = "BIG", .supply = 999999999999.99, .cls = "PLAIN", .stock = 10});
    AddItem({.id = "HALF", .supply = 600000000000, .cls = "PLAIN", .stock = 10});
    AddItem({.id = "TAXED", .supply = 950000000000, .cls = "TAXED", .stock = 10});
    const QString told = "Error: Too large to ring up: a ticket line and the ticket's totals must stay below "
                         "1,000,000,000,000 either way!";
    // The cases build on one ticket. TAXED alone comes to 950 billion plus 8 %, or 1,026 billion,
    // and is refused. BIG and its return cancel out, so one HALF makes 600 billion and a second
    // would make 1,200. Two returns then bring the total to -600 billion, and a third would make
    // -1,200.
    const struct {
        const char* name;
        const char* typed;
        const char* qty;
        bool taxesOnTop;
        RingUpOutcome outcome;
        int linesAfter;
    } cases[] = {
        {"taxes on top take the grand total there", "TAXED", "1", true, RingUpOutcome::TooLarge, 0},
        {"the largest line", "BIG", "1", true, RingUpOutcome::RungUp, 1},
        {"its return", "BIG", "-1", true, RingUpOutcome::RungUp, 2},
        {"two units of it", "BIG", "2", true, RingUpOutcome::TooLarge, 2},
        {"a line below the limit", "HALF", "1", true, RingUpOutcome::RungUp, 3},
        {"one more takes the total there", "HALF", "1", true, RingUpOutcome::TooLarge, 3},
        {"a return", "HALF", "-1", true, RingUpOutcome::RungUp, 4},
        {"a second return", "HALF", "-1", true, RingUpOutcome::RungUp, 5},
        {"a third takes it there below zero", "HALF", "-1", true, RingUpOutcome::TooLarge, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedMsgBoxes();
        PostTaxMode = c.taxesOnTop;
        const double stockBefore = Stock(c.typed);
        RingUpRequest request = Request(c.typed, c.qty);
        // Taken from the stored ticket, so the line after a refusal reuses the refused number.
        request.lineNumber = Lines().size() + 1;
        const RingUpResult result = RingUp(request);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(Lines().size(), c.linesAfter);
        if (c.outcome == RingUpOutcome::TooLarge) {
            EXPECT_EQ(test::MessageTexts(), QStringList{told});
            EXPECT_EQ(Stock(c.typed), stockBefore) << "no stock taken";
        } else {
            EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
            EXPECT_TRUE(result.totals.WithinLimit());
        }
    }
    // With the taxes inside the prices the taxed line is a total below the limit.
    RingUpRequest contained = Request("TAXED", "1");
    contained.lineNumber = 4;
    PostTaxMode = false;
    // The ticket still stands at -600 billion, which would hide the size of the new line; emptied,
    // it is judged on the 950 billion alone.
    OpenLocalSalesGrid().db().Execute("DELETE FROM SalesGrid");
    EXPECT_EQ(RingUp(contained).outcome, RingUpOutcome::RungUp);

    // A table's guest check is told too; the check-out leaves the telling to
    // its caller, once for the order.
    ClearRecordedMsgBoxes();
    // Two units come to 1,999,999,999,999.98, so the line is too large whatever the ticket already
    // holds.
    RingUpRequest silent = Request("BIG", "2", RingUpWay::Silent);
    EXPECT_EQ(RingUp(silent).outcome, RingUpOutcome::TooLarge);
    EXPECT_EQ(test::MessageTexts(), QStringList{told});
    ClearRecordedMsgBoxes();
    CountedStock counted;
    RingUpRequest checkOut = Request("BIG", "2", RingUpWay::CheckOut);
    checkOut.countedStock = &counted;
    EXPECT_EQ(RingUp(checkOut).outcome, RingUpOutcome::TooLarge);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

}  // namespace
}  // namespace qv
