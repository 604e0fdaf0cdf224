/*
 * Turns the words and numbers stored for a coupon line into Qt formatting values, keeping no state
 * between calls. An unmatched word falls to a default, while an unusable font, size, colour or
 * spacing gives nullopt, so a caller can leave that part of the look unset.
 */
#include "coupons/coupon_look.h"

#include <QFontDatabase>
#include <QTextCharFormat>

#include "mainscreen/register_settings.h"
#include "ui/controls.h"
#include "ui/regional.h"

namespace qv {
namespace {

// The largest font size a line takes, in points.
constexpr double kLargestSize = 1638;

}  // namespace

StyleFlags StyleOfWord(const QString& word) {
    if (word == QLatin1String("Italic")) return {false, true};
    if (word == QLatin1String("Bold")) return {true, false};
    if (word == QLatin1String("BoldItalic")) return {true, true};
    return {};
}

EffectFlags EffectOfWord(const QString& word) {
    if (word == QLatin1String("Strikethru")) return {true, false};
    if (word == QLatin1String("Underline")) return {false, true};
    return {};
}

Qt::Alignment AlignmentOfWord(const QString& word, const QString& leftWord, const QString& rightWord) {
    if (word == leftWord) return Qt::AlignLeft;
    if (word == rightWord) return Qt::AlignRight;
    return Qt::AlignHCenter;
}

// All four properties are set even when off, so merging the format also clears a bold or underline
// already there.
void SetStyleAndEffect(QTextCharFormat& format, StyleFlags style, EffectFlags effect) {
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontStrikeOut(effect.strikeOut);
    format.setFontUnderline(effect.underline);
}

std::optional<QString> InstalledFontFamily(const QString& name) {
    // The match is returned in the font database's own spelling, not the caller's.
    for (const QString& family : QFontDatabase::families())
        if (family.compare(name, Qt::CaseInsensitive) == 0) return family;
    return std::nullopt;
}

std::optional<double> LookFontSize(const QString& text) {
    const auto size = ParseNumber(text);
    return size ? LookFontSize(*size) : std::nullopt;
}

std::optional<double> LookFontSize(double points) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(points > 0 && points <= kLargestSize)) return std::nullopt;
    return points;
}

std::optional<double> BarcodeFontSize(const QString& text) {
    const auto size = ParseNumber(text);
    return LookFontSize(size ? *size : LeadingNumber(text));
}

std::optional<QColor> LookColor(const QString& text) {
    // The upper bound is white: 255 + 256 x 255 + 65536 x 255 = 16777215.
    const auto decimal = WholeNumberWithin(text, 0, 0xFFFFFF);
    if (!decimal) return std::nullopt;
    return VbColor(quint32(*decimal));
}

std::optional<int> LineSpacingTwentieths(const QString& text) {
    const auto lines = ParseNumber(text);
    if (!lines) return std::nullopt;
    // 1.25 lines gives 25; the upper bound, 1638 x 20 = 32760, keeps the cast to int lossless.
    const auto twentieths = WholeNumberOf(*lines * 20, 1, qint64(kLargestSize) * 20);
    if (!twentieths) return std::nullopt;
    return int(*twentieths);
}

}  // namespace qv
