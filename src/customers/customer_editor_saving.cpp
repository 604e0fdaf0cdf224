// The customer records editor's Submit, Update and Delete.

#include <QLineEdit>

#include "customers/customer_editor.h"
#include "ui/dialog_results.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {

void Form21::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    KeepEditorOnFailure([this] { SubmitCustomer(); });
    DuplicateNameFound = false;  // whichever way Submit ended
}

void Form21::SubmitCustomer() {
    ImgCom3_Click();  // an address still typed is stored with the others
    ShowNextCustomerNumber();
    if (!NamesGiven()) return;
    FindDuplicateName();
    if (DuplicateNameFound) {
        // The customer on file is shown instead, as leaving the last-name
        // box shows it. A name that matched only by the first letter of a
        // longer middle name finds no one there: that customer is new.
        DuplicateNameFound = false;
        LookupCustomerByName(false);
        if (CustomerShown()) return;
    }
    // The number shown may have been taken by another register meanwhile:
    // the one the customer is stored under is shown.
    Text4->setText(QString::number(AddCustomer(RecordFromBoxes())));
    EmptyEditor();
}

bool Form21::NamesGiven() {
    if (AskMissingNames() != NamePrompts::Cancelled) return true;
    // Nothing is stored: the editor is emptied (the "cancel" marks with it).
    ImgCom6_Click();
    TellCancelled();
    InputBoxCancelled = false;
    return false;
}

void Form21::FindDuplicateName() {
    if (NameOnFile()) DuplicateNameFound = true;
}

void Form21::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    KeepEditorOnFailure([this] { UpdateCustomer(); });
}

void Form21::UpdateCustomer() {
    if (!NamesGiven()) return;
    ImgCom3_Click();
    if (!ShowsLoadedCustomer()) {
        TellNotFound();
        return ResetCustomerEditor();
    }
    const StoredState state = RewriteShownCustomer(RecordFromBoxes());
    if (state != StoredState::Unchanged) return TellShownCustomerChanged(state);
    ResetCustomerEditor();
}

void Form21::ImgCom7_Click() {
    PressButtonPause(ImgCom7, ClkImgCom7);
    KeepEditorOnFailure([this] { BlankCustomer(); });
}

void Form21::BlankCustomer() {
    // The row stays, so that its number is never given out again and the
    // sales that carry it still point to it.
    if (!ShowsLoadedCustomer()) {
        ResetCustomerEditor();
        return TellNotFound();
    }
    const StoredState state = RewriteShownCustomer(BlankCustomerRecord());
    if (state != StoredState::Unchanged) return TellShownCustomerChanged(state, ShownRecordUse::Delete);
    ResetCustomerEditor();
    MsgBox(Tr(QStringLiteral("Data updated successfully!"), QStringLiteral("DtoE.DataUpdated")), vbInformation,
           Tr(QStringLiteral("Information"), QStringLiteral("I.Information")));
}

void Form21::ResetCustomerEditor() {
    // The e-mail list goes too: when no row took it, it must not be stored
    // with the next customer added.
    EmptyEditor();
    EnterAddingState();
}


}  // namespace qv
