/*
 * Builds the boxes shared by the screens derived from TimeClockScreen and moves texts in and out
 * of them. A derived BuildControls must call BuildBoxes before anything else here is used, because
 * it creates the widgets the members refer to. The time boxes keep one order, in1 to out3, the
 * same as TimeClockFields, so times pass between screen and table by position alone.
 */
#include "staff/time_clock_screen.h"

#include <QLineEdit>

#include "ui/controls.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/phrases.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");
// In twips: the four upper rows start at 150, 600, 1050 and 1500, each 315 high with 135 free
// below it.
constexpr int kRowTop = 150, kRowPitch = 450, kRowHeight = 315;

// The parent owns the box, as is usual in Qt. BuildBoxes replaces the font set here for the six
// time boxes.
QLineEdit* MakeGreyBox(QWidget* parent, int left, int top, int width) {
    auto* box = new QLineEdit(parent);
    Place(box, left, top, width, kRowHeight);
    box->setFont(ScreenFont(kTahoma, 8.25, true));
    SetBackColor(box, VbColor(0x00C0C0C0));
    SetForeColor(box, Qt::black);
    return box;
}

ClickLabel* MakeBoldCaption(QWidget* parent, const QString& text, int left, int top, int width,
                            Qt::Alignment align) {
    ClickLabel* l = MakeLabel(parent, text, left, top, width, kRowHeight, ScreenFont(kTahoma, 8.25, true));
    // `align` brings only the horizontal part. Centring vertically keeps the caption level with
    // its box, which has the same height.
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

}  // namespace

// The index is what ties a box to its column: CorrectDay writes text 0 to in1 and text 5 to out3.
// Another order here would store times in the wrong fields.
QList<QLineEdit*> TimeClockScreen::TimeBoxes() { return {Text3, Text4, Text5, Text6, Text7, Text8}; }

// The texts as typed, blanks included; trimming and passing over blank ones is left to CorrectDay.
QStringList TimeClockScreen::TimeBoxTexts() {
    QStringList texts;
    for (QLineEdit* box : TimeBoxes()) texts << box->text();
    return texts;
}

void TimeClockScreen::BuildBoxes(const BoxLayout& at, const QString& dateCaption) {
    QWidget* w = Window();
    Resize(at.screenWidth, at.screenHeight);
    SetBackColor(w, VbColor(0x00F4ECE5));
    // The table holds pointers to the members, so the loop below fills the members themselves.
    const struct {
        Ctl<ClickLabel>* caption;
        Ctl<QLineEdit>* box;
        QString text;
    } rows[] = {
        {&Label4, &Text9, dateCaption},
        {&Label1, &Text1, QStringLiteral("Employee Number")},
        {&Label2, &Text2, QStringLiteral("Employee First Name")},
        {&Label5, &Text10, QStringLiteral("Employee Last Name")},
    };
    int top = kRowTop;
    for (const auto& r : rows) {
        *r.caption = MakeBoldCaption(w, r.text, at.captionLeft, top, at.captionWidth, Qt::AlignRight);
        *r.box = MakeGreyBox(w, at.boxLeft, top, at.boxWidth);
        top += kRowPitch;
    }
    // From left to right, which is not the order of the label numbers. Both arrays run in step, an
    // even index being an IN and an odd one an OUT.
    Ctl<ClickLabel>* captions[] = {&Label3, &Label8, &Label6, &Label9, &Label7, &Label10};
    Ctl<QLineEdit>* boxes[] = {&Text3, &Text4, &Text5, &Text6, &Text7, &Text8};
    for (int i = 0; i < 6; ++i) {
        const int left = at.timesLeft + i * (at.timeWidth + at.timeGap);
        *captions[i] = MakeBoldCaption(w, i % 2 == 0 ? QStringLiteral("IN") : QStringLiteral("OUT"), left,
                                       at.timesTop - kRowHeight - 15, at.timeWidth, Qt::AlignHCenter);
        *boxes[i] = MakeGreyBox(w, left, at.timesTop, at.timeWidth);
        // Six in a row: without a frame "12:40:07 PM" is read whole.
        (*boxes[i])->setFrame(false);
        (*boxes[i])->setFont(ScreenFont(kTahoma, 8, true));
        (*boxes[i])->setAlignment(Qt::AlignCenter);
    }
    // An on-screen keyboard types into the box that last had the focus.
    MakeKeyboardTargets({Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10});
    // Follows the eye: down the four upper rows, then along the times from left to right.
    SetTabOrder({Text9, Text1, Text2, Text10, Text3, Text4, Text5, Text6, Text7, Text8});
}

void TimeClockScreen::ShowTimes(const QStringList& times) {
    const QList<QLineEdit*> boxes = TimeBoxes();
    // value(i) gives an empty text beyond the end of the list, so a short list empties the
    // remaining boxes instead of failing.
    for (int i = 0; i < boxes.size(); ++i) boxes.at(i)->setText(times.value(i));
}

// Leaves the fitting of the captions to the derived screen, which does it after this call together
// with its own buttons.
void TimeClockScreen::TranslateBoxCaptions(const QString& dateKey) {
    Label4->setText(Phrase(dateKey));
    Label1->setText(Phrase(QStringLiteral("DtoE.EN")));
    Label2->setText(Phrase(QStringLiteral("DtoE.EFN")));
    Label5->setText(Phrase(QStringLiteral("DtoE.ELN")));
    for (ClickLabel* in : {Label3.get(), Label6.get(), Label7.get()}) in->setText(Phrase(QStringLiteral("I.In")));
    for (ClickLabel* out : {Label8.get(), Label9.get(), Label10.get()}) out->setText(Phrase(QStringLiteral("O.Out")));
}

}  // namespace qv
