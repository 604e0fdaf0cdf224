// The customer screens' shared controls: layouts, check box, e-mail list,
// type-ahead completion, picture preview and the wiring of their events.
// The lookups, the fill and the prompts are in customer_lookups.cpp.

#include "customers/customer_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "customers/type_ahead_box.h"
#include "db/database.h"
#include "ui/type_ahead.h"
#include "platform/text.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/picture_files.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

constexpr int kCommentLength = 250;

// Places a control at a new left (and width), keeping its top and height.
void MoveLeft(QWidget* control, int left) { control->move(TwipsToPixels(left), control->y()); }
void MoveAndWiden(QWidget* control, int left, int width) {
    control->setGeometry(TwipsToPixels(left), control->y(), TwipsToPixels(width), control->height());
}

// The place of a new entry in a list kept in alphabetical order, letter
// case ignored; after the entries equal to it.
int SortedPlace(const QComboBox* box, const QString& entry) {
    int i = 0;
    while (i < box->count() && box->itemText(i).compare(entry, Qt::CaseInsensitive) <= 0) ++i;
    return i;
}

void CutComment(QPlainTextEdit* box) {
    const QString text = box->toPlainText();
    if (text.size() <= kCommentLength) return;
    box->setPlainText(CutToLength(text, kCommentLength));
    box->moveCursor(QTextCursor::End);
}

}  // namespace

// ---- making and wiring ----------------------------------------------------------

QFont CustomerScreen::BoxFont() { return ScreenFont(QStringLiteral("Tahoma"), 9.75); }

ClickLabel* CustomerScreen::MakeFieldLabel(QWidget* parent, const QString& text, int left, int top, int width) {
    ClickLabel* l = MakeLabel(parent, text, left, top, width, kBoxHeight, ScreenFont(QStringLiteral("Tahoma"), 8.25, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

ClickLabel* CustomerScreen::MakeToggleLabel(QWidget* parent, const QString& text, int left, int top, int width) {
    ClickLabel* l = MakeLabel(parent, text, left, top, width, 255, ScreenFont(QStringLiteral("Tahoma"), 8.25, true));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

void CustomerScreen::MakeNumberBox(QLineEdit* box) {
    box->setReadOnly(true);
    box->setFrame(false);
}

void CustomerScreen::MakeCommentBox(QPlainTextEdit* box) {
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
}

void CustomerScreen::MakeEmailBox(QComboBox* box) {
    box->setEditable(true);
    // The list changes only through Add and Delete, and nothing completes
    // an address from it.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
}

void CustomerScreen::WireCustomerControls() {
    ForgetShownCustomer();  // a screen loaded anew shows no customer
    const struct {
        Ctl<QLineEdit>* box;
        CompletedColumn column;
    } completing[] = {
        {&Text1, CompletedColumn::FName}, {&Text2, CompletedColumn::Lname},  {&Text3, CompletedColumn::home},
        {&Text5, CompletedColumn::Cell},  {&Text7, CompletedColumn::work},   {&Text8, CompletedColumn::city},
        {&Text13, CompletedColumn::State}, {&Text14, CompletedColumn::Zip}, {&Text15, CompletedColumn::Country},
    };
    for (const auto& c : completing) {
        QLineEdit* box = *c.box;
        const CompletedColumn column = c.column;
        QObject::connect(box, &QLineEdit::textEdited, box, [this, box](const QString& text) {
            typedBox_ = box;
            typedText_ = text;
        });
        OnChange(box, [this, box, column] { BoxChanged(box, column); });
        OnKeyPress(box, [this, box](int& keyAscii) { ArmOnKey(box, keyAscii); });
    }
    OnChange(Text17, [this] { Text17_Change(); });

    // Every box makes itself the on-screen keyboards' target.
    MakeKeyboardTargets({Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13,
                         Text14, Text15, Text16, Text17, Combo1});
    for (QPlainTextEdit* box : {Text6.get(), Text10.get(), Text11.get()})
        OnChange(box, [box] { CutComment(box); });

    OnClick(ImgUnOpt1, [this] { ImgUnOpt1_Click(); });
    OnClick(ImgUnOpt2, [this] { ImgUnOpt2_Click(); });
    OnClick(ImgUnChk1, [this] { ImgUnChk1_Click(); });
    OnClick(ImgChk1, [this] { ImgChk1_Click(); });
    OnClick(ImgCom3, [this] { ImgCom3_Click(); });
    OnClick(ImgCom5, [this] { ImgCom5_Click(); });
}

void CustomerScreen::WhenFocusLeaves(QWidget* box, std::function<void()> handler) {
    OnLostFocus(box, [box, handler = std::move(handler)] {
        // A message box, an input box or a list popping up takes the focus
        // for a moment, and an unloading screen gives it up: the box is
        // left only for another control of the same screen.
        QWidget* next = QApplication::focusWidget();
        if (QApplication::activePopupWidget() || !next || next == box || next->window() != box->window()) return;
        handler();
    });
}

// ---- layouts and check box ------------------------------------------------------------

void CustomerScreen::ImgUnOpt1_Click() {
    ImgOpt1->show();
    ImgUnOpt1->hide();
    ImgOpt2->hide();
    ImgUnOpt2->show();
    Text1->show();
    Label1->show();
    Text1->clear();  // "BUSINESS" does not stay as a first name
    Text12->show();
    Label14->show();
    Text16->show();
    Label18->show();
    MoveLeft(Label2, design_.label2Individual);
    MoveAndWiden(Text2, design_.text2IndividualLeft, design_.text2IndividualWidth);
    Label2->setText(QStringLiteral("Last Name:"));
}

void CustomerScreen::ImgUnOpt2_Click() {
    ImgOpt2->show();
    ImgUnOpt2->hide();
    ImgOpt1->hide();
    ImgUnOpt1->show();
    // The middle and birth-date boxes keep what they hold: it is stored.
    Text1->hide();
    Label1->hide();
    Text12->hide();
    Label14->hide();
    Text16->hide();
    Label18->hide();
    MoveLeft(Label2, design_.label2Business);
    MoveAndWiden(Text2, design_.text2BusinessLeft, design_.text2BusinessWidth);
    if (TrimSpaces(Text1->text()) != QLatin1String("BUSINESS")) Text1->setText(QStringLiteral("BUSINESS"));
    Label2->setText(QStringLiteral("Business"));
}

void CustomerScreen::ImgUnChk1_Click() {
    ImgUnChk1->hide();
    ImgChk1->show();
}

void CustomerScreen::ImgChk1_Click() {
    ImgChk1->hide();
    ImgUnChk1->show();
}

// ---- e-mail list ------------------------------------------------------------------------

QStringList CustomerScreen::EmailEntries() {
    QStringList entries;
    for (int i = 0; i < Combo1->count(); ++i) entries << Combo1->itemText(i);
    return entries;
}

void CustomerScreen::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    const QString typed = Combo1->currentText();
    if (TrimSpaces(typed).isEmpty()) return;
    if (EmailEntries().contains(typed, Qt::CaseSensitive)) return;  // the address stays typed
    const QString entry = TrimSpaces(typed);
    Combo1->insertItem(SortedPlace(Combo1, entry), entry);
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
}

void CustomerScreen::ImgCom5_Click() {
    PressButtonPause(ImgCom5, ClkImgCom5);
    const QString typed = Combo1->currentText();
    if (TrimSpaces(typed).isEmpty()) return;
    const int found = EmailEntries().indexOf(typed);  // the first equal entry only
    if (found >= 0) Combo1->removeItem(found);
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
}

void CustomerScreen::ClearEmailList() {
    const QString typed = Combo1->currentText();
    Combo1->clear();
    Combo1->setEditText(typed);
}

void CustomerScreen::FillEmailList(const QString& stored) {
    Combo1->clear();
    Combo1->setEditText(QString());
    const QStringList addresses = SplitEmailList(stored);
    for (const QString& a : addresses) Combo1->insertItem(SortedPlace(Combo1, a), a);
    // The box shows the first of the list, whatever an insertion chose.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(Combo1->count() > 0 ? Combo1->itemText(0) : QString());
    if (Combo1->lineEdit()) Combo1->lineEdit()->setCursorPosition(0);  // a long address from its beginning
}

// ---- type-ahead completion ---------------------------------------------------------------

bool CustomerScreen::TakeTyped(QLineEdit* box) {
    const bool typed = typedBox_ == box && typedText_ == box->text();
    typedBox_ = nullptr;
    return typed;
}

void CustomerScreen::BoxChanged(QLineEdit* box, CompletedColumn column) {
    // Text written by code runs the rest of the Change as a disarmed one.
    if (!TakeTyped(box) || !AutoCompleteArmed) {
        if (box == Text1.peek()) DetectBusiness();
        return;
    }
    // Disarmed first: the completed text written below changes the box again.
    AutoCompleteArmed = false;
    Complete(box, column);
    if (AutoCompleteEnabled) AutoCompleteArmed = true;
}

void CustomerScreen::Complete(QLineEdit* box, CompletedColumn column) {
    CompleteTypedText(box, [column](const QString& typed) { return CompleteCustomerColumn(column, typed); });
}

void CustomerScreen::ArmOnKey(QLineEdit* box, int keyAscii) { ArmTypeAhead(box->text(), keyAscii); }

void CustomerScreen::DetectBusiness() {
    if (KeyOf(Text1->text()) != QLatin1String("BUSINESS")) return;
    ImgOpt2->show();
    ImgUnOpt1->show();
    ImgOpt1->hide();
    ImgUnOpt2->hide();
    ImgUnOpt2_Click();
}

void CustomerScreen::Text17_Change() {
    // A path that names no picture (yet) leaves the one shown; only an
    // empty box clears it.
    const QString path = Text17->text();
    if (!TrimSpaces(path).isEmpty()) LoadPicture(Image1, TrimSpaces(path));
    if (path.isEmpty()) Image1->clear();
}

}  // namespace qv
