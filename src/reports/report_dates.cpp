#include "reports/report_dates.h"

#include <QCalendarWidget>
#include <QLineEdit>

#include "platform/clock.h"
#include "reports/report_texts.h"
#include "ui/controls.h"
#include "ui/events.h"

namespace qv {

QCalendarWidget* MakeMonthView(QWidget* parent, int left, int top, int width, int height) {
    auto* calendar = new QCalendarWidget(parent);
    Place(calendar, left, top, width, height);
    calendar->setSelectedDate(Now().date());
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->hide();
    return calendar;
}

void ToggleMonthView(QCalendarWidget* calendar) {
    calendar->setVisible(calendar->isHidden());
    if (calendar->isVisible()) calendar->raise();
}

void OnDateClick(QCalendarWidget* calendar, std::function<void()> handler) {
    QObject::connect(calendar, &QCalendarWidget::clicked, calendar,
                     [handler = std::move(handler)](const QDate&) { RunHandler(handler); });
}

void TakeCalendarDate(QCalendarWidget* calendar, QLineEdit* box) {
    box->setText(DateText(calendar->selectedDate()));
    calendar->hide();
}

}  // namespace qv
