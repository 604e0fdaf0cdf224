#pragma once
// Picture buttons made from a screen's table of designs, for the screens
// whose caption labels have places of their own (not the middle of the
// picture): each design names the screen's three controls, the caption, the
// picture's top left (its size 1095 x 915 twips) and the caption label's
// place, all in twips.

#include <initializer_list>

#include "ui/controls.h"
#include "ui/screen.h"

namespace qv {

struct ButtonDesign {
    Ctl<ClickLabel>* normal;
    Ctl<ClickLabel>* pressed;
    Ctl<ClickLabel>* caption;
    const char* text;
    int left, top;
    int captionLeft, captionTop, captionWidth, captionHeight;
};

inline void MakeButtons(QWidget* parent, std::initializer_list<ButtonDesign> buttons) {
    for (const ButtonDesign& b : buttons) {
        const PictureButton p = MakePictureButton(parent, b.left, b.top, 1095, 915);
        *b.normal = p.normal;
        *b.pressed = p.pressed;
        *b.caption = MakeCaption(parent, QString::fromLatin1(b.text), b.captionLeft, b.captionTop, b.captionWidth,
                                 b.captionHeight, p.normal);
    }
}

}  // namespace qv
