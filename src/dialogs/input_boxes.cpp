/*
 * Asks the user for one line of text, plain or masked, and hands it back to the caller. Both entry
 * functions go through InputBoxScreen::Ask, which loads the screen, fills in prompt and default,
 * and waits in ShowModal until Accept or Cancel unloads it. The answer travels through the shared
 * InputBoxResult. A cancel gives an empty text just as an empty answer does, so InputBoxCancelled
 * is what tells the two apart.
 */
#include "dialogs/input_boxes.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/controls.h"
#include "ui/dialog_results.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "platform/text.h"
#include "ui/caption_fitting.h"
#include "ui/keyboard_target.h"
#include "ui/phrases.h"

namespace qv {

QString TextInputBox(const QString& prompt, const QString& defaultText) {
    return screen<Form43>().Ask(prompt, defaultText);
}

QString PasswordInputBox(const QString& prompt, const QString& defaultText) {
    return screen<PassInputForm>().Ask(prompt, defaultText);
}

QString InputBoxScreen::Ask(const QString& prompt, const QString& defaultText) {
    // Load comes first because it makes the controls that the next lines fill.
    Load();
    Label1->setText(prompt);
    Text1->setText(defaultText);
    // A key typed on a real keyboard replaces the default; an on-screen key
    // appends to it.
    if (!Text1->text().isEmpty()) Text1->setSelection(0, int(TrimSpaces(defaultText).size()));
    // Names the box as the on-screen keyboard's target, so its keys have somewhere to go from the
    // first press.
    KeyboardTarget = Text1.get();
    Text1->setFocus();
    ShowModal();
    return InputBoxResult;
}

void InputBoxScreen::BuildControls() {
    QWidget* w = Window();
    SetBackColor(w, VbColor(0x00F4ECE5));

    Label1 = MakeLabel(w, QString(), 120, 120, 5055, 855, ScreenFont(QStringLiteral("Tahoma"), 6.75, true));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Text1 = new QLineEdit(w);
    Place(Text1, 360, 1080, 4455, 285);
    Text1->setFont(ScreenFont(QStringLiteral("Tahoma"), 9.75, true));
    Text1->setFrame(false);
    SetBackColor(Text1, VbColor(0x00C0C0C0));
    if (design_.masked) MaskWithAsterisks(Text1);
    OnKeyPress(Text1, [this](int& k) { Text1_KeyPress(k); });
    MakeKeyboardTargets({Text1});

    auto cancel = MakePictureButton(w, 5280, 120, 1575, 630);
    ImgCom71 = cancel.normal;
    ClkImgCom71 = cancel.pressed;
    Label26 = MakeCaption(w, QStringLiteral("Cancel"), 5400, design_.cancelCaptionTop, 1335, 255, ImgCom71);
    OnClick(ImgCom71, [this] { ImgCom71_Click(); });

    auto ok = MakePictureButton(w, 5280, 840, 1575, 630);
    ImgCom72 = ok.normal;
    ClkImgCom72 = ok.pressed;
    Label2 = MakeCaption(w, QStringLiteral("OK"), 5400, design_.okCaptionTop, 1335, 255, ImgCom72);
    OnClick(ImgCom72, [this] { ImgCom72_Click(); });

    MakeCaptionedButton(w, {6960, 120, 1140, 1365}, QStringLiteral("OnScreen Keyboard"), ImgCom73, ClkImgCom73,
                        Label30, [this] { ImgCom73_Click(); }, 495);

    // The keyboard lies below the window's edge until the window grows.
    Frame1 = MakeKeyboardFrame(w, 120, 1560, 11535, 3255);
    Keyboard = new OnScreenKeyboard(Frame1, KeyboardKind::InputBox, keyboardState, 0, 0);
    // Enter on the on-screen keyboard accepts directly, without the button press that a real Enter
    // key shows through ImgCom72_Click.
    Keyboard->OnEnter = [this] { Accept(); };

    ASF = MakeLabel(w, QStringLiteral("ASF"), design_.asfLeft, design_.asfTop, 375, 255,
                    ScreenFont(QStringLiteral("Tahoma"), 8.25));
    // Stays hidden; it is there to be handed to FitFrameCaption along with the frame.
    ASF->hide();
}

void InputBoxScreen::Form_Load() {
    // Each load starts at the small size, with the keyboard out of sight, and is centred after
    // sizing because the position depends on the size.
    Resize(kSmallWidth, kSmallHeight);
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    // Lowered for each new question, so a cancel of an earlier one does not carry over.
    InputBoxCancelled = false;
}

void InputBoxScreen::TranslateCaptions() {
    Label26->setText(Phrase(QStringLiteral("C.Cancel")));
    Label2->setText(Phrase(QStringLiteral("O.OK")));
    Label30->setText(Phrase(QStringLiteral("O.OSK")));
    Frame1->setTitle(Phrase(QStringLiteral("O.OSK")));
    FitCaption(Label26);
    FitCaption(Label2);
    FitCaption(Label30);
    FitFrameCaption(Frame1, ASF);
}

void InputBoxScreen::ImgCom72_Click() {
    PressButtonPause(ImgCom72, ClkImgCom72);
    Accept();
}

void InputBoxScreen::ImgCom71_Click() {
    PressButtonPause(ImgCom71, ClkImgCom71);
    Cancel();
}

void InputBoxScreen::ImgCom73_Click() {
    PressButtonPause(ImgCom73, ClkImgCom73);
    // The current width tells whether the keyboard is showing, so no separate flag has to be kept
    // in step.
    if (Width() >= kLargeWidth) {
        Resize(kSmallWidth, kSmallHeight);
    } else {
        Resize(kLargeWidth, kLargeHeight);
    }
    CenterForm(*this);
}

void InputBoxScreen::Text1_KeyPress(int& keyAscii) {
    if (keyAscii != 13) return;
    // 13 is the carriage return. The code is passed by reference, and setting it to 0 swallows the
    // key before the box handles it.
    keyAscii = 0;
    ImgCom72_Click();
}

void InputBoxScreen::Accept() {
    // Stored before Unload, because Ask returns it as soon as the modal show ends. Spaces around
    // the text are dropped, also from a password.
    InputBoxResult = TrimSpaces(Text1->text());
    Unload();
}

void InputBoxScreen::Cancel() {
    InputBoxResult.clear();
    InputBoxCancelled = true;
    Unload();
}

// Closing the window counts as Cancel; without this, InputBoxResult would still hold the answer to
// an earlier question.
void InputBoxScreen::Form_CloseRequest() { Cancel(); }

}  // namespace qv
