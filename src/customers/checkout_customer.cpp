// The checkout customer screen's own parts: its keyboard, its load, and the
// endings that attach the customer to the sale and store it.

#include "customers/checkout_customer.h"

#include <QGroupBox>
#include <QLineEdit>

#include "completion/sale_completion.h"
#include "mainscreen/main_screen.h"
#include "ui/caption_fitting.h"
#include "ui/dialog_results.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/phrases.h"
#include "ui/sale_in_progress.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

// The last-name caption and box move with the layout; the cancel message
// is the sale's.
const CustomerScreen::Design kDesign{4560, 0, 6000, 2295, 1440, 4000, "Transaction Canceled!", "TitoT.TCanceled", ":"};

// A card charge is approved before this screen opens: such a sale must be
// stored, else the next tender would charge the card again.
bool PaidByCard() { return PaymentText.contains(QLatin1String("CC:")); }

}  // namespace

Form5::Form5() : CaptureScreen("Form5", kDesign, kDesignWidth, kDesignHeight) {}

bool Form5::TakeSaleCustomer(const QString& doneMessage) {
    doneMessage_ = doneMessage;
    saleStored_ = false;
    if (IsLoaded()) ClearCustomer();  // never the customer of an earlier sale
    ShowModal();
    return saleStored_;
}

void Form5::BuildOwnControls() {
    QWidget* w = Window();
    // On this screen the selected option's own picture selects it again.
    OnClick(ImgOpt1, [this] { ImgUnOpt1_Click(); });
    OnClick(ImgOpt2, [this] { ImgUnOpt2_Click(); });
    MakeCaptionedButton(w, {3240, 3960, 1140, 1365}, QStringLiteral("OnScreen Keyboard"), ImgCom73, ClkImgCom73,
                        Label30, [this] { ImgCom73_Click(); });
    // The keyboard lies below the short screen's lower edge until shown. A
    // key types into the box last focused, never completing it.
    keyboardState_ = KeyboardState{};
    const CheckoutKeyboard keyboard = MakeCheckoutCustomerKeyboard(w, keyboardState_);
    Frame1 = keyboard.frame;
    keyboard_ = keyboard.keys;
    keyboard_->BeforeEachKey = [] { AutoCompleteArmed = false; };
}

OnScreenKeyboard* Form5::Keyboard() {
    Frame1.get();  // loads the screen
    return keyboard_;
}

void Form5::Form_Load() {
    SameCustomerName = false;
    // Centred at the full height, then shortened: the screen stands above
    // the middle of the display and grows downwards for the keyboard.
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    Resize(kCheckoutWidth, kCheckoutHeightHidden);
}

void Form5::TranslateOwnCaptions() {
    Label30->setText(Phrase(QStringLiteral("O.OSK")));
    FitCaption(Label30);
    Frame1->setTitle(Phrase(QStringLiteral("O.OSK")));
}

void Form5::ImgCom73_Click() {
    PressButtonPause(ImgCom73, ClkImgCom73);
    ToggleCheckoutCustomerKeyboard(*this);
}

void Form5::AttachCustomerAndFinish() {
    // Only a number a customer has is attached; anything else (the
    // keyboard can change the box) leaves the sale with the walk-in customer.
    const std::optional<long> customer = CustomerOfNumberBox();
    const QString done = doneMessage_;
    Unload();
    if (customer) {
        SaleCustomerNumber = *customer;
        saleStored_ = FinishSale(done);
    } else {
        saleStored_ = FinishSaleWithWalkInCustomer(done);
    }
    ShowMainScreen();
}

void Form5::NamePromptCancelled(bool) {
    InputBoxCancelled = false;
    if (PaidByCard()) {
        const QString done = doneMessage_;
        Unload();
        saleStored_ = FinishSaleWithWalkInCustomer(done);
        ShowMainScreen();
        return;
    }
    Unload();
    TellCancelled();
    ShowMainScreen();
}

}  // namespace qv
