#include "cards/card_payments.h"

#include "core/msgbox.h"

namespace qv {

namespace {

void CardsNotAvailable() {
    MsgBox(QStringLiteral("Card payments are not available yet. Please take cash or a check."), vbExclamation,
           QStringLiteral("Charge"));
}

}  // namespace

void ChargeSaleByCard() { CardsNotAvailable(); }

void ChargeSplitCardPart(const QString&) { CardsNotAvailable(); }

}  // namespace qv
