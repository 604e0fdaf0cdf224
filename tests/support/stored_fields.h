#pragma once
// A field of a stored row set as a screen would store it.

#include <QString>
#include <QVariant>

namespace qv {
class DbHandle;
}

namespace qv::test {

// Sets a field of the row the opened table stands on: its first, the one
// row of a settings table.
void SetField(DbHandle table, const QString& field, const QVariant& value);

// The same on the register's own settings row.
void SetLocalSetupField(const QString& field, const QVariant& value);

}  // namespace qv::test
