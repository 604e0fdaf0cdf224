// Submit: the entry boxes checked and recorded as a withdrawal, a deposit or
// a transfer's two rows, then emptied, and the register shown again.

#include <QComboBox>
#include <QLineEdit>

#include "accounting/register_screen.h"
#include "platform/text.h"
#include "reports/report_texts.h"
#include "ui/changed_elsewhere.h"
#include "ui/click_label.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/regional.h"

namespace qv {
namespace {

QString ErrorTitle() { return Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")); }

// A box's trimmed text, or the empty marker for an empty one.
QString TextOrNone(const QString& text) {
    const QString t = TrimSpaces(text);
    return t.isEmpty() ? QStringLiteral("none") : t;
}

// A box that failed its test: emptied, and the focus to it.
template <typename Box>
void Refuse(Box* box) {
    if constexpr (std::is_same_v<Box, QComboBox>)
        box->setEditText(QString());
    else
        box->clear();
    box->setFocus();
}

QString TransferAccountMessage(bool from) {
    if (LanguageIsEnglish())
        return from ? QStringLiteral("Please input a \"Transfer from\" account!")
                    : QStringLiteral("Please input a \"Transfer to\" account!");
    const QString kind = from ? Phrase(QStringLiteral("TitoT.Transfer")) + QLatin1Char(' ') +
                                    Phrase(QStringLiteral("FtoH.From"))
                              : Phrase(QStringLiteral("TitoT.TT2"));
    return Phrase(QStringLiteral("Pl_ItoPl.PIA")) + QStringLiteral(" \"") + kind + QStringLiteral("\" ") +
           Phrase(QStringLiteral("AtoB.account")) + QLatin1Char('!');
}

}  // namespace

void Form33::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    // The names typed take the form their lists hold.
    for (QComboBox* box : {Combo2.get(), Combo5.get(), Combo4.get(), Combo3.get()})
        if (!TrimSpaces(box->currentText()).isEmpty()) CompletionBox_LostFocus(box);
    if (!EntryIsValid()) return;
    RecordEntry();
}

bool Form33::EntryIsValid() {
    bool valid = true;
    // Each test that fails says so in turn, so that several messages may come
    // one after the other.
    if (TrimSpaces(Combo2->currentText()).isEmpty()) {
        MsgBox(Tr(QStringLiteral("Please input a valid Payee!"), QStringLiteral("Pl_ItoPl.PIAVP"), QStringLiteral("!")),
               vbCritical, ErrorTitle());
        Refuse(Combo2.get());
        valid = false;
    }
    if (!ReadDateText(Text3->text())) {
        MsgBox(Tr(QStringLiteral("Please enter a valid date"), QStringLiteral("PtoPl_G.PEADH")), vbInformation,
               Tr(QStringLiteral("Information"), QStringLiteral("I.Information")));
        Refuse(Text3.get());
        valid = false;
    }
    if (!ParseMoney(Text4->text())) {
        MsgBox(Tr(QStringLiteral("Please input a valid amount!"), QStringLiteral("Pl_ItoPl.PIAVA"), QStringLiteral("!")),
               vbCritical, ErrorTitle());
        Refuse(Text4.get());
        valid = false;
    }
    const QString account = TrimSpaces(Combo1->currentText());
    if (account.isEmpty() || account == AccountPrompt()) {
        MsgBox(Tr(QStringLiteral("Please choose an account or write down a new one!"), QStringLiteral("PtoPl_G.PCAA"),
                  QStringLiteral("!")),
               vbCritical, ErrorTitle());
        Refuse(Combo1.get());
        valid = false;
    }
    return valid;
}

bool Form33::TransferAccountsGiven() {
    for (QComboBox* box : {Combo5.get(), Combo4.get()}) {
        if (!TrimSpaces(box->currentText()).isEmpty()) continue;
        MsgBox(TransferAccountMessage(box == Combo5.get()), vbCritical, ErrorTitle());
        // While an entry is edited the box is locked: it takes no focus.
        if (EditingEntry)
            box->setEditText(QString());
        else
            Refuse(box);
        RefreshRegister();
        return false;
    }
    return true;
}

void Form33::RecordEntry() {
    const EntryKind kind = Kind();
    if (kind == EntryKind::Transfer && !TransferAccountsGiven()) return;

    AccountingEntry entry;
    entry.date = *ReadDateText(Text3->text());
    entry.checkId = TextOrNone(Text2->text());
    entry.payee = TrimSpaces(Combo2->currentText());
    entry.description = TextOrNone(Text1->text());
    entry.category = TextOrNone(Combo3->currentText());
    entry.cleared = ImgChk1->isHidden() ? QStringLiteral("none") : QStringLiteral("C");
    // Stored as the register shows it, so that every row, balance and
    // report adds up what is seen.
    const double amount = *ParseMoney(Text4->text());

    StoredState state = StoredState::Unchanged;
    if (EditingEntry) {
        state = SaveEditedEntry(kind, entry, amount);
    } else {
        AddNewEntry(kind, entry, amount);
    }
    // An entry changed or gone meanwhile ends the edit too: the register
    // then shows it as it is stored, and says that nothing was written.
    const QString edited = QStringLiteral("The entry of %1 to \"%2\"").arg(ChosenEntry.value(1), ChosenEntry.value(2));
    clearacc();
    EditingEntry = false;
    UnlockEditControls();
    RefreshRegister();
    if (state != StoredState::Unchanged)
        TellChangedElsewhere(state, edited);
}

void Form33::AddNewEntry(EntryKind kind, AccountingEntry entry, double amount) {
    QList<AccountingEntry> rows;
    if (kind == EntryKind::Transfer) {
        // The money leaves the From account and comes into the To account in
        // one write: never the one without the other.
        AccountingEntry from = entry, to = entry;
        from.account = TrimSpaces(Combo5->currentText());
        from.withdrawal = amount;
        to.account = TrimSpaces(Combo4->currentText());
        to.deposit = amount;
        rows << from << to;
    } else {
        entry.account = TrimSpaces(Combo1->currentText());
        (kind == EntryKind::Deposit ? entry.deposit : entry.withdrawal) = amount;
        rows << entry;
    }
    AddEntries(rows);
}

}  // namespace qv
