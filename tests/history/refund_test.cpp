// Refunds: Refund All and Refund Selected with their negated lines, the
// stock given back, the Refunds rows, the refunded flag and its notice, the
// refusals, the line numbers of the new lines, the card question, the
// printout and the drawer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <algorithm>

#include "cards/xcharge.h"
#include "history/card_refund.h"
#include "ui/click_label.h"
#include "ui/data_control.h"
#include "history_fixture.h"
#include "support/pseudo_terminal.h"
#include "support/main_screen_access.h"

namespace qv {
namespace {

using test::CrossRow;
using test::HistoryTest;

using namespace test::refund_messages;

class RefundTest : public HistoryTest {
protected:
    // Invoice `id` as 11 was sold: burger, soda and fries (untracked).
    static void AddInvoiceLike11(int id, const char* payment = "Cash") {
        AddInvoice(id, "2026-02-01", "12:30:00", "E1", "R9", "Patio", payment, 7,
                   {{1, "BURGER", 2, 12, "10", "0"}, {2, "SODA", 1, 1.5, "10", "0"}, {3, "FRIES", 1, 3, "0", "0"}});
    }
    static QList<int> LineNumbers(int invoice) {
        QList<int> numbers;
        for (const CrossRow& r : Lines(invoice)) numbers << r.line;
        return numbers;
    }
};

const CrossRow kSold11[] = {
    {1, "BURGER", 2, 12, "10", "0", 7}, {2, "SODA", 1, 1.5, "10", "0", 7}, {3, "FRIES", 1, 3, "0", "0", 7}};

TEST_F(RefundTest, RefundSelectedReturnsOneLineAtATime) {
    RefundLine(11, 1);  // the soda
    QList<CrossRow> expected(std::begin(kSold11), std::end(kSold11));
    expected << CrossRow{4, "SODA", 1, -1.5, "-10", "0", 7};
    EXPECT_EQ(Lines(11), expected);
    EXPECT_EQ(Stock("SODA"), 21);
    EXPECT_EQ(Stock("BURGER"), 10);
    EXPECT_EQ(RefundRows(), QStringList{"2026-03-14 1.5 11"});
    EXPECT_EQ(Messages(), (QStringList{kChange + "1.50", kCompleted}));
    // The printout: the invoice with its refund line; the refund is the change due.
    for (const char* text : {"4  soda (1)", " -1.50", "Change Due: $ 1.50"})
        EXPECT_TRUE(Printed().contains(text)) << text << " in " << Printed().join("|").toStdString();
    EXPECT_FALSE(Printed().contains("Collected: "));
    EXPECT_FALSE(Refunded(11));
    EXPECT_FALSE(H().IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
    EXPECT_FALSE(RefundReceiptMode);

    // With taxes added on top, the line's taxes go back with it: 12.00 and
    // 1.20. So does the soda's 0.15, which its refund did not give back
    // while the taxes were in the prices: the two lines have now given back
    // 14.85, what they come to with their taxes.
    PostTaxMode = true;
    RefundLine(11, 0);  // the burgers
    expected << CrossRow{5, "BURGER", 2, -12, "-10", "0", 7};
    EXPECT_EQ(Lines(11), expected);
    EXPECT_EQ(Stock("BURGER"), 12);
    EXPECT_EQ(Messages(), (QStringList{kChange + "13.35", kCompleted}));
    EXPECT_EQ(RefundRows().last(), "2026-03-14 13.35 11");

    // A line refunded already, a refund line itself, and the whole invoice
    // after single lines: refused, nothing written, the screen stays.
    RefundLine(11, 1);
    EXPECT_EQ(Messages(), QStringList{kAlreadyRefunded});
    EXPECT_TRUE(H().IsLoaded());
    PickLine(3);
    ClearRecordedMsgBoxes();
    H().ImgCom2_Click();
    EXPECT_EQ(Messages(), QStringList{kAlreadyRefunded});
    ClearRecordedMsgBoxes();
    H().ImgCom4_Click();
    EXPECT_EQ(Messages(), QStringList{kRefundedIndividually});
    EXPECT_EQ(Lines(11), expected);
    EXPECT_EQ(RefundRows().size(), 2);
    EXPECT_EQ(Stock("BURGER"), 12);
    EXPECT_FALSE(Refunded(11));
}

TEST_F(RefundTest, RefundSelectedNeedsAPickedLine) {
    OpenAndFind(13);
    H().ImgCom2_Click();
    EXPECT_EQ(Messages(), QStringList{"Information: You need to select (or click on) an item from the table first!"});
    EXPECT_EQ(Lines(13).size(), 1);
    // Once picked, the pick holds for the next invoice found: its first line.
    PickLine(0);
    Find("14");
    ClearRecordedMsgBoxes();
    H().ImgCom2_Click();
    EXPECT_EQ(LineNumbers(14), (QList<int>{1, 2}));
    // Before any invoice is found there is nothing to refund.
    H().OpenRefund();
    PickLine(0);
    ClearRecordedMsgBoxes();
    H().ImgCom2_Click();
    H().ImgCom4_Click();
    EXPECT_EQ(Messages().size(), 2);
    EXPECT_TRUE(Messages().first().startsWith("Error: There either is no record"));
    EXPECT_EQ(RefundRows().size(), 1);
}

// The line is picked by a touch on the grid, or stepped to with the arrows
// of the data control under it.
TEST_F(RefundTest, TheLineIsPickedOnTheGridOrWithTheArrows) {
    OpenAndFind(11);
    QTableView* grid = H().DataGrid1;
    EXPECT_TRUE(grid->verticalHeader()->isHidden()) << "no row numbers";
    H().Window()->activateWindow();
    QApplication::setActiveWindow(H().Window());
    const QRect cell = grid->visualRect(grid->model()->index(2, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(H().LineSelected);
    H().Adodc1->MovePrevious();
    H().ImgCom2_Click();
    EXPECT_EQ(Lines(11).last(), (CrossRow{4, "SODA", 1, -1.5, "-10", "0", 7}));

    OpenAndFind(11);
    grid = H().DataGrid1;
    PickLine(0);
    const struct {
        void (DataControl::*arrow)();
        int row;
    } steps[] = {{&DataControl::MoveNext, 1},
                 {&DataControl::MoveLast, 3},
                 {&DataControl::MoveNext, 3},
                 {&DataControl::MoveFirst, 0},
                 {&DataControl::MovePrevious, 0}};
    for (const auto& s : steps) {
        (H().Adodc1.get()->*s.arrow)();
        EXPECT_EQ(grid->currentIndex().row(), s.row);
    }
}

TEST_F(RefundTest, RefundAllReturnsTheWholeInvoice) {
    const struct {
        bool postTax;
        bool printing;
        const char* amount;
        const char* stored;
    } cases[] = {
        {false, true, "16.50", "16.5"},
        {true, true, "17.85", "17.85"},  // 16.50 and 10 % of the 13.50 taxed
        {false, false, "16.50", "16.5"},
    };
    int invoice = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(invoice));
        PostTaxMode = c.postTax;
        SetPrintingOff(!c.printing);
        PrintRecording().Clear();
        AddInvoiceLike11(invoice);
        const double burgers = Stock("BURGER"), sodas = Stock("SODA");
        RefundAll(invoice);

        QList<CrossRow> expected(std::begin(kSold11), std::end(kSold11));
        expected << CrossRow{4, "BURGER", 2, -12, "-10", "0", 7} << CrossRow{5, "SODA", 1, -1.5, "-10", "0", 7}
                 << CrossRow{6, "FRIES", 1, -3, "0", "0", 7};
        EXPECT_EQ(Lines(invoice), expected);
        EXPECT_EQ(Stock("BURGER"), burgers + 2);
        EXPECT_EQ(Stock("SODA"), sodas + 1);
        EXPECT_EQ(Stock("FRIES"), 5) << "not tracked";
        EXPECT_TRUE(Refunded(invoice));
        EXPECT_EQ(RefundRows().last(), QStringLiteral("2026-03-14 %1 %2").arg(c.stored).arg(invoice));
        EXPECT_EQ(Messages(), (QStringList{kCompleted, kChange + c.amount}));
        EXPECT_FALSE(H().IsLoaded());
        EXPECT_TRUE(MainScreenVisible());
        if (c.printing) {
            // The refund lines take their taxes back: nothing is left to pay.
            const QStringList printed = Printed();
            for (const QString& text : {QString("4  burger (2)"), QString(" -12.00"), QString("6  fries (1)"),
                                        QString("Change Due: $ ") + c.amount})
                EXPECT_TRUE(printed.contains(text)) << text.toStdString() << " in " << printed.join("|").toStdString();
            EXPECT_EQ(printed.count("$ 0.00"), 2) << "tax and total: " << printed.join("|").toStdString();
        } else {
            EXPECT_TRUE(PrintRecording().texts.isEmpty());
        }
        ++invoice;
    }

    // Found again in refund mode: the notice instead of the refund buttons,
    // until an invoice not refunded is found.
    OpenAndFind(40);
    EXPECT_TRUE(Shown(H().Label12));
    for (QWidget* w : {H().ImgCom4.get(), H().Label19.get(), H().ImgCom2.get(), H().Label22.get()})
        EXPECT_FALSE(Shown(w));
    Find("13");
    EXPECT_FALSE(Shown(H().Label12));
    for (QWidget* w : {H().ImgCom4.get(), H().Label19.get(), H().ImgCom2.get(), H().Label22.get()})
        EXPECT_TRUE(Shown(w));
    EXPECT_FALSE(Shown(H().ClkImgCom4));
}

// New lines are numbered after the invoice's highest line number, so no
// line number of an invoice is used twice.
TEST_F(RefundTest, RefundLinesNeverReuseALineNumber) {
    AddInvoice(50, "2026-02-05", "10:00:00", "E1", "R9", "Patio", "Cash", 9,
               {{1, "BURGER", 1, 6, "10", "0"}, {5, "SODA", 1, 1.5, "10", "0"}, {2, "GONE", 1, 2, "0", "0"}});
    RefundLine(50, 2);  // the soda, line 5, listed last
    EXPECT_EQ(LineNumbers(50), (QList<int>{1, 5, 2, 6}));
    EXPECT_EQ(Lines(50).last(), (CrossRow{6, "SODA", 1, -1.5, "-10", "0", 9}));

    AddInvoice(51, "2026-02-05", "10:00:00", "E1", "R9", "Patio", "Cash", 9,
               {{1, "BURGER", 1, 6, "10", "0"}, {4, "GONE", 3, 2, "0", "0"}});
    RefundAll(51);
    EXPECT_EQ(LineNumbers(51), (QList<int>{1, 4, 5, 6}));
    EXPECT_EQ(Lines(51).at(3), (CrossRow{6, "GONE", 3, -2, "0", "0", 9})) << "an item no longer sold is refunded too";
    EXPECT_EQ(Stock("BURGER"), 11);
}

// Each sold line is given back once, whatever other line looks like it: two
// identical sodas, or the same item at two prices (the second line's price
// edited on the ticket). A refund line itself is no line to give back.
TEST_F(RefundTest, EachSoldLineIsRefundedOnce) {
    using Step = std::pair<int, const char*>;  // the row picked, what it gives back (null: refused)
    const struct {
        const char* name;
        int decimals;
        bool postTax;
        QList<test::FixtureLine> lines;
        QList<Step> steps;
        double paid;
    } cases[] = {
        {"identical lines",
         2,
         false,
         {{1, "SODA", 1, 1.5, "10", "0"}, {2, "SODA", 1, 1.5, "10", "0"}, {3, "BURGER", 1, 6, "10", "0"}},
         {{0, "1.50"}, {0, nullptr}, {1, "1.50"}, {3, nullptr}, {2, "6.00"}},
         9},
        {"one item at two prices",
         3,
         true,
         {{1, "SODA", 1, 1.05, "10", "0"}, {2, "SODA", 1, 2, "10", "0"}},
         {{0, "1.155"}, {0, nullptr}, {1, "2.200"}, {2, nullptr}, {3, nullptr}},
         3.355},
    };
    int invoice = 52;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DecimalPlaces = c.decimals;
        PostTaxMode = c.postTax;
        const double sodas = Stock("SODA");
        AddInvoice(invoice, "2026-02-05", "10:00:00", "E1", "R9", "Patio", "Cash", 9, c.lines);
        QList<int> expected = LineNumbers(invoice);
        for (const auto& [row, given] : c.steps) {
            SCOPED_TRACE(row);
            RefundLine(invoice, row);
            if (given) {
                expected << expected.size() + 1;
                EXPECT_EQ(Messages(), (QStringList{kChange + given, kCompleted}));
            } else {
                EXPECT_EQ(Messages(), QStringList{kAlreadyRefunded});
            }
            EXPECT_EQ(LineNumbers(invoice), expected);
        }
        EXPECT_EQ(Returned(invoice), c.paid);
        EXPECT_EQ(Stock("SODA"), sodas + 2);
        ++invoice;
    }
}

// A line of no amount is a line of the sale like any other, in either tax
// mode: given back once, for nothing, its item back in stock.
TEST_F(RefundTest, ALineOfNoAmount) {
    const QList<test::FixtureLine> lines = {{1, "SODA", 1, 0, "10", "0"}, {2, "BURGER", 1, 6, "0", "0"}};
    for (const bool postTax : {false, true}) {
        SCOPED_TRACE(postTax);
        PostTaxMode = postTax;
        const int invoice = postTax ? 54 : 53;
        const double sodas = Stock("SODA");
        AddInvoice(invoice, "2026-02-05", "10:00:00", "E1", "R9", "Patio", "Cash", 9, lines);
        RefundLine(invoice, 0);
        EXPECT_EQ(Messages(), (QStringList{kChange + "0.00", kCompleted}));
        EXPECT_EQ(Lines(invoice).size(), 3);
        EXPECT_EQ(Stock("SODA"), sodas + 1);
        RefundLine(invoice, 0);
        EXPECT_EQ(Messages(), QStringList{kAlreadyRefunded});
    }
    // Refund All gives it back with the rest.
    PostTaxMode = false;
    AddInvoice(55, "2026-02-05", "10:00:00", "E1", "R9", "Patio", "Cash", 9, lines);
    RefundAll(55);
    EXPECT_EQ(LineNumbers(55), (QList<int>{1, 2, 3, 4}));
}

TEST_F(RefundTest, ACardPaymentIsOfferedBackToTheCard) {
    SetPrintingOff(true);
    const QString cancelled =
        "Attention!: The card refund was cancelled: the card got nothing back. Please give the refund back in "
        "cash: 1.50";
    const QString merchantWare =
        "Operation Not Possible: We apologize for the inconvenience, this operation is not yet supported by "
        "MerchantWare (please issue a cash refund)";
    const QString change = kChange + "1.50";
    // The shop's own card processor: the cashier credits the card on the
    // shop's terminal, and hands no change back.
    const QString byTheShop = "Thank you!: Transaction done! CREDIT THE CARD ON THE SHOP'S CARD TERMINAL: 1.50";
    const struct {
        const char* payment;
        const char* processor;
        bool asked;
        bool yes;
        bool cardScreen;
        QString told;
        QString closing;  // none: the card refund was not done and said so
    } cases[] = {
        {"CC:VISA", "X-Charge", true, true, true, cancelled, ""},
        {"CC:VISA", "MerchantWARE", true, true, false, merchantWare, change},
        {"CC:VISA", "none", true, true, false, "", byTheShop},
        {"CC:VISA", "X-Charge", true, false, false, "", change},
        {"cc:visa", "X-Charge", false, false, false, "", change},
        {"Multiple: CC:=5.00", "X-Charge", false, false, false, "", change},
        {"CHK: 12", "X-Charge", false, false, false, "", change},
    };
    int invoice = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.payment) + " " + c.processor);
        CardProcessor = c.processor;
        AddInvoice(invoice, "2026-02-05", "10:00:00", "E1", "R9", "Patio", c.payment, 9,
                   {{1, "SODA", 1, 1.5, "10", "0"}});
        QString question;
        if (c.asked) AnswerYesNo(c.yes, &question);
        // The card screen in its refund use, with the refund's amount,
        // invoice and clerk; the cashier cancels it.
        QStringList cardScreen;
        if (c.cardScreen)
            WhenModal("XCHARGE", [&cardScreen](Screen& s) {
                auto& x = static_cast<XCHARGE&>(s);
                cardScreen << x.TextAmount->text() << x.Text3->text() << x.Text2->text();
                EXPECT_TRUE(x.ImgCom7->isHidden() && x.ImgCom4->isHidden() && x.ImgCom11->isHidden());
                x.ImgCom1_Click();
            });
        RefundLine(invoice, 0);
        EXPECT_EQ(question.isEmpty(), !c.asked);
        if (c.asked) {
            EXPECT_EQ(question,
                      "This was a Charge payment.\r\nWould you like to credit this refund back\r\nto the "
                      "same charge card?\r\n[Select \"NO\", for cash refund]");
        }
        const QStringList shown = {"1.50", QString::number(invoice), "E1"};
        EXPECT_EQ(cardScreen, c.cardScreen ? shown : QStringList());
        QStringList expected;
        if (!c.told.isEmpty()) expected << c.told;
        // A card refund that was not done is never called done.
        if (!c.closing.isEmpty()) expected << c.closing;
        expected << kCompleted;
        EXPECT_EQ(Messages(), expected);
        // The refund is recorded whatever the card did.
        EXPECT_EQ(RefundRows().last(), QStringLiteral("2026-03-14 1.5 %1").arg(invoice));
        ++invoice;
    }
    // A refund the card program made says where the money went.
    ClearRecordedMsgBoxes();
    ShowRefundPaidBack(RefundPaidBack::ToTheCard, 1.5);
    EXPECT_EQ(Messages(), QStringList{"Thank you!: Transaction done! CREDITED TO THE CARD: 1.50"});
}

TEST_F(RefundTest, TheDrawerOpensForTheMoneyGivenBack) {
    test::PseudoTerminal pty;
    ASSERT_TRUE(pty.IsOpen());
    DrawerDevice = pty.Path();
    DrawerCodeMode = "dec";
    const char* codes[] = {"27", "112", "0", "25", "250"};
    for (int i = 0; i < 5; ++i) DrawerCodes[i] = codes[i];
    const QByteArray kick = QByteArray("\x1bp\x00\x19\xfa\r\n", 7);
    for (const bool printing : {true, false}) {
        SCOPED_TRACE(printing);
        SetPrintingOff(!printing);
        AddInvoiceLike11(printing ? 70 : 71);
        RefundAll(printing ? 70 : 71);
        EXPECT_EQ(pty.Received(), kick);
        RefundLine(14, 0);
        EXPECT_EQ(pty.Received(), kick);
        Sql("DELETE FROM \"Cross\" WHERE invoiceid = 14 AND lineid > 1");
    }
}

// A price above 100,000 and a quantity of many digits come back negated to
// the cent and the last digit; the stock and the Refunds row are exact too.
TEST_F(RefundTest, LargeAmountsAreRefundedExactly) {
    AddItem("ROPE", "rope", 100000);
    AddInvoice(20, "2026-02-05", "10:00:00", "E1", "R9", "Patio", "Cash", 7,
               {{1, "ROPE", 1234.5678, 123456.78, "10", "0"}});
    RefundAll(20);
    EXPECT_EQ(Lines(20), (QList<CrossRow>{{1, "ROPE", 1234.5678, 123456.78, "10", "0", 7},
                                          {2, "ROPE", 1234.5678, -123456.78, "-10", "0", 7}}));
    EXPECT_EQ(Stock("ROPE"), 101234.5678);
    auto refunds = OpenRefunds();
    EXPECT_EQ(refunds.db().SelectValue("SELECT Amount FROM Refunds WHERE invoiceid = 20").toDouble(), 123456.78);
    EXPECT_EQ(Messages(), (QStringList{kCompleted, kChange + "123,456.78"}));
    for (const char* text : {" -123,456.78", "Change Due: $ 123,456.78"})
        EXPECT_TRUE(Printed().contains(text)) << text << " in " << Printed().join("|").toStdString();
}

// With taxes added on top, the sale rounded each group's tax once; lines
// given back one at a time, in any order, give back what the sale charged
// and Refund All gives back, never a cent more.
TEST_F(RefundTest, LinesRefundedOneByOneAddUpToWhatTheSaleCharged) {
    PostTaxMode = true;
    SetPrintingOff(true);
    using Sale = QList<test::FixtureLine>;
    const Sale two = {{1, "BURGER", 1, 1.05, "10", "0"}, {2, "SODA", 1, 1.05, "10", "0"}};
    const Sale three = two + Sale{{3, "FRIES", 1, 1.05, "10", "0"}};
    // Two groups of rates, the second with both taxes, and an untaxed line:
    // 4.20 + 0.42, 2.60 + 0.18 + 0.07, and 0.35.
    const Sale seven = {{1, "BURGER", 1, 1.05, "10", "0"}, {2, "SODA", 1, 2.15, "7", "2.5"},
                        {3, "SODA", 2, 1.05, "10", "0"},   {4, "FRIES", 1, 0.35, "0", "0"},
                        {5, "BURGER", 1, 1.05, "10", "0"}, {6, "SODA", 3, 0.45, "7", "2.5"},
                        {7, "FRIES", 2, 1.05, "10", "0"}};
    const struct {
        const char* name;
        Sale lines;
        double total;              // the sale's, its taxes rounded per group
        QList<QList<int>> orders;  // none: every order
    } cases[] = {
        {"two lines", two, 2.31, {}},
        {"three lines", three, 3.47, {}},
        {"seven lines",
         seven,
         7.82,
         {{0, 1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1, 0}, {3, 0, 6, 1, 5, 2, 4}, {2, 4, 6, 0, 1, 3, 5}}},
    };
    int invoice = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QList<int>> orders = c.orders;
        if (orders.isEmpty()) {
            QList<int> order;
            for (int i = 0; i < c.lines.size(); ++i) order << i;
            do orders << order;
            while (std::next_permutation(order.begin(), order.end()));
        }
        // Refund All of the same sale is the measure, and keeps its amount.
        AddInvoice(invoice, "2026-02-05", "10:00:00", "E1", "R9", "Patio", "Cash", 9, c.lines);
        RefundAll(invoice);
        EXPECT_EQ(Returned(invoice), c.total);
        ++invoice;
        for (const QList<int>& order : orders) {
            std::string rows;
            for (const int row : order) rows += std::to_string(row) + " ";
            SCOPED_TRACE(rows);
            AddInvoice(invoice, "2026-02-05", "10:00:00", "E1", "R9", "Patio", "Cash", 9, c.lines);
            for (const int row : order) RefundLine(invoice, row);
            EXPECT_EQ(Lines(invoice).size(), 2 * c.lines.size());
            EXPECT_EQ(Returned(invoice), c.total);
            ++invoice;
        }
    }
}

TEST_F(RefundTest, EachLineGivesBackWhatItAddsToTheLinesReturnedBeforeIt) {
    PostTaxMode = true;
    SetPrintingOff(true);
    const QList<test::FixtureLine> three = {
        {1, "BURGER", 1, 1.05, "10", "0"}, {2, "SODA", 1, 1.05, "10", "0"}, {3, "FRIES", 1, 1.05, "10", "0"}};
    const struct {
        const char* name;
        QList<test::FixtureLine> lines;
        QList<double> paidBefore;  // Refunds rows already there for the invoice
        QList<int> rows;
        QStringList changes;
    } cases[] = {
        {"three lines of 1.05 at 10 %: 3.47 in all", three, {}, {0, 1, 2}, {"1.16", "1.15", "1.16"}},
        // Refunded before with each line's tax rounded on its own, 2.32 for
        // two lines that came to 2.31: the last gives back only what is left.
        {"refunds of an earlier version",
         three + QList<test::FixtureLine>{{4, "BURGER", 1, -1.05, "-10", "0"}, {5, "SODA", 1, -1.05, "-10", "0"}},
         {1.16, 1.16},
         {2},
         {"1.15"}},
        // A discount line of the sale is no line given back: each line takes
        // its share of it along, 0.25 and the rest, 0.25, and the two give
        // back the 1.81 paid.
        {"a discount on the sale",
         {{1, "BURGER", 1, 1.05, "10", "0"}, {2, "SODA", 1, 1.05, "10", "0"}, {3, "DISCOUNT", 1, -0.5, "0", "0"}},
         {},
         {1, 0},
         {"0.91", "0.90"}},
    };
    int invoice = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AddInvoice(invoice, "2026-02-05", "10:00:00", "E1", "R9", "Patio", "Cash", 9, c.lines);
        for (const double paid : c.paidBefore)
            Sql("INSERT INTO Refunds (Date, Amount, invoiceid) VALUES ('2026-03-01', ?1, ?2)", {paid, invoice});
        QStringList changes;
        for (const int row : c.rows) {
            RefundLine(invoice, row);
            for (const QString& m : Messages())
                if (m.startsWith(kChange)) changes << m.mid(kChange.size());
        }
        EXPECT_EQ(changes, c.changes);
        ++invoice;
    }
}

}  // namespace
}  // namespace qv
