/*
 * Lets the cashier choose one of three kinds of discount and passes its number, 1 to 3, to
 * GiveDiscount. The choice is not kept in a variable: it is whichever "on" picture is not hidden,
 * set by ImgUnOpt_Click and read by ImgCom24_Click. Next and Cancel both end in ImgCom3_Click,
 * which closes the chooser and brings back the main screen.
 */
#include "discounts/discount_options.h"

#include <QGroupBox>

#include "ui/controls.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/caption_fitting.h"
#include "ui/phrases.h"
#include "mainscreen/main_screen.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");

// An entry's place in the table fixes its kind: index 0 is kind 1. Reordering the entries would
// put captions on the wrong discounts.
struct KindDesign {
    int top;
    const char* caption;
};
// The three kinds, top to bottom, each in a frame of its own.
const KindDesign kKinds[] = {
    {600, "A Percentage Discount - Discounts each item at a time, as you process each item."},
    {1380, "A Percentage Discount - Discount all items processed thusfar."},
    {2160, "A fixed amount discount."},
};

}  // namespace

void DiscountOptions::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, VbColor(0x00F4ECE5));
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));

    Label2 = MakeLabel(w, QStringLiteral("Please select a type of Discount:"), 120, 120, 4335, 375,
                       ScreenFont(kTahoma, 9.75, true));
    Label2->setAlignment(Qt::AlignCenter);

    // These arrays run in step with kKinds, so the control numbers do not follow the kinds: Frame5
    // and Label16 belong to kind 1, Frame1 and Label1 to kind 2.
    Ctl<QGroupBox>* frames[] = {&Frame5, &Frame1, &Frame2};
    Ctl<ClickLabel>* on[] = {&ImgOpt1, &ImgOpt2, &ImgOpt3};
    Ctl<ClickLabel>* off[] = {&ImgUnOpt1, &ImgUnOpt2, &ImgUnOpt3};
    Ctl<ClickLabel>* captions[] = {&Label16, &Label1, &Label3};
    for (int i = 0; i < 3; ++i) {
        auto* frame = new QGroupBox(w);
        Place(frame, 120, kKinds[i].top, 4335, 735);
        frame->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid rgb(150,160,180); margin: 0px; }"));
        *frames[i] = frame;
        const PictureToggle option = MakePictureOption(frame, 120, 225, 285, 285);
        *on[i] = option.on;
        *off[i] = option.off;
        ClickLabel* caption =
            MakeLabel(frame, QLatin1String(kKinds[i].caption), 525, 60, 3690, 615, ScreenFont(kTahoma, 8.25, true));
        caption->setWordWrap(true);
        *captions[i] = caption;
        // Captured by value, as the handler runs long after the loop has ended.
        const int kind = i + 1;
        // The handler sits on the "off" picture, so a click can choose another kind but not leave
        // all three unchosen.
        OnClick(option.off, [this, kind] { ImgUnOpt_Click(kind); });
    }
    // Kind 1 is the choice until another is clicked.
    ImgOpt1->show();
    ImgUnOpt1->hide();

    MakeCaptionedButton(w, {240, 3060, 1935, 855}, QStringLiteral("Cancel"), ImgCom3, ClkImgCom3, Label28,
                        [this] { ImgCom3_Click(); });
    MakeCaptionedButton(w, {2400, 3060, 1935, 855}, QStringLiteral("Next>"), ImgCom24, ClkImgCom24, Label26,
                        [this] { ImgCom24_Click(); });
}

void DiscountOptions::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
}

void DiscountOptions::TranslateCaptions() {
    Label3->setText(Phrase(QStringLiteral("AtoB2.AFA")) + QLatin1Char('.'));
    Label1->setText(Phrase(QStringLiteral("AtoB2.APDDA")) + QLatin1Char('.'));
    Label16->setText(Phrase(QStringLiteral("AtoB2.APDDE")) + QLatin1Char('.'));
    Label2->setText(Phrase(QStringLiteral("P2.PSAT")) + QLatin1Char('.'));
    Label28->setText(Phrase(QStringLiteral("C.Cancel")));
    Label26->setText(Phrase(QStringLiteral("N2.Next")) + QLatin1Char('>'));
    // Fitted after the new texts are set. The casts give the list one element type, as it mixes
    // QLabel and ClickLabel pointers.
    for (QLabel* l :
         {static_cast<QLabel*>(Label26.get()), static_cast<QLabel*>(Label28.get()), Label2.get(),
          static_cast<QLabel*>(Label3.get()), static_cast<QLabel*>(Label1.get()), static_cast<QLabel*>(Label16.get())})
        FitCaption(l);
}

// One kind chosen at a time.
void DiscountOptions::ImgUnOpt_Click(int kind) {
    Ctl<ClickLabel>* on[] = {&ImgOpt1, &ImgOpt2, &ImgOpt3};
    Ctl<ClickLabel>* off[] = {&ImgUnOpt1, &ImgUnOpt2, &ImgUnOpt3};
    // For kind 2 this shows ImgOpt2, ImgUnOpt1 and ImgUnOpt3 and hides the other three.
    for (int i = 0; i < 3; ++i) {
        (*on[i])->setVisible(i + 1 == kind);
        (*off[i])->setVisible(i + 1 != kind);
    }
}

void DiscountOptions::ImgCom24_Click() {
    PressButtonPause(ImgCom24, ClkImgCom24);
    // A failure is shown; the chooser closes all the same.
    RunHandler([this] {
        // isHidden() tells what was set on the picture itself; isVisible() would also be false
        // whenever its window is not showing.
        if (!ImgOpt1->isHidden())
            GiveDiscount(1);
        else if (!ImgOpt2->isHidden())
            GiveDiscount(2);
        else
            GiveDiscount(3);
    });
    // Called after the discount is given, so the main screen comes back with that work finished.
    ImgCom3_Click();
}

void DiscountOptions::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    Unload();
    ShowMainScreen();
}

}  // namespace qv
