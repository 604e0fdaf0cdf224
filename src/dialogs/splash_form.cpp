/*
 * Lays a version label over a full-window picture and fills in the version text each time the form
 * loads.
 */
#include "dialogs/splash_form.h"

#include <QLabel>

#include "ui/controls.h"
#include "ui/helpers.h"
#include "ui/product_pictures.h"
#include "ui/program_version.h"

namespace qv {

void Form40::BuildControls() {
    QWidget* w = Window();
    Resize(8985, 5235);
    SetBackColor(w, VbColor(0x00F4ECE5));

    // Made before Label1, since later siblings stack on top and the version would otherwise lie
    // behind the picture.
    Image2 = MakeLabel(w, QString(), 0, 0, 9000, 5250, w->font());
    Image2->setPixmap(SplashPicture(Image2->size()));

    Label1 = MakeLabel(w, QString(), 2160, 3000, 2175, 255, ScreenFont(QStringLiteral("Tahoma"), 8.25, true));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetBackColor(Label1, Qt::white);
    SetForeColor(Label1, Qt::black);
}

void Form40::Form_Load() {
    CenterForm(*this);
    Label1->setText(QStringLiteral("Ver. ") + ProgramVersion);
}

}  // namespace qv
