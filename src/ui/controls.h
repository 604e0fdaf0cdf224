#pragma once
// The pieces every screen is made of: placement in twips, fonts, the
// program's colour form, and the picture button, picture option and picture
// check box families (pictures drawn by code).

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>
#include <functional>

#include "ui/click_label.h"

class QGroupBox;
class QLineEdit;

namespace qv {

// Screen geometry is given in twips: 15 twips to the pixel.
constexpr int kTwipsPerPixel = 15;
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
// Places a control at left, top with width x height, all in twips.
void Place(QWidget* control, int left, int top, int width, int height);

// A screen font: sized in pixels (points x 4/3), so that text and the twips
// geometry agree whatever the display's resolution.
QFont ScreenFont(const QString& family, double points, bool bold = false);

// Colours as the settings and designs write them: &H00BBGGRR&.
QColor VbColor(quint32 bgr);
void SetBackColor(QWidget* control, const QColor& colour);
void SetForeColor(QWidget* control, const QColor& colour);

// The two pictures of a picture button at one place: the normal one (which
// has the Click) and the pressed one, hidden until a press.
struct PictureButton {
    ClickLabel* normal = nullptr;
    ClickLabel* pressed = nullptr;
};
PictureButton MakePictureButton(QWidget* parent, int left, int top, int width, int height);

// A caption lying on a picture button: white, centred, transparent, Tahoma
// 8.25 pt bold unless told otherwise. Its Click does what the picture's does.
ClickLabel* MakeCaption(QWidget* parent, const QString& text, int left, int top, int width, int height,
                        ClickLabel* forwardTo);
// Where a picture button stands, in twips; the usual size unless told.
struct ButtonPlace {
    int left = 0, top = 0, width = 1095, height = 915;
};

// A picture button with its caption lying across its middle (120 twips in
// from each side); a click on the picture or the caption runs `onClick`.
struct CaptionedButton {
    ClickLabel* normal = nullptr;
    ClickLabel* pressed = nullptr;
    ClickLabel* caption = nullptr;
};
CaptionedButton MakeCaptionedButton(QWidget* parent, ButtonPlace place, const QString& caption,
                                    std::function<void()> onClick, int captionHeight = 255);

// The same, kept in a screen's three controls (picture, pressed picture,
// caption).
template <typename Normal, typename Pressed, typename Caption>
void MakeCaptionedButton(QWidget* parent, ButtonPlace place, const QString& caption, Normal& normal, Pressed& pressed,
                         Caption& label, std::function<void()> onClick, int captionHeight = 255) {
    const CaptionedButton made = MakeCaptionedButton(parent, place, caption, std::move(onClick), captionHeight);
    normal = made.normal;
    pressed = made.pressed;
    label = made.caption;
}

// Makes a click on `from` act as a click on `to`.
void ForwardClick(ClickLabel* from, ClickLabel* to);

// A password box: one "*" for every character typed, whatever the style.
void MaskWithAsterisks(QLineEdit* box);

// Shows a stored text in a box from its beginning, as a box filled by code
// shows it (Qt would show a text wider than the box by its end: a long
// street without its house number).
void ShowFromStart(QLineEdit* box, const QString& text);

// A plain label placed in twips.
ClickLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height,
                      const QFont& font);
// A frame placed in twips, its caption in Tahoma 8.25 pt bold.
QGroupBox* MakeFrame(QWidget* parent, const QString& caption, int left, int top, int width, int height);

// Two pictures at one place whose visibility is the state: an option
// (selected / not selected) or a check box (ticked / not ticked).
struct PictureToggle {
    ClickLabel* on = nullptr;   // ImgOpt / ImgChk
    ClickLabel* off = nullptr;  // ImgUnOpt / ImgUnChk
    bool Value() const;
    void SetValue(bool on);
};
PictureToggle MakePictureOption(QWidget* parent, int left, int top, int width, int height);
PictureToggle MakePictureCheckBox(QWidget* parent, int left, int top, int width, int height);

// An arrow button shows its way: a white triangle on its picture, pointing
// left for `back`, else right. Both pictures of a button are marked.
void MarkDirection(QLabel* picture, bool back);

}  // namespace qv
