// The main screen's ways into table service: the floor view and the pickup
// and delivery orders.

#include "mainscreen/form1.h"
#include "tables/floor_view.h"
#include "tables/phone_orders.h"
#include "ui/events.h"
#include "ui/helpers.h"

namespace qv {

void Form1::ConnectTableService() {
    OnClick(Control(QStringLiteral("ImgCom13")), [this] { ImgCom13_Click(); });
    OnClick(Control(QStringLiteral("ImgCom24")), [this] { ImgCom24_Click(); });
}

// The main screen stays loaded beneath each of them.
void Form1::ImgCom13_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom13")), Control(QStringLiteral("ClkImgCom13")));
    screen<Form51>().Show();
}

void Form1::ImgCom24_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom24")), Control(QStringLiteral("ClkImgCom24")));
    screen<Form55>().Show();
}

}  // namespace qv
