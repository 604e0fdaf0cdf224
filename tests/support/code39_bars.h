#pragma once
// Reads Code 39 bars back as a scanner would: from the filled rectangles a
// printer drew, or from a row of dots across a page drawn as a picture. Nine
// elements a character (bar, space, ..., bar), three of them wide,
// characters parted by a narrow space; "?" for a character not read.

#include <QImage>
#include <QList>
#include <QString>

#include "platform/printer.h"
#include "support/private_cups.h"

namespace qv::test {

QString DecodeCode39(QList<PrintedRect> bars);
// The bars a row `y` of `image` crosses between the dots `left` and `right`:
// each run of dark dots a bar.
QString DecodeCode39Row(const QImage& image, int y, int left, int right);

// Label and receipt rolls 58 mm and 80 mm wide ("Roll58", "Roll80"), as the
// queues of a private print server.
QList<PrivateCups::Queue> BarcodeRolls();
// Every bar of `bars` whole on a printable area `width` x `height` twips
// (each on its page), none narrower than a scanner reads (kNarrowestBarMm),
// and the bars read as `text`.
void ExpectBarsOnPaper(const QList<PrintedRect>& bars, double width, double height, const QString& text);

}  // namespace qv::test
