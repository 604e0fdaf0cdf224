// The order screen's load, in the order that makes an open order show the
// waiter who placed it: the logged-in employee goes into "Waiter" first,
// then the designation, whose change puts in the order's own waiter.
// Its captions in another language.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "platform/text.h"
#include "tables/order_screen.h"
#include "ui/caption_fitting.h"
#include "ui/controls.h"
#include "ui/helpers.h"
#include "ui/log_in.h"
#include "ui/phrases.h"
#include "ui/table_service.h"

namespace qv {

void Form53::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    vieword = false;
    // Text5 and MenuNum have to agree, because the page arrows read Text5 back into MenuNum before
    // they step: with 3 in the box, ImgCom72_Click would go to page 2 whatever MenuNum held.
    Text5->setText(QStringLiteral("1"));
    Text4->setText(CurrentEmployeeNumber);
    MenuNum = 1;
    Text8->setText(QStringLiteral("1"));
    // Pages count from 1: ShowModifierPage starts at (ModPg - 1) * kModifierSlots, so page 1
    // begins at the first modifier.
    ModPg = 1;
    ShowFromStart(Text3.get(), TrimSpaces(SelectedSeat));
    k = 1;
    for (QListWidget* list : {List1.get(), List2.get(), List3.get(), List4.get()}) list->clear();
    TickPrintOptions();
    // FirstSubMenu has to come before the three calls below it: it sets SubMenu, by which they
    // find the tab row, the item page and the modifiers to show.
    FirstSubMenu();
    ShowOrderTabRow();
    ShowOrderMenuPage();
    ShowModifierPage();
}

void Form53::TranslateCaptions() {
    // Marks that belong to the screen and not to the phrase stand in before and after: Label17
    // gets "< " ahead of its phrase, Label8 gets "#:" behind it.
    const struct {
        const char* control;
        const char* key;
        const char* before;
        const char* after;
    } captions[] = {
        {"Frame4", "S.SUBMENUS", "", ""},
        {"Frame5", "O.omb", "", ""},
        {"Frame3", "KtoN.modifiers", "", ""},
        {"Frame2", "PmtoR.PrintOptions", "", ""},
        {"Label7", "UtoZ.VEO", "", ""},
        {"Label13", "PmtoR.PATR", "", ""},
        {"Label12", "KtoN.KitchenorBar", "", ""},
        {"Label5", "KtoN.line", "", ""},
        {"Label3", "PmtoR.qty", "", ""},
        {"Label4", "I.itemdescription", "", ""},
        {"Label39", "S.STB", "", ""},
        {"Label14", "S.switch", "", ""},
        {"Label35", "C.ClearAll", "", ""},
        {"Label16", "C.CheckOut", "", ""},
        {"Label15", "C.Custom", "", ""},
        {"Label2", "I.Item", "", ""},
        {"Label1", "TtoTh.table", "", "#"},
        {"Label9", "PmtoR.qty", "", ""},
        {"Label6", "UtoZ.waiter", "", ""},
        {"Label29", "DtoE.DeleteLine", "", ""},
        {"Label8", "KtoN.line", "", "#:"},
        {"Label11", "PmtoR.PAP", "", ""},
        {"Label26", "PmtoR.PITK", "", ""},
        {"Label33", "PmtoR.PITB", "", ""},
        {"Label24", "PmtoR.POT", "", ""},
        {"Label17", "AtoB.Back", "< ", ""},
    };
    for (const auto& c : captions) {
        const QString text = QLatin1String(c.before) + Phrase(QLatin1String(c.key)) + QLatin1String(c.after);
        QWidget* control = Control(QLatin1String(c.control));
        // A frame carries its caption as a title, a label as its text. The second cast is used
        // unchecked, so an entry in the table must name one or the other.
        if (auto* frame = qobject_cast<QGroupBox*>(control))
            frame->setTitle(text);
        else
            qobject_cast<QLabel*>(control)->setText(text);
    }
    // Fitting waits until the new texts are in place. This list is separate from the table above,
    // so a label added there needs its name here too.
    for (const char* label : {"Label7", "Label13", "Label12", "Label5", "Label3", "Label4", "Label39", "Label14",
                              "Label35", "Label16", "Label15", "Label2", "Label1", "Label9", "Label6", "Label29",
                              "Label8", "Label11", "Label26", "Label33", "Label24", "Label17"})
        FitCaption(ControlAs<QLabel>(QLatin1String(label)));
    for (QGroupBox* frame : {Frame3.get(), Frame2.get(), Frame4.get(), Frame5.get()}) FitFrameCaption(frame, ASF);
}

}  // namespace qv
