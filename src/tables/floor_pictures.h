#pragma once
// The floor view's pictures, drawn by code: a table with a chair above and
// below it, the stools whose pictures side by side draw the bar counter, and
// the legend's two swatches. Each comes in the available and the occupied
// colour.

#include <QPixmap>

namespace qv {

// A table of the floor plan (100 x 88 pixels).
QPixmap TablePicture(bool occupied);
// Stool `stool` (1..12) with its slice of the bar counter, at the size of its
// place on the seat map.
QPixmap StoolPicture(int stool, bool occupied);
// The legend: the available colour on the left, the occupied on the right.
QPixmap LegendPicture(QSize size);

}  // namespace qv
