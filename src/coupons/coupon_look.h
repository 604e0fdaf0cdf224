#pragma once
// How a coupon line's stored words and numbers become its look, the same for
// the line sample, the preview and the printed coupon. The words are compared
// exactly: "bold" is no style, "underline" no effect, and an alignment word
// of another language than the designer's centres the line.

#include <QColor>
#include <QString>
#include <Qt>
#include <optional>

class QTextCharFormat;

namespace qv {

struct StyleFlags {
    bool bold = false, italic = false;
};
// "Bold", "Italic" and "BoldItalic"; any other word is regular.
StyleFlags StyleOfWord(const QString& word);

struct EffectFlags {
    bool strikeOut = false, underline = false;
};
// "Strikethru" and "Underline"; any other word ("none") is none.
EffectFlags EffectOfWord(const QString& word);

// Left for the designer's left word, right for its right word, else centred.
Qt::Alignment AlignmentOfWord(const QString& word, const QString& leftWord, const QString& rightWord);

// The style and effect set on a text format, each of the four on or off.
void SetStyleAndEffect(QTextCharFormat& format, StyleFlags style, EffectFlags effect);

// The installed font family a name stands for, letter case ignored; none
// for a font the machine does not have.
std::optional<QString> InstalledFontFamily(const QString& name);

// A font size in points as a line holds it; none for a text that is no
// number or a size no text can be drawn at (0, negative, above 1638).
std::optional<double> LookFontSize(const QString& text);
std::optional<double> LookFontSize(double points);

// The barcode line's size from the "Size of barcode" box: the number the
// box holds, or the one its text begins with ("24 pt"); none for a size no
// text can be drawn at.
std::optional<double> BarcodeFontSize(const QString& text);

// A line's colour from its decimal number, red + 256 x green + 65536 x
// blue; none for a text that is no such number.
std::optional<QColor> LookColor(const QString& text);

// A line's spacing in lines as twentieths of a line (1.5 is 30), halves to
// the even twentieth; none for no number or one of no use (below a
// twentieth, above 1638 lines).
std::optional<int> LineSpacingTwentieths(const QString& text);

}  // namespace qv
