#pragma once
// A report's date boxes and their month calendars: each calendar stays hidden
// until its Calendar button shows it, and a date clicked on it goes into its
// box as date text and hides it again. The calendar keeps its own date: a
// date typed into the box does not move it.

#include <QDate>
#include <functional>
#include <optional>
#include <utility>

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

// The period of a report's From and To boxes, both days included. When
// either box holds no date, or From comes after To, both boxes are emptied,
// the focus goes to From, the user is told why, and there is none.
std::optional<std::pair<QDate, QDate>> ReportPeriod(QLineEdit* from, QLineEdit* to);

}  // namespace qv
