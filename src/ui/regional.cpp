#include "ui/regional.h"

#include <QLocale>
#include <cmath>
#include <cstdio>

#include "ui/globals.h"

namespace qv {

const QLocale& Regional() {
    static const QLocale locale = [] {
        QLocale l = QLocale::system();
        if (l.language() == QLocale::C) l = QLocale(QLocale::English, QLocale::UnitedStates);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale;
}

double MoneyAmount(const QString& text) { return RoundMoney(ParseNumber(text).value_or(0)); }

double RoundMoney(double value, int decimals) {
    if (decimals < 0) decimals = DecimalPlaces;
    const double scale = std::pow(10.0, decimals);
    // Rounded on the decimal form a person sees: 2.675 is stored as
    // 2.67499999..., yet it is 2.68.
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", std::fabs(value) * scale);
    const double rounded = std::floor(std::strtod(text, nullptr) + 0.5) / scale;
    return value < 0 ? -rounded : rounded;
}

QString FormatMoney(double value, int decimals) {
    if (decimals < 0) decimals = DecimalPlaces;
    const double rounded = RoundMoney(value, decimals);
    return Regional().toString(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

double RoundSingle(double value) { return QString::number(value, 'g', 7).toDouble(); }

std::optional<double> ParseNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    QLocale grouping = Regional();
    grouping.setNumberOptions(QLocale::DefaultNumberOptions);
    double v = grouping.toDouble(t, &ok);
    if (ok) return v;
    v = QLocale::c().toDouble(t, &ok);  // a number written the plain way
    if (ok) return v;
    return std::nullopt;
}

QString NumberText(double value) {
    QString s = Regional().toString(RoundSingle(value), 'g', 15);
    return s;
}

QString ShortDate(const QDate& date) {
    QString format = Regional().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return Regional().toString(date, format);
}

QString LongTime(const QTime& time) { return Regional().toString(time, QStringLiteral("h:mm:ss AP")); }

}  // namespace qv
