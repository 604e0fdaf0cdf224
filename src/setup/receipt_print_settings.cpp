// The receipt print settings screen: its design, load, switches and buttons.

#include "setup/receipt_print_settings.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>

#include "db/table_openers.h"
#include "language/caption_phrases.h"
#include "mainscreen/main_screen.h"
#include "platform/text.h"
#include "setup/picture_options.h"
#include "setup/settings_rows.h"
#include "setup/setup_controls.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/phrases.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// Each Yes has an odd number and its No the next even one, and the pair shares a group. Selecting
// 4 hides the selected picture of 3 and shows that of 4, while groups 0, 2, 3 and 4 stay as they
// are. A pair split over two groups could show Yes and No selected together.
constexpr PictureOptionDesign<Form60> kOptions[] = {
    {1, &Form60::ImgOpt1, &Form60::ImgUnOpt1, 0}, {2, &Form60::ImgOpt2, &Form60::ImgUnOpt2, 0},
    {3, &Form60::ImgOpt3, &Form60::ImgUnOpt3, 1}, {4, &Form60::ImgOpt4, &Form60::ImgUnOpt4, 1},
    {5, &Form60::ImgOpt5, &Form60::ImgUnOpt5, 2}, {6, &Form60::ImgOpt6, &Form60::ImgUnOpt6, 2},
    {7, &Form60::ImgOpt7, &Form60::ImgUnOpt7, 3}, {8, &Form60::ImgOpt8, &Form60::ImgUnOpt8, 3},
    {9, &Form60::ImgOpt9, &Form60::ImgUnOpt9, 4}, {10, &Form60::ImgOpt10, &Form60::ImgUnOpt10, 4},
};

// A switch: its frame, its Yes option (the No option is the next number)
// with their labels, its field of Setup6, and the note under the options.
struct SwitchDesign {
    Ctl<QGroupBox> Form60::*frame;
    const char* caption;
    int left, top, height;
    // Must be a number in kOptions, with yes + 1 there too: MakeOptionPictures uses the found row
    // without testing for null.
    int yes;
    Ctl<ClickLabel> Form60::*yesLabel;
    Ctl<ClickLabel> Form60::*noLabel;
    // LoadSettings reads and StoreSettings writes the yes/no value under this one name.
    const char* field;
    // Where this is nullptr no label is made and noteText is not read; such frames are 735 high
    // instead of 1215.
    Ctl<ClickLabel> Form60::*note;  // or nullptr
    const char* noteText;
};

// Building, loading, saving and restoring defaults all loop over this table. A new switch needs a
// row here and its two options in kOptions under a group of their own; its translated captions are
// listed separately in TranslateCaptions.
constexpr SwitchDesign kSwitches[] = {
    {&Form60::Frame2, "Logo on Invoice / Receipt", 120, 1680, 1215, 1, &Form60::Label5, &Form60::Label6,
     "ReceiptLogo", &Form60::Label3, "Make sure your printer can print graphics."},
    {&Form60::Frame3, "Invoice Number as a Barcode on Invoice / Receipt", 120, 3000, 1215, 3, &Form60::Label7,
     &Form60::Label8, "ReceiptBarcode", &Form60::Label4, "Make sure your printer can print Code39 Barcodes."},
    {&Form60::Frame4, "Customer's Name on Invoice / Receipt", 4680, 120, 735, 5, &Form60::Label9, &Form60::Label10,
     "ReceiptCustomerName", nullptr, nullptr},
    {&Form60::Frame5, "Customer's Address on Invoice / Receipt", 4680, 960, 735, 7, &Form60::Label11,
     &Form60::Label12, "ReceiptCustomerAddress", nullptr, nullptr},
    {&Form60::Frame6, "Customer's Phone Number(s) on Invoice / Receipt", 4680, 1800, 735, 9, &Form60::Label13,
     &Form60::Label14, "ReceiptCustomerPhone", nullptr, nullptr},
};

// Shared by both columns: the left one starts at 120 and ends at 120 + 4455 = 4575, which leaves
// 105 before the right one at 4680.
constexpr int kFrameWidth = 4455;
constexpr int kOption = 435;
// The default font and size serve twice: Restore Defaults puts them in the boxes, and
// StoreSettings stores them for a box left blank.
const QString kDefaultFont = QStringLiteral("Arial");
const QString kDefaultSize = QStringLiteral("8");

}  // namespace

// ---- design -------------------------------------------------------------------

void Form60::BuildControls() {
    DesignSettingsScreen(*this, kDesignWidth, kDesignHeight);
    BuildFontFrame();
    BuildSwitchFrames();
    BuildButtons();
    // Never shown to the user; TranslateCaptions passes it to FitFrameCaption for the frames'
    // captions.
    ASF = MakeLabel(Window(), QStringLiteral("ASF"), 4680, 3360, 375, 255, ScreenFont(QStringLiteral("Tahoma"), 8.25));
    ASF->hide();
    // Comes after BuildSwitchFrames, which makes the pictures the clicks are attached to. No
    // handler is given for selected pictures, so a click on the option already chosen changes
    // nothing.
    ConnectOptionClicks(*this, kOptions, &Form60::ImgUnOpt_Click);
}

void Form60::BuildFontFrame() {
    Frame1 = MakeSettingsFrame(Window(), QStringLiteral("Invoice / Receipt Font Settings"), 120, 120, kFrameWidth, 1455);
    Label1 = MakeSettingsLabel(Frame1, QStringLiteral("Font:"), 240, 420, 1215, 255);
    Text1 = MakeSettingsBox(Frame1, QString(), 1560, 390, 1815);
    Label2 = MakeSettingsLabel(Frame1, QStringLiteral("Font Size:"), 240, 900, 1215, 255);
    Text2 = MakeSettingsBox(Frame1, QString(), 1560, 870, 495);
    // The name first in the tab order, the size second.
    QWidget::setTabOrder(Text1, Text2);
    MakeKeyboardTargets({Text1, Text2});

    Frame7 = MakeSettingsFrame(Window(), QStringLiteral("Decrease horizontal printing length by (%)"), 4680, 2640,
                               kFrameWidth, 615);
    auto* slider = new QSlider(Qt::Horizontal, Frame7);
    // A percentage; LoadSettings holds the stored margin to the same limits.
    slider->setRange(0, 100);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(10);
    // Keys and clicks beside the handle move by 10, but dragging can stop at any whole number,
    // such as 37, and a stored 37 is shown unrounded.
    slider->setSingleStep(10);
    slider->setPageStep(10);
    slider->setFocusPolicy(Qt::StrongFocus);
    Place(slider, 120, 240, 4215, 315);
    Slider1 = slider;
}

void Form60::BuildSwitchFrames() {
    for (const SwitchDesign& s : kSwitches) {
        QGroupBox* frame = MakeSettingsFrame(Window(), QLatin1String(s.caption), s.left, s.top, kFrameWidth, s.height);
        this->*(s.frame) = frame;
        // Yes is made unselected and No selected, so a switch stands at No until LoadSettings
        // applies the stored value. For the barcode switch, yes is 3: option 3 goes on the left
        // and option 4 on the right.
        MakeOptionPictures(*this, kOptions, s.yes, frame, 240, 240, kOption, false);
        this->*(s.yesLabel) = MakeSettingsLabel(frame, QStringLiteral("Yes"), 720, 330, 1095, 255);
        MakeOptionPictures(*this, kOptions, s.yes + 1, frame, 2280, 240, kOption, true);
        this->*(s.noLabel) = MakeSettingsLabel(frame, QStringLiteral("No"), 2760, 330, 1095, 255);
        if (s.note) this->*(s.note) = MakeSettingsLabel(frame, QLatin1String(s.noteText), 240, 720, 4095, 435, true);
    }
}

void Form60::BuildButtons() {
    static constexpr SettingsButton<Form60> kButtons[] = {
        {&Form60::ImgCom3, &Form60::ClkImgCom3, &Form60::Label39, " Restore Defaults", 5160, &Form60::ImgCom3_Click},
        {&Form60::ImgCom2, &Form60::ClkImgCom2, &Form60::Label15, " Submit Changes", 6480, &Form60::ImgCom2_Click},
        {&Form60::ImgCom1, &Form60::ClkImgCom1, &Form60::Label16, " Main Menu", 8160, &Form60::ImgCom1_Click},
    };
    MakeSettingsButtons(*this, kButtons, 3360);
}

// ---- load ---------------------------------------------------------------------

void Form60::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    // Follows the captions; it also decides whether Submit Changes is offered.
    LoadSettings();
    Text1->setFocus();
}

void Form60::TranslateCaptions() {
    SetCaptionPhrases({
        {Frame1, "I.IRFS"},       {Label2, "FtoH.Font"},          {Frame2, "KtoN.logo"},
        {Label5, "UtoZ.Yes"},     {Label6, "KtoN.no"},            {Label3, "KtoN.MSYPCPG"},
        {Frame3, "I.INAA"},       {Frame4, "C.CustomersName"},    {Frame5, "C.CustomersAddress"},
        {Frame6, "C.CustomerPhone"}, {Frame7, "DtoE.Decrease"},   {Label7, "UtoZ.Yes"},
        {Label9, "UtoZ.Yes"},     {Label11, "UtoZ.Yes"},          {Label13, "UtoZ.Yes"},
        {Label8, "KtoN.no"},      {Label10, "KtoN.no"},           {Label12, "KtoN.no"},
        {Label14, "KtoN.no"},     {Label4, "KtoN.MSYP"},          {Label39, "PmtoR.RestoreDefaults"},
        {Label15, "S.SubmitChanges"}, {Label16, "KtoN.MainMenu"},
    });
    // Fitting waits until the phrases are set, since it is the translated text that must fit.
    // Group boxes are no QLabels and go through their own function.
    for (QLabel* l : {Label2.get(), Label5.get(), Label6.get(), Label3.get(), Label7.get(), Label8.get(), Label9.get(),
                      Label10.get(), Label11.get(), Label12.get(), Label13.get(), Label14.get(), Label4.get(),
                      Label39.get(), Label15.get(), Label16.get()})
        FitCaption(l);
    for (QGroupBox* f : {Frame1.get(), Frame2.get(), Frame3.get(), Frame4.get(), Frame5.get(), Frame6.get(),
                         Frame7.get()})
        FitFrameCaption(f, ASF);
}

void Form60::LoadSettings() {
    // The two rows come from different settings files and are read separately. Complete() below
    // sums up both reads for the Submit Changes button, and ImgCom2_Click asks settingsLoad_ again
    // before it saves.
    settingsLoad_.Begin();
    settingsLoad_.Read(SettingsFile::Local, [this] {
        auto t = OpenLocalSetup();
        // A margin outside the slider's range shows at its nearer end.
        const double margin = SettingsRow(t.rs()).Number(QStringLiteral("horizontalreceiptmargin"));
        // The limits apply first, then the fraction is cut off: 120 shows as 100, -5 as 0 and 12.7
        // as 12. Submit Changes stores the slider's value, so a corrected margin replaces the old
        // one at the next save.
        Slider1->setValue(int(qBound(0.0, margin, 100.0)));
    });
    settingsLoad_.Read(SettingsFile::Shared, [this] {
        auto t = OpenSetup6();
        const Recordset& row = SettingsRow(t.rs());
        Text1->setText(row.Text(QStringLiteral("ReceiptFontName")));
        Text2->setText(row.Text(QStringLiteral("ReceiptFontSize")));
        // Goes through the same method as a click, so the other option of the pair is unselected
        // too. A true ReceiptBarcode selects option 3, a false one option 4.
        for (const SwitchDesign& s : kSwitches) ImgUnOpt_Click(row.YesNo(QLatin1String(s.field)) ? s.yes : s.yes + 1);
    });
    OfferButton(ImgCom2, ClkImgCom2, Label15, settingsLoad_.Complete());
}

// ---- options and buttons ------------------------------------------------------------

void Form60::ImgUnOpt_Click(int option) { ShowOptionSelected(*this, kOptions, option); }

// The pictures themselves are the state; no separate flag is kept. The test is whether the
// selected picture was hidden, not whether it is on view, so the answer is right even while the
// window is not yet shown.
bool Form60::OptionSelected(int option) { return OptionShownSelected(*this, kOptions, option); }

void Form60::ImgCom2_Click() {
    if (!settingsLoad_.AllowsSaving()) return;
    PressButtonPause(ImgCom2, ClkImgCom2);
    // A failed save leaves the screen open with the entries still in it; a successful one leaves
    // by the same path as Main Menu.
    if (!StoreSettings()) return;
    ImgCom1_Click();
}

// The register's margin is stored (and in use) before the shop's row is
// opened: a failure there leaves the margin saved and the screen open.
bool Form60::StoreSettings() {
    const int margin = Slider1->value();
    const bool local = SaveSettings(SettingsFile::Local, [&] {
        auto t = OpenLocalSetup();
        Recordset& row = SettingsRow(t.rs());
        row.Edit();
        row.SetValue(QStringLiteral("horizontalreceiptmargin"), margin);
        row.Update();
    });
    if (!local) return false;
    // Set only once the row is saved, so the margin in use does not run ahead of the stored one.
    ReceiptMarginPercent = margin;

    // Trimmed before the test for empty, so a box holding only blanks gets the default as well.
    const QString font = TrimSpaces(Text1->text()), size = TrimSpaces(Text2->text());
    return SaveSettings(SettingsFile::Shared, [&] {
        auto t = OpenSetup6();
        Recordset& row = SettingsRow(t.rs());
        row.Edit();
        row.SetValue(QStringLiteral("ReceiptFontName"), font.isEmpty() ? kDefaultFont : font);
        row.SetValue(QStringLiteral("ReceiptFontSize"), size.isEmpty() ? kDefaultSize : size);
        // Asking for Yes is enough: one option of each pair is selected, so a Yes not selected
        // means No and stores false.
        for (const SwitchDesign& s : kSwitches) row.SetValue(QLatin1String(s.field), OptionSelected(s.yes));
        row.Update();
    });
}

// Changes only the controls. Stored settings and ReceiptMarginPercent stay as they were until
// Submit Changes.
void Form60::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    Text1->setText(kDefaultFont);
    Text2->setText(kDefaultSize);
    for (const SwitchDesign& s : kSwitches) ImgUnOpt_Click(s.yes + 1);
    Slider1->setValue(0);
}

// Entries not yet submitted are dropped without a question. ImgCom2_Click also ends here, after
// its save.
void Form60::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    ShowMainScreen();
}

}  // namespace qv
