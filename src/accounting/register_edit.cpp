// Edit and Delete of an entry: the register's current row taken back into
// the entry boxes, or deleted, a transfer with its other half. The register
// keeps the Accounting row each of its rows shows: Edit and Delete write
// that row, while it is still the entry the register showed.

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include "accounting/register_screen.h"
#include "db/table_openers.h"
#include "dialogs/yes_no_box.h"
#include "platform/text.h"
#include "ui/click_label.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/type_ahead_state.h"

namespace qv {

namespace {

// An entry's columns as Edit reads them and Submit checks them.
QStringList EntryColumns() {
    return {QStringLiteral("AccountID"), QStringLiteral("Date"),    QStringLiteral("CheckID"),
            QStringLiteral("Payee"),     QStringLiteral("Description"), QStringLiteral("Deposit"),
            QStringLiteral("Withdrawal"), QStringLiteral("Category"), QStringLiteral("Cleared")};
}

}  // namespace

bool Form33::TakeChosenEntry() {
    // The grid must have been touched, and must stand on a row.
    const QModelIndex current = DataGrid1->currentIndex();
    if (!RegisterGridFocused || !current.isValid()) {
        MsgBox(Tr(QStringLiteral("You need to select (or click on) an item from the table first!"),
                  QStringLiteral("UtoZ.YNTS"), QStringLiteral("!")),
               vbCritical, LanguageIsEnglish() ? QStringLiteral("Information") : Phrase(QStringLiteral("DtoE.Error")));
        return false;
    }
    QStringList cells;
    for (int c = 0; c < 9; ++c) cells << RegisterCell(current.row(), c);
    ChosenEntry = StoredForms(cells);
    ChosenRow = RegisterEntryRow(current.row());
    return true;
}

std::optional<StoredEntry> Form33::ChosenStoredEntry(Database& db) {
    return PickedEntry(db, ChosenRow, ChosenEntry, Combo1->currentText());
}

void Form33::TellEntryGone(const QString& outcome) {
    MsgBox(QStringLiteral("This entry was changed or deleted at another register: %1\r\n"
                          "The register now shows the account as it is stored.")
               .arg(outcome),
           vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
    RefreshRegister();
}

void Form33::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    if (!TakeChosenEntry()) return;
    // The entry as stored, and the other half of a transfer in any account.
    // Their rows as read here are what Submit rests on.
    std::optional<StoredEntry> chosen, other;
    editedEntry_.Clear();
    {
        auto file = OpenAccounting();
        Database& db = file.db();
        InOneTransaction(db, [&] {
            chosen = ChosenStoredEntry(db);
            if (!chosen) return;
            other = OtherHalf(db, *chosen, AccountScope::Anywhere);
            for (const auto& found : {chosen, other})
                if (found) editedEntry_.ReadRow(db, QStringLiteral("Accounting"), EntryColumns(), found->rowid);
        });
    }
    if (!chosen) return TellEntryGone(QStringLiteral("it cannot be edited."));
    EditingEntry = true;
    // The texts put into the boxes are neither completed nor recalled over.
    AutoCompleteArmed = false;
    for (QWidget* c : EditLockedControls()) c->setEnabled(false);
    const QStringList e = ChosenEntry;
    const bool withdrawal = e.at(4) != QLatin1String("0");
    if (withdrawal)
        ImgUnOpt1_Click();
    else
        ImgUnOpt2_Click();
    if (other) {
        ImgUnOpt3_Click();
        const QString shown = TrimSpaces(Combo1->currentText());
        const QString otherAccount = TrimSpaces(other->account);
        const bool otherIsWithdrawal = other->deposit.toDouble() == 0;
        Combo5->setEditText(otherIsWithdrawal ? otherAccount : shown);
        Combo4->setEditText(otherIsWithdrawal ? shown : otherAccount);
    }
    // The amount and the date as the register shows them; the texts as they
    // are stored (the register shows the empty marker in any letter case as
    // an empty cell), so that a save keeps them as they were.
    const auto storedText = [](const QString& text) { return text.isEmpty() ? QStringLiteral("none") : text; };
    Text4->setText(withdrawal ? e.at(4) : e.at(5));
    Text2->setText(storedText(chosen->checkId));
    Text3->setText(e.at(1));
    Combo2->setEditText(storedText(chosen->payee));
    if (e.at(3) == QLatin1String("C")) ImgUnChk1_Click();
    Combo3->setEditText(storedText(chosen->category));
    Text1->setText(storedText(chosen->description));
    if (AutoCompleteEnabled) AutoCompleteArmed = true;
}

void Form33::ImgCom7_Click() {
    PressButtonPause(ImgCom7, ClkImgCom7);
    if (!TakeChosenEntry()) return;
    const QString question = Tr(QStringLiteral("Are you sure you want to delete this item ?"),
                                QStringLiteral("AtoB.AYSdeleteItem"), QStringLiteral(" ?"));
    bool gone = false;
    if (YesNoBox(question) == QLatin1String("vbYes")) {
        const QString shown = TrimSpaces(Combo1->currentText());
        auto file = OpenAccounting();
        Database& db = file.db();
        // The entry and the other half of a transfer go together, or neither.
        InOneTransaction(db, [&] {
            const std::optional<StoredEntry> chosen = ChosenStoredEntry(db);
            gone = !chosen;
            if (gone) return;
            DeleteEntryRow(db, chosen->rowid);
            if (const auto half = OtherHalf(db, *chosen, AccountScope::OutsideAccount, shown))
                DeleteEntryRow(db, half->rowid);
        });
    }
    clearacc();
    EditingEntry = false;
    UnlockEditControls();
    if (gone) return TellEntryGone(QStringLiteral("nothing was deleted."));
    RefreshRegister();
}

StoredState Form33::SaveEditedEntry(EntryKind kind, AccountingEntry entry, double amount) {
    const QString shown = TrimSpaces(Combo1->currentText());
    auto file = OpenAccounting();
    Database& db = file.db();
    StoredState state = StoredState::Unchanged;
    // Both halves of a transfer are rewritten together, so that they never
    // disagree.
    InOneTransaction(db, [&] {
        // An entry whose rows changed or went since Edit read them is not the
        // one the register showed: nothing is written.
        state = editedEntry_.IsEmpty() ? StoredState::Changed : editedEntry_.Now(db);
        if (state != StoredState::Unchanged) return;
        const std::optional<StoredEntry> chosen = ChosenStoredEntry(db);
        if (!chosen) {
            state = StoredState::Changed;
            return;
        }
        if (kind != EntryKind::Transfer) {
            entry.account = shown;
            (kind == EntryKind::Deposit ? entry.deposit : entry.withdrawal) = amount;
            RewriteEntry(db, chosen->rowid, entry);
            return;
        }
        AccountingEntry from = entry, to = entry;
        from.account = TrimSpaces(Combo5->currentText());
        from.withdrawal = amount;
        to.account = TrimSpaces(Combo4->currentText());
        to.deposit = amount;
        // The other half lies in the other account of the two; it is found
        // as stored before either half is rewritten.
        const QString other = ChosenEntry.at(4) != QLatin1String("0") ? to.account : from.account;
        const auto half = OtherHalf(db, *chosen, AccountScope::InAccount, other, chosen->rowid);
        RewriteEntry(db, chosen->rowid, from);
        if (half) RewriteEntry(db, half->rowid, to);
    });
    editedEntry_.Clear();
    return state;
}

}  // namespace qv
