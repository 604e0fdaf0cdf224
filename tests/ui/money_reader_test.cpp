// The reader of typed money: the amount as it is stored and shown.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "ui/regional.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// ParseMoney is given no number of decimals, so each row sets DecimalPlaces first: "1234.5675" is
// stored as 1234.568 with 3 and as 1234.57 with 2. The limit applies after rounding:
// 999999999999.994 becomes .99 and is taken, while .995 would become 1e12 and is refused.
TEST(MoneyReader, AnAmountIsTakenRoundedAsItIsShown) {
    const struct {
        const char* typed;
        int decimals;
        std::optional<double> stored;
    } cases[] = {
        {"0.005", 2, 0.01},
        {"-0.005", 2, -0.01},
        {"0.004", 2, 0.0},
        {"-0.004", 2, 0.0},  // never -0
        {"1234.5675", 3, 1234.568},
        {"1234.5675", 2, 1234.57},
        {"1,234.565", 2, 1234.57},
        {" 12.5 ", 2, 12.5},
        {"999,999,999,999.99", 2, 999999999999.99},
        {"999999999999.994", 2, 999999999999.99},
        // Rounded, it would be the limit itself.
        {"999999999999.995", 2, std::nullopt},
        {"999999999999.9995", 3, std::nullopt},
        {"-999999999999.995", 2, std::nullopt},
        {"1e12", 2, std::nullopt},
        {"1e308", 2, std::nullopt},
        {"inf", 2, std::nullopt},
        {"nan", 2, std::nullopt},
        {"", 2, std::nullopt},
        {"abc", 2, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        DecimalPlaces = c.decimals;
        const std::optional<double> stored = ParseMoney(QString::fromUtf8(c.typed));
        EXPECT_EQ(stored, c.stored);
        if (stored) {
            // -0.0 compares equal to 0.0, so the comparison above cannot tell them apart; only the
            // sign bit does.
            EXPECT_FALSE(std::signbit(*stored) && *stored == 0);
        }
    }
    // The setting is shared by the whole program, so later tests would round to 3 decimals if it
    // were left so.
    DecimalPlaces = 2;
}

// What the reader stores shows as it was stored and reads back unchanged.
TEST(MoneyReader, TheStoredAmountShowsAndReadsBackAsItself) {
    for (int decimals : {2, 3}) {
        DecimalPlaces = decimals;
        for (const char* typed : {"0.005", "2.675", "1234.5675", "-98765432109.8765", "0.0004999"}) {
            SCOPED_TRACE(typed);
            const double stored = *ParseMoney(QString::fromUtf8(typed));
            EXPECT_EQ(RoundMoney(stored), stored);
            // The text read back has grouping: with 2 decimals "1234.5675" is stored as 1234.57,
            // shown as "1,234.57" and must be read as 1234.57 again.
            EXPECT_EQ(ParseMoney(FormatMoneyGrouped(stored)), stored);
        }
    }
    DecimalPlaces = 2;
}

}  // namespace
}  // namespace qv
