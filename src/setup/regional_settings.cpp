// The regional settings screen: its design, its load, the options and the
// tax format frame's two heights. Its buttons are in
// regional_settings_save.cpp, the currency box in currency_box.cpp.

#include "setup/regional_settings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "db/table_openers.h"
#include "language/caption_phrases.h"
#include "setup/picture_options.h"
#include "setup/settings_rows.h"
#include "setup/setup_controls.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/phrases.h"
#include "ui/regional.h"
#include "ui/sorted_lists.h"

namespace qv {
namespace {

// The four pairs: the number of taxes, their independence, the tax
// insertion and the decimals.
constexpr PictureOptionDesign<Form41> kOptions[] = {
    {25, &Form41::ImgOpt25, &Form41::ImgUnOpt25, 0}, {24, &Form41::ImgOpt24, &Form41::ImgUnOpt24, 0},
    {7, &Form41::ImgOpt7, &Form41::ImgUnOpt7, 1},    {8, &Form41::ImgOpt8, &Form41::ImgUnOpt8, 1},
    {4, &Form41::ImgOpt4, &Form41::ImgUnOpt4, 2},    {3, &Form41::ImgOpt3, &Form41::ImgUnOpt3, 2},
    {5, &Form41::ImgOpt5, &Form41::ImgUnOpt5, 3},    {6, &Form41::ImgOpt6, &Form41::ImgUnOpt6, 3},
};

constexpr int kOption = 435;  // an option picture's side

}  // namespace

// ---- design -------------------------------------------------------------------

void Form41::BuildControls() {
    // The order of the calls below matters: each part of the design needs the window, and
    // ConnectHandlers needs the controls the Build methods have made.
    DesignSettingsScreen(*this, kDesignWidth, kDesignHeight);
    // The frame is built tall, so the tracked height is set to match whatever it was before.
    // Form_Load then shortens the frame by one step from here.
    taxFormatHeight_ = kTallFrame;
    BuildTaxFrames();
    BuildChoiceFrames();
    BuildButtons();
    // Never shown: TranslateCaptions hands it to FitFrameCaption when the frames' captions are
    // fitted.
    ASF = MakeLabel(Window(), QStringLiteral("ASF"), 9240, 5880, 375, 255, ScreenFont(QStringLiteral("Tahoma"), 8.25));
    ASF->hide();
    ConnectHandlers();
}

// All tops are those of the tall layout. Frame10 ends at 120 + 1815 = 1935 and Frame3 starts at
// 2040. One step of 960 less gives 975 and 1080, so the gap stays 105 in both layouts.
void Form41::BuildTaxFrames() {
    QWidget* w = Window();
    Frame10 = MakeSettingsFrame(w, QStringLiteral("Tax Format"), 120, 120, 9495, kTallFrame);
    MakeOption(Frame10, 25, 120, 240);
    Label15 = MakeSettingsLabel(Frame10, QStringLiteral("Single Tax"), 600, 330, 1095, 255);
    MakeOption(Frame10, 24, 1800, 240);
    Label16 = MakeSettingsLabel(Frame10, QStringLiteral("Two Taxes"), 2280, 330, 1095, 255);
    Label24 = MakeSettingsLabel(Frame10, QStringLiteral("First Tax Name:"), 3420, 330, 1500, 255);
    Label24->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text8 = MakeSettingsBox(Frame10, QStringLiteral("Tax"), 4980, 300, 1395, 315);
    Label25 = MakeSettingsLabel(Frame10, QStringLiteral("Second Tax Name:"), 6420, 330, 1560, 255);
    Label25->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text9 = MakeSettingsBox(Frame10, QStringLiteral("Tax #2"), 8040, 300, 1335, 315);
    // The independence row needs no hiding of its own. It starts at 1080 inside the frame, below
    // the short height of 855, and Qt clips a child to its parent, so shortening the frame takes
    // the row out of sight.
    MakeOption(Frame10, 7, 120, 1080);
    // One line each: the caption, then the two formulas.
    Label5 = MakeSettingsLabel(Frame10,
                               QStringLiteral("Both taxes are independent of one another:\nTax1 = Taxing the item(s) "
                                              "price\nTax2 = Taxing the item(s) price"),
                               600, 960, 4095, 795, true);
    MakeOption(Frame10, 8, 4800, 1080);
    Label6 = MakeSettingsLabel(Frame10,
                               QStringLiteral("The two taxes are co-dependent:\nTax1 = Taxing the item(s) price\n"
                                              "Tax2 = Taxing [ the item(s) price + Tax1 ]"),
                               5280, 960, 4095, 795, true);

    Frame3 = MakeSettingsFrame(w, QStringLiteral("Tax Insertion"), 120, 2040, 9495, 855);
    MakeOption(Frame3, 4, 120, 300);
    Label17 = MakeSettingsLabel(Frame3, QStringLiteral("Added in the end as a total to the sale total (USA)"), 600, 300,
                                4095, 435, true);
    MakeOption(Frame3, 3, 4800, 300);
    Label18 = MakeSettingsLabel(Frame3, QStringLiteral("Included in the prices pre-sale (VAT,GST,PST,HST...)"), 5280,
                                300, 4095, 435, true);
}

// The number must be one listed in kOptions. Exactly one option of each pair is drawn selected,
// and these choices also stand on the screen when a settings row cannot be read.
void Form41::MakeOption(QWidget* parent, int number, int left, int top) {
    // As designed: one tax, independent, added at the end, two decimals.
    const bool selected = number == 25 || number == 7 || number == 4 || number == 5;
    MakeOptionPictures(*this, kOptions, number, parent, left, top, kOption, selected);
}

void Form41::BuildChoiceFrames() {
    QWidget* w = Window();
    Frame5 = MakeSettingsFrame(w, QStringLiteral("Currency Selection"), 120, 3000, 9495, 1215);
    Combo2 = MakeSettingsCombo(Frame5, QStringLiteral("Select your currency"), 240, 480, 9015, 375);

    Frame1 = MakeSettingsFrame(w, QStringLiteral("Currency's Decimal Places"), 120, 4320, 6255, 855);
    MakeOption(Frame1, 5, 120, 300);
    Label2 = MakeSettingsLabel(Frame1, QStringLiteral("Two Decimal places (9.99)"), 600, 390, 2535, 255);
    MakeOption(Frame1, 6, 3240, 300);
    Label1 = MakeSettingsLabel(Frame1, QStringLiteral("Three Decimal Places (9.999)"), 3720, 390, 2415, 255);

    Frame4 = MakeSettingsFrame(w, QStringLiteral("Language Selection"), 6480, 4320, 3135, 855);
    // Only the prompt is put in here; the list stays empty until LoadLanguages.
    Combo1 = MakeSettingsCombo(Frame4, kLanguagePrompt, 120, 330, 2895, 375);
}

void Form41::BuildButtons() {
    static constexpr SettingsButton<Form41> kButtons[] = {
        {&Form41::ImgCom9, &Form41::ClkImgCom9, &Form41::Label8, "Add a Currency", 120, &Form41::ImgCom9_Click},
        {&Form41::ImgCom11, &Form41::ClkImgCom11, &Form41::Label32, "Add/Edit Language", 1320, &Form41::ImgCom11_Click},
        {&Form41::ImgCom2, &Form41::ClkImgCom2, &Form41::Label4, " Submit Changes", 6120, &Form41::ImgCom2_Click},
        {&Form41::ImgCom3, &Form41::ClkImgCom3, &Form41::Label39, " Restore Defaults", 7320, &Form41::ImgCom3_Click},
        {&Form41::ImgCom1, &Form41::ClkImgCom1, &Form41::Label3, " Main Menu", 8520, &Form41::ImgCom1_Click},
    };
    // The tall layout's place for the row: the frames above end at 4320 + 855 = 5175.
    // MoveBelowTaxFormat must move every picture and caption of this row, so a button added to the
    // table has to be added to its list too.
    MakeSettingsButtons(*this, kButtons, 5280);
}

void Form41::ConnectHandlers() {
    ConnectOptionClicks(*this, kOptions, &Form41::ImgUnOpt_Click, &Form41::ImgOpt_Click);
    MakeKeyboardTargets({Text8, Text9, Combo1, Combo2});
    // Leaving the language box turns a text that names no listed language back into the prompt.
    // StoreSettings applies the same rule again before it reads the box.
    OnFocusLeft(Combo1, [this] { Combo1_LostFocus(); });
    OnFocusLeft(Combo2, [this] { Combo2_LostFocus(); });
}

// ---- load ---------------------------------------------------------------------

void Form41::Form_Load() {
    // The screen is built tall but starts short, at 6255 - 960 = 5295 high. LoadSettings makes it
    // tall again if the stored options ask for it. The captions are translated before the settings
    // are loaded because the translation also writes into Text8, Text9 and Combo2; the other way
    // round, it would cover the stored tax names and currency.
    MoveBelowTaxFormat(-kLayoutStep);
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    FillCurrencies();
    LoadSettings();
    LoadLanguages();
}

void Form41::TranslateCaptions() {
    // The formulas are put together from two translated words. With "Tax" and "Price", Label5
    // reads "Tax1 = (Price) * Tax1" over "Tax2 = (Price) * Tax2", and the second line of Label6 is
    // "Tax2 = {(Price) + Tax1} * Tax2". The English sentence above the formulas has no counterpart
    // here.
    const QString t = Phrase(QStringLiteral("TtoTh.tax")).trimmed();
    const QString p = Phrase(QStringLiteral("PmtoR.price")).trimmed();
    const QString first = t + "1 = (" + p + ") * " + t + "1\r\n";
    Label5->setText(first + t + "2 = (" + p + ") * " + t + "2");
    Label6->setText(first + t + "2 = {(" + p + ") + " + t + "1} * " + t + "2");
    SetCaptionPhrases({
        {Frame10, "TtoTh.taxFormat"},
        {Frame3, "TtoTh.taxInsertion"},
        {Frame5, "C.Currency"},
        {Frame1, "C.CDP"},
        {Frame4, nullptr},
        {Label15, "S.SingleTax"},
        {Label16, "TitoT.TT3"},
        {Label24, "FtoH.FTN"},
        {Label25, "S.STN"},
        {Label17, "AtoB.Added"},
        {Label18, "I.IITP"},
        {Label2, "TtoTh.TDP"},
        {Label1, "TtoTh.Three"},
        {Label4, "S.SubmitChanges"},
        {Label39, "PmtoR.RestoreDefaults"},
        {Label3, "KtoN.MainMenu"},
        {Label8, "AtoB.AddCurrency"},
        {Label32, "AtoB.AddLanguage"},
        {Text8, "TtoTh.tax"},
        {Text9, "TtoTh.tax", " #2"},
        {Combo2, "S.SYC"},
    });
    // Fitting comes after the phrases are set, since it is the new texts that have to fit. Label5
    // and Label6 are left out: they wrap over several lines.
    for (QLabel* l : {Label4.get(), Label39.get(), Label3.get(), Label8.get(), Label32.get(), Label15.get(),
                      Label16.get(), Label24.get(), Label25.get(), Label17.get(), Label18.get(), Label2.get(),
                      Label1.get()})
        FitCaption(l);
    for (QGroupBox* f : {Frame1.get(), Frame3.get(), Frame5.get(), Frame10.get()}) FitFrameCaption(f, ASF);
}

// Stored values are applied through ImgUnOpt_Click, as if the user had clicked, so the partner
// option, the second tax's name and the frame's height follow by themselves. The two files are
// read separately: when one fails, the other is still shown, but Submit Changes stays off.
void Form41::LoadSettings() {
    // The tax insertion is selected before the number of taxes, so that two
    // taxes included in the prices open with the tall frame.
    settingsLoad_.Begin();
    settingsLoad_.Read(SettingsFile::Shared, [this] {
        auto t = OpenSetup6();
        ImgUnOpt_Click(SettingsRow(t.rs()).YesNo(QStringLiteral("PostTaxInsertion")) ? 4 : 3);
    });
    settingsLoad_.Read(SettingsFile::Local, [this] {
        auto t = OpenLocalSetup();
        // An empty table throws here, inside the guarded read, so it is reported like any other
        // failure of the file.
        const Recordset& row = SettingsRow(t.rs());
        ImgUnOpt_Click(row.YesNo(QStringLiteral("TaxCodependent")) ? 8 : 7);
        // The number is stored as text. "2" selects two decimals; a value that does not parse to 2
        // selects three.
        ImgUnOpt_Click(ParseNumber(row.Text(QStringLiteral("decimals"))) == 2.0 ? 5 : 6);
        Text8->setText(row.Text(QStringLiteral("tax1")));
        // The raw value is taken so that a Null can be told from a text. Null and exactly "none",
        // which StoreSettings writes for a single tax, mean one tax; any other text means two,
        // with that text as the second name.
        const QVariant tax2 = row.Value(QStringLiteral("tax2"));
        if (!tax2.isValid() || tax2.toString() == QLatin1String("none")) {
            ImgUnOpt_Click(25);
        } else {
            ImgUnOpt_Click(24);
            // With a single tax the box keeps the name it was built or translated with, so
            // choosing Two Taxes later shows "Tax #2" or its translation rather than "none".
            Text9->setText(tax2.toString());
        }
        Combo1->setEditText(row.Text(QStringLiteral("Language")));
        ShowStoredCurrency(row.Text(QStringLiteral("Curency")));
    });
    // Complete only if both reads above succeeded. Saving after a failed one would write the
    // built-in choices over the stored ones.
    OfferButton(ImgCom2, ClkImgCom2, Label4, settingsLoad_.Complete());
}

// The read goes through ReadSettings, not settingsLoad_, so a missing language list shows a
// message but does not turn Submit Changes off: this screen never writes that file. The names are
// collected first and reach the box only after the whole table was read, so a failure halfway
// leaves no partial list.
void Form41::LoadLanguages() {
    QStringList languages;
    const bool read = ReadSettings(SettingsFile::Language, [&] {
        auto t = OpenPhraseTableAtoB();
        for (; !t->Eof(); t->MoveNext()) languages << t->Text(QStringLiteral("Language"));
    });
    if (read) SetSortedItems(Combo1, languages);
}

// ---- options and the tax format frame -----------------------------------------------

bool Form41::OptionSelected(int option) { return OptionShownSelected(*this, kOptions, option); }

// The steps depend on their order: the pictures change first, because FitTaxFormat reads the
// selection from them. A number not in kOptions changes nothing. Selecting an option that is
// already selected does no harm, which the load and Restore Defaults rely on.
void Form41::ImgUnOpt_Click(int option) {
    if (!FindOption(kOptions, option)) return;
    ShowOptionSelected(*this, kOptions, option);
    ImgOpt_Click(option);
    FitTaxFormat();
}

// The second tax's name is there exactly for two taxes.
void Form41::ImgOpt_Click(int option) {
    if (option == 25 || option == 24) {
        Text9->setVisible(option == 24);
        Label25->setVisible(option == 24);
    }
}

// The current height is checked as well as the options, so the layout moves only when the state
// changes. With options 24 and 3 at 855, one step gives 1815; a further click that keeps both
// finds the frame tall and moves nothing. Without the check, each click would push the controls
// another 960 down.
void Form41::FitTaxFormat() {
    const bool tall = OptionSelected(24) && OptionSelected(3);
    if (tall && taxFormatHeight_ < kTallFrame) MoveBelowTaxFormat(kLayoutStep);
    if (!tall && taxFormatHeight_ >= kTallFrame) MoveBelowTaxFormat(-kLayoutStep);
}

// Moves are relative: a positive value lengthens the frame and moves the rest down, a negative one
// undoes it. The height is tracked in twips, not read back from the widget's pixels, so rounding
// cannot upset the comparison with kTallFrame.
void Form41::MoveBelowTaxFormat(int twips) {
    taxFormatHeight_ += twips;
    Frame10->resize(Frame10->width(), TwipsToPixels(taxFormatHeight_));
    // Everything placed directly on the window below Frame10 must be listed. Controls inside the
    // listed frames move with their parent and must not be added, or they would shift twice.
    QWidget* moving[] = {Frame1,  Frame3,   Frame4,     Frame5,     ImgCom1,    ImgCom2,    ImgCom3,
                         ImgCom9, ImgCom11, ClkImgCom1, ClkImgCom2, ClkImgCom3, ClkImgCom9, ClkImgCom11,
                         Label8,  Label32,  Label3,     Label4,     Label39};
    for (QWidget* control : moving) control->move(control->x(), control->y() + TwipsToPixels(twips));
    // The window changes by the same step, so the space under the buttons stays the same.
    Resize(Width(), Height() + twips);
}

}  // namespace qv
