/*
 * Defines the process-wide variables with their starting values. ResetGlobals repeats those values
 * by hand, so a variable added or changed here needs the same change there, or one test starts
 * with what another left. ProgramVersion is const and stays out of the reset.
 */
#include "core/globals.h"

#include "platform/data_folder.h"

namespace qv {

QString DatabasePath = QString::fromLatin1(LocalDatabaseFile);
Database CurrentDatabase;
Recordset CurrentRecordset;
const QString ProgramVersion = QStringLiteral("2.29991");
QString LanguageName = QStringLiteral("English");
QHash<QString, QVariant> PhraseTable;
QPointer<QWidget> KeyboardTarget;
QString InputBoxResult;
bool InputBoxCancelled = false;
QString YesNoAnswer;
bool AutoCompleteEnabled = false;
bool AutoCompleteArmed = false;

void ResetGlobals() {
    DatabasePath = QString::fromLatin1(LocalDatabaseFile);
    CurrentDatabase = Database();
    CurrentRecordset = Recordset();
    LanguageName = QStringLiteral("English");
    PhraseTable.clear();
    KeyboardTarget = nullptr;
    InputBoxResult.clear();
    InputBoxCancelled = false;
    YesNoAnswer.clear();
    AutoCompleteEnabled = false;
    AutoCompleteArmed = false;
}

}  // namespace qv
