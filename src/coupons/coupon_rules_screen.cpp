// The coupon rules screen: its design and load, the choosers and lists, the
// date and time ranges, the tick boxes and calendars, Clear All, and Update,
// which rewrites the listed coupons' rule rows in one transaction.

#include "coupons/coupon_rules_screen.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringListModel>
#include <QTime>

#include "db/database.h"
#include "db/table_openers.h"
#include "language/caption_phrases.h"
#include "platform/clock.h"
#include "reports/report_dates.h"
#include "reports/report_texts.h"
#include "setup/setup_controls.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/list_rows.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/sorted_lists.h"

namespace qv {
namespace {

// Gathers one set of coupon rules on screen and writes it as rows of text for each coupon in a
// list. BuildControls makes the widgets and then connects them, and Form_Load sets today's dates
// and fills the choosers from the database. From then on the Add handlers check a choice or a
// typed range and put it as text into one of five lists. Those lists and the visible pictures of
// the tick boxes hold the set while it is being built. Update reads them back, replaces the stored
// rows and ends by running the Clear All handler. Nothing is written before Update.
const QString kTahoma = QStringLiteral("Tahoma");
// FillChoosers drops this name from the coupon chooser. As AddChosen takes only what a chooser
// holds, the example gets no rules under this spelling.
const QString kExampleCoupon = QStringLiteral("Example Coupon");

// The tick boxes' pictures, 1 to 11.
Ctl<ClickLabel> CouponRules::*const kTicked[CouponRules::kTickBoxes] = {
    &CouponRules::ImgChk1, &CouponRules::ImgChk2, &CouponRules::ImgChk3,  &CouponRules::ImgChk4,
    &CouponRules::ImgChk5, &CouponRules::ImgChk6, &CouponRules::ImgChk7,  &CouponRules::ImgChk8,
    &CouponRules::ImgChk9, &CouponRules::ImgChk10, &CouponRules::ImgChk11};
// Entry n - 1 of both tables belongs to tick box n, so the two must keep the same order. They hold
// pointers to members, not widgets, and can therefore be constants although the pictures are made
// later, screen by screen.
Ctl<ClickLabel> CouponRules::*const kUnticked[CouponRules::kTickBoxes] = {
    &CouponRules::ImgUnChk1, &CouponRules::ImgUnChk2, &CouponRules::ImgUnChk3,  &CouponRules::ImgUnChk4,
    &CouponRules::ImgUnChk5, &CouponRules::ImgUnChk6, &CouponRules::ImgUnChk7,  &CouponRules::ImgUnChk8,
    &CouponRules::ImgUnChk9, &CouponRules::ImgUnChk10, &CouponRules::ImgUnChk11};

// The week-days as the register reads them (English whatever the
// language), in the order of their tick boxes 5 to 11.
const char* const kDays[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
// Day d of kDays belongs to box kFirstDayBox + d: Wednesday, d = 2, is box 7.
constexpr int kFirstDayBox = 5;

QString ErrorTitle() { return Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")); }
void ShowError(const QString& text) { MsgBox(text, vbCritical, ErrorTitle()); }

// The Add and Clear buttons share one size, so a caller gives only the corner. The parent owns the
// button and deletes it, as Qt does with child widgets.
QPushButton* MakeCommand(QWidget* parent, const QString& caption, int left, int top) {
    auto* b = new QPushButton(caption, parent);
    Place(b, left, top, 1095, 375);
    b->setFont(ScreenFont(kTahoma, 8.25, true));
    return b;
}

// A chooser of many names (every item number of a large shop): a plain
// string model, filled in one go.
QComboBox* MakeChooser(QWidget* parent, const QString& prompt, int left, int top, int width) {
    QComboBox* box = MakeSettingsCombo(parent, QString(), left, top, width);
    // Keeps Qt from measuring every entry to work out the box's preferred width, which would be
    // slow with a long list of items.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The model is a child of the box and goes with it. The prompt is set afterwards, since a
    // change of model can reset the edit text. It is edit text only and adds no entry to the
    // model.
    box->setModel(new QStringListModel(box));
    box->setEditText(prompt);
    return box;
}

QListWidget* MakeList(QWidget* parent, int left, int top, int width, int height) {
    auto* list = new QListWidget(parent);
    // Single selection matters to the Clear buttons: they take away the one selected entry, or
    // everything when none is selected.
    list->setFont(ScreenFont(kTahoma, 8.25, true));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    Place(list, left, top, width, height);
    return list;
}

// Header cells are 255 high and each list starts right at the lower edge: in Frame1 the header at
// 270 ends at 525, where List1 begins. Change the height and the lists' tops must follow.
ClickLabel* Header(QWidget* parent, const QString& text, int left, int top, int width) {
    ClickLabel* l = MakeSettingsLabel(parent, text, left, top, width, 255);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    return l;
}

// Right-aligned so that the caption ends close to its box: from 120 with a width of 1215 it ends
// at 1335, and the box starts at 1380.
ClickLabel* RightLabel(QWidget* parent, const QString& text, int left, int top, int width) {
    ClickLabel* l = MakeSettingsLabel(parent, text, left, top, width, 255);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// Compares keys, not raw text, so two spellings with the same key count as one entry. This keeps
// duplicates out of the rule tables, because Update writes one row for each entry.
bool Listed(QListWidget* list, const QString& text) {
    const QString key = KeyOf(text);
    for (int i = 0; i < list->count(); ++i)
        if (KeyOf(list->item(i)->text()) == key) return true;
    return false;
}

// Add Coupon and the Add buttons of the classes and items: the chooser's
// text when it names one of its entries and the list does not hold it yet.
// Nothing is said otherwise.
void AddChosen(QComboBox* chooser, QListWidget* list) {
    // The chooser can be typed into, so its text may be the prompt, a half-typed name or nothing
    // at all. All of these end here without a change to the list.
    const QString chosen = chooser->currentText().trimmed();
    if (chosen.isEmpty() || Listed(list, chosen) || !ListHolds(chooser, chosen)) return;
    // What goes in is the box's own trimmed text, not the chooser's entry that it matched.
    list->addItem(chosen);
}

// The selected entry goes; with none selected, all of them.
void RemoveFromList(QListWidget* list) { RemoveSelectedOrAll(list, {list}); }

// A time's hours and minutes as typed: one or two digits each, 1 to 12
// hours and 0 to 59 minutes, so that every stored time reads back at the
// register. Its time of day, AM or PM as ticked.
std::optional<QTime> TimeOf(const QString& hours, const QString& minutes, bool am) {
    // Static, so the pattern is compiled once. It refuses signs, blanks and empty text, which is
    // why Command2_Click trims the boxes before it calls.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,2}$"));
    if (!digits.match(hours).hasMatch() || !digits.match(minutes).hasMatch()) return std::nullopt;
    const int h = hours.toInt(), m = minutes.toInt();
    // The digit test has already ruled out a negative number, so the minutes need only an upper
    // limit.
    if (h < 1 || h > 12 || m > 59) return std::nullopt;
    // The remainder turns hour 12 into 0 before the half-day is added: 12:15 AM becomes 0:15,
    // 12:15 PM becomes 12:15 and 5:30 PM becomes 17:30.
    return QTime(h % 12 + (am ? 0 : 12), m);
}

// Quotes the digits as they stand in the boxes, so 13 and 00 are reported as '13 : 00'. The flag
// only chooses whether the from time or the to time is named.
QString InvalidTimeMessage(const QString& hours, const QString& minutes, bool from) {
    const QString quote = QStringLiteral("\"");
    const QString time = QLatin1Char('\'') + hours + QStringLiteral(" : ") + minutes + QLatin1Char('\'');
    if (LanguageIsEnglish())
        return time + QStringLiteral(" is not a valid time!\nPlease input a valid ") + quote +
               (from ? QStringLiteral("from time") : QStringLiteral("to time")) + quote + QLatin1Char('!');
    return time + QLatin1Char(' ') + Phrase(QStringLiteral("I.INAVT")) + QStringLiteral("!\n") +
           Phrase(QStringLiteral("Pl_ItoPl.PIAV")) + QLatin1Char(' ') + quote +
           Phrase(from ? QStringLiteral("FtoH.FromTime") : QStringLiteral("TitoT.tt")) + quote + QLatin1Char('!');
}

// The rule tables, in the order Update rewrites them, with their column.
struct RuleTable {
    // Both names are put into the SQL text itself, because a statement can bind values but not the
    // names of tables or columns.
    const char* table;
    const char* column;
};
constexpr RuleTable kClassRules{"CouponClass", "Class"};
constexpr RuleTable kDateRules{"CouponDate", "CpnDate"};
constexpr RuleTable kDayRules{"CouponDay", "CpnDay"};
constexpr RuleTable kItemRules{"CouponItem", "Item"};
constexpr RuleTable kTimeRules{"CouponTime", "cpntime"};

// Gives the coupon named `coupon` exactly `values` as its rules of one kind.
void RewriteRules(Database& db, const RuleTable& rules, const QString& coupon, const QStringList& values) {
    const QString table = QLatin1String(rules.table);
    // Both sides are compared through qv_key, so rows kept under another spelling with the same
    // key go as well. A plain comparison would leave them standing beside the new ones.
    db.Execute(QStringLiteral(R"(DELETE FROM "%1" WHERE qv_key("cpncode") = qv_key(?1))").arg(table), {coupon});
    const QString insert =
        QStringLiteral(R"(INSERT INTO "%1" ("cpncode", "%2") VALUES (?1, ?2))").arg(table, QLatin1String(rules.column));
    // With no values the loop does nothing and the deletion stands: the coupon is left without
    // rules of this kind.
    for (const QString& value : values) db.Execute(insert, {coupon, value.trimmed()});
}

// Copies the texts in the order shown, which is also the order in which RewriteRules inserts them.
QStringList Entries(QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

// Every value of one column, in stored order, read in one query.
QStringList ColumnValues(Database& db, const QString& sql) {
    QStringList values;
    // Only the first column of a row is taken, so the query should select just one. A NULL comes
    // out as an empty text.
    db.ForEachRow(sql, {}, [&values](const QVariantList& row) { values << row.value(0).toString(); });
    return values;
}

}  // namespace

// ---- design -------------------------------------------------------------------

void CouponRules::BuildControls() {
    DesignSettingsScreen(*this, kDesignWidth, kDesignHeight);
    Window()->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    BuildCoupons();
    BuildPurchases();
    // Frame2 must exist before the three calls below, since it is the parent of the frames they
    // make.
    Frame2 = MakeSettingsFrame(Window(), QStringLiteral("Time and Date Rules"), 3960, 120, 5895, 8535);
    BuildDates(Frame2);
    BuildTimes(Frame2);
    BuildDays(Frame2);
    BuildButtons();
    // The calendars open over the frames, below their buttons.
    MonthView1 = MakeMonthView(Window(), 5460, 1485, 3600, 2535);
    // Both calendars are made after the frames because Qt stacks a later sibling above an earlier
    // one; made first, they would lie beneath until raised. The first one's corner is that of the
    // lower edge of its button: 3960 + 120 + 1380 = 5460 across and 120 + 240 + 690 + 435 = 1485
    // down. The second stands left of its button's 8040, because 8040 + 3600 would pass the design
    // width of 11535, while 7875 + 3600 ends at 11475.
    MonthView2 = MakeMonthView(Window(), 7875, 1485, 3600, 2535);
    // Stays hidden. TranslateCaptions hands it to FitFrameCaption along with each frame.
    ASF = MakeLabel(Window(), QStringLiteral("ASF"), 10080, 6600, 375, 195, ScreenFont(kTahoma, 8.25, true));
    ASF->hide();
    // Comes last, since it reaches for buttons, tick pictures and calendars that the calls above
    // have made.
    ConnectHandlers();
}

void CouponRules::BuildCoupons() {
    QWidget* w = Window();
    Combo2 = MakeChooser(w, QStringLiteral("Select a Coupon"), 120, 120, 3735);
    // The three members passed are the button's two pictures and its caption label. The click
    // handler later gives the pictures to PressButtonPause, and TranslateCaptions rewrites the
    // label.
    MakeCaptionedButton(w, {120, 570}, QStringLiteral("Add Coupon"), ImgCom7, ClkImgCom7, Label19,
                        [this] { ImgCom7_Click(); });
    MakeCaptionedButton(w, {1320, 570}, QStringLiteral(" Remove Coupon(s)"), ImgCom8, ClkImgCom8, Label37,
                        [this] { ImgCom8_Click(); }, 435);
    Frame1 = MakeSettingsFrame(w, QStringLiteral("List of Coupons to apply rule(s) for"), 120, 1560, 3735, 2175);
    Label32 = Header(Frame1, QStringLiteral("Coupon Name"), 120, 270, 3495);
    List1 = MakeList(Frame1, 120, 525, 3495, 1530);
}

// The frame holds two like halves, one above the other: Combo1 feeds List4 with classes, and
// Combo3 feeds List5 with items.
void CouponRules::BuildPurchases() {
    Frame3 = MakeSettingsFrame(Window(), QStringLiteral("Purchase Rules"), 120, 3840, 3735, 4815);
    QWidget* f = Frame3;
    Label4 = MakeSettingsLabel(f, QStringLiteral("Valid only for purchases in these Clases:"), 120, 270, 3495, 255);
    Combo1 = MakeChooser(f, QStringLiteral("Select a Class"), 120, 540, 3495);
    Command4 = MakeCommand(f, QStringLiteral("Add"), 120, 960);
    Command5 = MakeCommand(f, QStringLiteral("Clear"), 1320, 960);
    Label26 = Header(f, QStringLiteral("Class"), 120, 1410, 3495);
    List4 = MakeList(f, 120, 1665, 3495, 900);
    Label5 = MakeSettingsLabel(f, QStringLiteral("Valid only for purchases of these items/services:"), 120, 2640,
                               3495, 390, true);
    Combo3 = MakeChooser(f, QStringLiteral("Select an Item/Service"), 120, 3060, 3495);
    Command6 = MakeCommand(f, QStringLiteral("Add"), 120, 3480);
    Command7 = MakeCommand(f, QStringLiteral("Clear"), 1320, 3480);
    Label27 = Header(f, QStringLiteral("Item"), 120, 3930, 3495);
    List5 = MakeList(f, 120, 4185, 3495, 540);
}

void CouponRules::BuildDates(QWidget* frame) {
    Frame4 = MakeSettingsFrame(frame, QStringLiteral("Date Restraint"), 120, 240, 5655, 2655);
    QWidget* f = Frame4;
    Label11 = RightLabel(f, QStringLiteral("From Date :"), 120, 300, 1215);
    Text6 = MakeSettingsBox(f, QString(), 1380, 270, 1455);
    Label7 = RightLabel(f, QStringLiteral("To Date :"), 2880, 300, 1035);
    Text1 = MakeSettingsBox(f, QString(), 3960, 270, 1455);
    MakeCaptionedButton(f, {1380, 690, 1455, 435}, QStringLiteral("Calendar"), ImgCom2, ClkImgCom2, Label25,
                        [this] { ImgCom2_Click(); });
    MakeCaptionedButton(f, {3960, 690, 1455, 435}, QStringLiteral("Calendar"), ImgCom5, ClkImgCom5, Label6,
                        [this] { ImgCom5_Click(); });
    Command1 = MakeCommand(f, QStringLiteral("Add"), 120, 1200);
    Command9 = MakeCommand(f, QStringLiteral("Clear"), 120, 1680);
    Label1 = Header(f, QStringLiteral("Created Date Restraints"), 1380, 1200, 4035);
    List2 = MakeList(f, 1380, 1455, 4035, 1080);
}

// Box numbers start at 1 and the tables at 0. The number is not checked, so n must be 1 to 11, and
// BuildTimes and BuildDays must have filled the members first.
ClickLabel* CouponRules::TickPicture(int n, bool ticked) {
    return (this->*((ticked ? kTicked : kUnticked)[n - 1])).get();
}

void CouponRules::BuildTimes(QWidget* frame) {
    Frame6 = MakeSettingsFrame(frame, QStringLiteral("Time Restraint"), 120, 3000, 5655, 2775);
    QWidget* f = Frame6;
    // Makes both pictures of box n in one place and files them under n, so TickPicture finds them
    // by number. The caption beside them is a label of its own that no member keeps.
    const auto tickBox = [this, f](int n, const char* caption, int left, int top) {
        const PictureToggle t = MakePictureCheckBox(f, left, top, 255, 255);
        this->*(kTicked[n - 1]) = t.on;
        this->*(kUnticked[n - 1]) = t.off;
        MakeSettingsLabel(f, QLatin1String(caption), left + 300, top, 435, 255);
    };
    Label9 = RightLabel(f, QStringLiteral("From time :"), 120, 330, 1215);
    // The starting 00 is no valid hour, as TimeOf wants 1 to 12. Pressing Add with the boxes
    // untouched therefore brings the error message and not a midnight range.
    Text2 = MakeSettingsBox(f, QStringLiteral("00"), 1380, 300, 495);
    MakeSettingsLabel(f, QStringLiteral(":"), 1905, 330, 90, 255);
    Text7 = MakeSettingsBox(f, QStringLiteral("00"), 2010, 300, 495);
    tickBox(1, "AM", 2760, 330);
    tickBox(2, "PM", 3600, 330);
    Label10 = RightLabel(f, QStringLiteral("To time :"), 120, 750, 1215);
    Text9 = MakeSettingsBox(f, QStringLiteral("00"), 1380, 720, 495);
    MakeSettingsLabel(f, QStringLiteral(":"), 1905, 750, 90, 255);
    Text8 = MakeSettingsBox(f, QStringLiteral("00"), 2010, 720, 495);
    tickBox(3, "AM", 2760, 750);
    tickBox(4, "PM", 3600, 750);
    Command2 = MakeCommand(f, QStringLiteral("Add"), 120, 1260);
    Command3 = MakeCommand(f, QStringLiteral("Clear"), 120, 1740);
    Label2 = Header(f, QStringLiteral("Created Time Restraints"), 1380, 1260, 4035);
    List3 = MakeList(f, 1380, 1515, 4035, 1140);
}

void CouponRules::BuildDays(QWidget* frame) {
    Frame5 = MakeSettingsFrame(frame, QStringLiteral("Day of Week Restraint"), 120, 5880, 5655, 2535);
    // Must follow the order of kDays, because one index picks the day's name, its label and its
    // box. Translation later changes only the label; Update goes on storing the name from kDays.
    Ctl<ClickLabel> CouponRules::*const names[7] = {&CouponRules::Label8,  &CouponRules::Label18, &CouponRules::Label20,
                                                    &CouponRules::Label21, &CouponRules::Label22, &CouponRules::Label23,
                                                    &CouponRules::Label24};
    for (int d = 0; d < 7; ++d) {
        // Monday to Thursday in the first column, Friday to Sunday in the second.
        const int left = d < 4 ? 240 : 3000, top = 360 + (d % 4) * 480;
        // Saturday, d = 5, stands at left 3000 and top 360 + 1 * 480 = 840. Its pictures go to
        // index 5 - 1 + 5 = 9, the place of box 10.
        const PictureToggle t = MakePictureCheckBox(Frame5, left, top, 255, 255);
        this->*(kTicked[kFirstDayBox - 1 + d]) = t.on;
        this->*(kUnticked[kFirstDayBox - 1 + d]) = t.off;
        this->*(names[d]) = MakeSettingsLabel(Frame5, QLatin1String(kDays[d]), left + 360, top, 2175, 255);
    }
}

void CouponRules::BuildButtons() {
    QWidget* w = Window();
    MakeCaptionedButton(w, {10080, 240}, QStringLiteral("Update"), ImgCom4, ClkImgCom4, Label36,
                        [this] { ImgCom4_Click(); });
    MakeCaptionedButton(w, {10080, 1320}, QStringLiteral("Clear All"), ImgCom3, ClkImgCom3, Label3,
                        [this] { ImgCom3_Click(); });
    MakeCaptionedButton(w, {10080, 7740}, QStringLiteral("< Back"), ImgCom1, ClkImgCom1, Label35,
                        [this] { ImgCom1_Click(); });
}

void CouponRules::ConnectHandlers() {
    OnClick(Command1, [this] { Command1_Click(); });
    OnClick(Command9, [this] { Command9_Click(); });
    OnClick(Command2, [this] { Command2_Click(); });
    OnClick(Command3, [this] { Command3_Click(); });
    OnClick(Command4, [this] { Command4_Click(); });
    OnClick(Command5, [this] { Command5_Click(); });
    OnClick(Command6, [this] { Command6_Click(); });
    OnClick(Command7, [this] { Command7_Click(); });
    for (int n = 1; n <= kTickBoxes; ++n) {
        // Both pictures of a box get the same handler, because only one of them shows at a time
        // and the click lands on that one.
        OnClick(TickPicture(n, true), [this, n] { TickBox_Click(n); });
        OnClick(TickPicture(n, false), [this, n] { TickBox_Click(n); });
    }
    OnDateClick(MonthView1, [this] { MonthView1_DateClick(); });
    OnDateClick(MonthView2, [this] { MonthView2_DateClick(); });
    // The from-time boxes take the on-screen keyboards like the others.
    MakeKeyboardTargets({Combo1, Combo2, Combo3, Text1, Text6, Text2, Text7, Text8, Text9});
}

// ---- load ---------------------------------------------------------------------

void CouponRules::Form_Load() {
    CenterForm(*this);
    // Read once, so that the calendars and the date boxes agree even when the screen opens around
    // midnight.
    const QDate today = Now().date();
    MonthView1->setSelectedDate(today);
    MonthView2->setSelectedDate(today);
    Text6->setText(DateText(today));
    Text1->setText(DateText(today));
    // The controls are built with English captions, so this step is needed only for another
    // language.
    if (!LanguageIsEnglish()) TranslateCaptions();
    FillChoosers();
}

void CouponRules::FillChoosers() {
    auto coupons = OpenCoupons();
    // Borrowed from the opened table, so everything read through it comes before Close.
    Database& db = coupons.db();
    QStringList names = ColumnValues(db, QStringLiteral(R"(SELECT "cpnname" FROM "Coupons" ORDER BY rowid)"));
    names.removeAll(kExampleCoupon);  // exactly so: the same name in other letter case is offered
    SetSortedItems(Combo2, names);
    coupons.Close();
    {
        // The inner block destroys this opener before the inventory's is made, so the two are
        // never held together.
        auto markup = OpenMarkup();
        SetSortedItems(Combo1, ColumnValues(markup.db(), QStringLiteral(R"(SELECT "Class" FROM "Markup" ORDER BY rowid)")));
    }
    auto inventory = OpenInventory();
    SetSortedItems(Combo3,
                   ColumnValues(inventory.db(), QStringLiteral(R"(SELECT "ItemID" FROM "Inventory" ORDER BY rowid)")));
}

void CouponRules::TranslateCaptions() {
    SetCaptionPhrases({
        {Frame1, "L2.LOCTA"},
        {Label32, "C2.COUPONS"},
        {Label37, "R2.RC"},
        {Frame2, "T2.TADR"},
        {Frame4, "DtoE2.DR"},
        {Label11, "FtoH.fromdate"},
        {Label7, "TitoT.TD"},
        {Label25, "C.Calendar"},
        {Label6, "C.Calendar"},
        {Label1, "C2.CDR"},
        {Frame6, "T2.TR1"},
        {Label9, "FtoH.FromTime", ":"},
        {Label10, "TitoT.tt", ":"},
        {Label2, "C2.CTR"},
        {Frame5, "DtoE2.DOW"},
        {Label8, "M2.Monday"},
        {Label18, "T2.Tuesday"},
        {Label20, "UtoZ2.Wednesday"},
        {Label21, "T2.Thursday"},
        {Label22, "FtoH2.Friday"},
        {Label23, "S2.Saturday"},
        {Label24, "S2.Sunday"},
        {Frame3, "P2.pr"},
        {Label4, "UtoZ2.VOF1", ":"},
        {Label26, "C.Class"},
        {Label5, "UtoZ2.VOF2", ":"},
        {Combo3, "S2.SAI"},
        {Label27, "I.Item"},
        {Command1, "AtoB.Add"},
        {Command2, "AtoB.Add"},
        {Command4, "AtoB.Add"},
        {Command6, "AtoB.Add"},
        {Command3, "C.Clear"},
        {Command5, "C.Clear"},
        {Command7, "C.Clear"},
        {Command9, "C.Clear"},
        {Label36, "UtoZ.Update"},
        {Label3, "C.ClearAll"},
    });
    const QString blank = QStringLiteral(" ");
    // These captions are joined from two phrases or carry an extra sign, so they are set one by
    // one and not through the table above, which gives each control a single phrase.
    Label19->setText(Phrase(QStringLiteral("AtoB.Add")) + blank + Phrase(QStringLiteral("C2.COUPONS")));
    Combo2->setEditText(Phrase(QStringLiteral("S.Select")) + blank + Phrase(QStringLiteral("C2.COUPONS")));
    Combo1->setEditText(Phrase(QStringLiteral("S.Select")) + blank + Phrase(QStringLiteral("C.Class")));
    Label35->setText(QLatin1Char('<') + Phrase(QStringLiteral("AtoB.Back")));

    // Fitting comes after all the texts are set, since the room a caption needs depends on its
    // final wording.
    for (QGroupBox* frame : {Frame1.get(), Frame2.get(), Frame3.get(), Frame4.get(), Frame5.get(), Frame6.get()})
        FitFrameCaption(frame, ASF);
    for (QLabel* l : {Label32.get(), Label19.get(), Label37.get(), Label11.get(), Label7.get(), Label25.get(),
                      Label6.get(), Label1.get(), Label10.get(), Label2.get(), Label8.get(), Label18.get(),
                      Label20.get(), Label21.get(), Label22.get(), Label23.get(), Label24.get(), Label4.get(),
                      Label26.get(), Label5.get(), Label27.get(), Label36.get(), Label3.get(), Label35.get()})
        FitCaption(l);
}

// ---- the lists ------------------------------------------------------------------

void CouponRules::ImgCom7_Click() {
    PressButtonPause(ImgCom7, ClkImgCom7);
    AddChosen(Combo2, List1);
}

// Takes names off the screen's list only. Rules already stored for those coupons stay as they are.
void CouponRules::ImgCom8_Click() {
    PressButtonPause(ImgCom8, ClkImgCom8);
    RemoveFromList(List1);
}

// Classes and items need no check beyond being in their chooser. Date and time ranges are typed,
// and so have checks of their own in Command1_Click and Command2_Click.
void CouponRules::Command4_Click() { AddChosen(Combo1, List4); }
void CouponRules::Command6_Click() { AddChosen(Combo3, List5); }
void CouponRules::Command9_Click() { RemoveFromList(List2); }
void CouponRules::Command3_Click() { RemoveFromList(List3); }
void CouponRules::Command5_Click() { RemoveFromList(List4); }
void CouponRules::Command7_Click() { RemoveFromList(List5); }

void CouponRules::Command1_Click() {
    const QString fromText = Text6->text().trimmed(), toText = Text1->text().trimmed();
    // An empty box ends the click without a word; text that cannot be read as a date gets a
    // message.
    if (fromText.isEmpty() || toText.isEmpty()) return;
    const auto from = ReadDateText(fromText), to = ReadDateText(toText);
    if (!from || !to) {
        ShowError(Tr(QStringLiteral("Please enter a date here"), QStringLiteral("PtoPl_G.PEADH")));
        Text6->setFocus();
        return;
    }
    // Only a reversed range is refused. Equal dates pass and make a range of a single day.
    if (*from > *to) {
        Text6->clear();
        Text1->clear();
        Text6->setFocus();
        const QString quote = QStringLiteral("\"");
        ShowError(LanguageIsEnglish()
                      ? QStringLiteral("Please make sure ") + quote + QStringLiteral("from date") + quote +
                            QStringLiteral(" is earlier date than ") + quote + QStringLiteral("to date") + quote
                      : Phrase(QStringLiteral("Pl_ItoPl.PMS")) + QLatin1Char(' ') +
                            Phrase(QStringLiteral("FtoH.fromdate")) + QLatin1Char(' ') +
                            Phrase(QStringLiteral("I.IEDT")) + QLatin1Char(' ') + Phrase(QStringLiteral("TitoT.TD")));
        return;
    }
    // Stored in the regional short form with its four-digit year, however it
    // was typed, as the register reads it back.
    const QString range = DateText(*from) + QStringLiteral(" - ") + DateText(*to);
    // Both dates have been written out anew, so a range typed again in another form gives the same
    // text and is not added twice.
    if (!Listed(List2, range)) List2->addItem(range);
}

void CouponRules::Command2_Click() {
    // Trimmed in the boxes themselves, because the text of the range is later put together from
    // what they hold.
    for (QLineEdit* box : {Text2.get(), Text7.get(), Text9.get(), Text8.get()}) box->setText(box->text().trimmed());
    const auto from = TimeOf(Text2->text(), Text7->text(), Ticked(1));
    const auto to = TimeOf(Text9->text(), Text8->text(), Ticked(3));
    if (!from) {
        ShowError(InvalidTimeMessage(Text2->text(), Text7->text(), true));
        Text2->setFocus();
    }
    if (!to) {
        ShowError(InvalidTimeMessage(Text9->text(), Text8->text(), false));
        Text9->setFocus();
    }
    // Leaving only now lets both times be judged in one click. When both are wrong, two messages
    // appear and the focus ends in the to time's box.
    if (!from || !to) return;
    // Keeps the digits as typed, without padding: 9 and 00 in the morning give "9:00 AM", while 09
    // and 00 give "09:00 AM".
    const auto timeText = [](QLineEdit* hours, QLineEdit* minutes, bool am) {
        return hours->text() + QLatin1Char(':') + minutes->text() + (am ? QStringLiteral(" AM") : QStringLiteral(" PM"));
    };
    // Put together before the order is tested, because the refusal quotes it. 10:00 PM to 2:00 AM
    // compares as 22:00 against 2:00 and is refused; equal times pass.
    const QString range =
        timeText(Text2, Text7, Ticked(1)) + QStringLiteral(" - ") + timeText(Text9, Text8, Ticked(3));
    // The register never meets a range that runs past midnight: it would
    // shut the coupon out at every hour.
    if (*from > *to) {
        // In another language, as the reversed date range is told.
        ShowError(LanguageIsEnglish()
                      ? QStringLiteral("'%1': the \"from time\" is later than the \"to time\", and a time range "
                                       "cannot run past midnight. Please add it as two ranges, one up to 11:59 PM and "
                                       "one from 12:00 AM!")
                            .arg(range)
                      : QStringLiteral("'%1': ").arg(range) + Phrase(QStringLiteral("Pl_ItoPl.PMS")) + QLatin1Char(' ') +
                            Phrase(QStringLiteral("FtoH.FromTime")) + QLatin1Char(' ') +
                            Phrase(QStringLiteral("I.IEDT")) + QLatin1Char(' ') + Phrase(QStringLiteral("TitoT.tt")));
        // The boxes keep their digits so that the range can be corrected, unlike the date boxes,
        // which are emptied after a reversed range.
        Text2->setFocus();
        return;
    }
    if (!Listed(List3, range)) List3->addItem(range);
}

// ---- tick boxes and calendars ---------------------------------------------------

bool CouponRules::Ticked(int n) { return !TickPicture(n, true)->isHidden(); }

// The pictures' visibility is the only record of a tick. Ticked asks isHidden, which in Qt tells
// whether the widget itself was hidden; isVisible would also be false whenever the window is not
// up.
void CouponRules::TickBox_Click(int n) {
    // Read before either picture changes: once the first is switched, Ticked would give the
    // opposite answer and the second would be set wrongly.
    const bool ticked = Ticked(n);
    TickPicture(n, true)->setVisible(!ticked);
    TickPicture(n, false)->setVisible(ticked);
}

void CouponRules::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    ToggleMonthView(MonthView1);
}

void CouponRules::ImgCom5_Click() {
    PressButtonPause(ImgCom5, ClkImgCom5);
    ToggleMonthView(MonthView2);
}

// Concerns the date box alone. No range enters List2 until Add is pressed.
void CouponRules::MonthView1_DateClick() { TakeCalendarDate(MonthView1, Text6); }
void CouponRules::MonthView2_DateClick() { TakeCalendarDate(MonthView2, Text1); }

// ---- Clear All, Update, Back ------------------------------------------------------

void CouponRules::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    // Only the screen is emptied here. Update calls this handler too, after its rows are written.
    for (QListWidget* list : {List1.get(), List2.get(), List3.get(), List4.get(), List5.get()}) list->clear();
    const QString today = DateText(Now().date());
    Text6->setText(today);
    Text1->setText(today);
    for (QLineEdit* box : {Text2.get(), Text7.get(), Text9.get(), Text8.get()}) box->setText(QStringLiteral("00"));
    // Sets both pictures outright. TickBox_Click would not do, since it reverses a box and would
    // tick those that were clear.
    for (int n = 1; n <= kTickBoxes; ++n) {
        TickPicture(n, true)->hide();
        TickPicture(n, false)->show();
    }
}

void CouponRules::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    // Without this test an empty list would write nothing and still clear the rules just entered.
    if (List1->count() == 0) {
        ShowError(Tr(QStringLiteral("Please add a coupon in the List of Coupons"), QStringLiteral("P2.PAAC")));
        return;
    }
    QStringList days;
    // Days have no list of their own: they are gathered from the boxes in week order, under the
    // English names.
    for (int d = 0; d < 7; ++d)
        if (Ticked(kFirstDayBox + d)) days << QLatin1String(kDays[d]);
    // Gathered once and given alike to each coupon. A list left empty counts too: it removes the
    // coupons' stored rules of that kind, so an Update with nothing but coupons listed strips them
    // of all their rules.
    const QStringList classes = Entries(List4), dates = Entries(List2), items = Entries(List5),
                      times = Entries(List3);
    // Every listed coupon gets the screen's rules, or none does.
    auto rules = OpenCouponClass();
    // Opened by way of CouponClass, but this one database takes the statements for all five rule
    // tables, which lets a single transaction cover them.
    Database& db = rules.db();
    InOneTransaction(db, [&] {
        for (const QString& entry : Entries(List1)) {
            const QString coupon = entry.trimmed();
            // Each coupon costs five deletions and one insertion for each value. Two coupons with
            // three classes and two days make 10 deletions and 2 * (3 + 2) = 10 insertions.
            RewriteRules(db, kClassRules, coupon, classes);
            RewriteRules(db, kDateRules, coupon, dates);
            RewriteRules(db, kDayRules, coupon, days);
            RewriteRules(db, kItemRules, coupon, items);
            RewriteRules(db, kTimeRules, coupon, times);
        }
    });
    rules.Close();
    // Must come after the transaction, which still reads the coupons from List1. It leaves the
    // screen empty for the next set.
    ImgCom3_Click();
}

void CouponRules::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    // Goes without asking. Whatever was entered since the last Update has not been stored.
    Unload();
}

}  // namespace qv
