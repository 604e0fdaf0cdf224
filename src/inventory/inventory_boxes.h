#pragma once
// The text box of the inventory's small screens (the markup calculator, the
// import): grey, black Tahoma 9.75 bold, 315 twips high, and the box the
// on-screen keyboards type into once it has had the focus.

class QLineEdit;
class QWidget;

namespace qv {

QLineEdit* MakeInventoryBox(QWidget* parent, int left, int top, int width);

}  // namespace qv
