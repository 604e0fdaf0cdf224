#include "ui/picture_files.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmapCache>

#include "platform/data_folder.h"
#include "ui/helpers.h"

namespace qv {
namespace {

// The file a picture field names, or "" for "none" (never taken for a file
// name) and for a path at which no file exists.
QString PictureFile(const QString& path) {
    if (path == QLatin1String("none")) return QString();
    const QString file = MapFixedPath(path);
    return FileExists(file) ? file : QString();
}

// The box's size in the display's own pixels.
QSize BoxPixels(const QLabel* box) {
    return (QSizeF(box->contentsRect().size()) * box->devicePixelRatioF()).toSize();
}

// The size a picture of `full` pixels takes in a box of `box` pixels; a box
// without a size yet takes it whole.
QSize ShownSize(QSize full, QSize box, PictureFit fit) {
    if (box.isEmpty()) return full;
    if (fit == PictureFit::Stretch) return box;
    return full.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// Whether a picture of `full` pixels needs more memory than the picture
// reader may take for one picture decoded whole.
bool TooLargeToDecode(QSize full) {
    const qint64 limitMb = QImageReader::allocationLimit() > 0 ? QImageReader::allocationLimit() : 1024;
    return qint64(full.width()) * full.height() * 4 > limitMb * 1024 * 1024;
}

// Decodes `file` at the size it takes in a box of `box` pixels: formats that
// can (JPEG) scale while decoding, the others are scaled right after.
BoxPicture Decode(const QString& file, QSize box, PictureFit fit) {
    BoxPicture read;
    QImageReader reader(file);
    // A photograph taken with the phone held upright stands upright.
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    if (stored.isValid() && !stored.isEmpty()) {
        read.fullSize = turned ? stored.transposed() : stored;
        const QSize shown = ShownSize(read.fullSize, box, fit);
        reader.setScaledSize(turned ? shown.transposed() : shown);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        read.tooLarge = read.fullSize.isValid() && TooLargeToDecode(read.fullSize);
        return read;
    }
    // Formats that cannot tell their size before decoding come whole.
    const QSize shown = ShownSize(image.size(), box, fit);
    if (image.size() != shown) image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    read.pixmap = QPixmap::fromImage(std::move(image));
    return read;
}

}  // namespace

BoxPicture ReadBoxPicture(const QString& path, const QLabel* box, PictureFit fit) {
    const QString file = PictureFile(path);
    if (file.isEmpty()) return {};
    const QFileInfo info(file);
    const QSize pixels = BoxPixels(box);
    // The file's change time and length in the key: a picture written anew
    // under the same name is decoded again.
    const QString key = QStringLiteral("qv-picture|%1|%2|%3|%4x%5|%6")
                            .arg(info.absoluteFilePath())
                            .arg(info.lastModified().toMSecsSinceEpoch())
                            .arg(info.size())
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(int(fit));
    BoxPicture read;
    if (QPixmapCache::find(key, &read.pixmap)) return read;
    read = Decode(file, pixels, fit);
    read.unreadable = read.pixmap.isNull();
    if (read.unreadable) return read;
    read.pixmap.setDevicePixelRatio(box->devicePixelRatioF());
    QPixmapCache::insert(key, read.pixmap);
    return read;
}

QString PictureRefusedText(const QString& path, const BoxPicture& picture) {
    if (picture.tooLarge)
        return QStringLiteral("The picture \"%1\" is too large to be shown (%2 x %3 pixels). Please choose a "
                              "smaller copy of it.")
            .arg(path)
            .arg(picture.fullSize.width())
            .arg(picture.fullSize.height());
    return QStringLiteral("The picture \"%1\" cannot be shown: it is not a picture of a kind this program reads, or "
                          "it is damaged or too large. Please choose another file.")
        .arg(path);
}

void ShowBoxPicture(QLabel* box, const BoxPicture& picture, PictureFit fit) {
    if (picture.pixmap.isNull()) {
        box->clear();
        return;
    }
    if (fit == PictureFit::KeepShape) box->setScaledContents(false);
    box->setPixmap(picture.pixmap);  // stretched ones: the box scales its contents
}

bool LoadPicture(QLabel* box, const QString& path) {
    const BoxPicture picture = ReadBoxPicture(path, box);
    if (picture.pixmap.isNull()) return false;
    ShowBoxPicture(box, picture);
    return true;
}

bool ShowPicture(QLabel* box, const QString& path) {
    const BoxPicture picture = ReadBoxPicture(path, box);
    ShowBoxPicture(box, picture);
    return !picture.pixmap.isNull();
}

bool ShowPictureKeepingShape(QLabel* box, const QString& path) {
    const BoxPicture picture = ReadBoxPicture(path, box, PictureFit::KeepShape);
    ShowBoxPicture(box, picture, PictureFit::KeepShape);
    return !picture.pixmap.isNull();
}

void ForgetDecodedPictures() { QPixmapCache::clear(); }

}  // namespace qv
