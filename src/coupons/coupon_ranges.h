#pragma once
// The numbers of a coupon that reach a sale or lay out a printout, and the
// ranges they are taken in: by the designer and the printing screen when
// they are typed, and by the register and the printing when a stored coupon
// is read back (a row written by another tool or an older file may hold
// anything).

#include <QString>

namespace qv {

// A price discount: an amount below the amount limit either way, once it is
// rounded to DecimalPlaces as the sale will show it.
bool PriceDiscountInRange(double amount);
// A percentage discount: 0 to 100. More would give back more than the
// ticket holds; less would add to it.
inline constexpr double kLargestPercentage = 100;
bool PercentageInRange(double percentage);

// A line's spacing: 0 to 72, an inch at most below the line in the printed
// column (points) and 72 lines in the preview. Less would print the next
// line over this one.
inline constexpr double kLargestLineSpacing = 72;
bool LineSpacingInRange(double spacing);
// The room left above each coupon of the printed column, in tens of twips:
// 0 to 144, an inch at most.
inline constexpr double kLargestCouponSpacing = 144;
// Copies of one coupon in a print: 0 to 1,000, some thirty-four sheets of
// 5160 labels. A print of more would hold the register for minutes.
inline constexpr int kMostCopies = 1000;

// "The Line Spacing must be a number from 0 to 72!": the message of a box
// that holds a number outside its range, naming the box.
QString RangeMessage(const QString& box, double lowest, double highest);

}  // namespace qv
