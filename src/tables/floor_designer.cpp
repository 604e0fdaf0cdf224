#include "tables/floor_designer.h"

#include <QCheckBox>

#include "dialogs/input_boxes.h"
#include "mainscreen/main_screen.h"
#include "tables/floor_layout.h"
#include "ui/caption_box.h"
#include "ui/caption_fitting.h"
#include "ui/controls.h"
#include "ui/dialog_results.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");

// A check box reads "&" as the mark of its shortcut letter; a designation
// is shown as typed.
QString Shown(const QString& caption) { return QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")); }
QString Typed(const QString& shown) { return QString(shown).replace(QStringLiteral("&&"), QStringLiteral("&")); }

}  // namespace

void Form52::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    const QColor back = VbColor(0x00F4ECE5);
    SetBackColor(w, back);
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));

    // Six rows of nine, as the tables stand on the floor view; the bar below.
    for (int n = 1; n <= kBarBox; ++n) {
        auto* box = new QCheckBox(w);
        box->setObjectName(QStringLiteral("Check%1").arg(n));
        if (n < kBarBox)
            Place(box, 120 + 1440 * ((n - 1) % 9), 120 + 600 * ((n - 1) / 9), 1455, 255);
        else
            Place(box, 3000, 3600, 1575, 255);
        box->setFont(ScreenFont(kTahoma, 8.25));
        SetBackColor(box, back);
        box->setText(n < kBarBox ? QStringLiteral("Show table") : QStringLiteral("SHOW BAR"));
        // A designation longer than the box is read in a smaller font, not
        // cut under the next box.
        KeepCaptionInBox(box);
        checks_[size_t(n - 1)] = box;
        if (n < kBarBox)
            OnClick(box, [this, n] { Check_Click(n); });
        else
            OnClick(box, [this] { Check55_Click(); });
    }
    MakeButton(ImgCom3, ClkImgCom3, Label35, QStringLiteral("Clear All"), 9120, 3960, 255, &Form52::ImgCom3_Click);
    MakeButton(ImgCom4, ClkImgCom4, Label4, QStringLiteral(" Submit Changes"), 10440, 3840, 495,
               &Form52::ImgCom4_Click);
    MakeButton(ImgCom1, ClkImgCom1, Label3, QStringLiteral(" Main Menu"), 12000, 3840, 375, &Form52::ImgCom1_Click);
}

void Form52::MakeButton(Ctl<ClickLabel>& normal, Ctl<ClickLabel>& pressed, Ctl<ClickLabel>& caption,
                        const QString& text, int left, int labelTop, int labelHeight, void (Form52::*onClick)()) {
    const PictureButton b = MakePictureButton(Window(), left, 3600, 1095, 915);
    normal = b.normal;
    pressed = b.pressed;
    caption = MakeCaption(Window(), text, left + 120, labelTop, 855, labelHeight, b.normal);
    OnClick(b.normal, [this, onClick] { (this->*onClick)(); });
}

void Form52::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    DesignationPrompt = Tr(QStringLiteral("Enter the table number or other designation you may need for this table: "),
                           QStringLiteral("DtoE.ETT"), QStringLiteral(": "));
    TableBoxText = Tr(QStringLiteral("Show table"), QStringLiteral("S.Showtable"));
    BarBoxText = Tr(QStringLiteral("Show BAR"), QStringLiteral("S.ShowBar"));
}

void Form52::TranslateCaptions() {
    for (int n = 1; n < kBarBox; ++n) SetCaption(n, Phrase(QStringLiteral("S.Showtable")));
    SetCaption(kBarBox, Phrase(QStringLiteral("S.ShowBar")));
    Label35->setText(Phrase(QStringLiteral("C.ClearAll")));
    Label4->setText(Phrase(QStringLiteral("S.SubmitChanges")));
    Label3->setText(Phrase(QStringLiteral("KtoN.MainMenu")));
    for (ClickLabel* l : {Label35.get(), Label4.get(), Label3.get()}) FitCaption(l);
}

QCheckBox* Form52::Check(int n) {
    if (!IsLoaded()) Load();
    return checks_.at(size_t(n - 1)).data();
}

QString Form52::Caption(int n) { return Typed(Check(n)->text()); }

void Form52::SetCaption(int n, const QString& caption) { Check(n)->setText(Shown(caption)); }

// Ticking asks for the designation afresh; the box stays ticked whatever
// the answer, a blank or cancelled one giving an empty caption. Unticking
// drops the designation.
void Form52::Check_Click(int n) {
    if (Check(n)->isChecked())
        SetCaption(n, TextInputBox(DesignationPrompt, QString()));
    else
        SetCaption(n, TableBoxText);
    InputBoxCancelled = false;
}

void Form52::Check55_Click() {
    if (!Check(kBarBox)->isChecked()) SetCaption(kBarBox, BarBoxText);
}

// Everything unticked, each box through its own untick; nothing asked and
// nothing stored.
void Form52::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    for (int n = 1; n < kBarBox; ++n) SetCaption(n, TableBoxText);
    SetCaption(kBarBox, BarBoxText);
    for (int n = 1; n <= kBarBox; ++n) {
        if (!Check(n)->isChecked()) continue;
        Check(n)->setChecked(false);
        n < kBarBox ? Check_Click(n) : Check55_Click();
    }
}

FloorLayout Form52::Layout() {
    FloorLayout layout;
    for (int n = 1; n < kBarBox; ++n)
        if (Check(n)->isChecked()) layout.tables[size_t(n - 1)] = Caption(n);
    layout.barShown = Check(kBarBox)->isChecked();
    return layout;
}

// The whole layout in one write. Success is told only once it is stored;
// a layout that could not be stored is told with the reason, and the boxes
// stay as they are for another try.
void Form52::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    bool stored = false;
    RunHandler([&] {
        SaveFloorLayout(Layout());
        stored = true;
    });
    if (stored)
        MsgBox(Tr(QStringLiteral("Database Succesfully updated!"), QStringLiteral("DtoE.DatabaseSuccesfully"),
                  QStringLiteral("!")),
               vbInformation, QStringLiteral("Restaurant Quorvel"));
}

void Form52::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    ShowMainScreen();
}

void OpenFloorDesigner() { screen<Form52>().Show(); }

}  // namespace qv
