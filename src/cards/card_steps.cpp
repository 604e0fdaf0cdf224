/*
 * Carries an approved card from its screen to the end of the sale, and builds the controls the
 * card screens share. HandOnApprovedCard rewrites PaymentText, notes the approval in a list kept
 * for the whole program, unloads the screen, then finishes the sale or starts the next split part.
 * A noted approval counts as long as its invoice number and its piece of PaymentText still match
 * the sale in progress. Cancelling goes through GiveUpApprovedSplitParts first, so that charged
 * parts are recorded before the split is forgotten.
 */
#include "cards/card_steps.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>

#include "cards/card_approvals.h"
#include "cards/processor_choice.h"
#include "completion/kept_card_payment.h"
#include "completion/multiple_funding.h"
#include "completion/sale_completion.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/log_in.h"
#include "ui/regional.h"
#include "ui/sale_in_progress.h"
#include "ui/screen.h"
#include "dialogs/yes_no_box.h"
#include "mainscreen/main_screen.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// Kept as the text the split screen showed and parsed at each use. It keeps its value after a
// charge, so it is read only while PaymentIsSplit holds.
QString g_splitPartAmount;

// Cards approved for the sale in progress (the single card, or the parts of
// a split payment), with the invoice number they were taken for and their
// part of the payment text: a later sale (a new invoice number, a payment
// text begun afresh) never sees them.
struct ApprovedPart {
    QString invoice;
    QString paymentPart;
    CardApproval approval;
    // With PaymentText "Multiple: CC:1234 AuthCode:A1 " the part "CC:1234 AuthCode:A1 " is found.
    // Once the text is begun afresh it is not, even under the same invoice number.
    bool OfThisSale() const { return invoice == SaleInvoiceNumber && PaymentText.contains(paymentPart); }
};
QList<ApprovedPart>& ApprovedParts() {
    static QList<ApprovedPart> parts;
    return parts;
}

// The grand total of the main screen (always loaded while the program runs).
double GrandTotal() {
    return MainScreenIsLoaded() ? ShownTicketTotals().grandTotal : 0;
}

}  // namespace

QString ProcessorAmount(const QString& shown) {
    // QString::number ignores the regional settings, so 1234.5 becomes "1234.50" with two
    // DecimalPlaces. Text that ParseNumber cannot read counts as 0.
    return QString::number(RoundMoney(ParseNumber(shown).value_or(0)), 'f', DecimalPlaces);
}

std::optional<double> ProcessorAmountValue(const QString& text) {
    // Takes "12.50" and "-3" but refuses "1,234.50", ".5", "5." and empty text, so a malformed
    // answer is never read as an amount.
    static const QRegularExpression form(QStringLiteral(R"(^-?\d+(\.\d+)?$)"));
    const QString trimmed = text.trimmed();
    if (!form.match(trimmed).hasMatch()) return std::nullopt;
    return trimmed.toDouble();
}

bool PaymentIsSplit() { return PaymentText.startsWith(QLatin1String("Multiple")); }

QString SplitPaymentText(const QString& old, const QString& cardPart) {
    QString text = QStringLiteral("Multiple: ") + cardPart;
    // "Multiple: " is 10 characters long, so mid(10) is what followed it. With old "Multiple: Cash
    // 5" and the part "CC:1234 " the result is "Multiple: CC:1234 Cash 5". An old text of 11
    // characters or fewer counts as having no earlier part.
    if (old.size() > 11) text += old.mid(10);
    return text;
}

// Row 3 needs no test, since clearing a flag that is already clear changes nothing.
void ClearFirstPendingCardFlag() {
    if (PendingCardPayment1)
        PendingCardPayment1 = false;
    else if (PendingCardPayment2)
        PendingCardPayment2 = false;
    else
        PendingCardPayment3 = false;
}

void SetSplitPartAmount(const QString& amount) { g_splitPartAmount = amount; }

QString CardScreenStartAmount() {
    // A split part leaves TenderedAmount alone; only the single card below sets it.
    if (PaymentIsSplit()) return FormatMoneyGrouped(ParseNumber(g_splitPartAmount.trimmed()).value_or(0));
    TenderedAmount = GrandTotal();
    return FormatMoneyGrouped(TenderedAmount);
}

void HandOnApprovedCard(Screen& cardScreen, const QString& singlePayment, const QString& splitPart,
                        CardApproval approval) {
    // Decided once, before PaymentText is rewritten below.
    const bool split = PaymentIsSplit();
    // The shop's own processor gives no amount: the card paid what it was asked.
    if (!approval.amount) approval.amount = split ? ParseNumber(g_splitPartAmount).value_or(0) : GrandTotal();
    // Overwrites the invoice the screen filled in, so that the approval carries the same number
    // OfThisSale compares.
    approval.invoice = SaleInvoiceNumber;
    PaymentText = split ? SplitPaymentText(PaymentText, splitPart) : singlePayment;
    QList<ApprovedPart>& parts = ApprovedParts();
    // PaymentText must be in its new form by now, because OfThisSale searches it. Earlier parts of
    // this split are still in the text and stay; leftovers of another sale go.
    parts.removeIf([](const ApprovedPart& p) { return !p.OfThisSale(); });
    parts.append({SaleInvoiceNumber, split ? splitPart : singlePayment, approval});
    if (!split) {
        // A sale that cannot be stored keeps the approval with its ticket.
        cardScreen.Unload();
        // The list is emptied only after this returns, so ApprovedCardsOfThisSale can still supply
        // the card while the sale is being finished.
        ResolveSaleCustomer();
        parts.clear();
        return;
    }
    // Cleared before DispatchCardPayments runs, so that this row no longer counts as pending. That
    // call can lead back into this function for the next part; `parts` refers to the one static
    // list, so it sees what the inner call added or cleared.
    ClearFirstPendingCardFlag();
    cardScreen.Unload();
    DispatchCardPayments();
    // Back here the split payment has ended (finished, or cancelled with the
    // parts recorded), unless its screen still waits for a part.
    if (!screen<Form50>().IsLoaded()) parts.clear();
}

QList<CardApproval> ApprovedCardsOfThisSale() {
    QList<CardApproval> approvals;
    for (const ApprovedPart& p : ApprovedParts())
        if (p.OfThisSale()) approvals << p.approval;
    return approvals;
}

QStringList ApprovedSplitCardParts() {
    QStringList parts;
    for (const CardApproval& a : ApprovedCardsOfThisSale()) parts << a.Text();
    return parts;
}

// True means the caller may go on with the cancel. A single card payment, or a split with nothing
// approved yet, passes without a question.
bool GiveUpApprovedSplitParts() {
    if (!PaymentIsSplit()) return true;
    const QStringList parts = ApprovedSplitCardParts();
    if (parts.isEmpty()) return true;
    const QString question =
        QStringLiteral("Card parts of this sale are charged already:\r\n") + parts.join(QStringLiteral("\r\n")) +
        QStringLiteral(
            "\r\nThey stay charged: if the sale is not finished, they are noted in the card approvals and "
            "must be refunded through the card processor. Cancel the split payment anyway?");
    // Any answer other than "vbYes" keeps the split and its approvals as they are.
    if (YesNoBox(question) != QLatin1String("vbYes")) return false;
    for (const ApprovedPart& p : ApprovedParts())
        if (p.OfThisSale())
            RecordCardApproval(p.approval,
                               QStringLiteral("Part of a split payment that was cancelled: refund or void it."));
    // Emptied after recording, so that a second cancel does not record the same cards again.
    ApprovedParts().clear();
    // Kept with the ticket after a sale that could not be stored, they are
    // recorded now: no later TENDER takes them.
    DropKeptCardPayment();
    return true;
}

void CancelCardPayment() {
    // Comes first because it needs PaymentText and the screens as they stand; a refusal leaves
    // them all untouched.
    if (!GiveUpApprovedSplitParts()) return;
    UnloadAllButMain();
    PaymentSplit.clear();
    ShowMainScreen();
}

void ChangeProcessor(Screen& cardScreen) {
    cardScreen.Unload();
    screen<Form67>().Show();
}

void FillCardSaleBoxes(QLineEdit* amount, QLineEdit* invoice) {
    // Written to the shared CurrentEmployeeNumber, so "none" outlasts this screen and is also sent
    // as the clerk.
    if (CurrentEmployeeNumber.isEmpty()) CurrentEmployeeNumber = QStringLiteral("none");
    amount->setText(CardScreenStartAmount());
    invoice->setText(SaleInvoiceNumber);
}

void DrawCardPicture(QLabel* picture, const QString& caption) {
    // A label without a size would give a null pixmap, which cannot be painted on.
    QPixmap pm(picture->size().isEmpty() ? QSize(1, 1) : picture->size());
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // In a label 100 pixels high the card runs from 15 to 85. The dark stripe then starts at 15 +
    // 70 * 0.18 = 27.6 and is 11.2 high.
    const QRectF card = QRectF(pm.rect()).adjusted(2, pm.height() * 0.15, -2, -pm.height() * 0.15);
    QLinearGradient face(card.topLeft(), card.bottomRight());
    face.setColorAt(0, QColor(52, 98, 170));
    face.setColorAt(1, QColor(20, 50, 100));
    p.setPen(QPen(QColor(10, 30, 70), 1.5));
    p.setBrush(face);
    const qreal radius = card.height() / 8;
    p.drawRoundedRect(card, radius, radius);
    p.fillRect(QRectF(card.left() + 1, card.top() + card.height() * 0.18, card.width() - 2, card.height() * 0.16),
               QColor(15, 15, 15));
    p.setBrush(QColor(222, 190, 90));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(card.left() + card.width() * 0.1, card.top() + card.height() * 0.45, card.width() * 0.16,
                             card.height() * 0.2),
                      2, 2);
    p.setPen(Qt::white);
    QFont font = picture->font();
    font.setBold(true);
    // Cards lower than 50 pixels would get a smaller font than 8 pixels, so 8 is the floor.
    font.setPixelSize(std::max(8, int(card.height() * 0.16)));
    p.setFont(font);
    p.drawText(card.adjusted(card.width() * 0.08, 0, -card.width() * 0.08, -card.height() * 0.08),
               Qt::AlignRight | Qt::AlignBottom, caption);
    // The painter has to let go of the pixmap before the label takes it.
    p.end();
    picture->setPixmap(pm);
}

QFont CardScreenFont() { return ScreenFont(QStringLiteral("Tahoma"), 8.25, true); }

// The height of 315 is the same as that of the boxes and the account list, so a caption given the
// same top lines up with its box.
void MakeCaptionBeside(QWidget* parent, const QString& text, int left, int top, int width) {
    ClickLabel* l = MakeLabel(parent, text, left, top, width, 315, CardScreenFont());
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QLineEdit* MakeCardBox(QWidget* parent, int left, int top, int width, bool masked, bool readOnly) {
    auto* box = new QLineEdit(parent);
    Place(box, left, top, width, 315);
    box->setFont(CardScreenFont());
    if (masked) box->setEchoMode(QLineEdit::Password);
    box->setReadOnly(readOnly);
    return box;
}

QPushButton* MakeCardCommand(QWidget* parent, const QString& text, int left, int top, int width) {
    auto* b = new QPushButton(text, parent);
    Place(b, left, top, width, 375);
    b->setFont(CardScreenFont());
    return b;
}

QComboBox* MakeAccountList(QWidget* parent, int left, int top, int width, std::function<void()> onPick) {
    auto* list = new QComboBox(parent);
    Place(list, left, top, width, 315);
    list->setFont(CardScreenFont());
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    // The activated signal comes from a choice by the user, not from addItem or setEditText, so
    // filling the list does not run onPick.
    QObject::connect(list, &QComboBox::activated, list, [onPick = std::move(onPick)] { RunHandler(onPick); });
    return list;
}

}  // namespace qv
