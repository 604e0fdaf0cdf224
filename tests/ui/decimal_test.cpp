// Arithmetic between amounts on their decimals: sums, products, percentages
// and quotients against exact decimals, rounded once half away from zero;
// amounts far beyond any accepted one stay too large, never wrap.

#include "ui/decimal.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <cmath>
#include <cstring>
#include <limits>

#include "ui/regional.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// The decimal written out to `decimals` places, as the reference reads it.
QString Text(const Decimal& d, int decimals) { return FormatMoney(d.Money(decimals), decimals); }

TEST(Decimal, SumsAreTheSumsOfTheDecimalsShown) {
    const struct {
        QList<double> addends;
        int decimals;
        const char* total;
    } cases[] = {
        {{0.30, 0.105}, 2, "0.41"},  // 0.40499999999999997 added as doubles
        {{19.99, 0.005}, 2, "20.00"},
        {{0.01, 0.105}, 2, "0.12"},
        {{0.03, 0.005}, 2, "0.04"},
        {{4.76, 18.52, 0.105}, 2, "23.39"},
        {{0.30, 0.105, 0.105}, 2, "0.51"},
        {{9.69, 12.19, 2.005}, 2, "23.89"},
        {{-0.30, -0.105}, 2, "-0.41"},  // half away from zero on either side
        {{1.0005, 0.0001}, 3, "1.001"},
        {{0.1, 0.2, -0.3}, 2, "0.00"},
        {{999999999999.99, 999999999999.99, 0.005}, 2, "1999999999999.99"},
        {{1e12, 0.001, 0.0005}, 3, "1000000000000.002"},
    };
    for (const auto& c : cases) {
        MoneySum sum;
        for (double a : c.addends) sum += a;
        EXPECT_EQ(Text(sum.Sum(), c.decimals), c.total) << c.addends.size() << " addends, first " << c.addends[0];
    }
}

TEST(Decimal, ProductsPercentagesAndQuotientsAreExactUntilRounded) {
    const Decimal hundred(100.0);
    const struct {
        const char* name;
        Decimal value;
        int decimals;
        const char* rounded;
    } cases[] = {
        {"3 x 0.075", Decimal(3.0) * Decimal(0.075), 2, "0.23"},
        {"0.85 and 10 %", Decimal(0.85) + Decimal(0.85).Percent(10), 2, "0.94"},
        {"56 x 555,555,555,555.55", Decimal(56.0) * Decimal(555555555555.55), 2, "31111111111110.80"},
        {"7.5 % of 8.20", Decimal(8.20).Percent(7.5), 2, "0.62"},
        {"0.0001 a unit, 4999900 % on top", Decimal(0.0001) + Decimal(0.0001).Percent(4999900), 2, "5.00"},
        {"a third", Decimal(1.0).DividedBy(Decimal(3.0)), 3, "0.333"},
        {"two thirds", Decimal(2.0).DividedBy(Decimal(3.0)), 2, "0.67"},
        {"tax in 11.88 at 10 and 8 %", (Decimal(11.88) * Decimal(10.0)).DividedBy(hundred + Decimal(18.0)), 2, "1.01"},
        {"a quotient that ends on a half", Decimal(0.125).DividedBy(Decimal(10.0)), 3, "0.013"},
        {"a negative quotient", Decimal(-1.0).DividedBy(Decimal(8.0)), 2, "-0.13"},
        {"17 digits times 17 digits", Decimal(0.1234567890123456) * Decimal(9876543210.987654), 2, "1219326311.37"},
        {"0.5 to no decimals", Decimal(2.5), 0, "3"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text(c.value, c.decimals), c.rounded) << c.name;
    // Rounding takes DecimalPlaces by default.
    DecimalPlaces = 3;
    EXPECT_EQ((Decimal(3.0) * Decimal(0.0755)).Money(), 0.227);
    DecimalPlaces = 2;
    EXPECT_EQ((Decimal(3.0) * Decimal(0.0755)).Money(), 0.23);
}

// Each double comes in as the shortest decimal that reads back as it, so
// that it goes out as itself.
TEST(Decimal, EveryDoubleReadsBackAsItself) {
    QRandomGenerator random(67);
    for (int i = 0; i < 200000; ++i) {
        double value = 0;
        const quint64 bits = random.generate64();
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        ASSERT_EQ(Decimal(value).ToDouble(), value) << value;
    }
    for (double value : {0.1, 0.0001, 1e-7, 5e-324, 1e22, 1e23, 123456789012.345, std::numeric_limits<double>::max()})
        EXPECT_EQ(Decimal(value).ToDouble(), value) << value;
}

// Ordinary prices with a half cent or a third decimal, added in pairs: every
// total is the one the whole numbers of thousandths give.
TEST(Decimal, TenThousandPairsOfPricesAddUpAsTheirDecimals) {
    QRandomGenerator random(2026);
    for (int i = 0; i < 10000; ++i) {
        const qint64 cents = random.bounded(1, 1000000);           // up to 9,999.99
        const qint64 thousandths = random.bounded(-99999, 100000);  // a part with a third decimal
        MoneySum sum;
        sum += cents / 100.0;
        sum += thousandths / 1000.0;
        const qint64 exact = cents * 10 + thousandths;
        const qint64 rounded = (std::abs(exact) + 5) / 10 * (exact < 0 ? -1 : 1);
        ASSERT_EQ(sum.Money(2), rounded / 100.0) << cents << " cents + " << thousandths << " thousandths";
    }
}

// Past a double's range a value is infinite, never a wrapped figure, and
// shows as too large; whatever it takes part in stays so.
TEST(Decimal, AmountsBeyondAnyAcceptedStayTooLarge) {
    EXPECT_EQ((Decimal(1e300) + Decimal(1e300)).ToDouble(), 2e300);
    EXPECT_EQ((Decimal(1e308) + Decimal(1e308)).ToDouble(), HUGE_VAL);
    EXPECT_EQ((Decimal(-1e300) * Decimal(1e300)).Money(), -HUGE_VAL);
    EXPECT_EQ(FormatMoney((Decimal(1e308) * Decimal(10.0)).Money()), MoneyTooLargeText());
    EXPECT_EQ(FormatMoney((Decimal(1e300) + Decimal(0.01)).Money()), MoneyTooLargeText());
    const Decimal infinite(HUGE_VAL);
    EXPECT_FALSE(infinite.IsFinite());
    EXPECT_FALSE((infinite + Decimal(1.0)).IsFinite());
    EXPECT_EQ((infinite - Decimal(1e300)).Sign(), 1);
    EXPECT_TRUE(std::isnan((infinite - infinite).ToDouble()));
    EXPECT_FALSE(Decimal(1.0).DividedBy(Decimal()).IsFinite());
    // Tiny amounts round to nothing.
    EXPECT_EQ(Decimal(5e-324).Money(), 0.0);
    EXPECT_EQ((Decimal(1e300) * Decimal(1e-300)).ToDouble(), 1.0);
}

}  // namespace
}  // namespace qv
