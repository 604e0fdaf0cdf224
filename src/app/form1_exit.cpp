// Exit: every screen closes, the open sale gives its stock back, and a copy
// of the database file is left in the backup folder.

#include <QFileInfo>

#include "cards/card_secrets.h"
#include "ui/backup_copy.h"
#include "ui/helpers.h"
#include "db/table_openers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "mainscreen/form1.h"
#include "platform/data_folder.h"
#include "platform/whole_files.h"
#include "sale/ticket_lines.h"

namespace qv {
namespace {

void BackupError(const QString& englishFirst, const QString& phraseFirst) {
    const bool english = LanguageIsEnglish();
    const QString text = english ? englishFirst + QStringLiteral("\r\nThe backup was not performed!")
                                 : Phrase(phraseFirst) + QStringLiteral("!\r\n") + Phrase(QStringLiteral("TtoTh.TBW")) +
                                       QLatin1Char('!');
    MsgBox(text, vbCritical, english ? QStringLiteral("Backup Error") : Phrase(QStringLiteral("DtoE.Error")));
}

}  // namespace

void Form1::ext_Click() {
    UnloadAllButMain();
    QString backup, databasePath;
    try {
        auto t = OpenLocalSetup();
        if (!t->Eof()) {
            backup = t->Text(QStringLiteral("backup"));
            databasePath = t->Text(QStringLiteral("databasepath"));
        }
    } catch (const DbError&) {
    }
    // The sale in progress is cleared, its stock given back; the pole greets.
    ImgCom3_Click();
    Unload();
    // Whatever Clear All could not take off goes back line by line.
    try {
        RemoveTicketLines();
    } catch (const DbError&) {
    }

    // The copy is of the file this register works on, whatever its name.
    const QString source = MapFixedPath(DatabasePath);
    const std::optional<ExitCopy> copy = ExitCopyOf(backup, source);
    if (!copy || databasePath == QLatin1String("none")) return;
    if (!FileExists(source)) {
        BackupError(QStringLiteral("Your assigned database path and/or file name is invalid!"),
                    QStringLiteral("UtoZ.YAD"));
        return;
    }
    // A folder it cannot copy into, the database's own included (the copy
    // would replace the file other registers still work on).
    if (!BackupFolderProblem(backup, source).isEmpty()) {
        BackupError(QStringLiteral("Your assigned backup destination path is invalid!"), QStringLiteral("UtoZ.YAB"));
        return;
    }
    const QString target = copy->path;
    try {
        BackupDatabaseFile(DatabasePath, target);
    } catch (const DbError&) {
        BackupError(QStringLiteral("The backup copy could not be written!"), QStringLiteral("TtoTh.TBW"));
        return;
    }
    // The card secrets in the copy are sealed with the key kept beside the
    // database: the key goes with the copy, or a restored copy could not
    // open them.
    if (QFileInfo::exists(CardKeyFile()) && !CopyPrivateFile(CardKeyFile(), target + QStringLiteral(".cardkey")))
        BackupError(QStringLiteral("The backup copy could not be written!"), QStringLiteral("TtoTh.TBW"));
}

}  // namespace qv
