// Money rounding and number texts.

#include "ui/regional.h"

#include <gtest/gtest.h>

#include "ui/globals.h"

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

TEST(Regional, NumbersReadAndWriteInTheirPlainForm) {
    EXPECT_EQ(NumberText(2.0), "2");
    EXPECT_EQ(NumberText(0.1f), "0.1");
    EXPECT_EQ(ParseNumber(" 3 "), 3.0);
    EXPECT_EQ(ParseNumber("1.5"), 1.5);
    EXPECT_FALSE(ParseNumber("abc").has_value());
    EXPECT_FALSE(ParseNumber("").has_value());
}

}  // namespace
}  // namespace qv
