#include "ui/picture_files.h"

#include <QLabel>
#include <QPixmap>

#include "platform/data_folder.h"
#include "ui/helpers.h"

namespace qv {

bool ShowPicture(QLabel* box, const QString& path) {
    // "none" is never taken for a file name.
    if (path != QLatin1String("none")) {
        const QString file = MapFixedPath(path);
        if (FileExists(file)) {
            const QPixmap picture(file);
            if (!picture.isNull()) {
                box->setPixmap(picture);  // stretched: the box scales its contents
                return true;
            }
        }
    }
    box->clear();
    return false;
}

}  // namespace qv
