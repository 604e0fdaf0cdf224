// Numbers typed at the sale screen: "inf", "nan" and numbers too large for a
// double are refused in every box as any other text that is no number, so
// that no total turns into "nan" and no sale is stored without its money;
// amounts and quantities are kept, stored and printed to the cent.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>

#include "completion/multiple_funding.h"
#include "tender_fixture.h"
#include "mainscreen/form1.h"
#include "ui/msgbox_recorder.h"
#include "ui/sale_in_progress.h"

namespace qv {
namespace {

using test::kCancel;
using test::kCashPrompt;
using test::TenderTest;

const QString kQuantityMessage =
    "Restaurant Quorvel: Make sure the quantity field has a numeric value entered!\rIf using a Barcode scaner, "
    "make sure the cursor is in the \"Item #:\" field before scanning!";
const QString kNotADiscount = "Error: Discont must be a numeric value!";
const QString kCancelled = "Operation Canceled!: Operation Canceled!";

class TypedNumbersTest : public TenderTest {
protected:
    static void EditPriceOfLine1() {
        F().Text6->setText("1");
        F().ImgCom25_Click();
    }
    // Each Cross row as "item qty price", the numbers to 15 digits.
    static QStringList StoredLines() {
        QStringList rows;
        for (auto t = OpenCross(); !t->Eof(); t->MoveNext())
            rows << t->Text("ItemID") + " " + QString::number(t->Number("qty"), 'g', 15) + " " +
                        QString::number(t->Number("price"), 'g', 15);
        return rows;
    }
};

TEST_F(TypedNumbersTest, InfiniteAndNotANumberAreRefusedInEveryBox) {
    const struct {
        const char* name;
        QStringList answers;  // to the input boxes, in order
        std::function<void()> act;
        QStringList messages;
    } cases[] = {
        {"Qty. inf", {}, [] { Ring("A1", "inf"); }, {kQuantityMessage}},
        {"Qty. nan", {}, [] { Ring("A1", "nan"); }, {kQuantityMessage}},
        {"Qty. 1e309", {}, [] { Ring("A1", "1e309"); }, {kQuantityMessage}},
        {"fixed discount inf", {"inf"}, [] { F().Discount3(); }, {kNotADiscount}},
        {"fixed discount -inf", {"-inf"}, [] { F().Discount3(); }, {kNotADiscount}},
        {"fixed discount infinity", {"infinity"}, [] { F().Discount3(); }, {kNotADiscount}},
        {"fixed discount 1e309", {"1e309"}, [] { F().Discount3(); }, {kNotADiscount}},
        {"percentage of the sale nan", {"nan"}, [] { F().Discount2(); }, {kNotADiscount}},
        {"percentage of a line inf", {"inf"}, [] { F().Text6->setText("1"), F().Discount1(); }, {kNotADiscount}},
        {"price edit nan: asked again", {"nan", "inf", kCancel}, EditPriceOfLine1, {kCancelled}},
        {"service charge nan: asked again", {"nan", kCancel}, [] { F().ImgCom28_Click(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RingTicket();
        ClearRecordedMsgBoxes();
        prompts.clear();
        Answer(c.answers);
        c.act();
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(prompts.size(), c.answers.size());
        ASSERT_EQ(Lines().size(), 2);
        EXPECT_EQ(Lines()[0].price, 10);
        EXPECT_EQ(Lines()[1].price, 15);
        EXPECT_EQ(F().Text5->text(), "25.00");
        EXPECT_EQ(PendingDiscountPercent, "0");
        F().ImgCom3_Click();
    }
}

// A fixed discount of "inf" and a price edit of "nan" leave the ticket as it
// was: TENDER still asks for the whole 25.00, and refuses "inf" as cash.
TEST_F(TypedNumbersTest, NoSaleIsStoredWithoutItsMoney) {
    RingTicket();
    Answer({"inf"});
    F().Discount3();
    Answer({"nan", kCancel});
    EditPriceOfLine1();
    ClearRecordedMsgBoxes();
    prompts.clear();

    Answer({"inf", "nan", kCancel});
    F().ImgCom4_Click();
    EXPECT_EQ(prompts, QStringList(3, kCashPrompt.arg("25.00")));
    EXPECT_EQ(Messages(), QStringList{"Transaction Canceled!: Transaction Canceled!"});
    EXPECT_TRUE(Invoices().isEmpty());
    EXPECT_TRUE(StoredLines().isEmpty());

    ClearRecordedMsgBoxes();
    Answer({"25"});
    F().ImgCom4_Click();
    EXPECT_EQ(Messages(), QStringList{"Thank you!: Transaction done! CHANGE: 0.00"});
    ASSERT_EQ(Invoices().size(), 1);
    EXPECT_EQ(StoredLines(), (QStringList{"A1 1 10", "B2 2 15"}));
}

// Prices above 100,000 and quantities with many digits keep their cents and
// digits on the ticket, in the stored sale and on the receipt; stock sold in
// tenths comes out even.
TEST_F(TypedNumbersTest, LargeAmountsAndFineQuantitiesAreKeptExactly) {
    AddItem({.id = "BIG", .supply = 123456.78, .description = "Boat"});
    AddItem({.id = "ROPE", .supply = 1.1, .stock = 10, .description = "Rope"});
    AddItem({.id = "SAND", .supply = 1, .dtq = true, .description = "Sand"});
    Ring("BIG");
    for (int i = 0; i < 3; ++i) Ring("ROPE", "0.1");
    Ring("SAND", "1234.5678");
    EXPECT_EQ(Lines()[0].price, 123456.78);
    EXPECT_EQ(Lines()[4].qty, 1234.5678);
    EXPECT_EQ(Stock("ROPE"), 9.7);
    EXPECT_EQ(F().Text5->text(), "124,691.68");

    Answer({"124691.68"});
    F().ImgCom4_Click();
    EXPECT_EQ(Messages(), QStringList{"Thank you!: Transaction done! CHANGE: 0.00"});
    EXPECT_EQ(StoredLines(), (QStringList{"BIG 1 123456.78", "ROPE 0.1 0.11", "ROPE 0.1 0.11", "ROPE 0.1 0.11",
                                          "SAND 1234.5678 1234.57"}));
    for (const char* text : {" 123,456.78", "5  Sand (1234.5678)", " 1,234.57"})
        EXPECT_TRUE(Printed().contains(text)) << text << " in " << Printed().join('|').toStdString();
    EXPECT_FALSE(Printed().filter("124,691.68").isEmpty()) << Printed().join('|').toStdString();
}

// Quantities read as the digits a person types, never as an exponent: on
// the ticket, on the receipt and in the invoice's lines.
TEST_F(TypedNumbersTest, QuantitiesShowInPlainDecimals) {
    AddItem({.id = "SAND", .supply = 0.01, .dtq = true, .description = "Sand"});
    const struct {
        const char* typed;
        const char* shown;
    } quantities[] = {{"1000000", "1000000"}, {"0.001", "0.001"}, {"0.00001", "0.00001"}, {"-250000", "-250000"}};
    for (const auto& q : quantities) Ring("SAND", q.typed);
    for (int row = 0; row < 4; ++row) EXPECT_EQ(GridText(row, 2), quantities[row].shown) << row;
    Answer({F().Text5->text()});
    F().ImgCom4_Click();
    ASSERT_EQ(Invoices().size(), 1);
    for (int line = 0; line < 4; ++line) {
        const QString printed = QString("%1  Sand (%2)").arg(line + 1).arg(quantities[line].shown);
        EXPECT_TRUE(Printed().contains(printed)) << printed.toStdString() << " in "
                                                 << Printed().join('|').toStdString();
    }
}

// A ticket an older version left with a line past the amount limit: its
// total past what can be shown to the cent says so, and stays so; nothing
// more is rung up on it, and it is never read back as nothing and a small
// total tendered in its place.
TEST_F(TypedNumbersTest, ATotalTooLargeToShowStaysSoAndIsNeverTendered) {
    AddItem({.id = "PEN", .supply = 1, .description = "Pen"});
    OpenLocalSalesGrid().db().Execute("INSERT INTO SalesGrid (itemno, ItemID, Description, qty, price, tax, tax2)"
                                      " VALUES (1, 'BIG', 'Island', 1, 50000000000000, 0, 0)");
    RestartMainScreen();
    EXPECT_EQ(F().Text3->text(), MoneyTooLargeText());
    ClearRecordedMsgBoxes();
    Ring("PEN");
    EXPECT_EQ(Messages(), QStringList{"Error: Too large to ring up: a ticket line and the ticket's totals must stay "
                                      "below 1,000,000,000,000 either way!"});
    EXPECT_EQ(Lines().size(), 1);
    EXPECT_EQ(F().Text3->text(), MoneyTooLargeText());
    EXPECT_EQ(F().Text5->text(), MoneyTooLargeText());
    ClearRecordedMsgBoxes();
    F().ImgCom4_Click();
    EXPECT_EQ(Messages(), QStringList{"Error: The totals of this ticket are not amounts! Please correct the "
                                      "prices on the ticket."});
    EXPECT_TRUE(Invoices().isEmpty());
}

// Line amounts too large to add up (an older version's ticket) leave a
// grand total that is no number: TENDER takes no payment for it and stores
// nothing.
TEST_F(TypedNumbersTest, ATotalThatIsNoNumberIsNeverTendered) {
    RingTicket();
    OpenLocalSalesGrid().db().Execute("UPDATE SalesGrid SET price = 1e308");
    RestartMainScreen();
    ASSERT_EQ(F().Text3->text(), MoneyTooLargeText());
    for (int option : {1, 3, 4}) {
        SCOPED_TRACE(option);
        Select(option);
        ClearRecordedMsgBoxes();
        prompts.clear();
        F().ImgCom4_Click();
        EXPECT_EQ(Messages(), QStringList{"Error: The totals of this ticket are not amounts! Please correct the "
                                          "prices on the ticket."});
        EXPECT_TRUE(prompts.isEmpty());
        EXPECT_FALSE(screen<Form50>().IsLoaded());
        EXPECT_TRUE(Invoices().isEmpty());
        EXPECT_EQ(Lines().size(), 2);
    }
}

}  // namespace
}  // namespace qv
