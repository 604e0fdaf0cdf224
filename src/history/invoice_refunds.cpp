// The refunds of the invoice the screen shows: Refund All returns the whole
// invoice, Refund Selected the line picked in the grid. A refund never
// changes what was sold: it appends negated copies of the refunded lines to
// the invoice (same quantity, price and rates negated), puts the quantities
// back into stock, records the money returned in Refunds and, for Refund
// All, marks the invoice refunded. All of that is written in one
// transaction, after the refusal tests have looked at the invoice's lines
// under the same lock, so a refund is recorded whole or not at all and two
// registers cannot refund the same line twice.

#include <QTableView>
#include <vector>

#include "completion/cash_drawer.h"
#include "completion/roll_receipt.h"
#include "platform/clock.h"
#include "db/database.h"
#include "ui/click_label.h"
#include "ui/helpers.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "db/table_rebuild.h"
#include "history/card_refund.h"
#include "history/history_messages.h"
#include "history/invoice_history.h"
#include "history/invoice_lines.h"
#include "sale/ticket_taxes.h"
#include "ui/decimal.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// A listed line with the values the refunds work with: its rates rounded to
// money and its sign, which tells a sale line (above 0) from a refund line.
struct WorkLine {
    InvoiceLine stored;
    double rate1 = 0, rate2 = 0;
    double sign = 0;
};

QList<WorkLine> WorkingValues(const QList<InvoiceLine>& lines) {
    QList<WorkLine> work;
    for (const InvoiceLine& l : lines) {
        WorkLine w{l, RoundMoney(ParseNumber(l.tax).value_or(0)), RoundMoney(ParseNumber(l.tax2).value_or(0)), 0};
        w.sign = PostTaxMode ? l.price + w.rate1 + w.rate2 : l.price;
        work.append(w);
    }
    return work;
}

bool SameItem(const WorkLine& a, const WorkLine& b) {
    return a.stored.itemId == b.stored.itemId && a.stored.quantity == b.stored.quantity;
}

// Some line was refunded on its own: a refund line beside a line of the
// same item and quantity.
bool RefundedIndividually(const QList<WorkLine>& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).sign >= 0) continue;
        for (qsizetype j = 0; j < lines.size(); ++j)
            if (j != i && SameItem(lines.at(i), lines.at(j))) return true;
    }
    return false;
}

// The lines of the selected one's item and quantity that were sold
// outnumber those refunded.
bool StillRefundable(const QList<WorkLine>& lines, const WorkLine& selected) {
    int sold = 0, refunded = 0;
    for (const WorkLine& l : lines)
        if (SameItem(l, selected)) ++(l.sign > 0 ? sold : refunded);
    return sold > refunded;
}

// With taxes added on top, the taxes of the returned lines are returned
// too: grouped by their pair of rates and rounded per group, as the sale
// charged them.
double AmountOfAll(const QList<WorkLine>& lines) {
    QList<TicketLineAmount> amounts;
    for (const WorkLine& l : lines)
        amounts.append({FormatMoney(l.rate1), FormatMoney(l.rate2), l.rate1, l.rate2, l.stored.price});
    return TotalsOfTicket(amounts, PostTaxMode, TaxCodependent).grandTotal;
}

// Whether `refund` is the negated copy a refund wrote of the sale line `sold`:
// the same item and quantity, its price and rates negated.
bool RefundOf(const WorkLine& refund, const WorkLine& sold) {
    return refund.sign <= 0 && sold.sign > 0 && SameItem(refund, sold) && refund.stored.price == -sold.stored.price &&
           refund.rate1 == -sold.rate1 && refund.rate2 == -sold.rate2;
}

// The sale lines the invoice's refund lines returned: each refund line
// stands for the first sale line before it that it negates and that no
// other refund line stands for yet.
QList<WorkLine> ReturnedLines(const QList<WorkLine>& lines) {
    QList<WorkLine> returned;
    std::vector<bool> paired(size_t(lines.size()), false);
    for (qsizetype r = 0; r < lines.size(); ++r) {
        if (lines.at(r).sign > 0) continue;
        for (qsizetype s = 0; s < r; ++s) {
            if (paired[size_t(s)] || !RefundOf(lines.at(r), lines.at(s))) continue;
            paired[size_t(s)] = true;
            returned.append(lines.at(s));
            break;
        }
    }
    return returned;
}

// What the refunds of the invoice gave back so far, each as it was paid out.
Decimal ReturnedSoFar(Database& db, long invoice) {
    Decimal sum;
    for (const QVariantList& row :
         db.SelectRows(QStringLiteral("SELECT Amount FROM Refunds WHERE invoiceid = ?1"), {qlonglong(invoice)}))
        sum += Decimal(RoundMoney(row.value(0).toDouble()));
    return sum;
}

// One line given back: what the invoice's returned lines come to with it,
// their taxes grouped and rounded as the sale's were, less what the refunds
// before it gave back. However the lines are returned, one at a time in any
// order, they give back what Refund All would have, to the cent, and never a
// cent the sale did not charge.
double AmountOfLine(Database& db, long invoice, const QList<WorkLine>& lines, const WorkLine& selected) {
    QList<WorkLine> returned = ReturnedLines(lines);
    returned.append(selected);
    return (Decimal(AmountOfAll(returned)) - ReturnedSoFar(db, invoice)).Money();
}

// A rate as a refund line stores it: negated.
QString NegatedRate(double rate) { return NumberText(rate == 0 ? 0.0 : -rate); }

enum class Outcome { Stored, NothingFound, RefundedIndividually, AlreadyRefunded };

// What a refund writes, given the invoice's lines as listed under the lock.
struct RefundWrite {
    long invoice = 0, customer = 0;
    Database* db = nullptr;

    // The new lines are numbered after the highest line number the invoice
    // has, so that no line number of the invoice is used twice.
    void AppendRefundLines(const QList<WorkLine>& refunded) {
        int next = db->SelectValue(QStringLiteral("SELECT max(lineid) FROM \"Cross\" WHERE invoiceid = ?1"),
                                   {qlonglong(invoice)})
                       .toInt();
        // A file of an earlier version gets the column the descriptions are
        // kept in, under the refund's lock.
        UpdateTableLayout(*db, QStringLiteral("Cross"));
        Recordset cross = db->OpenRecordset(QStringLiteral("Cross"));
        for (const WorkLine& l : refunded) {
            cross.AddNew();
            cross.SetValue(QStringLiteral("invoiceid"), qlonglong(invoice));
            cross.SetValue(QStringLiteral("lineid"), ++next);
            cross.SetValue(QStringLiteral("ItemID"), l.stored.itemId);
            cross.SetValue(QStringLiteral("customerid"), qlonglong(customer));
            cross.SetValue(QStringLiteral("qty"), l.stored.quantity);
            cross.SetValue(QStringLiteral("price"), -l.stored.price);
            cross.SetValue(QStringLiteral("tax"), NegatedRate(l.rate1));
            cross.SetValue(QStringLiteral("tax2"), NegatedRate(l.rate2));
            // The refund line reads as the line it returns.
            if (!l.stored.description.isNull())
                cross.SetValue(QStringLiteral("Description"), l.stored.description);
            cross.Update();
        }
    }

    // The quantities go back into stock, unless the item's stock is not
    // tracked; an item that is gone is passed over.
    void GiveStockBack(const QList<WorkLine>& refunded) {
        Recordset inventory = db->OpenRecordset(QStringLiteral("Inventory"));
        for (const WorkLine& l : refunded) {
            if (!inventory.FindFirst(QStringLiteral("\"ItemID\" = ?1 COLLATE BINARY"), {l.stored.itemId})) continue;
            if (inventory.YesNo(QStringLiteral("dtq"))) continue;
            inventory.Edit();
            inventory.SetValue(QStringLiteral("stock"),
                               RoundQuantity(inventory.Number(QStringLiteral("stock")) + l.stored.quantity));
            inventory.Update();
        }
    }

    void RecordRefund(double amount) {
        Recordset refunds = db->OpenRecordset(QStringLiteral("Refunds"));
        refunds.AddNew();
        refunds.SetValue(QStringLiteral("Date"), Now().date());
        refunds.SetValue(QStringLiteral("Amount"), amount);
        refunds.SetValue(QStringLiteral("invoiceid"), qlonglong(invoice));
        refunds.Update();
    }

    void MarkRefunded() {
        db->Execute(QStringLiteral("UPDATE Invoice SET refunded = 1 WHERE rowid ="
                                   " (SELECT min(rowid) FROM Invoice WHERE invoiceid = ?1)"),
                    {qlonglong(invoice)});
    }
};

bool PrintingOff() {
    auto setup = OpenLocalSetup();
    return setup->YesNo(QStringLiteral("printeroff"));
}

void KickDrawer() {
    if (DrawerDevice != QLatin1String("none")) OpenCashDrawer();
}

// RefundReceiptMode is false whenever no refund printout runs, also when
// one fails.
struct RefundPrintout {
    RefundPrintout() { RefundReceiptMode = true; }
    ~RefundPrintout() { RefundReceiptMode = false; }
    RefundPrintout(const RefundPrintout&) = delete;
    RefundPrintout& operator=(const RefundPrintout&) = delete;
};

}  // namespace

bool Form15::RefundCanStart() {
    if (found_.number != 0) return true;
    ShowInvoiceNotFound();
    return false;
}

void Form15::EndRefund(bool reprinted) {
    // The reprint closed the screen already.
    if (!reprinted) ImgCom5_Click();
}

void Form15::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    RefundAmount = 0;
    if (!RefundCanStart()) return;
    const Found invoice = found_;
    const bool printingOff = PrintingOff();

    Outcome outcome = Outcome::Stored;
    {
        auto handle = OpenCross();
        Database& db = handle.db();
        InOneTransaction(db, [&] {
            const QList<WorkLine> lines = WorkingValues(ListInvoiceLines(db, invoice.number));
            if (lines.isEmpty()) {
                outcome = Outcome::NothingFound;
            } else if (RefundedIndividually(lines)) {
                outcome = Outcome::RefundedIndividually;
            } else {
                RefundWrite write{invoice.number, invoice.customer, &db};
                write.AppendRefundLines(lines);
                write.GiveStockBack(lines);
                RefundAmount = AmountOfAll(lines);
                write.RecordRefund(RefundAmount);
                write.MarkRefunded();
            }
        });
    }
    if (outcome == Outcome::NothingFound) return ShowInvoiceNotFound();
    if (outcome == Outcome::RefundedIndividually) return ShowRefundedIndividually();

    bool reprinted = false;
    RefundPaidBack paidBack = RefundPaidBack::InCash;
    {
        const RefundPrintout printout;
        paidBack = OfferCardRefund(invoice.payment, {RefundAmount, invoice.number, invoice.salesperson});
        if (!printingOff) {
            Reprint();  // closes the screen
            reprinted = true;
        }
    }
    KickDrawer();
    ShowTransactionCompleted();
    ShowRefundPaidBack(paidBack, RefundAmount);
    EndRefund(reprinted);
}

void Form15::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    RefundAmount = 0;
    if (!LineSelected) return ShowSelectLineFirst();
    if (!RefundCanStart()) return;
    const Found invoice = found_;
    const bool printingOff = PrintingOff();
    // The grid's current row; the first when it was never moved.
    const int position = std::max(0, DataGrid1->currentIndex().row());

    Outcome outcome = Outcome::Stored;
    {
        auto handle = OpenCross();
        Database& db = handle.db();
        InOneTransaction(db, [&] {
            const QList<WorkLine> lines = WorkingValues(ListInvoiceLines(db, invoice.number));
            if (position >= lines.size()) {
                outcome = Outcome::NothingFound;
                return;
            }
            const WorkLine& selected = lines.at(position);
            // A refund line is never refunded itself.
            if (selected.sign <= 0 || !StillRefundable(lines, selected)) {
                outcome = Outcome::AlreadyRefunded;
                return;
            }
            RefundWrite write{invoice.number, invoice.customer, &db};
            write.AppendRefundLines({selected});
            write.GiveStockBack({selected});
            RefundAmount = AmountOfLine(db, invoice.number, lines, selected);
            write.RecordRefund(RefundAmount);
        });
    }
    if (outcome == Outcome::NothingFound) return ShowInvoiceNotFound();
    if (outcome == Outcome::AlreadyRefunded) return ShowItemAlreadyRefunded();

    ShowRefundPaidBack(OfferCardRefund(invoice.payment, {RefundAmount, invoice.number, invoice.salesperson}),
                       RefundAmount);
    bool reprinted = false;
    if (!printingOff) {
        const RefundPrintout printout;
        Reprint();  // closes the screen
        reprinted = true;
    }
    KickDrawer();
    ShowTransactionCompleted();
    EndRefund(reprinted);
}

}  // namespace qv
