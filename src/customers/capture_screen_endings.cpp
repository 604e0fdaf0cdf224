// Submit, Update and No Changes of the customer capture screens; each ends
// the screen its own way.

#include <QLineEdit>

#include "customers/capture_screen.h"
#include "db/database.h"
#include "ui/helpers.h"

namespace qv {

void CaptureScreen::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    if (!MayEnd()) return;
    Ending ending = Ending::StayOpen;
    KeepEditorOnFailure([&] { ending = SubmitCustomer(); });
    SameCustomerName = false;  // whichever way Submit ended
    End(ending);
}

CaptureScreen::Ending CaptureScreen::SubmitCustomer() {
    ImgCom3_Click();  // an address still typed is stored with the others
    ShowNextCustomerNumber();
    if (AskMissingNames() == NamePrompts::Cancelled) return Ending::SubmitCancelled;
    FindDuplicateName();
    if (SameCustomerName) {
        // The customer on file is taken unchanged. A name that matched only
        // by the first letter of a longer middle name finds no one there:
        // that customer is new.
        SameCustomerName = false;
        LookupCustomerByName(false);
        if (CustomerShown()) {
            PressButtonPause(ImgCom4, ClkImgCom4);
            return Ending::WithCustomer;
        }
    }
    // The number shown may have been taken by another register meanwhile:
    // the customer is taken under the number it was stored under.
    Text4->setText(QString::number(AddCustomer(RecordFromBoxes())));
    return Ending::WithCustomer;
}

void CaptureScreen::FindDuplicateName() {
    if (NameOnFile()) SameCustomerName = true;
}

void CaptureScreen::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    if (!MayEnd()) return;
    Ending ending = Ending::StayOpen;
    KeepEditorOnFailure([&] { ending = UpdateCustomer(); });
    End(ending);
}

CaptureScreen::Ending CaptureScreen::UpdateCustomer() {
    if (AskMissingNames() == NamePrompts::Cancelled) return Ending::UpdateCancelled;
    ImgCom3_Click();
    if (!ShowsLoadedCustomer()) {
        TellNotFound();
        return Ending::NotFound;
    }
    const StoredState state = RewriteShownCustomer(RecordFromBoxes());
    if (state == StoredState::Unchanged) return Ending::WithCustomer;
    // A customer changed at another register is shown again, to be taken
    // as stored or updated once more.
    TellShownCustomerChanged(state);
    return state == StoredState::Changed ? Ending::StayOpen : Ending::NotFound;
}

void CaptureScreen::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    if (!MayEnd()) return;
    // The customer shown is taken as stored now; one deleted at another
    // register since is not taken: the cashier chooses again.
    bool deleted = false;
    bool read = false;
    KeepEditorOnFailure([&] {
        deleted = ShownCustomerDeleted();
        read = true;
    });
    if (!read) return;
    if (deleted) return TellShownCustomerChanged(StoredState::Deleted, ShownRecordUse::Take);
    EndWithCustomer();
}

void CaptureScreen::End(Ending ending) {
    switch (ending) {
        case Ending::StayOpen:
            return;
        case Ending::WithCustomer:
            return EndWithCustomer();
        case Ending::SubmitCancelled:
        case Ending::UpdateCancelled:
            Text1->clear();
            Text2->clear();
            return NamePromptCancelled(ending == Ending::UpdateCancelled);
        case Ending::NotFound:
            return CustomerNotFound();
    }
}

std::optional<long> CaptureScreen::CustomerOfNumberBox() {
    try {
        return CustomerNumberOnFile(Text4->text());
    } catch (const DbError&) {
        return std::nullopt;  // the walk-in customer; storing the sale tells the file's failure
    }
}

}  // namespace qv
