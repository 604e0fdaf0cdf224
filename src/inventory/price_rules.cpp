#include "inventory/price_rules.h"

#include <QLocale>
#include <QTime>
#include <QVariant>
#include <cmath>

#include "ui/decimal.h"
#include "ui/regional.h"
#include "ui/settings_copies.h"

namespace qv {

std::optional<double> BoxNumber(const QString& text) {
    if (auto v = ParseNumber(text)) return v;
    const QString symbol = CurrencySymbol.trimmed();
    if (symbol.isEmpty() || !text.contains(symbol)) return std::nullopt;
    // The symbol may stand before or after the number, inside a sign.
    QString bare = text;
    bare.remove(symbol);
    if (bare.trimmed().isEmpty()) return std::nullopt;
    return ParseNumber(bare);
}

std::optional<int> BoxCount(const QString& text) {
    const auto n = BoxNumber(text);
    if (!n) return std::nullopt;
    const auto whole = WholeNumberOf(*n, -32768, 32767);
    if (!whole) return std::nullopt;
    return int(*whole);
}

std::optional<QDate> BoxDate(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    const QLocale& loc = Regional();
    QString shortFormat = loc.dateFormat(QLocale::ShortFormat);
    QString twoDigit = shortFormat;
    if (!shortFormat.contains(QLatin1String("yyyy"))) {
        shortFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    } else {
        twoDigit.replace(QLatin1String("yyyy"), QLatin1String("yy"));
    }
    for (const QString& format : {shortFormat, twoDigit, loc.dateFormat(QLocale::LongFormat)}) {
        QDate d = loc.toDate(t, format);
        if (!d.isValid()) continue;
        // A two-digit year is read in the window the register has always
        // used: 00-29 this century, 30-99 the last.
        if (format == twoDigit && d.year() < 1930) d = d.addYears(100);
        return d;
    }
    // The stored form, alone or with the time of day a date column or
    // another program may add to it ("2026-12-17 00:00:00"); nothing else
    // may follow the date.
    const QDate iso = QDate::fromString(t.left(10), Qt::ISODate);
    if (!iso.isValid()) return std::nullopt;
    if (t.size() == 10) return iso;
    const bool timeOfDay = (t.at(10) == QLatin1Char(' ') || t.at(10) == QLatin1Char('T')) &&
                           QTime::fromString(t.mid(11), Qt::ISODate).isValid();
    return timeOfDay ? std::optional<QDate>(iso) : std::nullopt;
}

double RuleSupply(double supply) { return supply == 0 ? 0.0001 : supply; }

double FinalPrice(double supply, double markup) {
    const Decimal s(RuleSupply(supply));
    return (s + s.Percent(markup)).Money();
}

double MarkupFor(double supply, double finalPrice) {
    const double s = RuleSupply(supply);
    return (finalPrice - s) * 100 / s;
}

QString PriceText(double value) { return FormatMoneyGrouped(value); }

QString GeneralText(double value) {
    QString s = QString::number(value, 'g', 7);
    // 'g' writes seven digits in exponent form from ten million on; the
    // general form keeps plain digits while they fit.
    if (s.contains(QLatin1Char('e')) && std::abs(value) < 1e15) s = QString::number(value, 'f', 0);
    return s.replace(QLatin1Char('.'), Regional().decimalPoint());
}

QString StoredText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QString(QLatin1String(""));
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong) return NumberText(value.toDouble());
    const QString text = value.toString();
    // Dates are stored in their ISO form and shown in the short form.
    if (text.size() == 10 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-')) {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        if (d.isValid()) return ShortDate(d);
    }
    return text;
}

std::optional<double> StoredNumber(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong ||
        value.typeId() == QMetaType::Int) {
        const double n = value.toDouble();
        if (std::isfinite(n)) return n;
        return std::nullopt;
    }
    return BoxNumber(value.toString());
}

}  // namespace qv
