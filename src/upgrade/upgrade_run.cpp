// The upgrade run: from the Upgrade button to the main screen loaded again.
// Everything that can refuse the previous file does so before anything
// changes; from the safety copy on, a failing step stops the run with one
// message, and the main screen comes back.

#include "cards/card_secrets.h"
#include "db/database.h"
#include "dialogs/yes_no_box.h"
#include "mainscreen/main_screen.h"
#include "mainscreen/register_settings.h"
#include "platform/data_folder.h"
#include "sale/ticket_lines.h"
#include "ui/click_label.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/wait_cursor.h"
#include "upgrade/repair_run.h"
#include "upgrade/table_copy_chain.h"
#include "upgrade/upgrade_form.h"
#include "upgrade/upgrade_openers.h"

namespace qv {
namespace {

QString InformationTitle() { return Tr(QStringLiteral("Information"), QStringLiteral("I.Information")); }

QString PreviousFile() { return MapFixedPath(QString::fromLatin1(PreviousDatabaseFile)); }
QString LocalFile() { return MapFixedPath(QString::fromLatin1(LocalDatabaseFile)); }

QString FailureMessage(const UpgradeStage& stage, const QString& error) {
    QString text = QStringLiteral("The upgrade stopped at %1:\r\n%2\r\n").arg(stage.what, error);
    text += stage.filesChanged
                ? QStringLiteral("The tables moved before it are in this register's database, the rest are still in "
                                 "the old one; once the cause is mended, Upgrade goes on from there. The file \"%1\" "
                                 "holds the old database as it was before the upgrade.")
                      .arg(MapFixedPath(QString::fromLatin1(UpgradeSafetyCopyFile)))
                : QStringLiteral("The old database was not changed.");
    return text;
}

// A run cut short before is to go on.
bool UpgradeUnderWay() {
    bool underWay = false;
    try {
        DbHandle local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
        underWay = UpgradeStepDone(local.db()) != kNoUpgradeUnderWay;
    } catch (const DbError&) {
    }
    return underWay;
}

}  // namespace

void OpenUpgrade() { screen<Form23>().Show(); }

void Form23::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    if (YesNoBox(Tr(QStringLiteral("Are you sure you want to do this? "), QStringLiteral("AtoB.AYSdoThis"),
                    QStringLiteral("? "))) != QLatin1String("vbYes"))
        return;
    ShowLongRunWarning();
    if (!FileExists(PreviousFile())) {
        MsgBox(QStringLiteral("The old database that you need to upgrade from cannot be found!"), vbCritical,
               QStringLiteral("Error"));
        return;
    }
    QString refusal;
    {
        const WaitCursor wait;  // the look reads the whole old file
        refusal = UpgradeRefusal(PreviousFile(), LocalFile(), UpgradeUnderWay());
    }
    if (!refusal.isEmpty()) {
        MsgBox(refusal + QStringLiteral("\r\nNothing was changed."), vbCritical, QStringLiteral("Error"));
        return;
    }
    // The open sale goes as Clear All takes it; a sale that cannot be
    // cleared keeps the run from going on (the failure was shown).
    ClearOpenSale();
    bool cleared = false;
    RunHandler([&] { cleared = TicketIsEmpty(); });
    if (!cleared) return;
    UnloadMainScreen();

    QString failure;
    {
        const WaitCursor wait;
        QList<BroughtLanguage> brought;
        failure = MoveTables(brought);
        if (failure.isEmpty()) {
            // A language partly in English is said before its captions show.
            if (const QString english = EnglishPhrasesMessage(brought); !english.isEmpty())
                MsgBox(english, vbInformation, InformationTitle());
            // The files the register uses from now on repaired, as Repair
            // Database does it: the upgraded settings name its shared file
            // (the one it used before may be another register's now).
            RunHandler([] { LoadDatabasePath(); });
            RepairDatabase();
            ShowStatus(QStringLiteral("!"));
        }
    }
    if (!failure.isEmpty()) MsgBox(failure, vbCritical, QStringLiteral("Error"));
    ShowMainScreen();
    Unload();
}

QString Form23::MoveTables(QList<BroughtLanguage>& brought) {
    UpgradeStage stage;
    try {
        brought = MovePreviousTables(
            [this](const CopyStep& step, qint64 rows) {
                if (!step.table.isEmpty()) {
                    k += rows;
                    ShowStatus(QStringLiteral("..."));
                }
                if (step.number < 28) MsgBox(CopyStepMessage(step.number), vbInformation, InformationTitle());
            },
            stage);
        return {};
    } catch (const DbError& e) {
        return FailureMessage(stage, e.text());
    } catch (const CardSecretError& e) {
        return FailureMessage(stage, QString::fromStdString(e.what()));
    }
}

}  // namespace qv
