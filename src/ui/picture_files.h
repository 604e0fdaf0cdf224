#pragma once
// Pictures that the tables name by path (a quick button's or menu slot's item
// picture), shown in a picture box.
//
// A picture is decoded at the size its box shows it, never whole: a phone
// photograph of 4000 x 3000 costs a button no more than a small picture. The
// decoded pictures are kept (in Qt's pixmap cache, by file, its change time
// and the size shown), so that a page shown again reads no file; a file
// written anew under the same name is decoded afresh.

#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;

namespace qv {

// How a picture fills its box: stretched over it, or scaled into it keeping
// its shape.
enum class PictureFit { Stretch, KeepShape };

// A picture file read for a box.
struct BoxPicture {
    QPixmap pixmap;         // at the box's size; null when there is no picture to show
    QSize fullSize;         // the file's own size, when it was read now (not kept)
    bool tooLarge = false;  // a picture, but too large to be decoded
    // A file that gave no picture at the box's size: of a kind not read
    // here, damaged, or too large (also when its size could not be read).
    bool unreadable = false;
};

// Reads the picture of the file `path` names at the size `box` shows it.
// "none", a path to no file and a file that is no picture give no picture
// (the last marked unreadable).
// The path may be in the Windows form the settings keep ("C:\pos\pics\cola.jpg").
BoxPicture ReadBoxPicture(const QString& path, const QLabel* box, PictureFit fit = PictureFit::Stretch);
// The message for a picture file that gave no picture, naming the file (and
// its size, when it is known to be too large).
QString PictureRefusedText(const QString& path, const BoxPicture& picture);

// Shows the picture of the file `path` names in `box`, stretched to the box.
// "none" (no picture), a path to no file and a file that is no picture all
// leave the box empty. True when a picture is shown.
bool ShowPicture(QLabel* box, const QString& path);
// The same, but the picture is scaled into the box keeping its shape.
bool ShowPictureKeepingShape(QLabel* box, const QString& path);
// As ShowPicture, but a path that gives no picture leaves the box as it was.
bool LoadPicture(QLabel* box, const QString& path);
// Shows a picture read before in its box, as the box's fit wants it.
void ShowBoxPicture(QLabel* box, const BoxPicture& picture, PictureFit fit = PictureFit::Stretch);

// Forgets every decoded picture kept so far (Qt's pixmap cache with them):
// the next showing decodes its files again.
void ForgetDecodedPictures();

}  // namespace qv
