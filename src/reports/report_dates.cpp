#include "reports/report_dates.h"

#include <QCalendarWidget>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStringList>
#include <QTextCharFormat>
#include <algorithm>

#include "platform/clock.h"
#include "reports/report_texts.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {
namespace {

// The weekday headings whole ("Mon", never "M..."): the short names in the
// largest font, down from the calendar's own, in which the widest fits a
// column; where even a small font does not fit, their first letters.
void FitWeekdayHeadings(QCalendarWidget* calendar) {
    constexpr int kCellPadding = 6;  // pixels a cell keeps around its text
    constexpr int kSmallest = 8;     // pixels: smaller is not read at a till
    const double column = calendar->width() / 7.0 - kCellPadding;
    QStringList names;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) names << calendar->locale().dayName(day, QLocale::ShortFormat);
    const auto widest = [&names](const QFont& font) {
        const QFontMetricsF metrics(font);
        double w = 0;
        for (const QString& name : names) w = std::max(w, metrics.horizontalAdvance(name));
        return w;
    };
    QFont font = calendar->font();
    font.setPixelSize(QFontInfo(font).pixelSize());
    while (widest(font) > column && font.pixelSize() > kSmallest) font.setPixelSize(font.pixelSize() - 1);
    if (widest(font) > column) {
        calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
        return;
    }
    QTextCharFormat format = calendar->headerTextFormat();
    format.setFont(font);
    calendar->setHeaderTextFormat(format);
}

}  // namespace

QCalendarWidget* MakeMonthView(QWidget* parent, int left, int top, int width, int height) {
    auto* calendar = new QCalendarWidget(parent);
    Place(calendar, left, top, width, height);
    calendar->setSelectedDate(Now().date());
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    FitWeekdayHeadings(calendar);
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

namespace {

void RefusePeriod(QLineEdit* from, QLineEdit* to, const QString& message) {
    from->clear();
    to->clear();
    from->setFocus();
    MsgBox(message, vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
}

}  // namespace

std::optional<std::pair<QDate, QDate>> ReportPeriod(QLineEdit* from, QLineEdit* to) {
    const std::optional<QDate> first = ReadDateText(from->text()), last = ReadDateText(to->text());
    if (!first || !last) {
        RefusePeriod(from, to,
                     Tr(QStringLiteral("Please input proper dates in the date boxes"), QStringLiteral("Pl_ItoPl.PIAPD")));
        return std::nullopt;
    }
    if (*first > *last) {
        RefusePeriod(from, to, FromNotBeforeToMessage());
        return std::nullopt;
    }
    // The boxes show the days as they were read ("2026-12-17 12:00" is
    // 12/17/2026), and the printed period says so too.
    from->setText(DateText(*first));
    to->setText(DateText(*last));
    return std::make_pair(*first, *last);
}

}  // namespace qv
