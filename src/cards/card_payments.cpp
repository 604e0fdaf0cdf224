/*
 * Sends a card payment or refund to the screen that the CardProcessor setting calls for, comparing
 * the setting afresh on each call. Sales go to the X-Charge or MerchantWARE screen and any other
 * setting falls to Form67, while a refund opens a screen for X-Charge alone. A screen is loaded
 * before its boxes are set and shown last. A sale's result is not returned from here, but a
 * refund's comes back as a CardRefundOutcome.
 */
#include "cards/card_payments.h"

#include <QLineEdit>

#include "cards/card_steps.h"
#include "cards/merchantware.h"
#include "cards/processor_choice.h"
#include "cards/xcharge.h"
#include "ui/msgbox.h"
#include "ui/regional.h"
#include "ui/phrases.h"
#include "ui/settings_copies.h"

namespace qv {

namespace {

// The comparison is case-sensitive, so "x-charge" would count as the shop's own processor.
bool Processor(const char* name) { return CardProcessor == QLatin1String(name); }

// Leaves the showing to the caller, so that a split payment can still put its own amount in the
// box.
XCHARGE& LoadXChargeForSale() {
    XCHARGE& xcharge = screen<XCHARGE>();
    xcharge.Load();
    xcharge.HideRefundButtons();
    return xcharge;
}

}  // namespace

void ChargeSaleByCard() {
    if (Processor("X-Charge")) {
        LoadXChargeForSale().ShowModal();
    } else if (Processor("MerchantWARE")) {
        screen<MerchantWare>().ShowModal();
    } else if (LanguageIsEnglish()) {
        screen<Form67>().ShowModal();
    } else {
        // Only the prompt for the card's last four digits is seen.
        Form67& choice = screen<Form67>();
        choice.Load();
        choice.ImgUnChk3_Click();
        choice.ImgCom7_Click();
    }
}

void ChargeSplitCardPart(const QString& amount) {
    // Set before any screen loads: CardScreenStartAmount reads it for a split payment, and
    // HandOnApprovedCard falls back on it when an approval carries no amount.
    SetSplitPartAmount(amount);
    if (Processor("X-Charge")) {
        XCHARGE& xcharge = LoadXChargeForSale();
        xcharge.TextAmount->setText(amount);
        xcharge.ShowModal();
    } else if (Processor("MerchantWARE")) {
        MerchantWare& merchantWare = screen<MerchantWare>();
        // The load fills TextAmount through FillCardSaleBoxes, so a text set before it would be
        // overwritten.
        merchantWare.Load();
        merchantWare.TextAmount->setText(amount);
        merchantWare.ShowModal();
    } else {
        Form67& choice = screen<Form67>();
        choice.Load();
        choice.ImgCom7_Click();
    }
}

CardRefundOutcome RefundByCard(double amount, const QString& invoiceNumber, const QString& salesperson) {
    if (Processor("X-Charge")) {
        XCHARGE& xcharge = screen<XCHARGE>();
        xcharge.Load();
        // A screen that did not stay loaded made no refund, and its boxes must not be touched.
        if (!xcharge.IsLoaded()) return CardRefundOutcome::Cancelled;
        xcharge.TextAmount->setText(FormatMoneyGrouped(amount));
        xcharge.Text3->setText(invoiceNumber.trimmed());
        xcharge.Text2->setText(salesperson);
        xcharge.HideSaleButtons();
        xcharge.ShowModal();
        return xcharge.RefundOutcome();
    }
    if (Processor("MerchantWARE")) {
        MsgBox(QStringLiteral("We apologize for the inconvenience, this operation is not yet supported by MerchantWare "
                              "(please issue a cash refund)"),
               vbCritical, QStringLiteral("Operation Not Possible"));
        return CardRefundOutcome::NotSupported;
    }
    return CardRefundOutcome::NoCardScreen;
}

QString CardRefundNotDoneMessage(CardRefundOutcome outcome) {
    // Without a default label the compiler can warn when a new outcome is added but not handled
    // here.
    switch (outcome) {
        case CardRefundOutcome::Declined:
            return QStringLiteral("The card refund was declined: the card got nothing back.");
        case CardRefundOutcome::Cancelled:
            return QStringLiteral("The card refund was cancelled: the card got nothing back.");
        case CardRefundOutcome::NotSupported:
            return QStringLiteral("No card refund was made: the card got nothing back.");
        case CardRefundOutcome::Approved:
        case CardRefundOutcome::NoCardScreen:
            break;
    }
    return {};
}

}  // namespace qv
