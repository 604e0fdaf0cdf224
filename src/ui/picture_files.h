#pragma once
// Pictures that the tables name by path (a quick button's or menu slot's item
// picture), shown in a picture box.

#include <QString>

class QLabel;

namespace qv {

// Shows the picture of the file `path` names in `box`, stretched to the box.
// "none" (no picture), a path to no file and a file that is no picture all
// leave the box empty. The path may be in the Windows form the settings keep
// ("C:\pos\pics\cola.jpg"). True when a picture is shown.
bool ShowPicture(QLabel* box, const QString& path);
// The same, but the picture is scaled into the box keeping its shape (and
// decoded at that size, which is what makes a page of photographs quick).
bool ShowPictureKeepingShape(QLabel* box, const QString& path);
// As ShowPicture, but a path that gives no picture leaves the box as it was.
bool LoadPicture(QLabel* box, const QString& path);

}  // namespace qv
