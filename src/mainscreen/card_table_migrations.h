#pragma once
// Bringing an older shared database up to date at start-up: the card
// processors' tables gained columns.

namespace qv {

void MigrateMerchantWareColumns();
void MigrateXchargeColumns();

}  // namespace qv
