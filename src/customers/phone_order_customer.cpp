#include "customers/phone_order_customer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "completion/sale_completion.h"
#include "platform/text.h"
#include "tables/order_screen.h"
#include "tables/phone_orders.h"
#include "ui/dialog_results.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/sale_in_progress.h"

namespace qv {
namespace {

// As on the checkout screen, but a cancelled prompt's message is the order's
// and the translated last-name prompt ends with its phrase.
const CustomerScreen::Design kDesign{4560, 0, 6000, 2295, 1440, 4000, "Transaction Canceled!", "TitoT.TCanceled", ""};

}  // namespace

Form56::Form56() : CaptureScreen("Form56", kDesign, kDesignWidth, kDesignHeight) {}

void Form56::OpenForPhone(const QString& phone, bool delivery) {
    // A screen left open shows no earlier guest under this phone.
    if (IsLoaded()) ClearCustomer();
    Load();
    delivery_ = delivery;
    Text3->setText(phone);  // written by code: never completed
    Text3_LostFocus();
    Show();
}

void Form56::Form_Load() {
    SameCustomerName = false;
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
}

bool Form56::MayEnd() {
    // The order is filed under the home phone: without one it could never
    // be found again.
    if (!TrimSpaces(Text3->text()).isEmpty()) return true;
    MsgBox(QStringLiteral("Please enter the guest's home phone number: the order is filed under it."), vbExclamation);
    Text3->setFocus();
    return false;
}

void Form56::NamePromptCancelled(bool update) {
    TellCancelled();
    InputBoxCancelled = false;
    if (!update) Unload();  // the pickup and delivery screen stays open
}

void Form56::CustomerNotFound() {
    // Back to adding a customer; the number not found stays in its box.
    for (QLineEdit* box : {Text1.get(), Text2.get(), Text3.get(), Text5.get(), Text7.get(), Text8.get(), Text9.get(),
                           Text12.get(), Text13.get(), Text14.get(), Text15.get(), Text16.get(), Text17.get()})
        box->clear();
    for (QPlainTextEdit* box : {Text6.get(), Text10.get(), Text11.get()}) box->clear();
    Combo1->setEditText(QString());
    if (SpecialsTicked()) ImgChk1_Click();
    ImgUnOpt1_Click();
    ForgetShownCustomer();
    EnterAddingState();
    ImgCom4->show();  // No Changes stays offered
    Label39->show();
}

void Form56::OpenPhoneOrder() {
    const std::optional<long> customer = CustomerOfNumberBox();
    SaleCustomerNumber = customer ? *customer : WalkInCustomerNumber();
    const QString designation = TrimSpaces(Text3->text());
    const QString banner =
        delivery_ ? Tr(QStringLiteral("DELIVERY"), QStringLiteral("DtoE.Delivery"))
                  : Tr(QStringLiteral("PICKUP"), QStringLiteral("PtoPl_G.PickUp"));
    Form53& order = screen<Form53>();
    if (!order.IsLoaded()) order.Load();
    order.Label10->setText(banner);
    if (screen<Form55>().IsLoaded()) screen<Form55>().Unload();
    Unload();
    order.OpenOrder(designation, false);  // the designation's Change runs
}

}  // namespace qv
