// TENDER: the payment of the open ticket by the selected payment option.

#include <QLineEdit>
#include <cmath>

#include "cards/card_payments.h"
#include "completion/kept_card_payment.h"
#include "completion/multiple_funding.h"
#include "completion/roll_receipt.h"
#include "completion/sale_completion.h"
#include "ui/click_label.h"
#include "ui/decimal.h"
#include "ui/dialog_results.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "dialogs/input_boxes.h"
#include "ui/log_in.h"
#include "ui/msgbox.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "ui/phrases.h"
#include "mainscreen/form1.h"
#include "sale/ticket_lines.h"
#include "platform/data_folder.h"
#include "ui/sale_in_progress.h"

namespace qv {

namespace {

enum Payment { kCash = 1, kCharge = 2, kCheck = 3, kMultiple = 4 };

void TellCancelled() {
    const QString text =
        Tr(QStringLiteral("Transaction Canceled!"), QStringLiteral("TitoT.TCanceled"), QStringLiteral("!"));
    MsgBox(text, vbCritical, text);
    InputBoxCancelled = false;
}

// A sale whose storing an earlier run left unsettled is settled before
// another is paid: only its own file tells whether it was stored. False when
// this TENDER stops here.
bool SettleInterruptedSale(Form1& main) {
    InterruptedSale sale;
    try {
        sale = FinishInterruptedSale();
    } catch (const DbError& e) {
        TellSaleNotStored(SaleNotStoredError(e, QString::fromLatin1(LocalDatabaseFile)));
        return false;
    }
    switch (sale.outcome) {
        case InterruptedSale::kWaiting:
            MsgBox(WaitingSaleMessage(sale), vbCritical, QStringLiteral("Sale not finished"));
            return false;
        case InterruptedSale::kFinished: {
            // Its lines left the ticket with it; lines rung up while it
            // waited stay for a sale of their own, and Clear All would
            // take them too.
            bool linesLeft = false;
            {
                auto t = OpenLocalSalesGrid();
                linesLeft = !t->Eof();
            }
            if (linesLeft)
                main.ShowStoredTicket();
            else
                main.ImgCom3_Click();
            TellSaleStoredBeforeStop(sale, linesLeft);
            return false;
        }
        default:
            return true;
    }
}

// A table's lines on the ticket are paid only while its open order still
// holds them: another register may have paid or changed it since the
// check-out. Told before any payment is taken; the ticket stays as it is.
bool TableLinesStillPlaced() {
    try {
        CheckTableLinesStillPlaced();
        return true;
    } catch (const SaleNotStored& e) {
        TellSaleNotStored(e);
    } catch (const DbError& e) {
        TellSaleNotStored(SaleNotStoredError(e, DatabasePath));
    }
    return false;
}

// Every total box holds an amount; amounts too large to add up leave one
// that is no number ("inf"), and the boxes after it read it as nothing.
bool TotalsAreAmounts(Form1& f) {
    for (const QLineEdit* box : {f.Text2.get(), f.Text3.get(), f.Text4.get(), f.Text5.get(), f.Text8.get()})
        if (!ParseNumber(box->text())) return false;
    return true;
}

}  // namespace

void Form1::ConnectTender() {
    for (int option = 1; option <= 4; ++option)
        OnClick(Control(QStringLiteral("ImgUnOpt%1").arg(option)), [this, option] { ImgUnOpt_Click(option); });
    OnClick(Control(QStringLiteral("ImgCom4")), [this] { ImgCom4_Click(); });
}

void Form1::ImgUnOpt_Click(int option) {
    for (int i = 1; i <= 4; ++i) {
        Control(QStringLiteral("ImgOpt%1").arg(i))->setVisible(i == option);
        Control(QStringLiteral("ImgUnOpt%1").arg(i))->setVisible(i != option);
    }
    Text1->setFocus();
}

int Form1::SelectedPayment() {
    for (int i = 1; i <= 4; ++i)
        if (!Control(QStringLiteral("ImgOpt%1").arg(i))->isHidden()) return i;
    return kCash;
}

void Form1::ImgCom4_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom4")), Control(QStringLiteral("ClkImgCom4")));
    TenderSale();
}

void Form1::TenderSale() {
    // A split payment of this ticket is still open: it is finished or
    // cancelled there before the ticket is paid again.
    if (Form50& split = screen<Form50>(); split.IsLoaded()) {
        split.Show();
        split.Window()->raise();
        split.Window()->activateWindow();
        return;
    }
    if (!SettleInterruptedSale(*this)) {
        PoleGreeting();
        return;
    }
    TenderedAmount = 0;
    PaymentSplit.clear();
    // The number is taken before anything else and never given back.
    long invoiceNumber = 0;
    try {
        invoiceNumber = TakeNextInvoiceNumber();
    } catch (const DbError& e) {
        TellSaleNotStored(SaleNotStoredError(e, DatabasePath));
        PoleGreeting();
        return;
    }
    LastInvoiceNumber = invoiceNumber - 1;
    SaleInvoiceNumber = QString::number(invoiceNumber);

    const bool ticketEmpty = TicketIsEmpty();
    if (CurrentEmployeeNumber.isEmpty()) CurrentEmployeeNumber = QStringLiteral("none");

    // The grand total as the box shows it, read each time it is needed.
    const auto grandTotal = [this] { return MoneyAmount(Text5->text()); };

    // A card payment kept with the ticket, approved at a TENDER whose sale
    // could not be stored, pays the unchanged ticket; a changed or cleared
    // ticket has it set aside for voiding and is paid afresh.
    const bool hasTotal = !ticketEmpty && TotalsAreAmounts(*this);
    if (KeptCardPaymentEndsTender(hasTotal ? std::optional<double>(grandTotal()) : std::nullopt)) {
        // Paid by the kept payment, or the register's file failed (told).
    } else if (ticketEmpty) {
        MsgBox(Tr(QStringLiteral("The sales ticket is empty, there are no products/services entered!"),
                  QStringLiteral("TtoTh.TSTI"), QStringLiteral("!")),
               vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        Text1->setFocus();
    } else if (!TotalsAreAmounts(*this)) {
        // Amounts too large to add up leave no total to collect; such a sale
        // is never stored as paid.
        MsgBox(QStringLiteral("The totals of this ticket are not amounts! Please correct the prices on the ticket."),
               vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        Text1->setFocus();
    } else if (!TableLinesStillPlaced()) {
        Text1->setFocus();
    } else if (SelectedPayment() == kCharge) {
        PaymentText = QStringLiteral("CC:");
        ChargeSaleByCard();
    } else if (SelectedPayment() == kCash) {
        PaymentText = QStringLiteral("Cash");
        const bool english = LanguageIsEnglish();
        const QString before = english ? QStringLiteral("Please collect: ")
                                       : Phrase(QStringLiteral("PtoPl_G.PleaseCollect")) + QStringLiteral(": ");
        const QString after =
            english ? QStringLiteral(", and enter the amount collected below :")
                    : QStringLiteral(", ") + Phrase(QStringLiteral("AtoB.andenter")) + QStringLiteral(" :");
        while (CompareMoney(grandTotal(), TenderedAmount) > 0 && !InputBoxCancelled) {
            const QString open = FormatMoneyGrouped((Decimal(grandTotal()) - Decimal(TenderedAmount)).Money());
            const QString answer = TextInputBox(before + open + after, open);
            if (InputBoxCancelled) break;
            // Any number counts, zero and negative ones too, as an amount of
            // money: rounded as shown, and below the limit together with what
            // was collected before. Anything else is asked again.
            if (!ParseNumber(answer)) continue;
            const std::optional<double> amount = ParseMoney(answer);
            const double collected = amount ? (Decimal(TenderedAmount) + Decimal(*amount)).Money() : HUGE_VAL;
            if (WithinAmountLimit(collected))
                TenderedAmount = collected;
            else
                MsgBox(AmountLimitMessage(),
                       vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        }
        if (InputBoxCancelled) {
            TellCancelled();
        } else {
            // "Transaction done!" comes once the sale is stored.
            ResolveSaleCustomer(
                Tr(QStringLiteral("Transaction done! CHANGE: "), QStringLiteral("TitoT.TDC"), QStringLiteral(": ")) +
                FormatMoneyGrouped((Decimal(TenderedAmount) - Decimal(grandTotal())).Money()));
        }
    } else if (SelectedPayment() == kCheck) {
        const QString check = TextInputBox(Tr(QStringLiteral("Please input the check number used in this purchase: "),
                                              QStringLiteral("Pl_ItoPl.PITCN"), QStringLiteral(": ")),
                                           QString());
        if (InputBoxCancelled) {
            TellCancelled();
        } else {
            PaymentText = QStringLiteral("CHK: ") + check;
            TenderedAmount = grandTotal();
            ResolveSaleCustomer(Tr(QStringLiteral("Transaction done!"), QStringLiteral("TitoT.TDone"), QStringLiteral("!")));
        }
    } else {
        PaymentText = QStringLiteral("Multiple: ");
        Form50& split = screen<Form50>();
        split.Load();
        split.Label6->setText(Text5->text());
        split.Label8->setText(split.Label6->text() + QStringLiteral(" ") + split.Label8->text());
        split.Show();
    }

    // The welcome back on the pole display, whatever happened.
    PoleGreeting();
}

}  // namespace qv
