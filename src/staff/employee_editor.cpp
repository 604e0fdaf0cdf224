// The employee editor's screen: its design and load, the translated
// captions, the check boxes, Clear All, Main Menu and the boxes' focus
// handlers. Add, Update, Delete and the load by number are in
// employee_records.cpp.

#include "staff/employee_editor.h"

#include <QGroupBox>
#include <QLineEdit>

#include "mainscreen/main_screen.h"
#include "ui/button_designs.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/multi_line_box.h"
#include "ui/phrases.h"
#include "ui/regional.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");
const QColor kGround = VbColor(0x00F4ECE5);

// The record's boxes, left: one row every 420 twips.
constexpr int kRowTop = 150, kRowPitch = 420, kRowHeight = 315;
// The labels end at 2400, 60 twips short of the boxes; the boxes end at 2460 + 2880 = 5340, which
// leaves 120 before the security frame at 5460.
constexpr int kLabelLeft = 120, kLabelWidth = 2280, kBoxLeft = 2460, kBoxWidth = 2880;
// The security frame and, under it, the pay boxes.
constexpr int kFrameLeft = 5460, kFrameTop = 60, kFrameWidth = 5700, kFrameHeight = 3960;
// The frame ends at 60 + 3960 = 4020, so the pay rows start 180 twips under it. Their boxes stand
// at 5460 + 2160 + 60 = 7680.
constexpr int kPayTop = 4200, kPayLabelWidth = 2160, kPayBoxLeft = kFrameLeft + kPayLabelWidth + 60,
              kPayBoxWidth = 1500;
// The buttons' column at the right edge.
constexpr int kButtonLeft = 11310, kButtonWidth = 1260, kButtonHeight = 1095;

int RowTop(int row) { return kRowTop + row * kRowPitch; }
int PayRowTop(int row) { return kPayTop + row * kRowPitch; }

QLineEdit* MakeBox(QWidget* parent, int left, int top, int width) {
    auto* box = new QLineEdit(parent);
    Place(box, left, top, width, kRowHeight);
    box->setFont(ScreenFont(kTahoma, 9.75, true));
    return box;
}

ClickLabel* MakeBoxCaption(QWidget* parent, const QString& text, int left, int top, int width,
                           Qt::Alignment align = Qt::AlignRight) {
    ClickLabel* l = MakeLabel(parent, text, left, top, width, kRowHeight, ScreenFont(kTahoma, 8.25, true));
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

}  // namespace

// ---- design -------------------------------------------------------------------

void Form17::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, kGround);
    BuildRecordBoxes();
    BuildSecurityFrame();
    BuildPayBoxes();
    BuildButtons();
    // Has to come last: the handlers attach to controls and to checks_ entries that the builders
    // above fill in.
    ConnectHandlers();
}

// Goes through a table that pairs each caption with its box, one screen row for each pair, then
// gives the rest of the column to the comments. The boxes' numbers do not follow their order on
// the screen, so a new pair goes where its row should be, and the rows after it move down by
// themselves.
void Form17::BuildRecordBoxes() {
    QWidget* w = Window();
    const struct {
        Ctl<ClickLabel>* caption;
        Ctl<QLineEdit>* box;
        const char* text;
    } rows[] = {
        {&Label1, &Text1, "Employee Number :"},   {&Label2, &Text2, "Employee's First Name :"},
        {&Label3, &Text3, "Employee's Last Name :"}, {&Label21, &Text17, "Street:"},
        {&Label14, &Text10, "City :"},            {&Label17, &Text13, "State/Province:"},
        {&Label16, &Text14, "Zip/Postal Code :"}, {&Label22, &Text12, "Home Phone#:"},
        {&Label19, &Text11, "Cell Phone#:"},      {&Label23, &Text15, "E-mail :"},
        {&Label18, &Text16, "Birth date:"},       {&Label15, &Text19, "Hire date:"},
    };
    int row = 0;
    for (const auto& r : rows) {
        *r.caption = MakeBoxCaption(w, QString::fromLatin1(r.text), kLabelLeft, RowTop(row), kLabelWidth);
        *r.box = MakeBox(w, kBoxLeft, RowTop(row), kBoxWidth);
        ++row;
    }
    // row is 12 after the loop, so this caption goes to 150 + 12 * 420 = 5190 and the box to 5550.
    // The box takes the height that remains above a margin of 150: 7800 - 150 - 5550 = 2100.
    Label20 = MakeBoxCaption(w, QStringLiteral("Comments:"), kLabelLeft, RowTop(row), kLabelWidth, Qt::AlignLeft);
    auto* comments = new MultiLineBox(kCommentsLength, w);
    Place(comments, kLabelLeft, RowTop(row) + 360, kBoxLeft + kBoxWidth - kLabelLeft,
          kDesignHeight - 150 - (RowTop(row) + 360));
    comments->setFont(ScreenFont(kTahoma, 9.75, true));
    comments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    comments->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    comments->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text18 = comments;

    // The hidden scratch label of caption fitting.
    ASF = MakeLabel(w, QStringLiteral("ASF"), kLabelLeft, 0, 375, 195, ScreenFont(kTahoma, 8.25, true));
    ASF->hide();
}

void Form17::BuildSecurityFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Employee Security Settings"), Window());
    Place(frame, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight);
    frame->setFont(ScreenFont(kTahoma, 8.25, true));
    Frame1 = frame;

    Label12 = MakeBoxCaption(frame, QStringLiteral("Current/New Log-In Pass:"), 120, 330, 2280);
    Text5 = MakeBox(frame, 2460, 330, 3060);
    MaskWithAsterisks(Text5);
    Label13 = MakeBoxCaption(frame, QStringLiteral("This Employee is allowed to do the following:"), 120, 780,
                             kFrameWidth - 240, Qt::AlignLeft);

    // Two columns of six, each box at the left of its caption.
    const struct {
        Ctl<ClickLabel>* caption;
        const char* text;
    } rights[kRights] = {
        {&Label24, "Price Change"},
        {&Label25, "Browse All Customer Data"},
        {&Label26, "Issue Discount"},
        {&Label27, "Calculate All PayChecks"},
        {&Label32, "Edit/View Employee Table"},
        {&Label33, "Issue Refunds"},
        {&Label34, "Administrator Security"},
        {&Label35, "Edit/View TimeClock Table"},
        {&Label28, "Open Cash Drawer any time"},
        {&Label29, "Full control of Inventory"},
        {&Label30, "Full Report Access"},
        {&Label31, "Technical Setup"},
    };
    // The place in the table decides which field a box is stored under, so the entries must stay
    // in the order pass1 to pass12. Right 7, the TimeClock entry, goes to the second column at
    // 2880, to the top 1200 + 1 * 450 = 1650, and into checks_[10], which the record code uses for
    // pass8. The 3 leaves entries 1 and 2 to hourly and commission.
    for (int right = 0; right < kRights; ++right) {
        const int left = right < 6 ? 150 : 2880;
        const int top = 1200 + (right % 6) * 450;
        const PictureToggle t = MakePictureCheckBox(frame, left, top, 255, 255);
        checks_[3 + right] = {t.on, t.off};
        *rights[right].caption =
            MakeBoxCaption(frame, QString::fromLatin1(rights[right].text), left + 330, top - 30, 2400, Qt::AlignLeft);
    }
}

// The two check boxes share pay row 0 and go into checks_[1] and checks_[2], the numbers
// FillFromRow and WriteChecksAndAddress use for the fields hourly and commision. The pay rate, the
// notes and the three deductions follow in rows 1 to 5.
void Form17::BuildPayBoxes() {
    QWidget* w = Window();
    Label4 = MakeBoxCaption(w, QStringLiteral(" Hourly :"), kFrameLeft, PayRowTop(0), kPayLabelWidth);
    const PictureToggle hourly = MakePictureCheckBox(w, kPayBoxLeft + 60, PayRowTop(0) + 30, 255, 255);
    checks_[1] = {hourly.on, hourly.off};
    Label5 = MakeBoxCaption(w, QStringLiteral(" Commission :"), kPayBoxLeft + 420, PayRowTop(0), 1800);
    const PictureToggle commission = MakePictureCheckBox(w, kPayBoxLeft + 2280, PayRowTop(0) + 30, 255, 255);
    checks_[2] = {commission.on, commission.off};

    Label10 = MakeBoxCaption(w, QStringLiteral("Payrate :"), kFrameLeft, PayRowTop(1), kPayLabelWidth);
    Text4 = MakeBox(w, kPayBoxLeft, PayRowTop(1), kPayBoxWidth);
    Label11 = MakeBoxCaption(w, QStringLiteral(" per hour."), kPayBoxLeft + kPayBoxWidth + 60, PayRowTop(1), 1500,
                             Qt::AlignLeft);
    Label6 = MakeBoxCaption(w, QStringLiteral("Deduction notes :"), kFrameLeft, PayRowTop(2), kPayLabelWidth);
    Text6 = MakeBox(w, kPayBoxLeft, PayRowTop(2), kFrameLeft + kFrameWidth - kPayBoxLeft);
    const struct {
        Ctl<ClickLabel>* caption;
        Ctl<QLineEdit>* box;
        const char* text;
    } deductions[] = {
        {&Label7, &Text7, "Deduction 1 :"},
        {&Label8, &Text8, " Deduction 2 :"},
        {&Label9, &Text9, " Deduction 3 :"},
    };
    int row = 3;
    for (const auto& d : deductions) {
        *d.caption = MakeBoxCaption(w, QString::fromLatin1(d.text), kFrameLeft, PayRowTop(row), kPayLabelWidth);
        *d.box = MakeBox(w, kPayBoxLeft, PayRowTop(row), kPayBoxWidth);
        ++row;
    }
}

void Form17::BuildButtons() {
    QWidget* w = Window();
    // The tops are 1215 apart, a button's height of 1095 and a gap of 120; Main Menu lands at 7800
    // - 120 - 1095 = 6585.
    auto at = [](int top) { return ButtonPlace{kButtonLeft, top, kButtonWidth, kButtonHeight}; };
    MakeCaptionedButtons(
        w, {
               {&ImgCom5, &ClkImgCom5, &Label36, "Clear All", at(120), [this] { ImgCom5_Click(); }, 495},
               {&ImgCom3, &ClkImgCom3, &Label37, "Delete", at(1335), [this] { ImgCom3_Click(); }, 495},
               {&ImgCom4, &ClkImgCom4, &Label38, "Update", at(2550), [this] { ImgCom4_Click(); }, 495},
               {&ImgCom2, &ClkImgCom2, &Label39, "Add", at(3765), [this] { ImgCom2_Click(); }, 495},
               // Main Menu stands apart, at the bottom.
               {&ImgCom1, &ClkImgCom1, &Label40, " Main Menu", at(kDesignHeight - 120 - kButtonHeight),
                [this] { ImgCom1_Click(); }, 495},
           });
}

void Form17::ConnectHandlers() {
    // Box numbers start at 1, so entry 0 of checks_ stays empty and is skipped. Each lambda copies
    // box, since the loop variable is gone by the time of a click.
    for (int box = 1; box <= 2 + kRights; ++box) {
        OnClick(checks_[box].on, [this, box] { ImgChk_Click(box); });
        OnClick(checks_[box].off, [this, box] { ImgUnChk_Click(box); });
    }
    OnFocusLeft(Text1, [this] { Text1_LostFocus(); });
    OnKeyPress(Text1, [this](int& k) { Text1_KeyPress(k); });
    OnFocusLeft(Text4, [this] { Text4_LostFocus(); });
    // The boxes an on-screen keyboard types into. The password, address and
    // comments boxes leave the keyboard on the last of these.
    MakeKeyboardTargets({Text1, Text2, Text3, Text4, Text6, Text7, Text8, Text9});

    SetTabOrder({Text1,  Text2,  Text3,  Text17, Text10, Text13, Text14, Text12, Text11, Text15,
                 Text16, Text19, Text6,  Text7,  Text8,  Text9,  Text4,  Text5,  Text18});
}

// ---- load ---------------------------------------------------------------------

void Form17::Form_Load() {
    // The screen starts as for a new employee. With loaded_ empty, ShowsLoadedEmployee is false
    // until a lookup finds a row. The notes start as "none" because BoxesPass refuses them empty,
    // and the amounts start as 0 because it wants a number in each.
    leftByFocus_ = false;
    loaded_.Clear();
    Text4->setText(QStringLiteral("0"));
    Text6->setText(QStringLiteral("none"));
    for (QLineEdit* box : {Text7.get(), Text8.get(), Text9.get()}) box->setText(QStringLiteral("0"));
    ShowExistingRecordMode(false);
    CenterForm(*this);
    // The builders have already set the English captions, so only another language needs this
    // step.
    if (!LanguageIsEnglish()) TranslateCaptions();
    Text1->setFocus();
}

// Makes each caption from a phrase and the ending that belongs to the label: Label8 becomes the
// DtoE.deduction phrase followed by " 2:", and Label7 and Label9 differ from it only in the
// number.
void Form17::TranslateCaptions() {
    Frame1->setTitle(Phrase(QStringLiteral("DtoE.ESS")));
    const struct {
        Ctl<ClickLabel>* label;
        const char* key;
        const char* appended;
    } captions[] = {
        {&Label1, "DtoE.EN", ":"},
        {&Label2, "DtoE.EFN", ":"},
        {&Label3, "DtoE.ELN", ":"},
        {&Label21, "S.Street", ":"},
        {&Label14, "C.city", ":"},
        {&Label17, "S.State", ":"},
        {&Label16, "UtoZ.ZPC", ":"},
        {&Label22, "FtoH.HP", ":"},
        {&Label19, "C.Cell", ":"},
        {&Label23, "DtoE.Email", ":"},
        {&Label18, "AtoB.birth", ":"},
        {&Label15, "FtoH.hire", ":"},
        {&Label4, "FtoH.hourly", ":"},
        {&Label5, "C.Commission", ":"},
        {&Label6, "DtoE.DeductionNotes", ":"},
        {&Label7, "DtoE.deduction", " 1:"},
        {&Label8, "DtoE.deduction", " 2:"},
        {&Label9, "DtoE.deduction", " 3:"},
        {&Label10, "PtoPl_G.payrate", ":"},
        {&Label11, "PtoPl_G.per", ""},
        {&Label12, "C.Current", ":"},
        {&Label13, "TtoTh.TEIA", ":"},
        {&Label24, "PmtoR.PC", ""},
        {&Label25, "C.customerDatabase", ""},
        {&Label26, "I.IssueDiscount", ""},
        {&Label27, "C.CalculatePay", ""},
        {&Label32, "DtoE.EVET", ""},
        {&Label33, "I.IssueRefunds", ""},
        {&Label34, "AtoB.Administrator", ""},
        {&Label35, "DtoE.EVTT", ""},
        {&Label28, "O.OCDAT", ""},
        {&Label29, "FtoH.FullControl", ""},
        {&Label30, "FtoH.FullReport", ""},
        {&Label31, "TtoTh.TS", ""},
        {&Label20, "C.Comments", ":"},
        {&Label36, "C.ClearAll", ""},
        {&Label37, "DtoE.Delete", ""},
        {&Label38, "UtoZ.Update", ""},
        {&Label39, "AtoB.Add", ""},
        {&Label40, "KtoN.MainMenu", ""},
    };
    for (const auto& c : captions)
        (*c.label)->setText(Phrase(QString::fromLatin1(c.key)) + QString::fromLatin1(c.appended));
    // Fitting waits until the texts are in place, because it is the translated text that has to
    // fit.
    for (const auto& c : captions) FitCaption(*c.label);
    FitFrameCaption(Frame1, ASF);
}

// ---- check boxes ----------------------------------------------------------------

ClickLabel* Form17::ImgChk(int box) {
    Window();  // loads the screen when it is not loaded
    return checks_[box].on;
}

// Asks for the window first, as ImgChk does: checks_ is filled while the controls are built, and
// its pointers are null before that. The box number is used as the index as it stands, so it must
// be 1 to 14.
ClickLabel* Form17::ImgUnChk(int box) {
    Window();
    return checks_[box].off;
}

// isHidden tells whether this picture itself was hidden, while isVisible would also be false
// whenever the window is not on the screen. So the answer holds for a screen that is loaded but
// not yet shown.
bool Form17::Checked(int box) { return !ImgChk(box)->isHidden(); }

// Keeps just one of the two pictures shown. Checked reads only the first, so the pair has to
// change together.
void Form17::SetChecked(int box, bool checked) {
    ImgChk(box)->setVisible(checked);
    ImgUnChk(box)->setVisible(!checked);
}

void Form17::ImgChk_Click(int box) { SetChecked(box, false); }

void Form17::ImgUnChk_Click(int box) { SetChecked(box, true); }

// ---- modes, Clear All and Main Menu ------------------------------------------------

bool Form17::ExistingRecordMode() { return !ImgCom4->isHidden(); }

// There is no separate flag for the mode: ExistingRecordMode reads it from whether Update's
// picture is hidden. A lookup that finds a row calls this with true; the load and Clear All call
// it with false.
void Form17::ShowExistingRecordMode(bool existing) {
    for (QWidget* c : {ImgCom3.get(), Label37.get(), ImgCom4.get(), Label38.get()}) c->setVisible(existing);
    for (QWidget* c : {ImgCom2.get(), Label39.get()}) c->setVisible(!existing);
    for (QWidget* c : {ClkImgCom2.get(), ClkImgCom3.get(), ClkImgCom4.get()}) c->hide();
}

// Leaves loaded_ and the mode alone; ImgCom5_Click resets those around it. The notes and
// deductions go back to their values on load, but the pay rate is left empty, and Text4_LostFocus
// puts a 0 there when the box is left without a number.
void Form17::ClearBoxes() {
    for (QLineEdit* box : {Text1.get(), Text2.get(), Text3.get(), Text4.get(), Text5.get(), Text10.get(), Text11.get(),
                           Text12.get(), Text13.get(), Text14.get(), Text15.get(), Text16.get(), Text17.get(),
                           Text19.get()})
        box->clear();
    Text18->clear();
    Text6->setText(QStringLiteral("none"));
    for (QLineEdit* box : {Text7.get(), Text8.get(), Text9.get()}) box->setText(QStringLiteral("0"));
    // Covers hourly, commission and the twelve rights. A right left ticked would be stored with
    // the next employee added.
    for (int box = 1; box <= 2 + kRights; ++box) SetChecked(box, false);
}

// Besides the button, Add, Update and Delete call this after a success, and
// ShowStoredEmployeeAgain calls it before it brings the employee up again. That one copies the
// number first, since Text1 is empty afterwards.
void Form17::ImgCom5_Click() {
    PressButtonPause(ImgCom5, ClkImgCom5);
    // Otherwise the same number typed again would count as the employee shown while the boxes are
    // empty.
    loaded_.Clear();
    ClearBoxes();
    ShowExistingRecordMode(false);
}

void Form17::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    // Whatever was typed and not stored is dropped.
    Unload();
    ShowMainScreen();
}

// ---- boxes ------------------------------------------------------------------------

void Form17::Text1_KeyPress(int& keyAscii) {
    if (keyAscii != 13 || Text1->text().isEmpty()) return;
    keyAscii = 0;
    // Has to be reset before setFocus: when moving the focus runs Text1_LostFocus at once, that
    // call sets the flag, and a reset after it would make the lookup run twice.
    leftByFocus_ = false;
    Text2->setFocus();
    // A window that is not the active one moves no focus and tells no
    // leaving: the employee is loaded here then.
    if (!leftByFocus_) Text1_LostFocus();
}

// Only text that is no number is replaced: "abc" becomes 0. A number over the money limit stays as
// typed here and is refused by BoxesPass.
void Form17::Text4_LostFocus() {
    if (!ParseNumber(Text4->text())) Text4->setText(QStringLiteral("0"));
}

}  // namespace qv
