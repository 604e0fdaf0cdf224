#pragma once
// Card approvals as proof of a payment, and those no stored sale accounts
// for. A processor's answer pays a sale only when it says approved, carries
// its approval code and approved the very amount sent. An approval that
// came after the cashier stopped waiting, the charged parts of a cancelled
// split payment and an approval that proves nothing are written to the
// shared database's CardApprovals before the screen moves on, so that the
// shop can find each and void it with the card processor.

#include <QString>
#include <optional>

namespace qv {

struct CardApproval {
    QString processor{};             // "X-Charge", "MerchantWARE" or "Own processor"
    QString card{};                  // as payment texts show it: "****4242"
    QString approval{};              // the approval or authorization code
    QString reference{};             // MerchantWARE's reference number
    std::optional<double> amount{};  // the amount approved; none when not given
    QString invoice{};               // the invoice it was taken for

    // "****4242 Approval:004217 (25.00)", for the cashier.
    QString Text() const;
    // The card and its codes alone: "****4242 Approval:004217".
    QString Codes() const;
};

// Why an approval does not prove the payment of `sent`: it gives no approval
// code, no amount, or another amount (compared in whole cents). Empty when
// it proves it.
QString ApprovalProblem(const QString& code, const std::optional<double>& approved, double sent);

// Writes the approval with "now", this register and `note` into the shared
// database's CardApprovals (made there first when the file lacks it). When
// that fails, the cashier is shown the approval to note by hand; false then.
bool RecordCardApproval(const CardApproval& approval, const QString& note);

// A card is charged or refunded only an amount above zero: otherwise the
// cashier is told, with the amount, and false is returned; nothing is sent.
bool CardAmountAboveZero(double amount, const QString& title);

// The message for an answer that did not pay: `what` names what was wrong;
// the amount that was not paid follows, and the approval recorded for
// voiding, if any.
QString NotPaidMessage(const QString& what, double sent, bool refund, const std::optional<CardApproval>& recorded);

}  // namespace qv
