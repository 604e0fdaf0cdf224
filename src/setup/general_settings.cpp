// The general settings screen: its design, its load, the options, the check
// box and the Browse buttons. Its save is in general_settings_save.cpp.

#include "setup/general_settings.h"

#include <QGroupBox>
#include <QLineEdit>

#include "db/setup_counters.h"
#include "db/table_openers.h"
#include "dialogs/file_pickers.h"
#include "language/caption_phrases.h"
#include "platform/data_folder.h"
#include "setup/picture_options.h"
#include "setup/settings_rows.h"
#include "setup/setup_controls.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/phrases.h"
#include "ui/regional.h"

namespace qv {
namespace {

// The last number pairs the options: 1 and 2 (autocomplete on or off) share 0, 3 and 4 (client's
// info yes or no) share 1. LoadSettings selects one option of each pair, so a new option needs the
// number of the pair it belongs to.
constexpr PictureOptionDesign<Form8> kOptions[] = {
    {1, &Form8::ImgOpt1, &Form8::ImgUnOpt1, 0},
    {2, &Form8::ImgOpt2, &Form8::ImgUnOpt2, 0},
    {3, &Form8::ImgOpt3, &Form8::ImgUnOpt3, 1},
    {4, &Form8::ImgOpt4, &Form8::ImgUnOpt4, 1},
};

constexpr int kOption = 435;
constexpr int kWide = 10095;  // the frames that span the screen

}  // namespace

// ---- design -------------------------------------------------------------------

void Form8::BuildControls() {
    DesignSettingsScreen(*this, kDesignWidth, kDesignHeight);
    BuildChoiceFrames();
    BuildPathFrames();
    BuildButtons();
    // Never shown to the user: TranslateCaptions hands this label to FitFrameCaption when it fits
    // the frames' captions, so it has to exist before the screen loads.
    ASF = MakeLabel(Window(), QStringLiteral("ASF"), 6120, 6720, 375, 255, ScreenFont(QStringLiteral("Tahoma"), 8.25));
    ASF->hide();
    // Comes last, because it connects pictures and boxes that the build steps above put into their
    // members.
    ConnectHandlers();
}

void Form8::BuildChoiceFrames() {
    QWidget* w = Window();
    Frame1 = MakeSettingsFrame(w, QStringLiteral("Auto Complete"), 120, 120, 4995, 1215);
    Label1 = MakeSettingsLabel(
        Frame1, QStringLiteral("Would you like to have the autocomplete feature of this software On or Off ?"), 120,
        240, 4755, 435, true);
    MakeOptionPictures(*this, kOptions, 1, Frame1, 240, 690, kOption, true);
    Label5 = MakeSettingsLabel(Frame1, QStringLiteral("On"), 720, 780, 1095, 255);
    MakeOptionPictures(*this, kOptions, 2, Frame1, 2280, 690, kOption, false);
    Label4 = MakeSettingsLabel(Frame1, QStringLiteral("Off"), 2760, 780, 1095, 255);

    Frame2 = MakeSettingsFrame(w, QStringLiteral("Client's info"), 5220, 120, 4995, 1215);
    Label2 = MakeSettingsLabel(
        Frame2, QStringLiteral("Would you like to be prompted for client's info on every sale in your business ?"),
        120, 240, 4755, 435, true);
    MakeOptionPictures(*this, kOptions, 3, Frame2, 240, 690, kOption, false);
    Label14 = MakeSettingsLabel(Frame2, QStringLiteral("Yes"), 720, 780, 1095, 255);
    MakeOptionPictures(*this, kOptions, 4, Frame2, 2280, 690, kOption, true);
    Label15 = MakeSettingsLabel(Frame2, QStringLiteral("No"), 2760, 780, 1095, 255);

    Frame3 = MakeSettingsFrame(w, QStringLiteral("Client Notifications"), 120, 1440, kWide, 735);
    // The check box is two pictures in the same place, one ticked and one not. Both are kept in
    // members, because the click handlers and BirthdayNoticeTicked work on the pictures themselves
    // and not on this local toggle.
    PictureToggle check = MakePictureCheckBox(Frame3, 240, 300, 255, 255);
    ImgChk1 = check.on;
    ImgUnChk1 = check.off;
    check.SetValue(false);
    Label8 = MakeSettingsLabel(Frame3, QStringLiteral("Notify if the Client's birthday is within"), 600, 300, 3495, 255);
    Text6 = MakeSettingsBox(Frame3, QString(), 4200, 270, 855);
    Label3 = MakeSettingsLabel(Frame3, QStringLiteral("Days."), 5160, 300, 1095, 255);
}

void Form8::BuildPathFrames() {
    QWidget* w = Window();
    // Each path's frame, its caption, its box and the Browse button at the
    // box's right that opens its picker.
    struct PathFrame {
        // Pointers to members let one loop fill the controls of three frames; each row must name
        // members that no other row uses, or the later frame would replace the earlier one's
        // control.
        Ctl<QGroupBox> Form8::*frame;
        const char* caption;
        int top;
        Ctl<ClickLabel> Form8::*label;
        const char* text;
        Ctl<QLineEdit> Form8::*box;
        Ctl<ClickLabel> Form8::*browse;
        Ctl<ClickLabel> Form8::*pressed;
        Ctl<ClickLabel> Form8::*browseCaption;
        void (Form8::*click)();
    };
    // The tops are 1080 apart: a frame's height of 975 and a gap of 105. The Invoice Numbering
    // frame below continues the step at 4440 + 1080 = 5520.
    static constexpr PathFrame kFrames[] = {
        {&Form8::Frame7, "Picture Logo", 2280, &Form8::Label6, "Picture's path: ", &Form8::Text2, &Form8::ImgCom4,
         &Form8::ClkImgCom4, &Form8::Label31, &Form8::ImgCom4_Click},
        {&Form8::Frame6, "Networking", 3360, &Form8::Label7, "Database path in the network or on the internet:",
         &Form8::Text3, &Form8::ImgCom5, &Form8::ClkImgCom5, &Form8::Label28, &Form8::ImgCom5_Click},
        {&Form8::Frame5, "Backup", 4440, &Form8::Label16, "Set the folder for the backup copy:", &Form8::Text7,
         &Form8::ImgCom6, &Form8::ClkImgCom6, &Form8::Label29, &Form8::ImgCom6_Click},
    };
    for (const PathFrame& f : kFrames) {
        QGroupBox* frame = MakeSettingsFrame(w, QLatin1String(f.caption), 120, f.top, kWide, 975);
        this->*(f.frame) = frame;
        this->*(f.label) = MakeSettingsLabel(frame, QLatin1String(f.text), 240, 270, 8295, 255);
        this->*(f.box) = MakeSettingsBox(frame, QString(), 240, 570, 8295);
        // The button's parent is the window, not the frame, so its place is counted from the
        // window's corner: for the logo, 2280 + 30 = 2310 down. The box ends at 120 + 240 + 8295 =
        // 8655 across, left of the button's 8880. The handler's pointer is copied into the lambda,
        // which outlives this loop.
        MakeCaptionedButton(w, {8880, f.top + 30}, QStringLiteral("Browse"), this->*(f.browse), this->*(f.pressed),
                            this->*(f.browseCaption), [this, click = f.click] { (this->*click)(); });
    }

    // Built apart from the loop, as it has no path and no Browse button. It ends at 120 + 6255 =
    // 6375 across.
    Frame11 = MakeSettingsFrame(w, QStringLiteral("Invoice Numbering"), 120, 5520, 6255, 735);
    Label20 = MakeSettingsLabel(
        Frame11, QStringLiteral("Start the following  invoice numbering at Invoice number:"), 240, 210, 4335, 435, true);
    Text5 = MakeSettingsBox(Frame11, QString(), 4680, 270, 1455);
}

void Form8::BuildButtons() {
    static constexpr SettingsButton<Form8> kButtons[] = {
        {&Form8::ImgCom2, &Form8::ClkImgCom2, &Form8::Label27, " Submit Changes", 6600, &Form8::ImgCom2_Click},
        {&Form8::ImgCom3, &Form8::ClkImgCom3, &Form8::Label39, " Restore Defaults", 7800, &Form8::ImgCom3_Click},
        {&Form8::ImgCom1, &Form8::ClkImgCom1, &Form8::Label26, " Main Menu", 9000, &Form8::ImgCom1_Click},
    };
    MakeSettingsButtons(*this, kButtons, 6060);
}

void Form8::ConnectHandlers() {
    ConnectOptionClicks(*this, kOptions, &Form8::ImgUnOpt_Click);
    // Only one of the two pictures shows at a time, so a click on the empty one ticks the box and
    // a click on the ticked one clears it.
    OnClick(ImgUnChk1, [this] { ImgUnChk1_Click(); });
    OnClick(ImgChk1, [this] { ImgChk1_Click(); });
    MakeKeyboardTargets({Text2, Text3, Text5, Text6, Text7});
}

// ---- load ---------------------------------------------------------------------

void Form8::Form_Load() {
    CenterForm(*this);
    // The captions are built in English, so only another language has work to do here.
    if (!LanguageIsEnglish()) TranslateCaptions();
    LoadSettings();
}

void Form8::TranslateCaptions() {
    SetCaptionPhrases({
        {Frame1, "AtoB2.AC"},
        {Frame2, "C.CustomerInfo"},
        {Frame3, "C.customerNotifications"},
        {Frame7, "PtoPl_G.Picture"},
        {Frame6, "KtoN.Networking"},
        {Frame11, "I.invoiceNumbering"},
        {Frame5, "AtoB.backup"},
        {Label1, "UtoZ2.WYL"},
        {Label2, "UtoZ.WYL"},
        {Label5, "O.On"},
        {Label4, "O.Off"},
        {Label14, "UtoZ.Yes"},
        {Label15, "KtoN.no"},
        {Label8, "KtoN.Notify"},
        {Label3, "DtoE.Days"},
        {Label6, "PtoPl_G.Pictures"},
        {Label7, "DtoE.databasepath"},
        {Label20, "S.STF"},
        {Label16, "S.STPL"},
        {Label31, "AtoB.Browse"},
        {Label28, "AtoB.Browse"},
        {Label29, "AtoB.Browse"},
        {Label39, "PmtoR.RestoreDefaults"},
        {Label27, "S.SubmitChanges"},
        {Label26, "KtoN.MainMenu"},
    });
    // Fitting follows the phrases, since it has to judge the translated text and not the English
    // one. The frames are group boxes, not labels, and are fitted by their own function below.
    for (QLabel* l : {Label1.get(), Label2.get(), Label4.get(), Label5.get(), Label14.get(), Label15.get(),
                      Label8.get(), Label3.get(), Label6.get(), Label7.get(), Label20.get(), Label16.get(),
                      Label31.get(), Label28.get(), Label29.get(), Label39.get(), Label27.get(), Label26.get()})
        FitCaption(l);
    for (QGroupBox* f : {Frame1.get(), Frame2.get(), Frame3.get(), Frame5.get(), Frame6.get(), Frame7.get(),
                         Frame11.get()})
        FitFrameCaption(f, ASF);
}

void Form8::LoadSettings() {
    // Begin opens the load, the two reads follow, and Complete is asked last, because its answer
    // covers both files and decides whether Submit Changes is offered.
    settingsLoad_.Begin();
    settingsLoad_.Read(SettingsFile::Local, [this] {
        auto t = OpenLocalSetup();
        const Recordset& row = SettingsRow(t.rs());
        Text6->setText(row.Text(QStringLiteral("bDayNoteDays")));
        // The handlers are named after the picture clicked, not the outcome: ImgUnChk1_Click
        // leaves the box ticked, ImgChk1_Click leaves it clear.
        if (row.YesNo(QStringLiteral("bDayNote")))
            ImgUnChk1_Click();
        else
            ImgChk1_Click();
        // Goes through the click handler, so a loaded option is shown just as a clicked one: a
        // stored yes selects option 3, a no option 4.
        ImgUnOpt_Click(row.YesNo(QStringLiteral("custinfo")) ? 3 : 4);
        // Where the file really is on this machine; stored in the settings' form.
        Text3->setText(MapFixedPath(row.Text(QStringLiteral("databasepath"))));
        Text2->setText(row.Text(QStringLiteral("logo")));
        Text7->setText(row.Text(QStringLiteral("backup")));
        ImgUnOpt_Click(row.YesNo(QStringLiteral("AutoComplete")) ? 1 : 2);
    });
    settingsLoad_.Read(SettingsFile::Shared, [this] {
        auto t = OpenSetup();
        SettingsRow(t.rs());
        // The invoice number comes from the shared file's Setup, unlike the other boxes, which are
        // filled from the register's own row.
        Text5->setText(QString::number(PeekSetupCounter(t.db(), QStringLiteral("invnum"))));
    });
    OfferButton(ImgCom2, ClkImgCom2, Label27, settingsLoad_.Complete());
}

// ---- options, check box, pickers ----------------------------------------------

void Form8::ImgUnOpt_Click(int option) { ShowOptionSelected(*this, kOptions, option); }

// Asks the pictures on the screen; this class passes no separate flag that could disagree with
// what the user sees.
bool Form8::OptionSelected(int option) { return OptionShownSelected(*this, kOptions, option); }

void Form8::ImgUnChk1_Click() {
    // The visible picture is the check box's whole state, so both must be switched together; with
    // both shown or both hidden the user could not tell what BirthdayNoticeTicked answers.
    ImgChk1->show();
    ImgUnChk1->hide();
}

void Form8::ImgChk1_Click() {
    ImgChk1->hide();
    ImgUnChk1->show();
}

// isHidden tells only whether the picture itself was hidden. isVisible would also be false while
// the window is not on screen, and a ticked box would then read as clear.
bool Form8::BirthdayNoticeTicked() { return !ImgChk1->isHidden(); }

void Form8::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    // The picker is given the box of the frame its button stands in. The pairs must agree with the
    // rows of kFrames: Text2 for the logo here, Text3 for the database path and Text7 for the
    // backup folder below.
    screen<Form34>().OpenFor(Text2, *this);
}

void Form8::ImgCom5_Click() {
    PressButtonPause(ImgCom5, ClkImgCom5);
    screen<Form35>().OpenFor(Text3, *this);
}

void Form8::ImgCom6_Click() {
    PressButtonPause(ImgCom6, ClkImgCom6);
    screen<Form62>().OpenFor(Text7, *this);
}

}  // namespace qv
