/*
 * Builds the upgrade window and its texts: nine ticked lines telling what is carried, a status
 * line, and the Upgrade and Main Menu buttons. BuildControls must have run before Form_Load, which
 * translates the finished labels when the language is not English. ShowStatus rewrites the status
 * line, and CopyStepMessage words the notice for a finished copy step without touching the form.
 */
#include "upgrade/upgrade_form.h"

#include "mainscreen/main_screen.h"
#include "ui/button_designs.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/phrases.h"

namespace qv {

void Form23::BuildControls() {
    QWidget* w = Window();
    Resize(4575, 6615);
    const QColor back = VbColor(0x00F4ECE5);
    SetBackColor(w, back);
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    const QFont font = ScreenFont(QStringLiteral("Tahoma"), 8.25, true);
    const auto label = [&](const QString& text, int left, int top, int width, int height) {
        ClickLabel* l = MakeLabel(w, text, left, top, width, height, font);
        SetBackColor(l, back);
        // Makes Qt fill the label's whole area with its colour, not just draw the text.
        l->setAutoFillBackground(true);
        return l;
    };
    Label8 = label(QStringLiteral("Upgrade/Transfer/Rollover your old data from an older version of this software, to "
                                  "this one."),
                   120, 120, 4335, 495);
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setWordWrap(true);

    // Holds the addresses of the form's members, because the controls do not exist yet: the loop
    // below creates them and stores them through these pointers.
    struct Line {
        Ctl<ClickLabel>* picture;
        Ctl<ClickLabel>* caption;
        const char* text;
    };
    // The order here is the order on screen, which differs from the numbering of the members:
    // Label6 stands third and Label3 fifth.
    const Line lines[] = {
        {&ImgChk1, &Label1, "Transfer Invoice data"},
        {&Image1, &Label2, "Transfer Inventory, Markup and Supplier info"},
        {&Image2, &Label6, "Transfer Customer info"},
        {&Image3, &Label7, "Transfer Appointments info"},
        {&Image4, &Label3, "Transfer Setup info"},
        {&Image5, &Label4, "Transfer Employee info"},
        {&Image6, &Label5, "Transfer Timeclock info"},
        {&Image7, &Label9, "Transfer Accounting info"},
        {&Image8, &Label10, "Transfer Quick Menu and Sub Menu Buttons"},
    };
    int top = 720;
    for (const Line& line : lines) {
        // A ticked box before each line: what the upgrade carries.
        PictureToggle tick = MakePictureCheckBox(w, 120, top, 420, 345);
        tick.SetValue(true);
        *line.picture = tick.on;
        *line.caption = label(QLatin1String(line.text), 600, top + 120, 3855, 255);
        // Nine lines from 720 in steps of 480 put the last box at 4560, ending at 4905, clear of
        // the status line at 5160. A tenth line would run into it.
        top += 480;
    }
    // Stays blank until ShowStatus fills it.
    Label11 = label(QString(), 360, 5160, 3855, 255);

    const CaptionedButton upgrade =
        MakeCaptionedButtonAt(w, {120, 5880, 1575, 630}, QStringLiteral("Upgrade"), {240, 6090, 1335, 255});
    ImgCom1 = upgrade.normal;
    ClkImgCom1 = upgrade.pressed;
    LblCom9 = upgrade.caption;
    OnClick(ImgCom1, [this] { ImgCom1_Click(); });
    const CaptionedButton back_ =
        MakeCaptionedButtonAt(w, {3360, 5640, 1095, 915}, QStringLiteral(" Main Menu"), {3480, 5880, 855, 375});
    ImgCom2 = back_.normal;
    ClkImgCom2 = back_.pressed;
    Label22 = back_.caption;
    OnClick(ImgCom2, [this] { ImgCom2_Click(); });
}

void Form23::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
}

void Form23::TranslateCaptions() {
    // Paired by meaning, not by number: TAI is the accounting line and TAI2 the appointments.
    // Label11 is missing on purpose, as ShowStatus writes its text.
    const std::pair<ClickLabel*, const char*> captions[] = {
        {Label8, "UtoZ.UTR"},    {Label1, "TitoT.TID"},  {Label2, "TitoT.TIM"},     {Label3, "TitoT.TSI"},
        {Label4, "TitoT.TEI"},   {Label5, "TitoT.TTI"},  {Label6, "TitoT.TCI"},     {Label7, "TitoT.TAI2"},
        {Label9, "TitoT.TAI"},   {Label10, "TitoT.TQM"}, {LblCom9, "UtoZ.Upgrade"}, {Label22, "KtoN.MainMenu"},
    };
    for (const auto& [label, key] : captions) label->setText(Phrase(QLatin1String(key)));
    // A second pass, since a caption can only be fitted once it holds its translated text.
    for (const auto& [label, key] : captions) FitCaption(label);
}

void Form23::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    Unload();
    ShowMainScreen();
}

// With k at 120 and "..." as the ending, the line reads "Status: 120 records copied...". The
// wording is English in every language.
void Form23::ShowStatus(const QString& ending) {
    Label11->setText(QStringLiteral("Status: ") + QString::number(k) + QStringLiteral(" records copied") + ending);
}

// The 28 is written into both wordings and must follow the length of CopySteps.
QString CopyStepMessage(int step) {
    if (LanguageIsEnglish())
        return QStringLiteral("Table %1 of 28 was copied succesfully, moving on to the next table now.").arg(step);
    // Joined from three phrases around the number, so a translation can change the words but not
    // their order: table, step, "of", 28, ending.
    return Phrase(QStringLiteral("TtoTh.table")) + QStringLiteral(" %1 ").arg(step) + Phrase(QStringLiteral("O.of")) +
           QStringLiteral(" 28 ") + Phrase(QStringLiteral("UtoZ.WCS"));
}

}  // namespace qv
