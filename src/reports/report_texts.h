#pragma once
// The text forms every report shows, prints and exports: the date text and
// the amount text, and the amount text of a result box.

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace qv {

// Date text: the system's short date form with a four-digit year.
QString DateText(const QDate& date);
// A date box read back: the short form, a two-digit year, the long form or
// the stored (ISO) form, blanks around it allowed; none for any other text.
std::optional<QDate> ReadDateText(const QString& text);

// The message of a period whose From date is not before its To date (or
// comes after it), in the chosen language.
QString FromNotBeforeToMessage();

// Amount text: DecimalPlaces decimals in the regional form, rounded half
// away from zero, no currency symbol.
QString AmountText(double value);
// An amount with the currency symbol straight in front of it ("$1,234.50",
// "$-1.50"), as the reports' tables show money.
QString CurrencyText(double value);
// The amount text of a box: its text read as a number and written again;
// none when the box holds no number (an empty box, for one).
std::optional<QString> BoxAmountText(const QString& boxText);

// Stored date and time columns (ISO text) as the lists show them; a value
// that is no date or time is shown as it stands.
QString StoredDateText(const QVariant& stored);
QString StoredTimeText(const QVariant& stored);

}  // namespace qv
