// The main screen's pole-display operations, as the sale and the start-up
// call them: the company name comes from the screen's own label.

#include <QLabel>

#include "completion/pole_display.h"
#include "mainscreen/form1.h"

namespace qv {

bool Form1::Pole_Set_Epson_Mode() { return PoleInUse() && PoleSetEpsonMode(); }
void Form1::Pole_Clear_1() { PoleClear1(); }
void Form1::Pole_Clear_2() { PoleClear2(); }
void Form1::Pole_Item_Price_1() { PoleItemPrice1(PoleItemCaption, PoleItemValue); }
void Form1::Pole_Total_2() { PoleTotal2(PoleTotalCaption, PoleTotalValue); }
void Form1::Pole_Center_1() { PoleCenter1(Label1->text()); }
void Form1::Pole_Center_2() { PoleCenter2(Label1->text()); }

void Form1::PoleGreeting() {
    if (!PoleInUse()) return;
    Pole_Clear_1();
    Pole_Clear_2();
    Pole_Center_1();
    Pole_Center_2();
}

}  // namespace qv
