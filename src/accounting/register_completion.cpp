// The payee, category and account boxes complete what is typed from their
// own lists, and take the list's form of a name when they are left; the
// payee box also fills the category and the amount from the payee's latest
// entry in the account.

#include <QComboBox>
#include <QLineEdit>

#include "accounting/register_screen.h"
#include "db/database.h"
#include "platform/text.h"
#include "ui/regional.h"
#include "ui/type_ahead.h"
#include "ui/type_ahead_state.h"

namespace qv {

void Form33::CompletionBox_KeyPress(QComboBox* box, int keyAscii) { ArmTypeAhead(box->currentText(), keyAscii); }

void Form33::CompletionBox_Change(QComboBox* box) {
    const QString typed = box->currentText();
    if (TrimSpaces(typed).isEmpty() || !AutoCompleteArmed) return;
    AutoCompleteArmed = false;
    // The first entry that begins with the text as typed: blanks around it
    // are part of it, so that a text with a leading blank completes nothing.
    const qsizetype n = TrimSpaces(typed).size(), k = typed.size();
    const QString key = typed.toUpper();
    for (int i = 0, count = box->count(); i < count; ++i) {
        const QString entry = box->itemText(i);
        if (entry.left(n).toUpper() != key) continue;
        if (entry.size() > k) {
            box->setEditText(typed + entry.mid(k));
            box->lineEdit()->setSelection(int(k), int(entry.size() - k));
        }
        break;
    }
    if (box == Combo2.get()) {
        try {
            PayeeRecall();
        } catch (const DbError&) {
            // Most likely a scratch table left behind by a recall that never
            // ended: it goes, and the next key recalls again. Completion
            // stays disarmed until then.
            try {
                DropRecallTable();
            } catch (const DbError&) {
            }
            return;
        }
    }
    if (AutoCompleteEnabled) AutoCompleteArmed = true;
}

void Form33::CompletionBox_LostFocus(QComboBox* box) {
    const QString text = box->currentText();
    if (TrimSpaces(text).isEmpty() || !AutoCompleteArmed) return;
    AutoCompleteArmed = false;
    const QString key = KeyOf(text);
    for (int i = 0, count = box->count(); i < count; ++i) {
        if (KeyOf(box->itemText(i)) != key) continue;
        box->setEditText(TrimSpaces(box->itemText(i)));
        break;
    }
    if (AutoCompleteEnabled) AutoCompleteArmed = true;
}

void Form33::PayeeRecall() {
    const EntryKind kind = Kind();
    const QString account = kind == EntryKind::Transfer ? Combo5->currentText() : Combo1->currentText();
    const std::optional<RecalledEntry> recalled = RecallPayee(kind, Combo2->currentText(), account);
    if (!recalled) return;
    Combo3->setEditText(recalled->category);
    Text4->setText(FormatMoneyGrouped(recalled->amount));
}

}  // namespace qv
