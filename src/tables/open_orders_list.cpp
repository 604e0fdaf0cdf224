/*
 * Runs the screen that picks or names an open order and hands its designation to the order screen,
 * Form53. BuildControls creates the controls and wires their events, and Form_Load then translates
 * the captions and fills the list. The box Text1 is the meeting point: a click on the list writes
 * into it, and Enter and two of the buttons read it. Those three do nothing while it is blank;
 * otherwise they close this screen before opening the order.
 */
#include "tables/open_orders_list.h"

#include <QLineEdit>
#include <QListWidget>

#include "tables/floor_view.h"
#include "platform/text.h"
#include "tables/open_orders_parts.h"
#include "tables/order_screen.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/phrases.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");

}  // namespace

void Form39::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, VbColor(0x00F4ECE5));

    Label1 = MakeLabel(w, QStringLiteral("OPEN ORDERS :"), 240, 120, 2775, 255, ScreenFont(kTahoma, 9.75, true));
    Label1->setAlignment(Qt::AlignCenter);
    List1 = MakeOpenOrdersList(w, 240, 360);
    Label2 = MakeLabel(w,
                       QStringLiteral("Input the Table #, bar stool#, customer's initials or other designation to "
                                      "name the order you need to view or place:  "),
                       120, 4560, 3015, 855, ScreenFont(kTahoma, 8.25, true));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);

    Text1 = MakeDesignationBox(w, QRect(240, 5400, 2775, 375), 9.75);

    const OpenOrdersButtons buttons = MakeOpenOrdersButtons(w, 3360, 4920);
    // The buttons must be stored before the OnClick calls below, which attach to ImgCom4, ImgCom2
    // and ImgCom65.
    KeepButton(buttons.addNew, ImgCom4, ClkImgCom4, Label30);
    KeepButton(buttons.view, ImgCom2, ClkImgCom2, Label3);
    KeepButton(buttons.back, ImgCom65, ClkImgCom65, Label19);

    OnClick(List1, [this] { List1_Click(); });
    MakeKeyboardTargets({Text1});
    OnKeyPress(Text1, [this](int& keyAscii) { Text1_KeyPress(keyAscii); });
    OnClick(ImgCom4, [this] { ImgCom4_Click(); });
    OnClick(ImgCom2, [this] { ImgCom2_Click(); });
    OnClick(ImgCom65, [this] { ImgCom65_Click(); });
}

void Form39::Form_Load() {
    CenterForm(*this);
    // BuildControls has already set the English captions, so only another language needs this
    // step.
    if (!LanguageIsEnglish()) TranslateCaptions();
    FillOpenOrders(List1);
}

void Form39::TranslateCaptions() {
    Label1->setText(Phrase(QStringLiteral("O.OPENORDERS")));
    Label30->setText(Phrase(QStringLiteral("AtoB.AddNew")));
    Label3->setText(Phrase(QStringLiteral("UtoZ.VEO")));
    Label2->setText(Phrase(QStringLiteral("I.ITTB")));
    Label19->setText(QStringLiteral("< ") + Phrase(QStringLiteral("AtoB.Back")));
    // The casts give the braced list one element type: without them QLabel* and ClickLabel* would
    // leave it undeduced. Fitting comes after all the texts are set, as it depends on the final
    // wording.
    for (QLabel* l : {Label1.get(), static_cast<QLabel*>(Label30.get()), static_cast<QLabel*>(Label3.get()),
                      Label2.get(), static_cast<QLabel*>(Label19.get())})
        FitCaption(l);
}

void Form39::List1_Click() { CopyChosenEntry(List1, Text1); }

// Enter starts an order under the designation as typed; it never views one.
void Form39::Text1_KeyPress(int& keyAscii) {
    // Trimming serves only the blank test. Typing " 12" and Enter passes the designation on with
    // its space, where ImgCom4_Click passes "12".
    if (keyAscii != 13 || TrimSpaces(Text1->text()).isEmpty()) return;
    const QString designation = Text1->text();
    Unload();
    screen<Form53>().OpenOrder(designation, false);
}

// A new order under the designation, trimmed, beside any lines it has.
void Form39::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    // The text is copied out before Unload, so that opening the order does not depend on a control
    // of a closed screen.
    const QString designation = TrimSpaces(Text1->text());
    if (designation.isEmpty()) return;
    Unload();
    screen<Form53>().OpenOrder(designation, false);
}

// The designation's open order, as typed.
void Form39::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    if (TrimSpaces(Text1->text()).isEmpty()) return;
    const QString designation = Text1->text();
    Unload();
    // The second argument alone tells the two uses apart: true views the order, false starts one.
    screen<Form53>().OpenOrder(designation, true);
}

// Back to the floor view as it was: it is not refreshed.
void Form39::ImgCom65_Click() {
    PressButtonPause(ImgCom65, ClkImgCom65);
    Unload();
    screen<Form51>().Show();
}

}  // namespace qv
