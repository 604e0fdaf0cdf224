#pragma once
// The checkbook's register: the account box with Add and Delete of an
// account, the quick view of every account's balance (until an account is
// chosen) or the chosen account's register with its running balance, and the
// entry area that records withdrawals, deposits and transfers, completing
// payees, categories and accounts as they are typed.
//
// Opened from the main screen's "Accounting" and "Customer Credit",
// modeless, with no right:
//   screen<Form33>().Show();

#include <QString>
#include <optional>

#include "accounting/accounting_records.h"
#include "db/loaded_record.h"
#include "ui/screen.h"

class QCalendarWidget;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTableView;

namespace qv {

class ClickLabel;

class Form33 : public Screen {
public:
    Form33() : Screen("Form33") {}

    static constexpr int kDesignWidth = 15195;
    static constexpr int kDesignHeight = 10425;

    Ctl<QComboBox> Combo1{this};  // the account shown; "Choose Account"
    Ctl<QComboBox> Combo2{this};  // payee ("Pay to :", "From :" for a deposit)
    Ctl<QComboBox> Combo3{this};  // category
    Ctl<QComboBox> Combo4{this};  // To account of a transfer
    Ctl<QComboBox> Combo5{this};  // From account of a transfer
    Ctl<QLineEdit> Text1{this};   // memo
    Ctl<QLineEdit> Text2{this};   // check number
    Ctl<QLineEdit> Text3{this};   // date
    Ctl<QLineEdit> Text4{this};   // amount
    Ctl<QPlainTextEdit> Text5{this};  // the quick view of the balances
    Ctl<QTableView> DataGrid1{this};  // the register
    Ctl<QCalendarWidget> MonthView1{this};

    Ctl<ClickLabel> Label1{this}, Label2{this}, Label3{this}, Label4{this}, Label5{this}, Label6{this};
    Ctl<ClickLabel> Label7{this}, Label8{this}, Label9{this}, Label10{this}, Label11{this}, Label12{this};
    Ctl<ClickLabel> Label13{this};
    Ctl<ClickLabel> ImgOpt1{this}, ImgUnOpt1{this}, ImgOpt2{this}, ImgUnOpt2{this}, ImgOpt3{this}, ImgUnOpt3{this};
    Ctl<ClickLabel> ImgChk1{this}, ImgUnChk1{this};

    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label39{this};    // " Main Menu"
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label24{this};    // "New"
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label17{this};    // "Edit"
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label20{this};    // "Submit"
    Ctl<ClickLabel> ImgCom5{this}, ClkImgCom5{this}, Label19{this};    // "Cancel"
    Ctl<ClickLabel> ImgCom6{this}, ClkImgCom6{this}, Label16{this};    // "Calendar"
    Ctl<ClickLabel> ImgCom7{this}, ClkImgCom7{this}, Label18{this};    // "Delete" (the entry)
    Ctl<ClickLabel> ImgCom8{this}, ClkImgCom8{this}, Label27{this};    // "Add" (an account)
    Ctl<ClickLabel> ImgCom9{this}, ClkImgCom9{this}, Label14{this};    // "Delete" (the account)
    Ctl<ClickLabel> ImgCom10{this}, ClkImgCom10{this}, Label15{this};  // "Reports"

    // An entry taken from the register by Edit is being changed.
    bool EditingEntry = false;
    // The register has had the focus since the screen was loaded.
    bool RegisterGridFocused = false;
    // The cells of the register row that Edit or Delete took, in the grid's
    // order, as Accounting stores them, and the Accounting row it showed.
    QStringList ChosenEntry;
    qint64 ChosenRow = 0;

    void ImgCom1_Click();   // Main Menu
    void ImgCom2_Click();   // New
    void ImgCom3_Click();   // Edit
    void ImgCom4_Click();   // Submit
    void ImgCom5_Click();   // Cancel
    void ImgCom6_Click();   // Calendar
    void ImgCom7_Click();   // Delete an entry
    void ImgCom8_Click();   // Add an account
    void ImgCom9_Click();   // Delete an account
    void ImgCom10_Click();  // Reports
    void ImgUnOpt1_Click();  // Withdrawal
    void ImgUnOpt2_Click();  // Deposit
    void ImgUnOpt3_Click();  // Transfer
    void ImgUnChk1_Click();  // Cleared ticked
    void ImgChk1_Click();    // Cleared unticked
    void MonthView1_DateClick();
    void Combo1_Change();
    void Combo1_Click();
    void Text4_KeyPress(int& keyAscii);
    void DataGrid1_GotFocus() { RegisterGridFocused = true; }

    // The completion of the payee, category and account boxes (Combo2 to
    // Combo5): the same three handlers for each; the payee box's change also
    // recalls the payee's latest entry.
    void CompletionBox_KeyPress(QComboBox* box, int keyAscii);
    void CompletionBox_Change(QComboBox* box);
    void CompletionBox_LostFocus(QComboBox* box);
    void PayeeRecall();

    // Empties the entry boxes, puts today into the date box, unticks Cleared.
    void clearacc();
    // The register of the account in the account box, built anew.
    void RefreshRegister();
    // The quick view of every account's balance.
    void ShowAccountBalances();
    // The text of a cell of the register as the grid shows it.
    QString RegisterCell(int row, int column);
    // The Accounting row a row of the register shows.
    qint64 RegisterEntryRow(int row);

    // The kind of entry the options show.
    EntryKind Kind();

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void BuildTopRow();
    void BuildViews();
    void BuildEntryArea();
    void BuildButtons();
    void WireEvents();
    void LoadSteps();
    void FillLists();
    void TranslateCaptions();
    void BindRegisterGrid();
    void TranslateGridCaptions();
    QString AccountPrompt() const;
    void ChooseKind(int option);
    QList<QWidget*> EditLockedControls();
    void UnlockEditControls();
    bool TakeChosenEntry();
    // The row Edit or Delete took, as stored, while it still is what the
    // register showed; none when another register changed or deleted it.
    std::optional<StoredEntry> ChosenStoredEntry(Database& db);
    // Says so, `outcome` telling what was not done.
    void TellEntryGone(const QString& outcome);
    void AddNewEntry(EntryKind kind, AccountingEntry entry, double amount);
    // Rewrites the entry Edit took (and the other half of a transfer), only
    // while its rows read as Edit read them; else writes nothing and says
    // how the stored entry stands.
    StoredState SaveEditedEntry(EntryKind kind, AccountingEntry entry, double amount);
    bool EntryIsValid();
    bool TransferAccountsGiven();
    void RecordEntry();

    // The register's money columns with digit grouping (every refresh), or
    // plain with three decimals (as the load leaves them).
    bool moneyGrouped_ = true;
    // The rows of the entry Edit took, as Edit read them: what Submit rests on.
    LoadedRecord editedEntry_;
};

}  // namespace qv
