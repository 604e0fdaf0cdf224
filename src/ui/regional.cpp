#include "ui/regional.h"

#include <QLocale>
#include <cmath>
#include <charconv>
#include <string_view>
#include <iterator>

#include "ui/settings_copies.h"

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

double TotalAmount(const QString& text) {
    return ParseNumber(text).value_or(text.trimmed().isEmpty() ? 0 : HUGE_VAL);
}

namespace {

int MoneyDecimals(int decimals) { return decimals < 0 ? DecimalPlaces : decimals; }

// The value in the smallest unit of money, a whole number, rounded half away
// from zero on the decimal form a person sees: 2.675 is stored as
// 2.67499999..., yet it is 268 cents.
double Scale(int decimals) {
    static const double powers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    return decimals >= 0 && decimals < int(std::size(powers)) ? powers[decimals] : std::pow(10.0, decimals);
}

// Whole units of money below this are exact in a double, and so is every
// amount of that size to the unit: 2^52, some 45,035,996,273,704.96 with 2
// decimals. A sum beyond it can no longer be told to the cent.
constexpr double kExactUnits = 4503599627370496.0;

// |value| in whole units, rounded half away from zero on the shortest
// decimal form that reads back as the value: the form a person sees.
double DecimalUnits(double magnitude, int decimals) {
    char text[400];  // the fixed form of the largest double has 309 digits
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed);
    const std::string_view digits(text, size_t(written.ptr - text));
    const size_t point = std::min(digits.find('.'), digits.size());
    double units = 0;
    for (size_t i = 0; i < point; ++i) units = units * 10 + (digits[i] - '0');
    for (int i = 1; i <= decimals; ++i) {
        const size_t at = point + size_t(i);
        units = units * 10 + (at < digits.size() ? digits[at] - '0' : 0);
    }
    const size_t next = point + size_t(decimals) + 1;
    if (next < digits.size() && digits[next] >= '5') units += 1;
    return units;
}

double MoneyUnits(double value, int decimals) {
    const double scaled = std::fabs(value) * Scale(decimals);
    // Below 1e9 the decimal form keeps six places after the point, so a
    // value that is not within a millionth of a half rounds there as it
    // does here; the reports add up a year of lines through this.
    if (scaled < 1e9) {
        const double whole = std::floor(scaled), fraction = scaled - whole;
        if (std::fabs(fraction - 0.5) > 1e-6) {
            const double units = fraction > 0.5 ? whole + 1 : whole;
            return value < 0 ? -units : units;
        }
    }
    // Past the exact range no fraction is left to round.
    const double units = scaled < kExactUnits ? DecimalUnits(std::fabs(value), decimals) : std::floor(scaled + 0.5);
    return value < 0 ? -units : units;
}

}  // namespace

double RoundMoney(double value, int decimals) {
    decimals = MoneyDecimals(decimals);
    const double scale = Scale(decimals);
    // Too large to scale: no fraction is left to round, and it stays finite.
    if (!std::isfinite(value * scale)) return value;
    return MoneyUnits(value, decimals) / scale;
}

int CompareMoney(double a, double b, int decimals) {
    decimals = MoneyDecimals(decimals);
    const double x = MoneyUnits(a, decimals), y = MoneyUnits(b, decimals);
    return x < y ? -1 : (x > y ? 1 : 0);
}

namespace {

// The text of the amount rounded to whole units: below kExactUnits the
// double nearest to them lies within half a unit of them, so its fixed form
// with `decimals` decimals is exactly those units, every cent of a balance of
// 10,999,999,999,999.89 included.
QString MoneyText(const QLocale& locale, double value, int decimals) {
    decimals = MoneyDecimals(decimals);
    const double scale = Scale(decimals);
    if (!(std::fabs(value) * scale < kExactUnits)) return MoneyTooLargeText();
    const double rounded = MoneyUnits(value, decimals) / scale;
    return locale.toString(rounded == 0 ? 0.0 : rounded, 'f', decimals);  // never "-0.00"
}

}  // namespace

const QString& MoneyTooLargeText() {
    static const QString text = QStringLiteral("(too large to show)");
    return text;
}

QString FormatMoney(double value, int decimals) { return MoneyText(Regional(), value, decimals); }

QString FormatMoneyGrouped(double value, int decimals) {
    static const QLocale grouping = [] {
        QLocale l = Regional();
        l.setNumberOptions(QLocale::DefaultNumberOptions);
        return l;
    }();
    return MoneyText(grouping, value, decimals);
}

double RoundSingle(double value) { return QString::number(value, 'g', 7).toDouble(); }

double RoundQuantity(double value) { return QString::number(value, 'g', 15).toDouble(); }

std::optional<double> ParseNumber(const QString& text) { return ParseNumber(text, Regional()); }

std::optional<double> ParseNumber(const QString& text, const QLocale& locale) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    QLocale grouping = locale;
    grouping.setNumberOptions(QLocale::DefaultNumberOptions);
    std::optional<double> v = grouping.toDouble(t, &ok);
    // Qt takes "inf" and "nan" for numbers; no register does.
    if (!ok || !std::isfinite(*v)) v = ParseStoredNumber(t);
    return v;
}

std::optional<qint64> WholeNumberWithin(const QString& text, qint64 lowest, qint64 highest) {
    const std::optional<double> n = ParseNumber(text);
    if (!n) return std::nullopt;
    return WholeNumberOf(*n, lowest, highest);
}

std::optional<qint64> WholeNumberOf(double value, qint64 lowest, qint64 highest) {
    const double whole = std::nearbyint(value);  // the default rounding: halves to even
    // Written so that NaN fails too.
    if (!(whole >= double(lowest) && whole <= double(highest))) return std::nullopt;
    return qint64(whole);
}

std::optional<double> ParseStoredNumber(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);  // the C form, no grouping
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool WithinAmountLimit(double value) { return std::fabs(value) < kAmountLimit; }

std::optional<double> ParseAmount(const QString& text) {
    const std::optional<double> v = ParseNumber(text);
    if (!v || !WithinAmountLimit(*v)) return std::nullopt;
    return v;
}

QString AmountLimitText() {
    QLocale grouping = Regional();
    grouping.setNumberOptions(QLocale::DefaultNumberOptions);
    return grouping.toString(kAmountLimit, 'f', 0);
}

QString AmountLimitMessage() { return QStringLiteral("Please enter an amount below ") + AmountLimitText() + QLatin1Char('!'); }

std::optional<double> ParseMoney(const QString& text) {
    const std::optional<double> typed = ParseAmount(text);
    if (!typed) return std::nullopt;
    // 999,999,999,999.995 rounds to the limit itself.
    const double rounded = RoundMoney(*typed);
    if (!WithinAmountLimit(rounded)) return std::nullopt;
    return rounded == 0 ? 0.0 : rounded;  // never a stored -0
}

QString NumberText(double value) {
    // 15 significant digits, as a double holds a decimal; written out in
    // full where 'g' would turn to an exponent (1e+15, 1e-05), as far as the
    // digits still fit a box (below 10^21, down to 10^-7). Beyond that no
    // quantity or amount a shop means lies; the exponent form says what is
    // stored in a readable length.
    const QString general = QString::number(value, 'g', 15);
    const qsizetype e = general.indexOf(QLatin1Char('e'));
    const int exponent = e < 0 ? 0 : general.mid(e + 1).toInt();
    if (e < 0 || exponent < -7 || exponent >= 21) return Regional().toString(value, 'g', 15);
    const bool negative = general.startsWith(QLatin1Char('-'));
    QString digits = general.mid(negative ? 1 : 0, e - (negative ? 1 : 0));
    digits.remove(QLatin1Char('.'));
    // The first digit stands for 10^exponent.
    QString plain;
    if (exponent < 0) {
        plain = QStringLiteral("0") + Regional().decimalPoint() + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else {
        if (digits.size() <= exponent) digits += QString(exponent + 1 - digits.size(), QLatin1Char('0'));
        plain = digits.left(exponent + 1);
        if (digits.size() > exponent + 1) plain += Regional().decimalPoint() + digits.mid(exponent + 1);
    }
    return negative ? Regional().negativeSign() + plain : plain;
}

QString ShortDate(const QDate& date) {
    QString format = Regional().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return Regional().toString(date, format);
}

QString LongTime(const QTime& time) { return Regional().toString(time, QStringLiteral("h:mm:ss AP")); }

QString ShortTime(const QTime& time) { return Regional().toString(time, QLocale::ShortFormat); }

}  // namespace qv
