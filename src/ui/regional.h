#pragma once
// Numbers, money, dates and times as text: one regional object for the whole
// program. It follows the system's locale, or en_US when the system has none
// (C/POSIX). Short dates always carry a four-digit year.

#include <QDate>
#include <QLocale>
#include <QString>
#include <cmath>
#include <optional>

namespace qv {

// The locale every text of the program is made with.
const QLocale& Regional();

// Money is computed in double and rounded half away from zero on its decimal
// form to DecimalPlaces decimals (2.675 is 2.68, not 2.67 as binary
// rounding would give).
double RoundMoney(double value, int decimals = -1);
// Money as a box shows it, read the regional way and rounded; 0 when the
// text is not a number.
double MoneyAmount(const QString& text);
// A total a box shows, to add to: 0 for an empty box; for a text that is no
// amount (a total too large to show) infinity, so that whatever is added to
// it stays too large to show and is never taken for a total.
double TotalAmount(const QString& text);
// Two amounts compared in the smallest unit of money, cents (thousandths
// with 3 decimals), each rounded as it is shown: -1, 0 or 1. 10.00 + 5.95
// and 15.95 are the same amount, whatever binary fractions hold them.
int CompareMoney(double a, double b, int decimals = -1);
// Money in its plain form: DecimalPlaces decimals, the regional decimal
// point, no group separators ("1234.50"). For texts that are read back as
// they stand: stored amounts, amounts handed to other programs, and the
// places where a screen shows money without grouping.
QString FormatMoney(double value, int decimals = -1);
// Money as people read it: the same amount with the regional digit grouping
// ("1,234.50" in en_US, "1.234,50" in de_DE). The totals, the tender, the
// receipts and the reports show it; ParseNumber reads it back.
QString FormatMoneyGrouped(double value, int decimals = -1);
// Both forms are exact to the last decimal for every amount up to some 45
// million millions (4.5 million millions with 3 decimals), far beyond any sum
// of accepted amounts a shop reaches; past that a double no longer holds the
// amount to the cent, and the text says so instead of showing a wrong figure:
const QString& MoneyTooLargeText();

// Tax rates are stored to 7 significant digits, as invoices have always
// held them. Never money or quantities.
double RoundSingle(double value);
// A quantity or stock after arithmetic, kept to the 15 significant digits of
// its decimal form: 10 - 0.1 - 0.1 - 0.1 is 9.7, not 9.700000000000001.
double RoundQuantity(double value);

// The one reader of numbers typed, shown or read from files: the regional
// form with or without its grouping ("1,234.50" in en_US, "1.234,50" in
// de_DE) or the plain form the program stores ("1234.5"), blanks around it
// allowed. Only finite numbers count: "inf", "nan", "infinity", "1e309"
// (too large for a double), "", "abc" are none.
std::optional<double> ParseNumber(const QString& text);
std::optional<double> ParseNumber(const QString& text, const QLocale& locale);
// A number in the plain form the program stores ("12.5", "-3", "1e-05"),
// whatever the regional settings; none when it is not a finite number.
std::optional<double> ParseStoredNumber(const QString& text);

// Amounts of money a shop can mean: below a million millions either way,
// where every cent (every thousandth) is still exact and an amount shows as
// its digits, not as "1E+20". Pay rates, deductions and commissions are
// typed and paid within it.
inline constexpr double kAmountLimit = 1e12;
bool WithinAmountLimit(double value);
// A typed amount: a number the one reader takes, within the limit.
std::optional<double> ParseAmount(const QString& text);
// The limit as a message names it, with digit grouping: "1,000,000,000,000".
QString AmountLimitText();
// "Please enter an amount below 1,000,000,000,000!"
QString AmountLimitMessage();
// A typed amount of money as it is stored: the number the one reader takes,
// rounded to DecimalPlaces decimals the way it is shown, and within the
// limit once rounded. A withdrawal typed as 0.005 is one of 0.01 in its row,
// in the balance and in every total alike. Not for what is kept with more
// decimals on purpose (supply prices, tax rates, quantities).
std::optional<double> ParseMoney(const QString& text);

// A typed number brought to a whole one: the nearest, a half going to the
// even neighbour ("2.5" is 2, "3.5" is 4); none when the text is no number
// or the whole number lies outside lowest..highest.
std::optional<qint64> WholeNumberWithin(const QString& text, qint64 lowest, qint64 highest);
// The same for a number: none when it is not finite or its whole number lies
// outside lowest..highest. Every double brought to an integer type passes
// here or through a bound of its own first.
std::optional<qint64> WholeNumberOf(double value, qint64 lowest, qint64 highest);

// A number in its plain text form: "2", not "2.0"; "0.5"; regional point;
// up to 15 significant digits.
QString NumberText(double value);

// Dates and times as the screens show them.
QString ShortDate(const QDate& date);
QString LongTime(const QTime& time);  // "h:mm:ss AP"
QString ShortTime(const QTime& time);  // the regional short form: "6:05 PM" in en_US

}  // namespace qv
