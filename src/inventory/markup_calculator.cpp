/*
 * Works out the markup percent that leads from a supply price to a desired sales price and passes
 * it to the item editor. BuildControls makes two input boxes and a disabled result box, and
 * Form_Load translates the captions when the language is not English. Calculate checks the inputs
 * in order, supply first, and writes the result as text into Text3. That text is the only state
 * carried on: leaving the screen copies it into Text14 of Form2.
 */
#include "inventory/markup_calculator.h"

#include <QLineEdit>

#include "ui/controls.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "inventory/inventory_boxes.h"
#include "inventory/item_editor.h"
#include "inventory/price_rules.h"
#include "ui/caption_fitting.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");

ClickLabel* MakeRightLabel(QWidget* parent, const QString& text, int left, int top, int width) {
    ClickLabel* l = MakeLabel(parent, text, left, top, width, 255, ScreenFont(kTahoma, 8.25, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLineEdit* MakeBox(QWidget* parent, int top) { return MakeInventoryBox(parent, 1920, top, 1215); }

}  // namespace

void Form27::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, VbColor(0x00F4ECE5));
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));

    // The three labels end at the same edge, 1815 (240 + 1575, or 0 + 1815), which leaves 105
    // units before the boxes at 1920.
    Label1 = MakeRightLabel(w, QStringLiteral("Supply Price"), 240, 120, 1575);
    Text1 = MakeBox(w, 120);
    Label2 = MakeRightLabel(w, QStringLiteral("Desired sales price"), 0, 720, 1815);
    Text2 = MakeBox(w, 720);
    Label3 = MakeRightLabel(w, QStringLiteral("Markup %"), 240, 1320, 1575);
    Text3 = MakeBox(w, 1320);
    // Disabling stops typing only; setText and clear from the code still work.
    Text3->setEnabled(false);
    // Disabled, yet as legible as the others.
    QPalette p = Text3->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Base, VbColor(0x00C0C0C0));
    Text3->setPalette(p);

    MakeCaptionedButton(w, {120, 1800}, QStringLiteral("Clear All"), ImgCom3, ClkImgCom3, Label37,
                        [this] { ImgCom3_Click(); });
    MakeCaptionedButton(w, {1320, 1800}, QStringLiteral("Calculate"), ImgCom7, ClkImgCom7, Label38,
                        [this] { ImgCom7_Click(); });
    MakeCaptionedButton(w, {2520, 1800}, QStringLiteral(" Main Menu"), ImgCom1, ClkImgCom1, Label39,
                        [this] { ImgCom1_Click(); }, 375);
}

void Form27::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
}

void Form27::TranslateCaptions() {
    Label1->setText(Phrase(QStringLiteral("S.supplyprice")));
    Label2->setText(Phrase(QStringLiteral("DtoE.Desired")));
    Label3->setText(Phrase(QStringLiteral("KtoN.markup")) + QStringLiteral(" %"));
    Label37->setText(Phrase(QStringLiteral("C.ClearAll")));
    Label38->setText(Phrase(QStringLiteral("C.Calculate")));
    Label39->setText(Phrase(QStringLiteral("KtoN.MainMenu")));
    for (QLabel* l : {Label1.get(), Label2.get(), Label3.get(), Label37.get(), Label38.get(), Label39.get()})
        FitCaption(l);
}

// Text3 is cleared as well because ImgCom1_Click hands on whatever it holds.
void Form27::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    Text1->clear();
    Text2->clear();
    Text3->clear();
}

// A supply price of 2 and a sales price of 3 give (3 - 2) x 100 / 2 = 50; a sales price below the
// supply price gives a negative markup. Zero is accepted as a supply price, since MarkupFor
// divides by 0.0001 in its place: a price of 5 then gives 4999900.
void Form27::ImgCom7_Click() {
    PressButtonPause(ImgCom7, ClkImgCom7);
    const QString title = Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error"));
    // None means the box is empty or holds no number; 0 is a number and passes. The cursor then
    // goes to the box at fault, and the second box is not looked at until the first is right.
    const auto supply = BoxNumber(Text1->text());
    if (!supply) {
        MsgBox(Tr(QStringLiteral("Please input a supply price!"), QStringLiteral("Pl_ItoPl.PIAS"), QStringLiteral("!")),
               vbCritical, title);
        Text1->setFocus();
        return;
    }
    const auto price = BoxNumber(Text2->text());
    if (!price) {
        MsgBox(
            Tr(QStringLiteral("Please input the sale price!"), QStringLiteral("Pl_ItoPl.PITSP"), QStringLiteral("!")),
            vbCritical, title);
        Text2->setFocus();
        return;
    }
    Text3->setText(GeneralText(MarkupFor(*supply, *price)));
}

void Form27::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    // The text is read before Unload so that nothing below depends on this screen's boxes. It
    // travels in its regional form and is empty when nothing was calculated.
    const QString markup = Text3->text();
    Unload();
    Form2& editor = screen<Form2>();
    editor.Text14->setText(markup);
    editor.Show();
}

}  // namespace qv
