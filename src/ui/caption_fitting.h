#pragma once
// Fitting a translated caption into the box designed for the English one:
// the font is lowered a point at a time until the caption fits, over as many
// lines as the box holds. A caption that still does not fit keeps the box:
// it is drawn smaller, down to the smallest font, and only past that wrapped
// within it and cut with an ellipsis (ui/caption_box.h). A caption lying on
// a picture button is fitted to the button's face instead.

class QLabel;
class QGroupBox;
class QAbstractButton;
class QLineEdit;
class QFont;
class QString;

namespace qv {

// Fits the label's own caption into the label's box, keeping the box, its
// alignment and its centring (a caption on a picture button that does not
// fit its box takes the button's face); from then on the label keeps
// whatever caption it shows inside that box. A label fitted before
// is fitted from its design again: the box and font it had before its first
// fitting, unless it was placed or given a font since.
void FitCaption(QLabel* label);
// Gives a label a new caption; a label that was fitted is fitted again to it
// (a date added to a fitted caption, a heading translated after it was
// fitted to its English words).
void SetFittedCaption(QLabel* label, const QString& caption);
// The caption a label was last fitted to; empty for a label never fitted.
QString FittedCaption(const QLabel* label);
// Fits a frame's caption (measured on the screen's hidden label `asf`, made
// 195 twips high and 98% of the frame's width); only the frame's font changes.
void FitFrameCaption(QGroupBox* frame, QLabel* asf);
// The same for a command button (asf 97% of its height, 89% of its width).
void FitButtonCaption(QAbstractButton* button, QLabel* asf);

// The smallest font a caption or a box's text is lowered to: smaller is
// no longer read.
constexpr int kSmallestFontPixels = 7;
// The designed font (sized in pixels) lowered a pixel at a time until
// `text` is at most `room` pixels wide; kSmallestFontPixels at the smallest.
QFont FontToFit(const QFont& design, const QString& text, int room);
// Shows a figure in a box of fixed width in the font that fits it, so that a
// year's totals are read whole instead of cut at their first digits.
void FitBoxText(QLineEdit* box, const QString& text, const QFont& design);

// Font sizes as the fitting sees them: points, taken by the screen in whole
// pixels (a size set is rounded to the nearest pixel and read back so).
double LabelFontSize(const QLabel* label);
void SetLabelFontSize(QLabel* label, double points);

}  // namespace qv
