/*
 * Gives the reports their date, time and amount texts by handing the work to the regional and
 * price helpers. Reading back returns an empty optional when a box's text does not parse, so a
 * caller must check before using the result.
 */
#include "reports/report_texts.h"

#include <QStringList>

#include "inventory/price_rules.h"
#include "ui/phrases.h"
#include "ui/regional.h"
#include "ui/settings_copies.h"

namespace qv {

QString DateText(const QDate& date) { return ShortDate(date); }

std::optional<QDate> ReadDateText(const QString& text) { return BoxDate(text); }

QString FromNotBeforeToMessage() {
    if (LanguageIsEnglish()) return QStringLiteral("Please make sure \"from date\" is earlier date than \"to date\"");
    // In another language the sentence is put together from four phrases, and their order here is
    // its word order.
    return QStringList{Phrase(QStringLiteral("Pl_ItoPl.PMS")), Phrase(QStringLiteral("FtoH.fromdate")),
                       Phrase(QStringLiteral("I.IEDT")), Phrase(QStringLiteral("TitoT.TD"))}
        .join(QLatin1Char(' '));
}

QString AmountText(double value) { return FormatMoneyGrouped(value); }

QString CurrencyText(double value) { return CurrencySymbol + AmountText(value); }

std::optional<QString> BoxAmountText(const QString& boxText) {
    const std::optional<double> n = ParseNumber(boxText);
    if (!n) return std::nullopt;
    return AmountText(*n);
}

QString StoredDateText(const QVariant& stored) {
    // A text in ISO form that names no real day, such as 2023-02-30, is invalid too and is shown
    // as stored.
    const QDate d = QDate::fromString(stored.toString(), Qt::ISODate);
    return d.isValid() ? ShortDate(d) : stored.toString();
}

QString StoredTimeText(const QVariant& stored) {
    const QTime t = QTime::fromString(stored.toString(), Qt::ISODate);
    return t.isValid() ? LongTime(t) : stored.toString();
}

}  // namespace qv
