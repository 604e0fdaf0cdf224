// What refunds give back: each sold line once, at the rates the sale
// charged, less its share of the sale's discounts and coupons. Line by line,
// in any order, the refunds add up to what Refund All gives back, which is
// what was paid, no refund giving back more than is left; the invoice's
// lines, its reprint and the close of the register read the same figures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "history_fixture.h"
#include "reports/close_register.h"
#include "ui/regional.h"

namespace qv {
namespace {

using test::CrossRow;
using test::FixtureLine;
using test::HistoryTest;

using namespace test::refund_messages;
const QString kDiscountRefused = QStringLiteral(
    "Information: This line is a discount or coupon of the sale: it is not refunded on its own. Each item refunded "
    "gives back its price and taxes less its share of the sale's discounts and coupons, and Refund All gives back "
    "what was paid.");
const QString kNegativeRefused = QStringLiteral(
    "Information: This line took money off the sale: refunding it would give back a negative amount, which a refund "
    "never does. Nothing was refunded.");
const QString kSalePaidOut = QStringLiteral(
    "Information: This sale paid money out: a refund of it would give back a negative amount, which a refund never "
    "does. Nothing was refunded.");

const QDate kSaleDay(2026, 2, 5);

class RefundSharesTest : public HistoryTest {
protected:
    void SetUp() override {
        HistoryTest::SetUp();
        SetPrintingOff(true);
    }
    static void Sell(int invoice, const QList<FixtureLine>& lines, const QDate& day = kSaleDay) {
        AddInvoice(invoice, qPrintable(day.toString(Qt::ISODate)), "10:00:00", "E1", "R9", "Patio", "Cash", 9, lines);
    }
    // The amounts of the invoice's Refunds rows, in the order recorded.
    static QList<double> Refunds(int invoice) {
        QList<double> amounts;
        auto t = OpenRefunds();
        for (const QVariantList& r :
             t.db().SelectRows("SELECT Amount FROM Refunds WHERE invoiceid = ?1 ORDER BY rowid", {invoice}))
            amounts << r.value(0).toDouble();
        return amounts;
    }
    // The invoice's total as the close of the register of its day shows it.
    static QString CloseTotal(int invoice, const QDate& day = kSaleDay) {
        const CloseRegisterFigures f = CalculateCloseRegister(day, day);
        const qsizetype at = f.invoices.indexOf(QString::number(invoice));
        return at < 0 ? QStringLiteral("not listed") : f.totals.at(at);
    }
    // What a line comes to with the taxes it was charged.
    static double Gross(const FixtureLine& l) {
        return PostTaxMode ? l.price * (1 + (std::stod(l.tax) + std::stod(l.tax2)) / 100) : l.price;
    }
};

const QList<FixtureLine> kThree = {
    {1, "BURGER", 1, 1.05, "10", "0"}, {2, "SODA", 1, 1.05, "10", "0"}, {3, "FRIES", 1, 1.05, "10", "0"}};

// Every kind of line a sale writes beside its items, with taxes on top and
// included: each sale refunded whole, and line by line in every order (or in
// a few, for the longer ones), each against what was paid.
TEST_F(RefundSharesTest, LineRefundsAddUpToWhatWasPaid) {
    using More = QList<FixtureLine>;
    const struct {
        const char* name;
        QList<FixtureLine> lines;
        double paidOnTop, paidIncluded;  // the sale's grand total
        QList<int> refundable;           // the rows refunded one by one
    } sales[] = {
        {"a fixed discount", kThree + More{{4, "DISCOUNT", 1, -0.5, "0", "0"}}, 2.97, 2.65, {0, 1, 2}},
        {"a percentage discount of the sale", kThree + More{{4, "DISCOUNT", 1, -0.32, "0", "0"}}, 3.15, 2.83,
         {0, 1, 2}},
        {"a discount of one item",
         {{1, "BURGER", 1, 1.05, "10", "0"}, {2, "SODA", 1, 0.95, "10", "0"}, {3, "FRIES", 1, 1.05, "10", "0"}},
         3.36,
         3.05,
         {0, 1, 2}},
        // The coupon amid the items; two rate pairs, one with both taxes.
        {"a coupon",
         {{1, "BURGER", 1, 0.35, "10", "0"},
          {2, "COUPON DISCOUNT", 1, -0.3, "0", "0"},
          {3, "SODA", 1, 0.45, "10", "0"},
          {4, "FRIES", 1, 2.15, "7", "2.5"}},
         2.93,
         2.65,
         {0, 2, 3}},
        {"a service charge and a fixed discount",
         kThree + More{{4, "DISCOUNT", 1, -0.5, "0", "0"}, {5, "SERVICE CHARGE %", 1, 0.32, "0", "0"}},
         3.29,
         2.97,
         {0, 1, 2, 4}},
        {"a tip and a coupon",
         kThree + More{{4, "COUPON DISCOUNT", 1, -0.3, "0", "0"}, {5, "TIP", 1, 1, "0", "0"}},
         4.17,
         3.85,
         {0, 1, 2, 4}},
    };
    int invoice = 300;
    for (const bool postTax : {true, false}) {
        PostTaxMode = postTax;
        for (const auto& sale : sales) {
            SCOPED_TRACE(std::string(sale.name) + (postTax ? ", taxes on top" : ", taxes included"));
            const double paid = postTax ? sale.paidOnTop : sale.paidIncluded;
            // Refund All: what was paid; the invoice then comes to nothing.
            Sell(invoice, sale.lines);
            EXPECT_EQ(CloseTotal(invoice), QString::number(paid, 'f', 2));
            RefundAll(invoice);
            EXPECT_EQ(Refunds(invoice), QList<double>{paid});
            EXPECT_EQ(Lines(invoice).size(), 2 * sale.lines.size());
            EXPECT_EQ(CloseTotal(invoice), "0.00");
            ++invoice;

            QList<QList<int>> orders;
            QList<int> order = sale.refundable;
            if (order.size() <= 3) {
                do orders << order;
                while (std::next_permutation(order.begin(), order.end()));
            } else {
                orders << order << QList<int>(order.rbegin(), order.rend()) << QList<int>{order[2], order[0], order[3], order[1]};
            }
            double gross = 0;
            for (const int row : sale.refundable) gross += Gross(sale.lines.at(row));
            for (const QList<int>& o : orders) {
                std::string rows;
                for (const int row : o) rows += std::to_string(row) + " ";
                SCOPED_TRACE(rows);
                Sell(invoice, sale.lines);
                double returned = 0;
                for (const int row : o) {
                    RefundLine(invoice, row);
                    ASSERT_EQ(Refunds(invoice).size(), o.indexOf(row) + 1) << Messages().join('|').toStdString();
                    const double step = Refunds(invoice).last();
                    EXPECT_GE(step, 0);
                    EXPECT_LE(step, paid - returned + 1e-9) << "no more than is left";
                    // Within a cent or two of the line's share of what was paid.
                    EXPECT_NEAR(step, Gross(sale.lines.at(row)) * paid / gross, 0.02);
                    returned += step;
                }
                EXPECT_EQ(Returned(invoice), paid);
                EXPECT_EQ(CloseTotal(invoice), "0.00");
                RefundAll(invoice);
                EXPECT_EQ(Messages(), QStringList{kRefundedIndividually});
                ++invoice;
            }
        }
    }
}

// A rate with more decimals than the money is charged and given back as the
// sale charged it, and kept so in the refund lines.
TEST_F(RefundSharesTest, RatesAreGivenBackAsTheSaleChargedThem) {
    PostTaxMode = true;
    SetPrintingOff(false);
    const struct {
        int decimals;
        QList<FixtureLine> lines;
        double paid;
        const char* change;  // of Refund All
        const char* refundRate;
    } cases[] = {
        {2, {{1, "BURGER", 1, 1000, "8.875", "0"}}, 1088.75, "1,088.75", "-8.875"},
        {2, {{1, "BURGER", 1, 1000, "8.875", "0"}, {2, "SODA", 1, 1000, "8.875", "0"}}, 2177.5, "2,177.50", "-8.875"},
        {3, {{1, "BURGER", 1, 1000, "8.8755", "0"}, {2, "SODA", 1, 1000, "8.8755", "0"}}, 2177.51, "2,177.510",
         "-8.8755"},
    };
    int invoice = 400;
    for (const auto& c : cases) {
        SCOPED_TRACE(invoice);
        DecimalPlaces = c.decimals;
        PrintRecording().Clear();
        Sell(invoice, c.lines);
        RefundAll(invoice);
        EXPECT_EQ(Messages(), (QStringList{kCompleted, kChange + c.change}));
        EXPECT_EQ(Refunds(invoice), QList<double>{c.paid});
        const QList<CrossRow> stored = Lines(invoice);
        for (qsizetype i = c.lines.size(); i < stored.size(); ++i) {
            EXPECT_EQ(stored.at(i).tax, c.refundRate);
            EXPECT_EQ(stored.at(i).tax2, "0");
        }
        // The reprint: the refund is the change due, and nothing is left to pay.
        const QString zero = QStringLiteral("$ ") + FormatMoney(0);
        EXPECT_TRUE(Printed().contains(QStringLiteral("Change Due: $ ") + c.change)) << Printed().join('|').toStdString();
        EXPECT_EQ(Printed().count(zero), 2) << "tax and total: " << Printed().join('|').toStdString();
        ++invoice;

        // Line by line, the same.
        SetPrintingOff(true);
        Sell(invoice, c.lines);
        for (int row = 0; row < c.lines.size(); ++row) RefundLine(invoice, row);
        EXPECT_EQ(Returned(invoice), c.paid);
        EXPECT_EQ(Lines(invoice).last().tax, c.refundRate);
        SetPrintingOff(false);
        ++invoice;
    }
}

// Refund lines an earlier version wrote name no line: they are paired with
// the sold lines they negate, whose rates they stored rounded to money, and
// the refunds of this version finish the invoice to what was paid, never
// giving back more than is left. The file of that version lacks the column
// a refund line names its line in; the refund adds it.
TEST_F(RefundSharesTest, AnInvoicePartRefundedByAnEarlierVersionIsFinished) {
    PostTaxMode = true;
    Sql(R"(ALTER TABLE "Cross" DROP COLUMN "RefundedLine")");
    const struct {
        const char* name;
        QList<FixtureLine> lines;  // the sale, then the earlier version's refund lines
        QList<double> paidBefore;  // their Refunds rows
        QList<int> rows;
        QList<double> steps;
        double paid;
    } cases[] = {
        // Burger given back with its full 1.16, no share of the discount.
        {"a discounted sale",
         kThree + QList<FixtureLine>{{4, "DISCOUNT", 1, -0.5, "0", "0"}, {5, "BURGER", 1, -1.05, "-10", "0"}},
         {1.16},
         {1, 2},
         {0.82, 0.99},
         2.97},
        // 8.875 % stored as -8.88, and 1,088.80 given back for 1,088.75.
        {"a rate rounded to money",
         {{1, "BURGER", 1, 1000, "8.875", "0"},
          {2, "SODA", 1, 1000, "8.875", "0"},
          {3, "BURGER", 1, -1000, "-8.88", "0"}},
         {1088.8},
         {1},
         {1088.7},
         2177.5},
    };
    int invoice = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sell(invoice, c.lines);
        for (const double amount : c.paidBefore)
            Sql("INSERT INTO Refunds (Date, Amount, invoiceid) VALUES ('2026-03-01', ?1, ?2)", {amount, invoice});
        for (const int row : c.rows) RefundLine(invoice, row);
        const QList<double> refunds = Refunds(invoice);
        EXPECT_EQ(refunds.mid(c.paidBefore.size()), c.steps) << Messages().join('|').toStdString();
        EXPECT_EQ(Returned(invoice), c.paid);
        ++invoice;
    }
    // The earlier version's refund line is no line to give back again.
    RefundLine(500, 4);
    EXPECT_EQ(Messages(), QStringList{kAlreadyRefunded});
    RefundLine(500, 0);
    EXPECT_EQ(Messages(), QStringList{kAlreadyRefunded});
}

// What is not given back on its own: a discount or coupon of the sale, a
// line that took money off it, the share of a discount a refund took along,
// and any line of a sale that paid money out; nor a sale that paid money out
// as a whole. Nothing is written.
TEST_F(RefundSharesTest, LinesThatTookMoneyOffTheSaleAreRefusedAlone) {
    PostTaxMode = true;
    Sell(600, kThree + QList<FixtureLine>{{4, "DISCOUNT", 1, -0.5, "0", "0"},
                                         {5, "COUPON DISCOUNT", 1, -0.3, "0", "0"},
                                         {6, "SODA", -1, -1.05, "10", "0"}});
    RefundLine(600, 0);
    ASSERT_EQ(Refunds(600).size(), 1);
    Sell(601, {{1, "BURGER", 1, 1, "0", "0"}, {2, "DISCOUNT", 1, -2, "0", "0"}});
    // A return: the shop paid 1.16 out.
    Sell(602, {{1, "SODA", -1, -1.05, "10", "0"}});
    constexpr int kAll = -1;  // Refund All
    const struct {
        int invoice, row;
        QString told;
    } cases[] = {
        {600, 3, kDiscountRefused}, {600, 4, kDiscountRefused}, {600, 5, kNegativeRefused},
        {600, 7, kAlreadyRefunded},  // the discount's share taken along by the burger
        {601, 0, kSalePaidOut},      {601, kAll, kSalePaidOut},  {602, kAll, kSalePaidOut},
        {602, 0, kNegativeRefused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.invoice << " " << c.row);
        const qsizetype lines = Lines(c.invoice).size(), refunds = Refunds(c.invoice).size();
        const double sodas = Stock("SODA");
        if (c.row == kAll)
            RefundAll(c.invoice);
        else
            RefundLine(c.invoice, c.row);
        EXPECT_EQ(Messages(), QStringList{c.told});
        EXPECT_EQ(Lines(c.invoice).size(), lines);
        EXPECT_EQ(Refunds(c.invoice).size(), refunds);
        EXPECT_EQ(Stock("SODA"), sodas);
        EXPECT_FALSE(Refunded(c.invoice));
        EXPECT_TRUE(H().IsLoaded()) << "the screen stays";
    }
}

// The refund lines of a discounted sale take its share of the discount
// along, each naming the line it gives back; the reprint and the close of
// the register read from them what is left, and what was given back.
TEST_F(RefundSharesTest, TheReprintAndTheCloseOfTheDayReadTheRefunds) {
    PostTaxMode = true;
    SetPrintingOff(false);
    const QDate today = Now().date();
    Sell(700, kThree + QList<FixtureLine>{{4, "DISCOUNT", 1, -0.5, "0", "0"}}, today);
    Sql(R"(UPDATE "Cross" SET Description = 'DISCOUNT' WHERE invoiceid = 700 AND lineid = 4)");
    Sell(701, kThree, QDate(2026, 3, 1));
    RefundLine(700, 1);
    EXPECT_EQ(Messages(), (QStringList{kChange + "0.99", kCompleted}));
    const QStringList printed = Printed();
    for (const char* text : {"5  soda (1)", "6  DISCOUNT (0)", " -1.05", " 0.17", "Change Due: $ 0.99", "$ 1.98"})
        EXPECT_TRUE(printed.contains(text)) << text << " in " << printed.join('|').toStdString();
    {
        auto t = OpenCross();
        const auto rows = t.db().SelectRows(
            R"(SELECT lineid, ItemID, qty, price, tax, tax2, RefundedLine FROM "Cross"
               WHERE invoiceid = 700 AND lineid > 4 ORDER BY lineid)");
        const QList<QVariantList> expected = {{5, "SODA", 1.0, -1.05, "-10", "0", 2},
                                              {6, "DISCOUNT", 0.0, 0.17, "0", "0", 4}};
        ASSERT_EQ(rows.size(), expected.size());
        for (qsizetype i = 0; i < rows.size(); ++i)
            for (qsizetype f = 0; f < rows.at(i).size(); ++f)
                EXPECT_EQ(rows.at(i).at(f).toString(), expected.at(i).at(f).toString()) << i << " " << f;
    }
    SetPrintingOff(true);
    RefundLine(701, 0);  // 1.16 of a sale of an earlier day

    CloseRegisterFigures f = CalculateCloseRegister(today, today);
    EXPECT_EQ(f.invoices, QStringList{"700"});
    EXPECT_EQ(f.totals, QStringList{"1.98"});
    EXPECT_DOUBLE_EQ(f.grandTotal, 1.98);
    EXPECT_DOUBLE_EQ(f.cash, 1.98);
    EXPECT_DOUBLE_EQ(f.tax1, 0.21);      // 0.32 charged, 0.11 given back
    EXPECT_DOUBLE_EQ(f.untaxed, -0.33);  // the discount less the share given back
    EXPECT_DOUBLE_EQ(f.pastRefunds, 1.16);

    RefundLine(700, 0);
    RefundLine(700, 2);
    EXPECT_EQ(Refunds(700), (QList<double>{0.99, 0.99, 0.99}));
    f = CalculateCloseRegister(today, today);
    EXPECT_EQ(f.totals, QStringList{"0.00"});
    EXPECT_DOUBLE_EQ(f.cash, 0);
    EXPECT_DOUBLE_EQ(f.tax1, 0);
    EXPECT_DOUBLE_EQ(f.untaxed, 0);
}

}  // namespace
}  // namespace qv
