/*
 * Turns tables of button and option designs into controls. The table functions write the controls
 * they make through the design's pointers into the screen's own members, so those pointers must
 * not be null. MakeNumberedButton hands its controls to a callback by name instead, and shares
 * MakeCaptionedButtonAt with MakeButtons.
 */
#include "ui/button_designs.h"

#include "ui/events.h"

namespace qv {

CaptionedButton MakeCaptionedButtonAt(QWidget* parent, ButtonPlace picture, const QString& caption,
                                      ButtonPlace captionPlace) {
    const PictureButton b = MakePictureButton(parent, picture.left, picture.top, picture.width, picture.height);
    const ButtonPlace& c = captionPlace;
    return {b.normal, b.pressed, MakeCaption(parent, caption, c.left, c.top, c.width, c.height, b.normal)};
}

// Captions are read as Latin-1, one character per byte, so a UTF-8 literal outside ASCII would
// show as several wrong characters.
void MakeCaptionedButtons(QWidget* parent, std::initializer_list<CaptionedButtonDesign> buttons) {
    for (const CaptionedButtonDesign& b : buttons)
        MakeCaptionedButton(parent, b.place, QString::fromLatin1(b.text), *b.normal, *b.pressed, *b.caption, b.click,
                            b.captionHeight);
}

void MakeButtons(QWidget* parent, std::initializer_list<ButtonDesign> buttons) {
    for (const ButtonDesign& b : buttons) {
        const CaptionedButton made =
            MakeCaptionedButtonAt(parent, {b.left, b.top, 1095, 915}, QString::fromLatin1(b.text),
                                  {b.captionLeft, b.captionTop, b.captionWidth, b.captionHeight});
        *b.normal = made.normal;
        *b.pressed = made.pressed;
        *b.caption = made.caption;
        // A design without a click holds an empty function, which would throw if called, so none
        // is attached.
        if (b.click) OnClick(made.normal, b.click);
    }
}

void MakeCaptionedOptions(QWidget* parent, std::initializer_list<CaptionedOptionDesign> options, const QFont& font) {
    for (const CaptionedOptionDesign& o : options) {
        const ButtonPlace& p = o.picture;
        const PictureToggle t = MakePictureOption(parent, p.left, p.top, p.width, p.height);
        *o.on = t.on;
        *o.off = t.off;
        const ButtonPlace& c = o.captionPlace;
        *o.caption = MakeLabel(parent, QString::fromLatin1(o.text), c.left, c.top, c.width, c.height, font);
    }
}

// Number 66 gives the names "ImgCom66" and "ClkImgCom66", while the caption goes by the design's
// label. `add` is called untested, so it must not be empty.
CaptionedButton MakeNumberedButton(QWidget* parent, const NumberedButtonDesign& design,
                                   const std::function<void(const QString& name, QWidget* control)>& add) {
    const CaptionedButton made =
        MakeCaptionedButtonAt(parent, design.picture, QLatin1String(design.caption), design.captionPlace);
    add(QStringLiteral("ImgCom%1").arg(design.number), made.normal);
    add(QStringLiteral("ClkImgCom%1").arg(design.number), made.pressed);
    add(QLatin1String(design.label), made.caption);
    if (design.click) OnClick(made.normal, design.click);
    return made;
}

}  // namespace qv
