#pragma once
// The program's own pictures, drawn by code: the emblem with the name that
// the About screen shows, and the start-up splash.

#include <QPixmap>
#include <QSize>

namespace qv {

// The emblem and the name "Restaurant Quorvel", filling `size`.
QPixmap ProductPicture(QSize size);
// The splash: the same emblem, larger, with the name on a dark ground. The
// version label of the splash stands under the name, ending at about half
// its width.
QPixmap SplashPicture(QSize size);

}  // namespace qv
