// The customer screens' lookups and the fill of a found customer, the
// record the boxes give, the name prompts, and keeping the editor whole when
// the customer file fails.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "customers/customer_screen.h"
#include "db/database.h"
#include "dialogs/input_boxes.h"
#include "platform/text.h"
#include "ui/changed_elsewhere.h"
#include "ui/dialog_results.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

const QString kNone = QStringLiteral("none");

// A stored "none" leaves the box untouched instead of emptying it, so text typed before a lookup
// stays beside the found customer's data. A caller that wants only the stored values must empty
// the editor first, as TellShownCustomerChanged does.
void WriteUnlessNone(QLineEdit* box, const QString& stored) {
    if (!ReadsNone(stored)) ShowFromStart(box, stored);
}
void WriteUnlessNone(QPlainTextEdit* box, const QString& stored) {
    if (!ReadsNone(stored)) box->setPlainText(stored);
}

// Type-ahead is disarmed while a lookup writes the boxes, and afterwards
// armed as the register's setting says, however the lookup ends.
class DisarmedLookup {
public:
    DisarmedLookup() { AutoCompleteArmed = false; }
    // Takes the register's setting, not the value found on entry. Two of these must not be nested:
    // the end of the inner one would arm type-ahead while the outer one still writes.
    ~DisarmedLookup() { AutoCompleteArmed = AutoCompleteEnabled; }
    DisarmedLookup(const DisarmedLookup&) = delete;
    DisarmedLookup& operator=(const DisarmedLookup&) = delete;
};

}  // namespace

// ---- the record from the boxes -------------------------------------------------------

CustomerRecord CustomerScreen::RecordFromBoxes() {
    // Two rules of emptiness: the middle name and the comments store "none"
    // for a box of blanks, the others only for an empty box.
    CustomerRecord r;
    r.customerId = Text4->text();
    // The two names follow neither rule: an empty box gives the empty text here, never "none".
    // AskMissingNames is what gets empty name boxes filled.
    r.firstName = TrimSpaces(Text1->text());
    r.lastName = TrimSpaces(Text2->text());
    r.middle = NoneWhenBlank(Text12->text());
    r.address = NoneWhenEmpty(Text9->text());
    r.city = NoneWhenEmpty(Text8->text());
    r.state = NoneWhenEmpty(Text13->text());
    r.zip = NoneWhenEmpty(Text14->text());
    r.country = NoneWhenEmpty(Text15->text());
    r.home = NoneWhenEmpty(Text3->text());
    r.cell = NoneWhenEmpty(Text5->text());
    r.work = NoneWhenEmpty(Text7->text());
    r.email = JoinEmailList(EmailEntries());
    r.birthdate = NoneWhenEmpty(Text16->text());
    r.picture = NoneWhenEmpty(Text17->text());
    r.comments = NoneWhenBlank(Text6->toPlainText());
    r.comment2 = NoneWhenBlank(Text10->toPlainText());
    r.comment3 = NoneWhenBlank(Text11->toPlainText());
    r.specialsSent = SpecialsTicked();
    return r;
}

// ---- the fill -------------------------------------------------------------------------

void CustomerScreen::ChooseLayoutFor(const QString& storedFirstName) {
    // The stored name exactly: a "business" in other letters is an
    // individual here, switched by the first-name box's own Change below.
    const bool business = storedFirstName == QLatin1String("BUSINESS");
    // A layout is chosen by clicking its picture, and only when that picture is not hidden, so a
    // layout already in place is not chosen a second time.
    if (business && !ImgUnOpt2->isHidden()) ImgUnOpt2_Click();
    if (!business && !ImgUnOpt1->isHidden()) ImgUnOpt1_Click();
}

void CustomerScreen::ShowCustomer(const CustomerRecord& row, const FillOptions& options) {
    // Must come before the names are written: choosing a layout writes the first-name box, and
    // would overwrite the stored first name if it ran later.
    if (options.chooseLayout) ChooseLayoutFor(row.firstName);
    // Unlike the boxes filled through WriteUnlessNone, this one is emptied when the row has no
    // middle name.
    if (options.middleFromRow) Text12->setText(KeyOf(row.middle) == QLatin1String("NONE") ? QString() : TrimSpaces(row.middle));
    Text4->setText(row.customerId);
    // Kept beside the number box so that ShowsLoadedCustomer can tell when the box no longer holds
    // the number of the loaded row.
    loadedNumber_ = row.customerId;
    Text1->setText(row.firstName);  // "BUSINESS" selects the Business layout
    Text2->setText(row.lastName);
    if (row.specialsSent) ImgUnChk1_Click();  // a row without specials leaves the box as it is
    const auto phone = [&](QLineEdit* box, const QString& stored) {
        if (box != options.keepBox) WriteUnlessNone(box, stored);
    };
    WriteUnlessNone(Text9, row.address);
    WriteUnlessNone(Text8, row.city);
    WriteUnlessNone(Text13, row.state);
    WriteUnlessNone(Text14, row.zip);
    WriteUnlessNone(Text15, row.country);
    phone(Text3, row.home);
    phone(Text5, row.cell);
    phone(Text7, row.work);
    if (!options.emailLast) FillEmailList(row.email);
    WriteUnlessNone(Text16, row.birthdate);
    // A row without a picture normally leaves the picture box as it is; noPictureEmpties clears
    // it, so that an earlier picture is not taken for this customer's.
    if (!ReadsNone(row.picture)) {
        Text17->setText(row.picture);
    } else if (options.noPictureEmpties) {
        Text17->clear();
    }
    WriteUnlessNone(Text6, row.comments);
    WriteUnlessNone(Text10, row.comment2);
    WriteUnlessNone(Text11, row.comment3);
    if (options.emailLast) FillEmailList(row.email);
    EnterFoundState();
}

// ---- lookups ----------------------------------------------------------------------------

void CustomerScreen::RunLookup(bool wanted,
                               const std::function<std::optional<CustomerRecord>(LoadedRecord*)>& find,
                               const FillOptions& options) {
    // Stands before the test on purpose of effect: even a lookup that is not wanted leaves
    // type-ahead armed as the setting says.
    const DisarmedLookup disarmed;
    // Once a customer is shown, leaving a box searches no more. Otherwise correcting the phone of
    // the customer shown could load whoever has the new number over the edits.
    if (!wanted || CustomerShown()) return;
    // The row is read whole before any box is written: a file that fails
    // leaves the editor as it was.
    LoadedRecord found;
    if (const std::optional<CustomerRecord> row = find(&found)) {
        // loaded_ is replaced only on a hit, so a search without result keeps the previous one. It
        // is set together with the fill because later rewrites compare the stored row with it.
        loaded_ = found;
        ShowCustomer(*row, options);
    }
}

// A typed middle name narrows the search and stays in its box. Without one, any middle name
// matches and the row's own goes into the box: "Ann", "Smith" and an empty middle box take the
// first Ann Smith in stored order, and if she is stored with "B", the box then shows "B".
void CustomerScreen::LookupCustomerByName(bool noPictureEmptiesWhenMiddleTyped) {
    const QString first = TrimSpaces(Text1->text()), last = TrimSpaces(Text2->text());
    const QString middle = TrimSpaces(Text12->text());
    // "none" in the middle box is no middle name; "None" is one.
    const bool middleTyped = !middle.isEmpty() && middle != kNone;
    FillOptions options;
    options.middleFromRow = !middleTyped;
    // Holds only when the first-name box was left with a middle name typed; leaving the last-name
    // box passes false, and the picture box then keeps its text.
    options.noPictureEmpties = middleTyped && noPictureEmptiesWhenMiddleTyped;
    RunLookup(
        !first.isEmpty() && !last.isEmpty(),
        [&](LoadedRecord* found) { return FindCustomerByName(first, last, middleTyped ? middle : QString(), found); },
        options);
}

void CustomerScreen::LookupCustomerByPhone(QLineEdit* box, CustomerPhone which) {
    const QString phone = TrimSpaces(box->text());
    FillOptions options;
    options.keepBox = box;  // it keeps the phone as typed
    RunLookup(
        !phone.isEmpty() && phone != kNone && phone != QLatin1String("(000)000-0000"),
        [&](LoadedRecord* found) { return FindCustomerByPhone(which, phone, found); }, options);
}

void CustomerScreen::LookupCustomerByEmail() {
    const QString typed = TrimSpaces(Combo1->currentText());
    FillOptions options;
    // The layout is taken from the stored first name before any box is written; the name and phone
    // lookups do not ask for this.
    options.chooseLayout = true;
    options.emailLast = true;
    RunLookup(
        !typed.isEmpty() && typed != kNone,
        [&](LoadedRecord* found) { return FindCustomerByEmail(typed, found); }, options);
}

// The middle-name box is not wired here: its text takes part when one of the two name boxes is
// left.
void CustomerScreen::WireLookupsOnLeaving() {
    WhenFocusLeaves(Text1, [this] { Text1_LostFocus(); });
    WhenFocusLeaves(Text2, [this] { Text2_LostFocus(); });
    WhenFocusLeaves(Text3, [this] { Text3_LostFocus(); });
    WhenFocusLeaves(Text5, [this] { Text5_LostFocus(); });
    WhenFocusLeaves(Text7, [this] { Text7_LostFocus(); });
    WhenFocusLeaves(Combo1, [this] { Combo1_LostFocus(); });
}

void CustomerScreen::Text1_LostFocus() {
    KeepEditorOnFailure([this] { LookupCustomerByName(true); });
}

void CustomerScreen::Text2_LostFocus() {
    KeepEditorOnFailure([this] { LookupCustomerByName(false); });
}

void CustomerScreen::Text3_LostFocus() {
    KeepEditorOnFailure([this] { LookupCustomerByPhone(Text3, CustomerPhone::Home); });
}

void CustomerScreen::Text5_LostFocus() {
    KeepEditorOnFailure([this] { LookupCustomerByPhone(Text5, CustomerPhone::Cell); });
}

void CustomerScreen::Text7_LostFocus() {
    KeepEditorOnFailure([this] { LookupCustomerByPhone(Text7, CustomerPhone::Work); });
}

void CustomerScreen::Combo1_LostFocus() {
    KeepEditorOnFailure([this] { LookupCustomerByEmail(); });
}

// ---- adding -----------------------------------------------------------------------------

CustomerScreen::NamePrompts CustomerScreen::AskMissingNames() {
    // The last-name prompt names the field as its caption does now ("Last
    // Name", "Business"), without a closing colon.
    QString field = Label2->text();
    if (field.endsWith(QLatin1Char(':'))) field.chop(1);
    const QString firstPrompt = Tr(QStringLiteral("Please enter the first name of the customer:"),
                                   QStringLiteral("PtoPl_G.PETFNOTC"), QStringLiteral(":"));
    const QString lastPrompt =
        LanguageIsEnglish()
            ? QStringLiteral("Please enter the %1 of the customer:").arg(field)
            : Phrase(QStringLiteral("PtoPl_G.PET")) + QLatin1Char(' ') + field + QLatin1Char(' ') +
                  Phrase(QStringLiteral("O.OTC")) + QLatin1String(design_.lastPromptEnding);
    // A box of blanks is filled; an answer of blanks is no answer.
    bool asked = false;
    // Blank answers are asked for again, and the outer loop tests both boxes once more, so the
    // method returns only when neither is empty.
    while (Text1->text().isEmpty() || Text2->text().isEmpty()) {
        while (Text1->text().isEmpty()) {
            asked = true;
            Text1->setText(TextInputBox(firstPrompt));
            if (InputBoxCancelled) {
                // Filling both boxes ends both inner loops, so one Cancel is enough and the
                // last-name prompt does not follow. A last name already typed is replaced too.
                // Callers must go by the returned value, since the boxes now hold "cancel" like
                // any other name.
                Text1->setText(QStringLiteral("cancel"));
                Text2->setText(QStringLiteral("cancel"));
            }
        }
        while (Text2->text().isEmpty()) {
            asked = true;
            Text2->setText(TextInputBox(lastPrompt));
            if (InputBoxCancelled) Text2->setText(QStringLiteral("cancel"));
        }
    }
    // InputBoxCancelled tells only of the latest prompt and may be left from an earlier one
    // elsewhere, so it is read only when a prompt was shown here. With the first name answered
    // "Ann" and the last name cancelled, the boxes hold "Ann" and "cancel" and the result is
    // Cancelled.
    if (!asked) return NamePrompts::NoneAsked;
    return InputBoxCancelled ? NamePrompts::Cancelled : NamePrompts::Answered;
}

void CustomerScreen::TellCancelled() {
    const QString text = Tr(QString::fromLatin1(design_.cancelText), QString::fromLatin1(design_.cancelKey),
                            QStringLiteral("!"));
    MsgBox(text, vbCritical, text);
}

bool CustomerScreen::NameOnFile() {
    const QString first = TrimSpaces(Text1->text()), last = TrimSpaces(Text2->text());
    if (first.isEmpty() || last.isEmpty()) return false;
    // Only the first letter of a typed middle name takes part.
    const QString middle = TrimSpaces(Text12->text());
    // An empty middle box asks for customers stored with "none", not for any middle name as
    // LookupCustomerByName does. A typed "Marie" asks with "M".
    return CustomerNameOnFile(first, last, middle.isEmpty() ? kNone : FirstCharacter(middle));
}

// Only a preview that reserves nothing: the number that counts is the one AddCustomer returns.
void CustomerScreen::ShowNextCustomerNumber() { Text4->setText(QString::number(PeekNextCustomerNumber())); }

// ---- rewriting the customer shown ------------------------------------------------------

bool CustomerScreen::ShowsLoadedCustomer() { return !loaded_.IsEmpty() && loadedNumber_ == Text4->text(); }

void CustomerScreen::TellNotFound() {
    MsgBox(Tr(QStringLiteral("Customer not Found!"), QStringLiteral("C.customerNot"), QStringLiteral("!")), vbCritical,
           Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
}

// Writes to the loaded row whatever the number box says; ShowsLoadedCustomer is the question to
// ask first. The caller must look at the result, because a row changed in the meantime is not
// written.
StoredState CustomerScreen::RewriteShownCustomer(const CustomerRecord& record) {
    return RewriteLoadedCustomer(loaded_, record);
}

bool CustomerScreen::ShownCustomerDeleted() {
    if (!ShowsLoadedCustomer()) return false;
    // Reads into a copy. Refreshing loaded_ itself would make a row changed at another register
    // look unchanged to the next rewrite, which would then overwrite that change.
    LoadedRecord again = loaded_;
    const std::optional<CustomerRecord> stored = ReadLoadedCustomerAgain(again);
    // Deleted means either that the row is gone or that it is still there without names. With no
    // loaded customer shown the answer is false.
    return !stored || IsBlankedCustomer(*stored);
}

void CustomerScreen::TellShownCustomerChanged(StoredState state, ShownRecordUse use) {
    // Built first, from the names as they were loaded, because ClearCustomer calls
    // ForgetShownCustomer.
    const QString who = QStringLiteral("The customer %1 (%2 %3)")
                            .arg(loadedNumber_, loaded_.Value(QStringLiteral("FName")).toString(),
                                 loaded_.Value(QStringLiteral("Lname")).toString());
    if (state == StoredState::Changed) {
        LoadedRecord again = loaded_;
        // Read before the editor is emptied: if the file fails here, the DbError leaves with the
        // boxes still filled.
        const std::optional<CustomerRecord> stored = ReadLoadedCustomerAgain(again);
        // Needed before the fill, since ShowCustomer skips columns stored as "none" and never
        // unticks the specials; the old values would otherwise stay among the new ones.
        ClearCustomer();
        // The row may have gone between the failed write and this reading; the editor then stays
        // empty, ready for adding.
        if (stored) {
            const DisarmedLookup disarmed;
            loaded_ = again;
            FillOptions options;
            options.chooseLayout = true;
            ShowCustomer(*stored, options);
        }
    } else {
        ClearCustomer();
    }
    TellChangedElsewhere(state, who, use);
}

void CustomerScreen::ClearCustomer() {
    EmptyEditor();
    EnterAddingState();
}

void CustomerScreen::EmptyEditor() {
    ForgetShownCustomer();
    for (QLineEdit* box : {Text1.get(), Text2.get(), Text3.get(), Text4.get(), Text5.get()}) box->clear();
    Text6->clear();
    for (QLineEdit* box : {Text7.get(), Text8.get(), Text9.get()}) box->clear();
    Text10->clear();
    Text11->clear();
    for (QLineEdit* box : {Text12.get(), Text13.get(), Text14.get(), Text15.get(), Text16.get(), Text17.get()})
        box->clear();
    Combo1->clear();
    Combo1->setEditText(QString());
    // The two clicks untick the specials and select the layout for an individual, whatever was
    // chosen before.
    ImgChk1_Click();
    ImgUnOpt1_Click();
}

// ---- failures -------------------------------------------------------------------------------

struct CustomerScreen::EditorState {
    // Held by position: Snapshot and Restore must walk the same boxes in the same order, or texts
    // land in the wrong boxes. A box added to one walk has to be added to the other.
    QList<QString> lines;  // the one-line boxes, Text4 included
    QList<QString> comments;
    QString typedAddress;
    QStringList addresses;
    bool ticked = false, business = false, found = false;
    QString lastNameCaption;
    LoadedRecord loaded;
    QString loadedNumber;
};

CustomerScreen::EditorState CustomerScreen::Snapshot() {
    EditorState s;
    for (QLineEdit* box : {Text12.get(), Text2.get(), Text9.get(), Text8.get(), Text13.get(), Text14.get(),
                           Text15.get(), Text3.get(), Text5.get(), Text7.get(), Text16.get(), Text17.get(), Text4.get(),
                           Text1.get()})
        s.lines << box->text();
    for (QPlainTextEdit* box : {Text6.get(), Text10.get(), Text11.get()}) s.comments << box->toPlainText();
    s.typedAddress = Combo1->currentText();
    s.addresses = EmailEntries();
    s.ticked = SpecialsTicked();
    s.business = BusinessSelected();
    s.found = CustomerShown();
    s.lastNameCaption = Label2->text();
    s.loaded = loaded_;
    s.loadedNumber = loadedNumber_;
    return s;
}

void CustomerScreen::Restore(const EditorState& s) {
    const DisarmedLookup disarmed;
    // The layout first: choosing it writes the first-name box, restored last.
    if (s.business) {
        ImgUnOpt2_Click();
    } else {
        ImgUnOpt1_Click();
    }
    int i = 0;
    for (QLineEdit* box : {Text12.get(), Text2.get(), Text9.get(), Text8.get(), Text13.get(), Text14.get(),
                           Text15.get(), Text3.get(), Text5.get(), Text7.get(), Text16.get(), Text17.get(), Text4.get(),
                           Text1.get()})
        box->setText(s.lines.at(i++));
    i = 0;
    for (QPlainTextEdit* box : {Text6.get(), Text10.get(), Text11.get()}) box->setPlainText(s.comments.at(i++));
    Combo1->clear();
    Combo1->addItems(s.addresses);
    // Filling an empty combo box makes Qt select its first entry; this takes the selection back
    // before the typed text is restored.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(s.typedAddress);
    // One of the two clicks is made in either case, since the step that failed may already have
    // changed the tick.
    if (s.ticked) {
        ImgUnChk1_Click();
    } else {
        ImgChk1_Click();
    }
    // Comes after the layout click, so that the saved caption replaces whatever the click left
    // there.
    Label2->setText(s.lastNameCaption);
    // Both go back together, so that ShowsLoadedCustomer answers as it did before the step.
    loaded_ = s.loaded;
    loadedNumber_ = s.loadedNumber;
    if (s.found) {
        EnterFoundState();
    } else {
        EnterAddingState();
    }
}

// Takes the whole editor down before the step and puts it back when the step throws a DbError;
// other exceptions pass through without a restore. Only the editor is brought back, so a step that
// writes to the file must itself leave the file unchanged on failure, as one transaction does. The
// message relies on this when it says that nothing was changed.
void CustomerScreen::KeepEditorOnFailure(const std::function<void()>& step) {
    const EditorState before = Snapshot();
    try {
        step();
    } catch (const DbError& e) {
        // Restored before the message, so that the user reads it over the editor as it stood
        // before the step.
        Restore(before);
        TellFileFailure(e);
    }
}

void CustomerScreen::TellFileFailure(const DbError& error) {
    MsgBox(QStringLiteral("The customer file could not be used:\r\n%1\r\nNothing was changed.").arg(error.text()),
           vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
}

}  // namespace qv
