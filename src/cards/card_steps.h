#pragma once
// What the card screens (the processor choice, X-Charge and MerchantWARE)
// share: the amount a processor is sent, the amount a card screen starts
// with, the hand-on of an approved card to the end of the sale, Change
// Processor, Cancel, which never lets a card part of a split payment that was
// approved already go unnoticed, and the controls they are made of.

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qv {

class Screen;
struct CardApproval;

// An amount as the processors take it: digits and a point, DecimalPlaces
// decimals, no grouping, whatever the regional settings ("1234.50").
QString ProcessorAmount(const QString& shown);
// An amount as the processors give it back (digits and a point, maybe a
// sign); none when the text is anything else.
std::optional<double> ProcessorAmountValue(const QString& text);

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
// a split payment gets `splitPart` (the approval noted, with the part's
// amount, for a cancel of the split); then the card screen is unloaded and
// the sale goes on to the customer and its end, or to the next card part.
void HandOnApprovedCard(Screen& cardScreen, const QString& singlePayment, const QString& splitPart,
                        CardApproval approval);

// The cards approved for the sale in progress (its single card while its
// sale is being finished, or the parts of its split payment), each with the
// amount it was approved for and the sale's invoice number.
QList<CardApproval> ApprovedCardsOfThisSale();

// The approved card parts of the split payment in progress, as noted.
QStringList ApprovedSplitCardParts();

// The split payment is about to be given up. When card parts of it were
// approved already, the cashier is told which, with their amounts, and
// asked; on Yes they are recorded in the card approvals for voiding, on No
// nothing happens and false is returned.
bool GiveUpApprovedSplitParts();

// Cancel of a card payment: every screen but the main screen unloaded, the
// split payment forgotten (GiveUpApprovedSplitParts first), the ticket left
// open.
void CancelCardPayment();

// Change Processor: the card screen gives way to the processor choice.
void ChangeProcessor(Screen& cardScreen);

// The start of a card sale on the X-Charge and MerchantWARE screens: the
// amount to charge and the invoice number, the clerk "none" when nobody is
// logged in.
void FillCardSaleBoxes(QLineEdit* amount, QLineEdit* invoice);

// The card screens' pictures, drawn by code: a payment card with `caption`
// on it, filling the label.
void DrawCardPicture(QLabel* picture, const QString& caption);

// The card screens' controls, placed in twips, in their text (Tahoma 8.25 pt
// bold): a caption right-aligned beside a box, a text box, a command button
// and the list of saved accounts (typing a name adds no entry; `onPick` runs
// when an entry is chosen).
QFont CardScreenFont();
void MakeCaptionBeside(QWidget* parent, const QString& text, int left, int top, int width);
QLineEdit* MakeCardBox(QWidget* parent, int left, int top, int width, bool masked = false, bool readOnly = false);
QPushButton* MakeCardCommand(QWidget* parent, const QString& text, int left, int top, int width);
QComboBox* MakeAccountList(QWidget* parent, int left, int top, int width, std::function<void()> onPick);

}  // namespace qv
