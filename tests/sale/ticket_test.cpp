// The ticket on the real main screen: its totals and taxes in both tax modes,
// the tax-exempt switch, Edit Price, Delete a line, Clear and Clear All.

#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>

#include "dialogs/input_boxes.h"
#include "mainscreen/passwords.h"
#include "sale/ticket_taxes.h"
#include "sale_fixture.h"
#include "support/modal_answers.h"
#include "mainscreen/form1.h"
#include "ui/dialog_results.h"
#include "ui/msgbox_recorder.h"
#include "ui/regional.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

using test::SaleScreenTest;
using test::StoredLine;
using test::TestItem;

// Tests call the screen's click handlers directly, then read back the stored lines, the grid and
// the total boxes. Tax mode and decimals are globals, so the tables of cases set them before
// ringing anything up.
class TicketTest : public SaleScreenTest {};

// The price is for a quantity of one; tax and tax2 are percentages, so 8.25 means 8.25 %.
struct Amount {
    double price, tax, tax2;
    bool exempt = false;  // rung up while "Tax-Exempt Sale" is ticked
};

// On top, the lines sharing a pair of rates are summed and each tax is rounded once per group:
// 0.25 twice at 10 % gives 0.05, where rounding per line would give 0.03 twice. Three lines of
// 0.10 at 8.25 % give 0.02475, so 0.02, and the 0.06 of the other pair gives 0.00; one group of
// 0.36 would give 0.03.
TEST_F(TicketTest, TotalsAndTaxesFollowEveryLineInBothTaxModes) {
    // Contained taxes are taken out of the price. Co-dependent, tax 2 comes off first and tax 1
    // off the rest: 10 / 1.10 leaves 9.0909, so tax 2 is 0.91, and 9.0909 / 1.05 leaves 8.6580, so
    // tax 1 is 0.43. Independent, both are reckoned on 10 / 1.15 = 8.6957, which gives 0.43 and
    // 0.87.
    const struct {
        const char* name;
        bool onTop, codependent;
        // At three decimals 1.2345 becomes 1.235 before it is taxed: 10 % of that is 0.1235, shown
        // as 0.124, while 10 % of 1.2345 would show as 0.123.
        int decimals;
        QList<Amount> lines;
        QStringList totals;  // untaxed, taxed, tax 1, tax 2, grand total
    } cases[] = {
        {"on top: taxed per group, not per line",
         true,
         false,
         2,
         {{0.25, 10, 0}, {0.25, 10, 0}},
         {"0.00", "0.50", "0.05", "0.00", "0.55"}},
        {"on top: co-dependence plays no part",
         true,
         true,
         2,
         {{10, 5, 10}},
         {"0.00", "10.00", "0.50", "1.00", "11.50"}},
        {"contained, co-dependent", false, true, 2, {{10, 5, 10}}, {"0.00", "10.00", "0.43", "0.91", "10.00"}},
        {"contained, independent", false, false, 2, {{10, 5, 10}}, {"0.00", "10.00", "0.43", "0.87", "10.00"}},
        {"on top: one rate, two lines",
         true,
         false,
         2,
         {{10, 8, 0}, {5, 8, 0}},
         {"0.00", "15.00", "1.20", "0.00", "16.20"}},
        {"on top: a half cent rounds up",
         true,
         false,
         2,
         {{1, 7.5, 0}, {1, 7.5, 0}},
         {"0.00", "2.00", "0.15", "0.00", "2.15"}},
        {"on top: two taxes", true, true, 2, {{11, 10, 8}}, {"0.00", "11.00", "1.10", "0.88", "12.98"}},
        {"on top: 7.5 % of 8.20 is 0.615, a cent more than the binary product",
         true,
         false,
         2,
         {{8.20, 7.5, 0}},
         {"0.00", "8.20", "0.62", "0.00", "8.82"}},
        {"contained: one tax", false, false, 2, {{10.80, 8, 0}}, {"0.00", "10.80", "0.80", "0.00", "10.80"}},
        {"contained, co-dependent: two taxes",
         false,
         true,
         2,
         {{11.88, 10, 8}},
         {"0.00", "11.88", "1.00", "0.88", "11.88"}},
        {"contained, independent: two taxes",
         false,
         false,
         2,
         {{11.88, 10, 8}},
         {"0.00", "11.88", "1.01", "0.81", "11.88"}},
        {"an untaxed line", true, false, 2, {{5, 0, 0}}, {"5.00", "0.00", "0.00", "0.00", "5.00"}},
        {"two pairs of rates are two groups",
         true,
         false,
         2,
         {{0.10, 8.25, 0}, {0.10, 8.25, 0}, {0.10, 8.25, 0}, {0.06, 8.25, 2}},
         {"0.00", "0.36", "0.02", "0.00", "0.38"}},
        {"three decimals", true, false, 3, {{1.2345, 10, 0}}, {"0.000", "1.235", "0.124", "0.000", "1.359"}},
        {"from a thousand up the boxes are grouped, and read back whole",
         true,
         false,
         2,
         {{600, 0, 0}, {600, 0, 0}, {0.5, 0, 0}, {1234.5, 10, 0}},
         {"1,200.50", "1,234.50", "123.45", "0.00", "2,558.45"}},
        {"three decimals are grouped too", true, false, 3, {{1234.5, 0, 0}},
         {"1,234.500", "0.000", "0.000", "0.000", "1,234.500"}},
        {"contained taxes, grouped",
         false,
         false,
         2,
         {{10800, 8, 0}},
         {"0.00", "10,800.00", "800.00", "0.00", "10,800.00"}},
        {"tax-exempt lines count as untaxed",
         true,
         false,
         2,
         {{10, 8, 0}, {10, 8, 0, true}},
         {"10.00", "10.00", "0.80", "0.00", "20.80"}},
        {"tax-exempt, taxes contained",
         false,
         false,
         2,
         {{10, 8, 0, true}},
         {"10.00", "0.00", "0.00", "0.00", "10.00"}},
    };
    // Counts on across the cases, because Clear All empties the ticket but not the inventory;
    // starting again would add K1 and T1 twice.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PostTaxMode = c.onTop;
        TaxCodependent = c.codependent;
        DecimalPlaces = c.decimals;
        // Takes off the lines of the case before, and the tax-exempt tick that an exempt line
        // leaves on. The settings come first, so the empty ticket already follows them.
        F().ImgCom3_Click();
        for (const Amount& a : c.lines) {
            const QString cls = QStringLiteral("K%1").arg(++n), id = QStringLiteral("T%1").arg(n);
            AddClass(cls, a.tax, a.tax2);
            AddItem({.id = id, .supply = a.price, .cls = cls, .dtq = true});
            // Ticked before ringing up, since the line is stored with its rates at that moment.
            // Nothing unticks it before the next Clear All, so exempt lines stand last in their
            // case.
            if (a.exempt) F().ImgUnChk3_Click();
            Ring(id);
            if (a.exempt) {
                EXPECT_DOUBLE_EQ(Lines().last().tax, 0);
                EXPECT_DOUBLE_EQ(Lines().last().tax2, 0);
            }
        }
        EXPECT_EQ(Totals(), c.totals);
        // The full recomputation from the stored lines agrees.
        F().RefreshPrices();
        EXPECT_EQ(Totals(), c.totals);
    }
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty()) << Messages().join("\n").toStdString();
}

// Lines rung up while the register showed three decimals, totalled after it
// went back to two: each total is the decimal sum of the lines rounded once,
// 0.30 and 0.105 make 0.41 (0.40 when added as binary fractions).
TEST_F(TicketTest, LinesWithAThirdDecimalTotalAsTheirDecimals) {
    // The sums end on a half cent and go up: 19.99 + 0.005 is 19.995, so 20.00, and 4.76 + 18.52 -
    // 0.105 is 23.175, so 23.18. The tax on 0.405 is 0.0405, shown as 0.04.
    const struct {
        const char* name;
        QList<Amount> lines;
        QStringList totals;  // untaxed, taxed, tax 1, tax 2, grand total
    } cases[] = {
        {"0.30 and 0.105", {{0.30, 0, 0}, {0.105, 0, 0}}, {"0.41", "0.00", "0.00", "0.00", "0.41"}},
        {"19.99 and 0.005", {{19.99, 0, 0}, {0.005, 0, 0}}, {"20.00", "0.00", "0.00", "0.00", "20.00"}},
        {"three lines, one a return",
         {{4.76, 0, 0}, {18.52, 0, 0}, {-0.105, 0, 0}},
         {"23.18", "0.00", "0.00", "0.00", "23.18"}},
        {"taxed on top: 10 % of 0.405",
         {{0.30, 10, 0}, {0.105, 10, 0}},
         {"0.00", "0.41", "0.04", "0.00", "0.45"}},
        // The grand total adds the boxes as they show, so that the
        // receipt adds up: 0.01 + 2.01 + 0.20, not 2.21 of the exact sum.
        {"taxed and untaxed halves",
         {{2.005, 10, 0}, {0.005, 0, 0}},
         {"0.01", "2.01", "0.20", "0.00", "2.22"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PostTaxMode = true;
        // Three decimals while ringing up let a line keep 0.105; at two, each price would be
        // rounded by itself and no half cent would be left in the sum.
        DecimalPlaces = 3;
        F().ImgCom3_Click();
        for (const Amount& a : c.lines) {
            const QString cls = QStringLiteral("H%1").arg(++n), id = QStringLiteral("H%1").arg(n);
            AddClass(cls, a.tax, a.tax2);
            // The item's own price is positive and the sign goes into the quantity: -0.105 is an
            // item of 0.105 rung up with -1, as a return.
            AddItem({.id = id, .supply = std::abs(a.price), .cls = cls, .dtq = true});
            Ring(id, a.price < 0 ? "-1" : "1");
        }
        DecimalPlaces = 2;
        F().RefreshPrices();
        EXPECT_EQ(Totals(), c.totals);
    }
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty()) << Messages().join("\n").toStdString();
}

// The cell's text is made when it is asked for: the second check sees the new decimals without any
// refresh in between. Two decimals come with grouped thousands and three without, unlike the total
// boxes, which show 1,234.500.
TEST_F(TicketTest, ThePriceColumnShowsTheDecimalsOfTheRegister) {
    AddItem({.id = "BIG", .supply = 1234.5});
    Ring("BIG");
    EXPECT_EQ(GridText(0, 4), "1,234.50");
    DecimalPlaces = 3;
    EXPECT_EQ(GridText(0, 4), "1234.500");
    EXPECT_EQ(F().DataGrid1->model()->headerData(4, Qt::Horizontal).toString(), "Price");
}

// A total box shows its whole amount, however many digits: the font
// shrinks, then the figures narrow, instead of the first digits being cut.
TEST_F(TicketTest, TheTotalBoxesShowTheirWholeAmount) {
    const QString amounts[] = {"0.00", "999,999.99", "-1,999,999,999,991.48", "9,999,999,999,999,999.99",
                               MoneyTooLargeText()};
    for (QLineEdit* box : {F().Text3.get(), F().Text4.get(), F().Text2.get(), F().Text8.get(), F().Text5.get()}) {
        const QFont design = box->font();
        for (const QString& amount : amounts) {
            SCOPED_TRACE((box->objectName() + " " + amount).toStdString());
            box->setText(amount);
            EXPECT_EQ(box->text(), amount);
            const int room = box->contentsRect().width() - 2 * 2;  // inside the box's own margins
            // Measured with the font the box has after setText(), because fitting changes that
            // font; its advance reflects both a smaller size and narrower figures.
            EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(amount), room);
        }
        box->setText("1.00");
        EXPECT_EQ(box->font(), design) << "a short amount in the designed font again";
    }
}

TEST_F(TicketTest, EditPriceNeedsTheRightAndANumber) {
    {
        // Employee 7, stored with pass1 false, is the clerk refused in the first case. The block
        // ends the table handle before the sale begins.
        auto t = OpenEmployee();
        t->AddNew();
        t->SetValue("empnumber", "7");
        t->SetValue("EmpPass", HashPassword("c7"));
        t->SetValue("pass1", false);
        t->Update();
    }
    AddItem({.id = "E1", .supply = 4});
    Ring("E1", "2");
    Ring("E1");
    Ring("E1");
    const QString cancel;  // an answer that presses Cancel
    const struct {
        const char* name;
        bool manager;  // else the clerk without the right
        QStringList answers;
        QStringList messages;
        double line3;
        QString grandTotal;
    } cases[] = {
        {"a clerk without the right", false, {}, {"Error: Access Denied!"}, 4, "16.00"},
        {"letters are asked again; Cancel",
         true,
         {"abc", cancel},
         {"Operation Canceled!: Operation Canceled!"},
         4,
         "16.00"},
        {"letters are asked again; a number", true, {"abc", "12.5"}, {}, 12.5, "24.50"},
        {"an amount at the limit is refused",
         true,
         {"1000000000000"},
         {"Error: Too large to ring up: a ticket line and the ticket's totals must stay below 1,000,000,000,000 "
          "either way!"},
         12.5,
         "24.50"},
        {"as is one that takes the total there",
         true,
         {"999999999999"},
         {"Error: Too large to ring up: a ticket line and the ticket's totals must stay below 1,000,000,000,000 "
          "either way!"},
         12.5,
         "24.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetSessionPassword(c.manager ? TypedPassword::PasswordsDisabled() : TypedPassword("c7"));
        ClearRecordedMsgBoxes();
        QStringList prompts;
        test::AnswerInputBoxes(c.answers, &prompts);
        F().Text6->setText("3");
        F().ImgCom25_Click();
        // One prompt per answer: letters bring the prompt back without a message, an amount over
        // the limit is refused after one. The clerk sees none, so the right is checked before
        // asking.
        EXPECT_EQ(prompts, QStringList(c.answers.size(), "Please input a new price for this item:"));
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_FALSE(InputBoxCancelled);
        ASSERT_EQ(Lines().size(), 3);
        EXPECT_DOUBLE_EQ(Lines()[2].price, c.line3);
        EXPECT_DOUBLE_EQ(Lines()[2].qty, 1);  // the new amount is the whole line's
        EXPECT_EQ(F().ControlAs<QLineEdit>("Text5")->text(), c.grandTotal);
    }
    EXPECT_EQ(F().Text6->text(), "");
    EXPECT_EQ(GridText(2, 4), "12.50");

    F().ImgCom3_Click();
    ClearRecordedMsgBoxes();
    F().Text6->setText("1");
    F().ImgCom25_Click();
    EXPECT_EQ(Messages(),
              QStringList{"Error: The sales ticket is empty, there are no products/services entered to re-price!"});
    EXPECT_EQ(F().Text6->text(), "");
}

// The ticket holds lines of 1, 5, 2 and 3, and each case deletes from what the last one left. Dx1
// falls from 10 to 4 for 1 + 2 + 3; deleting the line of 2 makes it 6, the line of 3 makes it 9.
// D2's stock is not counted, so it stays at 10.
TEST_F(TicketTest, DeleteALineClosesTheGapAndGivesTheStockBack) {
    AddItem({.id = "Dx1", .supply = 1, .stock = 10});
    AddItem({.id = "D2", .supply = 5, .stock = 10, .dtq = true});
    Ring("dx1");
    Ring("D2");
    Ring("DX1", "2");
    Ring("DX1", "3");
    ASSERT_DOUBLE_EQ(Stock("Dx1"), 4);

    const struct {
        const char* name;
        const char* typed;  // in "Line Number:"; empty: the grid's selected line
        int gridRow;
        QList<double> prices;  // of the lines left, numbered 1 to n
        double stockDx1;
    } cases[] = {
        {"an untracked item's line", "2", -1, {1, 2, 3}, 4},
        {"the grid's selected line", "", 1, {1, 3}, 6},
        {"a typed number before the grid's line", "2", 0, {1}, 9},
        {"a number that is no line", "9", -1, {1}, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        F().Text6->setText(c.typed);
        if (c.gridRow >= 0) F().DataGrid1->setCurrentIndex(F().DataGrid1->model()->index(c.gridRow, 1));
        F().ImgCom2_Click();
        QList<double> prices;
        QList<int> numbers;
        for (const StoredLine& l : Lines()) {
            prices << l.price;
            numbers << numbers.size() + 1;
        }
        EXPECT_EQ(prices, c.prices);
        EXPECT_EQ(LineNumbers(), numbers);
        EXPECT_EQ(F().LineCounter, numbers.size());
        EXPECT_EQ(GridRows(), numbers.size());
        EXPECT_DOUBLE_EQ(Stock("Dx1"), c.stockDx1);
        EXPECT_DOUBLE_EQ(Stock("D2"), 10);
        EXPECT_EQ(F().Text6->text(), "");
    }
    EXPECT_EQ(F().ControlAs<QLineEdit>("Text5")->text(), "1.00");
    Ring("D2");
    EXPECT_EQ(LineNumbers(), (QList<int>{1, 2}));
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty()) << Messages().join("\n").toStdString();

    F().ImgCom3_Click();
    F().ImgCom2_Click();
    EXPECT_EQ(Messages(), QStringList{"Error: The sales ticket is empty, there are no products/services entered!"});
}

// Leaving the grid copies the selected line into the number box, row 1 becoming "2". Since a typed
// number wins over the selection when a line is deleted, a click on a row empties the box and lets
// the selection count again.
TEST_F(TicketTest, LeavingTheGridTakesItsLineAndTouchingARowLetsGo) {
    AddItem({.id = "G1"});
    Ring("G1");
    Ring("G1");
    QTableView* grid = F().DataGrid1;
    grid->setCurrentIndex(grid->model()->index(1, 0));
    // Sent straight to the grid, so the test needs no window that holds the real focus.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(grid, &out);
    EXPECT_EQ(F().Text6->text(), "2");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
    EXPECT_EQ(F().Text6->text(), "");
}

// Clear resets what is typed or pending and leaves lines, totals and stock alone; Clear All also
// removes the lines and gives the stock back. C1 falls from 10 to 6 for 3 + 1 and returns to 10
// only on Clear All.
TEST_F(TicketTest, ClearEmptiesTheBoxesAndClearAllTheTicket) {
    AddClass("TAXED", 10, 0);
    AddItem({.id = "C1", .supply = 3, .cls = "TAXED", .stock = 10});
    AddItem({.id = "C2", .supply = 1, .stock = 5, .dtq = true});
    for (int decimals : {2, 3}) {
        SCOPED_TRACE(decimals);
        DecimalPlaces = decimals;
        PostTaxMode = true;
        Ring("C1", "3");
        Ring("C2");
        F().ImgUnChk3_Click();
        Ring("c1");
        // A pending discount, a line number, a payment choice and typed boxes.
        PendingDiscountPercent = "10";
        // The discount button and the payment options are pairs of widgets with one half shown, so
        // hiding one and showing the other sets up a waiting discount and option 3 chosen instead
        // of 1.
        F().Control("ImgCom9")->hide();
        F().Control("ClkImgCom9")->show();
        F().ControlAs<QLabel>("LblCom9")->setText("Cancel Discount");
        F().Control("ImgOpt1")->hide();
        F().Control("ImgUnOpt1")->show();
        F().Control("ImgOpt3")->show();
        F().Control("ImgUnOpt3")->hide();
        F().Text1->setText("C2");
        F().Text6->setText("2");
        F().Text7->setText("4");
        const QStringList totals = Totals();

        F().ImgCom1_Click();
        EXPECT_EQ(F().Text1->text(), "");
        EXPECT_EQ(F().Text6->text(), "");
        EXPECT_EQ(F().Text7->text(), "1");
        EXPECT_FALSE(F().TaxExemptSale());
        EXPECT_EQ(PendingDiscountPercent, "0");
        EXPECT_TRUE(Shown("ImgCom9"));
        EXPECT_FALSE(Shown("ClkImgCom9"));
        EXPECT_EQ(F().ControlAs<QLabel>("LblCom9")->text(), "Discount");
        EXPECT_EQ(Lines().size(), 3);
        EXPECT_EQ(Totals(), totals);
        EXPECT_DOUBLE_EQ(Stock("C1"), 6);

        // Clear has just reset these; they are set again to show that Clear All resets them by
        // itself.
        F().ImgUnChk3_Click();
        PendingDiscountPercent = "10";
        F().Text6->setText("2");
        F().ImgCom3_Click();
        const QString zero = decimals == 3 ? "0.000" : "0.00";
        EXPECT_TRUE(Lines().isEmpty());
        EXPECT_EQ(GridRows(), 0);
        EXPECT_EQ(F().LineCounter, 0);
        EXPECT_DOUBLE_EQ(Stock("C1"), 10);
        EXPECT_DOUBLE_EQ(Stock("C2"), 5);
        EXPECT_EQ(Totals(), QStringList(5, zero));
        EXPECT_EQ(F().Text6->text(), "");
        EXPECT_FALSE(F().TaxExemptSale());
        EXPECT_EQ(PendingDiscountPercent, "0");
        for (int option = 1; option <= 4; ++option) {
            EXPECT_EQ(Shown(qPrintable(QStringLiteral("ImgOpt%1").arg(option))), option == 1) << option;
            EXPECT_EQ(Shown(qPrintable(QStringLiteral("ImgUnOpt%1").arg(option))), option != 1) << option;
        }
        Ring("C2");
        EXPECT_EQ(LineNumbers(), QList<int>{1});
        F().ImgCom3_Click();
    }
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty()) << Messages().join("\n").toStdString();
}

// A register's file of an earlier version keeps its ticket without the
// table mark: the next start gives it the mark's column, and the lines stay
// the register's own.
TEST_F(TicketTest, ATicketOfAnEarlierVersionsFileIsShownAndClearedAsTheRegistersOwn) {
    AddItem({.id = "OLD", .stock = 10});
    Ring("OLD", "3");
    {
        auto t = OpenLocalSalesGrid();
        // Puts the local file into the state without the column. The handle goes with the block,
        // before the restart reads the ticket again.
        t.db().Execute("ALTER TABLE SalesGrid DROP COLUMN OrderTable");
    }
    RestartMainScreen();
    EXPECT_EQ(LineNumbers(), QList<int>{1});
    EXPECT_EQ(F().LineCounter, 1);
    EXPECT_FALSE(SaleFromTable);
    F().ImgCom3_Click();
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_DOUBLE_EQ(Stock("OLD"), 10);
}

// The ticket's totals of ten thousand pairs of ordinary prices at a rate
// with a fraction, against the whole numbers of cents: the taxes are the
// decimal products rounded once, and the grand total their sum.
TEST(TicketTotals, TenThousandPairsOfPricesTotalAsTheirDecimals) {
    // A fixed seed draws the same pairs on every run, so a failing one can be found again.
    QRandomGenerator random(67);
    const int rates[] = {7500, 8250, 6350, 9975, 5000};  // thousandths of a percent
    for (int i = 0; i < 10000; ++i) {
        const qint64 a = random.bounded(1, 100000), b = random.bounded(1, 100000), untaxed = random.bounded(0, 100000);
        const int rate = rates[i % 5];
        const QString rateText = NumberText(rate / 1000.0);
        // The untaxed line stands between the two taxed ones, so lines with equal rates must be
        // joined even when they are not neighbours.
        const QList<TicketLineAmount> lines = {{rateText, "0", rate / 1000.0, 0, a / 100.0},
                                               {"0", "0", 0, 0, untaxed / 100.0},
                                               {rateText, "0", rate / 1000.0, 0, b / 100.0}};
        const TicketTotals totals = TotalsOfTicket(lines, true, false);
        // Cents times thousandths of a percent is 100,000 times too large, and adding 50000 before
        // dividing rounds a half up: 820 cents at 7500 make 6,150,000, then 6,200,000, so 62
        // cents. Whole numbers keep binary fractions out of the expected value.
        const qint64 tax = ((a + b) * rate + 50000) / 100000;  // cents, a half up
        // Compared without a tolerance: the total must be the very double that whole cents divided
        // by 100 give.
        ASSERT_EQ(totals.tax1, tax / 100.0) << a << " + " << b << " at " << rateText.toStdString();
        ASSERT_EQ(totals.grandTotal, (a + b + untaxed + tax) / 100.0);
        ASSERT_EQ(totals.taxed, (a + b) / 100.0);
    }
}

}  // namespace
}  // namespace qv
