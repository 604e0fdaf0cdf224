#include "dialogs/color_chooser.h"

#include <QColorDialog>
#include <QVBoxLayout>

#include "ui/helpers.h"

namespace qv {

std::optional<QColor> ChooseColor(std::array<QRgb, 16>& customColors) {
    ColorChooser& chooser = screen<ColorChooser>();
    chooser.chosen_.reset();
    // The dialog's custom colours are the desktop's, shared by every dialog:
    // each opening brings the asking screen's own.
    for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, QColor::fromRgb(customColors[i]));
    chooser.Load();
    chooser.ShowModal();
    if (chooser.chosen_) customColors = chooser.custom_;
    return chooser.chosen_;
}

void ColorChooser::BuildControls() {
    QWidget* w = Window();
    auto* dialog = new QColorDialog(w);
    // A part of this window, not a window of its own.
    dialog->setWindowFlags(Qt::Widget);
    dialog->setOptions(QColorDialog::DontUseNativeDialog);
    dialog->setCurrentColor(Qt::black);
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(dialog);
    Dialog = dialog;
    QObject::connect(dialog, &QColorDialog::accepted, w, [this, dialog] {
        chosen_ = dialog->currentColor();
        for (int i = 0; i < 16; ++i) custom_[i] = QColorDialog::customColor(i).rgb();
        Unload();
    });
    QObject::connect(dialog, &QColorDialog::rejected, w, [this] { Unload(); });
}

void ColorChooser::Form_Load() {
    Window()->adjustSize();
    CenterForm(*this);
}

}  // namespace qv
