// Edit and Delete of an entry: the register's current row taken back into
// the entry boxes, or deleted, a transfer with its other half. The rows have
// no key: an entry is found again by the values the register shows.

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include "accounting/register_screen.h"
#include "db/table_openers.h"
#include "dialogs/yes_no_box.h"
#include "platform/text.h"
#include "ui/globals.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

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
    return true;
}

void Form33::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    if (!TakeChosenEntry()) return;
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
    // The other half of a transfer, in any account. The entry's rows as read
    // here are what Submit rests on.
    std::optional<FoundEntry> other;
    editedEntry_.Clear();
    {
        auto file = OpenAccounting();
        Database& db = file.db();
        InOneTransaction(db, [&] {
            const auto row = FindEntry(db, e, false, AccountScope::InAccount, TrimSpaces(Combo1->currentText()));
            other = FindEntry(db, e, true, AccountScope::Anywhere);
            for (const auto& found : {row, other})
                if (found) editedEntry_.ReadRow(db, QStringLiteral("Accounting"), EntryColumns(), found->rowid);
        });
    }
    if (other) {
        ImgUnOpt3_Click();
        const QString shown = TrimSpaces(Combo1->currentText());
        const QString otherAccount = TrimSpaces(other->account);
        const bool otherIsWithdrawal = other->deposit == 0;
        Combo5->setEditText(otherIsWithdrawal ? otherAccount : shown);
        Combo4->setEditText(otherIsWithdrawal ? shown : otherAccount);
    }
    Text4->setText(withdrawal ? e.at(4) : e.at(5));
    Text2->setText(e.at(0));
    Text3->setText(e.at(1));
    Combo2->setEditText(e.at(2));
    if (e.at(3) == QLatin1String("C")) ImgUnChk1_Click();
    Combo3->setEditText(e.at(7));
    Text1->setText(e.at(8));
    if (AutoCompleteEnabled) AutoCompleteArmed = true;
}

void Form33::ImgCom7_Click() {
    PressButtonPause(ImgCom7, ClkImgCom7);
    if (!TakeChosenEntry()) return;
    const QString question = Tr(QStringLiteral("Are you sure you want to delete this item ?"),
                                QStringLiteral("AtoB.AYSdeleteItem"), QStringLiteral(" ?"));
    if (YesNoBox(question) == QLatin1String("vbYes")) {
        const QString shown = TrimSpaces(Combo1->currentText());
        auto file = OpenAccounting();
        Database& db = file.db();
        // The entry and the other half of a transfer go together, or neither.
        InOneTransaction(db, [&] {
            if (const auto row = FindEntry(db, ChosenEntry, false, AccountScope::InAccount, shown))
                DeleteEntryRow(db, row->rowid);
            if (const auto row = FindEntry(db, ChosenEntry, true, AccountScope::OutsideAccount, shown))
                DeleteEntryRow(db, row->rowid);
        });
    }
    clearacc();
    EditingEntry = false;
    UnlockEditControls();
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
        // An entry Edit could not find, or whose rows changed or went since,
        // is not the one the register showed: nothing is written.
        state = editedEntry_.IsEmpty() ? StoredState::Changed : editedEntry_.Now(db);
        if (state != StoredState::Unchanged) return;
        const auto row = FindEntry(db, ChosenEntry, false, AccountScope::InAccount, shown);
        if (!row) {
            state = StoredState::Changed;
            return;
        }
        if (kind != EntryKind::Transfer) {
            entry.account = shown;
            (kind == EntryKind::Deposit ? entry.deposit : entry.withdrawal) = amount;
            RewriteEntry(db, row->rowid, entry);
            return;
        }
        AccountingEntry from = entry, to = entry;
        from.account = TrimSpaces(Combo5->currentText());
        from.withdrawal = amount;
        to.account = TrimSpaces(Combo4->currentText());
        to.deposit = amount;
        RewriteEntry(db, row->rowid, from);
        // The other half lies in the other account of the two.
        const QString other = ChosenEntry.at(4) != QLatin1String("0") ? to.account : from.account;
        if (const auto half = FindEntry(db, ChosenEntry, true, AccountScope::InAccount, other))
            RewriteEntry(db, half->rowid, to);
    });
    editedEntry_.Clear();
    return state;
}

}  // namespace qv
