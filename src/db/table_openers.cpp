/*
 * Expands the header's table lists into openers that differ only in file and table name; all of
 * them go through OpenTable, which sets the globals.
 */
#include "db/table_openers.h"

#include "platform/data_folder.h"

namespace qv {

// Until another path is assigned, the shared openers use the same file as the local ones.
QString DatabasePath = QString::fromLatin1(LocalDatabaseFile);
Database CurrentDatabase;
Recordset CurrentRecordset;

DbHandle OpenTable(const QString& path, const QString& table) {
    DbHandle handle = OpenDatabase(path);
    CurrentDatabase = handle.db();
    // A table that is not there closes the file again as the handle goes.
    handle.rs() = handle.db().OpenRecordset(table);
    CurrentRecordset = handle.rs();
    return handle;
}

// The list entry gives both function and table name: Setup becomes OpenLocalSetup here and
// OpenSetup below, so the two do not clash.
#define QV_DEFINE_LOCAL_OPENER(name) \
    DbHandle OpenLocal##name() { return OpenTable(QString::fromLatin1(LocalDatabaseFile), QStringLiteral(#name)); }
#define QV_DEFINE_SHARED_OPENER(name) \
    DbHandle Open##name() { return OpenTable(DatabasePath, QStringLiteral(#name)); }
#define QV_DEFINE_PHRASE_OPENER(name)                                                       \
    DbHandle OpenPhraseTable##name() {                                                      \
        return OpenTable(QString::fromLatin1(LanguageDatabaseFile), QStringLiteral(#name)); \
    }
QV_LOCAL_TABLES(QV_DEFINE_LOCAL_OPENER)
QV_SHARED_TABLES(QV_DEFINE_SHARED_OPENER)
QV_PHRASE_TABLES(QV_DEFINE_PHRASE_OPENER)

}  // namespace qv
