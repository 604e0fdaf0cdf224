/*
 * Builds the pieces of a screen in code: it turns twips into pixel geometry, paints the button,
 * option and check box pictures, and joins pictures, captions and click handlers into controls.
 * The makers rest on each other: MakePicture places a ClickLabel and paints it at its pixel size,
 * and the button and toggle makers stack two such pictures at one place. A captioned button adds a
 * caption whose click is passed on to the normal picture, so one handler there serves both. A
 * toggle stores no value of its own: which picture is hidden is its state.
 */
#include "ui/controls.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "ui/caption_box.h"
#include "ui/events.h"

namespace qv {

// Rounds to the nearest pixel, so going to pixels and back can change a value: 100 twips become 7
// pixels, which are 105 twips.
int TwipsToPixels(int twips) { return int(std::lround(double(twips) / kTwipsPerPixel)); }
int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// Each of the four values is rounded by itself, so a right edge can lie a pixel off the rounded
// sum: left 7 and width 7 both give 0, while 14 twips give 1.
void Place(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QFont ScreenFont(const QString& family, double points, bool bold) {
    QFont font(family);
    // 8.25 points give 11 pixels. The floor of 1 is there because Qt refuses a pixel size of zero
    // or less.
    font.setPixelSize(std::max(1, int(std::lround(points * 4.0 / 3.0))));
    font.setBold(bold);
    return font;
}

// Red is in the lowest byte, the reverse of Qt's own RGB order: 0x0000FF is red and 0xFF0000 is
// blue. The top byte is ignored.
QColor VbColor(quint32 bgr) { return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff)); }

// Kinds of widget paint their background from different palette roles, so all three are set; a
// plain label paints none at all until auto-fill is on.
void SetBackColor(QWidget* control, const QColor& colour) {
    QPalette p = control->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Button, colour);
    control->setPalette(p);
    control->setAutoFillBackground(true);
}

void SetForeColor(QWidget* control, const QColor& colour) {
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::ButtonText, colour);
    control->setPalette(p);
}

// ---- pictures drawn by code ---------------------------------------------------

namespace {

enum class Look { Button, ButtonPressed, OptionOn, OptionOff, CheckOn, CheckOff };

QPixmap DrawPicture(QSize size, Look look) {
    // A painter cannot draw on a null pixmap, so an empty size becomes one pixel.
    QPixmap pm(size.isEmpty() ? QSize(1, 1) : size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel is kept free all round, so that the outline, 1.5 wide and centred on the shape's
    // edge, is not cut off by the pixmap's border.
    const QRectF r = QRectF(pm.rect()).adjusted(1, 1, -1, -1);
    switch (look) {
        case Look::Button:
        case Look::ButtonPressed: {
            const bool down = look == Look::ButtonPressed;
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, down ? QColor(24, 60, 120) : QColor(92, 146, 222));
            g.setColorAt(1, down ? QColor(52, 98, 170) : QColor(30, 76, 150));
            const qreal radius = std::min(r.width(), r.height()) / 6.0;
            p.setPen(QPen(down ? QColor(10, 30, 70) : QColor(20, 50, 100), 1.5));
            p.setBrush(g);
            // The pressed face loses a pixel at the top and left while its bottom right corner
            // stays, which makes it look pushed in.
            p.drawRoundedRect(down ? r.adjusted(1, 1, 0, 0) : r, radius, radius);
            break;
        }
        case Look::OptionOn:
        case Look::OptionOff: {
            const qreal d = std::min(r.width(), r.height());
            const QRectF c(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
            p.setPen(QPen(QColor(20, 50, 100), 1.5));
            p.setBrush(Qt::white);
            p.drawEllipse(c);
            if (look == Look::OptionOn) {
                p.setBrush(QColor(30, 76, 150));
                // Drawn in by a quarter on each side, the dot is half as wide as the ring.
                p.drawEllipse(c.adjusted(d / 4, d / 4, -d / 4, -d / 4));
            }
            break;
        }
        case Look::CheckOn:
        case Look::CheckOff: {
            const qreal d = std::min(r.width(), r.height());
            const QRectF b(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
            p.setPen(QPen(QColor(20, 50, 100), 1.5));
            p.setBrush(Qt::white);
            p.drawRect(b);
            if (look == Look::CheckOn) {
                QPainterPath tick;
                tick.moveTo(b.left() + d * 0.2, b.top() + d * 0.55);
                tick.lineTo(b.left() + d * 0.42, b.top() + d * 0.78);
                tick.lineTo(b.left() + d * 0.82, b.top() + d * 0.25);
                p.setPen(QPen(QColor(30, 76, 150), std::max(2.0, d / 8)));
                p.setBrush(Qt::NoBrush);
                p.drawPath(tick);
            }
            break;
        }
    }
    return pm;
}

// The label has to be placed before it is painted, because the pixmap takes the label's size in
// pixels. With scaled contents the picture follows a later change of size.
ClickLabel* MakePicture(QWidget* parent, int left, int top, int width, int height, Look look) {
    auto* label = new ClickLabel(parent);
    Place(label, left, top, width, height);
    label->setPixmap(DrawPicture(label->size(), look));
    label->setScaledContents(true);
    return label;
}

PictureToggle MakeToggle(QWidget* parent, int left, int top, int width, int height, Look on, Look off) {
    PictureToggle t;
    t.off = MakePicture(parent, left, top, width, height, off);
    t.on = MakePicture(parent, left, top, width, height, on);
    // An explicit hide keeps this picture hidden when the screen is shown, so a new toggle starts
    // as off.
    t.on->hide();
    return t;
}

}  // namespace

// The pressed picture is made first because later siblings are stacked above earlier ones: the
// normal picture lies on top.
PictureButton MakePictureButton(QWidget* parent, int left, int top, int width, int height) {
    PictureButton b;
    b.pressed = MakePicture(parent, left, top, width, height, Look::ButtonPressed);
    b.pressed->hide();
    b.normal = MakePicture(parent, left, top, width, height, Look::Button);
    return b;
}

ClickLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height,
                      const QFont& font) {
    auto* label = new ClickLabel(parent);
    label->setText(text);
    label->setFont(font);
    Place(label, left, top, width, height);
    return label;
}

QGroupBox* MakeFrame(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    auto* frame = new QGroupBox(caption, parent);
    Place(frame, left, top, width, height);
    frame->setFont(ScreenFont(QStringLiteral("Tahoma"), 8.25, true));
    return frame;
}

// `forwardTo` may be null for a caption without a button. The overlap test compares geometries in
// parent coordinates, so it means something only for two labels of the same parent.
ClickLabel* MakeCaption(QWidget* parent, const QString& text, int left, int top, int width, int height,
                        ClickLabel* forwardTo) {
    ClickLabel* label =
        MakeLabel(parent, text, left, top, width, height, ScreenFont(QStringLiteral("Tahoma"), 8.25, true));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TranslucentBackground);
    SetForeColor(label, Qt::white);
    // The button's picture has to show through around the letters.
    label->setAutoFillBackground(false);
    if (forwardTo) {
        ForwardClick(label, forwardTo);
        if (forwardTo->geometry().intersects(label->geometry())) PlaceOnButton(label, forwardTo);
    }
    // Puts the caption above the pictures even where they were made after it.
    label->raise();
    return label;
}

CaptionedButton MakeCaptionedButton(QWidget* parent, ButtonPlace place, const QString& caption,
                                    std::function<void()> onClick, int captionHeight) {
    const PictureButton button = MakePictureButton(parent, place.left, place.top, place.width, place.height);
    CaptionedButton made{button.normal, button.pressed, nullptr};
    // At the usual size of 1095 x 915 twips and a caption height of 255, the caption starts 120 in
    // and 330 down and is 855 wide: 57 x 17 pixels on a button of 73 x 61.
    made.caption = MakeCaption(parent, caption, place.left + 120, place.top + (place.height - captionHeight) / 2,
                               place.width - 240, captionHeight, button.normal);
    // A caption that its width wraps onto more lines than the height given
    // holds gets the height of its lines (the button's at most), still across
    // the button's middle, so that no line is cut at its top or bottom.
    const QRect box = made.caption->geometry();
    // `lines` is a height in pixels, not a count. On a button 61 high, wrapped text needing 39 is
    // placed (61 - 39) / 2 = 11 pixels below the button's top.
    const int lines = std::min(made.caption->heightForWidth(box.width()), button.normal->height());
    if (lines > box.height())
        made.caption->setGeometry(box.left(), button.normal->y() + (button.normal->height() - lines) / 2, box.width(),
                                  lines);
    // The caption needs no handler of its own, as MakeCaption has forwarded its click. `onClick`
    // is moved from here and must not be used afterwards.
    OnClick(button.normal, std::move(onClick));
    return made;
}

// The style sheet set here replaces whatever sheet the box had before.
void MaskWithAsterisks(QLineEdit* box) {
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
}

void ShowFromStart(QLineEdit* box, const QString& text) {
    box->setText(text);
    // This has to follow setText, which leaves the cursor at the end of the text.
    box->setCursorPosition(0);
}

// Joins signal to signal: `to` emits its own clicked(), so whatever is connected to it runs,
// including handlers connected later.
void ForwardClick(ClickLabel* from, ClickLabel* to) {
    QObject::connect(from, &ClickLabel::clicked, to, &ClickLabel::clicked);
}

// Asks isHidden and not isVisible, which would be false for both pictures as long as the window
// itself is not shown; so the value can be read before that. A toggle without pictures reads as
// false.
bool PictureToggle::Value() const { return on && !on->isHidden(); }

void PictureToggle::SetValue(bool value) {
    on->setVisible(value);
    off->setVisible(!value);
}

PictureToggle MakePictureOption(QWidget* parent, int left, int top, int width, int height) {
    return MakeToggle(parent, left, top, width, height, Look::OptionOn, Look::OptionOff);
}

PictureToggle MakePictureCheckBox(QWidget* parent, int left, int top, int width, int height) {
    return MakeToggle(parent, left, top, width, height, Look::CheckOn, Look::CheckOff);
}

// Paints onto a copy of the label's present pixmap and sets it back, so the picture must be there
// first, and a second call draws over the first triangle. On a picture of 73 x 61 the triangle is
// about 26 wide and 30 high.
void MarkDirection(QLabel* picture, bool back) {
    QPixmap pm = picture->pixmap();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QRectF r = QRectF(pm.rect()).adjusted(pm.width() * 0.32, pm.height() * 0.25, -pm.width() * 0.32,
                                                 -pm.height() * 0.25);
    QPolygonF triangle;
    if (back)
        triangle << QPointF(r.left(), r.center().y()) << r.topRight() << r.bottomRight();
    else
        triangle << r.topLeft() << r.bottomLeft() << QPointF(r.right(), r.center().y());
    p.drawPolygon(triangle);
    // Painting has to be finished before the pixmap is handed to the label.
    p.end();
    picture->setPixmap(pm);
}

}  // namespace qv
