#pragma once
// One coupon rule against the moment a coupon is scanned. The rules editor
// writes a range as its two ends joined by " - ", each end a date or a time
// as the register writes them, and week-days as English day names.

#include <QDate>
#include <QString>
#include <QTime>

namespace qv {

// The first day <= today <= the last day, both ends counting.
bool DateRuleHolds(const QString& rule, const QDate& today);
// The first three letters of the rule's day name are today's English
// abbreviation ("Saturday" holds on a Saturday), whatever the locale.
bool DayRuleHolds(const QString& rule, const QDate& today);
// The start <= now <= the end, to the second; a range that runs past
// midnight (start after end) never holds.
bool TimeRuleHolds(const QString& rule, const QTime& now);

}  // namespace qv
