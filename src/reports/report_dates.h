#pragma once
// A report's date boxes and their month calendars: each calendar stays hidden
// until its Calendar button shows it, and a date clicked on it goes into its
// box as date text and hides it again. The calendar keeps its own date: a
// date typed into the box does not move it.

#include <functional>

class QCalendarWidget;
class QLineEdit;
class QWidget;

namespace qv {

// A month calendar placed in twips, hidden, showing today's month.
QCalendarWidget* MakeMonthView(QWidget* parent, int left, int top, int width, int height);
// A Calendar button's click: shown when hidden, hidden when shown.
void ToggleMonthView(QCalendarWidget* calendar);
// `handler` runs when a date is clicked on the calendar (its DateClick).
void OnDateClick(QCalendarWidget* calendar, std::function<void()> handler);
// The DateClick of a date box's calendar: its date into the box, the
// calendar hidden.
void TakeCalendarDate(QCalendarWidget* calendar, QLineEdit* box);

}  // namespace qv
