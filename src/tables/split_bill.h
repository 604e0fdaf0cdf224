#pragma once
// The split bill, opened over the order screen: the placed lines of the
// order on the left, unpaid for now; the waiter moves the lines to be paid
// now to the right with the arrows, and " Check Out" rings those up at the
// register. The lines left on the left stay open under the designation.

#include <QList>

#include "tables/open_order_lines.h"
#include "ui/screen.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace qv {

class ClickLabel;

class Form36 : public Screen {
public:
    Form36() : Screen("Form36") {}

    static constexpr int kDesignWidth = 12300;
    static constexpr int kDesignHeight = 9675;

    // Opens the split bill, over the order screen, on the order's lines as
    // the order screen read them: every line starts unpaid.
    void SplitOrder(const QList<OrderLine>& lines);

    Ctl<QLabel> Label8{this}, Label3{this}, Label4{this};  // unpaid side: heading, "QTY.", "ITEM DESCRIPTION"
    Ctl<QLabel> Label7{this}, Label6{this}, Label2{this};  // paid-now side
    Ctl<QLabel> Label5{this}, Label1{this};                // "Waiter", "Table#"
    Ctl<QListWidget> List2{this}, List3{this}, List4{this};  // unpaid: qty, description, item (hidden)
    Ctl<QListWidget> List6{this}, List7{this}, List8{this};  // to pay now: qty, description, item (hidden)
    Ctl<QLineEdit> Text3{this}, Text4{this};                 // Table#, Waiter (locked)
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this};         // right arrow: to pay now
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this};         // left arrow: back to unpaid
    Ctl<ClickLabel> ImgCom66{this}, ClkImgCom66{this}, Label39{this};  // " Check Out"
    Ctl<ClickLabel> ImgCom65{this}, ClkImgCom65{this}, Label9{this};   // " Main Menu"

    void ImgCom1_Click();
    void ImgCom2_Click();
    // A click on a quantity or a description selects the same line in the
    // other lists of its side.
    void List2_Click();
    void List3_Click();
    void List6_Click();
    void List7_Click();
    void ImgCom66_Click();
    void ImgCom65_Click();

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void TranslateCaptions();

    QList<OrderLine> lines_;  // the order being split, as read
};

}  // namespace qv
