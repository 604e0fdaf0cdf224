/*
 * Holds at most one payment, in one of two places: the KeptCardPayment table of the register's
 * file, or a static in memory when that file fails. Readers ask memory first, so the copy there
 * wins over the table. After a failed sale, KeepPaymentOfUnstoredSale writes the payment; at the
 * next TENDER, KeptCardPaymentEndsTender either hands it to the sale through the shared payment
 * variables or records it for voiding and drops it. A stored sale calls DeleteKeptCardPayment
 * inside its transaction and KeptCardPaymentTaken after the commit.
 */
#include "completion/kept_card_payment.h"

#include "completion/sale_completion.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/table_rebuild.h"
#include "platform/data_folder.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/regional.h"
#include "ui/sale_in_progress.h"

namespace qv {
namespace {

// Used for the schema lookup and the existence test. The SQL statements below spell the table name
// out themselves, so a rename has to change both.
const QString kTable = QStringLiteral("KeptCardPayment");

QString LocalPath() { return QString::fromLatin1(LocalDatabaseFile); }

// A payment the register's file could not take, held for the rest of the
// run together with the file it belongs with.
struct Held {
    QString file;
    KeptCardPayment payment;
};
// One slot for the whole run: holding a payment replaces the one held before.
std::optional<Held>& HeldPayment() {
    static std::optional<Held> held;
    return held;
}
// A held payment counts only while the register still uses the file it was held for; with another
// file it stays in the slot but is not found. The pointer leads into the slot and is dead once
// that is reset.
KeptCardPayment* HeldHere() {
    std::optional<Held>& held = HeldPayment();
    return held && held->file == FileOnThisMachine(LocalPath()) ? &held->payment : nullptr;
}

// The table is created by the first Keep, so a file without it simply has nothing kept.
bool TableThere(Database& db) { return TableExists(db, kTable); }

std::optional<KeptCardPayment> ReadKept(Database& local) {
    if (!TableThere(local)) return std::nullopt;
    // One row per approval, with the sale's own columns repeated in each. A sale paid with two
    // cards gives two rows with the same Total, Tendered and payment, so those are read from the
    // first row alone.
    const QList<QVariantList> rows = local.SelectRows(
        QStringLiteral("SELECT invoiceid, Total, Tendered, payment, MultiPayAmnts, Processor, Card, Approval, "
                       "Reference, Amount, TicketCleared FROM KeptCardPayment ORDER BY rowid"));
    if (rows.isEmpty()) return std::nullopt;
    const QVariantList& first = rows.first();
    KeptCardPayment kept{.invoiceNumber = long(first.at(0).toLongLong()),
                         .total = first.at(1).toDouble(),
                         .tendered = first.at(2).toDouble(),
                         .payment = first.at(3).toString(),
                         .split = first.at(4).toString()};
    for (const QVariantList& r : rows) {
        // The approval's invoice has no column of its own and is filled again from the sale's. A
        // NULL amount stays "no amount" rather than becoming 0.00.
        kept.approvals.append({.processor = r.at(5).toString(),
                               .card = r.at(6).toString(),
                               .approval = r.at(7).toString(),
                               .reference = r.at(8).toString(),
                               .amount = r.at(9).isNull() ? std::nullopt : std::optional<double>(r.at(9).toDouble()),
                               .invoice = QString::number(kept.invoiceNumber)});
        // One row marked as cleared is enough to mark the whole payment.
        kept.ticketCleared = kept.ticketCleared || YesNoValue(r.at(10));
    }
    return kept;
}

// Writes `kept` into the register's file in place of any kept before; else
// holds it for the rest of the run. True when the file took it.
bool Keep(const KeptCardPayment& kept) {
    try {
        DbHandle h = OpenDatabase(LocalPath());
        Database& db = h.db();
        // Creating the table, emptying it and inserting form one transaction, so a failure halfway
        // does not cost the payment kept before.
        InOneTransaction(db, [&] {
            db.Execute(schema::CreateTableSql(*schema::FindMainTable(kTable), true));
            db.Execute(QStringLiteral("DELETE FROM KeptCardPayment"));
            // The rows come from the approvals: a payment without any would write nothing and read
            // back as none kept.
            for (const CardApproval& a : kept.approvals)
                db.Execute(QStringLiteral("INSERT INTO KeptCardPayment (invoiceid, Total, Tendered, payment, "
                                          "MultiPayAmnts, Processor, Card, Approval, Reference, Amount, TicketCleared) "
                                          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"),
                           {qlonglong(kept.invoiceNumber), RoundMoney(kept.total), RoundMoney(kept.tendered),
                            kept.payment, kept.split, a.processor, a.card, a.approval, a.reference,
                            a.amount ? QVariant(RoundMoney(*a.amount)) : Null(), kept.ticketCleared ? 1 : 0});
        });
        // The copy in memory must go now, as readers prefer it and would miss later changes to the
        // table.
        HeldPayment().reset();
        return true;
    } catch (const DbError&) {
        // From here on this copy hides whatever the table still holds for the same file.
        HeldPayment() = Held{FileOnThisMachine(LocalPath()), kept};
        return false;
    }
}

// "25.00 (****4242 Approval:004217)", each approval so, joined by "and".
QString AmountsAndCodes(const KeptCardPayment& kept) {
    QStringList parts;
    for (const CardApproval& a : kept.approvals)
        parts << (a.amount ? FormatMoney(*a.amount) + QStringLiteral(" (") + a.Codes() + QLatin1Char(')') : a.Text());
    return parts.join(QStringLiteral(" and "));
}

// "****4242 Approval:004217 (25.00)", each approval so, joined by commas.
QString Approvals(const KeptCardPayment& kept) {
    QStringList parts;
    for (const CardApproval& a : kept.approvals) parts << a.Text();
    return parts.join(QStringLiteral(", "));
}

bool Several(const KeptCardPayment& kept) { return kept.approvals.size() > 1; }

QString KeptNote(const KeptCardPayment& kept, bool inFile) {
    const bool several = Several(kept);
    QString text = (several ? QStringLiteral("\r\nThe approved card payments %1 are kept with the ticket")
                            : QStringLiteral("\r\nThe approved card payment %1 is kept with the ticket"))
                       .arg(Approvals(kept));
    const QString them = several ? QStringLiteral("them") : QStringLiteral("it");
    const QString notAgain =
        several ? QStringLiteral("no card is charged again") : QStringLiteral("the card is not charged again");
    // Here and below, arg() applies to the new literal alone, not to `text`, whose approvals are
    // already filled in and may hold any characters.
    if (inFile) return text + QStringLiteral(": tendering this ticket again uses %1, and %2.").arg(them, notAgain);
    return text + QStringLiteral(
                      " until the program is closed (the register's file \"%1\" could not take %2): "
                      "tendering this ticket again before then uses %2, and %3.\r\nNote %2 down: if the "
                      "program is closed first, %2 must be voided with the card processor.")
                      .arg(FileOnThisMachine(LocalPath()), them, notAgain);
}

// The ticket's own payment: the sale is stored with it.
void UseKept(const KeptCardPayment& kept) {
    // These shared variables must be set before ResolveSaleCustomer below, which completes the
    // sale with them.
    PaymentText = kept.payment;
    PaymentSplit = kept.split;
    TenderedAmount = kept.tendered;
    MsgBox((Several(kept) ? QStringLiteral("This ticket was paid by card before, but its sale could not be stored "
                                           "then: %1.\r\nThose approved card payments are used now; no card is "
                                           "charged again.")
                          : QStringLiteral("This ticket was paid by card before, but its sale could not be stored "
                                           "then: %1.\r\nThat approved card payment is used now; the card is not "
                                           "charged again."))
               .arg(Approvals(kept)),
           vbInformation, QStringLiteral("Card payment kept"));
    // As after the card screens: a split payment is told done, a single card
    // showed its approval there.
    ResolveSaleCustomer(kept.split.trimmed().isEmpty() ? QString()
                                                       : Tr(QStringLiteral("Transaction done!"),
                                                            QStringLiteral("TitoT.TDone"), QStringLiteral("!")));
}

// Not for this ticket: recorded for voiding, dropped, and told. False when
// the register's file could not drop it.
bool SetAside(const KeptCardPayment& kept, std::optional<double> ticketTotal) {
    // An empty ticket has no total to compare and is told as cleared. Otherwise both totals are
    // named: a payment for 25.00 on a ticket now at 30.00 gives "its total is 30.00 now, the
    // payment was for 25.00".
    const bool cleared = kept.ticketCleared || !ticketTotal;
    const QString what = cleared ? QStringLiteral("the ticket was cleared") : QStringLiteral("the ticket was changed");
    const QString totals = cleared ? QString()
                                   : QStringLiteral(" (its total is %1 now, the payment was for %2)")
                                         .arg(FormatMoney(*ticketTotal), FormatMoney(kept.total));
    // Recording comes before dropping: if the file fails in between, the payment is still kept and
    // is recorded again at the next TENDER, instead of vanishing without a trace.
    bool recorded = true;
    // The call stands left of "&&" so that each approval is still recorded after an earlier one
    // failed; `recorded` ends true only if all of them were.
    for (const CardApproval& a : kept.approvals)
        recorded = RecordCardApproval(a, QStringLiteral("Approved for invoice %1, whose sale could not be stored; not "
                                                        "used, as %2 before it was tendered again%3: void it with the "
                                                        "card processor.")
                                             .arg(kept.invoiceNumber)
                                             .arg(what, totals)) &&
                   recorded;
    try {
        DbHandle h = OpenDatabase(LocalPath());
        InOneTransaction(h.db(), [&] { DeleteKeptCardPayment(h.db()); });
    } catch (const DbError& e) {
        TellSaleNotStored(SaleNotStoredError(e, LocalPath()));
        return false;
    }
    // Reached only once the table is emptied. Resetting sooner would lose a payment that exists in
    // memory alone when the delete fails.
    HeldPayment().reset();
    const bool several = Several(kept);
    MsgBox((several ? QStringLiteral("The approved card payments of %1 were not used: %2 after their sale could not "
                                     "be stored%3.\r\nThey must be voided with the card processor")
                    : QStringLiteral("An approved card payment of %1 was not used: %2 after its sale could not be "
                                     "stored%3.\r\nIt must be voided with the card processor"))
                   .arg(AmountsAndCodes(kept), what, totals) +
               (recorded ? (several ? QStringLiteral("; they are recorded in the card approvals.")
                                    : QStringLiteral("; it is recorded in the card approvals."))
                         : QStringLiteral(".")),
           vbExclamation, QStringLiteral("Card payment not used"));
    return true;
}

}  // namespace

// Returns a copy, so callers may change or reset the held payment while using it. The file is
// opened only when nothing is held for it, and only then can this throw.
std::optional<KeptCardPayment> KeptPayment() {
    if (const KeptCardPayment* held = HeldHere()) return *held;
    DbHandle h = OpenDatabase(LocalPath());
    return ReadKept(h.db());
}

QString KeepPaymentOfUnstoredSale(const QList<CardApproval>& approvals, double total) {
    std::optional<KeptCardPayment> kept;
    if (!approvals.isEmpty()) {
        // Taken from the variables of the sale in progress, so this has to run before they are
        // reset for another sale. An invoice number that is not a number is kept as 0.
        kept = KeptCardPayment{.invoiceNumber = long(SaleInvoiceNumber.trimmed().toLongLong()),
                               .total = total,
                               .tendered = TenderedAmount,
                               .payment = PaymentText,
                               .split = PaymentSplit,
                               .approvals = approvals};
    } else {
        // A TENDER that used the kept payment: it stays kept.
        try {
            kept = KeptPayment();
        } catch (const DbError&) {
            // Whether anything is kept cannot be told, so the cashier's message gets no lines
            // about it.
            return {};
        }
    }
    if (!kept) return {};
    // Writing an already kept payment again also moves one held in memory into the file, once the
    // file can take it. The result of Keep picks the wording.
    return KeptNote(*kept, Keep(*kept));
}

void KeptPaymentTicketCleared() {
    // Both copies are marked, as either may be the one read at the next TENDER.
    if (KeptCardPayment* held = HeldHere()) held->ticketCleared = true;
    try {
        DbHandle h = OpenDatabase(LocalPath());
        if (TableThere(h.db())) h.db().Execute(QStringLiteral("UPDATE KeptCardPayment SET TicketCleared = 1"));
    } catch (const DbError&) {
        // The file cannot note it: held for the rest of the run instead.
        try {
            // For a file that can be read but not written: its payment is copied into memory with
            // the mark set, and that copy wins over the unmarked rows. A payment already held was
            // marked above.
            if (std::optional<KeptCardPayment> kept = KeptPayment(); kept && !HeldHere()) {
                kept->ticketCleared = true;
                HeldPayment() = Held{FileOnThisMachine(LocalPath()), *kept};
            }
        } catch (const DbError&) {
        }
    }
}

// Works in the caller's transaction and leaves the copy in memory alone, so a rollback brings the
// kept payment back whole.
void DeleteKeptCardPayment(Database& local) {
    if (TableThere(local)) local.Execute(QStringLiteral("DELETE FROM KeptCardPayment"));
}

// Called before the commit, this would lose a payment held in memory if the transaction then
// failed.
void KeptCardPaymentTaken() { HeldPayment().reset(); }

void DropKeptCardPayment() {
    HeldPayment().reset();
    try {
        DbHandle h = OpenDatabase(LocalPath());
        DeleteKeptCardPayment(h.db());
    } catch (const DbError&) {
        // Left in the file, it is set aside (and recorded once more) at the next TENDER.
    }
}

bool KeptCardPaymentEndsTender(std::optional<double> ticketTotal) {
    std::optional<KeptCardPayment> kept;
    try {
        kept = KeptPayment();
    } catch (const DbError& e) {
        // Without knowing whether a card has already paid, going on could charge it a second time,
        // so the TENDER ends here.
        TellSaleNotStored(SaleNotStoredError(e, LocalPath()));
        return true;
    }
    if (!kept) return false;
    // Totals are compared as money, not as raw doubles. A payment kept for 25.00 pays a ticket of
    // 25.00; at 27.50 it is set aside and the TENDER goes on to ask for a payment.
    if (!kept->ticketCleared && ticketTotal && CompareMoney(*ticketTotal, kept->total) == 0) {
        UseKept(*kept);
        return true;
    }
    // A payment that could not be dropped ends the TENDER, since it would still be found as kept.
    return !SetAside(*kept, ticketTotal);
}

}  // namespace qv
