#pragma once
// Code 39 barcodes, laid out by libzint and drawn as black bars, so that no
// barcode font has to be installed. The printer draws text in the barcode
// font this way, and so does the page invoice's barcode label.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

class QPainter;
class QRectF;

namespace qv {

// The Code 39 font the settings name: text "printed" in it comes out as a
// Code 39 barcode ("*123*": the stars are the start and stop characters).
inline constexpr const char* BarcodeFontName = "IDAutomationHC39M";

// A line of barcode text is its bars, one em high, and a quarter em below
// them before the next line.
inline constexpr double Code39LineEms = 1.25;

// The narrowest bar a barcode is narrowed to when it is wider than its room:
// 0.25 mm (10 mil), two dots of a 203-dpi label or receipt printer, which
// the common hand scanners read. A barcode that would need narrower bars
// does not fit its room: it is refused before printing.
inline constexpr double kNarrowestBarMm = 0.25;

struct Code39 {
    // Each bar's left edge and width, as parts of the whole symbol's width.
    QList<QPair<double, double>> bars;
    int modules = 0;  // the symbol's width in narrow modules

    // Its width in the barcode font at one em of `em`: a character of 13
    // modules is about one em wide.
    double Width(double em) const { return modules * em / 13; }
    // Its width at `em` in a room `room` wide, both in a unit `perInch` to
    // the inch: its own where that fits, else the room's, with its bars
    // narrowed alike, as long as its narrowest bars stay kNarrowestBarMm
    // wide; none when they would be narrower.
    std::optional<double> WidthWithin(double em, double room, double perInch) const;
};

// The symbol of `text`, with or without its start and stop stars; nothing
// for an empty text or one that Code 39 cannot hold.
std::optional<Code39> EncodeCode39(const QString& text);

// Whether barcode text `text` (with or without its stars) at `points` can
// be drawn whole and readable in a room `roomInches` wide (WidthWithin). A
// text Code 39 cannot hold is printed as text, and fits.
bool BarcodeFitsWidth(const QString& text, double points, double roomInches);

// The message for barcode texts that do not fit their room even with their
// narrowest bars: `texts` as BarcodeText shows them, `room` what they are
// too long for ("the paper of the printer \"Labels\"").
QString BarcodesTooLongMessage(const QStringList& texts, const QString& room);

// What a barcode text stands for, shown as text where Code 39 cannot hold
// it: blanks around it and the start and stop stars dropped ("*A1*" -> "A1").
QString BarcodeText(const QString& text);

// Of `texts` (barcode texts, with or without their stars), those Code 39
// cannot hold, as BarcodeText shows them, each once, in their order; blank
// ones are no barcode and left out. Code 39 holds digits, capital letters,
// the blank and "-.$/+%".
QStringList TextsWithoutSymbol(const QStringList& texts);

// The font a barcode text that Code 39 cannot hold is shown in instead.
inline constexpr const char* BarcodeTextFontName = "Arial";

// Paints the bars, black, filling `box` (the symbol's width and the bars'
// height).
void PaintCode39(QPainter& painter, const Code39& code, const QRectF& box);

}  // namespace qv
