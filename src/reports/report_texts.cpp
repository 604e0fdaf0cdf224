#include "reports/report_texts.h"

#include "inventory/price_rules.h"
#include "ui/regional.h"

namespace qv {

QString DateText(const QDate& date) { return ShortDate(date); }

std::optional<QDate> ReadDateText(const QString& text) { return BoxDate(text); }

QString AmountText(double value) { return FormatMoneyGrouped(value); }

std::optional<QString> BoxAmountText(const QString& boxText) {
    const std::optional<double> n = ParseNumber(boxText);
    if (!n) return std::nullopt;
    return AmountText(*n);
}

QString StoredDateText(const QVariant& stored) {
    const QDate d = QDate::fromString(stored.toString(), Qt::ISODate);
    return d.isValid() ? ShortDate(d) : stored.toString();
}

QString StoredTimeText(const QVariant& stored) {
    const QTime t = QTime::fromString(stored.toString(), Qt::ISODate);
    return t.isValid() ? LongTime(t) : stored.toString();
}

}  // namespace qv
