// The appointment book screen: its design and load, the view and range
// options, the date boxes and the calendar, the AM/PM boxes, " Display All",
// " Main Menu" and the translated captions. The grids are drawn in
// appointment_grids.cpp, the booking in appointment_booking.cpp.

#include "appointments/appointment_book.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "appointments/appointment_records.h"
#include "appointments/flex_grid.h"
#include "mainscreen/main_screen.h"
#include "platform/clock.h"
#include "reports/report_dates.h"
#include "reports/report_texts.h"
#include "ui/button_designs.h"
#include "ui/caption_box.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/multi_line_box.h"
#include "ui/phrases.h"
#include "ui/sorted_lists.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

// Builds the controls of the appointment screen, wires their handlers and decides when the grid is
// drawn again. Text1 holds the date that counts; the calendar, the today label, the upper box and
// the view options all write to it, and RedrawAppointmentView reads it back. The options keep no
// variable of their own: which picture of a pair is hidden is the state. AutoCompleteArmed gates
// the redraws that follow a change, while the Display All handler and the upper date box draw
// regardless of it. Controls must be built before handlers are connected, and both before texts
// are loaded.
const QString kTahoma = QStringLiteral("Tahoma");
constexpr int kCommentsLength = 255;
// The longest period a week or month grid shows: ten years of dates.
constexpr qint64 kLongestPeriodDays = 3653;

QFont CaptionFont() { return ScreenFont(kTahoma, 8.25, true); }

// The text is read as Latin-1, so a caption passed here must stay within that character set;
// translated captions are set later through Phrase.
ClickLabel* MakeCaptionLabel(QWidget* parent, const char* text, int left, int top, int width, int height = 255) {
    return MakeLabel(parent, QLatin1String(text), left, top, width, height, CaptionFont());
}

QLineEdit* MakeBox(QWidget* parent, int left, int top, int width, int height = 315) {
    auto* box = new QLineEdit(parent);
    Place(box, left, top, width, height);
    box->setFont(ScreenFont(kTahoma, 9.75, true));
    return box;
}

// Stores both pictures of a toggle in the screen's members. Later code rebuilds a PictureToggle
// from the two members whenever it sets the state, so the pair must be kept in the order on, off.
template <typename On, typename Off>
void KeepToggle(const PictureToggle& t, On& on, Off& off) {
    on = t.on;
    off = t.off;
}

// Written by DateText, the same form the date boxes get elsewhere, so that ReadDateText can take
// it back out of Text1.
QString Today() { return DateText(Now().date()); }

}  // namespace

// ConnectHandlers comes last because it needs the controls to exist, and because the texts and
// options set while building should run no handler.
void Form22::BuildControls() {
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(Window(), VbColor(0x00F4ECE5));
    BuildDates();
    BuildOptions();
    BuildEntryFields();
    BuildGridAndButtons();
    ConnectHandlers();
}

void Form22::BuildDates() {
    QWidget* w = Window();
    Label16 = MakeCaptionLabel(w, "For/From date :", 120, 120, 1575);
    Text10 = MakeBox(w, 1800, 120, 1335);
    QCalendarWidget* calendar = MakeMonthView(w, 240, 2160, 2700, 2370);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    calendar->show();  // always in view on this screen
    MonthView1 = calendar;
    Label2 = MakeCaptionLabel(w, "", 120, 4680, 2895);
    Label2->setToolTip(QStringLiteral("Click here to automatically apply this date to the lower box !"));
    KeepValueInBox(Label2);  // today's date read whole, in a smaller font where it must
    Label1 = MakeCaptionLabel(w, "For/From date :", 120, 5160, 1560);
    Text1 = MakeBox(w, 1680, 5160, 1335);
    Label8 = MakeCaptionLabel(w, "To date :", 120, 5520, 1560);
    Text3 = MakeBox(w, 1680, 5520, 1335);
    // The screen starts in Day View, which has one date only. ChooseView shows the To date for a
    // week or month, and ResetEntryFields hides it again.
    Label8->hide();
    Text3->hide();
}

void Form22::BuildOptions() {
    QWidget* w = Window();
    QGroupBox* views = MakeFrame(w, QStringLiteral("Select View:"), 120, 480, 3015, 1455);
    Frame1 = views;
    // Each option is a pair of pictures in the same place, one shown and one hidden. SelectView
    // sets all three pairs in one go, which keeps exactly one view selected.
    KeepToggle(MakePictureOption(views, 600, 240, 435, 435), ImgOpt1, ImgUnOpt1);
    KeepToggle(MakePictureOption(views, 600, 600, 435, 435), ImgOpt2, ImgUnOpt2);
    KeepToggle(MakePictureOption(views, 600, 960, 435, 435), ImgOpt3, ImgUnOpt3);
    Label17 = MakeCaptionLabel(views, "Day View", 1200, 360, 1695);
    Label18 = MakeCaptionLabel(views, "Week View", 1200, 720, 1695);
    Label19 = MakeCaptionLabel(views, "Month View", 1200, 1080, 1695);

    QGroupBox* range = MakeFrame(w, QStringLiteral("View For:"), 120, 8040, 3015, 1095);
    Frame2 = range;
    KeepToggle(MakePictureOption(range, 120, 240, 435, 435), ImgOpt4, ImgUnOpt4);
    KeepToggle(MakePictureOption(range, 120, 600, 435, 435), ImgOpt5, ImgUnOpt5);
    Label20 = MakeCaptionLabel(range, "All Employees", 600, 360, 2340);
    Label21 = MakeCaptionLabel(range, "Employee Specified Above", 600, 720, 2340);
    // Sets the pictures only. ChooseView would not do here: it ends in a redraw, and the grid and
    // the buttons are not built yet.
    SelectView(View::Day);
    SelectAllEmployees(true);
}

void Form22::BuildEntryFields() {
    QWidget* w = Window();
    const QFont colon = ScreenFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    Label3 = MakeCaptionLabel(w, "From time :", 120, 6240, 1200);
    Text2 = MakeBox(w, 1320, 6240, 375);
    Label13 = MakeLabel(w, QStringLiteral(":"), 1800, 6240, 120, 255, colon);
    // Mind the numbering: the start is Text2 (hour) and Text7 (minutes), but the end is Text9
    // (hour) and Text8 (minutes).
    Text7 = MakeBox(w, 1920, 6240, 375);
    Label4 = MakeCaptionLabel(w, "To time :", 480, 7080, 840);
    Text9 = MakeBox(w, 1320, 7080, 375);
    Label14 = MakeLabel(w, QStringLiteral(":"), 1800, 7080, 120, 255, colon);
    Text8 = MakeBox(w, 1920, 7080, 375);
    for (QLineEdit* box : {Text2.get(), Text7.get(), Text9.get(), Text8.get()}) box->setText(QStringLiteral("00"));

    // Boxes 1 and 2 are AM and PM of the start, 3 and 4 those of the end. SetAmPm and EntryTime
    // rely on this numbering.
    KeepToggle(MakePictureCheckBox(w, 2400, 6000, 420, 345), ImgChk1, ImgUnChk1);
    KeepToggle(MakePictureCheckBox(w, 2400, 6360, 420, 345), ImgChk2, ImgUnChk2);
    KeepToggle(MakePictureCheckBox(w, 2400, 6840, 420, 345), ImgChk3, ImgUnChk3);
    KeepToggle(MakePictureCheckBox(w, 2400, 7200, 420, 345), ImgChk4, ImgUnChk4);
    Label9 = MakeCaptionLabel(w, "AM", 2880, 6120, 375);
    Label10 = MakeCaptionLabel(w, "PM", 2880, 6480, 375);
    Label11 = MakeCaptionLabel(w, "AM", 2880, 6960, 375);
    Label12 = MakeCaptionLabel(w, "PM", 2880, 7320, 375);

    Label15 = MakeCaptionLabel(w, "Employee:", 0, 7680, 1080);
    auto* employees = new QComboBox(w);
    Place(employees, 1080, 7680, 2055, 360);
    employees->setFont(ScreenFont(kTahoma, 9.75, true));
    employees->setEditable(true);
    // The name stays as typed: Submit tells a name in another letter case.
    KeepTypedText(employees);
    // A prompt shown as text, not an entry of the list. It needs the box to be editable first,
    // since QComboBox has no line edit to hold it otherwise.
    employees->setEditText(QStringLiteral("Select Employee"));
    Combo1 = employees;

    Label5 = MakeCaptionLabel(w, "Customer name :", 240, 9360, 1560);
    Text4 = MakeBox(w, 1800, 9360, 1335);
    Label7 = MakeCaptionLabel(w, "Customer phone # :", 360, 9840, 2175);
    Text6 = MakeBox(w, 360, 10080, 2175);
    Label6 = MakeCaptionLabel(w, "Comments :", 3240, 9240, 2775);
    auto* comments = new MultiLineBox(kCommentsLength, w);
    Place(comments, 3240, 9480, 2775, 975);
    comments->setFont(ScreenFont(kTahoma, 9.75, true));
    Text5 = comments;
}

void Form22::BuildGridAndButtons() {
    QWidget* w = Window();
    auto* grid = new FlexGrid(w);
    Place(grid, 3240, 120, 11775, 9135);
    grid->SetGridFont(ScreenFont(QStringLiteral("MS Sans Serif"), 8.25));
    MSFlexGrid1 = grid;

    Text11 = MakeBox(w, 6600, 7440, 1215);
    Text11->setText(QStringLiteral("Text11"));
    Text11->hide();
    // Never shown; TranslateCaptions passes it to FitFrameCaption for both frames, so it must
    // exist before the captions are translated.
    ASF = MakeLabel(w, QStringLiteral("ASF"), 2640, 9720, 375, 195, CaptionFont());
    ASF->hide();

    // The buttons share one row and one size; only the left edge differs.
    const auto at = [](int left) { return ButtonPlace{left, 9480, 1095, 915}; };
    MakeCaptionedButtons(w, {
                                {&ImgCom2, &ClkImgCom2, &Label24, "Submit", at(6240), [this] { ImgCom2_Click(); }},
                                {&ImgCom4, &ClkImgCom4, &Label25, " Display All", at(7440), [this] { ImgCom4_Click(); }},
                                {&ImgCom6, &ClkImgCom6, &Label22, "Print", at(8640), [this] { ImgCom6_Click(); }},
                                {&ImgCom3, &ClkImgCom3, &Label26, "Clear All", at(9960), [this] { ImgCom3_Click(); }},
                                {&ImgCom5, &ClkImgCom5, &Label23, "Delete", at(11280), [this] { ImgCom5_Click(); }},
                                {&ImgCom7, &ClkImgCom7, &Label27, "Customer Info", at(12480),
                                 [this] { ImgCom7_Click(); }},
                                {&ImgCom1, &ClkImgCom1, &Label39, " Main Menu", at(13920), [this] { ImgCom1_Click(); }},
                            });
}

void Form22::ConnectHandlers() {
    // Only the unselected pictures are wired, so a click on the option already chosen does nothing
    // and draws nothing.
    OnClick(ImgUnOpt1, [this] { ImgUnOpt1_Click(); });
    OnClick(ImgUnOpt2, [this] { ImgUnOpt2_Click(); });
    OnClick(ImgUnOpt3, [this] { ImgUnOpt3_Click(); });
    OnClick(ImgUnOpt4, [this] { ImgUnOpt4_Click(); });
    OnClick(ImgUnOpt5, [this] { ImgUnOpt5_Click(); });
    // Each AM/PM box toggles by itself: the other box of its pair stays.
    const struct {
        Ctl<ClickLabel>*on, *off;
    } boxes[] = {{&ImgChk1, &ImgUnChk1}, {&ImgChk2, &ImgUnChk2}, {&ImgChk3, &ImgUnChk3}, {&ImgChk4, &ImgUnChk4}};
    for (const auto& b : boxes) {
        // Holds the two label pointers by value, because the table and b are gone once this
        // function returns while the click handlers live on. The handlers copy it again since a
        // value captured by a plain lambda is const.
        const PictureToggle box{b.on->get(), b.off->get()};
        OnClick(box.on, [box] { PictureToggle(box).SetValue(false); });
        OnClick(box.off, [box] { PictureToggle(box).SetValue(true); });
    }
    OnClick(Label2, [this] { Label2_Click(); });
    OnDateClick(MonthView1, [this] { MonthView1_DateClick(); });
    OnChange(Text1, [this] { Text1_Change(); });
    OnChange(Text10, [this] { Text10_Change(); });
    OnFocusLeft(Text3, [this] { Text3_LostFocus(); });
    ConnectCustomerBoxes();
    // The grid is also the context object, so Qt drops the connection when the grid is destroyed.
    QObject::connect(MSFlexGrid1.get(), &FlexGrid::Click, MSFlexGrid1.get(),
                     [this] { RunHandler([this] { MSFlexGrid1_Click(); }); });
}

void Form22::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    const QString lead = Tr(QStringLiteral("Today's date: "), QStringLiteral("TitoT.TD2"), QStringLiteral(": "));
    MonthView1->setSelectedDate(Now().date());
    Label2->setText(lead + Today());
    // The names are loaded before Text1 is set below, so the list is filled by the time the first
    // draw runs.
    SetSortedItems(Combo1, EmployeeNames());
    // Draws today through the Change rule of the date box, when armed.
    Text1->setText(Today());
}

// Runs only when the language is not English; the English captions are those given while building.
// The table adds the punctuation the phrases are shown with, such as a colon. Label2 is absent
// because Form_Load writes its text itself.
void Form22::TranslateCaptions() {
    const struct {
        Ctl<ClickLabel>* label;
        const char* key;
        const char* suffix;
    } captions[] = {
        {&Label16, "FtoH.FFD", ""},         {&Label17, "DtoE.DayView", ""},       {&Label18, "UtoZ.WV", ""},
        {&Label19, "KtoN.Month", ""},       {&Label1, "FtoH.FFD", ":"},           {&Label8, "TitoT.TD", ":"},
        {&Label3, "FtoH.FromTime", ":"},    {&Label4, "TitoT.tt", ":"},           {&Label15, "DtoE.employee", ":"},
        {&Label20, "AtoB.AllEmployees", ""}, {&Label21, "DtoE.ESA", ""},          {&Label5, "C.CustomerName", ":"},
        {&Label7, "C.CustomerPhone", " #:"}, {&Label6, "C.Comments", ":"},        {&Label24, "S.Submit", ""},
        {&Label25, "DtoE.Display", ""},     {&Label22, "PmtoR.Print", ""},        {&Label26, "C.ClearAll", ""},
        {&Label23, "DtoE.Delete", ""},      {&Label27, "C.CustomerInfo", ""},     {&Label39, "KtoN.MainMenu", ""},
    };
    for (const auto& c : captions)
        (*c.label)->setText(Phrase(QLatin1String(c.key)) + QLatin1String(c.suffix));
    // The table gave Label16 the bare phrase and Label1 the phrase with a colon. Copying Label1
    // over makes both captions end in the colon.
    Label1_Change();
    Frame1->setTitle(Phrase(QStringLiteral("S.SV")) + QLatin1Char(':'));
    Frame2->setTitle(Phrase(QStringLiteral("UtoZ.VF")) + QLatin1Char(':'));
    Combo1->setEditText(Phrase(QStringLiteral("S.SE")));
    // Fitting comes after all the texts are final, Label16 included, because it depends on the
    // text each label holds.
    for (ClickLabel* l : {Label16.get(), Label17.get(), Label18.get(), Label19.get(), Label1.get(), Label8.get(),
                          Label3.get(), Label4.get(), Label15.get(), Label20.get(), Label21.get(), Label5.get(),
                          Label7.get(), Label6.get(), Label24.get(), Label25.get(), Label22.get(), Label26.get(),
                          Label23.get(), Label27.get(), Label39.get()})
        FitCaption(l);
    FitFrameCaption(Frame2, ASF);
    FitFrameCaption(Frame1, ASF);
}

// ---- options ----

bool Form22::DayViewSelected() const { return !ImgOpt1.peek() || !ImgOpt1.peek()->isHidden(); }

// Counts as selected while the picture does not exist yet, which matches the starting choice.
// isHidden is asked rather than isVisible, since isVisible is also false while the window itself
// is not shown.
bool Form22::AllEmployeesSelected() const { return !ImgOpt4.peek() || !ImgOpt4.peek()->isHidden(); }

// Moves the pictures and nothing else: no date changes and no draw. That lets the reset code use
// it freely.
void Form22::SelectView(View view) {
    PictureToggle{ImgOpt1, ImgUnOpt1}.SetValue(view == View::Day);
    PictureToggle{ImgOpt2, ImgUnOpt2}.SetValue(view == View::Week);
    PictureToggle{ImgOpt3, ImgUnOpt3}.SetValue(view == View::Month);
}

void Form22::SelectAllEmployees(bool all) {
    PictureToggle{ImgOpt4, ImgUnOpt4}.SetValue(all);
    PictureToggle{ImgOpt5, ImgUnOpt5}.SetValue(!all);
}

// The pictures move first because the redraw reads the view from them. With type-ahead off the
// method stops there, leaving the dates and the grid as they are.
void Form22::ChooseView(View view) {
    SelectView(view);
    if (!AutoCompleteArmed) return;
    const QDate today = Now().date();
    const bool period = view != View::Day;
    Label8->setVisible(period);
    Text3->setVisible(period);
    // A week shows 8 dates, today included; a month 31.
    Text1->setText(DateText(view == View::Day ? today : today.addDays(view == View::Week ? -7 : -30)));
    // When Text1 changed above, its handler already drew with the earlier To date. Only now are
    // both dates in place, so the press below gives the grid that stays.
    Text3->setText(period ? DateText(today) : QString());
    ImgCom4_Click();
}

void Form22::ImgUnOpt1_Click() { ChooseView(View::Day); }
void Form22::ImgUnOpt2_Click() { ChooseView(View::Week); }
void Form22::ImgUnOpt3_Click() { ChooseView(View::Month); }

void Form22::ImgUnOpt4_Click() {
    SelectAllEmployees(true);
    // With type-ahead off the choice is only marked; the next Display All draws it.
    if (AutoCompleteArmed) ImgCom4_Click();
}

void Form22::ImgUnOpt5_Click() {
    SelectAllEmployees(false);
    if (AutoCompleteArmed) ImgCom4_Click();
}

// ---- dates ----

void Form22::Label1_Change() { Label16->setText(Label1->text()); }

// Goes through the Change rule of Text1: with the flag armed this draws today and updates the
// upper box, otherwise only the lower box changes.
void Form22::Label2_Click() { Text1->setText(Today()); }

// With the flag off this returns before the mirroring too, so the upper box can keep an earlier
// date than the lower one.
void Form22::Text1_Change() {
    if (!AutoCompleteArmed) return;
    RedrawAppointmentView();
    // This runs Text10_Change, which writes the same text back to Text1. A QLineEdit given the
    // text it already holds reports no change, and that ends the exchange between the two boxes.
    Text10->setText(Text1->text());
}

void Form22::Text10_Change() {
    // The lower box takes the date before the redraw reads it: with
    // type-ahead off its own Change draws nothing, and the grid must show
    // the date now in the boxes, not the one before.
    Text1->setText(Text10->text());
    RedrawAppointmentView();
}

// The To date is read when the box is left, not at each keystroke as Text1 is.
void Form22::Text3_LostFocus() {
    if (AutoCompleteArmed) RedrawAppointmentView();
}

void Form22::MonthView1_DateClick() {
    // Drawn first with the view selected now, then the day view chosen.
    Text1->setText(DateText(MonthView1->selectedDate()));
    // The flag is off during the reset so that handlers which check it stay quiet while the fields
    // are emptied.
    AutoCompleteArmed = false;
    SelectView(View::Day);
    SelectAllEmployees(true);
    ResetEntryFields();
    // Restored from the AutoCompleteEnabled setting, not simply to true, so type-ahead that is
    // switched off stays off.
    AutoCompleteArmed = AutoCompleteEnabled;
}

// Sets both boxes of one pair to opposite values, so exactly one is ticked afterwards; clicks, by
// contrast, toggle each box alone.
void Form22::SetAmPm(bool start, bool am) {
    PictureToggle{start ? ImgChk1 : ImgChk3, start ? ImgUnChk1 : ImgUnChk3}.SetValue(am);
    PictureToggle{start ? ImgChk2 : ImgChk4, start ? ImgUnChk2 : ImgUnChk4}.SetValue(!am);
}

// Only the AM box is read: both ticked gives AM, neither gives PM. Boxes 09 and 30 with AM ticked
// give "09:30 AM", and freshly reset fields give "00:00 PM". The digits are joined as typed, with
// no padding or range check here.
QString Form22::EntryTime(bool start) const {
    const bool am = !(start ? ImgChk1 : ImgChk3)->isHidden();
    return (start ? Text2 : Text9)->text() + QLatin1Char(':') + (start ? Text7 : Text8)->text() +
           (am ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

void Form22::ResetAfterChange() {
    // Forgotten together with the fields, so a later Delete cannot take a row picked before the
    // change.
    picked_.reset();
    ClearAppointmentGrid();
    SelectView(View::Day);
    SelectAllEmployees(true);
    ResetEntryFields();
}

// Leaves Text1 and Text10 alone, so the day survives a reset. It does not draw.
void Form22::ResetEntryFields() {
    Text2->setText(QStringLiteral("00"));
    Combo1->setEditText(Tr(QStringLiteral("Select Employee"), QStringLiteral("S.SE")));
    Text7->setText(QStringLiteral("00"));
    Text9->setText(QStringLiteral("00"));
    Text8->setText(QStringLiteral("00"));
    // Hides the ticked pictures directly, leaving neither AM nor PM ticked in either pair. SetAmPm
    // cannot produce that state, as it always ticks one.
    for (ClickLabel* box : {ImgChk1.get(), ImgChk2.get(), ImgChk3.get(), ImgChk4.get()}) box->hide();
    for (ClickLabel* box : {ImgUnChk1.get(), ImgUnChk2.get(), ImgUnChk3.get(), ImgUnChk4.get()}) box->show();
    Text4->clear();
    Text5->clear();
    Text6->clear();
    Label8->hide();
    Text3->hide();
    // Emptied as well as hidden, so no old end date lingers; ChooseView fills in today when it
    // shows the box again.
    Text3->clear();
}

// ---- redraw ----

void Form22::ImgCom4_Click() {
    // No flag is checked here, which is why this button draws even with type-ahead off.
    PressButtonPause(ImgCom4, ClkImgCom4);
    RedrawAppointmentView();
}

// Clears first, so a date that cannot be read leaves an empty grid instead of appointments of
// another day. Day View needs Text1 alone; the other views need both dates.
void Form22::RedrawAppointmentView() {
    ClearAppointmentGrid();
    const std::optional<QDate> from = ReadDateText(Text1->text());
    if (!from) return;
    try {
        if (DayViewSelected()) {
            // The grid is laid out first and filled second; both steps work on the same grid, as
            // with the period grid below.
            BuildDayGrid();
            FillDayGrid();
            return;
        }
        const std::optional<QDate> to = ReadDateText(Text3->text());
        // A To date that cannot be read ends quietly with the empty grid; a message appears only
        // when both dates were read.
        if (!to) return;
        PeriodFrom = *from;
        PeriodTo = *to;
        const QString error = Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error"));
        // Equal dates are refused too. The length test counts the days between, one fewer than the
        // rows: 1 January 2020 to 31 December 2029 is 3652 apart and is drawn with 3653 dates,
        // while 1 January 2030 is 3653 apart and is refused.
        if (PeriodFrom >= PeriodTo) {
            MsgBox(FromNotBeforeToMessage(), vbCritical, error);
        } else if (PeriodFrom.daysTo(PeriodTo) >= kLongestPeriodDays) {
            // A year typed wrong (9999) would make a grid of millions of
            // rows and hold the register for minutes.
            MsgBox(Tr(QStringLiteral("Please input proper dates in the date boxes"), QStringLiteral("Pl_ItoPl.PIAPD")),
                   vbCritical, error);
        } else {
            BuildPeriodGrid();
            FillPeriodGrid();
        }
    } catch (...) {
        // A grid that could not be read whole shows nothing.
        ClearAppointmentGrid();
        // The error goes on to the caller; only the half-drawn grid is dropped here.
        throw;
    }
}

// ---- leaving ----

void Form22::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    // Nothing after this line uses a member of the screen, so keep any work that needs its
    // controls above it.
    Unload();
    ShowMainScreen();
}

}  // namespace qv
