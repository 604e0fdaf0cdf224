#pragma once
// "Now" for the whole program: the system clock, or a time a test has set.

#include <QDateTime>

namespace qv {

QDateTime Now();
// Tests fix the clock; an invalid time gives the system clock back.
void SetNow(const QDateTime& now);

}  // namespace qv
