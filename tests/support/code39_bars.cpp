/*
 * Turns printed bars back into text so that tests can compare them. Both decoders reduce their
 * input to one list of alternating bar and space widths, one from rectangles and the other from
 * runs of pixels in an image row. They share the step that reads the widths, which only compares
 * them with each other, so twips and dots work alike.
 */
#include "support/code39_bars.h"

#include <gtest/gtest.h>

#include <QMap>
#include <algorithm>

#include "platform/code39.h"

namespace qv::test {
namespace {

// Bars and spaces by their widths, from the first bar on.
QString DecodeWidths(const QList<double>& widths) {
    static const QMap<QString, QChar> table = {
        {"000110100", '0'}, {"100100001", '1'}, {"001100001", '2'}, {"101100000", '3'}, {"000110001", '4'},
        {"100110000", '5'}, {"001110000", '6'}, {"000100101", '7'}, {"100100100", '8'}, {"001100100", '9'},
        {"010010100", '*'},
    };
    if (widths.isEmpty()) return {};
    // Halfway between the extremes: widths of 20 and 50 give 35, so 50 reads as '1' and 20 as '0'.
    // If the widths are equal, every element reads as '0', which matches no entry and gives "?".
    const double threshold =
        (*std::min_element(widths.begin(), widths.end()) + *std::max_element(widths.begin(), widths.end())) / 2;
    QString text;
    // Steps by ten to skip the gap after each character: 29 widths give characters at 0, 10 and
    // 20. A last group of fewer than nine is dropped.
    for (qsizetype start = 0; start + 9 <= widths.size(); start += 10) {
        QString pattern;
        for (qsizetype i = start; i < start + 9; ++i) pattern += widths[i] > threshold ? '1' : '0';
        text += table.value(pattern, '?');
    }
    return text;
}

}  // namespace

QString DecodeCode39(QList<PrintedRect> bars) {
    // Each space is measured from the neighbour on the left, so the drawing order must not matter.
    std::sort(bars.begin(), bars.end(), [](auto& a, auto& b) { return a.rect.left() < b.rect.left(); });
    QList<double> widths;  // bar, space, bar, ...
    for (qsizetype i = 0; i < bars.size(); ++i) {
        if (i > 0) widths << bars[i].rect.left() - bars[i - 1].rect.right();
        widths << bars[i].rect.width();
    }
    return DecodeWidths(widths);
}

QString DecodeCode39Row(const QImage& image, int y, int left, int right) {
    // Only the x range is clamped to the image; `y` must be one of its rows.
    const int end = std::min(right, image.width() - 1);
    const auto dark = [&](int x) { return qGray(image.pixel(x, y)) < 128; };
    int x = std::max(0, left);
    while (x <= end && !dark(x)) ++x;  // to the first bar
    QList<double> widths;
    while (x <= end) {
        const bool bar = dark(x);
        int run = 0;
        while (x <= end && dark(x) == bar) ++x, ++run;
        if (bar || x <= end) widths << run;  // the light after the last bar is no element
    }
    return DecodeWidths(widths);
}

QList<PrivateCups::Queue> BarcodeRolls() {
    return {{"Roll58", PrivateCups::kIdle, QSizeF(58 / 25.4 * 72, 841.89)},
            {"Roll80", PrivateCups::kIdle, QSizeF(80 / 25.4 * 72, 841.89)}};
}

void ExpectBarsOnPaper(const QList<PrintedRect>& bars, double width, double height, const QString& text) {
    ASSERT_FALSE(bars.isEmpty());
    EXPECT_EQ(DecodeCode39(bars), text);
    for (const PrintedRect& bar : bars) {
        EXPECT_GE(bar.rect.left(), -0.5);
        EXPECT_LE(bar.rect.right(), width + 0.5);
        EXPECT_GE(bar.rect.top(), -0.5);
        EXPECT_LE(bar.rect.bottom(), height + 0.5);
        EXPECT_GE(bar.rect.width(), kNarrowestBarMm / 25.4 * 1440 - 0.01);
    }
}

}  // namespace qv::test
