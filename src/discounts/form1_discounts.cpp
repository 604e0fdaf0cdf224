// The Discount button and its three discounts. A percentage per item comes
// off the chosen ticket line at once or, with no line chosen, stays pending
// on the button and comes off every line rung up after it. A percentage of
// the sale and a fixed amount each ring up one untaxed "DISCOUNT" line.
// All three need the right "Issue Discount", and so does the chooser.

#include <QLabel>
#include <QLineEdit>

#include "ui/controls.h"
#include "ui/decimal.h"
#include "ui/dialog_results.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "dialogs/input_boxes.h"
#include "ui/msgbox.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "platform/text.h"
#include "discounts/discount_item.h"
#include "discounts/discount_options.h"
#include "ui/phrases.h"
#include "mainscreen/access_rights.h"
#include "mainscreen/form1.h"
#include "sale/ring_up.h"
#include "sale/ticket_lines.h"
#include "ui/sale_in_progress.h"

namespace qv {
namespace {

const QString kIssueDiscount = QStringLiteral("pass3");

void ShowError(const QString& text) {
    MsgBox(text, vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
}

void ShowNotANumber() {
    ShowError(Tr(QStringLiteral("Discont must be a numeric value!"), QStringLiteral("DtoE.DiscountMust"),
                 QStringLiteral("!")));
}

QString AskPercentage() {
    return TextInputBox(Tr(QStringLiteral("Please input the (%) Discount"), QStringLiteral("Pl_ItoPl.PITD")),
                        QString());
}

// A phrase the language file may lack: then the English text stands, so
// that a discount never rings up under an empty item number.
QString PhraseOrEnglish(const QString& english, const QString& key, const QString& ending = QString()) {
    if (LanguageIsEnglish()) return english;
    const QString phrase = Phrase(key);
    return phrase.isEmpty() ? english : phrase + ending;
}

// The one row both discount lines are rung up from; its number is its class.
DiscountItem SaleDiscountItem() {
    DiscountItem item;
    item.itemId = item.cls = SaleDiscountItemId();
    return item;
}

const QString kParkedDiscount = QStringLiteral("To process a discount use the discount button or a coupon!");

}  // namespace

void Form1::ConnectDiscounts() {
    auto* normal = ControlAs<ClickLabel>(QStringLiteral("ImgCom9"));
    auto* pressed = ControlAs<ClickLabel>(QStringLiteral("ClkImgCom9"));
    auto* caption = ControlAs<ClickLabel>(QStringLiteral("LblCom9"));
    // The caption serves whichever picture is showing, not only the normal one.
    QObject::disconnect(caption, &ClickLabel::clicked, normal, &ClickLabel::clicked);
    OnClick(normal, [this] { ImgCom9_Click(); });
    OnClick(pressed, [this] { ClkImgCom9_Click(); });
    OnClick(caption, [this] { LblCom9_Click(); });
}

void Form1::ImgCom9_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom9")), Control(QStringLiteral("ClkImgCom9")));
    // A cashier without the right is refused before the chooser, not after
    // choosing; each discount checks again when it starts.
    if (!CheckEmployeeRight(kIssueDiscount)) return;
    screen<DiscountOptions>().Show();
}

void Form1::ClkImgCom9_Click() {
    ResetDiscountButton();
    Text1->setFocus();
}

void Form1::LblCom9_Click() {
    if (!Control(QStringLiteral("ClkImgCom9"))->isHidden())
        ClkImgCom9_Click();
    else
        ImgCom9_Click();
}

void Form1::Discount1() {
    [this] {
        if (!CheckEmployeeRight(kIssueDiscount)) return;
        PendingDiscountPercent = AskPercentage();
        const std::optional<double> percentage = ParseNumber(PendingDiscountPercent);
        if (!percentage) {
            PendingDiscountPercent = QStringLiteral("0");
            InputBoxCancelled = false;
            ShowNotANumber();
            return;
        }
        // Pending: the pressed picture carries the percentage.
        Control(QStringLiteral("ImgCom9"))->hide();
        Control(QStringLiteral("ClkImgCom9"))->show();
        ControlAs<QLabel>(QStringLiteral("LblCom9"))->setText(PendingDiscountPercent + QLatin1Char('%'));

        LineNumberFromGrid();
        const QString line = TrimSpaces(Text6->text());
        if (!ParseNumber(line)) return;  // no line chosen: it stays pending
        if (TicketIsEmpty()) {
            ShowError(
                Tr(QStringLiteral("The sales ticket is empty, there are no products/services entered to re-price!"),
                   QStringLiteral("TtoTh.TSTI2"), QStringLiteral("!")));
            Text6->clear();
        } else {
            const auto discounted = [&percentage](double price) {
                return (Decimal(price) - Decimal(price).Percent(*percentage)).Money();
            };
            if (!RepriceTicketLines(line, discounted)) ShowTooLargeMessage();
            Text6->clear();
            Adodc1_Refresh();
            RefreshPrices();
        }
        // Taken off the chosen line only: nothing stays pending.
        ResetDiscountButton();
    }();
    Text1->setFocus();
}

void Form1::Discount2() {
    [this] {
        if (!CheckEmployeeRight(kIssueDiscount)) return;
        if (TicketIsEmpty()) {
            ShowError(PhraseOrEnglish(
                QStringLiteral("The sales ticket is empty, there are no products/services entered to discount!"),
                QStringLiteral("T2.VOF2"), QStringLiteral("!")));
            return;
        }
        const std::optional<double> percentage = ParseNumber(AskPercentage());
        if (!percentage) {
            InputBoxCancelled = false;
            ShowNotANumber();
            return;
        }
        // The ticket's amount before taxes, in either tax mode, every line
        // already on it included; the discount is rounded as money is shown.
        const Decimal base = Decimal(ParseNumber(Text5->text()).value_or(0)) -
                             Decimal(ParseNumber(Text8->text()).value_or(0)) -
                             Decimal(ParseNumber(Text2->text()).value_or(0));
        DiscountItem item = SaleDiscountItem();
        item.supplyPrice = -base.Percent(*percentage).Money();
        item.description = QStringLiteral("-") + FormatMoney(*percentage) + QStringLiteral("% Discount");
        item.parkedDescription = Tr(kParkedDiscount, QStringLiteral("T2.TPAD"));
        RingUpDiscountItem(item);
    }();
    Text1->setFocus();
}

void Form1::Discount3() {
    [this] {
        if (!CheckEmployeeRight(kIssueDiscount)) return;
        const std::optional<double> typed = ParseNumber(
            TextInputBox(Tr(QStringLiteral("Please input the Discount amount"), QStringLiteral("P2.PITD")), QString()));
        if (!typed) {
            InputBoxCancelled = false;
            ShowNotANumber();
            return;
        }
        DiscountItem item = SaleDiscountItem();
        item.supplyPrice = *typed > 0 ? -*typed : *typed;
        item.description = item.itemId;
        item.parkedDescription = Tr(kParkedDiscount, QStringLiteral("T2.TPAD"), QStringLiteral("!"));
        RingUpDiscountItem(item);
    }();
    Text1->setFocus();
}

}  // namespace qv
