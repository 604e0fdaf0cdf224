// Money rounding and number texts.

#include "ui/regional.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <optional>

#include "ui/settings_copies.h"

namespace qv {
namespace {

TEST(Regional, MoneyRoundsHalfAwayFromZeroOnItsDecimalForm) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {2.675, 2, "2.68"},   {1.005, 2, "1.01"},           {-2.675, 2, "-2.68"}, {0.125, 2, "0.13"}, {2.5, 0, "3"},
        {1.0005, 3, "1.001"}, {123456.785, 2, "123456.79"}, {-0.004, 2, "0.00"},  {10, 3, "10.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatMoney(c.value, c.decimals), c.text) << c.value;
    DecimalPlaces = 3;
    EXPECT_EQ(FormatMoney(1.2), "1.200");
    DecimalPlaces = 2;
}

// Money as people read it: the same rounding, with the regional grouping;
// the one reader takes it back whole.
TEST(Regional, GroupedMoneyRoundsLikeThePlainFormAndReadsBack) {
    struct Case {
        double value;
        int decimals;
        const char* grouped;
        const char* plain;
    };
    const Case cases[] = {
        {1234.5, 2, "1,234.50", "1234.50"},
        {999.995, 2, "1,000.00", "1000.00"},  // rounding carries into a new group
        {-1234567.891, 2, "-1,234,567.89", "-1234567.89"},
        {1234.5, 3, "1,234.500", "1234.500"},
        {999.99, 2, "999.99", "999.99"},
        {-0.004, 2, "0.00", "0.00"},  // never "-0.00"
        {123456789012.345, 2, "123,456,789,012.35", "123456789012.35"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatMoneyGrouped(c.value, c.decimals), c.grouped) << c.value;
        EXPECT_EQ(FormatMoney(c.value, c.decimals), c.plain) << c.value;
        EXPECT_EQ(ParseNumber(c.grouped), RoundMoney(c.value, c.decimals)) << c.grouped;
    }
    DecimalPlaces = 3;
    EXPECT_EQ(FormatMoneyGrouped(1234.5678), "1,234.568");
    DecimalPlaces = 2;
}

TEST(Regional, NumbersReadAndWriteInTheirPlainForm) {
    EXPECT_EQ(NumberText(2.0), "2");
    EXPECT_EQ(NumberText(0.1 + 0.2), "0.3");  // no binary noise
    EXPECT_EQ(NumberText(123456.78), "123456.78");
    EXPECT_EQ(NumberText(RoundQuantity(10 - 0.1 - 0.1 - 0.1)), "9.7");
    // No exponent for any number a box can show; past 10^21 or below 10^-7
    // the exponent form keeps the text short.
    const struct {
        double value;
        const char* text;
    } plain[] = {{1e6, "1000000"},          {0.001, "0.001"},   {1e-5, "0.00001"},
                 {-2.5e-7, "-0.00000025"},  {1e15, "1000000000000000"}, {-1.5e20, "-150000000000000000000"},
                 {123456789012345678.0, "123456789012346000"}, {1e-7, "0.0000001"},
                 {1e21, "1E+21"}, {-1e308, "-1E+308"}, {1.5e-8, "1.5E-08"}};
    for (const auto& p : plain) EXPECT_EQ(NumberText(p.value), p.text) << p.value;
    EXPECT_EQ(RoundQuantity(10 - 0.1 - 0.1 - 0.1), 9.7);
    EXPECT_EQ(ParseNumber(" 3 "), 3.0);
    EXPECT_EQ(ParseNumber("1.5"), 1.5);
    EXPECT_FALSE(ParseNumber("abc").has_value());
    EXPECT_FALSE(ParseNumber("").has_value());
}

// Every screen reads typed and stored numbers through this one reader: only
// finite numbers in the regional form (grouping allowed) or the plain form.
TEST(Regional, TheReaderTakesOnlyFiniteNumbers) {
    const QLocale us(QLocale::English, QLocale::UnitedStates), de(QLocale::German, QLocale::Germany);
    struct Case {
        const char* text;
        std::optional<double> us, de;
    };
    const std::optional<double> none;
    const Case cases[] = {
        {"1,234.50", 1234.5, none},
        {"1.234,50", none, 1234.5},
        {"1234.50", 1234.5, 1234.5},  // the plain form, as the program stores it
        {"1234,50", none, 1234.5},
        {" -12.5 ", -12.5, -12.5},
        {"1,234,567.89", 1234567.89, none},
        {"1.234", 1.234, 1234},  // the regional form comes first
        {"12,34.5", none, none},  // grouping in the wrong places
        {"0.1", 0.1, 0.1},
        {"2.5e3", 2500, 2500},  // an exponent is a number too
        {"1e308", 1e308, 1e308},
        {"1e309", none, none},  // too large for a double
        {"-1e309", none, none},
        {"inf", none, none},
        {"-inf", none, none},
        {"+inf", none, none},
        {"INF", none, none},
        {"nan", none, none},
        {"NaN", none, none},
        {"-nan", none, none},
        {"infinity", none, none},
        {"Infinity", none, none},
        {"1/0", none, none},
        {"", none, none},
        {"   ", none, none},
        {"abc", none, none},
        {"12abc", none, none},
        {"1 234", none, none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseNumber(c.text, us), c.us) << "en_US " << c.text;
        EXPECT_EQ(ParseNumber(c.text, de), c.de) << "de_DE " << c.text;
    }
    const QString huge(400, QLatin1Char('9'));
    EXPECT_FALSE(ParseNumber(huge, us).has_value());
}

// Stored numbers are read in the plain form whatever the regional settings.
TEST(Regional, StoredNumbersAreReadInThePlainForm) {
    EXPECT_EQ(ParseStoredNumber("123456.78"), 123456.78);
    EXPECT_EQ(ParseStoredNumber(" 1e-05 "), 1e-05);
    EXPECT_EQ(ParseStoredNumber("1.234"), 1.234);  // never grouping
    for (const char* text : {"1,234.5", "inf", "nan", "-inf", "1e309", "", "x"})
        EXPECT_FALSE(ParseStoredNumber(text).has_value()) << text;
}

// Amounts are compared in whole cents (thousandths with 3 decimals), as
// they are shown.
TEST(Regional, AmountsCompareInTheirSmallestUnit) {
    struct Case {
        double a, b;
        int decimals, order;
    };
    const Case cases[] = {
        {10.00 + 5.95, 15.95, 2, 0},
        {float(10.00) + float(5.95), 15.95, 2, 0},  // single-precision noise is below a cent
        {0.1 + 0.2, 0.3, 2, 0},
        {15.95, 15.96, 2, -1},
        {15.96, 15.95, 2, 1},
        {2.675, 2.68, 2, 0},  // rounded half away from zero, as shown
        {-2.675, -2.68, 2, 0},
        {1.0005, 1.001, 3, 0},
        {1.0004, 1.001, 3, -1},
        {123456.78, 123456.78 + 1e-9, 2, 0},
        {123456.78, 123456.8, 2, -1},
        {0, -0.004, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareMoney(c.a, c.b, c.decimals), c.order) << c.a << " vs " << c.b << " to " << c.decimals;
    DecimalPlaces = 3;
    EXPECT_EQ(CompareMoney(15.9506, 15.95), 1);
    DecimalPlaces = 2;
    EXPECT_EQ(CompareMoney(15.9506, 15.95), 0);
}

// Every amount rounds as its decimal form reads: a half cent away from
// zero, whatever the binary value holds, and anything else to the nearest.
TEST(Regional, AmountsRoundAsTheyRead) {
    for (int cents = -200000; cents <= 200000; cents += 7) {
        const double half = (cents + (cents < 0 ? -0.5 : 0.5)) / 100;
        const double away = (cents + (cents < 0 ? -1 : 1)) / 100.0;
        ASSERT_EQ(RoundMoney(half, 2), away) << half;
        ASSERT_EQ(RoundMoney(cents / 100.0 + 0.0049, 2), cents / 100.0) << cents;
        ASSERT_EQ(RoundMoney(cents / 100.0 - 0.0049, 2), cents / 100.0) << cents;
        ASSERT_EQ(RoundMoney((cents + 0.5) / 1000, 3), (cents + (cents < 0 ? 0 : 1)) / 1000.0) << cents;
    }
}

// A money text is made from the amount's whole units, not from 15
// significant digits: every cent of a balance of ten million millions
// shows, and the text reads back as that exact decimal. Past what a double
// holds to the unit, the text says so.
TEST(Regional, MoneyTextsAreExactToTheUnitAtAnySizeASumReaches) {
    double twelveDeposits = 0;
    for (int i = 0; i < 12; ++i) twelveDeposits += 999999999999.99;
    const struct {
        const char* name;
        double value;
        int decimals;
        const char* grouped;  // the plain form is the same without the commas
    } cases[] = {
        {"the largest amount a box takes", 999999999999.99, 2, "999,999,999,999.99"},
        {"1e12 and a cent", 1e12 + 0.01, 2, "1,000,000,000,000.01"},
        {"1e13 and a cent", 1e13 + 0.01, 2, "10,000,000,000,000.01"},
        {"1e13 less a cent", -(1e13 - 0.01), 2, "-9,999,999,999,999.99"},
        {"twelve deposits of the largest amount", twelveDeposits, 2, "11,999,999,999,999.88"},
        {"and a withdrawal of a cent", twelveDeposits - 0.01, 2, "11,999,999,999,999.87"},
        {"a half cent at 1e12 rounds away from zero", 1000000000000.005, 2, "1,000,000,000,000.01"},
        {"as it reads, whatever the binary value", -123456789.675, 2, "-123,456,789.68"},
        {"the largest exact amount with 2 decimals", 45035996273704.95, 2, "45,035,996,273,704.95"},
        {"a cent more", 45035996273704.96, 2, "(too large to show)"},
        {"1e15", 1e15, 2, "(too large to show)"},
        {"1e308", -1e308, 2, "(too large to show)"},
        {"1e12 with 3 decimals", 1e12 + 0.001, 3, "1,000,000,000,000.001"},
        {"two of the largest amount, 3 decimals", 999999999999.999 * 2, 3, "1,999,999,999,999.998"},
        {"the largest exact amount with 3 decimals", 4503599627370.495, 3, "4,503,599,627,370.495"},
        {"1e13 with 3 decimals", 1e13, 3, "(too large to show)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString grouped = QString::fromLatin1(c.grouped);
        EXPECT_EQ(FormatMoneyGrouped(c.value, c.decimals), grouped);
        EXPECT_EQ(FormatMoney(c.value, c.decimals), QString(grouped).remove(','));
        if (grouped != MoneyTooLargeText()) {
            // Read back, the text is the amount rounded, to the unit.
            EXPECT_EQ(CompareMoney(*ParseNumber(grouped), c.value, c.decimals), 0);
            EXPECT_EQ(FormatMoneyGrouped(*ParseNumber(grouped), c.decimals), grouped);
        }
    }
}

// Rounding never turns a finite amount into an infinite one.
TEST(Regional, HugeAmountsStayFinite) {
    EXPECT_EQ(RoundMoney(1e308), 1e308);
    EXPECT_EQ(RoundMoney(-1e308, 3), -1e308);
    EXPECT_EQ(FormatMoney(123456789012.345), "123456789012.35");
}

}  // namespace
}  // namespace qv
