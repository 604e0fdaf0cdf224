// The refunds of the invoice the screen shows: Refund All returns the whole
// invoice, Refund Selected the line picked in the grid. A refund never
// changes what was sold: it appends negated copies of the refunded lines to
// the invoice (same quantity, price and rates negated, each naming the line
// it gives back), puts the quantities back into stock, records the money
// returned in Refunds and, for Refund All, marks the invoice refunded. A
// line given back on its own takes along its share of the sale's discounts
// and coupons, as lines of their own, so that the invoice's lines always
// come to what is still unreturned of what was paid: the amount given back
// is what the invoice came to before less what it comes to after, worked
// out as its receipt and the close of the register work it out. All of that
// is written in one transaction, after the refusal tests have looked at the
// invoice's lines under the same lock, so a refund is recorded whole or not
// at all and two registers cannot refund the same line twice.

#include <QTableView>

#include "completion/cash_drawer.h"
#include "completion/roll_receipt.h"
#include "platform/clock.h"
#include "db/database.h"
#include "ui/click_label.h"
#include "ui/helpers.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "db/table_rebuild.h"
#include "discounts/discount_item.h"
#include "history/card_refund.h"
#include "history/history_messages.h"
#include "history/invoice_history.h"
#include "history/invoice_lines.h"
#include "platform/text.h"
#include "sale/ticket_taxes.h"
#include "ui/decimal.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// A listed line of the invoice and what it is: a line of the sale (an item,
// a custom item, a service charge, a tip, a discount or a coupon) or a line
// a refund wrote. They are told apart by what they are, never by their
// sign: a discount is a line of the sale with a negative price.
struct WorkLine {
    InvoiceLine stored;
    TicketLineAmount amount;  // as the invoice's totals see it
    bool refund = false;      // written by a refund
    bool returned = false;    // a line of the sale given back whole
    // Of a line that took money off the sale: the part of it that the lines
    // given back so far took along (negative, like the line).
    Decimal givenBack;

    bool TakesOff() const { return !refund && stored.price < 0; }
    bool GivenBackWhole() const {
        return returned || (TakesOff() && (givenBack - Decimal(stored.price)).Sign() == 0);
    }
    // A line given back on its own: any line of the sale but a discount,
    // a coupon or another line that took money off it.
    bool Refundable() const { return !refund && stored.price >= 0 && !IsDiscountOrCouponItem(stored.itemId); }
};

// A rate as a refund line stores it: the sale's text negated, so that the
// refund is worked out, reprinted and reported at the very rate the sale
// charged (8.875 stays 8.875). A rate of 0 keeps the sale's text.
QString NegatedRate(const QString& stored) {
    const QString text = TrimSpaces(stored);
    const double rate = ParseNumber(text).value_or(0);
    if (rate == 0) return text.isEmpty() || !ParseNumber(text) ? QStringLiteral("0") : text;
    return rate < 0 ? text.mid(text.indexOf(QLatin1Char('-')) + 1) : QStringLiteral("-") + text;
}

// Whether `refund` is the negated copy that an earlier version wrote of the
// sold line `sold`: the same item and quantity, its price negated and its
// rates, rounded to money as those versions stored them, negated.
bool NegatedCopyOf(const WorkLine& refund, const WorkLine& sold) {
    const auto rate = [](const QString& text) { return RoundMoney(ParseNumber(text).value_or(0)); };
    return refund.stored.itemId == sold.stored.itemId && refund.stored.quantity == sold.stored.quantity &&
           refund.stored.price == -sold.stored.price && rate(refund.stored.tax) == -rate(sold.stored.tax) &&
           rate(refund.stored.tax2) == -rate(sold.stored.tax2);
}

void TakeBack(WorkLine& sold, double refunded) {
    if (sold.TakesOff())
        sold.givenBack -= Decimal(refunded);
    else
        sold.returned = true;
}

// The invoice's lines, each known for what it is. A refund line of this
// version names the sold line it gives back. One of an earlier version
// (only an invoice with a refund recorded has them) names none: it stands
// for the first sold line before it that it negates and that no other
// refund line stands for yet.
QList<WorkLine> WorkingValues(const QList<InvoiceLine>& lines, bool refundsRecorded) {
    QList<WorkLine> work;
    work.reserve(lines.size());
    for (const InvoiceLine& l : lines) work.append({l, StoredLineAmount(l.tax, l.tax2, l.price), false, false, {}});
    if (refundsRecorded) {
        for (qsizetype r = 0; r < work.size(); ++r) {
            if (work.at(r).stored.refundedLine) continue;
            for (qsizetype s = 0; s < r; ++s) {
                WorkLine& sold = work[s];
                if (sold.refund || sold.stored.refundedLine || sold.GivenBackWhole() || !NegatedCopyOf(work.at(r), sold))
                    continue;
                work[r].refund = true;
                TakeBack(sold, work.at(r).stored.price);
                break;
            }
        }
    }
    for (WorkLine& r : work) {
        if (!r.stored.refundedLine) continue;
        r.refund = true;
        for (WorkLine& sold : work) {
            if (sold.refund || sold.stored.refundedLine || sold.stored.lineId != *r.stored.refundedLine ||
                sold.stored.itemId != r.stored.itemId || sold.returned)
                continue;
            TakeBack(sold, r.stored.price);
            break;
        }
    }
    return work;
}

// A line a refund appends, for the sold line `of`: its whole negated copy,
// or a share of a discount.
struct RefundRow {
    const InvoiceLine* of = nullptr;
    double quantity = 0, price = 0;
    TicketLineAmount Amount() const { return StoredLineAmount(NegatedRate(of->tax), NegatedRate(of->tax2), price); }
};

RefundRow WholeRefundOf(const InvoiceLine& line) { return {&line, line.quantity, -line.price}; }

// What lines come to, as the invoice's receipt and the close of the
// register add them up.
Decimal TotalOf(const QList<TicketLineAmount>& amounts) {
    return Decimal(TotalsOfTicket(amounts, PostTaxMode, TaxCodependent).grandTotal);
}

// What the sale's own lines come to: what was paid.
Decimal PaidFor(const QList<WorkLine>& lines) {
    QList<TicketLineAmount> amounts;
    for (const WorkLine& l : lines)
        if (!l.refund) amounts.append(l.amount);
    return TotalOf(amounts);
}

// What the invoice's lines come to before and after `rows` are appended.
struct BeforeAndAfter {
    Decimal before, after;
    Decimal GivenBack() const { return before - after; }
};
BeforeAndAfter WithRows(const QList<WorkLine>& lines, const QList<RefundRow>& rows) {
    QList<TicketLineAmount> amounts;
    amounts.reserve(lines.size() + rows.size());
    for (const WorkLine& l : lines) amounts.append(l.amount);
    const Decimal before = TotalOf(amounts);
    for (const RefundRow& r : rows) amounts.append(r.Amount());
    return {before, TotalOf(amounts)};
}

// How much a line weighs in the sharing of the discounts: its price with
// the taxes it was charged.
Decimal Weight(const WorkLine& line) {
    const Decimal price(line.stored.price);
    if (!PostTaxMode) return price;
    return price + price.Percent(line.amount.rate1) + price.Percent(line.amount.rate2);
}

// The shares of the sale's discounts and coupons (every line that took
// money off it) that go along with `selected`. The lines given back so far,
// it included, bear of each discount the part their weight is of all the
// refundable lines' weight, rounded; the share is that part less what went
// along already. Running totals, so that the shares add up to the whole
// discount in any order of refunds, the last line taking the rest.
QList<RefundRow> SharesTakenAlong(const QList<WorkLine>& lines, const WorkLine& selected) {
    Decimal all, back;
    bool allBack = true;
    for (const WorkLine& l : lines) {
        if (!l.Refundable()) continue;
        const Decimal weight = Weight(l);
        all += weight;
        if (l.returned || &l == &selected)
            back += weight;
        else
            allBack = false;
    }
    QList<RefundRow> rows = {};
    for (const WorkLine& d : lines) {
        if (!d.TakesOff()) continue;
        const Decimal price(d.stored.price);
        Decimal due;
        if (allBack)
            due = price;
        else if (all.Sign() > 0)
            due = (price * back).DividedBy(all).Rounded();
        const Decimal share = due - d.givenBack;
        // Nothing of the item comes back, only money.
        if (share.Sign() != 0) rows.append({&d.stored, 0, -share.ToDouble()});
    }
    return rows;
}

// What the invoice's refunds gave back so far, each as it was paid out.
struct RecordedRefunds {
    bool any = false;
    Decimal sum;
};
RecordedRefunds ReturnedSoFar(Database& db, long invoice) {
    RecordedRefunds recorded;
    for (const QVariantList& row :
         db.SelectRows(QStringLiteral("SELECT Amount FROM Refunds WHERE invoiceid = ?1"), {qlonglong(invoice)})) {
        recorded.any = true;
        recorded.sum += Decimal(RoundMoney(row.value(0).toDouble()));
    }
    return recorded;
}

enum class Outcome {
    Stored,
    NothingFound,
    RefundedIndividually,
    AlreadyRefunded,
    DiscountLine,
    NegativeAmount,  // the line took money off the sale
    SalePaidOut      // what is given back would come to less than nothing
};

// What a refund writes, given the invoice's lines as listed under the lock.
struct RefundWrite {
    long invoice = 0, customer = 0;
    Database* db = nullptr;

    // The new lines are numbered after the highest line number the invoice
    // has, so that no line number of the invoice is used twice; each names
    // the sold line it gives back.
    void AppendRefundLines(const QList<RefundRow>& rows) {
        int next = db->SelectValue(QStringLiteral("SELECT max(lineid) FROM \"Cross\" WHERE invoiceid = ?1"),
                                   {qlonglong(invoice)})
                       .toInt();
        Recordset cross = db->OpenRecordset(QStringLiteral("Cross"));
        for (const RefundRow& r : rows) {
            const TicketLineAmount amount = r.Amount();
            cross.AddNew();
            cross.SetValue(QStringLiteral("invoiceid"), qlonglong(invoice));
            cross.SetValue(QStringLiteral("lineid"), ++next);
            cross.SetValue(QStringLiteral("ItemID"), r.of->itemId);
            cross.SetValue(QStringLiteral("customerid"), qlonglong(customer));
            cross.SetValue(QStringLiteral("qty"), r.quantity);
            cross.SetValue(QStringLiteral("price"), r.price);
            cross.SetValue(QStringLiteral("tax"), amount.rate1Text);
            cross.SetValue(QStringLiteral("tax2"), amount.rate2Text);
            // The refund line reads as the line it returns.
            if (!r.of->description.isNull()) cross.SetValue(QStringLiteral("Description"), r.of->description);
            cross.SetValue(QStringLiteral("RefundedLine"), r.of->lineId);
            cross.Update();
        }
    }

    // The quantities go back into stock, unless the item's stock is not
    // tracked; an item that is gone is passed over.
    void GiveStockBack(const QList<RefundRow>& rows) {
        Recordset inventory = db->OpenRecordset(QStringLiteral("Inventory"));
        for (const RefundRow& r : rows) {
            if (r.quantity == 0) continue;
            if (!inventory.FindFirst(QStringLiteral("\"ItemID\" = ?1 COLLATE BINARY"), {r.of->itemId})) continue;
            if (inventory.YesNo(QStringLiteral("dtq"))) continue;
            inventory.Edit();
            inventory.SetValue(QStringLiteral("stock"),
                               RoundQuantity(inventory.Number(QStringLiteral("stock")) + r.quantity));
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

// The invoice's lines as listed under the refund's lock, in a file that
// has every column a refund writes (a file of an earlier version gets them
// here).
QList<WorkLine> ListUnderLock(Database& db, long invoice, const RecordedRefunds& recorded) {
    UpdateTableLayout(db, QStringLiteral("Cross"));
    return WorkingValues(ListInvoiceLines(db, invoice), recorded.any);
}

// Refund Selected of `selected`: refused (with the outcome that says why),
// or the lines to append and the amount they give back.
struct LineRefund {
    Outcome outcome = Outcome::Stored;
    QList<RefundRow> rows = {};
    double amount = 0;
};
LineRefund RefundOfLine(const QList<WorkLine>& lines, const WorkLine& selected, const RecordedRefunds& recorded) {
    // A refund line is never refunded itself.
    if (selected.refund || selected.GivenBackWhole()) return {Outcome::AlreadyRefunded};
    if (IsDiscountOrCouponItem(selected.stored.itemId)) return {Outcome::DiscountLine};
    if (!selected.Refundable()) return {Outcome::NegativeAmount};
    LineRefund refund;
    refund.rows = QList<RefundRow>{WholeRefundOf(selected.stored)} + SharesTakenAlong(lines, selected);
    const BeforeAndAfter totals = WithRows(lines, refund.rows);
    if (totals.GivenBack().Sign() < 0) return {Outcome::SalePaidOut};
    // The running total: what is still unreturned of what was paid less
    // what the invoice comes to afterwards. Refunds recorded as this version
    // records them leave the two alike; after refunds of an earlier version
    // (each line's taxes rounded on its own, rates rounded to money) this
    // line makes up the difference, never giving back more than is left.
    Decimal left = PaidFor(lines) - recorded.sum;
    if (left.Sign() < 0) left = Decimal();
    Decimal amount = left - totals.after;
    if (amount.Sign() < 0) amount = Decimal();
    if ((amount - left).Sign() > 0) amount = left;
    refund.amount = amount.Money();
    return refund;
}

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
            const QList<WorkLine> lines = ListUnderLock(db, invoice.number, ReturnedSoFar(db, invoice.number));
            if (lines.isEmpty()) {
                outcome = Outcome::NothingFound;
                return;
            }
            QList<RefundRow> rows;
            for (const WorkLine& l : lines) {
                // Some line was refunded on its own already.
                if (l.refund) {
                    outcome = Outcome::RefundedIndividually;
                    return;
                }
                rows.append(WholeRefundOf(l.stored));
            }
            // A sale that paid money out (a return) is not refunded: that
            // would give a negative amount back.
            const Decimal givenBack = WithRows(lines, rows).GivenBack();
            if (givenBack.Sign() < 0) {
                outcome = Outcome::SalePaidOut;
                return;
            }
            RefundWrite write{invoice.number, invoice.customer, &db};
            write.AppendRefundLines(rows);
            write.GiveStockBack(rows);
            RefundAmount = givenBack.Money();
            write.RecordRefund(RefundAmount);
            write.MarkRefunded();
        });
    }
    if (outcome == Outcome::NothingFound) return ShowInvoiceNotFound();
    if (outcome == Outcome::RefundedIndividually) return ShowRefundedIndividually();
    if (outcome == Outcome::SalePaidOut) return ShowSalePaidOut();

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
            const RecordedRefunds recorded = ReturnedSoFar(db, invoice.number);
            const QList<WorkLine> lines = ListUnderLock(db, invoice.number, recorded);
            if (position >= lines.size()) {
                outcome = Outcome::NothingFound;
                return;
            }
            const LineRefund refund = RefundOfLine(lines, lines.at(position), recorded);
            outcome = refund.outcome;
            if (outcome != Outcome::Stored) return;
            RefundWrite write{invoice.number, invoice.customer, &db};
            write.AppendRefundLines(refund.rows);
            write.GiveStockBack(refund.rows);
            RefundAmount = refund.amount;
            write.RecordRefund(RefundAmount);
        });
    }
    switch (outcome) {
        case Outcome::Stored:
        case Outcome::RefundedIndividually:
            break;
        case Outcome::NothingFound:
            return ShowInvoiceNotFound();
        case Outcome::AlreadyRefunded:
            return ShowItemAlreadyRefunded();
        case Outcome::DiscountLine:
            return ShowDiscountNotRefundedAlone();
        case Outcome::NegativeAmount:
            return ShowNegativeRefund();
        case Outcome::SalePaidOut:
            return ShowSalePaidOut();
    }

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
