// The customized reports screen: its design and load, the options and the
// subject list, the days and calendars, Calculate Report, Clear All and
// Main Menu.

#include "reports/customized_reports_form.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <optional>

#include "db/table_openers.h"
#include "language/caption_phrases.h"
#include "mainscreen/main_screen.h"
#include "platform/clock.h"
#include "reports/report_dates.h"
#include "reports/report_texts.h"
#include "setup/picture_options.h"
#include "setup/setup_controls.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/long_job.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/wait_cursor.h"

namespace qv {
namespace {

// The subject options are group 0, the depth options group 1.
constexpr PictureOptionDesign<Form25> kOptions[] = {
    {1, &Form25::ImgOpt1, &Form25::ImgUnOpt1, 0}, {2, &Form25::ImgOpt2, &Form25::ImgUnOpt2, 0},
    {3, &Form25::ImgOpt3, &Form25::ImgUnOpt3, 0}, {4, &Form25::ImgOpt4, &Form25::ImgUnOpt4, 0},
    {5, &Form25::ImgOpt5, &Form25::ImgUnOpt5, 1}, {6, &Form25::ImgOpt6, &Form25::ImgUnOpt6, 1},
};

// One row of the option layout: `number` is the same number the option has in kOptions, and
// `caption` is a member pointer, so one loop can fill six different controls. `top` counts from
// the option's own frame, so options 1 and 5 both stand at 360.
struct OptionPlace {
    int number;
    Ctl<ClickLabel> Form25::*caption;
    const char* text;
    int top;
};

// The frames of the left column start at 120 and end at 120 + 4200 = 4320; the report starts at
// 4440, which leaves a gap of 120. Widening one means moving the other.
constexpr int kLeftWidth = 4200;
constexpr int kReportLeft = 4440;

// What the subject list holds for each kind: one entry per row, in the
// order the table keeps them.
const char* const kSubjectEntries[] = {
    "SELECT ItemID FROM Inventory ORDER BY rowid",
    "SELECT coalesce(FName, '') || ' ' || coalesce(Lname, '') FROM Customer ORDER BY rowid",
    "SELECT coalesce(empfn, '') || ' ' || coalesce(empln, '') FROM Employee ORDER BY rowid",
    "SELECT Class FROM Markup ORDER BY rowid",
};

}  // namespace

// The order matters for stacking: BuildDays makes the calendars before BuildReport makes the box
// they must cover, so BuildReport has to lower that box.
void Form25::BuildControls() {
    DesignSettingsScreen(*this, kDesignWidth, kDesignHeight);
    Window()->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    BuildChoices();
    BuildDays();
    BuildReport();
}

void Form25::BuildChoices() {
    QWidget* w = Window();
    Frame1 = MakeSettingsFrame(w, QStringLiteral("This report will be based on:"), 120, 120, kLeftWidth, 1695);
    Frame2 = MakeSettingsFrame(w, QStringLiteral("Report's Depth"), 120, 1935, kLeftWidth, 1035);
    static constexpr OptionPlace kPlaces[] = {
        {1, &Form25::Label4, "Product/Service", 360},
        {2, &Form25::Label5, "Customer", 690},
        {3, &Form25::Label6, "Employee", 1020},
        {4, &Form25::Label7, "Class/Department", 1350},
        {5, &Form25::Label8, "Itemized report for every subject", 360},
        {6, &Form25::Label9, "Detailed report for a specific subject", 690},
    };
    // Numbers 1 to 4 go into the subject frame, 5 and 6 into the depth frame. Options 1 and 5
    // start out selected, so each group has a choice before the first click.
    for (const OptionPlace& o : kPlaces) {
        QGroupBox* frame = o.number <= 4 ? Frame1.get() : Frame2.get();
        MakeOptionPictures(*this, kOptions, o.number, frame, 240, o.top, 255, o.number == 1 || o.number == 5);
        this->*(o.caption) = MakeSettingsLabel(frame, QLatin1String(o.text), 570, o.top - 30, kLeftWidth - 690, 315);
    }
    ConnectOptionClicks(*this, kOptions, &Form25::ImgUnOpt_Click);

    Label1 = MakeSettingsLabel(w, QString(), 120, 3135, 1500, 255);
    // 1680 + (4200 - 1560) is 4320, so the list ends flush with the frames above and below it.
    QComboBox* combo = MakeSettingsCombo(w, QString(), 1680, 3090, kLeftWidth - 1560);
    // A shop's whole inventory fits in the list at once.
    subjects_ = new QStringListModel(combo);
    // The combo is the parent of the model and deletes it, so `subjects_` is valid only as long as
    // the combo lives. FillSubjectList changes the list through this model alone.
    combo->setModel(subjects_);
    // With equal row heights the view can measure one entry and reuse the result, instead of
    // measuring each item of a long inventory when the list opens.
    if (auto* list = qobject_cast<QListView*>(combo->view())) list->setUniformItemSizes(true);
    Combo1 = combo;
    // The screen starts with the itemized depth, which needs no subject; ImgUnOpt_Click shows both
    // controls when option 6 is chosen.
    Label1->hide();
    Combo1->hide();
}

void Form25::BuildDays() {
    QWidget* w = Window();
    Frame4 = MakeSettingsFrame(w, QStringLiteral("Report's Date Range"), 120, 3690, kLeftWidth, 1395);
    Label2 = MakeSettingsLabel(Frame4, QStringLiteral("From:"), 240, 375, 660, 255);
    Label3 = MakeSettingsLabel(Frame4, QStringLiteral("To:"), 240, 915, 660, 255);
    Text3 = MakeSettingsBox(Frame4, QString(), 960, 345, 1560);
    Text2 = MakeSettingsBox(Frame4, QString(), 960, 885, 1560);
    MakeCaptionedButton(Frame4, {2640, 270, 1440, 465}, QStringLiteral("Calendar"), ImgCom6, ClkImgCom6, Label25,
                        [this] { ImgCom6_Click(); });
    MakeCaptionedButton(Frame4, {2640, 810, 1440, 465}, QStringLiteral("Calendar"), ImgCom2, ClkImgCom2, Label19,
                        [this] { ImgCom2_Click(); });
    MakeKeyboardTargets({Text2, Text3, Combo1});

    // Over the report, beside their boxes.
    MonthView1 = MakeMonthView(w, kReportLeft, 2640, 3645, 2760);
    // The first calendar is 3645 wide, so an offset of 3705 puts the second beside it with 60
    // between them, and neither covers the other.
    MonthView2 = MakeMonthView(w, kReportLeft + 3705, 2640, 3645, 2760);
    OnDateClick(MonthView1, [this] { MonthView1_DateClick(); });
    OnDateClick(MonthView2, [this] { MonthView2_DateClick(); });
}

void Form25::BuildReport() {
    QWidget* w = Window();
    // Courier: a fixed pitch, so that the table's columns line up.
    auto* report = new LongTextBox(w);
    Place(report, kReportLeft, 120, kDesignWidth - 120 - kReportLeft, 6615);
    report->setFont(ScreenFont(QStringLiteral("Courier"), 9.75));
    SetBackColor(report, Qt::white);
    Text4 = report;
    // A child widget made later lies above its earlier siblings, so without this the report box
    // would hide the calendars when they open.
    Text4->lower();

    // The first four buttons step by 1260 from the report's left edge (4440, 5700, 6960, 8220);
    // the last is placed from the right edge instead, at 11760 - 120 - 1095 = 10545.
    static constexpr SettingsButton<Form25> kButtons[] = {
        {&Form25::ImgCom12, &Form25::ClkImgCom12, &Form25::Label22, "Calculate Report", kReportLeft,
         &Form25::ImgCom12_Click},
        {&Form25::ImgCom13, &Form25::ClkImgCom13, &Form25::Label21, "Print", kReportLeft + 1260, &Form25::ImgCom13_Click},
        {&Form25::ImgCom9, &Form25::ClkImgCom9, &Form25::Label18, "Export to Excel", kReportLeft + 2520,
         &Form25::ImgCom9_Click},
        {&Form25::ImgCom14, &Form25::ClkImgCom14, &Form25::Label20, "Clear All", kReportLeft + 3780,
         &Form25::ImgCom14_Click},
        {&Form25::ImgCom15, &Form25::ClkImgCom15, &Form25::Label17, " Main Menu", kDesignWidth - 120 - 1095,
         &Form25::ImgCom15_Click},
    };
    MakeSettingsButtons(*this, kButtons, 6855);

    ASF = MakeLabel(w, QStringLiteral("ASF"), 120, 7200, 375, 255, ScreenFont(QStringLiteral("Tahoma"), 8.25));
    ASF->hide();
}

// The captions are translated first because the subject's caption is copied into Label1, and a
// copy taken earlier would stay in English. The depth is left as BuildChoices set it.
void Form25::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    ImgUnOpt_Click(1);
    PutToday();
    // Choosing option 1 above left the "Select Item" prompt in the combo; this blanks it again.
    ShowSubjectCaption();
    MonthView1->setSelectedDate(Now().date());
    MonthView2->setSelectedDate(Now().date());
    report_.clear();
}

void Form25::TranslateCaptions() {
    SetCaptionPhrases({
        {Frame1, "TtoTh.TRWB", ":"},
        {Frame2, "PmtoR.Rd"},
        {Frame4, "PmtoR.RDR"},
        {Label4, "PmtoR.ProductService"},
        {Label5, "C.customer"},
        {Label6, "DtoE.employee"},
        {Label7, "C.ClassDepartment"},
        {Label8, "I.IRFE"},
        {Label9, "DtoE.Detailed"},
        {Label2, "FtoH.From"},
        {Label3, "TitoT.To"},
        {Label25, "C.Calendar"},
        {Label19, "C.Calendar"},
        {Label22, "C.CalculateReport"},
        {Label21, "PmtoR.Print"},
        {Label18, "DtoE.Export"},
        {Label20, "C.ClearAll"},
        {Label17, "KtoN.MainMenu"},
    });
    // Fitting comes after the new texts are set, since it has to work on the translated wording.
    // Label1 is not in either list because it takes its text from the chosen option's caption.
    for (QLabel* l : {Label4.get(), Label5.get(), Label6.get(), Label7.get(), Label8.get(), Label9.get(), Label2.get(),
                      Label3.get(), Label25.get(), Label19.get(), Label22.get(), Label21.get(), Label18.get(),
                      Label20.get(), Label17.get()})
        FitCaption(l);
    for (QGroupBox* frame : {Frame1.get(), Frame2.get(), Frame4.get()}) FitFrameCaption(frame, ASF);
}

// ---- the options and the subject list -----------------------------------------------

void Form25::ImgUnOpt_Click(int option) {
    if (option <= 4) return ChooseSubject(option);
    ShowOptionSelected(*this, kOptions, option);
    const bool detailed = option == 6;
    Label1->setVisible(detailed);
    Combo1->setVisible(detailed);
    // The subject chosen again fills the list afresh.
    if (detailed) ChooseSubject(ChosenSubject());
}

// The option must be shown as selected first: the caption and the list both find the subject
// through ChosenSubject, which reads the pictures. The prompt comes last, because refilling the
// model resets the combo and its text.
void Form25::ChooseSubject(int option) {
    ShowOptionSelected(*this, kOptions, option);
    ShowSubjectCaption();
    FillSubjectList();
    Combo1->setEditText(Tr(QStringLiteral("Select Item"), QStringLiteral("S.si2")));
}

// The choice has no field of its own; it is read from which picture is shown. Options 1 to 3 are
// tested and anything else counts as 4, so the result less one is always a valid index into the
// tables of four.
int Form25::ChosenSubject() const {
    for (int option = 1; option <= 3; ++option)
        if (OptionShownSelected(const_cast<Form25&>(*this), kOptions, option)) return option;
    return 4;
}

ReportSubject Form25::Subject() const {
    static constexpr ReportSubject kinds[] = {ReportSubject::Product, ReportSubject::Customer, ReportSubject::Employee,
                                              ReportSubject::Class};
    // Option 2 gives kinds[1], the customer. This array, the labels in SubjectLabel and
    // kSubjectEntries share one order, so a change to one must be made in all three.
    return kinds[ChosenSubject() - 1];
}

ClickLabel* Form25::SubjectLabel() const {
    ClickLabel* labels[] = {Label4, Label5, Label6, Label7};
    return labels[ChosenSubject() - 1];
}

void Form25::ShowSubjectCaption() {
    Label1->setText(SubjectLabel()->text());
    Combo1->setEditText(QString());
}

// Reads the table again on each call, so items added since the last choice appear. Duplicates keep
// their own rows, and a null key becomes an empty entry.
void Form25::FillSubjectList() {
    QStringList entries;
    DbHandle file = OpenDatabase(DatabasePath);
    file.db().ForEachRow(QLatin1String(kSubjectEntries[ChosenSubject() - 1]), {},
                         [&entries](const QVariantList& row) { entries << row.at(0).toString(); });
    subjects_->setStringList(entries);
}

QStringList Form25::SubjectEntries() const { return subjects_->stringList(); }

// ---- the days -------------------------------------------------------------------------

void Form25::PutToday() {
    Text2->setText(DateText(Now().date()));
    Text3->setText(DateText(Now().date()));
}

void Form25::ImgCom6_Click() {
    PressButtonPause(ImgCom6, ClkImgCom6);
    ToggleMonthView(MonthView1);
}

void Form25::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    ToggleMonthView(MonthView2);
}

// The numbers run crosswise: MonthView1 belongs to Text3, the From day, and MonthView2 to Text2,
// the To day.
void Form25::MonthView1_DateClick() { TakeCalendarDate(MonthView1, Text3); }

void Form25::MonthView2_DateClick() { TakeCalendarDate(MonthView2, Text2); }

// ---- the buttons ----------------------------------------------------------------------

void Form25::SetReport(const QString& text) {
    // The text is kept beside the box so that ReportText() and the restore after a failed
    // calculation need not read it back from the widget.
    report_ = text;
    Text4->SetLongText(text);
}

void Form25::ImgCom12_Click() {
    PressButtonPause(ImgCom12, ClkImgCom12);
    // Held in an optional so that the wait cursor can be ended early, before the message box waits
    // for the user; on the other paths it ends with the function.
    std::optional<WaitCursor> wait(std::in_place);
    const std::optional<QDate> from = ReadDateText(Text3->text()), to = ReadDateText(Text2->text());
    // The two empty tests come first because comparing reads both values. Equal days pass, giving
    // a report of one day; an unreadable day gets the same message as a reversed range.
    if (!from || !to || *to < *from) {
        wait.reset();
        MsgBox(FromNotBeforeToMessage(), vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        return;
    }
    const ReportDays period{*from, *to};
    // isHidden() tells only whether the picture itself was hidden, while isVisible() would also be
    // false if the window around it were not showing.
    const bool itemized = !ImgOpt5->isHidden();
    if (!itemized && ImgOpt6->isHidden()) return;
    // A report that cannot be read, or that the user calls off, leaves the
    // last one in the box. Each stage's text shows before its work begins,
    // and the screen repaints while the rows are read.
    const QString before = report_;
    LongJob job(Tr(QStringLiteral("Calculating Report..."), QStringLiteral("C.cr2"), QStringLiteral("...")));
    const ReportProgress progress{[this, &job](const QString& stage) {
                                      // The stage text replaces `report_` as well as the box,
                                      // which is why the last report was copied into `before`
                                      // ahead of this.
                                      SetReport(stage);
                                      job.Refresh();
                                  },
                                  [&job] { job.Progress(); }};
    try {
        if (itemized)
            SetReport(ItemizedReport(Subject(), SubjectLabel()->text(), period, progress));
        else
            SetReport(DetailedReport(Subject(), Combo1->currentText(), period, progress));
    } catch (...) {
        // Puts the last report back over any stage text, then passes the same exception on to the
        // caller.
        SetReport(before);
        throw;
    }
}

void Form25::ImgCom14_Click() {
    PressButtonPause(ImgCom14, ClkImgCom14);
    // Sets the pictures directly instead of through ImgUnOpt_Click, which would read the subject
    // table again for a list that is about to be hidden.
    ShowOptionSelected(*this, kOptions, 1);
    ShowOptionSelected(*this, kOptions, 5);
    // The list keeps its entries until the detailed depth fills it again.
    Combo1->setEditText(QString());
    Combo1->hide();
    Label1->hide();
    PutToday();
    SetReport(QString());
}

void Form25::ImgCom15_Click() {
    PressButtonPause(ImgCom15, ClkImgCom15);
    Unload();
    ShowMainScreen();
}

}  // namespace qv
