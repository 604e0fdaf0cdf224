// The hardware settings screen: its design, the options and their rules,
// and its load. Its buttons are in hardware_settings_save.cpp.

#include "setup/hardware_settings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSerialPortInfo>

#include "completion/cash_drawer.h"
#include "completion/serial_ports.h"
#include "db/table_openers.h"
#include "language/caption_phrases.h"
#include "mainscreen/register_settings.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "setup/picture_options.h"
#include "setup/settings_rows.h"
#include "setup/setup_controls.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/keyboard_target.h"
#include "ui/phrases.h"
#include "ui/regional.h"

namespace qv {
namespace {

// Three groups: the kind of printer, the cash drawer, the drawer's code kind.
constexpr PictureOptionDesign<Form54> kOptions[] = {
    {1, &Form54::ImgOpt1, &Form54::ImgUnOpt1, 0},    {2, &Form54::ImgOpt2, &Form54::ImgUnOpt2, 0},
    {7, &Form54::ImgOpt7, &Form54::ImgUnOpt7, 0},    {22, &Form54::ImgOpt22, &Form54::ImgUnOpt22, 1},
    {23, &Form54::ImgOpt23, &Form54::ImgUnOpt23, 1}, {8, &Form54::ImgOpt8, &Form54::ImgUnOpt8, 2},
    {9, &Form54::ImgOpt9, &Form54::ImgUnOpt9, 2},    {10, &Form54::ImgOpt10, &Form54::ImgUnOpt10, 2},
};
// Matches the group number in the last column of kOptions for options 8, 9 and 10. ImgUnOpt_Click
// tells a code kind from the printer and drawer options by it, so the table and this number must
// change together.
constexpr int kCodeKinds = 2;

constexpr int kOption = 255;  // an option picture's side
// The design text of the ten decimal and hexadecimal boxes, and also what NoCashDrawer and
// PickCodeKind put back when a kind is not in use.
const QString kZero = QStringLiteral("0");

}  // namespace

// The same words a printer box shows while nothing is chosen: the English text is repeated as the
// design text in BuildPrinterFrames, and the phrase key in TranslateCaptions. PortPrompt below
// matches the two port boxes in the same way, so a changed wording has to be changed in all of
// these places.
QString Form54::PrinterPrompt() {
    return LanguageIsEnglish() ? QStringLiteral("Select a printer") : Phrase(QStringLiteral("S.Selectprinter"));
}

QString Form54::PortPrompt() {
    return LanguageIsEnglish() ? QStringLiteral("Select a Port") : Phrase(QStringLiteral("S.SelectPort"));
}

// Only the English wording differs from PortPrompt, because the drawer's port is typed into a
// plain box and not picked from a list. The other languages share one phrase for both.
QString Form54::DrawerPortPrompt() {
    return LanguageIsEnglish() ? QStringLiteral("Enter a Port") : Phrase(QStringLiteral("S.SelectPort"));
}

// ---- design -------------------------------------------------------------------

void Form54::BuildControls() {
    // The frames and buttons are built before ConnectHandlers, which passes on the finished
    // widgets. A box added to a frame must therefore exist by then to take part in the keyboard's
    // targets.
    DesignSettingsScreen(*this, kDesignWidth, kDesignHeight);
    BuildPrinterFrames();
    BuildDrawerFrame();
    BuildPortFrames();
    BuildButtons();
    // Stays hidden; TranslateCaptions hands it to FitFrameCaption when the frames' translated
    // captions are fitted.
    ASF = MakeLabel(Window(), QStringLiteral("ASF"), 5400, 8280, 375, 255, ScreenFont(QStringLiteral("Tahoma"), 8.25));
    ASF->hide();
    ConnectHandlers();
}

// The number is looked up in kOptions, so an option needs its row there before it can be placed on
// a frame.
void Form54::MakeOption(QWidget* parent, int number, int left, int top) {
    MakeOptionPictures(*this, kOptions, number, parent, left, top, kOption, false);
}

void Form54::BuildPrinterFrames() {
    QWidget* w = Window();
    Frame1 = MakeSettingsFrame(w, QStringLiteral("Printers option "), 120, 120, 5295, 1695);
    Label1 = MakeSettingsLabel(Frame1, QStringLiteral("What kind of a  printer will you be using on this system?"), 120,
                               240, 5055, 435, true);
    // Pairs each option number with its caption's label, in the order shown from top to bottom.
    // The numbers are not consecutive (1, 2, 7), so they can't be counted out by the loop. With
    // 315 between rows the tops are 720, 1035 and 1350.
    const struct {
        int option;
        Ctl<ClickLabel>* label;
        const char* caption;
    } kinds[] = {
        {1, &Label9, "Receipt Printer"},
        {2, &Label10, "Invoice/Form printer"},
        {7, &Label11, "No Printer (turn off printing)"},
    };
    int top = 720;
    for (const auto& k : kinds) {
        MakeOption(Frame1, k.option, 240, top);
        *k.label = MakeSettingsLabel(Frame1, QString::fromLatin1(k.caption), 600, top, 4500, 255);
        top += 315;
    }

    Frame4 = MakeSettingsFrame(w, QStringLiteral("BarCode format"), 5520, 120, 4695, 1695);
    Label4 = MakeSettingsLabel(Frame4,
                               QStringLiteral("How many digits will the barcodes you'll be scaning have? (12 digit is "
                                              "a UPC Barcode standard, 13 is ISBN for books, etc...)  If not sure or "
                                              "need different standards put \"0\"."),
                               120, 240, 4455, 1035, true);
    Text1 = MakeSettingsBox(Frame4, QStringLiteral("13"), 120, 1290, 975);
    Label5 = MakeSettingsLabel(Frame4, QStringLiteral("Digits"), 1200, 1320, 975, 255);

    Frame2 = MakeSettingsFrame(w, QStringLiteral("Select Printers for each printing task"), 120, 1920, 10095, 2775);
    // The combo boxes' numbers don't follow their order on the screen, so this table fixes which
    // box serves which task. ShowStoredPrinters pairs the same boxes with the stored fields; a box
    // moved to another task here must be moved there too. The tops run 300, 780, 1260, 1740 and
    // 2220, with each label 45 lower than its box to line up with the text.
    const struct {
        Ctl<QComboBox>* box;
        Ctl<ClickLabel>* label;
        const char* caption;
    } tasks[] = {
        {&Combo5, &Label6, "Receipt/Invoice Printer:"}, {&Combo6, &Label7, "Kitchen Printer:"},
        {&Combo7, &Label8, "Bar Printer:"},             {&Combo4, &Label2, "Reports Printer:"},
        {&Combo3, &Label3, "Barcodes Printer:"},
    };
    top = 300;
    for (const auto& t : tasks) {
        *t.label = MakeSettingsLabel(Frame2, QString::fromLatin1(t.caption), 120, top + 45, 2760, 255);
        (*t.label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *t.box = MakeSettingsCombo(Frame2, QStringLiteral("Select a printer"), 3000, top, 6855);
        top += 480;
    }
}

// Holds two option groups side by side: drawer or no drawer on the left, the three code kinds on
// the right. Each code kind has one row of label, option picture and boxes, the boxes 30 higher
// than the picture (570 beside 600, 990 beside 1020, 1410 beside 1440).
void Form54::BuildDrawerFrame() {
    Frame9 = MakeSettingsFrame(Window(), QStringLiteral("Cash Drawer and Receipt Printer settings"), 120, 4800, 10095,
                               1935);
    MakeOption(Frame9, 22, 240, 300);
    Label12 = MakeSettingsLabel(Frame9, QStringLiteral("No Cash Drawer"), 600, 300, 2640, 255);
    MakeOption(Frame9, 23, 240, 660);
    Label13 = MakeSettingsLabel(Frame9, QStringLiteral("Use a Cash Drawer"), 600, 660, 2640, 255);
    Label19 = MakeSettingsLabel(Frame9, QStringLiteral("Receipt Printer's PORT:"), 240, 1080, 3000, 255);
    Text4 = MakeSettingsBox(Frame9, QString(), 240, 1380, 3000);

    Label18 = MakeSettingsLabel(Frame9, QStringLiteral("Choose Code type:"), 3480, 240, 2160, 255);
    Label23 = MakeSettingsLabel(Frame9, QStringLiteral("Enter the code:"), 5880, 240, 3000, 255);
    Label17 = MakeSettingsLabel(Frame9, QStringLiteral("Decimal Code"), 3480, 600, 1800, 255);
    MakeOption(Frame9, 8, 5400, 600);
    Label21 = MakeSettingsLabel(Frame9, QStringLiteral("Hexadecimal Code"), 3480, 1020, 1800, 255);
    MakeOption(Frame9, 9, 5400, 1020);
    Label22 = MakeSettingsLabel(Frame9, QStringLiteral("Control-Font Code"), 3480, 1440, 1800, 255);
    MakeOption(Frame9, 10, 5400, 1440);
    // These are the addresses of the members, not the boxes themselves, since the loop is what
    // creates the boxes. The lefts run from 5880 in steps of 780 to 9000, so the fifth box ends at
    // 9660, level with the right edge of the wide Text15 below (5880 + 3780).
    Ctl<QLineEdit>* decimal[] = {&Text20, &Text21, &Text22, &Text23, &Text24};
    Ctl<QLineEdit>* hexadecimal[] = {&Text8, &Text9, &Text10, &Text11, &Text12};
    for (int i = 0; i < 5; ++i) {
        *decimal[i] = MakeSettingsBox(Frame9, kZero, 5880 + i * 780, 570, 660);
        *hexadecimal[i] = MakeSettingsBox(Frame9, kZero, 5880 + i * 780, 990, 660);
    }
    Text15 = MakeSettingsBox(Frame9, QStringLiteral("A"), 5880, 1410, 3780);
}

// Combo2 is the pole display's port and Combo1 the weight scale's. Both start with the port prompt
// as their text, which stays when LoadSettings finds no port in use.
void Form54::BuildPortFrames() {
    QWidget* w = Window();
    Frame8 = MakeSettingsFrame(w, QStringLiteral("Pole Display Settings"), 120, 6840, 10095, 735);
    Label24 = MakeSettingsLabel(Frame8, QStringLiteral("Pole Display's PORT:"), 120, 330, 1935, 255);
    Combo2 = MakeSettingsCombo(Frame8, QStringLiteral("Select a Port"), 2100, 270, 2760);
    Label25 = MakeSettingsLabel(Frame8, QStringLiteral("Pole Display's characters per line:"), 5040, 330, 3240, 255);
    Label25->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text13 = MakeSettingsBox(Frame8, QStringLiteral("20"), 8400, 285, 1095);

    Frame10 = MakeSettingsFrame(w, QStringLiteral("Weight Scale Settings"), 120, 7680, 5055, 735);
    Label30 = MakeSettingsLabel(Frame10, QStringLiteral("Weight Scale's PORT:"), 120, 330, 1935, 255);
    Combo1 = MakeSettingsCombo(Frame10, QStringLiteral("Select a Port"), 2100, 270, 2760);
}

void Form54::BuildButtons() {
    static constexpr SettingsButton<Form54> kButtons[] = {
        {&Form54::ImgCom3, &Form54::ClkImgCom3, &Form54::Label39, " Restore Defaults", 6600, &Form54::ImgCom3_Click},
        {&Form54::ImgCom2, &Form54::ClkImgCom2, &Form54::Label27, " Submit Changes", 7800, &Form54::ImgCom2_Click},
        {&Form54::ImgCom1, &Form54::ClkImgCom1, &Form54::Label26, " Main Menu", 9000, &Form54::ImgCom1_Click},
    };
    MakeSettingsButtons(*this, kButtons, 7680);
}

void Form54::ConnectHandlers() {
    ConnectOptionClicks(*this, kOptions, &Form54::ImgUnOpt_Click);
    MakeKeyboardTargets(
        {Text1, Text4, Text8, Text9, Text10, Text11, Text12, Text13, Text15, Text20, Text21, Text22, Text23, Text24});
    QComboBox* combos[] = {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7};
    // The box is captured by value: the loop variable is gone by the time the handler runs, while
    // the widget it pointed to is still there.
    for (QComboBox* box : combos) OnChange(box, [box] { KeyboardTarget = box; });
}

// ---- options ------------------------------------------------------------------

bool Form54::OptionSelected(int option) { return OptionShownSelected(*this, kOptions, option); }

// Serves both the user's clicks and the load, which replays the stored choices through it so that
// the boxes open and shut by the same rules. A number not in kOptions does nothing.
void Form54::ImgUnOpt_Click(int option) {
    const PictureOptionDesign<Form54>* chosen = FindOption(kOptions, option);
    if (!chosen) return;
    // A code kind can't be picked while there is no cash drawer. NoCashDrawer shuts the boxes but
    // leaves the kinds' pictures as they are, so this test is what keeps a click on them from
    // opening boxes again.
    if (chosen->group == kCodeKinds && !OptionSelected(23)) return;
    // Must come before the steps below: UseCashDrawer calls back into this method with option 8,
    // and the test above lets that through only once option 23 shows as selected.
    ShowOptionSelected(*this, kOptions, option);
    if (option == 22) NoCashDrawer();
    if (option == 23) UseCashDrawer();
    if (chosen->group == kCodeKinds) PickCodeKind(option);
}

// Besides shutting the controls it throws away what was typed: codes go back to "0", the
// control-font code to "A" and the port to its prompt. Choosing the drawer again does not bring
// the old texts back.
void Form54::NoCashDrawer() {
    QWidget* controls[] = {Label19, Label17, Label18, Label21, Label22, Label23, Text4,  Text8,  Text9,  Text10,
                           Text11,  Text12,  Text15,  Text20,  Text21,  Text22,  Text23, Text24};
    for (QWidget* c : controls) c->setEnabled(false);
    QLineEdit* codes[] = {Text8, Text9, Text10, Text11, Text12, Text20, Text21, Text22, Text23, Text24};
    for (QLineEdit* box : codes) box->setText(kZero);
    Text15->setText(QStringLiteral("A"));
    Text4->setText(DrawerPortPrompt());
}

// Opens the whole list first, then picks the decimal kind, which shuts the hexadecimal and
// control-font boxes again and resets their texts. The port box keeps the text it has.
void Form54::UseCashDrawer() {
    QWidget* controls[] = {Label19, Label17, Label18, Label21, Label22, Label23, Text4,  Text8,  Text9,  Text10,
                           Text11,  Text12,  Text15,  Text20,  Text21,  Text22,  Text23, Text24};
    for (QWidget* c : controls) c->setEnabled(true);
    ImgUnOpt_Click(8);
}

// The chosen kind's boxes take the codes; the others' go back to their
// design texts and are shut.
void Form54::PickCodeKind(int option) {
    QLineEdit* decimal[] = {Text20, Text21, Text22, Text23, Text24};
    QLineEdit* hexadecimal[] = {Text8, Text9, Text10, Text11, Text12};
    // The chosen kind's texts are left alone, so only the other two kinds lose theirs. With option
    // 9, for example, the decimal boxes become "0" and shut, Text15 becomes "A" and shuts, and the
    // hexadecimal boxes open with what they held.
    for (QLineEdit* box : decimal) {
        box->setEnabled(option == 8);
        if (option != 8) box->setText(kZero);
    }
    for (QLineEdit* box : hexadecimal) {
        box->setEnabled(option == 9);
        if (option != 9) box->setText(kZero);
    }
    Text15->setEnabled(option == 10);
    if (option != 10) Text15->setText(QStringLiteral("A"));
}

// ---- load ---------------------------------------------------------------------

void Form54::Form_Load() {
    // The load comes last for a reason: TranslateCaptions also gives the combo boxes their
    // prompts, which would cover a stored port or printer, and the load sets its values over those
    // prompts.
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    FillLists();
    LoadSettings();
}

void Form54::TranslateCaptions() {
    SetCaptionPhrases({
        {Frame1, "PmtoR.Printersoption"},
        {Frame4, "AtoB.barcodeFormat"},
        {Frame9, "C.CashDrawerAnd"},
        {Frame8, "PmtoR.PDS"},
        {Frame2, "S.SPFE"},
        {Frame10, "UtoZ2.WSS"},
        {Label1, "UtoZ.WKO"},
        {Label9, "PmtoR.RP"},
        {Label10, "I.IFP"},
        {Label11, "KtoN.NoPrinter"},
        {Label4, "FtoH.HMD"},
        {Label5, "DtoE.digits"},
        {Label12, "KtoN.NoCash"},
        {Label13, "UtoZ.UACD"},
        {Label19, "PmtoR.RPP"},
        {Label18, "C.ChooseCode"},
        {Label23, nullptr},
        {Label17, "DtoE.DecimalCode"},
        {Label21, "FtoH.Hexadecimal"},
        {Label22, "C.Control"},
        {Label24, "PmtoR.PDP"},
        {Label25, "PmtoR.PDC"},
        {Label6, "PmtoR.RIP"},
        {Label7, "KtoN.KitchenPrinter"},
        {Label8, "AtoB.BarPrinter"},
        {Label2, "PmtoR.ReportsPrinter"},
        {Label3, "AtoB.BarcodesPrinter"},
        {Combo2, "S.SelectPort"},
        {Combo1, "S.SelectPort"},
        {Combo5, "S.Selectprinter"},
        {Combo6, "S.Selectprinter"},
        {Combo7, "S.Selectprinter"},
        {Combo4, "S.Selectprinter"},
        {Combo3, "S.Selectprinter"},
        {Label39, "PmtoR.RestoreDefaults"},
        {Label27, "S.SubmitChanges"},
        {Label26, "KtoN.MainMenu"},
        {Label30, "UtoZ2.WSP"},
    });
    for (QGroupBox* f : {Frame1.get(), Frame4.get(), Frame8.get(), Frame9.get(), Frame10.get()}) FitFrameCaption(f, ASF);
    QLabel* fitted[] = {Label6,  Label7,  Label8,  Label2,  Label3,  Label39, Label27, Label26, Label1,
                        Label9,  Label10, Label11, Label4,  Label5,  Label12, Label13, Label19, Label18,
                        Label23, Label17, Label21, Label22, Label24, Label25, Label30};
    for (QLabel* l : fitted) FitCaption(l);
    FitFrameCaption(Frame2, ASF);
}

void Form54::FillLists() {
    // The four serial ports the settings have always named, then the
    // devices of this machine that those do not name (USB adapters).
    QStringList ports = {QStringLiteral("none"), QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
                         QStringLiteral("COM4")};
    // The device paths behind COM1 to COM4. A port the machine reports under one of these paths is
    // already in the list by its COM name and is not listed a second time.
    QStringList named;
    for (int n = 1; n <= 4; ++n) named << SerialDevicePath(QStringLiteral("COM%1").arg(n));
    QStringList devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        if (!named.contains(info.systemLocation())) devices << info.systemLocation();
    // Sorted apart from the fixed entries, so "none" and COM1 to COM4 keep their places at the top
    // and the devices follow in an order that doesn't depend on how the system reports them.
    devices.sort();
    ports << devices;
    // Filling an editable box's list would replace its text with the first entry.
    const auto fill = [](QComboBox* box, const QStringList& items) {
        const QString text = box->currentText();
        box->addItems(items);
        box->setEditText(text);
    };
    for (QComboBox* box : {Combo2.get(), Combo1.get()}) fill(box, ports);
    const QStringList printers = InstalledPrinters();
    for (QComboBox* box : {Combo5.get(), Combo4.get(), Combo3.get(), Combo7.get(), Combo6.get()}) fill(box, printers);
}

void Form54::LoadSettings() {
    // The load's outcome is gathered in settingsLoad_ and decides at the end whether Submit
    // Changes is offered. Without that, a failed read would leave design texts on the screen that
    // could be stored over the real settings.
    settingsLoad_.Begin();
    settingsLoad_.Read(SettingsFile::Local, [this] {
        auto t = OpenLocalSetup();
        const Recordset& row = SettingsRow(t.rs());
        // The characters per line are shown only together with a port in use. Otherwise the box
        // keeps its design text "20" and the port box its prompt, whatever the row holds.
        if (SerialPortInUse(row.Text(QStringLiteral("PolePORT")))) {
            Combo2->setEditText(row.Text(QStringLiteral("PolePORT")));
            Text13->setText(row.Text(QStringLiteral("PoleChars")));
        }
        if (SerialPortInUse(row.Text(QStringLiteral("ScalePORT")))) Combo1->setEditText(row.Text(QStringLiteral("ScalePORT")));
        // The switched-off printer wins over the kind: with "printeroff" set, "Printer" is not
        // looked at. Otherwise a yes in "Printer" means the invoice/form printer (2) and a no the
        // receipt printer (1).
        if (row.YesNo(QStringLiteral("printeroff")))
            ImgUnOpt_Click(7);
        else
            ImgUnOpt_Click(row.YesNo(QStringLiteral("Printer")) ? 2 : 1);
        ShowStoredDrawer(row.Text(QStringLiteral("drawer")), row.Text(QStringLiteral("cashdrawerstring")));
        const QString barcode = row.Text(QStringLiteral("barcode"));
        // The test is whether the text is a number, not whether it differs from zero, so a stored
        // "0" (no fixed length) is shown as it is. An empty or unreadable text shows "12", not the
        // design's "13".
        Text1->setText(ParseNumber(barcode) ? barcode : QStringLiteral("12"));
        ShowStoredPrinters(row);
    });
    OfferButton(ImgCom2, ClkImgCom2, Label27, settingsLoad_.Complete());
}

// Only the exact text "none" means no drawer; any other text, even an empty one, selects the
// drawer and is shown as its port. The first three characters of the codes name their kind.
void Form54::ShowStoredDrawer(const QString& drawer, const QString& codes) {
    if (drawer == QLatin1String("none")) {
        ImgUnOpt_Click(22);
        return;
    }
    // Must precede the texts below, because it runs UseCashDrawer, which picks the decimal kind
    // and resets the hexadecimal and control-font boxes. Stored codes shown earlier would be lost.
    ImgUnOpt_Click(23);
    // Every kind's boxes stay open until the user picks a kind.
    QWidget* boxes[] = {Text8, Text9, Text10, Text11, Text12, Text15, Text20, Text21, Text22, Text23, Text24};
    for (QWidget* box : boxes) box->setEnabled(true);
    Text4->setText(drawer);
    const QString kind = codes.left(3);
    if (kind == QLatin1String("dec") || kind == QLatin1String("hex")) {
        // Picking a kind here shuts the other kinds' boxes again, as the control-font branch does
        // too. Decimal needs no pick, being selected already through option 23, so after "dec" or
        // an unknown kind all the boxes remain open.
        if (kind == QLatin1String("hex")) ImgUnOpt_Click(9);
        QLineEdit* decimal[] = {Text20, Text21, Text22, Text23, Text24};
        QLineEdit* hexadecimal[] = {Text8, Text9, Text10, Text11, Text12};
        const std::array<QString, 5> split = SplitDrawerCodes(codes);
        // The whole text, kind included, was split into five codes, which go to the row of the
        // stored kind. The other row stays at "0".
        for (int i = 0; i < 5; ++i) (kind == QLatin1String("hex") ? hexadecimal : decimal)[i]->setText(split[i]);
    } else if (kind == QLatin1String("con")) {
        ImgUnOpt_Click(10);
        // The kind was matched on the untrimmed text, so there are no spaces in front and mid(3)
        // removes exactly "con". The trim takes off spaces at the end: "conA  " shows as "A".
        Text15->setText(TrimSpaces(codes).mid(3));
    }
}

void Form54::ShowStoredPrinters(const Recordset& row) {
    const QStringList printers = InstalledPrinters();
    // Stored field and box for each printing task; the pairs must agree with the captions given to
    // the boxes in BuildPrinterFrames.
    const struct {
        const char* field;
        Ctl<QComboBox>* box;
    } tasks[] = {{"ReceiptPrinter", &Combo5},
                 {"ReportsPrinter", &Combo4},
                 {"BarcodePrinter", &Combo3},
                 {"BarPrinter", &Combo7},
                 {"KitchenPrinter", &Combo6}};
    for (const auto& task : tasks) {
        // The printer by its name, also one no longer installed; a setting
        // without a name by its position in the list of installed printers,
        // where one past its end names no printer and the box keeps its prompt.
        const QString field = QLatin1String(task.field);
        const std::optional<double> position = ParseNumber(row.Text(field));
        // A row without the name's column counts as one without a name, so the position decides.
        const QString name = row.HasField(PrinterNameField(field)) ? row.Text(PrinterNameField(field)) : QString();
        // The name is used only when the field itself holds a number. If it doesn't, the loop
        // below is skipped too and the box keeps its prompt, even with a name stored.
        if (position && !name.isEmpty()) {
            (*task.box)->setEditText(name);
            continue;
        }
        // Positions count from 0: with three printers, 2 shows the third. A 3, a negative number
        // or a fraction such as 1.5 equals no index and leaves the prompt.
        for (int i = 0; position && i < printers.size(); ++i)
            if (*position == i) (*task.box)->setEditText(printers.at(i));
    }
}

}  // namespace qv
