/*
 * Turns tab slots into numbered controls, fetched by name through the screen's callback, and
 * switches their visibility. No selection is stored: captions tell which tabs are used, hidden
 * flags which one is pressed. Captions must therefore be set before ShowUsed, and Select works on
 * what it left showing.
 */
#include "ui/sub_menu_tabs.h"

#include <QLabel>

namespace qv {

int SubMenuTabs::Number(int slot) {
    static constexpr int kNumbers[kTabs] = {91, 90, 93, 92, 94, 95, 96, 89};
    return kNumbers[slot - 1];
}

QString SubMenuTabs::Placeholder(int slot) { return QStringLiteral("Sub Menu %1").arg(slot); }

QWidget* SubMenuTabs::Control(const char* kind, int number) const {
    return controls_(QLatin1String(kind) + QString::number(number));
}

QLabel* SubMenuTabs::Caption(int slot) const { return qobject_cast<QLabel*>(Control("LblCom", Number(slot))); }

void SubMenuTabs::SetCaptions(const QStringList& names) const {
    for (int slot = 1; slot <= kTabs; ++slot) Caption(slot)->setText(names.at(slot - 1));
}

void SubMenuTabs::SetLook(int number, Look look) const {
    Control("ImgCom", number)->setVisible(look == Look::Normal);
    Control("ClkImgCom", number)->setVisible(look == Look::Pressed);
    Control("LblCom", number)->setVisible(look != Look::Hidden);
}

void SubMenuTabs::HideRow() const {
    for (int slot = 1; slot <= kTabs; ++slot) SetLook(Number(slot), Look::Hidden);
    for (int arrow : {87, 88}) {
        Control("ImgCom", arrow)->hide();
        Control("ClkImgCom", arrow)->hide();
    }
}

void SubMenuTabs::ShowUsed() const {
    bool used = false;
    for (int slot = 1; slot <= kTabs; ++slot) {
        if (Caption(slot)->text() == Placeholder(slot)) continue;
        // With slot 1 free and slot 2 named, slot 2 shows as normal and no tab stands pressed.
        SetLook(Number(slot), slot == 1 ? Look::Pressed : Look::Normal);
        used = true;
    }
    if (!used) return;
    Control("ImgCom", 87)->show();
    Control("ImgCom", 88)->show();
}

void SubMenuTabs::Select(int slot) const {
    const int chosen = Number(slot);
    // isHidden reads the widget's own flag, so this also works before the window is on screen. A
    // tab already pressed has its ImgCom hidden and stays as it is.
    if (!Control("ImgCom", chosen)->isHidden()) SetLook(chosen, Look::Pressed);
    for (int other = 1; other <= kTabs; ++other) {
        if (other != slot && !Control("ClkImgCom", Number(other))->isHidden()) SetLook(Number(other), Look::Normal);
    }
}

}  // namespace qv
