#include "discounts/coupon_rules.h"

#include <QLocale>
#include <optional>
#include <utility>

#include "ui/regional.h"

namespace qv {
namespace {

const QLocale& English() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// A date as the register writes it (its short date with a four-digit
// year), or as the database keeps it.
std::optional<QDate> ReadDate(const QString& text) {
    QString shortFormat = Regional().dateFormat(QLocale::ShortFormat);
    if (!shortFormat.contains(QLatin1String("yyyy"))) shortFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    for (const QString& format : {shortFormat, QStringLiteral("yyyy-MM-dd")}) {
        const QDate date = Regional().toDate(text, format);
        if (date.isValid()) return date;
    }
    return std::nullopt;
}

// A time as the editor writes it ("2:05 PM"), or in the register's own forms.
std::optional<QTime> ReadTime(const QString& text) {
    for (const char* format : {"h:m AP", "h:m:s AP", "H:m", "H:m:s"}) {
        const QTime time = English().toTime(text, QLatin1String(format));
        if (time.isValid()) return time;
    }
    for (QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QTime time = Regional().toTime(text, type);
        if (time.isValid()) return time;
    }
    return std::nullopt;
}

// The two ends of a range. They are joined by " - ", but a date format may
// hold dashes of its own ("dd-MM-yyyy", "yyyy-MM-dd"), so the joint is the
// first dash at which both sides read as ends; " - " is tried first.
template <typename T, typename Read>
std::optional<std::pair<T, T>> ReadRange(const QString& rule, Read read) {
    const QString text = rule.trimmed();
    QList<qsizetype> joints;
    for (qsizetype i = text.indexOf(QLatin1String(" - ")); i >= 0; i = text.indexOf(QLatin1String(" - "), i + 1))
        joints << i + 1;
    for (qsizetype i = text.indexOf(QLatin1Char('-')); i >= 0; i = text.indexOf(QLatin1Char('-'), i + 1))
        if (!joints.contains(i)) joints << i;
    for (qsizetype joint : joints) {
        const std::optional<T> first = read(text.left(joint).trimmed());
        const std::optional<T> last = read(text.mid(joint + 1).trimmed());
        if (first && last) return std::make_pair(*first, *last);
    }
    return std::nullopt;
}

}  // namespace

bool DateRuleHolds(const QString& rule, const QDate& today) {
    const auto range = ReadRange<QDate>(rule, ReadDate);
    return range && range->first <= today && today <= range->second;
}

bool DayRuleHolds(const QString& rule, const QDate& today) {
    const QString day = rule.trimmed().left(3).toUpper();
    return !day.isEmpty() && day == English().dayName(today.dayOfWeek(), QLocale::ShortFormat).toUpper();
}

bool TimeRuleHolds(const QString& rule, const QTime& now) {
    const auto range = ReadRange<QTime>(rule, ReadTime);
    // Whole seconds, as the clock is read for the rule: 2:00:00.5 PM is still 2:00:00 PM.
    const QTime second(now.hour(), now.minute(), now.second());
    return range && range->first <= second && second <= range->second;
}

}  // namespace qv
