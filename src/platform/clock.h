#pragma once
// "Now" for the whole program: the system clock, or a time a test has set.
// And the moments a wall-clock time stands for in the shop's time zone (the
// system's), so that durations between stored times count the minutes that
// really passed, also across a clock change.

#include <QDateTime>
#include <QList>
#include <QTimeZone>

namespace qv {

QDateTime Now();
// Tests fix the clock; an invalid time gives the system clock back.
void SetNow(const QDateTime& now);

// The system's time zone as it is now (a TZ set since the start included).
QTimeZone ShopTimeZone();

// The moments (seconds since the epoch) at which the shop's clock showed
// `time` on `day`, earlier first: one on most days, two in the hour the
// clocks go back. A time the clocks skipped going forward is taken as the
// clock before the change would have shown it (2:30 is then 3:30 of the
// new time).
QList<qint64> WallClockMoments(const QDate& day, const QTime& time, const QTimeZone& zone = ShopTimeZone());

}  // namespace qv
