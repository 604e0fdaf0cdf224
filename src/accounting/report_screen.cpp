// The checkbook's report screen: the lists of names a report covers, its
// dates and kind, the calculation into the report box, and its printing.

#include "accounting/report_screen.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "accounting/accounting_records.h"
#include "language/caption_phrases.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "reports/report_dates.h"
#include "reports/report_printing.h"
#include "reports/report_texts.h"
#include "ui/button_designs.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/sorted_lists.h"
#include "ui/wait_cursor.h"

namespace qv {
namespace {

// Builds one screen on which the user gathers what a report needs, then calculates it into an
// editable box and prints that box. Three parallel groups of names run through the same code, told
// apart by a number from 0 to 2. The controls themselves hold the state: the lists, the two date
// boxes and the pictures showing the chosen kind are read only when a report is calculated. The
// controls have to be built before loading fills the boxes from the accounting records and copies
// the names into the lists. Printing takes the box's text as it stands, so it calculates nothing
// anew.
const QString kTahoma = QStringLiteral("Tahoma");
const QColor kGrey = VbColor(0x00C0C0C0);

// The placeholder is both the text shown in an unused box and the value Add_Click compares against
// to ignore it. The two lefts are kept apart although the box sits 120 inside its frame (2400 and
// 2520), because both controls are placed on the window, not one inside the other.
struct GroupDesign {
    const char* frame;
    const char* placeholder;
    const char* placeholderPhrase;
    const char* column;
    int frameLeft, boxLeft;
};
// The row order is the group number, and it must agree with GroupBox, GroupList, the arrays in
// BuildGroups and the choice of names in ImgCom12_Click. The frames are 3135 wide and start 3240
// apart, which leaves a gap of 105 between them.
constexpr GroupDesign kGroups[] = {
    {"Accounts to include in Report", "Choose an Account", "C.ChooseAccount", "AccountID", 2400, 2520},
    {"Categories to include in Report", "Choose a Category", "C.ChooseCategory", "Category", 5640, 5760},
    {"Payees to include in Report", "Choose a Payee", "C.ChoosePayee", "Payee", 8880, 9000},
};

// Hands back the pointer it was given, with its own type, so that it can wrap a `new` expression.
template <typename W>
W* Greyed(W* w) {
    SetBackColor(w, kGrey);
    SetForeColor(w, Qt::black);
    return w;
}

// The position counts from the parent's corner, so the same spot has different numbers in a frame
// and on the window. The parent owns the button and deletes it.
QPushButton* MakeCommand(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    auto* b = new QPushButton(caption, parent);
    Place(b, left, top, width, height);
    b->setFont(ScreenFont(kTahoma, 8.25));
    return b;
}

}  // namespace

// The group must be 0, 1 or 2: the last branch takes whatever is neither 0 nor 1, while the same
// number also indexes kGroups.
QComboBox* Form57::GroupBox(int group) { return group == 0 ? Combo1.get() : group == 1 ? Combo2.get() : Combo3.get(); }

QListWidget* Form57::GroupList(int group) {
    return group == 0 ? List1.get() : group == 1 ? List2.get() : List3.get();
}

void Form57::BuildControls() {
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(Window(), VbColor(0x00F4ECE5));
    BuildKinds();
    BuildGroups();
    BuildDates();
    BuildButtons();
}

void Form57::BuildGroups() {
    QWidget* w = Window();
    // The arrays point at the members so that one loop can fill them, each position being a group
    // number. The button numbers can't be worked out from the group, because Command2 and Command6
    // are the calendar buttons.
    Ctl<QGroupBox>* frames[] = {&Frame2, &Frame4, &Frame5};
    Ctl<QComboBox>* boxes[] = {&Combo1, &Combo2, &Combo3};
    Ctl<QListWidget>* lists[] = {&List1, &List2, &List3};
    Ctl<QPushButton>* adds[] = {&Command1, &Command3, &Command4};
    Ctl<QPushButton>* addAlls[] = {&Command5, &Command7, &Command8};
    Ctl<QPushButton>* clears[] = {&Command9, &Command10, &Command11};
    for (int g = 0; g < 3; ++g) {
        const GroupDesign& d = kGroups[g];
        QGroupBox* frame = MakeFrame(w, QLatin1String(d.frame), d.frameLeft, 120, 3135, 1695);
        *frames[g] = frame;
        *addAlls[g] = MakeCommand(frame, QStringLiteral("Add  All"), 2400, 720, 615, 495);
        *clears[g] = MakeCommand(frame, QStringLiteral("Clear"), 2400, 1320, 615, 255);
        // The box and the list are siblings of the frame and are made after it, which puts them
        // above it in Qt's stacking order. Made earlier, they would lie beneath it.
        auto* box = Greyed(new QComboBox(w));
        Place(box, d.boxLeft, 480, 2175, 315);
        // The box must be editable to show the placeholder, which is not one of its items, and to
        // take a typed name. NoInsert keeps Enter from adding typed text to the items that Add All
        // walks through. Without a completer, typed text is not completed into another name.
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        box->setFont(ScreenFont(kTahoma, 8.25));
        *boxes[g] = box;
        auto* list = Greyed(new QListWidget(w));
        Place(list, d.boxLeft, 840, 2175, 840);
        list->setFont(ScreenFont(kTahoma, 8.25));
        *lists[g] = list;
        *adds[g] = MakeCommand(w, QStringLiteral("Add"), d.boxLeft + 2280, 480, 615, 255);
        // The group number is captured by value, because the loop variable is gone by the time a
        // button is clicked.
        OnClick(*adds[g], [this, g] { Add_Click(g); });
        OnClick(*addAlls[g], [this, g] { AddAll_Click(g); });
        OnClick(*clears[g], [this, g] { Clear_Click(g); });
        MakeKeyboardTargets({box});
    }
}

// Two rows that must stay paired across the handlers: Command6 opens MonthView1, which fills Text3
// (From), and Command2 opens MonthView2, which fills Text1 (To).
void Form57::BuildDates() {
    QWidget* w = Window();
    QGroupBox* frame = MakeFrame(w, QStringLiteral("Report's Date Range"), 12120, 120, 2895, 1695);
    Frame3 = frame;
    const QFont caption = ScreenFont(kTahoma, 8.25, true);
    Label5 = MakeLabel(frame, QStringLiteral("From:"), 120, 360, 495, 255, caption);
    Label1 = MakeLabel(frame, QStringLiteral("To:"), 120, 960, 495, 255, caption);
    for (ClickLabel* l : {Label5.get(), Label1.get()}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto makeDate = [frame](int top) {
        auto* box = Greyed(new QLineEdit(frame));
        Place(box, 720, top, 975, 315);
        box->setFont(ScreenFont(kTahoma, 8.25));
        return box;
    };
    Text3 = makeDate(360);
    Text1 = makeDate(960);
    Command6 = MakeCommand(frame, QStringLiteral("Calendar"), 1920, 360, 855, 255);
    Command2 = MakeCommand(frame, QStringLiteral("Calendar"), 1920, 960, 855, 255);
    OnClick(Command6, [this] { Command6_Click(); });
    OnClick(Command2, [this] { Command2_Click(); });
    MakeKeyboardTargets({Text3, Text1});
    // The calendars belong to the window because Qt clips a child to its parent, and at 2370 high
    // they would not fit in the frame's 1695. Each starts 45 below its date box: the From box ends
    // at 120 + 360 + 315 = 795, and its calendar begins at 840.
    MonthView1 = MakeMonthView(w, 12240, 840, 2700, 2370);
    MonthView2 = MakeMonthView(w, 12240, 1440, 2700, 2370);
    OnDateClick(MonthView1, [this] { MonthView1_DateClick(); });
    OnDateClick(MonthView2, [this] { MonthView2_DateClick(); });

    // A report of a year's entries at once; the report may be put right by
    // hand before it is printed.
    auto* report = new LongTextBox(w);
    report->setReadOnly(false);
    report->setUndoRedoEnabled(true);
    Place(report, 120, 2040, 14895, 7215);
    report->setFont(ScreenFont(kTahoma, 8.25, true));
    report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2 = report;
    // Fitting the translated captions measures on this hidden label.
    ASF = MakeLabel(w, QString(), 1560, 9480, 375, 255, ScreenFont(kTahoma, 8.25));
    ASF->hide();
}

void Form57::BuildKinds() {
    QWidget* w = Window();
    MakeCaptionedOptions(
        w,
        {
            {&ImgOpt3, &ImgUnOpt3, &Label2, "Income and Spending", {120, 240, 435, 435}, {600, 360, 1575, 255}},
            {&ImgOpt1, &ImgUnOpt1, &Label3, "Spending by Category", {120, 720, 435, 435}, {600, 840, 1575, 255}},
            {&ImgOpt2, &ImgUnOpt2, &Label4, "Spending by Payee", {120, 1200, 435, 435}, {600, 1320, 1575, 255}},
        },
        ScreenFont(kTahoma, 8.25, true));
    // Kind() reads the choice from these pictures, so showing this one makes Income and Spending
    // the kind a new screen starts with.
    ImgOpt3->show();
    ImgUnOpt3->hide();
    // Only the unchosen pictures get a click handler here, as clicking the chosen kind has nothing
    // to change.
    OnClick(ImgUnOpt1, [this] { ImgUnOpt1_Click(); });
    OnClick(ImgUnOpt2, [this] { ImgUnOpt2_Click(); });
    OnClick(ImgUnOpt3, [this] { ImgUnOpt3_Click(); });
}

void Form57::BuildButtons() {
    QWidget* w = Window();
    MakeButtons(w, {
                       {&ImgCom12, &ClkImgCom12, &Label22, " Calculate Report", 8400, 9480, 8520, 9720, 855, 375,
                        [this] { ImgCom12_Click(); }},
                       {&ImgCom13, &ClkImgCom13, &Label21, "Print", 9720, 9480, 9840, 9840, 855, 255,
                        [this] { ImgCom13_Click(); }},
                       {&ImgCom14, &ClkImgCom14, &Label20, "Clear All", 11040, 9480, 11160, 9840, 855, 255,
                        [this] { ImgCom14_Click(); }},
                       {&ImgCom15, &ClkImgCom15, &Label17, " Main Menu", 14040, 9480, 14160, 9720, 855, 375,
                        [this] { ImgCom15_Click(); }},
                   });
}

void Form57::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) {
        TranslateCaptions();
    } else {
        // The report kinds' English captions are wider than their labels.
        for (ClickLabel* l : {Label2.get(), Label3.get(), Label4.get()}) FitCaption(l);
    }
    MonthView1->setSelectedDate(Now().date());
    MonthView2->setSelectedDate(Now().date());
    PutToday();
    for (int g = 0; g < 3; ++g) {
        QComboBox* box = GroupBox(g);
        SetSortedItems(box, DistinctAccountingValues(QLatin1String(kGroups[g].column)));
        // Set after the items, because filling an empty QComboBox can select its first item and
        // put that name into the edit field.
        box->setEditText(Placeholder(g));
    }
    // Has to follow the filling above, since Add All copies from the boxes' items. The screen
    // therefore opens with the names found in the records already listed.
    for (int g = 0; g < 3; ++g) AddAll_Click(g);
}

// Both ends get the same day, which ImgCom12_Click accepts as a range of one day.
void Form57::PutToday() {
    Text1->setText(DateText(Now().date()));
    Text3->setText(DateText(Now().date()));
}

QString Form57::Placeholder(int group) const {
    return Tr(QLatin1String(kGroups[group].placeholder), QLatin1String(kGroups[group].placeholderPhrase));
}

// Takes whatever stands in the edit field, whether picked or typed, without checking that the
// records know the name. Blank text, the placeholder and a name whose KeyOf is already listed are
// passed over silently, so the spelling listed first stays.
void Form57::Add_Click(int group) {
    const QString name = TrimSpaces(GroupBox(group)->currentText());
    if (name.isEmpty() || name == Placeholder(group)) return;
    QListWidget* list = GroupList(group);
    const QString key = KeyOf(name);
    for (int i = 0; i < list->count(); ++i)
        if (KeyOf(list->item(i)->text()) == key) return;
    list->addItem(name);
}

// Puts each item through the edit field and Add_Click, so the same names are passed over and a
// second press adds nothing. Names already listed stay. Every addition scans the list, so 1000
// different names cost 1000 × 999 / 2 = 499,500 comparisons. The placeholder then replaces
// whatever had been typed.
void Form57::AddAll_Click(int group) {
    QComboBox* box = GroupBox(group);
    for (int i = 0, count = box->count(); i < count; ++i) {
        box->setEditText(box->itemText(i));
        Add_Click(group);
    }
    box->setEditText(Placeholder(group));
}

// With a name selected, only that name goes; with none selected, the whole list is emptied.
void Form57::Clear_Click(int group) {
    QListWidget* list = GroupList(group);
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    if (chosen.isEmpty()) {
        list->clear();
        return;
    }
    // takeItem hands the item's ownership to the caller, so it has to be deleted here.
    delete list->takeItem(list->row(chosen.first()));
    // Qt may make a neighbouring row current after a removal. Dropping the selection means a
    // further press of Clear, with no new choice, empties the list instead of removing that
    // neighbour.
    list->clearSelection();
    list->setCurrentRow(-1);
}

void Form57::Command6_Click() { ToggleMonthView(MonthView1); }

void Form57::Command2_Click() { ToggleMonthView(MonthView2); }

void Form57::MonthView1_DateClick() { TakeCalendarDate(MonthView1, Text3); }

void Form57::MonthView2_DateClick() { TakeCalendarDate(MonthView2, Text1); }

// Each kind has a chosen and an unchosen picture, shown in opposition, so exactly one chosen
// picture is on at a time. No variable repeats the choice; Kind() depends on this rule.
void Form57::ChooseKind(ReportKind kind) {
    ImgOpt3->setVisible(kind == ReportKind::IncomeAndSpending);
    ImgUnOpt3->setVisible(kind != ReportKind::IncomeAndSpending);
    ImgOpt1->setVisible(kind == ReportKind::SpendingByCategory);
    ImgUnOpt1->setVisible(kind != ReportKind::SpendingByCategory);
    ImgOpt2->setVisible(kind == ReportKind::SpendingByPayee);
    ImgUnOpt2->setVisible(kind != ReportKind::SpendingByPayee);
}

void Form57::ImgUnOpt1_Click() { ChooseKind(ReportKind::SpendingByCategory); }

void Form57::ImgUnOpt2_Click() { ChooseKind(ReportKind::SpendingByPayee); }

void Form57::ImgUnOpt3_Click() { ChooseKind(ReportKind::IncomeAndSpending); }

// Asks isHidden rather than isVisible, because isVisible is also false while the window itself is
// not shown. By category is the answer left when neither of the other two is chosen.
ReportKind Form57::Kind() {
    if (!ImgOpt3->isHidden()) return ReportKind::IncomeAndSpending;
    if (!ImgOpt2->isHidden()) return ReportKind::SpendingByPayee;
    return ReportKind::SpendingByCategory;
}

// The choices are checked before the report box is touched, so a refused calculation leaves the
// previous report standing.
void Form57::ImgCom12_Click() {
    PressButtonPause(ImgCom12, ClkImgCom12);
    const WaitCursor wait;
    ReportChoices c;
    for (int g = 0; g < 3; ++g) {
        QStringList& names = g == 0 ? c.accounts : g == 1 ? c.categories : c.payees;
        QListWidget* list = GroupList(g);
        for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    }
    const QString title = Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error"));
    // An empty list does not mean every name: each of the three needs at least one entry.
    if (c.accounts.isEmpty() || c.categories.isEmpty() || c.payees.isEmpty()) {
        MsgBox(Tr(QStringLiteral("Please assign Accounts, Categories and Payees for this report!"),
                  QStringLiteral("PtoPl_G.PAAC"), QStringLiteral("!")),
               vbCritical, title);
        return;
    }
    const std::optional<QDate> from = ReadDateText(Text3->text()), to = ReadDateText(Text1->text());
    // Both dates must have been read before they are compared, as the tests run from left to
    // right. Equal dates pass, and only a To before From is refused.
    if (!from || !to || *to < *from) {
        MsgBox(Tr(QStringLiteral("Please assign a From and To date for this report!"), QStringLiteral("PtoPl_G.PAAF"),
                  QStringLiteral("!")),
               vbCritical, title);
        return;
    }
    c.from = *from;
    c.to = *to;
    c.kind = Kind();
    // A calculation that fails shows no half of a report as if it were one.
    Text2->clear();
    // Replaces the Tahoma face set when the box was built. The report is laid out in columns of
    // text, which line up only in a fixed-pitch face.
    Text2->setFont(ScreenFont(QStringLiteral("Courier"), 12, true));
    Text2->SetLongText(CalculateReport(c));
}

void Form57::ImgCom13_Click() {
    PressButtonPause(ImgCom13, ClkImgCom13);
    // The report as it stands, each CR LF a new line; an empty one prints
    // one empty line.
    const QString text = Text2->toPlainText();
    QStringList lines = text.split(QLatin1Char('\n'));
    // Text ending in a line break splits into one empty piece too many: "A\nB\n" gives "A", "B"
    // and "", and the last is dropped. Only one goes, so a blank line at the end of the report is
    // kept.
    if (text.endsWith(QLatin1Char('\n'))) lines.removeLast();
    if (lines.isEmpty()) lines << QString();
    // A listing in columns: printed in the reports' fixed-pitch face, so that
    // the columns line up whatever the receipt's face.
    PrintReport(lines, {QStringLiteral("Checkbook Report"), true});
}

// The chosen kind and the text in the three boxes stay as they are. The lists are not filled
// again, so names must be added before another report can be calculated.
void Form57::ImgCom14_Click() {
    PressButtonPause(ImgCom14, ClkImgCom14);
    Text2->clear();
    for (int g = 0; g < 3; ++g) GroupList(g)->clear();
    PutToday();
}

void Form57::ImgCom15_Click() {
    PressButtonPause(ImgCom15, ClkImgCom15);
    Unload();
}

void Form57::TranslateCaptions() {
    SetCaptionPhrases({
        {Label2, "I.IAS"},           {Label3, "S.SBC"},       {Label4, "S.SBP"},
        {Label5, "FtoH.From", ":"},  {Label1, "TitoT.To", ":"}, {Label22, "C.CalculateReport"},
        {Label21, "PmtoR.Print"},    {Label20, "C.ClearAll"}, {Label17, "KtoN.MainMenu"},
        {Frame2, "AtoB.Accounts"},   {Frame3, "PmtoR.RDR"},   {Frame4, "C.Categories"},
        {Frame5, "PtoPl_G.Payees"},  {Command1, "AtoB.Add"},  {Command2, "C.Calendar"},
        {Command3, "AtoB.Add"},      {Command4, "AtoB.Add"},  {Command5, "AtoB.AddAll"},
        {Command6, "C.Calendar"},    {Command7, "AtoB.AddAll"}, {Command8, "AtoB.AddAll"},
        {Command9, "C.Clear"},       {Command10, "C.Clear"},  {Command11, "C.Clear"},
    });
    // Fitting comes after the new captions are set, because it has to measure the translated text.
    for (ClickLabel* l : {Label2.get(), Label3.get(), Label4.get(), Label5.get(), Label1.get(), Label22.get(),
                          Label21.get(), Label20.get(), Label17.get()})
        FitCaption(l);
    for (QGroupBox* f : {Frame2.get(), Frame3.get(), Frame4.get(), Frame5.get()}) FitFrameCaption(f, ASF);
    for (QPushButton* b : {Command1.get(), Command2.get(), Command3.get(), Command4.get(), Command5.get(),
                           Command6.get(), Command7.get(), Command8.get(), Command9.get(), Command10.get(),
                           Command11.get()})
        FitButtonCaption(b, ASF);
}

}  // namespace qv
