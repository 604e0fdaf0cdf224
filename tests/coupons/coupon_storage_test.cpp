// Coupons saved, loaded and deleted through the designer: the stored row and
// lines, Save's tests in their order, a name in other letter case, external
// coupons keeping their lines.

#include <gtest/gtest.h>

#include "coupon_fixture.h"
#include "ui/click_label.h"
#include "ui/events.h"
#include "ui/language.h"

namespace qv {
namespace {

using test::LineFields;

// Drives the coupon designer as a user would: a test fills the boxes, calls a click handler and
// then compares three things, namely the messages shown, the rows in the database and what the
// designer still shows. A test begins with the example coupon already stored, which is why row
// counts start from 1. Design fills in a coupon and Save presses the save button, while Stored and
// StoredLines read the tables back without going through the designer. Tables of cases run in one
// loop against the same database, so a coupon saved by an early case is still there for the later
// ones.
const QString kDiscountRefused = "Error: Please enter either a proper percentage or a proper amount based discount!";
const QString kSaved = "Information: Info updated succesfully!";

class CouponStorageTest : public test::CouponTest {};

// Follows one coupon through save, reload and delete. The name, the code and the first line's text
// are typed with blanks around them and expected without, so " SUMMER5 " is stored as "SUMMER5".
TEST_F(CouponStorageTest, ASavedCouponComesBackAsStoredAndGoesWithItsLines) {
    Form59& d = D();
    d.ImgCom3_Click();
    d.Combo2->setEditText(" Summer Sale ");
    d.Text12->setText(" SUMMER5 ");
    d.Text4->setText("5");
    d.Text5->setText("24");
    d.Combo1->setEditText("Right");
    // Fields left out of an AddLine call take the fixture's defaults, which show in the expected
    // rows below: Tahoma, size 10, colour 0, Regular, no effect, Left and spacing 1.
    AddLine({.number = "1", .text = "  Summer  ", .size = "14", .colour = "255", .style = "Bold"});
    AddLine({.number = "3", .text = "valid all week", .effect = "Underline"});
    AddLine({.number = "2.5", .text = "five off", .alignment = "Center", .spacing = "1.5"});
    Save();
    EXPECT_EQ(Messages(), QStringList{kSaved});

    const auto stored = Stored("Summer Sale");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->code, "SUMMER5");
    EXPECT_EQ(stored->size, 24);
    EXPECT_EQ(stored->price, 5);
    // The percentage box was never touched, so this checks that the designer's own starting value,
    // 0, is what gets stored.
    EXPECT_EQ(stored->percentage, 0);
    EXPECT_EQ(stored->alignment, "Right");
    // The lines were added as 1, 3 and 2.5 but are expected as 1, 2.5 and 3. Loading keeps the
    // stored order, as the next test shows, so the sorting has to be done by the time the lines
    // are written.
    const QList<QStringList> lines = {
        {"1", "Summer", "Tahoma", "14", "255", "Bold", "none", "Left", "1"},
        {"2.5", "five off", "Tahoma", "10", "0", "Regular", "none", "Center", "1.5"},
        {"3", "valid all week", "Tahoma", "10", "0", "Regular", "Underline", "Left", "1"},
    };
    EXPECT_EQ(StoredLines("Summer Sale"), lines);
    // Saved, the designer is cleared and the name can be chosen at once.
    EXPECT_TRUE(ListedLines().isEmpty());
    EXPECT_EQ(d.Combo2->currentText(), "Name a New or Select an Existing Coupon");
    EXPECT_TRUE(Names().contains("Summer Sale")) << "listed as stored, trimmed";
    EXPECT_FALSE(Names().contains(" Summer Sale "));

    // Chosen again, on a designer loaded afresh.
    d.ImgCom1_Click();
    // The form now reports itself unloaded, yet the same reference d is used again straight away.
    // What the boxes show after Combo2_Click therefore has to come from the database and not from
    // the typing above.
    EXPECT_FALSE(d.IsLoaded());
    d.Combo2->setEditText("Summer Sale");
    d.Combo2_Click();
    EXPECT_EQ(d.Text12->text(), "SUMMER5");
    EXPECT_EQ(d.Text4->text(), "5");
    EXPECT_EQ(d.Text6->text(), "0");
    EXPECT_EQ(d.Text5->text(), "24");
    EXPECT_EQ(d.Combo1->currentText(), "Right");
    EXPECT_EQ(ListedLines(), lines);
    // A coupon that has lines loads in design mode; one without lines would switch the designer to
    // external mode.
    EXPECT_FALSE(d.ExternalMode());

    // Deleted: its row and its lines go, its rule rows stay.
    Sql(R"(INSERT INTO "CouponDay" ("cpncode", "CpnDay") VALUES ('Summer Sale', 'Monday'))");
    // Empties the record so that the delete's message is compared on its own.
    ClearRecordedMsgBoxes();
    d.ImgCom2_Click();
    EXPECT_EQ(Messages(), QStringList{"Information: Data Deleted Succesfully!"});
    EXPECT_FALSE(Stored("Summer Sale"));
    EXPECT_TRUE(StoredLines("Summer Sale").isEmpty());
    auto days = OpenCouponDay();
    // The one row left is the row inserted above. Its "cpncode" column holds the coupon's name,
    // "Summer Sale", and not its code, SUMMER5, so a delete that also cleared rows by name would
    // bring this count to 0.
    EXPECT_EQ(days.db().SelectValue(R"(SELECT count(*) FROM "CouponDay")").toInt(), 1);
    EXPECT_FALSE(Names().contains("Summer Sale"));
    EXPECT_EQ(d.Combo2->currentText(), "Name a New or Select an Existing Coupon");
}

// Writes the rows with SQL because Save would put the lines in number order first. The coupon's
// name has three spellings here, one in the coupon row, one in its lines and one typed, so finding
// the row and finding the lines must both ignore letter case.
TEST_F(CouponStorageTest, LinesLoadInTheOrderStoredNeverSorted) {
    Sql(R"(INSERT INTO "Coupons" ("cpnname", "cpncode", "pricedscnt") VALUES ('Written Elsewhere', 'WE1', 2))");
    for (const char* number : {"3", "1", "2"})
        Sql(R"(INSERT INTO "CouponLines" ("cpnname", "lineNo", "lntext", "fntsize", "fntcolor", "fntstyle",
               "fnteffect", "fntname", "txtalignment", "LineSpacing")
               VALUES ('written elsewhere', ?1, 'line ' || ?1, '10', '0', 'Regular', 'none', 'Tahoma', 'Left', '1'))",
            {number});
    Form59& d = D();
    d.Combo2->setEditText("WRITTEN ELSEWHERE");
    d.Combo2_Click();
    EXPECT_EQ(Column(0), QStringList({"3", "1", "2"}));
    EXPECT_EQ(Column(1), QStringList({"line 3", "line 1", "line 2"}));
    EXPECT_EQ(d.Text12->text(), "WE1");
}

// Names that differ only in letter case or outer blanks mean the same coupon. The second save
// replaces the row, its spelling and its lines, so three old lines give way to one new line.
TEST_F(CouponStorageTest, ANameInOtherLetterCaseRewritesTheCouponAndAddsNoName) {
    Design("Lunch Deal", "LUNCH7", "2", {"old one", "old two", "old three"});
    Save();
    // Counted after the first save, when "Lunch Deal" is already listed; any entry added for the
    // second spelling would raise the count.
    const int names = D().Combo2->count();
    Design("  lunch DEAL ", "LUNCH8", "3", {"new only"});
    Save();
    // Two saves have run but one message is expected, so the record must start afresh with each
    // round of Design and Save.
    EXPECT_EQ(Messages(), QStringList{kSaved});
    EXPECT_EQ(CouponRows(), 2);  // with the example coupon
    // Stored compares the exact spelling: the coupon still exists, but only as "lunch DEAL".
    // StoredLines is just as strict, which gives the check on the old name's lines its meaning.
    EXPECT_FALSE(Stored("Lunch Deal"));
    const auto stored = Stored("lunch DEAL");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->code, "LUNCH8");
    EXPECT_EQ(stored->price, 3);
    ASSERT_EQ(StoredLines("lunch DEAL").size(), 1);
    EXPECT_EQ(StoredLines("lunch DEAL").first().at(1), "new only");
    EXPECT_TRUE(StoredLines("Lunch Deal").isEmpty());
    EXPECT_EQ(D().Combo2->count(), names);
}

// The limit applies after rounding to cents and to either sign: 999,999,999,999.99 passes, while
// 999999999999.995 rounds up to 1,000,000,000,000 and is refused.
const char* const kPriceOutOfRange = "Error: The Price Discount must be an amount below 1,000,000,000,000 either way!";
const char* const kPercentageOutOfRange = "Error: The Percentage Discount must be a number from 0 to 100!";

// The cases pin the order of the tests as well as their limits. Both boxes must hold numbers, so
// an empty price is refused even beside 10 %. Next, one of the two must be above 0 after rounding:
// 0.004 becomes 0.00 and counts as none, and -5 with -1 gets this message and not the one about
// the percentage's range. The range tests come after that, so -5 with 10 % is saved, whereas -1e12
// with 10 % is refused for its price.
TEST_F(CouponStorageTest, SaveTestsAndTheStoredNumbers) {
    // The register's number reader: the regional form with its grouping.
    const QString refused = kDiscountRefused;
    // The defaults describe a coupon that is saved with size 10 and left alignment, so a case
    // names only what differs. Designated initializers must follow the order of the declarations,
    // which matters when a field is added. The stored values are compared only where the message
    // is empty.
    const struct {
        const char* name;
        QString price = {}, percentage = {}, size = "10", alignment = "Left";
        QString message = {};  // empty: saved
        double storedPrice = 0, storedPercentage = 0, storedSize = 10;
        QString storedAlignment = "Left";
        bool percentageRefused = false;  // the focus goes to the percentage box
    } cases[] = {
        {.name = "a percentage alone", .price = "0", .percentage = "10", .storedPercentage = 10},
        {.name = "nothing off", .price = "0", .percentage = "0", .message = refused},
        {.name = "a price below 0 with a percentage",
         .price = "-5",
         .percentage = "10",
         .storedPrice = -5,
         .storedPercentage = 10},
        {.name = "both below 0", .price = "-5", .percentage = "-1", .message = refused},
        {.name = "a price below 0 alone", .price = "-5", .percentage = "0", .message = refused},
        {.name = "a price of less than half a cent is none", .price = "0.004", .percentage = "0", .message = refused},
        {.name = "a price rounded as the sale shows it", .price = "2.675", .percentage = "0", .storedPrice = 2.68},
        {.name = "the largest price", .price = "999,999,999,999.99", .percentage = "0", .storedPrice = 999999999999.99},
        {.name = "a price of 1e308", .price = "1e308", .percentage = "0", .message = kPriceOutOfRange},
        {.name = "a price of a million millions", .price = "1e12", .percentage = "0", .message = kPriceOutOfRange},
        {.name = "a price that rounds to a million millions",
         .price = "999999999999.995",
         .percentage = "0",
         .message = kPriceOutOfRange},
        {.name = "a million millions below 0 with a percentage",
         .price = "-1e12",
         .percentage = "10",
         .message = kPriceOutOfRange},
        {.name = "100 %", .price = "0", .percentage = "100", .storedPercentage = 100},
        {.name = "101 %",
         .price = "0",
         .percentage = "101",
         .message = kPercentageOutOfRange,
         .percentageRefused = true},
        {.name = "a percentage below 0 with a price",
         .price = "5",
         .percentage = "-10",
         .message = kPercentageOutOfRange,
         .percentageRefused = true},
        {.name = "an empty price", .price = "", .percentage = "10", .message = refused},
        {.name = "a percentage that is no number", .price = "5", .percentage = "ten", .message = refused},
        {.name = "inf is no number", .price = "inf", .percentage = "0", .message = refused},
        {.name = "blanks around a price", .price = " 7.5 ", .percentage = "0", .storedPrice = 7.5},
        {.name = "a price with its grouping", .price = "1,000", .percentage = "0", .storedPrice = 1000},
        {.name = "a barcode size that is no number", .price = "1", .percentage = "0", .size = "big", .storedPrice = 1},
        {.name = "a barcode size with blanks",
         .price = "1",
         .percentage = "0",
         .size = " 12.5 ",
         .storedPrice = 1,
         .storedSize = 12.5},
        {.name = "the right word in small letters",
         .price = "1",
         .percentage = "0",
         .alignment = " right ",
         .storedPrice = 1,
         .storedAlignment = "right"},
        {.name = "the left word in capitals",
         .price = "1",
         .percentage = "0",
         .alignment = "LEFT",
         .storedPrice = 1,
         .storedAlignment = "LEFT"},
        {.name = "another word",
         .price = "1",
         .percentage = "0",
         .alignment = "Middle",
         .storedPrice = 1,
         .storedAlignment = "Center"},
        {.name = "an empty alignment",
         .price = "1",
         .percentage = "0",
         .alignment = "",
         .storedPrice = 1,
         .storedAlignment = "Center"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh name and code for each case, "Case 1" with "CODE1" and so on. With a shared
        // code, a case would be refused as using the code of a coupon saved earlier in the loop.
        const QString name = QString("Case %1").arg(++n);
        Design(name, QString("CODE%1").arg(n), c.price);
        D().Text6->setText(c.percentage);
        // A size that is no number does not stop the save: "big" is stored as 10, while " 12.5 "
        // is read as 12.5.
        D().Text5->setText(c.size);
        // Left and right are recognised in any letter case and stored as typed without the blanks,
        // so " right " becomes "right". Other text, the empty box included, is stored as "Center".
        D().Combo1->setEditText(c.alignment);
        Save();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(Messages(), QStringList{c.message});
            EXPECT_FALSE(Stored(name));
            // Nothing is cleared: the user mends the box.
            EXPECT_EQ(D().Combo2->currentText(), name);
            // Design was given no lines here and puts in one of its own, which must survive the
            // refusal.
            EXPECT_EQ(ListedLines().size(), 1);
            // The price box gets the focus for refusals about the discount as a whole and about
            // the price; only a percentage out of range sends it to the percentage box.
            EXPECT_EQ(D().Window()->focusWidget(), c.percentageRefused ? D().Text6.get() : D().Text4.get());
            continue;
        }
        EXPECT_EQ(Messages(), QStringList{kSaved});
        const auto stored = Stored(name);
        ASSERT_TRUE(stored);
        // An exact comparison of doubles: the typed 2.675 must end up as the very value of the
        // literal 2.68, not merely close to it.
        EXPECT_EQ(stored->price, c.storedPrice);
        EXPECT_EQ(stored->percentage, c.storedPercentage);
        EXPECT_EQ(stored->size, c.storedSize);
        EXPECT_EQ(stored->alignment, c.storedAlignment);
    }
}

// A blank code is replaced by the coupon's name before the tests run, so the name too must not
// match an item, another coupon's code or the reserved number. These comparisons ignore letter
// case and outer blanks: " a100 " meets the item A100.
TEST_F(CouponStorageTest, TheCodeTheRegisterRingsUpIsNoItemNumberAndNoOtherCouponsCode) {
    {
        auto t = OpenInventory();
        t.db().Execute(R"(INSERT INTO "Inventory" ("ItemID", "itemdescription") VALUES ('A100', 'Steak'))");
        // An item whose number reads like a coupon name, needed for the case where the name stands
        // in for a blank code.
        t.db().Execute(R"(INSERT INTO "Inventory" ("ItemID", "itemdescription") VALUES ('Happy Hour', 'Beer'))");
    }
    const QString itemCode =
        "Error: You cannot create a coupon using a Coupon Code that matches an ItemID in your inventory!";
    // The order of the cases matters. "Two For One" is saved with its name as its code, and the
    // "Late Bird" case then collides with that code. "Early Bird" is first refused and must not be
    // stored, and the last case saves it under EARLY.
    const struct {
        const char* name;
        QString couponName, code;
        QString message;  // empty: saved
        QString storedCode = {};
    } cases[] = {
        {"an item number", "Steak Night", " a100 ", itemCode},
        {"a blank code stores the name, so the name is tested", "Happy Hour", "  ", itemCode},
        {"a blank code and a name that is no item", "Two For One", "", "", "Two For One"},
        {"the example coupon's code, the designer's default", "Early Bird", "000000000001",
         "Error: The Coupon Code 000000000001 is already the code of the coupon \"Example Coupon\": the register "
         "would ring up that coupon. Please enter another Coupon Code!"},
        {"another coupon's code in other letter case", "Late Bird", " two for one",
         "Error: The Coupon Code two for one is already the code of the coupon \"Two For One\": the register "
         "would ring up that coupon. Please enter another Coupon Code!"},
        {"the number the register never takes for a coupon", "Sample", " 123456789012 ",
         "Error: The register never takes the Coupon Code 123456789012 for a coupon (it is the number printed on "
         "sample packaging). Please enter another Coupon Code!"},
        {"a code of its own", "Early Bird", "EARLY", "", "EARLY"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Design(c.couponName, c.code, "1");
        Save();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(Messages(), QStringList{c.message});
            EXPECT_FALSE(Stored(c.couponName));
            // Whichever test refuses the code, the focus goes to the code box, even when that box
            // was blank and the name caused the refusal.
            EXPECT_EQ(D().Window()->focusWidget(), D().Text12.get());
            continue;
        }
        EXPECT_EQ(Messages(), QStringList{kSaved});
        const auto stored = Stored(c.couponName);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->code, c.storedCode);
    }
    // Its own code again: a coupon saved a second time is no other coupon.
    Design("early bird", "EARLY", "2");
    Save();
    EXPECT_EQ(Messages(), QStringList{kSaved});
}

TEST_F(CouponStorageTest, ACodeCode39CannotDrawIsNamedAndSavedOnlyWhenTheUserSaysSo) {
    // QString::arg replaces only a percent sign followed by a number, so the "%" in the list of
    // characters stays as it is and only %1 receives the code.
    const QString question =
        "A Code 39 barcode cannot hold the Coupon Code \"%1\" (it holds digits, capital letters, the blank and "
        "-.$/+%): the printed coupons will show the code as text, which a scanner cannot read. Save the coupon all "
        "the same?";
    const struct {
        const char* what;
        QString name, code, named;
    } cases[] = {
        {"typed", "Cafe Club", " caf_#1 ", "caf_#1"},
        {"a blank code: the name is the code", "Cafe #2", "", "Cafe #2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No comes before yes on purpose: after a yes the coupon would be stored, and the check
        // that a no stores nothing could not hold.
        for (const bool yes : {false, true}) {
            Design(c.name, c.code, "1");
            QString asked;
            // Sets the answer before the save and receives the question's text. The variable is
            // new in each round, so its address has to be handed over again.
            test::AnswerYesNo(yes, &asked);
            Save();
            EXPECT_EQ(asked, question.arg(c.named));
            if (!yes) {
                EXPECT_TRUE(Messages().isEmpty());
                EXPECT_FALSE(Stored(c.name));
                EXPECT_EQ(D().Window()->focusWidget(), D().Text12.get());
                EXPECT_EQ(D().Combo2->currentText(), c.name) << "the designer as it was";
                continue;
            }
            EXPECT_EQ(Messages(), QStringList{kSaved});
            ASSERT_TRUE(Stored(c.name));
            // Agreeing changes nothing in the code: "caf_#1" is stored with the characters Code 39
            // lacks, and the blank code is stored as the name "Cafe #2".
            EXPECT_EQ(Stored(c.name)->code, c.named);
        }
    }
    // A code Code 39 holds, small letters too, asks nothing.
    Design("Plain", "plain-5 $", "1");
    QString asked;
    // The answer is set to no so that a question asked by mistake would also stop the save and
    // fail the message check below.
    test::AnswerYesNo(false, &asked);
    Save();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(Messages(), QStringList{kSaved});
}

// No phrase says "that code is another coupon's": in another language the
// message names the code and the coupon, and asks for a code in the phrase
// that does.
TEST_F(CouponStorageTest, AnotherCouponsCodeIsToldInAnotherLanguage) {
    Design("Two For One", "TWO", "1");
    Save();
    ClearRecordedMsgBoxes();
    // The language changes only after the first coupon is saved, so just the refusal is composed
    // from the phrases set here.
    LanguageName = "Deutsch";
    PhraseTable.insert("C.Code", "Kode");
    PhraseTable.insert("FtoH2.FITC", "Bitte Gutscheinkode eingeben");
    PhraseTable.insert("DtoE.Error", "Fehler");
    Design("Late Bird", "two", "1");
    Save();
    // The title and the word before the code come from two of the phrases, and the third follows
    // on a new line with an exclamation mark added. The typed code appears as "two", although the
    // stored one is "TWO", while the coupon's name is shown as stored.
    EXPECT_EQ(Messages(), QStringList{"Fehler: Kode two: \"Two For One\"!\nBitte Gutscheinkode eingeben!"});
    EXPECT_FALSE(Stored("Late Bird"));
}

// The designer's prompt text counts as no name, just like an empty box or blanks; otherwise a
// coupon could be stored under the prompt itself.
TEST_F(CouponStorageTest, ANameAndLinesAreNeeded) {
    const QString noName = "Error: Please input the name of the coupon here!";
    const struct {
        const char* name;
        QString couponName;
        bool lines;
        QString message;
    } cases[] = {
        {"no lines", "Lineless", false,
         "Error: You cannot save a coupon without any lines (please create some lines)!"},
        {"the prompt", "Name a New or Select an Existing Coupon", true, noName},
        {"no name", "", true, noName},
        {"blanks", "   ", true, noName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop variable is a reference into the array, so subtracting the array's start gives
        // the case's index and the codes X0 to X3. A copy in its place would make this subtraction
        // meaningless.
        Design(c.couponName, "X" + QString::number(&c - cases), "1", c.lines ? QStringList{"a line"} : QStringList{});
        // Puts the focus on a box that neither refusal chooses, so that a move to the name box and
        // no move at all can be told apart.
        D().Text4->setFocus();
        Save();
        EXPECT_EQ(Messages(), QStringList{c.message});
        EXPECT_EQ(CouponRows(), 1);
        // Without lines the focus stays where it was.
        EXPECT_EQ(D().Window()->focusWidget(), c.lines ? (QWidget*)D().Combo2.get() : (QWidget*)D().Text4.get());
    }
}

TEST_F(CouponStorageTest, ExternalCouponsHaveNoLinesAndKeepThoseTheyHave) {
    Form59& d = D();
    Design("Paper Flyer", "FLY1", "1", {"one", "two"});
    Save();

    // Saved in external mode: the row is rewritten, the lines stay.
    d.ImgCom6_Click();
    EXPECT_TRUE(d.ExternalMode());
    EXPECT_TRUE(d.RTB1->isHidden());
    EXPECT_TRUE(d.Frame1->isHidden());
    EXPECT_FALSE(d.Label8->isHidden());
    // The name is only typed, never loaded, and in other letter case. Save must still find the
    // stored coupon and rewrite its row.
    d.Combo2->setEditText("paper flyer");
    d.Text12->setText("FLY2");
    d.Text6->setText("15");
    d.Text4->setText("0");
    Save();
    EXPECT_EQ(Messages(), QStringList{kSaved});
    const auto stored = Stored("paper flyer");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->code, "FLY2");
    EXPECT_EQ(stored->percentage, 15);
    EXPECT_EQ(stored->size, 10);
    EXPECT_EQ(stored->alignment, "Left");
    // The lines are looked up under the old spelling: the row is now "paper flyer", but lines that
    // were left alone keep the name they were stored with. Loading further down still finds both
    // of them.
    EXPECT_EQ(StoredLines("Paper Flyer").size(), 2);
    EXPECT_FALSE(d.ExternalMode());  // the save's Clear All

    // A new external coupon has no lines; loading it brings external mode,
    // loading one with lines brings design mode back.
    d.ImgCom6_Click();
    d.Combo2->setEditText("Manufacturer");
    d.Text12->setText("MFR9");
    d.Text4->setText("0.5");
    Save();
    EXPECT_EQ(Messages(), QStringList{kSaved});
    EXPECT_TRUE(StoredLines("Manufacturer").isEmpty());
    d.Combo2->setEditText("Manufacturer");
    d.Combo2_Click();
    EXPECT_TRUE(d.ExternalMode());
    EXPECT_EQ(d.Text12->text(), "MFR9");
    EXPECT_EQ(d.Text4->text(), "0.5");
    d.Combo2->setEditText("Paper Flyer");
    // Leaving the name box loads the coupon just as choosing it from the list does.
    d.Combo2_LostFocus();
    EXPECT_FALSE(d.ExternalMode());
    EXPECT_EQ(ListedLines().size(), 2);
    EXPECT_FALSE(d.RTB1->isHidden());
}

TEST_F(CouponStorageTest, LoadingANameResetsTheDesignerFirst) {
    Form59& d = D();
    Design("Kept", "KEPT1", "1");
    Save();
    // A name the list does not hold: an empty coupon, the mode as it was.
    d.ImgCom6_Click();
    // Typed only so that the reset can be seen: the code box must fall back to the default code
    // although no coupon was found.
    d.Text12->setText("TYPED");
    d.Combo2->setEditText("Not Stored");
    d.Combo2_Click();
    EXPECT_TRUE(d.ExternalMode());
    EXPECT_EQ(d.Text12->text(), Form59::kDefaultCode);
    EXPECT_EQ(d.Text4->text(), "0");
    EXPECT_TRUE(d.RTB1->toPlainText().isEmpty());

    // A listed name without a coupon row: the reset values, external mode.
    d.ImgCom3_Click();
    // Puts a name in the list alone, with no row in the database behind it.
    d.Combo2->addItem("Listed Only");
    // A line of defaults, there so that the empty list after loading proves a reset and not just a
    // list that was empty before.
    AddLine({});
    d.Combo2->setEditText("listed only");
    d.Combo2_Click();
    EXPECT_TRUE(ListedLines().isEmpty());
    EXPECT_TRUE(d.ExternalMode());

    // A name listed twice (differing in letter case) loads its lines once.
    d.Combo2->addItem("KEPT");
    d.Combo2->setEditText("Kept");
    d.Combo2_Click();
    EXPECT_EQ(ListedLines().size(), 1);
}

// Saving replaces the row and its lines as one unit. In SQLite, RAISE(ABORT) undoes only the
// statement that fired the trigger, so the new row and the lines "one" and "two" vanish only if
// the save rolls back its whole transaction.
TEST_F(CouponStorageTest, AWriteTheFileRefusesLeavesTheStoredCouponAsItWas) {
    Design("Refused", "REF1", "2", {"old one", "old two"});
    Save();
    // The file refuses the third line of the next save.
    Sql(R"(CREATE TRIGGER "refuse" BEFORE INSERT ON "CouponLines" WHEN NEW."lntext" = 'three'
           BEGIN SELECT RAISE(ABORT, 'refused'); END)");
    Design("Refused", "REF2", "9", {"one", "two", "three"});
    ClearRecordedMsgBoxes();
    RunHandler([] { D().ImgCom5_Click(); });  // as a click runs it
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes().first().title, "Error");
    // The prompt carries the text raised by the trigger, which shows that this failure was
    // reported and not some other one.
    EXPECT_TRUE(RecordedMsgBoxes().first().prompt.contains("refused"));
    const auto stored = Stored("Refused");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->code, "REF1");
    EXPECT_EQ(stored->price, 2);
    ASSERT_EQ(StoredLines("Refused").size(), 2);
    EXPECT_EQ(StoredLines("Refused").at(1).at(1), "old two");
    // The designer keeps what was typed, to be saved again.
    EXPECT_EQ(D().Text12->text(), "REF2");
    EXPECT_EQ(ListedLines().size(), 3);
    // A new coupon refused so is not listed.
    Design("Never Stored", "NEV", "1", {"three"});
    ClearRecordedMsgBoxes();
    RunHandler([] { D().ImgCom5_Click(); });
    EXPECT_FALSE(Stored("Never Stored"));
    EXPECT_FALSE(Names().contains("Never Stored"));
}

TEST_F(CouponStorageTest, DeleteNeedsAName) {
    Form59& d = D();
    for (const char* name : {"Name a New or Select an Existing Coupon", "", "   "}) {
        SCOPED_TRACE(name);
        d.Combo2->setEditText(name);
        ClearRecordedMsgBoxes();
        d.ImgCom2_Click();
        EXPECT_EQ(Messages(), QStringList{"Error: Please input the name of the coupon here!"});
        EXPECT_EQ(CouponRows(), 1);
        // The focus moves to the name box, where the missing name is to be entered.
        EXPECT_EQ(d.Window()->focusWidget(), d.Combo2.get());
    }
    // A name no coupon has: the not-found message, the designer reset all the same.
    d.Combo2->setEditText("Nobody");
    // A value other than the default, so that the return to "0" below shows the reset took place
    // even though nothing was deleted.
    d.Text4->setText("9");
    ClearRecordedMsgBoxes();
    d.ImgCom2_Click();
    EXPECT_EQ(Messages(), QStringList{"Error: The user chose not to delete the data or the data was not found in the "
                                      "database; therefore it was not deleted !"});
    EXPECT_EQ(CouponRows(), 1);
    EXPECT_EQ(d.Text4->text(), "0");
    // The example coupon in small letters: deleted, yet only an entry of the
    // exact text leaves the list.
    d.Combo2->setEditText("example coupon");
    ClearRecordedMsgBoxes();
    d.ImgCom2_Click();
    EXPECT_EQ(Messages(), QStringList{"Information: Data Deleted Succesfully!"});
    EXPECT_EQ(CouponRows(), 0);
    EXPECT_TRUE(Names().contains("Example Coupon"));
}

}  // namespace
}  // namespace qv
