/*
 * Wraps the Edit, SetValue and Update sequence in one call, for the row the handle stands on.
 */
#include "support/stored_fields.h"

#include "db/table_openers.h"

namespace qv::test {

void SetField(DbHandle table, const QString& field, const QVariant& value) {
    table->Edit();
    table->SetValue(field, value);
    table->Update();
}

void SetLocalSetupField(const QString& field, const QVariant& value) { SetField(OpenLocalSetup(), field, value); }

}  // namespace qv::test
