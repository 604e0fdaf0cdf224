// Coupon codes typed into "Item #": the coupon's rules by class, date,
// week-day, item and time; price and percentage coupons with their amounts
// and rounding; the coupon row that is armed, rung up and parked.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "coupons/coupon_designer.h"
#include "coupons/coupon_rules_screen.h"
#include "dialogs/yes_no_box.h"
#include "discount_fixture.h"
#include "support/coupon_rules_entry.h"
#include "ui/language.h"
#include "ui/msgbox_recorder.h"
#include "ui/regional.h"
#include "mainscreen/form1.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

using test::StoredLine;

// The messages are compared as whole strings, "Error: " prefix included, so a change of wording at
// the register has to be made here too. Each names one kind of rule, which lets a test tell which
// rule refused the coupon and not just that it was refused.
const QString kClass =
    "Error: This coupon cannot be used in this instance. The coupon requires certain item(s) that belong to "
    "certain class(es) to be rung up in order to use it!";
const QString kDate = "Error: This coupon cannot be used in this instance because of date restrictions!";
const QString kDay = "Error: This coupon cannot be used in this instance because of \"day of week\" restrictions!";
const QString kItem =
    "Error: This coupon cannot be used in this instance. The coupon requires certain item(s) to be rung up in "
    "order to use it!";
const QString kTime = "Error: This coupon cannot be used in this instance because of time restrictions!";

// A Saturday.
const QDate kToday(2024, 6, 15);
// Moments are built on the fixed Saturday and handed to SetNow, so the results do not depend on
// the day or hour the tests run.
QDateTime At(int h, int m, int s = 0) { return QDateTime(kToday, QTime(h, m, s)); }
// Written with ShortDate, so the ranges built from it follow the regional date format in force and
// not one fixed spelling. The year is that of kToday.
QString Day(int month, int day) { return ShortDate(QDate(2024, month, day)); }

// Sets up the goods the coupon tests count with: one item at 100.00 in a class taxed at 10%, and
// two untaxed ones at 10.00 and 20.10. The expected amounts further down are worked out from these
// prices and rates, so changing one here changes the sums in several tests.
class CouponTest : public test::DiscountTest {
protected:
    void SetUp() override {
        DiscountTest::SetUp();
        AddClass("FOOD", 10, 0);
        AddClass("DRINK", 0, 0);
        AddItem({.id = "A1", .supply = 100, .cls = "FOOD", .description = "Steak"});
        AddItem({.id = "B2", .supply = 10, .cls = "DRINK", .description = "Cola"});
        AddItem({.id = "D4", .supply = 20.10, .cls = "DRINK", .description = "Wine"});
        // Leaves no coupons but those a test adds. This matters because the first row holding a
        // code wins, so a coupon already there could answer in place of the one under test.
        Sql(R"(DELETE FROM "Coupons")");
    }
    // An empty QDateTime takes back the moment a test has set, so that it does not carry over into
    // the next test.
    void TearDown() override {
        SetNow(QDateTime());
        DiscountTest::TearDown();
    }
    // True if the ticket grew by exactly one line and that line is the coupon's. The size is
    // compared first, so last() is not reached on an empty ticket: with linesBefore 0 there must
    // already be one line.
    static bool CouponRungUp(int linesBefore) {
        const QList<StoredLine> lines = Lines();
        return lines.size() == linesBefore + 1 && lines.last().itemId == "COUPON DISCOUNT";
    }
};

// Runs one coupon against many sets of rules. Rules of one kind are alternatives, so one that
// holds is enough, while the different kinds must all hold. When several kinds fail, one message
// appears, in the order class, date, day, item, time. The coupon takes off a fixed price of 2
// because a percentage coupon would be refused on the empty tickets used by many cases.
TEST_F(CouponTest, TheRulesDecideWhetherACouponRingsUp) {
    AddCoupon("Lunch Deal", "LUNCH7", 2, 0);
    struct Rule {
        const char* table;
        const char* column;
        QString value;
        // Rules are tied to a coupon by its name, not its code. Two cases set this field to
        // something else, the code "LUNCH7" and another coupon's name, to show that such rules are
        // passed over.
        QString coupon = "Lunch Deal";
    };
    // Templates with the table and column of each kind of rule; the value is filled in per case.
    const Rule cls{"CouponClass", "Class", ""}, date{"CouponDate", "CpnDate", ""}, day{"CouponDay", "CpnDay", ""},
        item{"CouponItem", "Item", ""}, time{"CouponTime", "cpntime", ""};
    // Takes the rule by value, so the shared template stays empty and can be used again in the
    // same case.
    const auto with = [](Rule r, const QString& value) {
        r.value = value;
        return r;
    };
    // Ranges include both ends: 11:00:00 and 14:00:00 lie within lunch time, 10:59:59 and 14:00:01
    // do not. A range from 10:00 PM to 2:00 AM ends before it starts on the clock, so neither
    // 23:00 nor 1:00 falls in it. In four of the five cases where two kinds fail, the rule whose
    // message must not appear is stored first, which shows that the order of storing does not
    // choose the message.
    const struct {
        const char* name;
        QList<Rule> rules;
        QStringList ticket;
        QDateTime now;
        QString message;  // empty: the coupon rings up
    } cases[] = {
        {"no rules: an empty ticket at any time", {}, {}, At(3, 0), ""},
        {"the class of an item on the ticket", {with(cls, " food ")}, {"B2", "A1"}, At(12, 0), ""},
        {"a class no item on the ticket has", {with(cls, "DRINK")}, {"A1"}, At(12, 0), kClass},
        {"a class rule on an empty ticket", {with(cls, "FOOD")}, {}, At(12, 0), kClass},
        {"a date range around today", {with(date, Day(6, 1) + " - " + Day(6, 30))}, {}, At(12, 0), ""},
        {"a date range ending today, late at night",
         {with(date, Day(6, 1) + " - " + Day(6, 15))},
         {},
         At(23, 59, 59),
         ""},
        {"a date range starting today, at midnight", {with(date, Day(6, 15) + " - " + Day(7, 1))}, {}, At(0, 0), ""},
        {"a date range that ended yesterday", {with(date, Day(6, 1) + " - " + Day(6, 14))}, {}, At(12, 0), kDate},
        {"two date ranges, the second holds",
         {with(date, Day(1, 1) + " - " + Day(1, 31)), with(date, Day(6, 10) + " - " + Day(6, 20))},
         {},
         At(12, 0),
         ""},
        {"a date range written without blanks", {with(date, Day(6, 1) + "-" + Day(6, 30))}, {}, At(12, 0), ""},
        {"a range that is no dates never holds", {with(date, "soon - later")}, {}, At(12, 0), kDate},
        {"Saturday on a Saturday", {with(day, "Saturday")}, {}, At(12, 0), ""},
        {"Friday on a Saturday", {with(day, "Friday")}, {}, At(12, 0), kDay},
        {"Friday or Saturday", {with(day, "Friday"), with(day, "Saturday")}, {}, At(12, 0), ""},
        {"a day in capitals with blanks", {with(day, " SATURDAY ")}, {}, At(12, 0), ""},
        {"an item on the ticket, in lower case", {with(item, "a1")}, {"A1"}, At(12, 0), ""},
        {"an item not on the ticket", {with(item, "B2")}, {"A1"}, At(12, 0), kItem},
        {"an item rule on an empty ticket", {with(item, "A1")}, {}, At(12, 0), kItem},
        {"lunch time at its first second", {with(time, "11:00 AM - 2:00 PM")}, {}, At(11, 0), ""},
        {"lunch time at its last second", {with(time, "11:00 AM - 2:00 PM")}, {}, At(14, 0, 0), ""},
        {"lunch time a second too late", {with(time, "11:00 AM - 2:00 PM")}, {}, At(14, 0, 1), kTime},
        {"lunch time a second too early", {with(time, "11:00 AM - 2:00 PM")}, {}, At(10, 59, 59), kTime},
        {"minutes of one digit", {with(time, "9:5 AM - 9:30 AM")}, {}, At(9, 6), ""},
        {"a night range never holds, late", {with(time, "10:00 PM - 2:00 AM")}, {}, At(23, 0), kTime},
        {"a night range never holds, early", {with(time, "10:00 PM - 2:00 AM")}, {}, At(1, 0), kTime},
        {"class and date fail: the class is told",
         {with(cls, "DRINK"), with(date, Day(1, 1) + " - " + Day(1, 2))},
         {"A1"},
         At(12, 0),
         kClass},
        {"class and time fail: the class is told",
         {with(time, "1:00 AM - 2:00 AM"), with(cls, "DRINK")},
         {"A1"},
         At(12, 0),
         kClass},
        {"day and date fail: the date is told",
         {with(day, "Monday"), with(date, Day(1, 1) + " - " + Day(1, 2))},
         {},
         At(12, 0),
         kDate},
        {"item and time fail: the item is told",
         {with(time, "1:00 AM - 2:00 AM"), with(item, "B2")},
         {},
         At(12, 0),
         kItem},
        {"day and item fail: the day is told", {with(item, "B2"), with(day, "Sunday")}, {}, At(12, 0), kDay},
        {"every kind holds",
         {with(cls, "FOOD"), with(date, Day(6, 1) + " - " + Day(6, 30)), with(day, "Sat"), with(item, "A1"),
          with(time, "12:00 PM - 1:00 PM")},
         {"A1"},
         At(12, 30),
         ""},
        {"rules kept under the code, not the name, are no rules",
         {{"CouponClass", "Class", "DRINK", "LUNCH7"}},
         {"A1"},
         At(12, 0),
         ""},
        {"another coupon's rules do not count", {{"CouponDay", "CpnDay", "Monday", "Dinner Deal"}}, {}, At(12, 0), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ticket and rules are emptied per case because the cases share one database and one
        // coupon; a rule left from the case before could refuse this one.
        ClearTicket();
        ClearRules();
        for (const Rule& r : c.rules) AddRule(r.table, r.column, r.coupon, r.value);
        for (const QString& id : c.ticket) Ring(id);
        SetNow(c.now);
        // Cleared after the items are rung up, so the messages compared below come from the coupon
        // alone.
        ClearRecordedMsgBoxes();
        Ring("  lunch7 ");  // the code as typed: letter case and blanks do not matter
        EXPECT_EQ(Messages(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(CouponRungUp(c.ticket.size()), c.message.isEmpty());
        EXPECT_EQ(Lines().size(), c.ticket.size() + (c.message.isEmpty() ? 1 : 0));
        // The entry box is emptied and the quantity is back at 1 after a refusal as well as after
        // a success, ready for the next item.
        EXPECT_EQ(F().Text1->text(), "");
        EXPECT_EQ(F().Text7->text(), "1");
    }
}

// Checks the amount, text and tax of the coupon line, and that the stored coupon row is harmless
// again afterwards. A price coupon ignores the sign it was stored with; a coupon with neither
// price nor percentage is treated as a percentage of 0.
TEST_F(CouponTest, PriceAndPercentageCouponsTakeTheirAmountOff) {
    // Percentages are taken from the amount without tax. With tax on top, 10% of 100.00 is 10.00,
    // not 11.00. With tax included, 100.00 holds 9.09 of tax, and 10% of the remaining 90.91 gives
    // 9.09. A pending discount applies to the coupon line too: 5.00 less 10% is 4.50, and an item
    // of 10.00 becomes 9.00, whose 10% is 0.90, less 10% again is 0.81. With three decimals, 12.5%
    // of 20.10 is 2.5125, rounded to 2.513.
    const struct {
        const char* name;
        double price, percentage;
        QStringList ticket;
        const char* qty;
        const char* pending;
        bool postTax;
        int decimals;
        double line;
        QString description;
    } cases[] = {
        {"price 5", 5, 0, {}, "1", "0", true, 2, -5.00, "Coupon#: C 1"},
        {"price stored as -5", -5, 0, {"B2"}, "1", "0", true, 2, -5.00, "Coupon#: C 1"},
        {"price 5 with 2 in Qty.", 5, 0, {}, "2", "0", true, 2, -10.00, "Coupon#: C 1"},
        {"price with a discount pending", 5, 0, {}, "1", "10", true, 2, -4.50, "Coupon#: C 1"},
        {"10% of 110.00 with 10.00 tax on top",
         0,
         10,
         {"A1"},
         "1",
         "0",
         true,
         2,
         -10.00,
         "-10.00% Discount, Coupon#: C 1"},
        {"10% of 100.00 with 9.09 tax in it",
         0,
         10,
         {"A1"},
         "1",
         "0",
         false,
         2,
         -9.09,
         "-10.00% Discount, Coupon#: C 1"},
        {"5% of 20.10 is 1.005: rounded half away from zero",
         0,
         5,
         {"D4"},
         "1",
         "0",
         true,
         2,
         -1.01,
         "-5.00% Discount, Coupon#: C 1"},
        {"10% with the discount pending on both lines",
         0,
         10,
         {"B2"},
         "1",
         "10",
         true,
         2,
         -0.81,
         "-10.00% Discount, Coupon#: C 1"},
        {"no discount at all: a line of 0", 0, 0, {"B2"}, "1", "0", true, 2, 0.00, "-0.00% Discount, Coupon#: C 1"},
        {"three decimals", 0, 12.5, {"D4"}, "1", "0", true, 3, -2.513, "-12.500% Discount, Coupon#: C 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DecimalPlaces = c.decimals;
        PostTaxMode = c.postTax;
        ClearTicket();
        // The cases all use the same code, and the first coupon with a code wins, so the one from
        // the case before has to go.
        Sql(R"(DELETE FROM "Coupons")");
        AddCoupon("Coupon", "C 1", c.price, c.percentage);  // the code's blank is its own
        // Gives the coupon class tax rates on purpose. Without them, the checks for an untaxed
        // line and for rates of 0 afterwards would pass even if nothing reset the rates.
        Sql(R"(UPDATE "Markup" SET "tax" = 7, "tax2" = 7 WHERE "Class" = 'COUPONS')");
        PendingDiscountPercent = c.pending;
        for (const QString& id : c.ticket) Ring(id);
        // The sum before the coupon, 0 when the box holds no number, as it may on an empty ticket.
        // The check further down adds the coupon line to it.
        const double untaxed = ParseNumber(F().Text3->text()).value_or(0);
        // Entered step by step so that the quantity is in its box before Enter, character 13,
        // rings up the code. The small "c" also shows that letter case is ignored while the blank
        // inside the code counts.
        F().Text1->setText("c 1");
        F().Text7->setText(c.qty);
        int enter = 13;
        F().Text1_KeyPress(enter);
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();

        const QList<StoredLine> lines = Lines();
        ASSERT_EQ(lines.size(), c.ticket.size() + 1);
        const StoredLine& coupon = lines.last();
        EXPECT_EQ(coupon.itemId, "COUPON DISCOUNT");
        EXPECT_EQ(coupon.description, c.description);
        // The stored price is that of the whole line, with the quantity already multiplied in:
        // 5.00 with a quantity of 2 is stored as -10.00 beside a quantity of 2.
        EXPECT_DOUBLE_EQ(coupon.price, c.line);
        EXPECT_DOUBLE_EQ(coupon.qty, QString(c.qty).toDouble());
        EXPECT_EQ(coupon.tax, 0);  // untaxed, whatever the class held
        EXPECT_EQ(coupon.tax2, 0);
        EXPECT_EQ(F().Text3->text(), FormatMoney(untaxed + c.line));

        // Parked again: ringing it up by hand gives nothing off.
        const std::optional<test::StoredItem> row = Item("COUPON DISCOUNT");
        // Stops the test here if the row is missing, since the lines below read through the
        // optional.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->supply, 0);
        EXPECT_EQ(row->description, "Coupon needs to be Scanned!");
        EXPECT_EQ(row->cls, "COUPONS");
        EXPECT_TRUE(row->dtq);
        EXPECT_EQ(ClassRates("COUPONS"), (QList<double>{0, 0}));
    }
    // These settings are global and the last case left three decimals, so they go back to their
    // usual values before the checks that follow.
    DecimalPlaces = 2;
    PendingDiscountPercent = "0";
    {
        // The coupon row's supplier is "NONE", and the three fields joined here must each hold
        // "none". The braces end the life of the table handle before the next item is rung up.
        auto t = OpenSupplier();
        ASSERT_TRUE(t->FindFirstKey("supplierid", "NONE"));
        EXPECT_EQ(t->Text("supplierweb") + t->Text("supplierservice") + t->Text("Comments"), "nonenonenone");
    }
    // The parked row rung up by hand.
    ClearTicket();
    // Rings the row by its item number instead of a coupon code, so it goes through as an ordinary
    // item at a price of 0.
    Ring("COUPON DISCOUNT");
    ASSERT_EQ(Lines().size(), 1);
    EXPECT_EQ(Lines()[0].description, "Coupon needs to be Scanned!");
    EXPECT_DOUBLE_EQ(Lines()[0].price, 0);
}

// A coupon row another tool or an older file wrote, with a discount the
// designer refuses: it rings nothing and writes nothing. What it would not
// ring (the percentage of a price coupon) is not held against it.
TEST_F(CouponTest, ACouponWhoseDiscountNoSaleCanTakeRingsNothing) {
    // The %1 is replaced by the refused number as the register prints it, so the cases also fix
    // its notation, such as 1E+308 or inf.
    const QString priceRefused =
        "Error: The coupon \"Big\" holds a price discount of %1, which no sale can take (it must be below "
        "1,000,000,000,000 either way): please correct it in the coupon designer!";
    const QString percentageRefused =
        "Error: The coupon \"Big\" holds a percentage discount of %1, which no sale can take (it must be from 0 to "
        "100): please correct it in the coupon designer!";
    // The price limit is tested on the amount rounded to two decimals: 999999999999.995 rounds up
    // to 1000000000000 and is refused, while 999999999999.99 still passes. Percentages pass from 0
    // to 100, both included. A price other than 0 makes it a price coupon, so 5 with a percentage
    // of 1e308 rings up. The values are QVariants because one of them must be bound as text.
    const struct {
        const char* name;
        QVariant price, percentage;
        QString message;  // empty: rung up
    } cases[] = {
        {"a price of 1e308", 1e308, 0, priceRefused.arg("1E+308")},
        {"a price of -1e308", -1e308, 0, priceRefused.arg("-1E+308")},
        {"a price of a million millions", 1e12, 0, priceRefused.arg("1000000000000")},
        {"a price that rounds to a million millions", 999999999999.995, 0, priceRefused.arg("999999999999.995")},
        {"a price SQLite holds as infinite", "9e999", 0, priceRefused.arg("inf")},
        {"101 %", 0, 101, percentageRefused.arg("101")},
        {"a percentage below 0", 0, -10, percentageRefused.arg("-10")},
        {"a percentage of 1e308", 0, 1e308, percentageRefused.arg("1E+308")},
        {"the largest price", 999999999999.99, 0, {}},
        {"100 %", 0, 100, {}},
        {"a price coupon's percentage plays no part", 5, 1e308, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTicket();
        ClearRecordedMsgBoxes();
        Sql(R"(DELETE FROM "Coupons")");
        // Removes the coupon row an earlier case may have written, so that finding none at the end
        // proves this refusal wrote nothing.
        Sql(R"(DELETE FROM "Inventory" WHERE "ItemID" = 'COUPON DISCOUNT')");
        // As another tool writes it: "9e999" in a number column is stored infinite.
        Sql(R"(INSERT INTO "Coupons" ("cpnname", "cpncode", "pricedscnt", "percentagedscnt")
               VALUES ('Big', 'BIG1', CAST(?1 AS REAL), CAST(?2 AS REAL)))",
            {c.price, c.percentage});
        // Puts an item on the ticket first; otherwise a percentage coupon would be refused for the
        // empty ticket before its size could be judged.
        Ring("B2");
        Ring("BIG1");
        if (c.message.isEmpty()) {
            EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
            EXPECT_TRUE(CouponRungUp(1));
            continue;
        }
        EXPECT_EQ(Messages(), QStringList{c.message}) << Messages().join("\n").toStdString();
        EXPECT_EQ(Lines().size(), 1);
        // Still the 10.00 of the one untaxed item, so the refused coupon has not touched the total
        // either.
        EXPECT_EQ(ParseNumber(F().Text5->text()), 10);
        EXPECT_FALSE(Item("COUPON DISCOUNT")) << "nothing written for a refused coupon";
    }
}

// The same coupon is refused twice on an empty ticket, for different reasons. Without rules the
// empty ticket is reported; once a rule fails as well, the rule's message takes its place. The
// first message repeats the code as it was typed, without the blanks around it but in small
// letters.
TEST_F(CouponTest, APercentageCouponNeedsATicketButItsRulesComeFirst) {
    AddCoupon("Ten off", "PC1", 0, 10);
    Ring(" pc1 ");
    EXPECT_EQ(Messages(), QStringList{"Error: pc1 is a coupon number. The sales ticket is empty, there are no "
                                      "products/services entered to discount!"});
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_FALSE(Item("COUPON DISCOUNT")) << "nothing written for a refused coupon";

    ClearRecordedMsgBoxes();
    AddRule("CouponItem", "Item", "Ten off", "A1");
    Ring("PC1");
    EXPECT_EQ(Messages(), QStringList{kItem});
    EXPECT_TRUE(Lines().isEmpty());
}

// Coupons may be combined, and the same one used again gets a line of its own. The second 10% is
// taken from 10.00 - 1.00 = 9.00 and gives 0.90, while a price coupon takes 2.00 both times. What
// remains is 10.00 - 1.00 - 0.90 - 2.00 - 2.00 = 4.10.
TEST_F(CouponTest, CouponsStackAndRepeat) {
    AddCoupon("Ten off", "PC1", 0, 10);
    AddCoupon("Two off", "P2", 2, 0);
    Ring("B2");
    Ring("PC1");
    Ring("PC1");  // its base holds the first coupon's line
    Ring("P2");
    Ring("P2");
    QList<double> prices;
    for (const StoredLine& l : Lines()) prices << l.price;
    EXPECT_EQ(prices, (QList<double>{10.00, -1.00, -0.90, -2.00, -2.00}));
    EXPECT_EQ(F().Text5->text(), "4.10");
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

// Covers two questions of precedence: a number that is not looked up among the coupons even when a
// coupon holds it, and two coupons whose codes differ in letter case alone.
TEST_F(CouponTest, TheSampleNumberIsNeverACouponAndTheFirstCodeWins) {
    AddCoupon("Sample", "123456789012", 5, 0);
    bool asked = false;
    // Must be set up before Ring, because the box is modal and Ring does not return until it is
    // answered. The flag tells a box that was answered with No from one that never opened, as both
    // leave the ticket empty.
    WhenModal("Form44", [&](Screen& s) {
        asked = true;
        static_cast<Form44&>(s).ImgCom2_Click();  // No
    });
    Ring("123456789012");
    EXPECT_TRUE(asked) << "handled as an unknown number";
    EXPECT_TRUE(Lines().isEmpty());

    AddCoupon("First", "TWICE", 1, 0);
    AddCoupon("Second", "twice", 3, 0);
    // Matches both codes, and the coupon added first gives its 1.00, not the other's 3.00. The
    // line shows the code as stored, "TWICE", not as typed.
    Ring("Twice");
    ASSERT_EQ(Lines().size(), 1);
    EXPECT_DOUBLE_EQ(Lines()[0].price, -1.00);
    EXPECT_EQ(Lines()[0].description, "Coupon#: TWICE");
}

// The item number of the added plate begins with that of the coupon row. If type-ahead were active
// while the register enters the coupon row, it could complete the number to the plate and sell
// that. It therefore has to be off for that moment and armed again afterwards.
TEST_F(CouponTest, TypeAheadDoesNotCompleteTheCouponNumber) {
    AddItem({.id = "COUPON DISCOUNT PLATE", .supply = 30});
    AddCoupon("Two off", "P2", 2, 0);
    AutoCompleteEnabled = true;
    AutoCompleteArmed = true;
    Ring("P2");
    ASSERT_EQ(Lines().size(), 1);
    EXPECT_EQ(Lines()[0].itemId, "COUPON DISCOUNT");
    EXPECT_TRUE(AutoCompleteArmed) << "type-ahead is on again";
    // Both switches are global, so they are turned off again for the tests that follow.
    AutoCompleteEnabled = AutoCompleteArmed = false;
}

// The number, class and description of the coupon row come from the phrases of the chosen
// language. Changing the language therefore creates a second row and leaves the English one as it
// was, while the coupon and its code stay the same.
TEST_F(CouponTest, AnotherLanguageHasItsOwnCouponRow) {
    AddCoupon("Two off", "P2", 2, 0);
    Ring("P2");  // in English first
    LanguageName = "Deutsch";
    // The phrases are stored without the closing "!" and without the colon after the word for
    // "Error"; the register adds both, as the expected texts below show.
    PhraseTable.insert("C2.CDiscount", "GUTSCHEIN RABATT");
    PhraseTable.insert("C2.COUPONS", "GUTSCHEINE");
    PhraseTable.insert("C2.CNT", "Gutschein muss gescannt werden");
    PhraseTable.insert("DtoE.Error", "Fehler");
    PhraseTable.insert("T2.TCC1", "Wochentag passt nicht");
    Ring("P2");
    ASSERT_EQ(Lines().size(), 2);
    EXPECT_EQ(Lines()[1].itemId, "GUTSCHEIN RABATT");
    EXPECT_DOUBLE_EQ(Lines()[1].price, -2.00);
    const auto row = Item("GUTSCHEIN RABATT");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->description, "Gutschein muss gescannt werden!");
    EXPECT_EQ(row->cls, "GUTSCHEINE");
    ASSERT_TRUE(Item("COUPON DISCOUNT"));
    EXPECT_EQ(Item("COUPON DISCOUNT")->description, "Coupon needs to be Scanned!");

    // The rule keeps its English day name although the register now speaks German. The clock is
    // set to a Saturday, so the rule fails and its message can be checked in translation.
    AddRule("CouponDay", "CpnDay", "Two off", "Monday");
    SetNow(At(12, 0));
    Ring("P2");
    EXPECT_EQ(Messages(), QStringList{"Fehler: Wochentag passt nicht!"});
    SetNow(QDateTime());
    // Language and phrases are global; left as they are, they would change the English texts the
    // next tests expect.
    LanguageName = "English";
    PhraseTable.clear();
}

TEST_F(CouponTest, ACouponDesignedInTheDesignerRingsUpAtTheRegister) {
    // Designed as a shop would: a name, a code in small letters with
    // blanks, a price or a percentage, one line.
    const auto design = [](const QString& name, const QString& code, const QString& price, const QString& percentage) {
        // Drives the designer through its own handlers, so what reaches the register is what the
        // designer stored and not a row written by the test. Messages are cleared just before the
        // last click, and the single one expected after it confirms the save.
        Form59& d = screen<Form59>();
        d.ImgCom3_Click();
        d.Combo2->setEditText(name);
        d.Text12->setText(code);
        d.Text4->setText(price);
        d.Text6->setText(percentage);
        d.Combo3->setEditText("0");
        d.ImgCom7_Click();
        ClearRecordedMsgBoxes();
        d.ImgCom5_Click();
        EXPECT_EQ(Messages(), QStringList{"Information: Info updated succesfully!"});
    };
    // The blanks around the code are dropped when it is saved but its small letters are kept: the
    // line below reads "Coupon#: welcome5" although the code is rung up in capitals.
    design("Welcome Back", " welcome5 ", "5", "0");
    design("Ten Percent", "TEN", "0", "10");
    SetNow(At(12, 0));

    ClearRecordedMsgBoxes();
    // A price coupon needs nothing on the ticket, so it can be the first line, at -5.00. It then
    // lowers the base of the percentage coupon rung up after it.
    Ring("WELCOME5");
    ASSERT_EQ(Lines().size(), 1);
    EXPECT_DOUBLE_EQ(Lines()[0].price, -5.00);
    EXPECT_EQ(Lines()[0].description, "Coupon#: welcome5");
    Ring("B2");
    Ring("ten");
    ASSERT_EQ(Lines().size(), 3);
    EXPECT_EQ(Lines()[2].description, "-10.00% Discount, Coupon#: TEN");
    EXPECT_DOUBLE_EQ(Lines()[2].price, -0.50);  // of 10.00 - 5.00

    // Its rules are found by the name the designer stored.
    AddRule("CouponDay", "CpnDay", "welcome back", "Monday");
    // The rule was stored for "welcome back" and the coupon as "Welcome Back", so the refusal
    // shows that names are matched without regard to letter case.
    Ring("welcome5");
    EXPECT_EQ(Messages(), QStringList{kDay});
    EXPECT_EQ(Lines().size(), 3);
}

// Writes the rules through the screen and reads them back at the register, which shows that both
// agree on how dates, times, days and items are stored. The other rule tests put their rows in the
// tables directly.
TEST_F(CouponTest, RulesWrittenOnTheRulesScreenDecideAtTheRegister) {
    AddCoupon("Lunch Deal", "LUNCH7", 2, 0);
    CouponRules& r = screen<CouponRules>();
    // Lunch on Saturdays in June, and a short breakfast hour typed the
    // shortest way; the date typed in the stored form.
    r.Combo2->setEditText("lunch deal");
    r.ImgCom7_Click();
    r.Text6->setText("2024-06-01");
    // The end of the range is typed in the regional format while its start is in the stored form;
    // the screen has to accept both in one range.
    r.Text1->setText(Day(6, 30));
    r.Command1_Click();
    // The flags stand for AM, so this is 12:00 PM to 2:00 PM and the next is 9:05 AM to 9:30 AM.
    // The two ranges are alternatives: a time within either will do.
    test::AddTimeRange(r, "12", "00", false, "2", "00", false);
    test::AddTimeRange(r, "9", "5", true, "09", "30", true);
    r.TickBox_Click(10);  // Saturday
    r.Combo3->setEditText("b2");
    r.Command6_Click();
    ClearRecordedMsgBoxes();
    // The click that has to store the rules. No message may appear, since a complaint here would
    // make the register checks below meaningless.
    r.ImgCom4_Click();
    ASSERT_TRUE(Messages().isEmpty());

    // Each refused case breaks a single rule, so its message can have one cause. July 6, 2024 is
    // again a Saturday, at noon and with the item, which leaves the date range as the reason; June
    // 16 lies within the range and fails on the day alone.
    const struct {
        const char* name;
        QDateTime now;
        QStringList ticket;
        QString message;
    } cases[] = {
        {"at noon, the first second of 12:00 PM", At(12, 0), {"B2"}, ""},
        {"at 2 PM", At(14, 0), {"B2"}, ""},
        {"after lunch", At(14, 1), {"B2"}, kTime},
        {"at 9:05 AM", At(9, 5), {"B2"}, ""},
        {"at 9:04 AM", At(9, 4), {"B2"}, kTime},
        {"without the item", At(12, 0), {"A1"}, kItem},
        {"on the next day, a Sunday", QDateTime(kToday.addDays(1), QTime(12, 0)), {"B2"}, kDay},
        {"in July", QDateTime(QDate(2024, 7, 6), QTime(12, 0)), {"B2"}, kDate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTicket();
        // The rules stay the same for all cases; only the ticket and the clock change. The items
        // go on before the coupon because the item rule looks at what is already on the ticket.
        for (const QString& id : c.ticket) Ring(id);
        SetNow(c.now);
        ClearRecordedMsgBoxes();
        Ring("LUNCH7");
        EXPECT_EQ(Messages(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(CouponRungUp(c.ticket.size()), c.message.isEmpty());
    }
}

}  // namespace
}  // namespace qv
