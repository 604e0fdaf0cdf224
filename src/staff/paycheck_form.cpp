// The paycheck screen: its design and load, the translated captions, the
// calendars, the name lookup, Clear All, Print and Main Menu. The
// calculation itself is in paycheck_report.cpp.

#include "staff/paycheck_form.h"

#include <QCalendarWidget>
#include <QLineEdit>

#include "db/table_openers.h"
#include "mainscreen/main_screen.h"
#include "platform/clock.h"
#include "reports/report_dates.h"
#include "reports/report_printing.h"
#include "reports/report_texts.h"
#include "ui/button_designs.h"
#include "ui/caption_box.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/phrases.h"

namespace qv {
namespace {

// Lays out one window in which four text boxes hold the request and a large box shows the result.
// BuildControls creates the widgets and wires their events to the handlers, then Form_Load fills
// in the dates and captions. The handlers pass their data through the boxes: a calendar click goes
// to a date box, and leaving the number box looks up the name. CalculatePayCheck reads those boxes
// and hands its text to SetReport, which keeps it in report_ for Print as well as showing it.
const QString kTahoma = QStringLiteral("Tahoma");

// The four boxes under the report, each under its caption.
constexpr int kCaptionTop = 5160, kBoxTop = 5415, kBoxHeight = 315;
// The three narrow boxes step by 1920, their width of 1800 plus a gap of 120: 90, 2010, 3930. The
// name box starts one step further on, at 5850, and takes the rest of the row.
constexpr int kFromLeft = 90, kToLeft = 2010, kNumberLeft = 3930, kNameLeft = 5850, kDateWidth = 1800;

QLineEdit* MakeGreyBox(QWidget* parent, int left, int width) {
    auto* box = new QLineEdit(parent);
    Place(box, left, kBoxTop, width, kBoxHeight);
    box->setFont(ScreenFont(kTahoma, 9.75, true));
    SetBackColor(box, VbColor(0x00C0C0C0));
    SetForeColor(box, Qt::black);
    return box;
}

// The height of 255 ends the caption exactly where its box begins: 5160 + 255 = 5415. Moving one
// of these means moving the others.
ClickLabel* MakeBoxCaption(QWidget* parent, const QString& text, int left, int width) {
    return MakeLabel(parent, text, left, kCaptionTop, width, 255, ScreenFont(kTahoma, 8.25, true));
}

}  // namespace

void Form20::BuildControls() {
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(Window(), VbColor(0x00F4ECE5));
    BuildBoxes();
    BuildButtons();
}

void Form20::BuildBoxes() {
    QWidget* w = Window();
    Label6 = MakeLabel(w, QStringLiteral("PayCheck Report"), 0, 60, kDesignWidth, 420, ScreenFont(kTahoma, 14.25, true));
    Label6->setAlignment(Qt::AlignCenter);

    // Courier: a fixed pitch, so that the listing's columns line up.
    auto* report = new LongTextBox(w);
    Place(report, 90, 540, 9375, 4575);
    report->setFont(ScreenFont(QStringLiteral("Courier"), 9.75));
    report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetBackColor(report, VbColor(0x00C0C0C0));
    Text5 = report;

    Label1 = MakeBoxCaption(w, QStringLiteral("From Date"), kFromLeft, kDateWidth);
    Label2 = MakeBoxCaption(w, QStringLiteral("To Date"), kToLeft, kDateWidth);
    Label3 = MakeBoxCaption(w, QStringLiteral("Employee Number"), kNumberLeft, kDateWidth);
    Label4 = MakeBoxCaption(w, QStringLiteral("Employee Name"), kNameLeft, kDesignWidth - 90 - kNameLeft);
    Text1 = MakeGreyBox(w, kFromLeft, kDateWidth);
    Text2 = MakeGreyBox(w, kToLeft, kDateWidth);
    Text3 = MakeGreyBox(w, kNumberLeft, kDateWidth);
    Text4 = MakeGreyBox(w, kNameLeft, kDesignWidth - 90 - kNameLeft);
    MakeKeyboardTargets({Text1, Text2, Text3, Text4});
    // CalculatePayCheck also calls LookUpName, so the name is looked up even when the number box
    // has not lost the focus.
    OnFocusLeft(Text3, [this] { Text3_LostFocus(); });

    // Created empty; Form_Load writes the prefix and the date once the language is settled.
    Label5 = MakeLabel(w, QString(), kNumberLeft, 5850, kDesignWidth - 90 - kNumberLeft, 315,
                       ScreenFont(kTahoma, 8.25, true));
    Label5->setAlignment(Qt::AlignCenter);
    KeepValueInBox(Label5);  // today's date read whole, in a smaller font where it must
    OnClick(Label5, [this] { Label5_Click(); });

    // Over the report, above their date boxes.
    MonthView1 = MakeMonthView(w, kFromLeft, kCaptionTop - 2760, 3645, 2760);
    // The calendars overlap when both are open: the first reaches from 90 to 3735, the second
    // starts at 2010. Both end at 5160, the top of the captions, so the date boxes stay visible.
    MonthView2 = MakeMonthView(w, kToLeft, kCaptionTop - 2760, 3645, 2760);
    OnDateClick(MonthView1, [this] { MonthView1_DateClick(); });
    OnDateClick(MonthView2, [this] { MonthView2_DateClick(); });
}

void Form20::BuildButtons() {
    QWidget* w = Window();
    auto at = [](int left, int top, int height) { return ButtonPlace{left, top, kDateWidth, height}; };
    // 9555 - 90 - 1800 = 7665, so the button's right edge is at 9465, in line with the report and
    // the name box.
    const int menuLeft = kDesignWidth - 90 - kDateWidth;
    // The low Calendar buttons have a lower caption.
    MakeCaptionedButtons(
        w, {
               {&ImgCom7, &ClkImgCom7, &Label25, "Calendar", at(kFromLeft, 5805, 405), [this] { ImgCom7_Click(); },
                225},
               {&ImgCom8, &ClkImgCom8, &Label15, "Calendar", at(kToLeft, 5805, 405), [this] { ImgCom8_Click(); },
                225},
               {&ImgCom3, &ClkImgCom3, &Label22, "Calculate Report", at(kFromLeft, 6330, 1065),
                [this] { ImgCom3_Click(); }},
               {&ImgCom1, &ClkImgCom1, &Label21, "Print", at(kToLeft, 6330, 1065), [this] { ImgCom1_Click(); }},
               {&ImgCom4, &ClkImgCom4, &Label12, "Clear All", at(kNumberLeft, 6330, 1065), [this] { ImgCom4_Click(); }},
               {&ImgCom2, &ClkImgCom2, &Label13, " Main Menu", at(menuLeft, 6330, 1065), [this] { ImgCom2_Click(); }},
           });
}

// The order matters for Label5: TranslateCaptions gives it the bare phrase, and the last caption
// step replaces that with the prefix and today's date.
void Form20::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    todayPrefix_ = Tr(QStringLiteral("Today's date: "), QStringLiteral("TitoT.TD2"), QStringLiteral(": "));
    MonthView1->setSelectedDate(Now().date());
    MonthView2->setSelectedDate(Now().date());
    PutToday();
    SetFittedCaption(Label5, todayPrefix_ + DateText(Now().date()));
    report_.clear();
}

// Sets the texts first and fits them afterwards, since the fit depends on the final text. A new
// caption has to go into both lists: the table for its phrase and the loop below for its fitting.
void Form20::TranslateCaptions() {
    const struct {
        Ctl<ClickLabel>* label;
        const char* key;
    } captions[] = {
        {&Label1, "FtoH.fromdate"},     {&Label2, "TitoT.TD"},      {&Label3, "DtoE.EN"},
        {&Label4, "DtoE.employee"},     {&Label6, "PtoPl_G.PayCheck"}, {&Label25, "C.Calendar"},
        {&Label15, "C.Calendar"},       {&Label22, "C.CalculateReport"}, {&Label21, "PmtoR.Print"},
        {&Label12, "C.ClearAll"},       {&Label13, "KtoN.MainMenu"}, {&Label5, "TitoT.TD2"},
    };
    for (const auto& c : captions) (*c.label)->setText(Phrase(QLatin1String(c.key)));
    for (ClickLabel* l : {Label5.get(), Label1.get(), Label2.get(), Label3.get(), Label4.get(), Label6.get(),
                          Label25.get(), Label15.get(), Label22.get(), Label21.get(), Label12.get(), Label13.get()})
        FitCaption(l);
}

// Both ends of the range count, so the same date in both boxes asks for a report of that single
// day. The clock is read again on each call, also when Label5 is clicked.
void Form20::PutToday() {
    Text2->setText(DateText(Now().date()));
    Text1->setText(DateText(Now().date()));
}

void Form20::Label5_Click() { PutToday(); }

void Form20::ImgCom7_Click() {
    PressButtonPause(ImgCom7, ClkImgCom7);
    ToggleMonthView(MonthView1);
}

void Form20::ImgCom8_Click() {
    PressButtonPause(ImgCom8, ClkImgCom8);
    ToggleMonthView(MonthView2);
}

void Form20::MonthView1_DateClick() { TakeCalendarDate(MonthView1, Text1); }

void Form20::MonthView2_DateClick() { TakeCalendarDate(MonthView2, Text2); }

void Form20::Text3_LostFocus() { LookUpName(); }

// Fills the name from the number. An empty number, or one not on file, leaves the name box as it
// is, so a name typed by hand stays.
void Form20::LookUpName() {
    // A box of blanks is looked up: only an empty one is not.
    if (Text3->text().isEmpty()) return;
    auto employees = OpenEmployee();
    if (!employees->FindFirstKey(QStringLiteral("empnumber"), Text3->text())) return;
    // First name, one blank, last name: ListingLines selects the sales by exactly this form, so a
    // change here would leave the listing without its lines.
    Text4->setText(employees->Text(QStringLiteral("empfn")) + QLatin1Char(' ') + employees->Text(QStringLiteral("empln")));
}

// Keeps the text and the box in step. Print reads report_, not the box, so new report text should
// come through here.
void Form20::SetReport(const QString& text) {
    report_ = text;
    Text5->SetLongText(text);
}

// Also run by Print once the report has been handed over, so whatever is cleared here is cleared
// after printing too.
void Form20::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    // The date boxes too are emptied, not set to today.
    for (QLineEdit* box : {Text1.get(), Text2.get(), Text3.get(), Text4.get()}) box->clear();
    SetReport(QString());
}

void Form20::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    // The report as it stands, an empty one too, one line under the other,
    // its listing in columns.
    QStringList lines = report_.split(QStringLiteral("\r\n"));
    // Each report line ends with CR LF, so the split leaves an empty piece after the last one:
    // "A", "B" and "" for two lines. That piece is dropped, or a blank line would be printed at
    // the end. An empty report has no CR LF and stays one empty line.
    if (report_.endsWith(QStringLiteral("\r\n"))) lines.removeLast();
    PrintReport(lines, {QStringLiteral("PayCheck Report"), true});
    // The lines were copied out of report_ before this empties it together with the four boxes.
    ImgCom4_Click();
}

void Form20::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    // The form is unloaded before the main screen is shown, and none of its members is used after
    // that.
    Unload();
    ShowMainScreen();
}

}  // namespace qv
