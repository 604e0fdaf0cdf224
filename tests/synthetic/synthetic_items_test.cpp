// Custom items and service charges on the real sale screen: the prompts, the
// synthetic Inventory, Markup and Supplier rows, the lines item entry rings
// up with their taxes, and the refusal to take over a real item's number.

#include <gtest/gtest.h>

#include <QLineEdit>

#include "platform/clock.h"
#include "synthetic/synthetic_items.h"
#include "synthetic_fixture.h"
#include "mainscreen/form1.h"
#include "ui/dialog_results.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/sale_in_progress.h"

namespace qv {
namespace {

using test::InventoryRow;
using test::kCancel;
using test::StoredLine;

// Presses the sale screen's service charge and custom item buttons and checks the prompts, the
// stored rows and the ticket lines that result. Both features write an Inventory row and a Markup
// row for its class and ring the item up, so a press is checked at each of those places. Answers
// are queued before the press, in the order the boxes appear. The name below serves the service
// charge as item number and as class. Taxes are added on top of prices unless a case says
// otherwise, and a test that names a second tax restarts the main screen before pressing.
const QString kServiceCharge = QStringLiteral("SERVICE CHARGE %");

// U20 is untaxed at 20.00 and T30 carries 10% at 30.00, so ringing both gives 50.00 of items and
// 3.00 of tax on top. The pair lets a test tell whether a percentage was taken with or without the
// tax.
class SyntheticItemsTest : public test::SyntheticTest {
protected:
    void SetUp() override {
        SyntheticTest::SetUp();
        SetNow(QDateTime(QDate(2026, 4, 2), QTime(11, 0)));
        PostTaxMode = true;
        TaxCodependent = false;
        AddClass("NOTAX", 0, 0);
        AddClass("FOOD", 10, 0);
        AddItem({.id = "U20", .supply = 20, .cls = "NOTAX", .description = "Cake"});
        AddItem({.id = "T30", .supply = 30, .cls = "FOOD", .description = "Roast"});
        SetLocalSetup("tax1", "GST");
        SetLocalSetup("tax2", "none");
    }

    static void ServiceCharge() { F().ImgCom28_Click(); }
    static void CustomItem() { F().ImgCom26_Click(); }
    // Returns a default line for an empty ticket, so that a missing line fails as a comparison;
    // last() on an empty list is not allowed.
    static StoredLine LastLine() {
        const QList<StoredLine> lines = Lines();
        return lines.isEmpty() ? StoredLine{} : lines.last();
    }
};

TEST_F(SyntheticItemsTest, ServiceChargeIsAPercentageOfTheItemsTotals) {
    // The base is the items' price without tax: 10% of 20.00 + 30.00 is 5.00, not 5.30. amount is
    // what the Inventory row stores and price what the line shows; they differ when a quantity or
    // discount applies, as with 2.00 stored and 4.00 rung up for Qty. 2, or 5.00 less 10% = 4.50.
    const struct {
        const char* name;
        QStringList items;
        const char* qty;
        const char* pending;  // the per-item discount waiting
        const char* percent;
        double amount;  // stored in the row
        const char* description;
        double price;  // of the line
    } cases[] = {
        {"10 of 20.00 untaxed and 30.00 taxed", {"U20", "T30"}, "1", "0", "10", 5, "Service Charge %10", 5},
        {"15.0 is written 15", {"U20"}, "1", "0", "15.0", 3, "Service Charge %15", 3},
        {"12.50 is written 12.5", {"U20"}, "1", "0", "12.50", 2.5, "Service Charge %12.5", 2.5},
        {"a negative percentage as typed", {"U20", "T30"}, "1", "0", "-10", -5, "Service Charge %-10", -5},
        {"an empty ticket: nothing to charge", {}, "1", "0", "10", 0, "Service Charge %10", 0},
        {"Qty. 2 doubles the line", {"U20"}, "2", "0", "10", 2, "Service Charge %10", 4},
        {"a pending discount comes off", {"U20", "T30"}, "1", "10", "10", 5, "Service Charge %10", 4.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the ticket but not the Inventory table, so from the second case on the charge
        // finds its row already there and rewrites it.
        F().ImgCom3_Click();
        for (const QString& item : c.items) Ring(item);
        // Quantity and discount are set after the items are rung up, so they act on the charge
        // line alone and the base stays unchanged.
        F().Text7->setText(c.qty);
        PendingDiscountPercent = c.pending;
        prompts.clear();
        Answer({c.percent});
        ServiceCharge();
        EXPECT_EQ(prompts, QStringList{"Please input the Service Charge % :"});

        const QList<InventoryRow> rows = Rows(kServiceCharge);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_DOUBLE_EQ(rows[0].supply, c.amount);
        EXPECT_EQ(rows[0].description, c.description);
        // ClassRates joins several rows with a bar, so "0 0" also proves that repeated charges
        // leave one Markup row for the class.
        EXPECT_EQ(ClassRates(kServiceCharge), "0 0");

        ASSERT_EQ(Lines().size(), c.items.size() + 1);
        const StoredLine line = LastLine();
        EXPECT_EQ(line.itemId, kServiceCharge);
        EXPECT_EQ(line.description, c.description);
        EXPECT_DOUBLE_EQ(line.price, c.price);
        EXPECT_EQ(line.tax, 0);
        EXPECT_EQ(line.tax2, 0);
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();
    }
}

TEST_F(SyntheticItemsTest, ASecondServiceChargeCountsTheFirstAndRewritesOnlyItsAmount) {
    Ring("U20");
    Ring("T30");
    Answer({"10"});
    ServiceCharge();
    {
        const QList<InventoryRow> rows = Rows(kServiceCharge);
        ASSERT_EQ(rows.size(), 1);
        const InventoryRow& r = rows[0];
        EXPECT_EQ(r.cls, kServiceCharge);
        EXPECT_TRUE(r.dtq);
        EXPECT_FALSE(r.lsa);
        EXPECT_FALSE(r.weighed);
        EXPECT_EQ(r.stock, 0);
        EXPECT_EQ(r.markup, 0);
        EXPECT_EQ(r.comm, 0);
        EXPECT_EQ(r.invoicePath, "none");
        EXPECT_EQ(r.supplier, "none");
        EXPECT_EQ(r.supplied, QDate(2026, 4, 2));
    }
    // The placeholder supplier.
    {
        auto t = OpenSupplier();
        ASSERT_TRUE(t->FindFirstKey("supplierid", "NONE"));
        EXPECT_EQ(t->Text("supplierid"), "NONE");
        for (const char* field : {"supplierweb", "supplierservice", "Comments"}) EXPECT_EQ(t->Text(field), "none");
    }
    // Fields outside the service charge's rewrite stay as they stand.
    {
        auto t = OpenInventory();
        ASSERT_TRUE(t->FindFirstKey("ItemID", kServiceCharge));
        t->Edit();
        // Neither value is one the first charge wrote (2026-04-02 and 0), so a rewrite of these
        // fields would show.
        t->SetValue("datesupplied", QDate(2020, 1, 1));
        t->SetValue("comm", 7);
        t->Update();
    }
    Answer({"10"});
    ServiceCharge();
    const QList<InventoryRow> rows = Rows(kServiceCharge);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_DOUBLE_EQ(rows[0].supply, 5.5);  // 10% of 55.00: the first charge is part of the base
    EXPECT_EQ(rows[0].supplied, QDate(2020, 1, 1));
    EXPECT_EQ(rows[0].comm, 7);
    const QList<StoredLine> lines = Lines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_DOUBLE_EQ(lines[2].price, 5);
    EXPECT_DOUBLE_EQ(lines[3].price, 5.5);
    // Untaxed 20.00 + 5.00 + 5.50 = 30.50, taxed 30.00 with 3.00 tax, together 63.50.
    EXPECT_EQ(Totals(), (QStringList{"30.50", "30.00", "3.00", "0.00", "63.50"}));
    EXPECT_EQ(RowCount("Supplier"), 1);
}

TEST_F(SyntheticItemsTest, ServiceChargeAsksAgainForLettersAndCancelWritesNothing) {
    Ring("U20");
    // "ten" is no number and brings the box up again; kCancel then ends the second one, which
    // makes two prompts for one press.
    Answer({"ten", kCancel});
    ServiceCharge();
    EXPECT_EQ(prompts.size(), 2);
    EXPECT_TRUE(Rows(kServiceCharge).isEmpty());
    EXPECT_EQ(RowCount("Supplier"), 0);
    EXPECT_EQ(Lines().size(), 1);
    // The cancel flag is global and must be down again, or the next press could be taken as
    // cancelled.
    EXPECT_FALSE(InputBoxCancelled);
    EXPECT_TRUE(Messages().isEmpty());
    // The next press asks again.
    Answer({"10"});
    ServiceCharge();
    EXPECT_EQ(prompts.size(), 3);
    EXPECT_EQ(Lines().size(), 2);
}

TEST_F(SyntheticItemsTest, CustomItemsCarryTheirTypedTaxes) {
    // Traced for the first case: 5% of 4.50 is 0.225, rounded to 0.23, and 7% is 0.315, rounded to
    // 0.32, so the total is 5.05. With the tax contained, 10.80 x 8 / 108 gives 0.80 and the total
    // stays 10.80. An empty prompts list means the case doesn't check the prompts.
    const struct {
        const char* name;
        const char* tax2;
        bool onTop;
        QStringList answers;
        QStringList prompts;
        double rate1, rate2;
        QStringList totals;  // untaxed, taxed, tax 1, tax 2, grand total
        double supply;       // the row's cost: what the line rings up
    } cases[] = {
        {"two taxes added on top",
         "PST",
         true,
         {"misc", "Misc things", "4.5", "5", "7"},
         {"Please Input the Name of the custom item:", "Please input the Description for the custom item:",
          "Please input the \"Sale Price\":", "Please input the amount of the GST in percent:",
          "Please input the amount of the PST in percent:"},
         5,
         7,
         {"0.00", "4.50", "0.23", "0.32", "5.05"},
         4.5},
        {"one tax, contained in the price: four prompts",
         "none",
         false,
         {"misc", "Misc things", "10.80", "8"},
         {"Please Input the Name of the custom item:", "Please input the Description for the custom item:",
          "Please input the \"Sale Price\":", "Please input the amount of the GST in percent:"},
         8,
         0,
         {"0.00", "10.80", "0.80", "0.00", "10.80"},
         10.8},
        {"no tax at all: an untaxed line",
         "PST",
         true,
         {"misc", "Misc things", "3", "0", "0"},
         {},
         0,
         0,
         {"3.00", "0.00", "0.00", "0.00", "3.00"},
         3},
        {"a price of more decimals than money is stored as it rings up",
         "none",
         true,
         {"misc", "Misc things", "2.005", "0"},
         {},
         0,
         0,
         {"2.01", "0.00", "0.00", "0.00", "2.01"},
         2.01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetLocalSetup("tax2", c.tax2);
        // The tax names are in place before the restart and the tax modes are set after it, so
        // start-up can't change the modes a case asked for.
        RestartMainScreen();
        PostTaxMode = c.onTop;
        TaxCodependent = false;
        prompts.clear();
        questions.clear();
        AnswerYesNo(true);
        Answer(c.answers);
        CustomItem();
        EXPECT_EQ(questions, QStringList{"Are you sure you want to create a \"Custom Item\"?"});
        if (!c.prompts.isEmpty()) {
            EXPECT_EQ(prompts, c.prompts);
        }
        EXPECT_TRUE(defaults.join("").isEmpty());

        // The name is typed as "misc" but stored in capitals; Rows compares exactly, so another
        // spelling would not be found.
        const QList<InventoryRow> rows = Rows("MISC");
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].description, "Misc things");
        EXPECT_EQ(rows[0].cls, "CUSTOM");
        EXPECT_TRUE(rows[0].dtq);
        EXPECT_EQ(rows[0].comm, 0);
        EXPECT_EQ(rows[0].supply, c.supply);
        EXPECT_EQ(ClassRates("CUSTOM"), NumberText(c.rate1) + " " + NumberText(c.rate2));

        const QList<StoredLine> lines = Lines();
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].itemId, "MISC");
        EXPECT_EQ(lines[0].tax, c.rate1);
        EXPECT_EQ(lines[0].tax2, c.rate2);
        EXPECT_EQ(Totals(), c.totals);
        F().ImgCom3_Click();
    }
}

TEST_F(SyntheticItemsTest, TheSameNameAgainRewritesItsRowAndTheClassTakesTheLatestRates) {
    SetLocalSetup("tax2", "PST");
    RestartMainScreen();
    AnswerYesNo(true);
    Answer({"misc", "Misc", "4.5", "5", "7"});
    CustomItem();
    // Every field of a custom item's row is written again.
    {
        auto t = OpenInventory();
        ASSERT_TRUE(t->FindFirstKey("ItemID", "MISC"));
        t->Edit();
        // Three fields are moved off the values a custom item is given (yes, 0 and the current
        // date), to show that they are written again, unlike those of the service charge's row.
        t->SetValue("dtq", false);
        t->SetValue("stock", 3);
        t->SetValue("datesupplied", QDate(2020, 1, 1));
        t->Update();
    }
    // Sixty characters, with the cut falling between d and X: 50 are kept, so no X may be stored.
    const QString sixty = QString(50, 'd') + QString(10, 'X');
    AnswerYesNo(true);
    Answer({"Misc", sixty, "6", "10", "0"});
    CustomItem();
    const QList<InventoryRow> rows = Rows("MISC");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].description, QString(50, 'd'));
    EXPECT_DOUBLE_EQ(rows[0].supply, 6);
    EXPECT_TRUE(rows[0].dtq);
    EXPECT_EQ(rows[0].stock, 0);
    EXPECT_EQ(rows[0].supplied, QDate(2026, 4, 2));
    EXPECT_EQ(ClassRates("CUSTOM"), "10 0");

    // The first line keeps its price and rates; ringing the item up again by
    // its number takes the class's latest rates.
    Ring("misc");
    const QList<StoredLine> lines = Lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(QList<double>({lines[0].price, lines[0].tax, lines[0].tax2}), QList<double>({4.5, 5, 7}));
    EXPECT_EQ(QList<double>({lines[1].price, lines[1].tax, lines[1].tax2}), QList<double>({6, 10, 0}));
    EXPECT_EQ(QList<double>({lines[2].price, lines[2].tax, lines[2].tax2}), QList<double>({6, 10, 0}));
}

TEST_F(SyntheticItemsTest, EmptyAndNonNumericAnswersAreAskedAgain) {
    SetLocalSetup("tax2", "PST");
    RestartMainScreen();
    AnswerYesNo(true);
    // Five boxes, each answered wrongly once and then properly: empty and misc, empty and Misc,
    // four and 4, x and 5, empty and 7, which makes ten prompts.
    Answer({"", "misc", "", "Misc", "four", "4", "x", "5", "", "7"});
    CustomItem();
    EXPECT_EQ(prompts.size(), 10);
    ASSERT_EQ(Lines().size(), 1);
    EXPECT_EQ(LastLine().price, 4);
    EXPECT_EQ(ClassRates("CUSTOM"), "5 7");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(SyntheticItemsTest, NoOrCancelWritesNothing) {
    SetLocalSetup("tax2", "PST");
    RestartMainScreen();
    const QString canceled = "Operation Canceled!: Operation Canceled!";
    const struct {
        const char* name;
        bool yes;
        QStringList answers;
        QStringList messages;
    } cases[] = {
        {"No to the question: nothing asked or shown", false, {}, {}},
        {"Cancel at the name", true, {kCancel}, {canceled}},
        {"Cancel at the price", true, {"misc", "Misc", kCancel}, {canceled}},
        {"Cancel at the second rate", true, {"misc", "Misc", "4", "5", kCancel}, {canceled}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedMsgBoxes();
        prompts.clear();
        AnswerYesNo(c.yes);
        Answer(c.answers);
        CustomItem();
        // Every answer is used up and nothing is asked after the cancel.
        EXPECT_EQ(prompts.size(), c.answers.size());
        EXPECT_EQ(Messages(), c.messages);
        if (!c.messages.isEmpty()) {
            EXPECT_EQ(RecordedMsgBoxes().first().icon, vbCritical);
        }
        EXPECT_FALSE(InputBoxCancelled);
        EXPECT_TRUE(Rows("MISC").isEmpty());
        EXPECT_TRUE(ClassRates("CUSTOM").isEmpty());
        // Cancelling at the last box still finds no rows, so the writing starts after all answers
        // are in.
        EXPECT_EQ(RowCount("Supplier"), 0);
        EXPECT_TRUE(Lines().isEmpty());
    }
}

TEST_F(SyntheticItemsTest, ACustomItemNeverTakesOverARealItem) {
    // The three spellings differ in case and surrounding blanks, yet each one must block the typed
    // "cola".
    for (const char* stored : {"COLA", "cola", " Cola "}) {
        SCOPED_TRACE(stored);
        AddItem({.id = stored, .supply = 2, .cls = "DRINKS", .stock = 50, .description = "Cola"});
        ClearRecordedMsgBoxes();
        prompts.clear();
        AnswerYesNo(true);
        // The first answer is refused, so five boxes open: name twice, description, price and one
        // rate, as the second tax is "none".
        Answer({"cola", "fizz", "Fizz", "3", "0"});
        CustomItem();
        // Refused with a message and asked again.
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_EQ(RecordedMsgBoxes().first().icon, vbCritical);
        EXPECT_EQ(RecordedMsgBoxes().first().prompt,
                  "\"COLA\" is the item number of an inventory item of the class \"DRINKS\".\n"
                  "Please choose another name for the custom item!");
        EXPECT_EQ(prompts.size(), 5);
        const QList<InventoryRow> cola = Rows(stored);
        ASSERT_EQ(cola.size(), 1);
        EXPECT_EQ(cola[0].description, "Cola");
        EXPECT_EQ(cola[0].cls, "DRINKS");
        EXPECT_EQ(cola[0].supply, 2);
        EXPECT_EQ(cola[0].stock, 50);
        EXPECT_FALSE(cola[0].dtq);
        // FIZZ stays in Inventory from the first round; as an item of the CUSTOM class it is
        // rewritten in later rounds instead of refused.
        EXPECT_EQ(LastLine().itemId, "FIZZ");
        EXPECT_EQ(LastLine().price, 3);
        auto t = OpenInventory();
        // Removes this spelling, so the next round meets its own row and no other COLA.
        t.db().Execute("DELETE FROM Inventory WHERE ItemID = ?1", {QString(stored)});
    }
}

TEST_F(SyntheticItemsTest, AFixedNumberOfARealItemIsRefused) {
    AddItem({.id = "Service Charge %", .supply = 9, .cls = "FEES", .stock = 5, .description = "Corkage"});
    Ring("U20");
    // One answer is enough: the number is fixed, so there is no other name to ask for after the
    // refusal.
    Answer({"10"});
    ServiceCharge();
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_TRUE(RecordedMsgBoxes().first().prompt.startsWith(
        "\"SERVICE CHARGE %\" is the item number of an inventory item of the class \"FEES\"."));
    EXPECT_EQ(RecordedMsgBoxes().first().title, "Error");
    const QList<InventoryRow> rows = Rows("Service Charge %");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].description, "Corkage");
    EXPECT_EQ(rows[0].supply, 9);
    // Rows compares case exactly: the stored mixed-case row was left alone and no second one in
    // capitals was added.
    EXPECT_TRUE(Rows(kServiceCharge).isEmpty());
    EXPECT_TRUE(ClassRates(kServiceCharge).isEmpty());
    EXPECT_EQ(Lines().size(), 1);
    EXPECT_EQ(F().Text1->text(), "");
}

}  // namespace
}  // namespace qv
