// Custom Item on the order screen: the questions with their retries, the
// rows it writes (item, modifiers, class rates, the supplier "NONE", the
// custom modifiers), the lines it enters, and what Cancel and a name of the
// shop's own items leave behind.

#include <gtest/gtest.h>

#include "db/table_openers.h"
#include "order_fixture.h"
#include "support/modal_answers.h"
#include "support/query_rows.h"
#include "ui/dialog_results.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

// Runs the custom item questions of the order screen from prepared answers and checks what is
// asked, what is told and which rows are written. Run sets up the answers before it clicks
// Label15, because the questions come up while the click is handled, and leaves the questions
// asked in prompts. Items, Rates and CustomModifiers read the rows back in the order they were
// added, one text per row with "|" between the fields.
class OrderCustomItemTest : public test::OrderScreenTest {
protected:
    void SetUp() override {
        OrderScreenTest::SetUp();
        // Both names turn up in the rate questions, kRate1 and kRate2. With "none" as the second
        // tax its question is left out and its rate is stored as 0.
        SetTaxes("GST", "PST");
        OpenForSeat("12");
    }
    static void SetTaxes(const QString& tax1, const QString& tax2) {
        auto t = OpenLocalSetup();
        t.db().Execute("UPDATE Setup SET tax1 = ?1, tax2 = ?2", {tax1, tax2});
    }
    static QStringList Select(const QString& sql) {
        // Opened only to reach the database; the statement may read other tables, such as Markup
        // or Supplier.
        auto t = OpenInventory();
        return test::RowTexts(t.db(), sql);
    }
    static QStringList Items() {
        // The shop's own items are of other classes and stay out. Ordering by rowid shows whether
        // a row was rewritten in place or added again.
        return Select("SELECT ItemID, itemdescription, supplyprice, Class, dtq, stock FROM Inventory "
                      "WHERE Class IN ('CUSTOM', 'MODIFIER') ORDER BY rowid");
    }
    static QStringList Rates() { return Select("SELECT Class, tax, tax2 FROM Markup ORDER BY rowid"); }
    static QStringList CustomModifiers() { return Select("SELECT modifier, Menu FROM Modifiers ORDER BY rowid"); }

    QStringList prompts;
    // Drops the questions and messages of the run before, so a test can call it several times and
    // compare each run alone. The order lines are not cleared.
    void Run(const QStringList& answers, bool yes = true) {
        prompts.clear();
        ClearRecordedMsgBoxes();
        AnswerYesNo(yes);
        test::AnswerInputBoxes(answers, &prompts);
        Click("Label15");
    }
};

const QString kName = "Please Input the Name of the custom item:";
const QString kDescription = "Please input the Description for the custom item:";
const QString kPrice = "Please input the \"Sale Price\":";
const QString kRate1 = "Please input the amount of the GST in percent:";
const QString kRate2 = "Please input the amount of the PST in percent:";
const QString kCount = "How many modifiers do you need to enter for this item?";
const QString kModifier = "Please state your modifier:";

TEST_F(OrderCustomItemTest, TheItemAndItsModifiersAreWrittenAndEnteredAsOrderLines) {
    // The quantity goes to the custom item alone; its modifiers are entered with 1 each.
    O().Text7->setText("2");
    // Eleven answers for eight values: "abc" is no price, -1 is no count and the empty text is no
    // modifier, so each costs one more question.
    Run({"misc", "Birthday cake", "abc", "12.50", "5", "7", "-1", "2", "no nuts", "", "extra candles"});
    EXPECT_EQ(questions, QStringList{"Are you sure you want to create a \"Custom Item\"?"});
    EXPECT_EQ(prompts, (QStringList{kName, kDescription, kPrice, kPrice, kRate1, kRate2, kCount, kCount, kModifier,
                                    kModifier, kModifier}))
        << "letters for a price, a count below 0 and an empty modifier are asked again";
    // The item number is the name in capitals. A modifier gets " - " in front, in capitals for its
    // number and as typed for its description.
    EXPECT_EQ(Items(), (QStringList{"MISC|Birthday cake|12.5|CUSTOM|1|0", " - NO NUTS| - no nuts|0|MODIFIER|1|0",
                                    " - EXTRA CANDLES| - extra candles|0|MODIFIER|1|0"}));
    EXPECT_EQ(Rates(), (QStringList{"CUSTOM|5|7", "MODIFIER|5|7"}));
    EXPECT_EQ(Select("SELECT supplierid, supplierweb, supplierservice, Comments FROM Supplier"),
              QStringList{"NONE|none|none|none"});
    EXPECT_EQ(CustomModifiers(), (QStringList{"- no nuts|CUSTOM", "- extra candles|CUSTOM"}));
    EXPECT_EQ(OrderLines(), (QStringList{"1|2|Birthday cake|MISC", "2|1| - no nuts|- NO NUTS",
                                         "3|1| - extra candles|- EXTRA CANDLES"}));
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());

    // Again under the same name, in other letters, with one known modifier:
    // the rows are rewritten, never added twice.
    Run({" Misc", "Cake", "9", "0", "0", "1", "NO NUTS"});
    // " Misc" loses its blank and is raised to "MISC", so it finds the first row. The modifier
    // typed in capitals rewrites the description of the known one.
    EXPECT_EQ(Items(), (QStringList{"MISC|Cake|9|CUSTOM|1|0", " - NO NUTS| - NO NUTS|0|MODIFIER|1|0",
                                    " - EXTRA CANDLES| - extra candles|0|MODIFIER|1|0"}));
    EXPECT_EQ(Rates(), (QStringList{"CUSTOM|0|0", "MODIFIER|0|0"}));
    EXPECT_EQ(CustomModifiers().size(), 2);
    // Rows are rewritten but order lines add up: three from the first run and two from the second.
    EXPECT_EQ(OrderLines().size(), 5);
}

TEST_F(OrderCustomItemTest, QuestionsAndRows) {
    const QString sixty = QString(60, 'x');
    // The count is rounded as (count - 1) to the nearest whole number, halves to the even one,
    // plus 1. For 1.5 that is 0.5, then 0, then 1 modifier; for 0.4 it is -0.6, then -1, then
    // none.
    const struct {
        const char* name;
        bool secondTax;
        QStringList answers;
        QStringList prompts;
        QStringList items;
        QStringList rates;
    } cases[] = {
        {"one rate, no second tax, no modifier", false, {"soup", "Soup", "4", "5", "0"},
         {kName, kDescription, kPrice, kRate1, kCount}, {"SOUP|Soup|4|CUSTOM|1|0"}, {"CUSTOM|5|0"}},
        {"a 60-character description", false, {"long", sixty, "1", "0", "0.4"},
         {kName, kDescription, kPrice, kRate1, kCount}, {"LONG|" + QString(50, 'x') + "|1|CUSTOM|1|0"},
         {"CUSTOM|0|0"}},
        {"a count with a half: one less, rounded to the even number, plus one", true,
         {"tea", "Tea", "2", "1", "1", "1.5", "a"}, {kName, kDescription, kPrice, kRate1, kRate2, kCount, kModifier},
         {"TEA|Tea|2|CUSTOM|1|0", " - A| - a|0|MODIFIER|1|0"}, {"CUSTOM|1|1", "MODIFIER|1|1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Items and rates are compared whole, so the rows of the case before must go.
        Sql("DELETE FROM Inventory");
        Sql("DELETE FROM Markup");
        SetTaxes("GST", c.secondTax ? "PST" : "none");
        // The order lines are counted for this case alone, so those entered by the case before are
        // cleared here.
        O().ImgCom69_Click();
        Run(c.answers);
        EXPECT_EQ(prompts, c.prompts);
        EXPECT_EQ(Items(), c.items);
        EXPECT_EQ(Rates(), c.rates);
        // One order line for each row written: the item itself and each of its modifiers.
        EXPECT_EQ(OrderLines().size(), c.items.size());
    }
}

TEST_F(OrderCustomItemTest, NoOrCancelWritesNothing) {
    const QString canceled = "Operation Canceled!: Operation Canceled!";
    const struct {
        const char* name;
        bool yes;
        QStringList answers;
        // The cancelled question counts too. In the last case six questions lead up to the
        // modifiers and three follow, which makes 9, with a single message at the end.
        qsizetype promptsShown;
        QStringList messages;
    } cases[] = {
        {"No", false, {}, 0, {}},
        {"Cancel at the description", true, {"misc", test::kCancel}, 2, {canceled}},
        {"Cancel at the count", true, {"misc", "Misc", "1", "0", "0", test::kCancel}, 6, {canceled}},
        {"Cancel at the second of three modifiers: the third is still asked", true,
         {"misc", "Misc", "1", "0", "0", "3", "a", test::kCancel, "c"}, 9, {canceled}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run(c.answers, c.yes);
        EXPECT_EQ(prompts.size(), c.promptsShown);
        EXPECT_EQ(Messages(), c.messages);
        // A flag left set would make a later question look cancelled.
        EXPECT_FALSE(InputBoxCancelled);
        // Nothing may be written before the last question is answered. As no case leaves rows
        // behind, none are deleted between them.
        EXPECT_TRUE(Items().isEmpty());
        EXPECT_TRUE(Rates().isEmpty());
        EXPECT_TRUE(Select("SELECT * FROM Supplier").isEmpty());
        EXPECT_TRUE(CustomModifiers().isEmpty());
        EXPECT_TRUE(OrderLines().isEmpty());
    }
}

// A name or modifier that is the number of one of the shop's items is
// refused and asked again: the item keeps its price, class and stock, and
// no order line orders it by mistake.
TEST_F(OrderCustomItemTest, ANumberOfTheShopsOwnItemsIsRefusedAndAskedAgain) {
    AddItem({.id = "COLA", .description = "Cola", .stock = 50});
    // Numbered as a modifier would be: "ice" becomes "- ICE" and so meets this item.
    AddItem({.id = "- ICE", .description = "Ice", .stock = 9});
    // " cola " is compared without its blanks and in capitals. Each refusal repeats only its own
    // question, so "fizz" and "lemon" follow directly.
    Run({" cola ", "fizz", "Fizz", "3", "0", "0", "1", "ice", "lemon"});
    EXPECT_EQ(prompts, (QStringList{kName, kName, kDescription, kPrice, kRate1, kRate2, kCount, kModifier, kModifier}));
    EXPECT_EQ(Messages(), (QStringList{"Error: \"COLA\" is the item number of an inventory item of the class "
                                       "\"FOOD\".\nPlease choose another name for the custom item!",
                                       "Error: \"- ICE\" is the item number of an inventory item of the class "
                                       "\"FOOD\".\nPlease choose another modifier!"}));
    EXPECT_EQ(
        Select("SELECT ItemID, itemdescription, Class, stock FROM Inventory WHERE Class = 'FOOD' ORDER BY ItemID"),
        (QStringList{"- ICE|Ice|FOOD|9", "COLA|Cola|FOOD|50"}));
    EXPECT_EQ(OrderLines(), (QStringList{"1|1|Fizz|FIZZ", "2|1| - lemon|- LEMON"}));
}

// The sale price follows the rule of a line's quantity: a number above 0 and
// no larger than the largest a line takes; anything else is told and asked
// again, so that no order line is priced below nothing or beyond adding up.
TEST_F(OrderCustomItemTest, ASalePriceIsAboveZeroAndWithinTheLargestALineTakes) {
    const QString refused = "Error: The sale price must be above 0 and at most 1000000!";
    // The first four are numbers outside the range and are told; "nan" is treated like letters and
    // asked again without a message. 12.50 is the sixth answer to the price question.
    Run({"misc", "Misc", "-2", "0", "1e308", "99999999999999999999", "nan", "12.50", "0", "0", "0"});
    EXPECT_EQ(prompts, (QStringList{kName, kDescription, kPrice, kPrice, kPrice, kPrice, kPrice, kPrice, kRate1,
                                    kRate2, kCount}));
    EXPECT_EQ(Messages(), (QStringList{refused, refused, refused, refused})) << "letters are asked again, as before";
    EXPECT_EQ(Items(), QStringList{"MISC|Misc|12.5|CUSTOM|1|0"});
    EXPECT_EQ(OrderLines(), QStringList{"1|1|Misc|MISC"});
}

TEST_F(OrderCustomItemTest, OnAViewedOrderTheCustomLineStartsANewPlacement) {
    // A line already placed for the seat, which ImgCom68 below brings up for viewing.
    AddOrderLine("12", "1", "BEER", "7");
    AddItem({.id = "BEER", .description = "Beer"});
    O().ImgCom68_Click();
    ASSERT_TRUE(O().vieword);
    Run({"misc", "Misc", "1", "0", "0", "0"});
    // The viewed beer is not carried over: the custom line is number 1 of a new entry, and the
    // button that places it is there again.
    EXPECT_EQ(OrderLines(), QStringList{"1|1|Misc|MISC"});
    EXPECT_FALSE(O().vieword);
    EXPECT_TRUE(Visible("ImgCom71"));
}

}  // namespace
}  // namespace qv
