#pragma once
// Text as a printed line lays it out: every line is laid out left to right,
// the way the program places its texts and amounts, and a long text is
// broken into lines that fit a width.

#include <QString>
#include <QStringList>
#include <functional>

namespace qv {

// `text` laid out as the screen shows it, whatever stands beside it: each
// column of the line (the texts between gaps of two or more blanks) that
// holds a right-to-left letter (Arabic, Hebrew, ...) has its text, from its
// first letter to its last, isolated and laid out in the direction of its
// first letter. So "Pizza <Hebrew> Margherita <Hebrew> large" keeps its
// words in the typed order, a Hebrew or Arabic text reads right to left, and
// a number, a quantity or an amount before or after the text keeps its
// place instead of being drawn into the text's order; a full stop, a comma
// or a hyphen right after the text's last letter ends it, on whichever side
// that is. Direction marks the text brought along are dropped: the line's
// layout is the program's. A text without right-to-left letters comes back
// as it is.
QString IsolateRightToLeft(const QString& text);

// `text` laid out as IsolateRightToLeft does, for a printed screen: such a
// screen is kept as a picture, which keeps each run of one direction as a
// text of its own and lays that text out again, left to right, when the page
// is drawn. A blank or a mark at the edge of a right-to-left run (beside a
// number, a Latin word, or at the text's end) would then move to the run's
// other side: "<Arabic> 250" would print joined. Each such stretch is
// isolated as a run of its own, and stays where it stands.
QString IsolateForPicture(const QString& text);

// How wide a text is, in the unit of the width it is fitted to.
using TextMeasure = std::function<double(const QString&)>;

// The number of characters at the start of `text` that `measure` finds no
// wider than `width`: 0 when not one does.
qsizetype FittingLength(const QString& text, double width, const TextMeasure& measure);

// `text` in lines no wider than `width`: each line as much as fits, broken
// where the text allows a line to end (after a blank, a dash or a "|"), or
// inside a word longer than a line, which then ends in a hyphen. The blanks
// at a break are dropped; a line holds one character at least (without its
// hyphen where the two do not fit), so that nothing is lost where not one
// fits.
// A text that fits is one line, as it is.
QStringList WrapToWidth(const QString& text, double width, const TextMeasure& measure);

}  // namespace qv
