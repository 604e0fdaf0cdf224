/*
 * Checks a coupon's price discount, percentage and line spacing against their limits, and words
 * the message that tells the user the range.
 */
#include "coupons/coupon_ranges.h"

#include "ui/regional.h"

namespace qv {
namespace {

// Written so that NaN is in no range.
bool Within(double value, double lowest, double highest) { return value >= lowest && value <= highest; }

}  // namespace

// The rounded amount is tested too, since rounding can carry one just under the limit past it.
bool PriceDiscountInRange(double amount) { return WithinAmountLimit(amount) && WithinAmountLimit(RoundMoney(amount)); }

bool PercentageInRange(double percentage) { return Within(percentage, 0, kLargestPercentage); }

bool LineSpacingInRange(double spacing) { return Within(spacing, 0, kLargestLineSpacing); }

QString RangeMessage(const QString& box, double lowest, double highest) {
    return QStringLiteral("The %1 must be a number from %2 to %3!").arg(box, NumberText(lowest), NumberText(highest));
}

}  // namespace qv
