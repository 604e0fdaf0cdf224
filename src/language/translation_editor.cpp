#include "language/translation_editor.h"

#include <QLineEdit>

#include "db/db_error.h"
#include "dialogs/input_boxes.h"
#include "platform/text.h"
#include "ui/controls.h"
#include "ui/dialog_results.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");

QLineEdit* MakeBox(QWidget* parent, int left, int top, int width, int height, bool locked) {
    auto* box = new QLineEdit(parent);
    Place(box, left, top, width, height);
    box->setFont(ScreenFont(kTahoma, 9.75, true));
    SetBackColor(box, VbColor(0x00C0C0C0));
    SetForeColor(box, Qt::black);
    // One line of text in a tall box stands at its top.
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setReadOnly(locked);
    return box;
}

bool IsNoneOrBlank(const QString& trimmed) { return trimmed.isEmpty() || trimmed == Form48::kNone; }
bool IsNone(const QString& trimmed) { return trimmed == Form48::kNone; }

}  // namespace

// ---- design and load ------------------------------------------------------------

void Form48::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, VbColor(0x00F4ECE5));
    const QFont labelFont = ScreenFont(kTahoma, 8.25, true);
    Label5 = MakeLabel(w, QStringLiteral("Your language:"), 120, 225, 1335, 255, labelFont);
    Text2 = MakeBox(w, 1560, 120, 3015, 360, true);
    Text2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label2 = MakeLabel(w, QStringLiteral("Translate the word, phrase or sentence:"), 120, 825, 3495, 255, labelFont);
    Text1 = MakeBox(w, 120, 1185, 5655, 1215, true);
    Label4 = MakeLabel(w, QStringLiteral("Your translation:"), 120, 2865, 1575, 255, labelFont);
    Text8 = MakeBox(w, 120, 3225, 5655, 1215, false);
    MakeKeyboardTargets({Text2, Text8});
    QWidget::setTabOrder(Text2, Text1);
    QWidget::setTabOrder(Text1, Text8);

    const PictureToggle skipMode = MakePictureCheckBox(w, 240, 4665, 420, 345);
    ImgChk2 = skipMode.on;
    ImgUnChk2 = skipMode.off;
    OnClick(ImgChk2, [this] { ImgChk2_Click(); });
    OnClick(ImgUnChk2, [this] { ImgUnChk2_Click(); });
    // The caption is no part of the check box: a tap on it does nothing.
    Label27 = MakeLabel(w, QStringLiteral("Skip to the first non translated word, phrase or sentence"), 720, 4545,
                        3015, 555, ScreenFont(kTahoma, 9.75, true));
    Label27->setWordWrap(true);
    BuildButtons();
}

void Form48::BuildButtons() {
    QWidget* w = Window();
    constexpr int kTop = 5505;
    MakeCaptionedButton(w, {840, kTop}, QStringLiteral("Skip>"), ImgCom2, ClkImgCom2, Label1,
                        [this] { ImgCom2_Click(); });
    MakeCaptionedButton(w, {2400, kTop}, QStringLiteral("Submit"), ImgCom4, ClkImgCom4, Label36,
                        [this] { ImgCom4_Click(); });
    MakeCaptionedButton(w, {3960, kTop}, QStringLiteral("< Back "), ImgCom1, ClkImgCom1, Label3,
                        [this] { ImgCom1_Click(); });
}

void Form48::Form_Load() {
    CenterForm(*this);
    EditedLanguageName.clear();
    LanguageExists = false;
    QString answer;
    for (;;) {
        answer = TextInputBox(QStringLiteral("Please enter the Name of the Language"), QString());
        if (InputBoxCancelled) return;
        if (TrimSpaces(answer).isEmpty()) continue;
        if (!IsEnglishName(answer)) break;
        // The English rows are the texts every translation is made from:
        // saved under this name they would be renamed or overwritten.
        MsgBox(QStringLiteral("\"%1\" is English, the language the program is written in: its texts cannot be "
                              "changed here.\r\nPlease enter the name of the language you translate into.")
                   .arg(TrimSpaces(answer)),
               vbCritical, QStringLiteral("Error"));
    }
    EditedLanguageName = answer;
    Text2->setText(answer);
    try {
        LoadEnglishPhrases();
    } catch (const DbError& e) {
        // A language file that cannot be read is never written: without a
        // name the editor closes without saving.
        Text2->clear();
        MsgBox(QStringLiteral("The language file cannot be used!\r\n") + e.text(), vbCritical,
               QStringLiteral("Error"));
    }
}

// ---- stepping -----------------------------------------------------------------------

void Form48::ShowSlot(int slot) {
    CurrentSlot = slot;
    ShowFromStart(Text1, EnglishPhrases.at(slot));
    const QString& translation = Translations.at(slot);
    if (TrimSpaces(translation) == kNone)
        Text8->clear();
    else
        ShowFromStart(Text8, translation);
}

int Form48::NextSlotToDo(bool (*untranslated)(const QString& trimmed)) const {
    int slot = CurrentSlot + 1;
    while (slot < kLastSlot && !untranslated(TrimSpaces(Translations.at(slot)))) ++slot;
    return slot;
}

bool Form48::TranslationTyped() {
    if (!TrimSpaces(Text8->text()).isEmpty()) return true;
    MsgBox(QStringLiteral("Please type the translation here!"), vbCritical, QStringLiteral("Error"));
    Text8->setFocus();
    return false;
}

void Form48::ImgUnChk2_Click() {
    ImgUnChk2->hide();
    ImgChk2->show();
}

void Form48::ImgChk2_Click() {
    ImgChk2->hide();
    ImgUnChk2->show();
}

// Skip> leaves the slot's translation as it was, whatever was typed.
void Form48::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    if (CurrentSlot == kLastSlot) return LastSlotStep();
    if (TrimSpaces(Text2->text()).isEmpty()) return;
    ShowSlot(SkipMode() ? NextSlotToDo(IsNoneOrBlank) : CurrentSlot + 1);
}

// Submit keeps the typed translation at the slot shown; in skip mode it then
// stops only at a phrase marked "none" (an empty one does not stop it).
void Form48::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    if (CurrentSlot == kLastSlot) return LastSlotStep();
    if (TrimSpaces(Text2->text()).isEmpty() || !TranslationTyped()) return;
    Translations[CurrentSlot] = TrimSpaces(Text8->text());
    ShowSlot(SkipMode() ? NextSlotToDo(IsNone) : CurrentSlot + 1);
}

// The last phrase cannot be skipped. Its translation done, the language is
// saved, and only a save that went through is told as completed.
void Form48::LastSlotStep() {
    if (TrimSpaces(Text2->text()).isEmpty() || !TranslationTyped()) return;
    Translations[kLastSlot] = TrimSpaces(Text8->text());
    if (!SaveNamedLanguage()) return;
    MsgBox(QStringLiteral("Operation completed!"), vbInformation, QStringLiteral("Information"));
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
}

// ---- < Back ------------------------------------------------------------------------

void Form48::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    if (SaveNamedLanguage()) Unload();
}

bool Form48::SaveNamedLanguage() {
    if (TrimSpaces(Text2->text()).isEmpty()) return true;
    for (QString& translation : Translations)
        if (TrimSpaces(translation).isEmpty()) translation = kNone;
    try {
        SaveLanguage();
        return true;
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("The language could not be saved!\r\n") + e.text() +
                   QStringLiteral("\r\nNothing was changed in the language file."),
               vbCritical, QStringLiteral("Error"));
        return false;
    }
}

// ---- the opener ---------------------------------------------------------------------

void OpenTranslationEditor() {
    Form48& editor = screen<Form48>();
    // Asked again while it is open, the editor only comes to the front.
    if (editor.IsLoaded()) return editor.Show();
    editor.Load();
    // No name given, or its language could not be read: closed unseen,
    // nothing saved.
    if (InputBoxCancelled || TrimSpaces(editor.Text2->text()).isEmpty()) return editor.ImgCom1_Click();
    editor.Show();
}

}  // namespace qv
