// The item editor's buttons that prepare the screen rather than save it:
// Add a Service, Add a Modifier, Clear All, Print Label(s), the markup
// calculator and the calendar.

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "platform/clock.h"
#include "ui/controls.h"
#include "ui/dialog_results.h"
#include "ui/helpers.h"
#include "dialogs/input_boxes.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "inventory/barcode_labels.h"
#include "inventory/item_editor.h"
#include "inventory/price_rules.h"
#include "inventory/markup_calculator.h"
#include "ui/phrases.h"
#include "ui/settings_copies.h"

namespace qv {

// Fills and resets the editor's boxes; no inventory row is written here. The service and modifier
// buttons ask for a number, run the leave handler of the item box on it, then set class, supplier
// and a zero cost, and stop at the final price for the user to type. Clear All is also the last
// step of the saves, which call it in code to drop the loaded item. The label button copies the
// boxes to another window, and the remaining buttons open or toggle a helper.
QString Form2::CompanyName() {
    auto t = OpenLocalSetup();
    const QString name = t->Eof() ? QString() : t->Text(QStringLiteral("CompanyName"));
    t.Close();
    return name;
}

// A service or a modifier: untracked, at no cost, from the shop itself; the
// user types its final price, which gives its markup.
void Form2::PrepareZeroCostItem(const QString& className) {
    // SetCombo writes without waking the Change handler, so the leave handler is called by hand to
    // act on the class.
    SetCombo(Combo1, className);
    Combo1_LostFocus();
    SetCombo(Combo2, CompanyName());
    ImgChk1->show();
    ImgUnChk1->hide();
    // Both pictures are already switched when this runs, so DoNotTrack() answers true from here on
    // and a save stores the item with no stock.
    ImgUnChk1_Click();
    // As typed: the markup and final price of an earlier item go with it.
    Text3->setText(QStringLiteral("0"));
}

void Form2::ImgCom11_Click() {
    PressButtonPause(ImgCom11, ClkImgCom11);
    const QString name =
        TextInputBox(LanguageIsEnglish() ? QStringLiteral("Please input the service name:")
                                         : Phrase(QStringLiteral("PtoPl_G.PET")) +
                                               Phrase(QStringLiteral("PmtoR.ProductService")) + QLatin1Char(':'));
    SetBox(Text1, name);
    if (InputBoxCancelled) return;
    // Runs before the description is asked for, so whatever it does to the boxes for this number
    // cannot overwrite the answer.
    Text1_LostFocus();
    const QString description = TextInputBox(
        LanguageIsEnglish() ? QStringLiteral("Please input the service description:")
                            : Phrase(QStringLiteral("PtoPl_G.PET")) + Phrase(QStringLiteral("PmtoR.ProductService")) +
                                  Phrase(QStringLiteral("DtoE.Description")) + QLatin1Char(':'));
    SetBox(Text2, description);
    if (InputBoxCancelled) return;
    PrepareZeroCostItem(QStringLiteral("Service"));
    Text19->setFocus();
}

void Form2::ImgCom9_Click() {
    PressButtonPause(ImgCom9, ClkImgCom9);
    const QString name = TextInputBox(
        Tr(QStringLiteral("Please input the modifier text:"), QStringLiteral("Pl_ItoPl.PSY"), QStringLiteral(":")));
    SetBox(Text1, name);
    if (InputBoxCancelled) return;
    Text1_LostFocus();
    // The box is read again after its leave handler, not taken from `name`, so the description
    // follows any change made there. A modifier NO ICE gets the description "- NO ICE".
    SetBox(Text2, QStringLiteral("- ") + Text1->text());
    PrepareZeroCostItem(QStringLiteral("MODIFIER"));
    ShowModifierSection(true);
    SetCombo(Combo3, MenuPrompt());
    Text19->setFocus();
}

void Form2::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    // Writing() stays true until the matching decrement, so the Change handlers ignore these
    // resets. As a counter it also survives nested writes.
    ++writing_;
    Text1->clear();
    Text2->setText(DescriptionPrompt());
    Text3->clear();
    Text4->setText(ShortDate(Now().date()));
    for (QWidget* c : {static_cast<QWidget*>(Text11.get()), static_cast<QWidget*>(Text13.get()),
                       static_cast<QWidget*>(Label12.get()), static_cast<QWidget*>(Label20.get()),
                       static_cast<QWidget*>(Text20.get()), static_cast<QWidget*>(Label25.get()),
                       static_cast<QWidget*>(Label27.get())})
        c->show();
    Combo1->setEditText(QString());
    Text8->clear();
    Combo2->setEditText(QString());
    Text11->clear();
    Text12->setText(QStringLiteral("none"));
    Text13->clear();
    for (const auto& [on, off] : {std::pair{ImgChk1.get(), ImgUnChk1.get()}, std::pair{ImgChk2.get(), ImgUnChk2.get()},
                                  std::pair{ImgChk4.get(), ImgUnChk4.get()}}) {
        on->hide();
        off->show();
    }
    Text14->clear();
    Text15->clear();
    if (!Text5->isHidden()) Text5->clear();  // a hidden second tax keeps its "0"
    Text16->setText(QStringLiteral("none"));
    Text17->setText(QStringLiteral("888-888-8888"));
    Text18->setText(QStringLiteral("none"));
    Text19->clear();
    Text20->setText(QStringLiteral("0"));
    --writing_;
    SetItemLoadedMode(false);
    // With nothing loaded, WriteLoadedItem reports Deleted and writes nothing, so Update cannot
    // reach the item that was on the screen before.
    loaded_.Clear();
    List1->clear();
    ShowModifierSection(false);
    Text1->setFocus();
    FillClassAndSupplierLists();
}

void Form2::ImgCom6_Click() {
    PressButtonPause(ImgCom6, ClkImgCom6);
    Form24& labels = screen<Form24>();
    // The window is loaded before its boxes are written and shown once they are filled. Item AB100
    // arrives there as *AB100*.
    labels.Load();
    labels.Text1->setText(QStringLiteral("*") + Text1->text() + QStringLiteral("*"));
    ShowFromStart(labels.Text2, Text2->text());
    // The net price: the taxes take no part in it.
    const auto supply = BoxNumber(Text3->text());
    const auto markup = Markup();
    // Both tax boxes must hold numbers although the price leaves them out; otherwise the label's
    // price box is not written.
    if (supply && markup && BoxNumber(Text15->text()) && BoxNumber(Text5->text()))
        labels.Text3->setText(CurrencySymbol + QLatin1Char(' ') + PriceText(FinalPrice(*supply, *markup)));
    labels.Show();
}

void Form2::ImgCom7_Click() {
    PressButtonPause(ImgCom7, ClkImgCom7);
    Form27& calculator = screen<Form27>();
    calculator.Load();
    calculator.Show();
}

void Form2::ImgCom8_Click() {
    PressButtonPause(ImgCom8, ClkImgCom8);
    // isHidden() is read before the call, so each press flips the calendar. Once open, it is
    // raised above the widgets it overlaps.
    MonthView1->setVisible(MonthView1->isHidden());
    if (!MonthView1->isHidden()) MonthView1->raise();
}

}  // namespace qv
