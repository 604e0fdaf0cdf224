// The Profit Reports screen: its design, load, the date line and calendars,
// Calculate Report, Clear All, the caption translation and " Main Menu".

#include "reports/profit_report_form.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>

#include "completion/roll_receipt.h"
#include "mainscreen/main_screen.h"
#include "platform/clock.h"
#include "reports/profit_report.h"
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
#include "ui/wait_cursor.h"

namespace qv {
namespace {

const QColor kGround = VbColor(0x00F4ECE5);
const QColor kGrey = VbColor(0x00C0C0C0);

// A locked box has the 1455 width of the list columns, so a total sits squarely under its column;
// the date boxes are 1335 wide, like the captions above them.
QLineEdit* MakeBox(QWidget* parent, int left, int top, bool locked) {
    return MakeReportBox(parent, left, top, locked ? 1455 : 1335, 315, locked);
}

}  // namespace

// The rows are made in BuildLists, so the form has to be loaded before the pointer is followed.
// Callers can therefore use the result without checking it.
ReportRows& Form28::Rows() {
    if (!IsLoaded() || !rows_) Load();
    return *rows_;
}

// ---- design -------------------------------------------------------------------

void Form28::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, kGround);
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    BuildLists();
    BuildTotalsAndPeriod();
    BuildButtons();
    // Comes last because it hooks up the date line, calendars and boxes that the steps before it
    // create.
    ConnectHandlers();
}

void Form28::BuildLists() {
    QWidget* w = Window();
    // The four columns run invoice, final total, supply total, profit. ImgCom3_Click passes its
    // figures and lists in this same order, and the total boxes repeat the left edges 840, 2400,
    // 3960 and 5520, so a change to one of these needs the others changed too.
    rows_ = new ReportRows(4, w);
    MakeReportColumns(w, rows_,
                      {
                          {&Label1, &List1, "Invoice #", {840, 240, 1455, 255}, {840, 600, 1455, 3660}},
                          {&Label2, &List2, "Final Price Total", {2400, 240, 1455, 255}, {2400, 600, 1455, 3660}},
                          {&Label3, &List3, "Supply Price Total", {3960, 120, 1455, 435}, {3960, 600, 1455, 3660}},
                          {&Label5, &List5, "Total Profit", {5520, 240, 1455, 255}, {5520, 600, 1455, 3660}},
                      },
                      ReportBoxFont(), kGrey, [w](const QString& text, ListPlace p) {
                          return MakeReportCaption(w, text, p.left, p.top, p.width, p.height, Qt::AlignHCenter);
                      });
}

void Form28::BuildTotalsAndPeriod() {
    QWidget* w = Window();
    // Starts left of the window's edge, but the text is right-aligned and ends at -120 + 855 =
    // 735, just before the first total box at 840.
    Label6 = MakeReportCaption(w, QStringLiteral("TOTALS:"), -120, 4440, 855, 375, Qt::AlignRight);
    Text1 = MakeBox(w, 840, 4440, true);
    Text2 = MakeBox(w, 2400, 4440, true);
    Text3 = MakeBox(w, 3960, 4440, true);
    Text5 = MakeBox(w, 5520, 4440, true);
    auto* bar = new QProgressBar(w);
    Place(bar, 840, 4800, 6135, 255);
    bar->setRange(0, 100);
    // Stays hidden until Calculate Report shows it; Clear All hides it again.
    bar->hide();
    ProgressBar1 = bar;

    Label7 = MakeReportCaption(w, QStringLiteral("From Date"), 1920, 5040, 1335, 255);
    Text6 = MakeBox(w, 1920, 5280, false);
    Label8 = MakeReportCaption(w, QStringLiteral("To Date"), 3600, 5040, 1335, 255);
    Text7 = MakeBox(w, 3600, 5280, false);
    // The text here only holds the place: Form_Load writes the date line over it.
    Label9 = MakeReportCaption(w, QStringLiteral("Label9"), 5760, 5400, 1695, 375);
    Label9->setWordWrap(true);
    KeepValueInBox(Label9);  // today's date read whole, in a smaller font where it must
    Label9->setToolTip(
        QStringLiteral("Click over the date here to have it automatically inserted in the 'To Date' box !"));
    MakeCaptionedButton(w, {1680, 5640, 1575, 630}, QStringLiteral("Calendar"), ImgCom7, ClkImgCom7, Label25,
                        [this] { ImgCom7_Click(); });
    MakeCaptionedButton(w, {3600, 5640, 1575, 630}, QStringLiteral("Calendar"), ImgCom8, ClkImgCom8, Label19,
                        [this] { ImgCom8_Click(); });
    // The calendars open over the lists.
    MonthView1 = MakeMonthView(w, 600, 3240, 2700, 2370);
    // Both calendars are made after the lists and date boxes, and Qt stacks later siblings on top.
    // They reach down to 3240 + 2370 = 5610, just short of the Calendar buttons at 5640, so the
    // button that toggles a calendar stays uncovered.
    MonthView2 = MakeMonthView(w, 3600, 3240, 2700, 2370);
}

void Form28::BuildButtons() {
    QWidget* w = Window();
    MakeCaptionedButtons(
        w, {
               {&ImgCom3, &ClkImgCom3, &Label22, "Calculate Report", {120, 6360}, [this] { ImgCom3_Click(); }, 435},
               {&ImgCom2, &ClkImgCom2, &Label20, "Clear All", {1320, 6360}, [this] { ImgCom2_Click(); }, 435},
               {&ImgCom5, &ClkImgCom5, &Label21, "Print", {2520, 6360}, [this] { ImgCom5_Click(); }, 435},
               {&ImgCom4, &ClkImgCom4, &Label18, "Export to Excel", {3720, 6360}, [this] { ImgCom4_Click(); }, 435},
               {&ImgCom1, &ClkImgCom1, &Label17, " Main Menu", {6720, 6360}, [this] { ImgCom1_Click(); }, 435},
           });
}

void Form28::ConnectHandlers() {
    OnClick(Label9, [this] { Label9_Click(); });
    OnDateClick(MonthView1, [this] { MonthView1_DateClick(); });
    OnDateClick(MonthView2, [this] { MonthView2_DateClick(); });
    MakeKeyboardTargets({Text1, Text2, Text3, Text5, Text6, Text7});
}

// ---- load ---------------------------------------------------------------------

void Form28::Form_Load() {
    CenterForm(*this);
    const bool english = LanguageIsEnglish();
    // Done before Show, so the captions are already translated when the screen appears.
    if (!english) TranslateCaptions();
    // Kept in a member apart from the date, with the colon added here because the phrase is used
    // without one.
    todayPrefix_ = english ? QStringLiteral("Today's date: ") : Phrase(QStringLiteral("TitoT.TD2")) + QStringLiteral(": ");
    Show();
    Text6->setFocus();
    const QDate today = Now().date();
    // Both boxes start on today, so Calculate Report pressed straight away covers that single day.
    // The calendars are set to the same date to agree with the boxes.
    Text6->setText(DateText(today));
    Text7->setText(DateText(today));
    MonthView1->setSelectedDate(today);
    MonthView2->setSelectedDate(today);
    Label9->setText(todayPrefix_ + DateText(today));
}

void Form28::TranslateCaptions() {
    // The endings carry the punctuation added after a phrase, as in the invoice phrase followed by
    // " #". Label9 is not listed, since Form_Load composes its text from todayPrefix_.
    const struct {
        ClickLabel* label;
        const char* key;
        const char* ending;
    } captions[] = {
        {Label1, "I.invoice", " #"},
        {Label2, "FtoH.FPT", ""},
        {Label3, "S.SPT", ""},
        {Label5, "TitoT.TP", ""},
        {Label6, "TitoT.Totals", ":"},
        {Label7, "FtoH.fromdate", ""},
        {Label8, "TitoT.TD", ""},
        {Label25, "C.Calendar", ""},
        {Label19, "C.Calendar", ""},
        {Label22, "C.CalculateReport", ""},
        {Label20, "C.ClearAll", ""},
        {Label21, "PmtoR.Print", ""},
        {Label18, "DtoE.Export", ""},
        {Label17, "KtoN.MainMenu", ""},
    };
    for (const auto& c : captions)
        c.label->setText(Phrase(QString::fromLatin1(c.key)) + QString::fromLatin1(c.ending));
    // A second pass, so fitting starts once all the captions hold their translated text.
    for (const auto& c : captions) FitCaption(c.label);
}

// A year's totals outgrow the designed boxes: their font gives way.
void Form28::ShowAmount(QLineEdit* box, double value) { FitBoxText(box, AmountText(value), ReportBoxFont()); }

// ---- Calculate Report -------------------------------------------------------------

void Form28::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    {
        // Lives in the inner block, so the wait cursor is gone before the bar is set to 100.
        const WaitCursor wait;
        ProgressBar1->show();
        ProgressBar1->setValue(10);
        // The old rows and totals go before the dates are read. When ReportPeriod gives no period,
        // the screen is left empty instead of showing figures that belong to other dates.
        Rows().Clear();
        for (QLineEdit* box : {Text1.get(), Text2.get(), Text3.get(), Text5.get()}) box->clear();
        const std::optional<std::pair<QDate, QDate>> period = ReportPeriod(Text6, Text7);
        if (period) {
            // The calculation calls back while it runs, and its steps do not simply rise: the bar
            // goes from 10 to 25, 65, back to 35, then 50 and 75. Without invoices the 65 is left
            // out.
            const ProfitFigures f = CalculateProfitReport(period->first, period->second,
                                                          [this](int step) { ProgressBar1->setValue(step); });
            Rows().SetColumns({f.invoices, f.finalTotals, f.supplyTotals, f.profits});
            FitReportLists({List1, List2, List3, List5}, Rows(), ReportBoxFont());
            // A count, not an amount: the number of rows listed, so invoices dropped for their
            // deposit line are not in it.
            Text1->setText(QString::number(f.invoices.size()));
            // Keeps the sum as a number, while Text2 gets the same value as formatted text.
            SaleTotal = f.finalSum;
            ShowAmount(Text2, f.finalSum);
            ShowAmount(Text3, f.supplySum);
            ShowAmount(Text5, f.profitSum);
        }
    }
    // Reached with or without a period. The full bar then stays in view until Clear All.
    ProgressBar1->setValue(100);
}

// ---- small handlers ---------------------------------------------------------------

void Form28::ImgCom7_Click() {
    PressButtonPause(ImgCom7, ClkImgCom7);
    // The first calendar belongs to the From box Text6, the second to the To box Text7; the date
    // handlers below keep the same pairs.
    ToggleMonthView(MonthView1);
}

void Form28::ImgCom8_Click() {
    PressButtonPause(ImgCom8, ClkImgCom8);
    ToggleMonthView(MonthView2);
}

void Form28::MonthView1_DateClick() { TakeCalendarDate(MonthView1, Text6); }

void Form28::MonthView2_DateClick() { TakeCalendarDate(MonthView2, Text7); }

// The caption is English in every language.
void Form28::Label9_Click() {
    // Reads the clock anew, so a screen left open past midnight gets the new day in the line and
    // in both boxes. With From and To equal, the next calculation covers one day.
    const QString today = DateText(Now().date());
    Text7->setText(today);
    Text6->setText(today);
    Label9->setText(QStringLiteral("Today's date: ") + Text7->text());
}

void Form28::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    Rows().Clear();
    // Clears the two date boxes as well, which Calculate Report leaves alone because it reads the
    // period from them. The calendars keep their selected dates.
    for (QLineEdit* box : {Text1.get(), Text2.get(), Text3.get(), Text5.get(), Text6.get(), Text7.get()}) box->clear();
    Text6->setFocus();
    ProgressBar1->hide();
}

void Form28::ImgCom1_Click() {
    // The button press is played out before Unload, as it works on this form's own controls.
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    ShowMainScreen();
}

}  // namespace qv
