#pragma once
// A card payment approved for a sale that could not be stored stays with
// its ticket, so that the card is never charged twice for one sale. The
// register's own file keeps it (it outlives a restart; a file that cannot
// take it leaves it held for the rest of the run). The next TENDER of the
// unchanged ticket stores the sale with it and contacts no card processor;
// a ticket changed or cleared since sets it aside in the card approvals,
// for voiding. The sale that takes the ticket takes its kept payment in the
// same transaction, so that a kept payment pays one sale at most.

#include <QList>
#include <QString>
#include <optional>

#include "cards/card_approvals.h"

namespace qv {

class Database;

struct KeptCardPayment {
    long invoiceNumber = 0;  // the invoice the cards were approved for
    double total = 0;        // the ticket's grand total they paid
    double tendered = 0;     // TenderedAmount of that sale
    QString payment;         // its PaymentText
    QString split;           // its PaymentSplit
    QList<CardApproval> approvals{};
    bool ticketCleared = false;  // the ticket was cleared since
};

// The payment kept with the ticket, if any. Throws DbError.
std::optional<KeptCardPayment> KeptPayment();

// After the sale in progress could not be stored: keeps its payment with
// the ticket when cards were approved for it (`approvals`; a payment kept
// before stays kept) and returns the lines for the cashier's message that
// say so; empty when no card paid the sale. `total` is the ticket's grand total.
QString KeepPaymentOfUnstoredSale(const QList<CardApproval>& approvals, double total);

// The ticket was cleared: its kept payment can no longer pay a sale.
void KeptPaymentTicketCleared();

// Inside the transaction of the register's file that takes the ticket off
// for a stored sale: the kept payment goes with it.
void DeleteKeptCardPayment(Database& local);
// Once that transaction is committed.
void KeptCardPaymentTaken();

// The kept payment was recorded for voiding by other means: it is dropped
// (as far as the register's file can be written).
void DropKeptCardPayment();

// At TENDER, before the payment is chosen: a kept payment pays the ticket
// when the ticket is unchanged (`ticketTotal` is its grand total, none for
// an empty ticket or totals that are no amounts); otherwise it is recorded
// in the card approvals, the cashier is told it must be voided, and the
// TENDER goes on. True when this TENDER ends here (the sale was paid by the
// kept payment, or the register's file failed).
bool KeptCardPaymentEndsTender(std::optional<double> ticketTotal);

}  // namespace qv
