#pragma once
// The tip receipt: the open ticket printed before payment as a check that
// the guest completes with a tip and signs, then the tip rung up as the
// synthetic item "TIP". The main screen's Tip Receipt button runs it
// (Form1::ImgCom30_Click).
//
// A printed check sets TipReceiptPrinted until the sale is finished: every
// receipt header then shows the next invoice number and the time now, and
// the sale prints no card copy (the signed check takes its place).

namespace qv {

// The tip typed after the check; 0 when the answer was not a number.
extern double TipAmount;

}  // namespace qv
