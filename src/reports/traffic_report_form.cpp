// The Business Traffic Report screen: its design, load, the range kind, the
// date line and calendars, Calculate, the two sorts, Clear All, the caption
// translation and " Main Menu".

#include "reports/traffic_report_form.h"

#include <QCalendarWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>

#include "language/caption_phrases.h"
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
#include "ui/regional.h"
#include "ui/wait_cursor.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");
// VB colour values run blue, green, red from the high byte down: this one is blue F4, green EC,
// red E5.
const QColor kGround = VbColor(0x00F4ECE5);
const QColor kSilver = VbColor(0x00C0C0C0);

QFont CaptionFont() { return ScreenFont(kTahoma, 8.25, true); }
// The lists are built with this font and FitLists passes it again after Calculate, so a change
// here reaches both.
QFont BoxFont() { return ScreenFont(kTahoma, 9.75, true); }
QFont SansSerifFont() { return ScreenFont(QStringLiteral("MS Sans Serif"), 8.25, true); }

// The box is created with a Qt parent, which deletes it; the caller only keeps the pointer.
QLineEdit* MakeDateBox(QWidget* parent, int left, int top) {
    auto* box = new QLineEdit(parent);
    Place(box, left, top, 1335, 315);
    box->setFont(BoxFont());
    SetBackColor(box, kSilver);
    return box;
}

}  // namespace

// rows_ is null until BuildLists has run, so a call made before the screen is loaded loads it
// first. The dereference relies on Load having built the lists.
ReportRows& Form12::Rows() {
    if (!IsLoaded() || !rows_) Load();
    return *rows_;
}

// ---- design -------------------------------------------------------------------

void Form12::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, kGround);
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    BuildRange();
    BuildPeriod();
    BuildLists();
    BuildButtons();
    // Comes last because it binds to controls that the Build steps above assign.
    ConnectHandlers();
}

void Form12::BuildRange() {
    QWidget* w = Window();
    QGroupBox* frame = MakeFrame(w, QStringLiteral("Range"), 2400, 120, 5055, 735);
    Frame2 = frame;
    MakeCaptionedOptions(
        frame,
        {
            {&ImgOpt1, &ImgUnOpt1, &Label1, "Daily Traffic", {120, 240, 435, 435}, {600, 240, 975, 375}},
            {&ImgOpt2, &ImgUnOpt2, &Label2, "Monthly Traffic", {1800, 240, 435, 435}, {2280, 240, 1200, 375}},
            {&ImgOpt3, &ImgUnOpt3, &Label7, "Yearly Traffic", {3480, 240, 435, 435}, {3960, 240, 975, 375}},
        },
        CaptionFont());
    for (QLabel* caption : {Label1.get(), Label2.get(), Label7.get()}) caption->setWordWrap(true);
    // The visible picture of a pair is the state of the option: ImgOpt shown means chosen,
    // ImgUnOpt shown means not. Range() reads it back from there, so the screen starts on Daily
    // Traffic.
    ImgOpt1->show();
    ImgUnOpt1->hide();
    // Stays hidden; TranslateCaptions hands it to FitFrameCaption together with the frame.
    auto* asf = MakeLabel(w, QStringLiteral("ASF"), 0, 0, 975, 195, CaptionFont());
    asf->hide();
    ASF = asf;
}

void Form12::BuildPeriod() {
    QWidget* w = Window();
    Label8 = MakeLabel(w, QStringLiteral("Today's date : "), 3840, 960, 3495, 255, SansSerifFont());
    Label8->setToolTip(QStringLiteral("Click here to automaticly input today's date in the lower date box!"));
    KeepValueInBox(Label8);  // today's date read whole, in a smaller font where it must
    Label11 = MakeLabel(w, QStringLiteral("From Date :"), 2880, 1350, 960, 255, SansSerifFont());
    // The box names do not follow their places: Text6 holds the From date and Text1 the To date.
    // Calls that take both pass Text6 first.
    Text6 = MakeDateBox(w, 3840, 1320);
    Label3 = MakeLabel(w, QStringLiteral("To Date :"), 5280, 1350, 840, 255, SansSerifFont());
    Text1 = MakeDateBox(w, 6120, 1320);
    MakeCaptionedButton(w, {3720, 1680, 1575, 630}, QStringLiteral("Calendar"), ImgCom7, ClkImgCom7, Label25,
                        [this] { ImgCom7_Click(); });
    MakeCaptionedButton(w, {6000, 1680, 1575, 630}, QStringLiteral("Calendar"), ImgCom8, ClkImgCom8, Label15,
                        [this] { ImgCom8_Click(); });
}

void Form12::BuildLists() {
    QWidget* w = Window();
    // Column 0 is the period, 1 the total, 2 the number of invoices. Calculate, the sorts, Print
    // and Export rely on this order by index.
    rows_ = new ReportRows(3, w);
    MakeReportColumns(w, rows_,
                      {
                          {&Label4, &List1, "Date Range", {840, 2520, 2535, 240}, {840, 2760, 2535, 4140}},
                          {&Label5, &List2, "Total", {3360, 2520, 2055, 240}, {3360, 2760, 2055, 4140}},
                          {&Label6, &List3, "Number of Invoices", {5400, 2520, 1575, 240}, {5400, 2760, 1575, 4140}},
                      },
                      BoxFont(), kSilver, [w](const QString& text, ListPlace p) {
                          ClickLabel* heading = MakeLabel(w, text, p.left, p.top, p.width, p.height, CaptionFont());
                          heading->setAlignment(Qt::AlignCenter);
                          // "Number of Invoices" is about as wide as its list.
                          FitCaption(heading);
                          return heading;
                      });
    auto* progress = new QProgressBar(w);
    Place(progress, 840, 7200, 6135, 255);
    // Progress() is given stages from 10 to 100, so its values are plain percentages.
    progress->setRange(0, 100);
    progress->setTextVisible(false);
    progress->hide();
    ProgressBar1 = progress;
    // The calendars open over the lists.
    MonthView1 = MakeMonthView(w, 2520, 3120, 2700, 2370);
    // Qt stacks a later sibling above the earlier ones, so calendars built before the lists would
    // open underneath them.
    MonthView2 = MakeMonthView(w, 4920, 3120, 2700, 2370);
}

void Form12::BuildButtons() {
    QWidget* w = Window();
    MakeCaptionedButtons(
        w, {
               {&ImgCom3, &ClkImgCom3, &Label22, "Calculate Report", {240, 360}, [this] { ImgCom3_Click(); }, 435},
               {&ImgCom6, &ClkImgCom6, &Label9, "Sort by Total", {240, 1440}, [this] { ImgCom6_Click(); }, 435},
               {&ImgCom2, &ClkImgCom2, &Label10, "Sort by Invoices", {1560, 1440}, [this] { ImgCom2_Click(); }, 435},
               {&ImgCom5, &ClkImgCom5, &Label12, "Clear All", {2280, 7440}, [this] { ImgCom5_Click(); }, 435},
               {&ImgCom4, &ClkImgCom4, &Label21, "Print", {3600, 7440}, [this] { ImgCom4_Click(); }, 435},
               {&ImgCom9, &ClkImgCom9, &Label14, "Export to Excel", {4920, 7440}, [this] { ImgCom9_Click(); }, 435},
               {&ImgCom1, &ClkImgCom1, &Label13, " Main Menu", {6480, 7440}, [this] { ImgCom1_Click(); }, 435},
           });
}

// Only the controls whose builders take no click handler are bound here; the buttons got theirs
// when they were made. The ImgOpt pictures have none, since a click on the option already chosen
// has nothing to change.
void Form12::ConnectHandlers() {
    OnClick(Label8, [this] { Label8_Click(); });
    OnClick(ImgUnOpt1, [this] { ImgUnOpt1_Click(); });
    OnClick(ImgUnOpt2, [this] { ImgUnOpt2_Click(); });
    OnClick(ImgUnOpt3, [this] { ImgUnOpt3_Click(); });
    OnDateClick(MonthView1, [this] { MonthView1_DateClick(); });
    OnDateClick(MonthView2, [this] { MonthView2_DateClick(); });
    MakeKeyboardTargets({Text6, Text1});
}

// ---- load ---------------------------------------------------------------------

void Form12::Form_Load() {
    CenterForm(*this);
    working_.clear();
    // Must come before the date is appended below: the translation sets the caption of Label8 anew
    // and would wipe out a date already there.
    if (!LanguageIsEnglish()) TranslateCaptions();
    Show();
    const QDate today = Now().date();
    // Fitted to its caption before the date came: fitted again with it.
    SetFittedCaption(Label8, Label8->text() + DateText(today));
    ProgressBar1->setValue(0);
    MonthView1->setSelectedDate(today);
    MonthView2->setSelectedDate(today);
    // Both boxes start on today, so Calculate Report pressed straight after loading covers a
    // single day.
    Text6->setText(DateText(today));
    Text1->setText(DateText(today));
}

void Form12::TranslateCaptions() {
    SetCaptionPhrases({
        {Frame2, "PmtoR.Range"},
        {Label1, "DtoE.Daily"},
        {Label2, "KtoN.Monthly"},
        {Label7, "UtoZ.Yearly"},
        {Label8, "TitoT.TD2", ":"},
        {Label11, "FtoH.fromdate"},
        {Label3, "TitoT.TD"},
        {Label4, "DtoE.DateRange"},
        {Label5, "TitoT.total"},
        {Label6, "KtoN.NOI"},
        {Label22, "C.CalculateReport"},
        {Label9, "S.SBT"},
        {Label10, "S.SBI"},
        {Label25, "C.Calendar"},
        {Label15, "C.Calendar"},
        {Label12, "C.ClearAll"},
        {Label21, "PmtoR.Print"},
        {Label14, "DtoE.Export"},
        {Label13, "KtoN.MainMenu"},
    });
    // A translated caption can be wider than the English one its place was laid out for, so the
    // labels are fitted again. The frame is not a label and has its own call below.
    for (QLabel* l : {Label1.get(), Label2.get(), Label7.get(), Label8.get(), Label11.get(), Label3.get(), Label4.get(),
                      Label5.get(), Label6.get(), Label22.get(), Label9.get(), Label10.get(), Label25.get(),
                      Label15.get(), Label12.get(), Label21.get(), Label14.get(), Label13.get()})
        FitCaption(l);
    FitFrameCaption(Frame2, ASF);
}

// ---- Calculate ------------------------------------------------------------------

// The bar is drawn at once at each stage; nothing else runs meanwhile.
void Form12::Progress(int value) {
    ProgressBar1->setValue(value);
    // repaint() paints before it returns, while update() would wait for the event loop, which gets
    // no turn during the calculation.
    ProgressBar1->repaint();
}

// Reads the choice from the pictures that SelectRange switches. isHidden() tells whether the
// picture itself was hidden, so the answer does not depend on the window being on view. Daily is
// what remains when neither of the others is marked.
TrafficRange Form12::Range() {
    if (!ImgOpt3->isHidden()) return TrafficRange::Year;
    if (!ImgOpt2->isHidden()) return TrafficRange::Month;
    return TrafficRange::Day;
}

void Form12::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    const WaitCursor wait;
    // The old result goes before the dates are looked at, so dates that give no period leave empty
    // lists rather than rows of an earlier period.
    ClearRows();
    ProgressBar1->show();
    Progress(10);
    if (const std::optional<std::pair<QDate, QDate>> period = ReportPeriod(Text6, Text1)) {
        const auto [from, to] = *period;
        Progress(30);
        working_ = SelectTrafficInvoices(from, to);
        Progress(50);
        ComputeTrafficTotals(working_, from, to);
        Progress(60);
        // Must follow the selection and precede the grouping: WorkingInvoices() promises the
        // earliest invoice first, and TrafficPeriods below is given the list in that order.
        SortByDate(working_);
        Progress(65);
        // Each kind has its stage; only the chosen one makes rows.
        const TrafficRange chosen = Range();
        // With Monthly chosen, the Day and Year calls return at once and only the Month call fills
        // the lists, yet the bar still passes 75, 85 and 90.
        const auto periods = [&](TrafficRange range) {
            if (range != chosen) return;
            const TrafficRows rows = TrafficPeriods(working_, range);
            Rows().SetColumns({rows.periods, rows.totals, rows.counts});
            FitLists();
        };
        periods(TrafficRange::Day);
        Progress(75);
        periods(TrafficRange::Month);
        Progress(85);
        periods(TrafficRange::Year);
        Progress(90);
    }
    // Outside the if, so the bar also fills when there was no period. It stays on view until a
    // sort, a range choice, Clear All or another handler hides it.
    Progress(100);
}

// A long period or a total of millions is shown whole in a smaller font
// rather than cut.
void Form12::FitLists() { FitReportLists({List1, List2, List3}, Rows(), BoxFont()); }

// The shown rows and the invoices behind them are dropped together, so one is not left without the
// other.
void Form12::ClearRows() {
    Rows().Clear();
    working_.clear();
}

// ---- sorts ----------------------------------------------------------------------

void Form12::SortRows(int column) {
    ProgressBar1->hide();
    // A reference to the same object that SetColumns changes at the end, so the new columns are
    // built completely before they replace the old ones.
    const ReportRows& rows = Rows();
    QList<double> values;
    values.reserve(rows.Count());
    // Compared as numbers, because as text "50" would come before "120" in a largest-first order.
    // An entry that is no number counts as 0.
    for (int i = 0; i < rows.Count(); ++i) values.append(ParseNumber(rows.Entry(i, column)).value_or(0));
    // Holds row indexes, not values: totals 50, 120, 80 give 1, 2, 0.
    const QList<int> order = LargestFirstOrder(values);
    QList<QStringList> columns(3);
    // The same order is applied to the three columns, which keeps a period beside its own total
    // and count. working_ is not touched and stays in date order.
    for (int c = 0; c < 3; ++c) {
        columns[c].reserve(order.size());
        for (int i : order) columns[c].append(rows.Entry(i, c));
    }
    Rows().SetColumns(columns);
}

void Form12::ImgCom6_Click() {
    PressButtonPause(ImgCom6, ClkImgCom6);
    SortRows(1);
}

void Form12::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    SortRows(2);
}

// ---- small handlers ---------------------------------------------------------------

void Form12::SelectRange(int option) {
    PictureToggle options[] = {{ImgOpt1, ImgUnOpt1}, {ImgOpt2, ImgUnOpt2}, {ImgOpt3, ImgUnOpt3}};
    // Options count from 1 and the array from 0: option 2 marks only index 1. The rows on view
    // keep their old kind until the next Calculate.
    for (int i = 0; i < 3; ++i) options[i].SetValue(i + 1 == option);
    ProgressBar1->hide();
}

void Form12::ImgUnOpt1_Click() { SelectRange(1); }
void Form12::ImgUnOpt2_Click() { SelectRange(2); }
void Form12::ImgUnOpt3_Click() { SelectRange(3); }

void Form12::ImgCom7_Click() {
    PressButtonPause(ImgCom7, ClkImgCom7);
    ToggleMonthView(MonthView1);
}

void Form12::ImgCom8_Click() {
    PressButtonPause(ImgCom8, ClkImgCom8);
    ToggleMonthView(MonthView2);
}

void Form12::MonthView1_DateClick() { TakeCalendarDate(MonthView1, Text6); }

// The second calendar belongs to the To date, which is Text1.
void Form12::MonthView2_DateClick() { TakeCalendarDate(MonthView2, Text1); }

void Form12::Label8_Click() {
    // The clock is read anew rather than the caption, so a screen left open past midnight still
    // gives the current day. One reading serves both boxes, so they cannot differ.
    const QString today = DateText(Now().date());
    Text6->setText(today);
    Text1->setText(today);
    ProgressBar1->hide();
}

// Leaves the date boxes empty, not on today as after loading, and keeps the chosen range kind.
void Form12::ImgCom5_Click() {
    PressButtonPause(ImgCom5, ClkImgCom5);
    ClearRows();
    Text1->clear();
    Text6->clear();
    ProgressBar1->hide();
}

void Form12::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    // Nothing of this screen is used after it is unloaded; ShowMainScreen is a free function.
    Unload();
    ShowMainScreen();
}

}  // namespace qv
