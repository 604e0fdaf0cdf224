// The buttons under the ticket: Edit Price and Delete a line act on the line
// in "Line Number:" (or the grid's selected line), Clear empties the entry
// boxes, Clear All empties the ticket and readies the screen for the next
// sale. Clear All is also the reset every finished sale ends with.

#include <QLabel>
#include <QLineEdit>

#include "completion/kept_card_payment.h"
#include "completion/roll_receipt.h"
#include "ui/dialog_results.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "dialogs/input_boxes.h"
#include "ui/msgbox.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "platform/text.h"
#include "ui/phrases.h"
#include "mainscreen/access_rights.h"
#include "mainscreen/form1.h"
#include "mainscreen/main_screen.h"
#include "sale/ticket_changes.h"
#include "sale/ring_up.h"
#include "sale/ticket_lines.h"
#include "ui/reprint_flags.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

void ShowEmptyTicket(const QString& english, const QString& phrase) {
    MsgBox(Tr(english, phrase, QStringLiteral("!")), vbCritical,
           Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
}

// The new amount of the line, asked until it is a number; none when cancelled.
std::optional<double> AskNewPrice() {
    const QString prompt = Tr(QStringLiteral("Please input a new price for this item:"),
                              QStringLiteral("Pl_ItoPl.PIAN"), QStringLiteral(":"));
    for (;;) {
        const QString answer = TextInputBox(prompt, QString());
        if (InputBoxCancelled) return std::nullopt;
        if (const std::optional<double> price = ParseNumber(answer)) return price;
    }
}

}  // namespace

void Form1::ImgCom25_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom25")), Control(QStringLiteral("ClkImgCom25")));
    LineNumberFromGrid();
    [this] {
        if (!CheckEmployeeRight(QStringLiteral("pass1"))) return;
        if (TicketIsEmpty()) {
            ShowEmptyTicket(
                QStringLiteral("The sales ticket is empty, there are no products/services entered to re-price!"),
                QStringLiteral("TtoTh.TSTI2"));
            Text6->clear();
            return;
        }
        const QString line = TrimSpaces(Text6->text());
        if (!ParseNumber(line)) return;
        const std::optional<double> price = AskNewPrice();
        if (!price) {
            const QString canceled =
                Tr(QStringLiteral("Operation Canceled!"), QStringLiteral("O.OCanceled"), QStringLiteral("!"));
            MsgBox(canceled, vbCritical, canceled);
            InputBoxCancelled = false;
            return;
        }
        // The amount of the whole line, whatever its quantity.
        if (!RepriceTicketLines(line, [&price](double) { return *price; })) ShowTooLargeMessage();
        Text6->clear();
        Adodc1_Refresh();
        RefreshPrices();
    }();
    Text1->setFocus();
}

void Form1::ImgCom2_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom2")), Control(QStringLiteral("ClkImgCom2")));
    LineNumberFromGrid();
    if (TicketIsEmpty()) {
        ShowEmptyTicket(QStringLiteral("The sales ticket is empty, there are no products/services entered!"),
                        QStringLiteral("TtoTh.TSTI"));
        Text6->clear();
        Text1->setFocus();
        return;
    }
    const QString line = TrimSpaces(Text6->text());
    if (ParseNumber(line)) {
        // The line goes, with the stock it took; the lines behind it close
        // the gap. A table's line took none here: it stays placed.
        bool deleted = false;
        int left = 0;
        ChangeTicket([&](TicketChange& change) {
            Database& local = change.Local();
            const QList<QVariantList> rows = local.SelectRows(
                QStringLiteral("SELECT rowid, ItemID, qty, OrderTable FROM SalesGrid "
                               "WHERE CAST(itemno AS TEXT) = ?1 COLLATE BINARY ORDER BY rowid LIMIT 1"),
                {line});
            if (rows.isEmpty()) return;
            const QVariantList& row = rows.first();
            local.Execute(QStringLiteral("DELETE FROM SalesGrid WHERE rowid = ?1"), {row.at(0)});
            local.Execute(QStringLiteral("UPDATE SalesGrid SET itemno = "
                                         "(SELECT count(*) FROM SalesGrid AS s WHERE s.rowid <= SalesGrid.rowid) "
                                         "WHERE rowid > ?1"),
                          {row.at(0)});
            if (row.at(3).isNull()) change.GiveBackStock(row.at(1).toString(), row.at(2).toDouble());
            left = local.SelectValue(QStringLiteral("SELECT count(*) FROM SalesGrid")).toInt();
            deleted = true;
        });
        if (deleted) {
            LineCounter = left;
            // Its last line gone, the ticket is cleared as by Clear All.
            if (left == 0) KeptPaymentTicketCleared();
        }
    }
    Text6->clear();
    Adodc1_Refresh();
    RefreshPrices();
    Text1->setFocus();
}

void Form1::ImgCom1_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom1")), Control(QStringLiteral("ClkImgCom1")));
    Text1->clear();
    Text6->clear();
    Text7->setText(QStringLiteral("1"));
    Control(QStringLiteral("ImgChk3"))->hide();
    Control(QStringLiteral("ImgUnChk3"))->show();
    ResetDiscountButton();
    ShowLogo();
    Text1->setFocus();
}

void Form1::ImgCom3_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom3")), Control(QStringLiteral("ClkImgCom3")));
    CardCopyReprint = false;
    // A tip check printed for this ticket goes with it.
    TipReceiptPrinted = false;
    ResetDiscountButton();
    // A line that cannot be taken off is shown; the screen is reset all the
    // same. A table's lines keep their stock: the order placed took it, and
    // they stay placed; the lines rung up here give theirs back.
    RunHandler([] { RemoveTicketLines(); });
    SaleFromTable = false;
    SaleTableName.clear();
    GuestCheckTableName.clear();
    LineCounter = 0;
    Text1->clear();
    Text6->clear();
    Text7->setText(QStringLiteral("1"));
    Control(QStringLiteral("ImgChk3"))->hide();
    Control(QStringLiteral("ImgUnChk3"))->show();
    // Cash is the payment again.
    for (int i = 1; i <= 4; ++i) {
        Control(QStringLiteral("ImgOpt%1").arg(i))->setVisible(i == 1);
        Control(QStringLiteral("ImgUnOpt%1").arg(i))->setVisible(i != 1);
    }
    if (DecimalPlaces == 2 || DecimalPlaces == 3) {
        const QString zero = DecimalPlaces == 3 ? QStringLiteral("0.000") : QStringLiteral("0.00");
        for (QLineEdit* box : {Text2.get(), Text3.get(), Text4.get(), Text5.get(), Text8.get()}) box->setText(zero);
    }
    RunHandler([this] { Adodc1_Refresh(); });
    ShowLogo();
    if (Visible()) Text1->setFocus();
    RunHandler([this] { PoleGreeting(); });
}

void ClearOpenSale() {
    // A main screen that is not loaded has no sale on view; its lines are
    // given back all the same, without loading it only to clear it.
    Form1& main = screen<Form1>();
    if (main.IsLoaded())
        main.ImgCom3_Click();
    else
        RunHandler([] { RemoveTicketLines(); });
}

// The Discount button back to normal, and no discount pending.
void Form1::ResetDiscountButton() {
    PendingDiscountPercent = QStringLiteral("0");
    Control(QStringLiteral("ImgCom9"))->show();
    Control(QStringLiteral("ClkImgCom9"))->hide();
    ControlAs<QLabel>(QStringLiteral("LblCom9"))->setText(QStringLiteral("Discount"));
}

}  // namespace qv
