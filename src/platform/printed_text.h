#pragma once
// Text as a printed line lays it out: every line is laid out left to right,
// the way the program places its texts and amounts, and a long text is
// broken into lines that fit a width.

#include <QString>
#include <QStringList>
#include <functional>

namespace qv {

// `text` with each right-to-left stretch (Arabic, Hebrew, ...) isolated from
// what stands beside it, so that a number, a quantity or an amount printed on
// the same line keeps its place instead of being drawn into the stretch's
// order. A stretch runs from a right-to-left letter to the last right-to-left
// letter before the next gap of two or more blanks (the gap between two
// columns) or the end: the blanks, Latin words and numbers between its
// letters read right to left with them. Direction marks the text brought
// along are dropped: the line's layout is the program's. A text without
// right-to-left letters comes back as it is.
QString IsolateRightToLeft(const QString& text);

// How wide a text is, in the unit of the width it is fitted to.
using TextMeasure = std::function<double(const QString&)>;

// The number of characters at the start of `text` that `measure` finds no
// wider than `width`: 0 when not one does.
qsizetype FittingLength(const QString& text, double width, const TextMeasure& measure);

// `text` in lines no wider than `width`: each line as much as fits, broken
// where the text allows a line to end (after a blank, a dash or a "|"), or
// inside a word longer than a line. The blanks at a break are dropped; a line
// holds one character at least, so that nothing is lost where not one fits.
// A text that fits is one line, as it is.
QStringList WrapToWidth(const QString& text, double width, const TextMeasure& measure);

}  // namespace qv
