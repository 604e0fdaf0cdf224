#pragma once
// The inventory's number and price rules, shared by the item editor and the
// markup calculator: what a box holding a number or a date is, and the price
// an item sells at for its supply price and markup.

#include <QDate>
#include <QString>
#include <optional>

namespace qv {

// The number a box holds under the regional settings (blanks around it, a
// sign, separators, the currency symbol, an exponent); none for any other
// text, the empty text included.
std::optional<double> BoxNumber(const QString& text);
// A count a box holds (labels, a position): its number rounded to the
// nearest whole number, halves to the even one; none for no number and for
// one outside a 16-bit whole number (-32768 to 32767).
std::optional<int> BoxCount(const QString& text);
// The date a box holds: the regional short form, a two-digit year, the
// long form or the stored (ISO) form.
std::optional<QDate> BoxDate(const QString& text);

// The supply price as the price rule takes it: a price of 0 counts as
// 0.0001, so that a zero-cost service takes its whole price from its markup.
double RuleSupply(double supply);
// supply + supply x markup / 100, on the decimals of both, rounded to money
// as a line rings it up: 0.85 at 10 % sells at 0.94.
double FinalPrice(double supply, double markup);
// (final - supply) x 100 / supply: the markup that gives `final` back.
double MarkupFor(double supply, double finalPrice);

// A computed price or markup as the editor's boxes show it: DecimalPlaces
// decimals, rounded half away from zero, with the regional grouping.
QString PriceText(double value);
// A markup in its general form: at most seven significant digits, the
// regional decimal point, no grouping, no trailing zeros.
QString GeneralText(double value);

// A stored number or date as a box shows it ("2.5", "35", the short date).
QString StoredText(const class QVariant& value);
// A stored number: the field's number, or the number a text field holds
// (an imported row may hold one as text); none for Null or any other text.
std::optional<double> StoredNumber(const class QVariant& value);

}  // namespace qv
