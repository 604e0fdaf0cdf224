#include "ui/picture_files.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>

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

}  // namespace

bool LoadPicture(QLabel* box, const QString& path) {
    const QString file = PictureFile(path);
    if (file.isEmpty()) return false;
    const QPixmap picture(file);
    if (picture.isNull()) return false;
    box->setPixmap(picture);  // stretched: the box scales its contents
    return true;
}

bool ShowPicture(QLabel* box, const QString& path) {
    if (LoadPicture(box, path)) return true;
    box->clear();
    return false;
}

bool ShowPictureKeepingShape(QLabel* box, const QString& path) {
    const QString file = PictureFile(path);
    if (!file.isEmpty()) {
        QImageReader reader(file);
        const QSize size = reader.size();
        if (size.isValid() && !size.isEmpty()) reader.setScaledSize(size.scaled(box->size(), Qt::KeepAspectRatio));
        QImage picture = reader.read();
        if (!picture.isNull()) {
            // Formats that cannot tell their size before decoding come whole.
            const QSize fit = picture.size().scaled(box->size(), Qt::KeepAspectRatio);
            if (picture.size() != fit) picture = picture.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            box->setScaledContents(false);
            box->setPixmap(QPixmap::fromImage(picture));
            return true;
        }
    }
    box->clear();
    return false;
}

}  // namespace qv
