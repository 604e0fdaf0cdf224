// The register screen: its design and load, the account box and its Add and
// Delete, the kind of entry, Cleared, the calendar, New, Cancel and the way
// back. The register and the quick view are in register_view.cpp, Submit in
// register_submit.cpp, the completion of the boxes in register_completion.cpp.

#include "accounting/register_screen.h"

#include "accounting/report_screen.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTableView>

#include "db/db_error.h"
#include "dialogs/input_boxes.h"
#include "dialogs/yes_no_box.h"
#include "mainscreen/main_screen.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "reports/report_dates.h"
#include "reports/report_texts.h"
#include "ui/button_designs.h"
#include "ui/caption_fitting.h"
#include "ui/changed_elsewhere.h"
#include "ui/dialog_results.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/settings_copies.h"
#include "ui/sorted_lists.h"
#include "ui/wait_cursor.h"

namespace qv {
namespace {

// Builds the register's window, fills its lists from the stored entries and turns clicks and keys
// into changes of the boxes, the account list and the register. BuildControls makes the controls
// and then wires them, while Form_Load puts the data in through LoadSteps. The kind of entry and
// Cleared have no variable here: the picture that is not hidden is the state, which ChooseKind
// sets and Kind reads. EditingEntry and the locked controls go together from Edit until the entry
// is deleted or cancelled. A change of the account box's text refreshes the register, so code that
// changes it for its own ends blocks the signals.
const QString kTahoma = QStringLiteral("Tahoma");

ClickLabel* MakeBoldLabel(QWidget* parent, const QString& text, int left, int top, int width, int height = 255) {
    return MakeLabel(parent, text, left, top, width, height, ScreenFont(kTahoma, 8.25, true));
}

// A caption standing left of its box, its end at the box.
ClickLabel* MakeBoxCaption(QWidget* parent, const QString& text, int boxLeft, int top, int width) {
    // The caption ends 60 units before its box: for a box at 1320 and a width of 1140 it runs from
    // 120 to 1260. The 30 units down centre its height of 255 in an entry box of 315.
    ClickLabel* label = MakeBoldLabel(parent, text, boxLeft - width - 60, top + 30, width);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QComboBox* MakeEntryCombo(QWidget* parent, int left, int top, int width) {
    auto* box = new QComboBox(parent);
    Place(box, left, top, width, 330);
    box->setFont(ScreenFont(kTahoma, 9.75));
    box->setEditable(true);
    // The lists change only by the screen's load and Add; completion is the
    // screen's own, from its list, and a box left after typing a listed name
    // keeps it as typed: no choice from the list.
    KeepTypedText(box);
    box->setMaxVisibleItems(15);
    return box;
}

QLineEdit* MakeEntryBox(QWidget* parent, int left, int top, int width) {
    auto* box = new QLineEdit(parent);
    Place(box, left, top, width, 315);
    box->setFont(ScreenFont(kTahoma, 9.75));
    return box;
}

// A list replaced by stored values; the box's own text is left empty, since
// the first entry of a list does not become the text.
void FillList(QComboBox* box, const QStringList& items) {
    // The handlers on these boxes would otherwise answer to the emptied and the half-filled list
    // as if somebody had typed.
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(items);
    // Qt makes the first item added to an empty editable box current and shows its text; -1 takes
    // that choice back.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

// One more list entry; the box's text stays as it was.
void AppendListItem(QComboBox* box, const QString& item) {
    const QSignalBlocker quiet(box);
    // Adding to an empty list makes the new item current and overwrites what was typed, so the
    // text is kept here and put back after.
    const QString text = box->currentText();
    box->addItem(item);
    box->setEditText(text);
}

}  // namespace

// The order matters twice. Sibling widgets stack in the order they are made, so the views come
// first and the calendar, which overlaps the grid's lower right corner, comes later and lies above
// it. WireEvents comes last because it takes the controls that the other steps make.
void Form33::BuildControls() {
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(Window(), VbColor(0x00F4ECE5));
    BuildViews();
    BuildTopRow();
    BuildEntryArea();
    BuildButtons();
    WireEvents();
}

void Form33::BuildTopRow() {
    QWidget* w = Window();
    Combo1 = MakeEntryCombo(w, 120, 120, 2895);
}

void Form33::BuildViews() {
    QWidget* w = Window();
    Label13 = MakeLabel(w, QStringLiteral("Quick View of your Accounts:"), 480, 840, 6000, 375,
                        ScreenFont(kTahoma, 12, true));
    // Courier: a fixed pitch, so that the balances end in one column; wide
    // enough for the whole of a line of 75 characters.
    auto* quick = new QPlainTextEdit(w);
    Place(quick, 480, 1320, 11400, 4815);
    quick->setReadOnly(true);
    quick->setFont(ScreenFont(QStringLiteral("Courier"), 12));
    quick->setLineWrapMode(QPlainTextEdit::NoWrap);
    quick->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    quick->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text5 = quick;

    auto* grid = new QTableView(w);
    // The grid covers the quick view completely: it reaches from 0 to 14775 across and from 720 to
    // 6255 down, the quick view from 480 to 11880 and from 1320 to 6135. It therefore starts
    // hidden, and choosing or adding an account shows it.
    Place(grid, 0, 720, 14775, 5535);
    grid->hide();
    DataGrid1 = grid;
    BindRegisterGrid();
}

void Form33::BuildEntryArea() {
    QWidget* w = Window();
    MakeCaptionedOptions(
        w,
        {
            {&ImgOpt1, &ImgUnOpt1, &Label10, "Withdrawal", {720, 6360, 255, 255}, {1035, 6360, 1260, 255}},
            {&ImgOpt2, &ImgUnOpt2, &Label11, "Deposit", {2400, 6360, 255, 255}, {2715, 6360, 1080, 255}},
            {&ImgOpt3, &ImgUnOpt3, &Label12, "Transfer", {3840, 6360, 255, 255}, {4155, 6360, 1080, 255}},
        },
        ScreenFont(kTahoma, 8.25, true));
    // Withdrawal is the kind at the start. The pictures are set directly, as ImgUnOpt1_Click would
    // run ChooseKind, which needs the boxes and captions made further down.
    ImgOpt1->show();
    ImgUnOpt1->hide();

    const PictureToggle cleared = MakePictureCheckBox(w, 4200, 7200, 255, 255);
    ImgChk1 = cleared.on;
    ImgUnChk1 = cleared.off;
    Label9 = MakeBoldLabel(w, QStringLiteral("Cleared"), 4515, 7200, 1200);

    constexpr int kBoxLeft = 1320, kBoxWidth = 5895, kCaptionWidth = 1140;
    Combo5 = MakeEntryCombo(w, kBoxLeft, 7920, kBoxWidth);
    Label8 = MakeBoxCaption(w, QStringLiteral("From :"), kBoxLeft, 7920, kCaptionWidth);
    Combo4 = MakeEntryCombo(w, kBoxLeft, 8400, kBoxWidth);
    Label7 = MakeBoxCaption(w, QStringLiteral("To :"), kBoxLeft, 8400, kCaptionWidth);
    Combo2 = MakeEntryCombo(w, kBoxLeft, 8880, kBoxWidth);
    Label1 = MakeBoxCaption(w, QStringLiteral("Pay to :"), kBoxLeft, 8880, kCaptionWidth);
    Combo3 = MakeEntryCombo(w, kBoxLeft, 9360, kBoxWidth);
    Label2 = MakeBoxCaption(w, QStringLiteral("Category :"), kBoxLeft, 9360, kCaptionWidth);
    Text1 = MakeEntryBox(w, kBoxLeft, 9840, 9000);
    Label3 = MakeBoxCaption(w, QStringLiteral("Memo :"), kBoxLeft, 9840, kCaptionWidth);
    // From and To belong to a transfer alone, so they start hidden to agree with Withdrawal;
    // ChooseKind shows and hides the four together.
    for (QWidget* c : {static_cast<QWidget*>(Combo5.get()), static_cast<QWidget*>(Combo4.get()),
                       static_cast<QWidget*>(Label8.get()), static_cast<QWidget*>(Label7.get())})
        c->hide();

    Text2 = MakeEntryBox(w, 12720, 7680, 2295);
    Label4 = MakeBoxCaption(w, QStringLiteral("Check Number :"), 12720, 7680, 1440);
    Text3 = MakeEntryBox(w, 12000, 8280, 1140);
    Label5 = MakeBoxCaption(w, QStringLiteral("Date :"), 12000, 8280, 720);
    Text4 = MakeEntryBox(w, 12720, 8760, 2295);
    Label6 = MakeBoxCaption(w, QStringLiteral("Amount :"), 12720, 8760, 1440);

    MonthView1 = MakeMonthView(w, 12000, 5640, 3000, 2580);
}

void Form33::BuildButtons() {
    QWidget* w = Window();
    auto at = [](int left, int top, int width, int height) { return ButtonPlace{left, top, width, height}; };
    // There are two Delete buttons: ImgCom9 in the top row deletes the whole account, ImgCom7 in
    // the entry area the register's current row. The English texts stand until TranslateCaptions
    // replaces them.
    MakeCaptionedButtons(
        w, {
               {&ImgCom8, &ClkImgCom8, &Label27, "Add", at(3120, 0, 1455, 615), [this] { ImgCom8_Click(); }},
               {&ImgCom9, &ClkImgCom9, &Label14, "Delete", at(4680, 0, 1455, 615), [this] { ImgCom9_Click(); }},
               {&ImgCom10, &ClkImgCom10, &Label15, "Reports", at(13200, 0, 1455, 615), [this] { ImgCom10_Click(); }},
               {&ImgCom2, &ClkImgCom2, &Label24, "New", at(600, 6960, 1215, 735), [this] { ImgCom2_Click(); }},
               {&ImgCom3, &ClkImgCom3, &Label17, "Edit", at(1920, 6960, 1215, 735), [this] { ImgCom3_Click(); }},
               {&ImgCom7, &ClkImgCom7, &Label18, "Delete", at(6480, 6960, 1095, 735), [this] { ImgCom7_Click(); }},
               {&ImgCom5, &ClkImgCom5, &Label19, "Cancel", at(7680, 6960, 1095, 735), [this] { ImgCom5_Click(); }},
               {&ImgCom4, &ClkImgCom4, &Label20, "Submit", at(9960, 6960, 1455, 735), [this] { ImgCom4_Click(); }},
               {&ImgCom6, &ClkImgCom6, &Label16, "Calendar", at(13200, 8040, 1095, 615), [this] { ImgCom6_Click(); }},
               {&ImgCom1, &ClkImgCom1, &Label39, " Main Menu", at(13680, 9240, 1455, 915),
                [this] { ImgCom1_Click(); }},
           });
}

void Form33::WireEvents() {
    // Only the unchosen pictures of the three kinds answer a click, so a kind can be replaced but
    // never switched off. Cleared has both of its pictures wired and goes either way.
    OnClick(ImgUnOpt1, [this] { ImgUnOpt1_Click(); });
    OnClick(ImgUnOpt2, [this] { ImgUnOpt2_Click(); });
    OnClick(ImgUnOpt3, [this] { ImgUnOpt3_Click(); });
    OnClick(ImgUnChk1, [this] { ImgUnChk1_Click(); });
    OnClick(ImgChk1, [this] { ImgChk1_Click(); });
    OnDateClick(MonthView1, [this] { MonthView1_DateClick(); });
    OnChange(Combo1, [this] { Combo1_Change(); });
    OnClick(Combo1, [this] { Combo1_Click(); });
    OnKeyPress(Text4, [this](int& keyAscii) { Text4_KeyPress(keyAscii); });
    OnGotFocus(DataGrid1, [this] { DataGrid1_GotFocus(); });
    // These four share the completion handlers, each bound to its own box. Combo1 is left out, as
    // its text decides which account the register shows.
    for (QComboBox* box : {Combo2.get(), Combo3.get(), Combo4.get(), Combo5.get()}) {
        OnKeyPress(box, [this, box](int& keyAscii) { CompletionBox_KeyPress(box, keyAscii); });
        OnChange(box, [this, box] { CompletionBox_Change(box); });
        OnFocusLeft(box, [this, box] { CompletionBox_LostFocus(box); });
    }
    // The on-screen keyboards type into the box that last had the focus.
    MakeKeyboardTargets({Combo1, Combo2, Combo3, Combo4, Combo5, Text1, Text2, Text3, Text4});
}

// Two attempts at most: a database error in the first is passed over and the steps run again,
// while one in the second is shown and closes the screen. LoadSteps must therefore stay repeatable
// after stopping halfway, which is why its lists are replaced and not added to.
void Form33::Form_Load() {
    EditingEntry = false;
    // TakeChosenEntry refuses Edit and Delete until the grid has been touched, so a fresh load
    // must not inherit the focus of the last visit.
    RegisterGridFocused = false;
    try {
        LoadSteps();
        return;
    } catch (const DbError&) {
        // A scratch table of another shape (or none) fails the load: it is
        // made anew and the load runs once more.
    }
    try {
        ResetRegisterTable();
        LoadSteps();
    } catch (const DbError& e) {
        MsgBox(e.text(), vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        Unload();
    }
}

void Form33::LoadSteps() {
    ResetRegisterTable();
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    const WaitCursor wait;
    Text3->setText(DateText(Now().date()));
    EditingEntry = false;
    MonthView1->setSelectedDate(Now().date());
    FillLists();
    ShowAccountBalances();
    {
        // The account box's change refreshes the register (it finds no rows).
        const QSignalBlocker quiet(Combo1.get());
        // This has to follow FillLists, which leaves the box empty. With the signals blocked the
        // register is refreshed once, by the call below, and not a second time by the change.
        Combo1->setEditText(AccountPrompt());
    }
    RefreshRegister();
    // With three decimals the money columns start plain; a refresh groups them.
    moneyGrouped_ = DecimalPlaces != 3;
}

// The names come from the stored entries alone. An account without an entry is therefore in no
// list after the next load, even if Add has put it there before.
void Form33::FillLists() {
    const QStringList accounts = DistinctAccountingValues(QStringLiteral("AccountID"));
    for (QComboBox* box : {Combo1.get(), Combo4.get(), Combo5.get()}) FillList(box, accounts);
    FillList(Combo2, DistinctAccountingValues(QStringLiteral("Payee")));
    FillList(Combo3, DistinctAccountingValues(QStringLiteral("Category")));
}

// The prompt is ordinary text in an editable box, not a placeholder: whatever reads the account
// from Combo1 gets these words as its name.
QString Form33::AccountPrompt() const {
    return Tr(QStringLiteral("Choose Account"), QStringLiteral("C.ChooseAccount"));
}

void Form33::TranslateCaptions() {
    // The heading of the quick view is left blank in the other languages.
    Label13->setText(QString());
    const struct {
        Ctl<ClickLabel>* label;
        const char* key;
        const char* ending;
    } captions[] = {
        {&Label27, "AtoB.Add", ""},        {&Label14, "DtoE.Delete", ""},    {&Label15, "PmtoR.Reports", ""},
        {&Label10, "UtoZ.withdrawal", ""}, {&Label11, "DtoE.deposit", ""},   {&Label12, "TitoT.Transfer", ""},
        {&Label24, "KtoN.New", ""},        {&Label17, "DtoE.edit", ""},      {&Label9, "C.cleared", ""},
        {&Label18, "DtoE.Delete", ""},     {&Label19, "C.Cancel", ""},       {&Label20, "S.Submit", ""},
        {&Label4, "C.CheckNumber", ":"},   {&Label8, "FtoH.From", ":"},      {&Label7, "TitoT.To", ":"},
        {&Label1, "PtoPl_G.pay", ":"},     {&Label2, "C.Category", ":"},     {&Label3, "KtoN.Memo", ":"},
        {&Label5, "DtoE.Date", ":"},       {&Label6, "AtoB.Amount", ":"},    {&Label16, "C.Calendar", ""},
        {&Label39, "KtoN.MainMenu", ""},
    };
    // The ending is added here because the phrase comes without it: the Date caption is the phrase
    // of DtoE.Date followed by a colon, while a button's ending is empty.
    for (const auto& c : captions)
        (*c.label)->setText(Phrase(QLatin1String(c.key)) + QLatin1String(c.ending));
    TranslateGridCaptions();
    for (const auto& c : captions) FitCaption(*c.label);
}

void Form33::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    ShowMainScreen();
}

// Empties the entry but leaves the account, the kind and EditingEntry alone, so each caller
// settles those itself. The date goes back to today instead of blank. Emptying the boxes starts no
// completion, since CompletionBox_Change returns on a blank text.
void Form33::clearacc() {
    for (QComboBox* box : {Combo2.get(), Combo3.get(), Combo4.get(), Combo5.get()}) box->setEditText(QString());
    for (QLineEdit* box : {Text1.get(), Text2.get(), Text4.get()}) box->clear();
    Text3->setText(DateText(Now().date()));
    ImgChk1->hide();
    ImgUnChk1->show();
}

// Nothing needs unlocking here, because New is itself among the controls locked during an edit.
void Form33::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    clearacc();
    EditingEntry = false;
}

// Edit only reads the stored entry, so emptying the boxes and unlocking is enough to abandon it.
// The kind that Edit chose stays chosen.
void Form33::ImgCom5_Click() {
    PressButtonPause(ImgCom5, ClkImgCom5);
    clearacc();
    EditingEntry = false;
    UnlockEditControls();
}

// One list serves locking in ImgCom3_Click and unlocking here, so a control added to it is covered
// both ways. The accounts and the kind are locked because SaveEditedEntry reads the accounts from
// the boxes at saving and finds the stored entry by them. Submit, Cancel and the entry's Delete
// stay usable.
QList<QWidget*> Form33::EditLockedControls() {
    return {Combo1.get(),  Combo4.get(),  Combo5.get(),   ImgCom2.get(),   ImgCom3.get(),   ImgCom8.get(),
            ImgCom9.get(), ImgCom10.get(), ImgUnOpt1.get(), ImgUnOpt2.get(), ImgUnOpt3.get()};
}

void Form33::UnlockEditControls() {
    for (QWidget* c : EditLockedControls()) c->setEnabled(true);
}

// isHidden tells whether the picture itself was hidden; isVisible would also be false while the
// window is not on the screen. Transfer is what remains when neither of the first two shows.
EntryKind Form33::Kind() {
    if (!ImgOpt1->isHidden()) return EntryKind::Withdrawal;
    if (!ImgOpt2->isHidden()) return EntryKind::Deposit;
    return EntryKind::Transfer;
}

// The option counts from 0: with 1, ImgOpt2 shows beside ImgUnOpt1 and ImgUnOpt3, and Kind then
// answers Deposit.
void Form33::ChooseKind(int option) {
    const Ctl<ClickLabel>* on[] = {&ImgOpt1, &ImgOpt2, &ImgOpt3};
    const Ctl<ClickLabel>* off[] = {&ImgUnOpt1, &ImgUnOpt2, &ImgUnOpt3};
    for (int i = 0; i < 3; ++i) {
        (*on[i])->setVisible(i == option);
        (*off[i])->setVisible(i != option);
    }
    // The payee's caption is English in every language.
    SetFittedCaption(Label1, option == 1 ? QStringLiteral("From :") : QStringLiteral("Pay to :"));
    const bool transfer = option == 2;
    for (QWidget* c : {static_cast<QWidget*>(Label8.get()), static_cast<QWidget*>(Combo5.get()),
                       static_cast<QWidget*>(Label7.get()), static_cast<QWidget*>(Combo4.get())})
        c->setVisible(transfer);
    // Choosing a kind wipes the entry boxes, so code that fills them must choose the kind first,
    // as ImgCom3_Click does.
    clearacc();
    QComboBox* first = transfer ? Combo5.get() : Combo2.get();
    // During Edit the account boxes are already locked when a transfer is chosen, and a disabled
    // box cannot take the focus.
    if (first->isEnabled()) first->setFocus();
}

void Form33::ImgUnOpt1_Click() { ChooseKind(0); }

void Form33::ImgUnOpt2_Click() { ChooseKind(1); }

void Form33::ImgUnOpt3_Click() { ChooseKind(2); }

void Form33::ImgUnChk1_Click() {
    ImgUnChk1->hide();
    ImgChk1->show();
}

void Form33::ImgChk1_Click() {
    ImgChk1->hide();
    ImgUnChk1->show();
}

void Form33::ImgCom6_Click() {
    PressButtonPause(ImgCom6, ClkImgCom6);
    ToggleMonthView(MonthView1);
}

void Form33::MonthView1_DateClick() { TakeCalendarDate(MonthView1, Text3); }

void Form33::Combo1_Change() { RefreshRegister(); }

void Form33::Combo1_Click() {
    DataGrid1->show();
    RefreshRegister();
    // For a transfer the entry begins with the From account, otherwise with the payee.
    if (!Combo5->isHidden())
        Combo5->setFocus();
    else if (!Combo4->isHidden())
        Combo4->setFocus();
    else
        Combo2->setFocus();
}

// 13 is the Enter key: in the amount box it submits the entry, unless the box is empty.
void Form33::Text4_KeyPress(int& keyAscii) {
    if (keyAscii == 13 && !Text4->text().isEmpty()) ImgCom4_Click();
}

void Form33::ImgCom8_Click() {
    PressButtonPause(ImgCom8, ClkImgCom8);
    const QString name = TextInputBox(Tr(QStringLiteral("Enter the name of this account:"),
                                         QStringLiteral("DtoE.ETNOTA"), QStringLiteral(":")));
    // The flag, not the returned text, tells a cancelled box from an answer. It is shared and
    // stays set until cleared, so it is reset before leaving.
    if (InputBoxCancelled) {
        const QString cancelled =
            Tr(QStringLiteral("Operation Canceled!"), QStringLiteral("O.OCanceled"), QStringLiteral("!"));
        MsgBox(cancelled, vbCritical, cancelled);
        InputBoxCancelled = false;
        return;
    }
    // Nothing is stored at this point: the name is only offered for choosing until an entry is
    // saved under it.
    for (QComboBox* box : {Combo1.get(), Combo4.get(), Combo5.get()}) AppendListItem(box, name);
    MsgBox(Tr(QStringLiteral("In order for the new account to be saved, you must enter at least one transaction "
                             "now. Like an initial depost."),
              QStringLiteral("I.IOFT"), QStringLiteral("!")),
           vbInformation, Tr(QStringLiteral("Information"), QStringLiteral("I.Information")));
    Combo1->setEditText(name);
    DataGrid1->show();
    RefreshRegister();
}

void Form33::ImgCom9_Click() {
    PressButtonPause(ImgCom9, ClkImgCom9);
    const QString shown = Combo1->currentText();
    // The account as the register shows it: every spelling of its name that
    // folds to the same key. The question says how many entries go.
    const LoadedRecord entries = AccountEntries(shown);
    const qsizetype count = entries.Rows().size();
    const QString name = TrimSpaces(shown);
    // The count goes in before the name, so that a percent sign and digit inside a name are not
    // taken for a place still to be filled.
    const QString what =
        count == 0   ? QStringLiteral("The account \"%1\" has no entries stored.").arg(name)
        : count == 1 ? QStringLiteral("1 entry of the account \"%1\" will be deleted.").arg(name)
                     : QStringLiteral("%1 entries of the account \"%2\" will be deleted.").arg(count).arg(name);
    if (YesNoBox(Tr(QStringLiteral("Are you sure you want to do this? "), QStringLiteral("AtoB.AYSdoThis"),
                    QStringLiteral("? ")) +
                 QStringLiteral("\r\n") + what) != QLatin1String("vbYes"))
        return;
    // The record read before the question is handed over, so that entries altered while the
    // question stood open are noticed. Changed ends here with the name still in the list; any
    // other state but Unchanged is told, and the name is then removed as after a deletion.
    const StoredState state = DeleteAccount(entries);
    if (state != StoredState::Unchanged) {
        RefreshRegister();
        TellChangedElsewhere(state, QStringLiteral("The account \"%1\"").arg(name), ShownRecordUse::Delete);
        if (state == StoredState::Changed) return;
    }
    {
        // Removing the current item makes Qt move to a neighbour and change the text. The signals
        // are held meanwhile and the old text put back, so the handlers see only the change to the
        // prompt below.
        const QSignalBlocker quiet(Combo1.get());
        // Counting down keeps the places still to be visited in order: going up, removing item 2
        // would move item 3 into its place and skip it.
        for (int i = Combo1->count() - 1; i >= 0; --i)
            if (KeyOf(Combo1->itemText(i)) == KeyOf(shown)) Combo1->removeItem(i);
        Combo1->setEditText(shown);
    }
    Combo1->setEditText(AccountPrompt());
    RefreshRegister();
}

void Form33::ImgCom10_Click() {
    PressButtonPause(ImgCom10, ClkImgCom10);
    Unload();
    screen<Form57>().Show();
}

}  // namespace qv
