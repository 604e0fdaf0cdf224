#pragma once
// What the two lists of open orders share (the list by designation and the
// pickup and delivery screen): the list of open designations and the three
// buttons beside it; and the arrows of the table screens.

#include <QList>
#include <QStringList>

#include "ui/controls.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace qv {

struct OrderLine;

// The list: grey, bold Tahoma, one entry chosen at a time, in the order given.
QListWidget* MakeOpenOrdersList(QWidget* parent, int left, int top);

// Empties the list, then lists each designation that has open order lines,
// once, in the order of its first line. A failure to read them is shown and
// leaves the list empty.
void FillOpenOrders(QListWidget* list);

// A click on the list puts the chosen designation into the box, replacing
// what was typed.
void CopyChosenEntry(QListWidget* list, QLineEdit* box);

// The grey box for the designation typed, in bold Tahoma of `points`.
QLineEdit* MakeDesignationBox(QWidget* parent, const QRect& place, double points);

// " Add New Order", " View Existing Order" and "< Back" (the last at its
// screen's own place).
struct OpenOrdersButtons {
    CaptionedButton addNew, view, back;
};
OpenOrdersButtons MakeOpenOrdersButtons(QWidget* parent, int backLeft, int backTop);

// Keeps a button made so in its screen's three controls.
template <typename Normal, typename Pressed, typename Caption>
void KeepButton(const CaptionedButton& made, Normal& normal, Pressed& pressed, Caption& caption) {
    normal = made.normal;
    pressed = made.pressed;
    caption = made.caption;
}

// The description of each placed line's item, found as item entry finds
// items; an item no longer in the inventory gives an empty description, so
// that the lists of a screen stay aligned line by line.
QStringList LineDescriptions(const QList<OrderLine>& lines);

}  // namespace qv
