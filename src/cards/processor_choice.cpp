/*
 * Offers three ways to take a card and carries the sale on in the one ticked. The ticked pictures
 * themselves hold the choice: Tick sets which one is visible and TickedPanel reads it back, so
 * there is no separate field to keep in step. Loading ticks the stored choice without writing
 * anything. Both payment buttons end in ProcessCard, which first stores a changed choice and then
 * either opens a processor's screen in place of this one or asks for the card digits here.
 */
#include "cards/processor_choice.h"

#include <QGroupBox>

#include "cards/card_approvals.h"
#include "cards/card_steps.h"
#include "cards/merchantware.h"
#include "cards/xcharge.h"
#include "ui/button_designs.h"
#include "ui/dialog_results.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "dialogs/input_boxes.h"
#include "db/table_openers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");
// The stored value of each panel, exact letter case.
const QString kProcessors[3] = {QStringLiteral("X-Charge"), QStringLiteral("MerchantWARE"), QStringLiteral("none")};

// The note starts at 2400, clear of the panel's picture, which ends at 240 + 1935 = 2175; it ends
// at 9135, inside the frame's 9375.
QLabel* MakeNote(QWidget* frame, const QString& text) {
    QLabel* l = MakeLabel(frame, text, 2400, 300, 6735, 1395, ScreenFont(kTahoma, 8.25));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

}  // namespace

void Form67::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, VbColor(0x00F4ECE5));
    w->setWindowTitle(QStringLiteral("Card Processing"));

    // The rows hold addresses of the members because the controls don't exist yet; the loop below
    // fills them in. Row order must match kProcessors and the arrays in Tick, since a panel is
    // known only by its number.
    const struct {
        Ctl<QGroupBox>* frame;
        const char* caption;
        int top;
        Ctl<ClickLabel>*ticked, *unticked;
        Ctl<QLabel>*picture, *note;
        const char* pictureCaption;
        const char* noteText;
    } panels[] = {
        {&Frame1, "X-Charge Integrated Processing", 120, &ImgChk1, &ImgUnChk1, &Image1, &Label6, "X-Charge",
         "Users in the USA and Canada: contact the X-Charge sales desk to have your merchant account set up for "
         "this program."},
        {&Frame2, "MerchantWARE Integrated Processing", 2160, &ImgChk2, &ImgUnChk2, &Image2, &Label1, "MerchantWARE",
         "Users in the USA: contact the MerchantWARE sales desk to have your merchant account set up for this "
         "program."},
        {&Frame3, "Use Your Own Nonintegrated Processor", 4200, &ImgChk3, &ImgUnChk3, &Image3, &Label2, "",
         "For users that are not interested in using a credit card processing solution, that is integrated to this "
         "software and have their own nonintegrated processor, that they whish to use."},
    };
    for (const auto& p : panels) {
        auto* frame = new QGroupBox(QString::fromLatin1(p.caption), w);
        Place(frame, 960, p.top, 9375, 1815);
        frame->setFont(CardScreenFont());
        *p.frame = frame;
        *p.picture = MakeLabel(frame, QString(), 240, 360, 1935, 1215, CardScreenFont());
        DrawCardPicture(*p.picture, QString::fromLatin1(p.pictureCaption));
        *p.note = MakeNote(frame, QString::fromLatin1(p.noteText));
        // The check pictures are children of the window, not of the frame: they stand to its left,
        // from 240 to 660, while the frame begins at 960.
        const PictureToggle check = MakePictureCheckBox(w, 240, p.top + 720, 420, 345);
        *p.ticked = check.on;
        *p.unticked = check.off;
    }
    Label13 = MakeLabel(w,
                        QStringLiteral("X-Charge and MerchantWARE, their names and logos are trademarks of their "
                                       "respective owners."),
                        960, 6120, 5280, 855, ScreenFont(kTahoma, 6.75));
    Label13->setWordWrap(true);

    MakeButtons(w, {
                       {&ImgCom4, &ClkImgCom4, &Label19, "Update", 6360, 6120, 6420, 6390, 975, 375,
                        [this] { ImgCom4_Click(); }},
                       {&ImgCom7, &ClkImgCom7, &Label39, "Process Card", 7800, 6120, 7860, 6390, 975, 375,
                        [this] { ImgCom7_Click(); }},
                       {&ImgCom1, &ClkImgCom1, &Label37, "Cancel", 9240, 6120, 9300, 6390, 975, 375,
                        [this] { ImgCom1_Click(); }},
                   });
    ImgCom4->hide();
    Label19->hide();

    // Only the unticked pictures get a handler, so a click can move the tick but never clear it.
    OnClick(ImgUnChk1, [this] { ImgUnChk1_Click(); });
    OnClick(ImgUnChk2, [this] { ImgUnChk2_Click(); });
    OnClick(ImgUnChk3, [this] { ImgUnChk3_Click(); });
    // Exactly one panel must be ticked from the start; this is also what remains when the stored
    // value matches no panel.
    Tick(3);
}

void Form67::Form_Load() {
    CenterForm(*this);
    auto setup = OpenLocalSetup();
    const QString stored = setup->Text(QStringLiteral("CCProcessing"));
    for (int panel = 1; panel <= 3; ++panel)
        if (stored == kProcessors[panel - 1]) Tick(panel);
}

// Takes 1 to 3. Tick(2) shows ImgChk2, ImgUnChk1 and ImgUnChk3 and hides their counterparts.
void Form67::Tick(int panel) {
    const Ctl<ClickLabel>* ticked[3] = {&ImgChk1, &ImgChk2, &ImgChk3};
    const Ctl<ClickLabel>* unticked[3] = {&ImgUnChk1, &ImgUnChk2, &ImgUnChk3};
    for (int i = 1; i <= 3; ++i) {
        ticked[i - 1]->get()->setVisible(i == panel);
        unticked[i - 1]->get()->setVisible(i != panel);
    }
}

// isHidden tells whether the picture itself was hidden, so the answer is right even before the
// window is shown; isVisible would be false until then.
int Form67::TickedPanel() {
    if (!ImgChk1->isHidden()) return 1;
    if (!ImgChk2->isHidden()) return 2;
    return 3;
}

void Form67::ImgUnChk1_Click() {
    Tick(1);
    ImgCom4->show();
    Label19->show();
}

void Form67::ImgUnChk2_Click() {
    Tick(2);
    ImgCom4->show();
    Label19->show();
}

void Form67::ImgUnChk3_Click() { Tick(3); }

void Form67::ImgCom7_Click() {
    PressButtonPause(ImgCom7, ClkImgCom7);
    ProcessCard();
}

void Form67::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    ProcessCard();
}

void Form67::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    CancelCardPayment();
}

void Form67::ProcessCard() {
    const int panel = TickedPanel();
    const QString& chosen = kProcessors[panel - 1];
    // The setup record is written only when the choice differs from CardProcessor. This happens
    // before any payment, so the choice stays even if the payment is cancelled.
    if (CardProcessor != chosen) {
        auto setup = OpenLocalSetup();
        setup->Edit();
        setup->SetValue(QStringLiteral("CCProcessing"), chosen);
        setup->Update();
        CardProcessor = chosen;
    }

    if (panel == 1) {
        Unload();
        // Loaded before it is shown so that the refund buttons can be hidden first. The sale
        // buttons stay, and by them that screen's Cancel knows it must cancel the payment and not
        // just close.
        XCHARGE& xcharge = screen<XCHARGE>();
        xcharge.Load();
        xcharge.HideRefundButtons();
        xcharge.ShowModal();
        return;
    }
    if (panel == 2) {
        Unload();
        screen<MerchantWare>().ShowModal();
        return;
    }

    // The own processor: only the card's last four digits, taken as typed.
    const QString digits = TextInputBox(Tr(QStringLiteral("Enter the last 4 digits of the charge card: "),
                                           QStringLiteral("DtoE.ETL4"), QStringLiteral(": ")),
                                        QString());
    // The flag is shared, so it is cleared once handled. This screen stays open for another try.
    if (InputBoxCancelled) {
        const QString text =
            Tr(QStringLiteral("Operation Canceled!"), QStringLiteral("O.OCanceled"), QStringLiteral("!"));
        MsgBox(text, vbCritical, text);
        InputBoxCancelled = false;
        return;
    }
    // Typing 1234 hands on "CC:****1234", "CC:1234 " and the card "****1234". No approval number
    // or amount is filled in, as the charge is made outside the program.
    HandOnApprovedCard(*this, QStringLiteral("CC:****") + digits, QStringLiteral("CC:") + digits + QLatin1Char(' '),
                       {.processor = QStringLiteral("Own processor"), .card = QStringLiteral("****") + digits});
}

}  // namespace qv
