// The Close Register / General Report screen: its design, load, the date
// line and calendars, Clear All, the caption translation and " Main Menu".

#include "reports/close_register_form.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QListView>

#include "mainscreen/main_screen.h"
#include "platform/clock.h"
#include "reports/report_dates.h"
#include "reports/report_lists.h"
#include "reports/report_screen_parts.h"
#include "reports/report_texts.h"
#include "ui/button_designs.h"
#include "ui/caption_box.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/phrases.h"
#include "db/table_openers.h"
#include "platform/text.h"

namespace qv {
namespace {

// Lays out the report screen, fills it on load and answers its small clicks. BuildControls has to
// make the controls and the shared rows first, because Form_Load and the handlers write straight
// into them. Loading then translates the captions, puts today into both date boxes and calendars,
// and reads the register and tax names from the local setup. From there the two date boxes hold
// the period, whether typed, picked on a calendar or reset by the date line. The three lists are
// columns of one ReportRows object, which the outputs also read.
const QString kTahoma = QStringLiteral("Tahoma");
const QColor kGround = VbColor(0x00F4ECE5);
const QColor kGrey = VbColor(0x00C0C0C0);
// Same design units as kDesignWidth. The totals' boxes use kBoxHeight; the two date boxes pass
// their own 315.
constexpr int kCaptionHeight = 255, kBoxHeight = 375;

ClickLabel* MakeCaptionLabel(QWidget* parent, const QString& text, int left, int top, int width,
                             Qt::Alignment align = Qt::AlignLeft) {
    return MakeReportCaption(parent, text, left, top, width, kCaptionHeight, align);
}

}  // namespace

// Loads the form on first use, so a caller may ask for the rows before the screen was opened. Load
// has to get as far as BuildLists, which is what sets rows_, before the dereference.
ReportRows& Form13::Rows() {
    if (!IsLoaded() || !rows_) Load();
    return *rows_;
}

// ---- design -------------------------------------------------------------------

void Form13::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, kGround);
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    BuildPeriod();
    BuildLists();
    BuildTotals();
    BuildButtons();
    // Comes after the four Build steps, since it attaches to the date line, both calendars and the
    // boxes they create.
    ConnectHandlers();
    // The register, today's date, the tax names and the counts of payments
    // are read whole in a smaller font rather than cut.
    for (QLabel* l : {Label1.get(), Label2.get(), Label8.get(), Label12.get(), Label15.get(), Label16.get()})
        KeepValueInBox(l);
}

void Form13::BuildPeriod() {
    QWidget* w = Window();
    // The texts given here to Label1 and Label2 are placeholders; Form_Load writes the register
    // and today's date over them.
    Label1 = MakeLabel(w, QStringLiteral("Label1"), 120, 120, 2535, 375, ScreenFont(kTahoma, 14.25, true));
    Label2 = MakeLabel(w, QStringLiteral("Label2"), 2640, 360, 4695, 375, ScreenFont(kTahoma, 14.25, true));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2->setToolTip(QStringLiteral("Click here to automaticly input today's date in the lower date box!"));
    Label11 = MakeCaptionLabel(w, QStringLiteral("From Date :"), 2640, 990, 1095);
    // The names run against the order on screen: Text6 is the From box and Text1 the To box.
    // ImgCom7 and MonthView1 belong to Text6, ImgCom8 and MonthView2 to Text1.
    Text6 = MakeReportBox(w, 3720, 960, 1335, 315, false);
    Label3 = MakeCaptionLabel(w, QStringLiteral("To Date :"), 5280, 990, 855);
    Text1 = MakeReportBox(w, 6120, 960, 1335, 315, false);
    MakeCaptionedButton(w, {3600, 1320, 1575, 630}, QStringLiteral("Calendar"), ImgCom7, ClkImgCom7, Label25,
                        [this] { ImgCom7_Click(); });
    MakeCaptionedButton(w, {6000, 1320, 1575, 630}, QStringLiteral("Calendar"), ImgCom8, ClkImgCom8, Label19,
                        [this] { ImgCom8_Click(); });
}

void Form13::BuildLists() {
    QWidget* w = Window();
    // Three columns: invoice number, total, date and time. Print and Export read them by the
    // indexes 0, 1 and 2, so a change of order here has to be made there too.
    rows_ = new ReportRows(3, w);
    // Neighbouring columns overlap by 15 units: the first ends at 120 + 2535 = 2655 while the
    // second starts at 2640. Each list starts where its heading ends, 2040 + 240 = 2280.
    MakeReportColumns(w, rows_,
                      {
                          {&Label4, &List1, "InvoiceID", {120, 2040, 2535, 240}, {120, 2280, 2535, 3180}},
                          {&Label5, &List2, "Totals", {2640, 2040, 2055, 240}, {2640, 2280, 2055, 3180}},
                          {&Label6, &List3, "Date - Time", {4680, 2040, 2895, 240}, {4680, 2280, 2895, 3180}},
                      },
                      ReportBoxFont(), kGrey, [w](const QString& text, ListPlace p) {
                          ClickLabel* heading = MakeLabel(w, text, p.left, p.top, p.width, p.height,
                                                          ScreenFont(QStringLiteral("MS Sans Serif"), 8.25));
                          heading->setAlignment(Qt::AlignCenter);
                          heading->setFrameShape(QFrame::Box);
                          return heading;
                      });
    // The calendars open over the lists.
    MonthView1 = MakeMonthView(w, 2400, 2400, 2700, 2370);
    // Qt stacks later siblings higher, so both calendars have to be made after the lists. This one
    // ends at 4920 + 2700 = 7620, just inside the design width of 7695.
    MonthView2 = MakeMonthView(w, 4920, 2400, 2700, 2370);
}

void Form13::BuildTotals() {
    QWidget* w = Window();
    // Right-aligned captions end next to their boxes; the grand total's reads
    // from the left.
    const struct {
        // Addresses of the form's own members, so that the loop below can store each new control
        // in its field.
        Ctl<ClickLabel>* label;
        Ctl<QLineEdit>* box;
        const char* text;
        int labelLeft, labelTop, boxLeft, boxTop, boxWidth;
        bool right;
    } totals[] = {
        {&Label14, &Text9, "CASH:", 720, 5760, 2400, 5640, 1215, true},
        {&Label15, &Text10, "CHARGES:", 720, 6240, 2400, 6120, 1215, true},
        {&Label16, &Text11, "CHECKS:", 720, 6720, 2400, 6600, 1215, true},
        {&Label13, &Text8, "Refunds from past sales:", 120, 7200, 2400, 7080, 1215, true},
        {&Label8, &Text3, "collected :", 3960, 5760, 6360, 5640, 1215, true},
        {&Label12, &Text7, "collected :", 3960, 6240, 6360, 6120, 1215, true},
        {&Label9, &Text4, "Taxed total :", 5160, 6720, 6360, 6600, 1215, true},
        {&Label10, &Text5, "Untaxed total :", 4920, 7200, 6360, 7080, 1215, true},
        {&Label7, &Text2, "Grand Total :", 4680, 7680, 5880, 7560, 1695, false},
    };
    // A caption's width is worked out to stop 60 units before its box. For the cash line that is
    // 2400 - 60 - 720 = 1620, so the caption ends at 2340. Moving a box therefore resizes its
    // caption as well.
    for (const auto& t : totals) {
        *t.label = MakeCaptionLabel(w, QString::fromLatin1(t.text), t.labelLeft, t.labelTop,
                                    t.boxLeft - 60 - t.labelLeft, t.right ? Qt::AlignRight : Qt::AlignLeft);
        *t.box = MakeReportBox(w, t.boxLeft, t.boxTop, t.boxWidth, kBoxHeight, true);
    }
}

void Form13::BuildButtons() {
    QWidget* w = Window();
    // The captions are the English ones; TranslateCaptions replaces them through the labels stored
    // here, so each entry needs its own label field.
    MakeCaptionedButtons(
        w, {
               {&ImgCom3, &ClkImgCom3, &Label22, "Calculate Report", {120, 600}, [this] { ImgCom3_Click(); }, 435},
               {&ImgCom5, &ClkImgCom5, &Label20, "Clear All", {1440, 8160}, [this] { ImgCom5_Click(); }, 435},
               {&ImgCom4, &ClkImgCom4, &Label21, "Print", {2760, 8160}, [this] { ImgCom4_Click(); }, 435},
               {&ImgCom2, &ClkImgCom2, &Label18, "Export to Excel", {4080, 8160}, [this] { ImgCom2_Click(); }, 435},
               {&ImgCom1, &ClkImgCom1, &Label17, " Main Menu", {6480, 8160}, [this] { ImgCom1_Click(); }, 435},
           });
}

void Form13::ConnectHandlers() {
    OnClick(Label2, [this] { Label2_Click(); });
    OnDateClick(MonthView1, [this] { MonthView1_DateClick(); });
    OnDateClick(MonthView2, [this] { MonthView2_DateClick(); });
    // The cash, charges and checks boxes were never keyboard targets.
    MakeKeyboardTargets({Text1, Text6, Text2, Text3, Text4, Text5, Text7, Text8});
}

// ---- load ---------------------------------------------------------------------

void Form13::Form_Load() {
    CenterForm(*this);
    Show();
    const bool english = LanguageIsEnglish();
    // Has to run before the setup is read and the date line is written: it also sets Label2,
    // Label8 and Label12, and would otherwise wipe out today's date and the tax names.
    if (!english) TranslateCaptions();
    todayPrefix_ = english ? QStringLiteral("Today's date: ") : Phrase(QStringLiteral("TitoT.TD2")) + QStringLiteral(": ");
    registerPrefix_ =
        english ? QStringLiteral("Register: ") : Phrase(QStringLiteral("PmtoR.register")) + QStringLiteral(": ");
    // Starts with a blank because it is joined directly to the tax name: "GST" becomes "GST
    // collected".
    collectedSuffix_ =
        english ? QStringLiteral(" collected") : QStringLiteral(" ") + Phrase(QStringLiteral("C.Collected"));
    // The clock is read once, so the boxes, the calendars and the date line agree even if midnight
    // passes during the load.
    const QDate today = Now().date();
    Text6->setText(DateText(today));
    Text1->setText(DateText(today));
    MonthView1->setSelectedDate(today);
    MonthView2->setSelectedDate(today);
    // A register whose settings cannot be read still gets its report.
    RunHandler([this] {
        auto setup = OpenLocalSetup();
        // With no setup row the lambda ends early, and the second tax's caption and box stay
        // visible.
        if (setup->Eof()) return;
        Label1->setText(registerPrefix_ + setup->Text(QStringLiteral("register")));
        Label8->setText(setup->Text(QStringLiteral("tax1")));
        const QString tax2 = setup->Text(QStringLiteral("tax2"));
        Label12->setText(tax2);
        // The blanks around the name are ignored but its case counts: " none " hides the pair,
        // "None" does not. TotalLines looks at the hidden label to drop this tax from the print
        // and the workbook.
        if (TrimSpaces(tax2) == QLatin1String("none")) {
            Label12->hide();
            Text7->hide();
        }
    });
    Text6->setFocus();
    Label2->setText(todayPrefix_ + DateText(today));
    // Appends to whatever the label holds, so this must follow the setup read and run once per
    // load; a second pass would add the suffix again.
    Label8->setText(Label8->text() + collectedSuffix_);
    Label12->setText(Label12->text() + collectedSuffix_);
}

void Form13::TranslateCaptions() {
    // Pairs each label with its phrase key. A new caption needs an entry here and a place in the
    // fitting list below.
    const struct {
        ClickLabel* label;
        const char* key;
    } captions[] = {
        {Label11, "FtoH.fromdate"},
        {Label3, "TitoT.TD"},
        {Label4, "I.ItemID"},
        {Label5, "TitoT.Totals"},
        {Label14, "C.Cash"},
        {Label15, "C.Charges"},
        {Label16, "C.Checks"},
        {Label13, "PmtoR.RFPS"},
        {Label8, "C.Collected"},
        {Label12, "C.Collected"},
        {Label9, "TtoTh.tt"},
        {Label10, "UtoZ.UT"},
        {Label7, "FtoH.gt"},
        {Label22, "C.CalculateReport"},
        {Label25, "C.Calendar"},
        {Label19, "C.Calendar"},
        {Label20, "C.ClearAll"},
        {Label21, "PmtoR.Print"},
        {Label18, "DtoE.Export"},
        {Label17, "KtoN.MainMenu"},
        {Label2, "TitoT.TD2"},
    };
    for (const auto& c : captions) c.label->setText(Phrase(QString::fromLatin1(c.key)));
    // Joined from two phrases, which is why this heading is not in the table above.
    Label6->setText(Phrase(QStringLiteral("DtoE.Date")) + QLatin1Char('-') + Phrase(QStringLiteral("TitoT.Time")));
    // Fitting comes last because it has to measure the translated texts, not the English ones they
    // replace.
    for (QLabel* l : {Label2.get(), Label11.get(), Label3.get(), Label4.get(), Label5.get(), Label6.get(),
                      Label14.get(), Label15.get(), Label16.get(), Label13.get(), Label8.get(), Label12.get(),
                      Label9.get(), Label10.get(), Label7.get(), Label22.get(), Label25.get(), Label19.get(),
                      Label20.get(), Label21.get(), Label18.get(), Label17.get()})
        FitCaption(l);
}

// A year's totals outgrow the designed boxes: their font gives way.
void Form13::ShowAmount(QLineEdit* box, double value) { FitBoxText(box, AmountText(value), ReportBoxFont()); }

// A long date and time is shown whole in a smaller font rather than cut.
void Form13::FitLists() { FitReportLists({List1, List2, List3}, Rows(), ReportBoxFont()); }

// ---- small handlers ---------------------------------------------------------------

void Form13::ImgCom7_Click() {
    PressButtonPause(ImgCom7, ClkImgCom7);
    ToggleMonthView(MonthView1);
}

void Form13::ImgCom8_Click() {
    PressButtonPause(ImgCom8, ClkImgCom8);
    ToggleMonthView(MonthView2);
}

// A picked day goes into the From box; the calculation's other end, Text1, is left as it is.
void Form13::MonthView1_DateClick() { TakeCalendarDate(MonthView1, Text6); }

void Form13::MonthView2_DateClick() { TakeCalendarDate(MonthView2, Text1); }

void Form13::Label2_Click() {
    // Reads the clock again instead of reusing the day of the load, so a screen left open past
    // midnight gives the new day. The calendars' selection is not changed here.
    const QString today = DateText(Now().date());
    Text6->setText(today);
    Text1->setText(today);
}

void Form13::ImgCom5_Click() {
    PressButtonPause(ImgCom5, ClkImgCom5);
    // Uses the same two reset steps as Calculate. The date line's handler then puts today into
    // both boxes, so a period the user typed is lost too.
    ResetKindCaptions();
    ClearResults();
    Label2_Click();
}

void Form13::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    // The form is unloaded before the main screen appears, so nothing after this line may touch
    // its controls.
    Unload();
    ShowMainScreen();
}

}  // namespace qv
