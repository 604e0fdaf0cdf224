#pragma once
// Picture buttons made from a screen's table of designs, all places in
// twips: with the caption across the middle of the picture, or with the
// caption label at a place of its own. Picture options with their captions
// likewise.

#include <QString>
#include <functional>
#include <initializer_list>

#include "ui/controls.h"
#include "ui/screen.h"

namespace qv {

// A design that names the screen's three controls, the caption, the
// picture's place, what a click does and the caption's height; the caption
// lies across the middle of the picture as MakeCaptionedButton lays it.
struct CaptionedButtonDesign {
    Ctl<ClickLabel>* normal;
    Ctl<ClickLabel>* pressed;
    Ctl<ClickLabel>* caption;
    const char* text;
    ButtonPlace place;
    std::function<void()> click;
    int captionHeight = 255;
};
void MakeCaptionedButtons(QWidget* parent, std::initializer_list<CaptionedButtonDesign> buttons);

// A picture button with its caption label at `captionPlace`; a click on the
// caption acts as a click on the picture.
CaptionedButton MakeCaptionedButtonAt(QWidget* parent, ButtonPlace picture, const QString& caption,
                                      ButtonPlace captionPlace);

// A design that names the screen's three controls, the caption, the
// picture's top left (its size 1095 x 915 twips), the caption label's place
// and, where the table gives it, what a click does.
struct ButtonDesign {
    Ctl<ClickLabel>* normal;
    Ctl<ClickLabel>* pressed;
    Ctl<ClickLabel>* caption;
    const char* text;
    int left, top;
    int captionLeft, captionTop, captionWidth, captionHeight;
    std::function<void()> click = {};
};
void MakeButtons(QWidget* parent, std::initializer_list<ButtonDesign> buttons);

// For the screens that keep their controls by name (the sale screen, the
// order screen, the menu editors): the pictures are ImgCom<number> and
// ClkImgCom<number>, the caption label has a name of its own.
struct NumberedButtonDesign {
    int number;
    const char* label;
    const char* caption;
    ButtonPlace picture, captionPlace;
    std::function<void()> click = {};
};
// Makes the button and hands each of its three controls with its name to `add`.
CaptionedButton MakeNumberedButton(QWidget* parent, const NumberedButtonDesign& design,
                                   const std::function<void(const QString& name, QWidget* control)>& add);

// A picture option with its caption label beside it: the screen's three
// controls, the caption, the pictures' place and the caption's.
struct CaptionedOptionDesign {
    Ctl<ClickLabel>* on;
    Ctl<ClickLabel>* off;
    Ctl<ClickLabel>* caption;
    const char* text;
    ButtonPlace picture, captionPlace;
};
// Makes the options, each shown unselected, their captions in `font`.
void MakeCaptionedOptions(QWidget* parent, std::initializer_list<CaptionedOptionDesign> options, const QFont& font);

}  // namespace qv
