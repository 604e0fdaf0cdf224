/*
 * Lists the open orders beside a phone number box and leads from there to an order. A click on the
 * list copies the entry into Text3, and both order buttons take the number from that box, so
 * typing and choosing end in the same path. Adding goes through Form56 with the delivery or pickup
 * choice, while viewing opens Form53 directly on the number. BuildControls makes the controls that
 * the load, the translation and the click handlers rely on.
 */
#include "tables/phone_orders.h"

#include <QLineEdit>
#include <QListWidget>

#include "customers/phone_order_customer.h"
#include "mainscreen/main_screen.h"
#include "platform/text.h"
#include "tables/open_orders_parts.h"
#include "tables/order_screen.h"
#include "ui/caption_fitting.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/phrases.h"
#include "ui/screen_behind.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");

ClickLabel* MakeBoldLabel(QWidget* parent, const char* text, int left, int top, int width, int height, double points) {
    return MakeLabel(parent, QLatin1String(text), left, top, width, height, ScreenFont(kTahoma, points, true));
}

}  // namespace

void Form55::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, VbColor(0x00F4ECE5));

    Label1 = MakeBoldLabel(w, "OPEN ORDERS :", 480, 0, 2535, 255, 9.75);
    Label1->setAlignment(Qt::AlignCenter);
    List1 = MakeOpenOrdersList(w, 360, 240);

    // Each option is a pair of pictures, on and off, of which one shows at a time. Delivery is the
    // choice until the user picks the other.
    PictureToggle delivery = MakePictureOption(w, 480, 4440, 435, 435);
    const PictureToggle pickup = MakePictureOption(w, 1920, 4440, 435, 435);
    delivery.SetValue(true);
    ImgOpt1 = delivery.on;
    ImgUnOpt1 = delivery.off;
    ImgOpt2 = pickup.on;
    ImgUnOpt2 = pickup.off;
    Label16 = MakeBoldLabel(w, "Delivery", 960, 4560, 855, 255, 9.75);
    Label17 = MakeBoldLabel(w, "Pickup", 2400, 4560, 735, 255, 9.75);

    Label2 = MakeBoldLabel(w, "Please input the guest's phone number to designate a unique order:  ", 240, 5040, 3135,
                           495, 8.25);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label3 = MakeBoldLabel(w, "Phone #", 240, 5760, 735, 255, 8.25);
    Text3 = MakeDesignationBox(w, QRect(1200, 5760, 1935, 285), 8.25);

    const OpenOrdersButtons buttons = MakeOpenOrdersButtons(w, 3480, 5160);
    // Puts the parts of each button into the form's own members, since the click handlers and
    // TranslateCaptions reach them there.
    KeepButton(buttons.addNew, ImgCom4, ClkImgCom4, Label30);
    KeepButton(buttons.view, ImgCom2, ClkImgCom2, Label4);
    KeepButton(buttons.back, ImgCom65, ClkImgCom65, Label19);

    // Only the off pictures get a handler here: a choice is changed by clicking the option that is
    // not chosen.
    OnClick(ImgUnOpt1, [this] { ImgUnOpt1_Click(); });
    OnClick(ImgUnOpt2, [this] { ImgUnOpt2_Click(); });
    OnClick(List1, [this] { List1_Click(); });
    MakeKeyboardTargets({Text3});
    OnClick(ImgCom4, [this] { ImgCom4_Click(); });
    OnClick(ImgCom2, [this] { ImgCom2_Click(); });
    OnClick(ImgCom65, [this] { ImgCom65_Click(); });
}

void Form55::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    FillOpenOrders(List1);
}

void Form55::TranslateCaptions() {
    Label1->setText(Phrase(QStringLiteral("O.OPENORDERS")));
    Label30->setText(Phrase(QStringLiteral("AtoB.AddNew")));
    Label4->setText(Phrase(QStringLiteral("UtoZ.VEO")));
    Label16->setText(Phrase(QStringLiteral("DtoE.Delivery")));
    Label17->setText(Phrase(QStringLiteral("PtoPl_G.PickUp")));
    Label2->setText(Phrase(QStringLiteral("Pl_ItoPl.PITG")));
    Label3->setText(Phrase(QStringLiteral("PtoPl_G.phone")) + QStringLiteral(" #"));
    Label19->setText(QStringLiteral("< ") + Phrase(QStringLiteral("AtoB.Back")));
    // The casts give the braced list a single pointer type, which the loop needs in order to
    // deduce it.
    for (QLabel* l : {Label1.get(), static_cast<QLabel*>(Label30.get()), static_cast<QLabel*>(Label4.get()),
                      Label16.get(), Label17.get(), Label2.get(), Label3.get(), static_cast<QLabel*>(Label19.get())})
        FitCaption(l);
}

// The choice is kept nowhere but in the pictures. isHidden tells whether this picture itself was
// hidden, so the answer does not depend on the form being on screen.
bool Form55::DeliveryChosen() { return !ImgOpt1->isHidden(); }

// Sets all four pictures, so that choosing one option also clears the other; ImgUnOpt2_Click is
// its mirror image.
void Form55::ImgUnOpt1_Click() {
    ImgUnOpt1->hide();
    ImgOpt1->show();
    ImgOpt2->hide();
    ImgUnOpt2->show();
}

void Form55::ImgUnOpt2_Click() {
    ImgUnOpt2->hide();
    ImgOpt2->show();
    ImgOpt1->hide();
    ImgUnOpt1->show();
}

void Form55::List1_Click() { CopyChosenEntry(List1, Text3); }

// A new order under the number, through the phone-order customer screen,
// which files the guest first. That screen is wider but lower than this one:
// this one waits hidden behind it, so that only the customer screen's
// captions are read, and is back in view if it closes without an order.
void Form55::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    const QString phone = TrimSpaces(Text3->text());
    // A number of blanks only counts as none: the form stays as it is, without a message.
    if (phone.isEmpty()) return;
    Form56& customer = screen<Form56>();
    customer.OpenForPhone(phone, DeliveryChosen());
    HideBehind(*this, customer);
}

// The number's open order, without a Delivery or Pickup banner.
void Form55::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    // Copied out before Unload, so that the number no longer depends on this form's controls when
    // the order screen opens.
    const QString designation = TrimSpaces(Text3->text());
    if (designation.isEmpty()) return;
    Unload();
    // With true, OpenOrder also presses ImgCom68, which lists the lines already placed under the
    // number; if there are none, the order screen stays ready for entering lines.
    screen<Form53>().OpenOrder(designation, true);
}

void Form55::ImgCom65_Click() {
    PressButtonPause(ImgCom65, ClkImgCom65);
    Unload();
    ShowMainScreen();
}

}  // namespace qv
