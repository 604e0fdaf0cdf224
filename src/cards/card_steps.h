#pragma once
// What the card screens (the processor choice, X-Charge and MerchantWARE)
// share: the amount a processor is sent, the amount a card screen starts
// with, the hand-on of an approved card to the end of the sale, and Cancel,
// which never lets a card part of a split payment that was approved already
// go unnoticed.

#include <QString>
#include <QStringList>

class QLabel;

namespace qv {

class Screen;

// An amount as the processors take it: digits and a point, DecimalPlaces
// decimals, no grouping, whatever the regional settings ("1234.50").
QString ProcessorAmount(const QString& shown);

// The sale is paid in parts (PaymentText begins with "Multiple").
bool PaymentIsSplit();

// The split payment's text with one more card part: the part stands right
// behind "Multiple: ", the earlier parts follow it.
QString SplitPaymentText(const QString& old, const QString& cardPart);

// Clears the first set pending flag of the split payment: row 1, else row 2,
// else row 3.
void ClearFirstPendingCardFlag();

// The split part being charged, as the split screen handed it on.
void SetSplitPartAmount(const QString& amount);

// The amount a card screen's load shows: a single card charges the grand
// total (kept in TenderedAmount), a split part its own amount.
QString CardScreenStartAmount();

// An approved card in sale mode: PaymentText becomes `singlePayment`, or for
// a split payment gets `splitPart` (noted with `description` for the
// cashier); then the card screen is unloaded and the sale goes on to the
// customer and its end, or to the next card part.
void HandOnApprovedCard(Screen& cardScreen, const QString& singlePayment, const QString& splitPart,
                        const QString& description);

// The approved card parts of the split payment in progress, as noted.
QStringList ApprovedSplitCardParts();

// Cancel of a card payment: when card parts of this split payment were
// approved already, the cashier is told which and asked first. False when
// the payment goes on instead.
bool ConfirmCardCancel();
// Every screen but the main screen unloaded, the split payment forgotten,
// the ticket left open.
void CancelCardPayment();

// The card screens' pictures, drawn by code: a payment card with `caption`
// on it, filling the label.
void DrawCardPicture(QLabel* picture, const QString& caption);

}  // namespace qv
