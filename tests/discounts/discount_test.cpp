// The Discount button, its chooser and the three discounts: a percentage
// per item (on the chosen line, or pending for the lines to come), a
// percentage of the sale and a fixed amount, each with its rounding; the
// right they need; the "DISCOUNT" row parked after each.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "mainscreen/passwords.h"
#include "ui/click_label.h"
#include "ui/regional.h"
#include "discount_fixture.h"
#include "discounts/discount_options.h"
#include "mainscreen/form1.h"
#include "ui/sale_in_progress.h"

namespace qv {
namespace {

using test::StoredLine;

// The prompts and messages are compared as whole strings, so a change of wording in the program
// has to be repeated here letter for letter.
const QString kPercentPrompt = "Please input the (%) Discount";
const QString kAmountPrompt = "Please input the Discount amount";
const QString kNotANumber = "Error: Discont must be a numeric value!";
const QString kParked = "To process a discount use the discount button or a coupon!";

// Each test rings up items on the real main screen, queues the answers for the input boxes with
// Answer, calls a discount and then reads back the ticket lines, the button and the parked
// inventory row. The answers have to be queued before the discount runs, because it asks while it
// runs. The items are priced to meet the rounding rules: 0.05 and 20.10 give exact half cents at
// 10% and 5%.
class DiscountsTest : public test::DiscountTest {
protected:
    void SetUp() override {
        DiscountTest::SetUp();
        PostTaxMode = true;
        // FOOD is the one class given a rate here, 10%, so a Steak carries 2.00 of tax while the
        // DRINK items stay untaxed. The expected taxes and totals below rest on that split.
        AddClass("FOOD", 10, 0);
        AddItem({.id = "A1", .supply = 20, .cls = "FOOD", .description = "Steak"});
        AddItem({.id = "B2", .supply = 19.99, .cls = "DRINK", .description = "Wine"});
        AddItem({.id = "C3", .supply = 0.05, .cls = "DRINK", .description = "Mint"});
        AddItem({.id = "D4", .supply = 20.10, .cls = "DRINK", .description = "Beer"});
    }
    void TearDown() override {
        // One test raises the decimals to three, and the setting is a global, so it goes back to
        // two for whatever runs next.
        DecimalPlaces = 2;
        DiscountTest::TearDown();
    }
    using DiscountTest::Shown;
    // isHidden reads the control's own flag, so a picture counts as shown even while its window is
    // not on the display. The using line above keeps the inherited Shown, which takes a control's
    // name, from being hidden by this overload.
    static bool Shown(QWidget* control) { return !control->isHidden(); }
    static QList<double> Prices() {
        QList<double> prices;
        for (const StoredLine& l : Lines()) prices << l.price;
        return prices;
    }
    // The Discount button: pressed with its caption, or normal.
    static QString Button() {
        const QString caption = F().ControlAs<QLabel>("LblCom9")->text();
        // "pressed" needs the pressed picture shown and the normal one hidden; if neither is shown
        // the result starts with "? ", which matches no expectation.
        return (Shown("ClkImgCom9") && !Shown("ImgCom9") ? "pressed " : Shown("ImgCom9") ? "normal " : "? ") + caption;
    }
    static void ExpectParked() {
        const auto row = Item("DISCOUNT");
        // Stops here when the row is missing, since the checks below dereference it.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->supply, 0);
        EXPECT_TRUE(row->description.startsWith(kParked)) << row->description.toStdString();
        EXPECT_EQ(row->cls, "DISCOUNT");
        EXPECT_TRUE(row->dtq);
    }
};

TEST_F(DiscountsTest, APercentagePerItemWaitsForTheLinesToCome) {
    Ring("A1");
    Answer({"10"});
    // No line number stands in Text6, so the percentage is kept pending instead of changing the
    // Steak already on the ticket, which stays at 20.00.
    F().Discount1();
    EXPECT_EQ(prompts, QStringList{kPercentPrompt});
    EXPECT_EQ(Button(), "pressed 10%");
    EXPECT_EQ(PendingDiscountPercent, "10");
    Ring("A1");
    Ring("B2", "2");
    Ring("C3");  // 0.05 less 10% is 0.045: half a cent goes up
    // A price here covers the whole quantity: two Wines at 19.99 less 10% are 35.982, stored as
    // 35.98.
    EXPECT_EQ(Prices(), (QList<double>{20.00, 18.00, 35.98, 0.05}));
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());

    // The caption, like the pressed picture, calls it off.
    F().ControlAs<ClickLabel>("LblCom9")->clicked();
    EXPECT_EQ(Button(), "normal Discount");
    EXPECT_EQ(PendingDiscountPercent, "0");
    // A Steak at full price shows that the percentage is really gone, not just the button's
    // picture.
    Ring("A1");
    EXPECT_DOUBLE_EQ(Prices().last(), 20.00);

    // Clear All calls it off too.
    Answer({"25"});
    F().Discount1();
    EXPECT_EQ(Button(), "pressed 25%");
    F().ImgCom3_Click();
    EXPECT_EQ(Button(), "normal Discount");
    EXPECT_EQ(PendingDiscountPercent, "0");
}

// With a line number in Text6 the percentage goes to that line at once and nothing is left
// pending. Each case starts from a cleared ticket, so the cases do not depend on one another.
TEST_F(DiscountsTest, APercentagePerItemOnTheChosenLine) {
    const struct {
        const char* name;
        QStringList ticket;
        const char* line;
        const char* answer;
        QList<double> prices;
        QStringList messages;
    } cases[] = {
        {"10% off line 2 of 19.99", {"A1", "B2", "A1"}, "2", "10", {20.00, 17.99, 20.00}, {}},
        {"50% off 0.05 rounds half away from zero", {"C3"}, "1", "50", {0.03}, {}},
        {"a line number of no line changes nothing", {"A1"}, "7", "10", {20.00}, {}},
        {"an empty ticket",
         {},
         "1",
         "10",
         {},
         {"Error: The sales ticket is empty, there are no products/services entered to re-price!"}},
        {"not a number", {"A1"}, "1", "ten", {20.00}, {kNotANumber}},
        {"Cancel", {"A1"}, "1", nullptr, {20.00}, {kNotANumber}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTicket();
        for (const QString& id : c.ticket) Ring(id);
        F().Text6->setText(c.line);
        // A null answer in the table becomes a null QString, which presses Cancel; the program
        // then reports it just as it does text that is no number.
        Answer({c.answer ? QString(c.answer) : QString()});
        F().Discount1();
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(Prices(), c.prices);
        // Nothing stays pending, and the totals follow the line.
        EXPECT_EQ(Button(), "normal Discount");
        EXPECT_EQ(PendingDiscountPercent, "0");
        EXPECT_EQ(F().Text6->text(), c.messages == QStringList{kNotANumber} ? c.line : "");
        double sum = 0;
        for (double p : c.prices) sum += p;
        // Text3 is expected to hold the untaxed lines alone, so the Steaks are taken out: 20.00 +
        // 17.99 + 20.00 less 2 x 20.00 leaves 17.99. The formula counts a Steak at its full 20.00,
        // so a new case that discounts one would need another sum.
        EXPECT_EQ(F().Text3->text(), FormatMoney(sum - (c.ticket.count("A1") * 20.00)));
    }
}

// The percentage is taken from the sale without its tax and becomes a line of its own, leaving the
// other lines' prices as they were. With 12.5% and three decimals, 20.10 gives 2.5125, which
// rounds to 2.513. The description is a minus sign followed by the percentage in the current
// decimals, hence the two signs for -10.
TEST_F(DiscountsTest, APercentageOfTheSaleIsOneUntaxedLine) {
    const struct {
        const char* name;
        QStringList ticket;
        const char* answer;
        int decimals;
        QList<double> prices;
        QString description;
    } cases[] = {
        {"10% of 60.10 net of its 4.00 tax", {"A1", "A1", "D4"}, "10", 2, {20, 20, 20.10, -6.01}, "-10.00% Discount"},
        {"5% of 20.10 is 1.005: half a cent goes up", {"D4"}, "5", 2, {20.10, -1.01}, "-5.00% Discount"},
        {"three decimals", {"D4"}, "12.5", 3, {20.10, -2.513}, "-12.500% Discount"},
        {"a negative percentage adds", {"D4"}, "-10", 2, {20.10, 2.01}, "--10.00% Discount"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the ticket is rung up, so that the lines, the discount and its description
        // all use the same number of decimals.
        DecimalPlaces = c.decimals;
        ClearTicket();
        for (const QString& id : c.ticket) Ring(id);
        // Read before the discount, to be compared with the same box afterwards.
        const QString tax = F().Text2->text();
        Answer({c.answer});
        F().Discount2();
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
        EXPECT_EQ(Prices(), c.prices);
        const StoredLine line = Lines().last();
        EXPECT_EQ(line.itemId, "DISCOUNT");
        EXPECT_EQ(line.description, c.description);
        EXPECT_EQ(line.tax, 0);
        EXPECT_EQ(line.tax2, 0);
        EXPECT_EQ(F().Text2->text(), tax) << "the taxes of the other lines stay";
        ExpectParked();
        // ExpectParked accepts more text after the note; here the description has to be the note
        // and nothing else.
        EXPECT_EQ(Item("DISCOUNT")->description, kParked);
    }
}

TEST_F(DiscountsTest, ASecondPercentageOfTheSaleTakesTheFirstIntoItsBase) {
    Ring("A1");
    Ring("A1");
    Ring("B2");  // 40.00 taxed at 10% and 19.99: 63.99 in all
    Answer({"10", "10"});
    F().Discount2();
    F().Discount2();
    // The first 10% is of 59.99, the sale without its 4.00 tax, so 5.999 becomes 6.00. The second
    // is of the 53.99 left, so 5.399 becomes 5.40.
    EXPECT_EQ(Prices(), (QList<double>{20, 20, 19.99, -6.00, -5.40}));
    // 63.99 less 6.00 and 5.40; the tax of 4.00 is still in full.
    EXPECT_EQ(F().Text5->text(), "52.59");
}

TEST_F(DiscountsTest, APercentageOfTheSaleNeedsATicketAndANumber) {
    // The ticket is checked before the question is asked, so this call needs no queued answer.
    F().Discount2();
    EXPECT_TRUE(prompts.isEmpty()) << "no question on an empty ticket";
    EXPECT_EQ(Messages(), QStringList{"Error: The sales ticket is empty, there are no products/services entered "
                                      "to discount!"});
    ClearRecordedMsgBoxes();
    Ring("A1");
    Answer({"abc", QString()});
    F().Discount2();
    F().Discount2();
    EXPECT_EQ(Messages(), (QStringList{kNotANumber, kNotANumber}));
    // Neither the text nor the Cancel added a line; the Steak is still alone.
    EXPECT_EQ(Lines().size(), 1);
}

// The amount is taken off whichever sign is typed, so 5 and -5 both give -5.00, and it is
// multiplied by the quantity in Text7. Unlike the percentages, it also works on an empty ticket.
TEST_F(DiscountsTest, AFixedAmountIsOneLineOfItsOwn) {
    const struct {
        const char* name;
        const char* answer;
        const char* qty;
        double price;
    } cases[] = {
        {"5", "5", "1", -5.00},
        {"-5", "-5", "1", -5.00},
        {"0", "0", "1", 0.00},
        {"2.555 rounds half away from zero", "2.555", "1", -2.56},
        {"5 with 2 in Qty.", "5", "2", -10.00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTicket();  // also an empty ticket takes it
        Answer({c.answer});
        F().Text7->setText(c.qty);
        F().Discount3();
        // takeLast removes the prompt just checked, so the next case looks at its own.
        EXPECT_EQ(prompts.takeLast(), kAmountPrompt);
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
        ASSERT_EQ(Lines().size(), 1);
        EXPECT_EQ(Lines()[0].itemId, "DISCOUNT");
        EXPECT_EQ(Lines()[0].description, "DISCOUNT");
        EXPECT_DOUBLE_EQ(Lines()[0].price, c.price);
        // The quantity is used up by the discount and falls back to 1, so it does not carry over
        // to the next item.
        EXPECT_EQ(F().Text7->text(), "1");
        ExpectParked();
        EXPECT_EQ(Item("DISCOUNT")->description, kParked);
    }
    ClearTicket();
    Answer({"five"});
    F().Discount3();
    EXPECT_EQ(Messages(), QStringList{kNotANumber});
    EXPECT_TRUE(Lines().isEmpty());

    // The parked row rung up by hand.
    Ring("DISCOUNT");
    // The parked row costs nothing and shows its note, so ringing it up by hand changes no total.
    EXPECT_EQ(Prices(), QList<double>{0.00});
    EXPECT_EQ(Lines()[0].description, kParked);
}

// The discount borrows the inventory row numbered DISCOUNT. If a shop's own item has that number,
// here one of class GIFTS, the discount is refused with one message and the item keeps its price,
// text and class.
TEST_F(DiscountsTest, AShopItemNumberedLikeTheDiscountRowIsLeftAlone) {
    AddItem({.id = "DISCOUNT", .supply = 3, .cls = "GIFTS", .description = "Discount card"});
    Answer({"5"});
    F().Discount3();
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_TRUE(RecordedMsgBoxes()[0].prompt.startsWith("\"DISCOUNT\" is the item number of an inventory item"));
    EXPECT_TRUE(Lines().isEmpty());
    const auto item = Item("DISCOUNT");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->supply, 3);
    EXPECT_EQ(item->description, "Discount card");
    EXPECT_EQ(item->cls, "GIFTS");
}

// Employee 1 ("1111") without the right to issue discounts, employee 2
// ("2222") with it; the manager's password is "9999".
void AddCashiers() {
    {
        auto t = OpenEmployee();
        for (const auto& [number, password, right] : {std::tuple{"1", "1111", false}, std::tuple{"2", "2222", true}}) {
            t->AddNew();
            t->SetValue("empnumber", number);
            // Passwords are stored hashed, so the tests sign in with the plain text through
            // TypedPassword.
            t->SetValue("EmpPass", HashPassword(password));
            // This flag is what separates the two employees: without it the discounts answer
            // "Access Denied!".
            t->SetValue("pass3", right);
            t->Update();
        }
    }
    auto t = OpenLocalSetup();
    t->Edit();
    t->SetValue("Managerpass", HashPassword("9999"));
    t->Update();
}

TEST_F(DiscountsTest, EachDiscountNeedsTheRightToIssueDiscounts) {
    AddCashiers();
    Ring("A1");
    // Calling the three directly, past the button and its chooser, shows that each one checks the
    // right for itself.
    void (Form1::*discounts[])() = {&Form1::Discount1, &Form1::Discount2, &Form1::Discount3};
    SetSessionPassword(TypedPassword("1111"));
    for (auto discount : discounts) (F().*discount)();
    EXPECT_TRUE(prompts.isEmpty()) << "nothing asked";
    EXPECT_EQ(Messages(), (QStringList{"Error: Access Denied!", "Error: Access Denied!", "Error: Access Denied!"}));
    EXPECT_EQ(Lines().size(), 1);

    for (const char* allowed : {"2222", "9999"}) {
        SCOPED_TRACE(allowed);
        ClearRecordedMsgBoxes();
        SetSessionPassword(TypedPassword(allowed));
        Answer({"1"});
        F().Discount3();
        EXPECT_TRUE(Messages().isEmpty());
    }
    // One line of -1.00 for employee 2 and one for the manager; the refused calls left nothing
    // behind.
    EXPECT_EQ(Prices(), (QList<double>{20.00, -1.00, -1.00}));
}

TEST_F(DiscountsTest, ACashierWithoutTheRightIsRefusedBeforeTheChooserOpens) {
    AddCashiers();
    Ring("A1");
    SetSessionPassword(TypedPassword("1111"));
    // The picture and the caption are both tried, as either one can be clicked to open the
    // chooser.
    for (const char* press : {"ImgCom9", "LblCom9"}) {
        SCOPED_TRACE(press);
        ClearRecordedMsgBoxes();
        F().ControlAs<ClickLabel>(press)->clicked();
        EXPECT_FALSE(screen<DiscountOptions>().IsLoaded());
        EXPECT_EQ(Messages(), QStringList{"Error: Access Denied!"});
    }
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_EQ(Button(), "normal Discount");

    for (const char* allowed : {"2222", "9999"}) {
        SCOPED_TRACE(allowed);
        ClearRecordedMsgBoxes();
        SetSessionPassword(TypedPassword(allowed));
        F().ImgCom9_Click();
        EXPECT_TRUE(screen<DiscountOptions>().Visible());
        EXPECT_TRUE(Messages().isEmpty());
        // Closed again so that the next password has to open it anew.
        screen<DiscountOptions>().ImgCom3_Click();
    }
}

TEST_F(DiscountsTest, TheChooserHandsOverToTheKindChosen) {
    Ring("A1");
    F().ImgCom9_Click();
    // The reference stays usable after the chooser closes: the same screen object is asked whether
    // it is loaded and is opened again further down.
    DiscountOptions& chooser = screen<DiscountOptions>();
    ASSERT_TRUE(chooser.Visible());
    EXPECT_FALSE(chooser.IsModal());
    EXPECT_EQ(chooser.Width(), DiscountOptions::kDesignWidth);
    EXPECT_EQ(chooser.Height(), DiscountOptions::kDesignHeight);
    // It opens on the first kind.
    EXPECT_TRUE(Shown(chooser.ImgOpt1) && !Shown(chooser.ImgUnOpt1));
    EXPECT_TRUE(!Shown(chooser.ImgOpt2) && !Shown(chooser.ImgOpt3));
    EXPECT_TRUE(chooser.Window()->grab().save(Folder() + "/discount_options.png"));

    // Next> without a choice: the percentage per item.
    Answer({"15"});
    chooser.Label26->clicked();
    EXPECT_EQ(prompts, QStringList{kPercentPrompt});
    EXPECT_FALSE(chooser.IsLoaded()) << "Next> closes the chooser";
    EXPECT_EQ(Button(), "pressed 15%");
    // Calls off the pending 15%, so that the next part starts from a normal button.
    F().ClkImgCom9_Click();
    EXPECT_EQ(Button(), "normal Discount");

    // One kind at a time; the last one chosen counts.
    F().LblCom9_Click();
    ASSERT_TRUE(chooser.Visible());
    // The third kind is chosen first and then the second, so the checks below fail if the earlier
    // choice stays marked.
    chooser.ImgUnOpt3->clicked();
    chooser.ImgUnOpt2->clicked();
    EXPECT_EQ((QList<bool>{Shown(chooser.ImgOpt1), Shown(chooser.ImgOpt2), Shown(chooser.ImgOpt3)}),
              (QList<bool>{false, true, false}));
    EXPECT_EQ((QList<bool>{Shown(chooser.ImgUnOpt1), Shown(chooser.ImgUnOpt2), Shown(chooser.ImgUnOpt3)}),
              (QList<bool>{true, false, true}));
    Answer({"10"});
    chooser.ImgCom24->clicked();
    EXPECT_DOUBLE_EQ(Prices().last(), -2.00);  // 10% of 20.00 net of its 2.00 tax
    EXPECT_FALSE(chooser.IsLoaded());

    // Cancel asks nothing; the next opening starts on the first kind again.
    F().ImgCom9_Click();
    chooser.ImgUnOpt3->clicked();
    chooser.Label28->clicked();
    EXPECT_FALSE(chooser.IsLoaded());
    F().ImgCom9_Click();
    EXPECT_TRUE(Shown(chooser.ImgOpt1));
    chooser.ImgCom3_Click();
    // Two questions in all, for 15 and for 10; Cancel and the last opening asked nothing.
    EXPECT_TRUE(prompts.size() == 2);
    EXPECT_TRUE(F().Visible());
}

TEST_F(DiscountsTest, TheDiscountButtonIsOffered) {
    for (const char* name : {"ImgCom9", "ClkImgCom9", "LblCom9"}) EXPECT_TRUE(F().Control(name)->isEnabled()) << name;
    F().ControlAs<ClickLabel>("LblCom9")->clicked();
    EXPECT_TRUE(screen<DiscountOptions>().Visible());
}

}  // namespace
}  // namespace qv
