#pragma once
// The busy pointer: the hourglass while a long handler runs (a search, a
// report, an import), back to the normal pointer on every way out of it.
//
//   void Form15::ImgCom3_Click() {
//       PressButtonPause(ImgCom3, ClkImgCom3);
//       const WaitCursor wait;
//       ...
//   }

#include <QApplication>

namespace qv {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace qv
