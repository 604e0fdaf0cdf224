#include "core/globals.h"

#include "platform/data_folder.h"

namespace qv {

QString DatabasePath = QString::fromLatin1(LocalDatabaseFile);
Database CurrentDatabase;
Recordset CurrentRecordset;

void ResetGlobals() {
    DatabasePath = QString::fromLatin1(LocalDatabaseFile);
    CurrentDatabase = Database();
    CurrentRecordset = Recordset();
}

}  // namespace qv
