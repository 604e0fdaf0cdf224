// The drawer's denominations: read from the shared CashBalance row when the
// count opens, and changed by whoever holds the right pass12 (or the
// manager): "Customize Coins/Bills Denomination", a touch on a denomination
// for its new value, then Update, which stores all twenty as the screen
// shows them: of two registers editing at once, the one that saves last
// sets every denomination.

#include <QAction>
#include <QLineEdit>
#include <array>

#include "db/table_openers.h"
#include "dialogs/input_boxes.h"
#include "mainscreen/access_rights.h"
#include "reports/cash_drawer_form.h"
#include "setup/settings_rows.h"
#include "ui/click_label.h"
#include "ui/dialog_results.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {
namespace {

// The CashBalance field of a slot: coin1 to coin10, bill1 to bill10.
QString FieldOf(int slot) {
    return slot < 10 ? QStringLiteral("coin%1").arg(slot + 1) : QStringLiteral("bill%1").arg(slot - 9);
}

}  // namespace

// A table that cannot be read, or has no row, is told (naming it); the
// count then works without denominations. A value that is no number, or
// not above zero, leaves its slot hidden.
void Form58::ReadDenominations() {
    denominationsRead_ = false;
    std::array<QString, kSlots> values;
    const bool read = ReadSettings(SettingsFile::Shared, [&] {
        auto t = OpenCashBalance();
        const Recordset& row = SettingsRow(t.rs());
        for (int slot = 0; slot < kSlots; ++slot) values[slot] = row.Text(FieldOf(slot));
    });
    if (!read) return;
    denominationsRead_ = true;
    for (int slot = 0; slot < kSlots; ++slot) {
        DenominationLabel(slot)->setText(values[slot]);
        if (DrawerNumber(values[slot]).value_or(0) <= 0) continue;
        SymbolLabel(slot)->show();
        DenominationLabel(slot)->show();
        CountBox(slot)->show();
    }
}

void Form58::ccb_Click() {
    // Refused, the check has told it; an editing already begun goes on.
    if (!CheckEmployeeRight(QStringLiteral("pass12"))) return;
    ImgCom4->show();
    Label53->show();
    const QString message =
        LanguageIsEnglish()
            ? QStringLiteral("To customize the coins and bills, click on their respective numbers to change them.\r"
                             "Once done with all the changes, click the Update button")
            : Phrase(QStringLiteral("TitoT.TCTC")) + QStringLiteral(".\r") + Phrase(QStringLiteral("O.ODW"));
    MsgBox(message, vbInformation, QStringLiteral("Restaurant Quorvel"));
}

void Form58::Denomination_Click(int slot) {
    if (ImgCom4->isHidden()) return;  // not editing
    ClickLabel* label = DenominationLabel(slot);
    const QString typed =
        TextInputBox(Tr(QStringLiteral("Please input the new amount:"), QStringLiteral("Pl_ItoPl.PITNA"), QStringLiteral(":")),
                     label->text());
    if (InputBoxCancelled) {
        const QString cancelled =
            Tr(QStringLiteral("Operation Canceled!"), QStringLiteral("O.OCanceled"), QStringLiteral("!"));
        MsgBox(cancelled, vbCritical, cancelled);
        InputBoxCancelled = false;
        return;
    }
    // Anything but a number is dropped without a word.
    if (!DrawerNumber(typed)) return;
    const QString before = label->text();
    label->setText(typed);
    // The count already typed must still give a total the screen can show.
    if (CountedTotal()) return;
    label->setText(before);
    RefuseTotal(QStringLiteral("denomination"));
}

void Form58::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    // Denominations never read are not written over a row that may have
    // come since: the editing just ends.
    if (denominationsRead_) {
        std::array<QString, kSlots> shown;
        for (int slot = 0; slot < kSlots; ++slot) shown[slot] = DenominationLabel(slot)->text();
        // All twenty, changed or not: the row is the screen's denominations.
        const bool saved = SaveSettings(SettingsFile::Shared, [&] {
            auto t = OpenCashBalance();
            Recordset& row = SettingsRow(t.rs());
            row.Edit();
            for (int slot = 0; slot < kSlots; ++slot) row.SetValue(FieldOf(slot), shown[slot]);
            row.Update();
        });
        // Still editing: Update may be pressed again.
        if (!saved) return;
    }
    for (QWidget* c : {ImgCom4.get(), ClkImgCom4.get(), Label53.get()}) c->hide();
}

}  // namespace qv
