/*
 * Decides whether a processor's answer proves a payment, and stores approvals that someone has to
 * follow up by hand. The checks only compare and word the problem; writing is a separate step that
 * turns a database error into a message and a false result. The texts for the cashier are built
 * from the same approval record that is written.
 */
#include "cards/card_approvals.h"

#include "cards/card_steps.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "platform/clock.h"
#include "ui/msgbox.h"
#include "ui/regional.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

const QString kTable = QStringLiteral("CardApprovals");

// Throws DbError when the database cannot be written; RecordCardApproval turns that into the
// cashier's message.
void WriteApproval(const CardApproval& a, const QString& note) {
    DbHandle h = OpenDatabase(DatabasePath);
    Database& db = h.db();
    // Runs before each write, so the table exists when it is opened below. The schema must list
    // CardApprovals, as the result of the lookup is used unchecked.
    db.Execute(schema::CreateTableSql(*schema::FindMainTable(kTable), true));
    Recordset rs = db.OpenRecordset(kTable);
    // Read once, so that date and time belong to the same moment even around midnight.
    const QDateTime now = Now();
    rs.AddNew();
    rs.SetValue(QStringLiteral("Date"), now.date());
    rs.SetValue(QStringLiteral("Time"), now.time());
    rs.SetValue(QStringLiteral("register"), RegisterName);
    bool numeric = false;
    // " 1042 " is stored as 1042; an empty invoice or one such as "A12" is not a number and is
    // stored as NULL.
    const qlonglong invoice = a.invoice.trimmed().toLongLong(&numeric);
    rs.SetValue(QStringLiteral("invoiceid"), numeric ? QVariant(invoice) : Null());
    rs.SetValue(QStringLiteral("Processor"), a.processor);
    rs.SetValue(QStringLiteral("Card"), a.card);
    rs.SetValue(QStringLiteral("Approval"), a.approval);
    rs.SetValue(QStringLiteral("Reference"), a.reference);
    // A missing amount stays NULL, so it cannot be taken for an approval of zero.
    rs.SetValue(QStringLiteral("Amount"), a.amount ? QVariant(RoundMoney(*a.amount)) : Null());
    rs.SetValue(QStringLiteral("Note"), note);
    rs.Update();
}

}  // namespace

QString CardApproval::Codes() const {
    // An empty code is left out together with its label.
    QString text = card;
    if (!approval.isEmpty()) text += QStringLiteral(" Approval:") + approval;
    if (!reference.isEmpty()) text += QStringLiteral(" RefNum:") + reference;
    return text;
}

QString CardApproval::Text() const {
    return Codes() + QStringLiteral(" (") + (amount ? FormatMoney(*amount) : QStringLiteral("amount not given")) +
           QLatin1Char(')');
}

// The first problem found is the one told. The amount is read only after it is known to be there.
QString ApprovalProblem(const QString& code, const std::optional<double>& approved, double sent) {
    if (code.trimmed().isEmpty()) return QStringLiteral("it gives no approval code");
    if (!approved) return QStringLiteral("it gives no approved amount");
    if (CompareMoney(*approved, sent) != 0)
        return QStringLiteral("it approved %1, not the %2 sent").arg(FormatMoney(*approved), FormatMoney(sent));
    return {};
}

bool RecordCardApproval(const CardApproval& approval, const QString& note) {
    try {
        WriteApproval(approval, note);
        return true;
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("This card approval could not be recorded in the card approvals:\r\n") +
                   approval.Text() + QStringLiteral(", invoice ") + approval.invoice + QStringLiteral("\r\n") + note +
                   QStringLiteral("\r\nPlease note it down. ") + e.text(),
               vbCritical, QStringLiteral("Error"));
        return false;
    }
}

bool CardAmountAboveZero(double amount, const QString& title) {
    // Zero is refused as well as a negative amount, so a refund must be passed as a positive
    // figure.
    if (CompareMoney(amount, 0) > 0) return true;
    MsgBox(QStringLiteral("A card can only be charged or refunded an amount above zero, not ") + FormatMoney(amount) +
               QStringLiteral(".\r\nNothing was sent to the card processor."),
           vbCritical, title);
    return false;
}

QString NotPaidMessage(const QString& what, double sent, bool refund, const std::optional<CardApproval>& recorded) {
    // The amount is filled into the fixed sentence before it is joined to the caller's text, so a
    // percent sign in that text is left alone.
    QString text = what + (refund ? QStringLiteral("\r\nThe card refund of %1 is not made.")
                                  : QStringLiteral("\r\nThe card payment of %1 is not made; the sale stays open."))
                              .arg(FormatMoney(sent));
    // States that the approval is recorded, so pass one only after RecordCardApproval returned
    // true.
    if (recorded)
        text += QStringLiteral("\r\nThe approval ") + recorded->Text() +
                QStringLiteral(" is recorded in the card approvals: void it with the card processor.");
    return text;
}

}  // namespace qv
