#pragma once
// Numbers, money, dates and times as text: one regional object for the whole
// program. It follows the system's locale, or en_US when the system has none
// (C/POSIX). Short dates always carry a four-digit year.

#include <QDate>
#include <QLocale>
#include <QString>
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
// Money as the screens and tables show it: DecimalPlaces decimals, the
// regional decimal point, no group separators ("1234.50").
QString FormatMoney(double value, int decimals = -1);

// Values computed in single precision (quantities, rates) are kept to 7
// significant digits.
double RoundSingle(double value);

// A number typed or stored as text, read the regional way ("2", "1.5",
// " 3 ", "1,234.50" in en_US); none when the text is not a number.
std::optional<double> ParseNumber(const QString& text);

// A number in its plain text form: "2", not "2.0"; "0.5"; regional point.
QString NumberText(double value);

// Dates and times as the screens show them.
QString ShortDate(const QDate& date);
QString LongTime(const QTime& time);  // "h:mm:ss AP"

}  // namespace qv
