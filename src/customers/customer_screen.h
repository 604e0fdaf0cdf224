#pragma once
// What every customer screen shares: the boxes bound to the columns of the
// customer file, the Individual and Business layouts, the specials check box,
// the e-mail list with its Add and Delete, type-ahead completion of the name,
// place and phone boxes, the picture preview, the lookups by name, phone and
// e-mail with the fill of a found customer, the name prompts and the record
// written from the boxes. Each screen places the controls, names its buttons'
// states and chooses the options where the screens differ.
//
// Only keys typed into a box complete it: text that code writes into a box
// (a lookup's fill, a prompt's answer, another screen's fill) runs the box's
// Change handling but is never completed.

#include <QString>
#include <functional>
#include <optional>

#include "customers/customer_file.h"
#include "db/loaded_record.h"
#include "ui/changed_elsewhere.h"
#include "ui/controls.h"
#include "ui/screen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qv {

class DbError;

class CustomerScreen : public Screen {
public:
    // Where the screens differ in their layouts and texts.
    struct Design {
        // The last-name caption's left and the last-name box's left and width,
        // twips, in the Individual and the Business layout.
        int label2Individual, label2Business;
        int text2IndividualLeft, text2IndividualWidth, text2BusinessLeft, text2BusinessWidth;
        const char* cancelText;  // the message of a cancelled name prompt
        const char* cancelKey;   // its phrase, followed by "!"
        const char* lastPromptEnding;  // after the phrase O.OTC in other languages
    };

    // ---- boxes ----
    Ctl<QLineEdit> Text1{this};  // first name; "BUSINESS" for a business
    Ctl<QLineEdit> Text12{this};  // middle
    Ctl<QLineEdit> Text2{this};   // last name, or the business name
    Ctl<QLineEdit> Text9{this};   // street
    Ctl<QLineEdit> Text8{this};   // city
    Ctl<QLineEdit> Text13{this};  // state or province
    Ctl<QLineEdit> Text14{this};  // zip or postal code
    Ctl<QLineEdit> Text15{this};  // country
    Ctl<QLineEdit> Text3{this};   // home phone
    Ctl<QLineEdit> Text5{this};   // cell phone
    Ctl<QLineEdit> Text7{this};   // work phone
    Ctl<QComboBox> Combo1{this};  // e-mail: the address typed and the list of addresses
    Ctl<QLineEdit> Text16{this};  // birth date
    Ctl<QLineEdit> Text17{this};  // picture path
    Ctl<QPlainTextEdit> Text6{this}, Text10{this}, Text11{this};  // comments
    Ctl<QLineEdit> Text4{this};  // customer number (read only)
    Ctl<QLabel> Image1{this};    // the picture of Text17

    // The captions the layouts show, hide or move.
    Ctl<ClickLabel> Label1{this}, Label2{this}, Label14{this}, Label18{this};

    // Individual and Business, and "Specials sent by e-mail".
    Ctl<ClickLabel> ImgOpt1{this}, ImgUnOpt1{this}, ImgOpt2{this}, ImgUnOpt2{this};
    Ctl<ClickLabel> ImgChk1{this}, ImgUnChk1{this};

    // Submit, Update, and the e-mail list's Add and Delete.
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this};
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this};
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this};
    Ctl<ClickLabel> ImgCom5{this}, ClkImgCom5{this};

    // ---- handlers ----
    void ImgUnOpt1_Click();  // the Individual layout
    void ImgUnOpt2_Click();  // the Business layout
    void ImgUnChk1_Click();  // ticks the check box
    void ImgChk1_Click();    // unticks it
    void ImgCom3_Click();    // adds the typed address to the list
    void ImgCom5_Click();    // removes it from the list
    void Text17_Change();    // the picture preview
    // The lookups on leaving a box; a file that fails puts the boxes back
    // and is told.
    void Text1_LostFocus();  // by name (a typed middle name without a stored picture empties it)
    void Text2_LostFocus();  // by name
    void Text3_LostFocus();  // by home phone
    void Text5_LostFocus();  // by cell phone
    void Text7_LostFocus();  // by work phone
    void Combo1_LostFocus();  // by e-mail

    // ---- state ----
    // A found customer is shown (Update offered): the lookups rest.
    bool CustomerShown() { return !ImgCom2->isHidden(); }
    bool SpecialsTicked() { return !ImgChk1->isHidden(); }
    bool BusinessSelected() { return !ImgOpt2->isHidden(); }
    QStringList EmailEntries();
    // The customer as the boxes would store it (the number as Text4 holds it).
    CustomerRecord RecordFromBoxes();

    // Empties every box and the e-mail list, forgets the customer shown and
    // offers adding one: what the screen shows before anything fills it.
    void ClearCustomer();

protected:
    CustomerScreen(const char* name, const Design& design) : Screen(name), design_(design) {}

    // Connects the shared controls' handlers; the screen calls it once its
    // controls are made. A screen loaded anew shows no customer.
    void WireCustomerControls();
    // Connects the lookups on leaving the name, phone and e-mail boxes.
    void WireLookupsOnLeaving();
    // A box of the screens' font at a place in twips (315 high unless told).
    template <typename Box>
    static Box* MakeBox(QWidget* parent, int left, int top, int width, int height = kBoxHeight) {
        auto* box = new Box(parent);
        Place(box, left, top, width, height);
        box->setFont(BoxFont());
        return box;
    }
    static constexpr int kBoxHeight = 315;
    static QFont BoxFont();
    // A caption beside its box, right-aligned up to it.
    static ClickLabel* MakeFieldLabel(QWidget* parent, const QString& text, int left, int top, int width);
    // A caption after a picture option or check box.
    static ClickLabel* MakeToggleLabel(QWidget* parent, const QString& text, int left, int top, int width);

    // A Text4 that can be focused and read, not typed into.
    static void MakeNumberBox(QLineEdit* box);
    // A comments box: several lines, both scroll bars, at most 250 characters.
    static void MakeCommentBox(QPlainTextEdit* box);
    // An e-mail box whose list keeps itself in alphabetical order.
    static void MakeEmailBox(QComboBox* box);

    // The screen's buttons in the state of a shown customer, and back.
    virtual void EnterFoundState() = 0;
    virtual void EnterAddingState() = 0;

    // Runs `handler` when the focus leaves `box` for another control of this
    // screen; not when a message, an input box or a list takes it.
    void WhenFocusLeaves(QWidget* box, std::function<void()> handler);

    // ---- the fill of a found customer ----
    struct FillOptions {
        bool chooseLayout = false;      // the layout set from the stored first name first
        bool middleFromRow = true;      // else the typed middle stays
        bool noPictureEmpties = false;  // a picture reading "none" empties Text17
        QLineEdit* keepBox = nullptr;   // a box that keeps what was typed
        bool emailLast = false;         // the e-mail list after the comments
    };
    void ShowCustomer(const CustomerRecord& row, const FillOptions& options);

    // ---- lookups: they rest while a customer is shown, and leave type-ahead
    // armed as the register's setting says, whatever happened. A file that
    // fails is a DbError, before any box is written ----
    // By the names; `pictureRule` applies when a middle name was typed.
    void LookupCustomerByName(bool noPictureEmptiesWhenMiddleTyped);
    void LookupCustomerByPhone(QLineEdit* box, CustomerPhone which);
    void LookupCustomerByEmail();

    // ---- adding and rewriting ----
    enum class NamePrompts { NoneAsked, Answered, Cancelled };
    // Asks for the first and the last name while either box is empty.
    NamePrompts AskMissingNames();
    // The message of a cancelled name prompt.
    void TellCancelled();
    // Whether the typed name is on file: the first and last name and the
    // first letter of the middle name ("none" when there is none).
    bool NameOnFile();
    // The number the next customer will get, shown in Text4.
    void ShowNextCustomerNumber();

    // Whether the number box shows the customer a lookup loaded (it is never
    // typed into); "Customer not Found!" when not.
    bool ShowsLoadedCustomer();
    static void TellNotFound();
    // Writes the boxes into the customer shown, as it was loaded: only that
    // customer, and only while no other register has changed it since.
    StoredState RewriteShownCustomer(const CustomerRecord& record);
    // After a write that wrote nothing: a customer changed elsewhere is
    // shown again as stored, a deleted one is no longer shown; then the
    // message says so.
    void TellShownCustomerChanged(StoredState state, ShownRecordUse use = ShownRecordUse::Save);
    // Whether the customer a lookup showed has been deleted since, at
    // another register (its row gone or blanked): a customer taken on later
    // is checked again when it is taken. False when none is shown.
    bool ShownCustomerDeleted();

    // Every box, the e-mail list and the check box emptied, the Individual
    // layout selected; no customer loaded.
    void EmptyEditor();
    // No customer is shown any more: Update writes no one.
    void ForgetShownCustomer() {
        loaded_.Clear();
        loadedNumber_.clear();
    }
    void ClearEmailList();  // the list only; the typed address stays

    // Runs a step that uses the customer file: when the file fails, the
    // editor is put back as it was before and the failure is shown.
    void KeepEditorOnFailure(const std::function<void()>& step);
    static void TellFileFailure(const DbError& error);

private:
    // The Change and KeyPress of the nine completing boxes.
    void BoxChanged(QLineEdit* box, CompletedColumn column);
    void ArmOnKey(QLineEdit* box, int keyAscii);
    void Complete(QLineEdit* box, CompletedColumn column);
    void DetectBusiness();
    bool TakeTyped(QLineEdit* box);
    void ChooseLayoutFor(const QString& storedFirstName);
    void FillEmailList(const QString& stored);
    void RunLookup(bool wanted, const std::function<std::optional<CustomerRecord>(LoadedRecord*)>& find,
                   const FillOptions& options);

    struct EditorState;
    EditorState Snapshot();
    void Restore(const EditorState& state);

    const Design& design_;
    // The customer the boxes show, as its row was read: the one row Update
    // and Delete may write.
    LoadedRecord loaded_;
    QString loadedNumber_;  // its number as the number box shows it
    QLineEdit* typedBox_ = nullptr;  // the box whose text a key just changed
    QString typedText_;
};

}  // namespace qv
