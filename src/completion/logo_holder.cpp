/*
 * Loads the receipt logo into a label that stays hidden and without a picture when the logo is
 * switched off, missing or unreadable.
 */
#include "completion/logo_holder.h"

#include <QImage>
#include <QPixmap>

#include "completion/roll_receipt.h"
#include "ui/controls.h"
#include "ui/helpers.h"
#include "ui/settings_copies.h"

namespace qv {

void Form31::BuildControls() {
    QWidget* w = Window();
    Resize(4170, 2130);
    SetBackColor(w, Qt::white);
    auto* image = new QLabel(w);
    Place(image, 120, 120, 3975, 1935);
    image->hide();
    Image8 = image;
}

void Form31::Form_Load() {
    if (LogoPath == QLatin1String("none") || !FileExists(LogoPath) || !ReceiptLogoEnabled) return;
    const QImage picture(LogoPath);
    // The file exists but holds no picture Qt can read.
    if (picture.isNull()) return;
    // Not stretched: the box takes the picture's size.
    Image8->setPixmap(QPixmap::fromImage(picture));
    // The box built above is only a starting size.
    Image8->resize(picture.size());
    Image8->show();
}

}  // namespace qv
