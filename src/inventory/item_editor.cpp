// The item editor's screen: its design and load, the class, supplier and
// sub-menu lists, the check boxes, the price boxes and the item lookup.
// Its saving buttons are in item_editor_saving.cpp, the rest of its buttons
// in item_editor_buttons.cpp.

#include "inventory/item_editor.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "platform/clock.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/keyboard_target.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "platform/text.h"
#include "inventory/price_rules.h"
#include "ui/caption_box.h"
#include "ui/caption_fitting.h"
#include "ui/phrases.h"
#include "ui/sorted_lists.h"
#include "mainscreen/access_rights.h"
#include "mainscreen/main_screen.h"
#include "sale/item_number_completion.h"
#include "ui/type_ahead.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");
const QColor kGround = VbColor(0x00F4ECE5);
// Compared with what KeyOf makes of the class box, so it has to stay written in the form KeyOf
// returns. A class equal to it turns on the modifier section when the item number or class box
// loses the focus.
const QString kModifier = QStringLiteral("MODIFIER");

// Layout, in twips: one row of boxes every 480; a left column of item
// fields and a right one of supplier and tax fields.
constexpr int kRow = 480;
constexpr int kTop = 120;
constexpr int kLeftLabel = 60, kLeftLabelWidth = 2400, kLeftBox = 2520, kLeftBoxWidth = 2040;
// The two columns share the width without touching: left boxes end at 2520 + 2040 = 4560 and right
// labels begin at 4680. The right boxes end at 6960 + 2595 = 9555, the edge the description box
// and the modifier section also keep to.
constexpr int kRightLabel = 4680, kRightLabelWidth = 2160, kRightBox = 6960, kRightBoxWidth = 2595;
constexpr int kBoxHeight = 315;
// Row 9, for instance, starts at 120 + 9 * 480 = 4440, and its box ends at 4755, which leaves 165
// before row 10. The last row in use is 12, at 5880; a further row would run into the buttons,
// whose top is 6600.
int RowTop(int row) { return kTop + row * kRow; }

// The parent widget owns the box and deletes it, so callers keep the pointer without freeing it.
// The text given here is set before ConnectHandlers has run, so it starts none of the screen's
// handlers.
QLineEdit* MakeBox(QWidget* parent, int left, int row, int width, const QString& text = QString()) {
    auto* box = new QLineEdit(text, parent);
    Place(box, left, RowTop(row), width, kBoxHeight);
    box->setFont(ScreenFont(kTahoma, 9.75, true));
    SetBackColor(box, VbColor(0x00C0C0C0));
    SetForeColor(box, Qt::black);
    return box;
}

// An editable combo box that offers stored names and still accepts a new one. Qt's own completer
// and automatic insertion are both off because ComboTypeAhead does the completing; with both at
// work, each would rewrite what the other had put in the box.
QComboBox* MakeCombo(QWidget* parent, int left, int row, int width, const QString& text) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // The box completes from its list itself, and a typed name joins the
    // list only once it is stored.
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFont(ScreenFont(kTahoma, 9.75, true));
    Place(box, left, RowTop(row), width, kBoxHeight + 30);
    box->setEditText(text);
    box->lineEdit()->setCursorPosition(0);  // a prompt shows from its beginning
    return box;
}

ClickLabel* MakeFieldLabel(QWidget* parent, const QString& text, int left, int row, int width) {
    ClickLabel* l = MakeLabel(parent, text, left, RowTop(row), width, kBoxHeight, ScreenFont(kTahoma, 8.25, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// Both sides go through KeyOf, so two names count as the same here under the same rule that the
// MODIFIER test uses.
bool Matches(const QString& a, const QString& b) { return KeyOf(a) == KeyOf(b); }

}  // namespace

// The prompt doubles as the mark of an unchosen class: LoadClassTaxes compares the box with this
// text and looks nothing up while they are equal. BuildFields writes the same English words as a
// literal, and the two must stay identical, or the prompt would be looked up as a class name.
QString Form2::ClassPrompt() {
    return LanguageIsEnglish() ? QStringLiteral("Select or create a new class")
                               : Phrase(QStringLiteral("S.SOC")) + QLatin1Char(' ') + Phrase(QStringLiteral("C.Class"));
}

// Works as ClassPrompt does, for the supplier box: LoadSupplier takes this text to mean that no
// supplier is chosen, so it must match the English literal in BuildFields.
QString Form2::SupplierPrompt() {
    return LanguageIsEnglish()
               ? QStringLiteral("Select or create a new supplier")
               : Phrase(QStringLiteral("S.SOC")) + QLatin1Char(' ') + Phrase(QStringLiteral("S.supplier"));
}

QString Form2::MenuPrompt() {
    return Tr(QStringLiteral("Select menu(s) that apply to this modifier"), QStringLiteral("S.SMTA"));
}

QString Form2::DescriptionPrompt() {
    return Tr(QStringLiteral("Description to show on screen and receipt"), QStringLiteral("DtoE.DTS"));
}

// ---- opening ----------------------------------------------------------------

bool Form2::OpenEmpty() {
    // The right is checked before Load, so an employee who lacks it gets no form at all; false
    // tells the caller that nothing was opened.
    if (!CheckEmployeeRight(QStringLiteral("pass10"))) return false;
    Load();
    Show();
    return true;
}

bool Form2::OpenForNewItem(const QString& itemNumber) {
    if (!CheckEmployeeRight(QStringLiteral("pass10"))) return false;
    Load();
    // Written as code writes: the number the cashier typed is the new
    // item's, not the beginning of another one to complete.
    SetBox(Text1, itemNumber);
    Show();
    // The focus passes through the number box on its way to the description, so that
    // Text1_LostFocus runs as it does when a cashier leaves the box. If the number turns out to be
    // stored already, that handler loads the item and the screen changes from adding to updating.
    Text1->setFocus();
    Text2->setFocus();
    return true;
}

// ---- design -------------------------------------------------------------------

void Form2::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, kGround);
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    // Fields and buttons come before ConnectHandlers, which uses the controls that these two
    // create. Connecting last also keeps the design texts from being taken for typing.
    BuildFields();
    BuildButtons();
    ConnectHandlers();
}

void Form2::BuildFields() {
    QWidget* w = Window();
    // From the left box to the right edge of the right column: 6960 + 2595 - 2520 = 7035 twips, so
    // the description spans both columns.
    const int descriptionWidth = kRightBox + kRightBoxWidth - kLeftBox;

    Label2 = MakeFieldLabel(w, QStringLiteral("Item #"), kLeftLabel, 0, kLeftLabelWidth);
    Text1 = MakeBox(w, kLeftBox, 0, kLeftBoxWidth);
    Label3 = MakeFieldLabel(w, QStringLiteral("Item Description"), kLeftLabel, 1, kLeftLabelWidth);
    Text2 = MakeBox(w, kLeftBox, 1, descriptionWidth, QStringLiteral("Description to show on screen and receipt"));
    Text2->setMaxLength(32767);

    // The item's own fields, left.
    Label4 = MakeFieldLabel(w, QStringLiteral("Supply Price"), kLeftLabel, 2, kLeftLabelWidth);
    Text3 = MakeBox(w, kLeftBox, 2, kLeftBoxWidth);
    Label15 = MakeFieldLabel(w, QStringLiteral("Markup (%)"), kLeftLabel, 3, kLeftLabelWidth);
    Text14 = MakeBox(w, kLeftBox, 3, kLeftBoxWidth);
    Label24 = MakeFieldLabel(w, QStringLiteral("Final Price"), kLeftLabel, 4, kLeftLabelWidth);
    Text19 = MakeBox(w, kLeftBox, 4, kLeftBoxWidth);
    Label5 = MakeFieldLabel(w, QStringLiteral("Oldest Piece's Supply Date"), kLeftLabel, 5, kLeftLabelWidth);
    Text4 = MakeBox(w, kLeftBox, 5, kLeftBoxWidth);
    Label22 = MakeFieldLabel(w, QStringLiteral("Today's Date:"), kLeftLabel, 6, kLeftLabelWidth);
    Label21 = MakeLabel(w, QString(), kLeftBox, RowTop(6), kLeftBoxWidth, kBoxHeight, ScreenFont(kTahoma, 8.25, true));
    Label21->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetForeColor(Label21, VbColor(0x00C00000));
    Label21->setCursor(Qt::PointingHandCursor);
    Label21->setToolTip(QStringLiteral("Click here to apply this date on the field to the left"));
    Label6 = MakeFieldLabel(w, QStringLiteral("Product Class"), kLeftLabel, 7, kLeftLabelWidth);
    Combo1 = MakeCombo(w, kLeftBox, 7, kLeftBoxWidth, QStringLiteral("Select or create a new class"));

    // A check box on this screen is two pictures in the same place, and the state is whichever one
    // shows. There is no separate flag, so code that changes the state has to hide one picture and
    // show the other.
    const auto track = MakePictureCheckBox(w, 1800, RowTop(8) + 30, 255, 255);
    ImgChk1 = track.on;
    ImgUnChk1 = track.off;
    Label28 = MakeLabel(w, QStringLiteral("Do not track Quantity"), 2130, RowTop(8), 2400, kBoxHeight,
                        ScreenFont(kTahoma, 8.25, true));
    Label28->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label12 = MakeFieldLabel(w, QStringLiteral("Quantity to Add"), kLeftLabel, 9, kLeftLabelWidth);
    Text11 = MakeBox(w, kLeftBox, 9, kLeftBoxWidth);
    Label20 = MakeFieldLabel(w, QStringLiteral("Existing Quantity"), kLeftLabel, 10, kLeftLabelWidth);
    Text13 = MakeBox(w, kLeftBox, 10, kLeftBoxWidth);
    Text13->setReadOnly(true);
    Text13->setFocusPolicy(Qt::ClickFocus);  // skipped by the Tab key

    const auto alert = MakePictureCheckBox(w, kLeftLabel + 60, RowTop(11) + 30, 255, 255);
    ImgChk2 = alert.on;
    ImgUnChk2 = alert.off;
    Label27 = MakeFieldLabel(w, QStringLiteral("Low Stock Alert on"), kLeftLabel + 360, 11, kLeftLabelWidth - 360);
    Text20 = MakeBox(w, kLeftBox, 11, 720, QStringLiteral("0"));
    Label25 = MakeLabel(w, QStringLiteral("items"), kLeftBox + 840, RowTop(11), 1080, kBoxHeight,
                        ScreenFont(kTahoma, 8.25, true));
    Label25->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const auto weigh = MakePictureCheckBox(w, 1800, RowTop(12) + 30, 255, 255);
    ImgChk4 = weigh.on;
    ImgUnChk4 = weigh.off;
    Label47 = MakeLabel(w, QStringLiteral("Needs to be Weighed"), 2130, RowTop(12), 2400, kBoxHeight,
                        ScreenFont(kTahoma, 8.25, true));
    Label47->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Supplier, taxes and commission, right.
    Label13 = MakeFieldLabel(w, QStringLiteral("Invoice Path"), kRightLabel, 2, kRightLabelWidth);
    Text12 = MakeBox(w, kRightBox, 2, kRightBoxWidth, QStringLiteral("none"));
    Label9 = MakeFieldLabel(w, QStringLiteral("Supplier Name"), kRightLabel, 3, kRightLabelWidth);
    Combo2 = MakeCombo(w, kRightBox, 3, kRightBoxWidth, QStringLiteral("Select or create a new supplier"));
    Label16 = MakeFieldLabel(w, QStringLiteral("Tax (%)"), kRightLabel, 4, kRightLabelWidth);
    Text15 = MakeBox(w, kRightBox, 4, kRightBoxWidth);
    Label7 = MakeFieldLabel(w, QStringLiteral("Tax (%)"), kRightLabel, 5, kRightLabelWidth);
    Text5 = MakeBox(w, kRightBox, 5, kRightBoxWidth);
    // The second tax stays hidden until Form_Load learns from the tax captions whether it is in
    // use. Its caption here is a placeholder that Form_Load replaces.
    Label7->hide();
    Text5->hide();
    Label1 = MakeFieldLabel(w, QStringLiteral("Commission (%)"), kRightLabel, 6, kRightLabelWidth);
    Text8 = MakeBox(w, kRightBox, 6, kRightBoxWidth);
    Label17 = MakeFieldLabel(w, QStringLiteral("Supplier Web"), kRightLabel, 7, kRightLabelWidth);
    Text16 = MakeBox(w, kRightBox, 7, kRightBoxWidth, QStringLiteral("none"));
    Label18 = MakeFieldLabel(w, QStringLiteral("Supplier Phone#"), kRightLabel, 8, kRightLabelWidth);
    Text17 = MakeBox(w, kRightBox, 8, kRightBoxWidth, QStringLiteral("888-888-8888"));
    Label19 = MakeFieldLabel(w, QStringLiteral("Comments about Supplier"), kRightLabel, 9, kRightLabelWidth);
    Text18 = MakeBox(w, kRightBox, 9, kRightBoxWidth, QStringLiteral("none"));

    // The modifier section.
    Combo3 = MakeCombo(w, kRightLabel + 240, 10, kRightBox + kRightBoxWidth - kRightLabel - 240,
                       QStringLiteral("Select menu(s) that apply to this modifier"));
    // Holds the menus chosen for a modifier. The list and Combo3 start hidden and are shown
    // together by ShowModifierSection; Combo3_Click adds and removes the entries.
    List1 = new QListWidget(w);
    Place(List1, kRightLabel + 240, RowTop(11), kRightBox + kRightBoxWidth - kRightLabel - 240, 2 * kRow - 60);
    List1->setFont(ScreenFont(kTahoma, 8.25, true));
    List1->setFocusPolicy(Qt::ClickFocus);
    Combo3->hide();
    List1->hide();

    // The calendar lies over the right column, from row 2 at 1080 down to 4320, which covers the
    // boxes of rows 2 to 8. It is created after them because Qt stacks later siblings on top;
    // created earlier, it would open behind the boxes.
    MonthView1 = new QCalendarWidget(w);
    Place(MonthView1, kRightLabel + 240, RowTop(2), 4590, 3240);
    MonthView1->setFont(ScreenFont(kTahoma, 8.25));
    MonthView1->hide();

    ASF = MakeLabel(w, QStringLiteral("ASF"), 9000, 8880, 375, 255, ScreenFont(kTahoma, 8.25));
    ASF->hide();

    // The order of the Tab key.
    SetTabOrder({Text1,  Text2,  Text3, Text14, Text19, Text4,  Combo1, Text11, Text20, Text12,
                 Combo2, Text15, Text5, Text8,  Text16, Text17, Text18, List1,  Combo3});
}

void Form2::BuildButtons() {
    QWidget* w = Window();
    // One entry per button: where to store its normal picture, pressed picture and caption, then
    // its text and its place in the grid. The pointers lead to the form's own members, so the loop
    // below fills them directly.
    struct ButtonDesign {
        Ctl<ClickLabel>* normal;
        Ctl<ClickLabel>* pressed;
        Ctl<ClickLabel>* caption;
        const char* text;
        int column, row;
    };
    const ButtonDesign buttons[] = {
        {&ImgCom2, &ClkImgCom2, &Label37, "Add", 0, 0},
        {&ImgCom4, &ClkImgCom4, &Label36, "Update", 1, 0},
        {&ImgCom5, &ClkImgCom5, &Label38, "Delete", 2, 0},
        {&ImgCom10, &ClkImgCom10, &Label29, "Edit Item ID", 3, 0},
        {&ImgCom6, &ClkImgCom6, &Label34, "Print Label(s)", 4, 0},
        {&ImgCom3, &ClkImgCom3, &Label35, "Clear All", 5, 0},
        {&ImgCom11, &ClkImgCom11, &Label32, "Add a Service", 0, 1},
        {&ImgCom9, &ClkImgCom9, &Label8, "Add a Modifier", 1, 1},
        {&ImgCom8, &ClkImgCom8, &Label30, "Calendar", 2, 1},
        {&ImgCom7, &ClkImgCom7, &Label33, " Markup Calculator", 3, 1},
        {&ImgCom1, &ClkImgCom1, &Label39, " Main Menu", 5, 1},
    };
    // The pitch is the button size plus a gap of 120 both ways. Column 5 starts at 120 + 5 * 1575
    // = 7995 and ends at 9450, within the right edge of the fields; row 1 starts at 6600 + 1215 =
    // 7815. Column 4 of the second row is left empty.
    constexpr int kButtonTop = 6600, kButtonWidth = 1455, kButtonHeight = 1095, kPitchX = 1575, kPitchY = 1215;
    for (const ButtonDesign& s : buttons) {
        const int left = 120 + s.column * kPitchX, top = kButtonTop + s.row * kPitchY;
        const PictureButton b = MakePictureButton(w, left, top, kButtonWidth, kButtonHeight);
        *s.normal = b.normal;
        *s.pressed = b.pressed;
        *s.caption = MakeCaption(w, QString::fromLatin1(s.text), left + 90, top + 180, kButtonWidth - 180,
                                 kButtonHeight - 360, b.normal);
    }
    // Shown once an item is looked up.
    for (QWidget* c : {ImgCom10.get(), Label29.get(), ImgCom4.get(), Label36.get(), ImgCom6.get(), Label34.get()})
        c->hide();
}

// Boxes whose text influences others get a change handler, and those handlers return while
// Writing() is true. A new change handler needs the same test, or it will take the screen's own
// writes for typing.
void Form2::ConnectHandlers() {
    OnChange(Text1, [this] { Text1_Change(); });
    OnKeyPress(Text1, [this](int& k) { Text1_KeyPress(k); });
    WhenFocusLeaves(Text1, &Form2::Text1_LostFocus);
    OnChange(Text3, [this] { Text3_Change(); });
    OnChange(Text14, [this] { Text14_Change(); });
    OnChange(Text19, [this] { Text19_Change(); });

    OnChange(Combo1, [this] { Combo1_Change(); });
    OnKeyPress(Combo1, [this](int& k) { Combo1_KeyPress(k); });
    WhenFocusLeaves(Combo1, &Form2::Combo1_LostFocus);
    // QComboBox sends activated when the user picks an entry, not when code changes the text or
    // the items. Filling the lists or showing a stored row therefore does not run Combo1_Click.
    QObject::connect(Combo1.get(), &QComboBox::activated, Combo1.get(),
                     [this] { RunHandler([this] { Combo1_Click(); }); });
    OnChange(Combo2, [this] { Combo2_Change(); });
    OnKeyPress(Combo2, [this](int& k) { Combo2_KeyPress(k); });
    WhenFocusLeaves(Combo2, &Form2::Combo2_LostFocus);
    QObject::connect(Combo2.get(), &QComboBox::activated, Combo2.get(),
                     [this] { RunHandler([this] { Combo2_Click(); }); });
    QObject::connect(Combo3.get(), &QComboBox::activated, Combo3.get(),
                     [this] { RunHandler([this] { Combo3_Click(); }); });

    // Every box makes itself the on-screen keyboards' target; those that
    // hold a prompt or a default select it, so that typing replaces it.
    for (QLineEdit* box : {Text1.get(), Text2.get(), Text3.get(), Text4.get(), Text5.get(), Text8.get(), Text11.get(),
                           Text12.get(), Text13.get(), Text14.get(), Text15.get(), Text16.get(), Text17.get(),
                           Text18.get(), Text19.get(), Text20.get()}) {
        const bool selects = box == Text2.get() || box == Text12.get() || box == Text16.get() || box == Text17.get() ||
                             box == Text18.get() || box == Text20.get();
        // The box and its flag are captured by value because the handler runs long after the loop
        // variables are gone.
        OnGotFocus(box, [box, selects] {
            KeyboardTarget = box;
            if (selects) box->setSelection(0, int(box->text().size()));
        });
    }
    MakeKeyboardTargets({Combo1, Combo2});

    OnClick(ImgChk1, [this] { ImgChk1_Click(); });
    OnClick(ImgUnChk1, [this] { ImgUnChk1_Click(); });
    OnClick(ImgChk2, [this] { ImgChk2_Click(); });
    OnClick(ImgUnChk2, [this] { ImgUnChk2_Click(); });
    OnClick(ImgChk4, [this] { ImgChk4_Click(); });
    OnClick(ImgUnChk4, [this] { ImgUnChk4_Click(); });
    OnClick(Label21, [this] { Label21_Click(); });
    QObject::connect(MonthView1.get(), &QCalendarWidget::clicked, MonthView1.get(),
                     [this] { RunHandler([this] { MonthView1_DateClick(); }); });

    OnClick(ImgCom1, [this] { ImgCom1_Click(); });
    OnClick(ImgCom2, [this] { ImgCom2_Click(); });
    OnClick(ImgCom3, [this] { ImgCom3_Click(); });
    OnClick(ImgCom4, [this] { ImgCom4_Click(); });
    OnClick(ImgCom5, [this] { ImgCom5_Click(); });
    OnClick(ImgCom6, [this] { ImgCom6_Click(); });
    OnClick(ImgCom7, [this] { ImgCom7_Click(); });
    OnClick(ImgCom8, [this] { ImgCom8_Click(); });
    OnClick(ImgCom9, [this] { ImgCom9_Click(); });
    OnClick(ImgCom10, [this] { ImgCom10_Click(); });
    OnClick(ImgCom11, [this] { ImgCom11_Click(); });
}

// Takes a member function pointer so that the three boxes with work to do on leaving can share one
// way of binding the handler to this form.
void Form2::WhenFocusLeaves(QWidget* box, void (Form2::*handler)()) {
    OnFocusLeft(box, [this, handler] { (this->*handler)(); });
}

// ---- load -------------------------------------------------------------------

void Form2::Form_Load() {
    // Each load starts with no write in progress and no remembered row. A count left above zero
    // would silence the change handlers, and an old row would stand for an item that is not on the
    // screen.
    writing_ = 0;
    loaded_.Clear();
    CenterForm(*this);
    // For other languages this replaces the prompts in the boxes as well as the captions. In
    // English the texts given by BuildFields stand, which is why they have to equal the prompt
    // functions.
    if (!LanguageIsEnglish()) TranslateCaptions();
    // The prompts of the boxes show whole, or cut with an ellipsis, while
    // the boxes hold them.
    KeepPromptInBox(Text2, DescriptionPrompt());
    KeepPromptInBox(Combo1, ClassPrompt());
    KeepPromptInBox(Combo2, SupplierPrompt());
    KeepPromptInBox(Combo3, MenuPrompt());
    for (QWidget* c : {ImgCom4.get(), ClkImgCom4.get(), Label36.get(), ImgCom6.get(), ClkImgCom6.get(), Label34.get()})
        c->hide();
    const QString today = ShortDate(Now().date());
    Label21->setText(today);
    // A new item starts with today as its supply date. The date is written to the box, the label
    // beside it and the calendar, so the three agree when the screen opens.
    SetBox(Text4, today);
    MonthView1->setSelectedDate(Now().date());
    FillClassAndSupplierLists();
    FillMenuList();

    const TaxCaptions taxes = ShownTaxCaptions();
    Label16->setText(taxes.tax1 + QStringLiteral(" (%)"));
    Label7->setText(taxes.tax2 + QStringLiteral(" (%)"));
    const bool secondTax = taxes.secondTaxShown;
    Label7->setVisible(secondTax);
    Text5->setVisible(secondTax);
    // The hidden box gets a plain 0 instead of staying blank. LoadClassTaxes skips Text5 while it
    // is hidden, so a class lookup does not overwrite this value.
    if (!secondTax) SetBox(Text5, QStringLiteral("0"));
}

// Replaces the design's English texts. Text2 and the combo boxes go through SetBox and SetCombo,
// so that a prompt placed in them does not start type-ahead.
void Form2::TranslateCaptions() {
    const auto p = [](const char* key) { return Phrase(QString::fromLatin1(key)); };
    Label2->setText(p("I.ItemID"));
    Label3->setText(p("I.itemdescription"));
    Label4->setText(p("S.supplyprice"));
    Label15->setText(p("KtoN.markup") + QStringLiteral(" (%)"));
    Label24->setText(p("FtoH.FP"));
    Label5->setText(p("O.OPSD"));
    Label22->setText(p("TitoT.TD2"));
    Label6->setText(p("PmtoR.Productclass"));
    Label28->setText(p("DtoE.DNTQ"));
    Label12->setText(p("PmtoR.QTA"));
    Label20->setText(p("DtoE.Existing"));
    Label27->setText(p("KtoN.lsa"));
    Label25->setText(p("I.items"));
    Label13->setText(p("I.invoicepath"));
    Label9->setText(p("S.supplierName"));
    Label1->setText(p("C.Commission") + QStringLiteral(" (%)"));
    Label17->setText(p("S.supplierweb"));
    Label18->setText(p("S.supplierphone"));
    Label19->setText(p("C.CommentsSupplier"));
    SetBox(Text2, DescriptionPrompt());
    SetCombo(Combo1, ClassPrompt());
    SetCombo(Combo2, SupplierPrompt());
    SetCombo(Combo3, MenuPrompt());
    Label29->setText(p("DtoE.EditItem"));
    Label30->setText(p("C.Calendar"));
    Label8->setText(p("AtoB.AddaModifier"));
    Label32->setText(p("AtoB.AddaService"));
    Label33->setText(p("KtoN.markupCalculator"));
    Label34->setText(p("PmtoR.PrintLabel"));
    Label35->setText(p("C.ClearAll"));
    Label36->setText(p("UtoZ.Update"));
    Label37->setText(p("AtoB.Add"));
    Label38->setText(p("DtoE.Delete"));
    Label39->setText(p("KtoN.MainMenu"));
    Label47->setText(p("N2.NTBW"));
    // Fitting comes after the texts above are set, since it is the translated wording that has to
    // fit. Label16, Label7 and Label21 are not in the list because Form_Load writes them
    // afterwards, from the tax captions and the clock.
    for (QLabel* l :
         {Label2.get(),  Label3.get(),  Label4.get(),  Label15.get(), Label24.get(), Label5.get(),  Label22.get(),
          Label6.get(),  Label28.get(), Label12.get(), Label20.get(), Label27.get(), Label25.get(), Label13.get(),
          Label9.get(),  Label1.get(),  Label17.get(), Label18.get(), Label19.get(), Label29.get(), Label30.get(),
          Label8.get(),  Label32.get(), Label33.get(), Label34.get(), Label35.get(), Label36.get(), Label37.get(),
          Label38.get(), Label39.get(), Label47.get()})
        FitCaption(l);
}

// Each table is read to its end and closed before the boxes are touched; rows with a null name are
// passed over.
void Form2::FillClassAndSupplierLists() {
    QStringList classes, suppliers;
    {
        auto t = OpenMarkup();
        for (; !t->Eof(); t->MoveNext())
            if (!t->IsNull(QStringLiteral("Class"))) classes << t->Text(QStringLiteral("Class"));
        t.Close();
    }
    {
        auto t = OpenSupplier();
        for (; !t->Eof(); t->MoveNext())
            if (!t->IsNull(QStringLiteral("supplierid"))) suppliers << t->Text(QStringLiteral("supplierid"));
        t.Close();
    }
    // Putting items into an editable combo box can change its text. The raised count keeps
    // Combo1_Change and Combo2_Change from treating that as typing.
    ++writing_;
    SetSortedItems(Combo1, classes);
    SetSortedItems(Combo2, suppliers);
    --writing_;
}

// Collects the names given to the eight buttons of each sub-menu row, for the user to attach a
// modifier to.
void Form2::FillMenuList() {
    QStringList names;
    auto t = OpenSubMenuButtons();
    for (; !t->Eof(); t->MoveNext()) {
        for (int n = 1; n <= 8; ++n) {
            const QString field = QStringLiteral("button%1").arg(n);
            if (t->IsNull(field)) continue;
            const QString name = t->Text(field);
            // A button still called by its own position has not been named and is left out: "Sub
            // Menu 3" in button3 is skipped, while the same words in button5 would be kept.
            if (name != QStringLiteral("Sub Menu %1").arg(n)) names << name;
        }
    }
    t.Close();
    ++writing_;
    SetSortedItems(Combo3, names);
    --writing_;
}

// ---- writing boxes from code --------------------------------------------------

void Form2::SetBox(QLineEdit* box, const QString& text) {
    ++writing_;
    box->setText(text);
    --writing_;
}

// The same guard as SetBox, for the text of a combo box. The cursor goes to the start so that a
// long name shows its beginning; a caller that wants a selection has to make it after this call.
void Form2::SetCombo(QComboBox* box, const QString& text) {
    ++writing_;
    box->setEditText(text);
    box->lineEdit()->setCursorPosition(0);
    --writing_;
}

// ---- item number: type-ahead, Enter and leaving the box --------------------------

void Form2::Text1_Change() {
    if (Writing() || !AutoCompleteArmed) return;
    AutoCompleteArmed = false;
    const QString text = Text1->text();
    if (const auto tail = ItemNumberCompletion(text); tail && !tail->isEmpty()) {
        SetBox(Text1, text + *tail);
        Text1->setSelection(int(text.size()), int(tail->size()));
    }
    if (AutoCompleteEnabled) AutoCompleteArmed = true;
}

// A box that is blank when the handler runs gets no arming, no lookup and no price.
void Form2::Text1_KeyPress(int& keyAscii) {
    if (TrimSpaces(Text1->text()).isEmpty()) return;
    ArmTypeAhead(Text1->text(), keyAscii);
    // Enter looks the item up but passes false, so the number stays as it was typed. Leaving the
    // box passes true, and the stored number then replaces the typed one.
    if (keyAscii == 13 && !Text1->text().isEmpty()) LookUpItem(false);
    ShowFinalPrice();
}

// Type-ahead is off while the number is looked up and possibly rewritten. If the item is not
// found, the boxes keep their contents, and the price is still worked out from them.
void Form2::Text1_LostFocus() {
    AutoCompleteArmed = false;
    if (!Text1->text().isEmpty()) LookUpItem(true);
    ShowFinalPrice();
    if (AutoCompleteEnabled) AutoCompleteArmed = true;
    // Must follow the lookup, because ShowItemRow may just have put the item's class into Combo1.
    // Asked earlier, the test would judge the class of what stood there before.
    if (KeyOf(Combo1->currentText()) == kModifier) RefreshModifierMenus();
}

// The columns whose values LookUpItem remembers in loaded_. Stock is absent although ReadItemRow
// reads it: it is shown as the existing quantity in a read-only box, not edited as a value. A
// column that becomes editable here belongs in this list too.
const QStringList& Form2::EditedColumns() {
    static const QStringList columns = {
        QStringLiteral("ItemID"),     QStringLiteral("itemdescription"), QStringLiteral("supplyprice"),
        QStringLiteral("datesupplied"), QStringLiteral("Class"),         QStringLiteral("supplierid"),
        QStringLiteral("invoicepath"), QStringLiteral("lsan"),           QStringLiteral("markup"),
        QStringLiteral("comm"),        QStringLiteral("lsa"),            QStringLiteral("dtq"),
        QStringLiteral("weighed")};
    return columns;
}

// Finds the item by the number in Text1 and puts the screen into update mode. When there is no
// such item it returns false before touching loaded_, the boxes or the buttons, so a new number
// can go on being filled in.
bool Form2::LookUpItem(bool takeStoredNumber) {
    ItemRow row;
    {
        auto t = OpenInventory();
        if (!t->FindFirstKey(QStringLiteral("ItemID"), Text1->text())) {
            t.Close();
            return false;
        }
        // What the editor shows and writes, as read: Update writes this row
        // only while it still reads so.
        loaded_.Clear();
        loaded_.TakeRow(t.rs(), EditedColumns());
        row = ReadItemRow(t.rs());
        t.Close();
    }
    // The row has been copied out and the inventory table closed by now, since showing it opens
    // the markup and supplier tables in turn.
    ShowItemRow(row, takeStoredNumber);
    SetItemLoadedMode(true);
    return true;
}

// The values fill ItemRow by position, so their order has to follow its declaration. Two texts
// swapped here would still compile and would land in each other's boxes.
Form2::ItemRow Form2::ReadItemRow(const Recordset& rs) {
    const auto f = [&rs](const char* field) { return StoredText(rs.Value(QString::fromLatin1(field))); };
    return {f("ItemID"),
            f("itemdescription"),
            f("supplyprice"),
            f("datesupplied"),
            f("Class"),
            f("supplierid"),
            f("invoicepath"),
            f("stock"),
            f("lsan"),
            f("markup"),
            f("comm"),
            rs.YesNo(QStringLiteral("lsa")),
            rs.YesNo(QStringLiteral("dtq")),
            rs.YesNo(QStringLiteral("weighed"))};
}

// Writes the whole row under one raised count. Without it, setting Text3 would run Text3_Change
// and clear the markup and final price, and the class and supplier names would set off type-ahead.
void Form2::ShowItemRow(const ItemRow& row, bool takeStoredNumber) {
    ++writing_;
    if (takeStoredNumber) Text1->setText(row.id);
    ShowFromStart(Text2, row.description);
    Text3->setText(row.supply);
    Text4->setText(row.date);
    Combo1->setEditText(row.className);
    Combo2->setEditText(row.supplier);
    ImgChk2->setVisible(row.lsa);
    ImgUnChk2->setVisible(!row.lsa);
    ImgChk1->setVisible(row.dtq);
    ImgUnChk1->setVisible(!row.dtq);
    ShowQuantityGroup(!row.dtq);
    if (row.dtq) ImgChk2->hide();
    Text12->setText(row.invoice);
    Text13->setText(row.stock);
    Text20->setText(row.lsan);
    Text14->setText(row.markup);
    // Nothing can be marked up from a supply price of zero, so the stored markup is turned into a
    // final price by FinalPrice(0, markup) and the markup box is left empty. An unreadable markup
    // counts as 0. The test reads Text3, which therefore has to be written first; Markup() does
    // the reverse step.
    if (ZeroSupply()) {
        Text19->setText(PriceText(FinalPrice(0, BoxNumber(row.markup).value_or(0))));
        Text14->clear();
    }
    Text8->setText(row.comm);
    ImgChk4->setVisible(row.weighed);
    ImgUnChk4->setVisible(!row.weighed);
    // The quantity to add starts at 0, apart from the stock shown in Text13, so looking an item up
    // does not by itself propose an addition.
    Text11->setText(QStringLiteral("0"));
    --writing_;
    // These read the class and supplier just written to the combo boxes and fill the tax and
    // supplier boxes from their own tables. They come after the writes for that reason and guard
    // their own through SetBox.
    LoadClassTaxes();
    LoadSupplier();
    ShowFinalPrice();
}

// Shows or hides what has no meaning for an item whose quantity is not tracked: both quantities
// and the low stock alert. After the user hides the group and brings it back, the alert returns
// unchecked.
void Form2::ShowQuantityGroup(bool shown) {
    for (QWidget* c : {static_cast<QWidget*>(Text11.get()), static_cast<QWidget*>(Text13.get()),
                       static_cast<QWidget*>(Label12.get()), static_cast<QWidget*>(Label20.get()),
                       static_cast<QWidget*>(ImgUnChk2.get()), static_cast<QWidget*>(Text20.get()),
                       static_cast<QWidget*>(Label25.get()), static_cast<QWidget*>(Label27.get())})
        c->setVisible(shown);
    if (!shown) ImgChk2->hide();
}

// Switches between adding and updating. Add shows only without a loaded item, while Update, Print
// Label(s) and Edit Item ID show only with one. The pressed pictures are hidden in both modes, so
// none is left over from a click.
void Form2::SetItemLoadedMode(bool loaded) {
    for (QWidget* c : {ImgCom2.get(), Label37.get()}) c->setVisible(!loaded);
    ClkImgCom2->hide();
    for (QWidget* c : {ImgCom4.get(), Label36.get(), ImgCom6.get(), Label34.get(), ImgCom10.get(), Label29.get()})
        c->setVisible(loaded);
    for (QWidget* c : {ClkImgCom4.get(), ClkImgCom6.get(), ClkImgCom10.get()}) c->hide();
    // The loaded row belongs to this number, so the box is locked while the item is on the screen;
    // typing another number over it would pair the new number with the old item's values.
    Text1->setReadOnly(loaded);
}

void Form2::ShowModifierSection(bool shown) {
    List1->setVisible(shown);
    Combo3->setVisible(shown);
}

// Fills the tax boxes from the class. An empty box or the prompt ends it early, and a class that
// is not stored yet leaves the taxes as they are, so those typed for a new class survive.
void Form2::LoadClassTaxes() {
    const QString name = Combo1->currentText();
    if (name.isEmpty() || name == ClassPrompt()) return;
    auto t = OpenMarkup();
    if (t->FindFirstKey(QStringLiteral("Class"), name)) {
        SetBox(Text15, StoredText(t->Value(QStringLiteral("tax"))));
        // isHidden tells whether the box itself was hidden. isVisible would also be false while
        // the window has not been shown yet, and the second tax would then be skipped.
        if (!Text5->isHidden()) SetBox(Text5, StoredText(t->Value(QStringLiteral("tax2"))));
    }
    t.Close();
}

// Follows the pattern of LoadClassTaxes: a name not found among the suppliers leaves the web,
// phone and comment boxes untouched, so details typed for a new supplier are kept.
void Form2::LoadSupplier() {
    const QString name = Combo2->currentText();
    if (name.isEmpty() || name == SupplierPrompt()) return;
    auto t = OpenSupplier();
    if (t->FindFirstKey(QStringLiteral("supplierid"), name)) {
        SetBox(Text16, StoredText(t->Value(QStringLiteral("supplierweb"))));
        SetBox(Text17, StoredText(t->Value(QStringLiteral("supplierservice"))));
        SetBox(Text18, StoredText(t->Value(QStringLiteral("Comments"))));
    }
    t.Close();
}

// Rebuilds the menu list for the modifier in Text1. It goes through the whole table and does not
// stop at the first match, because one modifier can have a row for each of its menus. The list is
// cleared first, so a repeated call does not double the entries.
void Form2::RefreshModifierMenus() {
    ShowModifierSection(true);
    List1->clear();
    auto t = OpenModifiers();
    for (; !t->Eof(); t->MoveNext())
        if (Matches(t->Text(QStringLiteral("modifier")), Text1->text()))
            List1->addItem(TrimSpaces(t->Text(QStringLiteral("Menu"))));
    t.Close();
    SetCombo(Combo3, MenuPrompt());
}

// ---- price boxes ------------------------------------------------------------------
// Typing a supply price clears the other two; typing a markup gives the
// final price; typing a final price gives the markup. Writes made here or by
// the screen's own code run none of these.

void Form2::ShowFinalPrice() {
    // Does its work only when both boxes hold numbers; otherwise the final price stays as it is.
    // That is why it can be called after any key or lookup without wiping a price.
    const auto supply = BoxNumber(Text3->text());
    const auto markup = BoxNumber(Text14->text());
    if (supply && markup) SetBox(Text19, PriceText(FinalPrice(*supply, *markup)));
}

void Form2::Text3_Change() {
    if (Writing()) return;
    SetBox(Text14, QString());
    SetBox(Text19, QString());
}

void Form2::Text14_Change() {
    if (Writing()) return;
    ShowFinalPrice();
}

void Form2::Text19_Change() {
    if (Writing()) return;
    const auto supply = BoxNumber(Text3->text());
    const auto price = BoxNumber(Text19->text());
    // With a supply price of zero the markup box is emptied, and the typed price alone carries the
    // value. Markup() works the figure out from it when asked.
    if (supply && price) SetBox(Text14, ZeroSupply() ? QString() : PriceText(MarkupFor(*supply, *price)));
}

// True only for a number equal to zero. A box that BoxNumber cannot read gives false, so a missing
// supply price is not taken for a free item.
bool Form2::ZeroSupply() const {
    const std::optional<double> supply = BoxNumber(Text3->text());
    return supply && *supply == 0;
}

// Gives the markup that the boxes stand for. With a zero supply price and a blank markup box it is
// derived from the final price, undoing what ShowItemRow did with FinalPrice(0, markup). In other
// cases it is the number in the markup box, or nothing if that cannot be read.
std::optional<double> Form2::Markup() const {
    if (ZeroSupply() && TrimSpaces(Text14->text()).isEmpty())
        if (const std::optional<double> price = BoxNumber(Text19->text())) return MarkupFor(0, *price);
    return BoxNumber(Text14->text());
}

// ---- class and supplier boxes ------------------------------------------------------

void Form2::ComboArm(QComboBox* box, int keyAscii) { ArmTypeAhead(box->currentText(), keyAscii); }

// Completes from the first list entry that begins with the typed text, letter case ignored. Typing
// "bev" with "Beverages" in the list adds 9 - 3 = 6 characters: the box reads "beverages" with
// "erages" selected. The typed letters keep their case until TakeListSpelling puts it right when
// the box is left.
void Form2::ComboTypeAhead(QComboBox* box) {
    const QString text = box->currentText();
    if (Writing() || !AutoCompleteArmed || TrimSpaces(text).isEmpty()) return;
    AutoCompleteArmed = false;
    const qsizetype length = TrimSpaces(text).size();
    for (int i = 0; i < box->count(); ++i) {
        const QString entry = box->itemText(i);
        if (entry.left(length).toUpper() != text.toUpper()) continue;
        const qsizetype added = entry.size() - text.size();
        // A name typed out in full has nothing to add, but the search still ends there, so a
        // longer entry further down is not suggested in its place.
        if (added > 0) {
            SetCombo(box, text + entry.right(added));
            // Comes after SetCombo, which moves the cursor to the start and would drop a selection
            // made before it.
            box->lineEdit()->setSelection(int(text.size()), int(added));
        }
        break;
    }
    if (AutoCompleteEnabled) AutoCompleteArmed = true;
}

// Replaces the typed name with the list's own writing of it, so that one class or supplier is not
// kept under two spellings. Without a match the text stays, as it may be a new name.
void Form2::TakeListSpelling(QComboBox* box) {
    for (int i = 0; i < box->count(); ++i) {
        if (!Matches(box->itemText(i), box->currentText())) continue;
        SetCombo(box, TrimSpaces(box->itemText(i)));
        return;
    }
}

void Form2::Combo1_Change() { ComboTypeAhead(Combo1); }
void Form2::Combo2_Change() { ComboTypeAhead(Combo2); }
void Form2::Combo1_KeyPress(int& keyAscii) { ComboArm(Combo1, keyAscii); }
void Form2::Combo2_KeyPress(int& keyAscii) { ComboArm(Combo2, keyAscii); }
void Form2::Combo1_Click() { LoadClassTaxes(); }
void Form2::Combo2_Click() { LoadSupplier(); }

// The spelling is settled first, then the taxes are loaded for the resulting name; Combo1_Click is
// called here because a typed name sends no activated signal.
void Form2::Combo1_LostFocus() {
    if (!TrimSpaces(Combo1->currentText()).isEmpty() && AutoCompleteArmed) {
        AutoCompleteArmed = false;
        TakeListSpelling(Combo1);
    }
    if (!TrimSpaces(Combo1->currentText()).isEmpty()) Combo1_Click();
    if (AutoCompleteEnabled) AutoCompleteArmed = true;
    // Shows the section without reloading its menus, so choices already made in List1 are kept.
    // Reading them from the table is left to Text1_LostFocus.
    if (KeyOf(Combo1->currentText()) == kModifier) ShowModifierSection(true);
}

void Form2::Combo2_LostFocus() {
    bool cleared = false;
    if (!TrimSpaces(Combo2->currentText()).isEmpty() && AutoCompleteArmed) {
        AutoCompleteArmed = false;
        cleared = true;
        TakeListSpelling(Combo2);
    }
    // Unlike Combo1_LostFocus, this arms type-ahead again only if it was this handler that
    // disarmed it.
    if (cleared && AutoCompleteEnabled) AutoCompleteArmed = true;
    // Runs for a blank box too, since LoadSupplier itself returns on an empty name or the prompt.
    Combo2_Click();
}

// Choosing a menu works as a switch: a name not in List1 is added, and one already there is
// removed, along with any repeats of it.
void Form2::Combo3_Click() {
    const QString name = Combo3->currentText();
    bool removed = false;
    // Goes from the end because taking an entry out moves the later ones up; counting upwards
    // would skip the one after it. takeItem hands the entry over to the caller, hence the delete.
    for (int i = List1->count() - 1; i >= 0; --i) {
        if (!Matches(List1->item(i)->text(), name)) continue;
        delete List1->takeItem(i);
        removed = true;
    }
    if (!removed) List1->addItem(TrimSpaces(name));
}

// ---- check boxes and dates -------------------------------------------------------------

void Form2::ImgUnChk1_Click() {
    ImgUnChk1->hide();
    ImgChk1->show();
    // The quantity box is about to be hidden. Setting it to 0 keeps a figure typed earlier from
    // staying behind in a box the user can no longer see.
    SetBox(Text11, QStringLiteral("0"));
    ShowQuantityGroup(false);
}

void Form2::ImgChk1_Click() {
    ImgChk1->hide();
    ImgUnChk1->show();
    ShowQuantityGroup(true);
}

// The low stock and weighing handlers change nothing but which picture of the pair shows, and that
// picture is the state itself.
void Form2::ImgUnChk2_Click() {
    ImgUnChk2->hide();
    ImgChk2->show();
}

void Form2::ImgChk2_Click() {
    ImgChk2->hide();
    ImgUnChk2->show();
}

void Form2::ImgUnChk4_Click() {
    ImgUnChk4->hide();
    ImgChk4->show();
}

void Form2::ImgChk4_Click() {
    ImgChk4->hide();
    ImgUnChk4->show();
}

void Form2::Label21_Click() {
    // The clock is read again instead of copying the label, so a screen left open past midnight
    // gives the new date, and the label is brought up to date with it.
    const QString today = ShortDate(Now().date());
    SetBox(Text4, today);
    Label21->setText(today);
}

// Picking a day also closes the calendar, which uncovers the supplier and tax boxes beneath it.
void Form2::MonthView1_DateClick() {
    SetBox(Text4, ShortDate(MonthView1->selectedDate()));
    MonthView1->hide();
}

// The editor is unloaded before the main screen is shown. This handler stores nothing itself, so
// saving has to be done with the other buttons beforehand.
void Form2::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    ShowMainScreen();
}

}  // namespace qv
