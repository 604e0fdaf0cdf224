// The boxes around the item entry: "Item #", "Qty." and "Line Number:" are
// typed into by the on-screen keyboards once they have the focus, and a
// double click in "Qty." weighs on the scale. The sale's handlers are bound
// to their controls here at each load of the main screen.

#include <QLineEdit>

#include "completion/weight_scale.h"
#include "dialogs/floating_keyboard.h"
#include "platform/text.h"
#include "ui/events.h"
#include "ui/regional.h"
#include "mainscreen/form1.h"
#include "sale/ticket_grid.h"

namespace qv {

// The weight goes into "Qty."; nothing is rung up until Enter.
void Form1::Text7_DblClick() {
    if (!ScaleInUse()) return;
    if (const std::optional<double> weight = ScaleReadWeight(); weight && *weight > 0)
        Text7->setText(NumberText(*weight));
}

void Form1::ConnectSaleEntry() {
    Text2 = ControlAs<QLineEdit>(QStringLiteral("Text2"));
    Text3 = ControlAs<QLineEdit>(QStringLiteral("Text3"));
    Text4 = ControlAs<QLineEdit>(QStringLiteral("Text4"));
    Text5 = ControlAs<QLineEdit>(QStringLiteral("Text5"));
    Text8 = ControlAs<QLineEdit>(QStringLiteral("Text8"));

    OnKeyPress(Text1, [this](int& keyAscii) { Text1_KeyPress(keyAscii); });
    OnKeyPress(Text7, [this](int& keyAscii) { Text7_KeyPress(keyAscii); });
    OnDblClick(Text7, [this] { Text7_DblClick(); });
    MakeKeyboardTargets({Text1, Text6, Text7});
    // Enter on the floating keyboard rings up the item typed into "Item #".
    Form42::SetEnterAction(Text1, [this] {
        if (TrimSpaces(Text1->text()).isEmpty()) return;
        int enter = 13;
        Text1_KeyPress(enter);
    });

    OnClick(Control(QStringLiteral("ImgCom25")), [this] { ImgCom25_Click(); });
    OnClick(Control(QStringLiteral("ImgCom2")), [this] { ImgCom2_Click(); });
    OnClick(Control(QStringLiteral("ImgCom1")), [this] { ImgCom1_Click(); });
    OnClick(Control(QStringLiteral("ImgCom3")), [this] { ImgCom3_Click(); });
    OnClick(Control(QStringLiteral("ImgChk3")), [this] { ImgChk3_Click(); });
    OnClick(Control(QStringLiteral("ImgUnChk3")), [this] { ImgUnChk3_Click(); });

    ConnectTender();
    BindTicketGrid(*this);
}

}  // namespace qv
