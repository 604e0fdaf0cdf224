// The general settings screen's buttons: Submit Changes (the register's own
// row, the shared invoice counter, then the restart), Restore Defaults and
// Main Menu, with the rules for the database path and the invoice number.

#include <QDir>
#include <QLineEdit>
#include <limits>

#include "db/setup_counters.h"
#include "db/table_openers.h"
#include "mainscreen/main_screen.h"
#include "mainscreen/startup_files.h"
#include "platform/data_folder.h"
#include "platform/text.h"
#include "setup/general_settings.h"
#include "setup/settings_rows.h"
#include "ui/backup_copy.h"
#include "ui/click_label.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/regional.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

const QString kNone = QStringLiteral("none");

QString NoneWhenBlank(const QString& text) { return TrimSpaces(text).isEmpty() ? kNone : text; }

const QString kQuote = QStringLiteral("\"");

// "The database path: "<path>" is not a valid path or file!", the first line
// of both refusals.
QString PathNotValid(const QString& path) {
    if (LanguageIsEnglish())
        return QStringLiteral("The database path: ") + kQuote + path + kQuote +
               QStringLiteral(" is not a valid path or file!");
    return Phrase(QStringLiteral("TtoTh.TDP")) + QStringLiteral(": ") + kQuote + path + kQuote + QLatin1Char(' ') +
           Phrase(QStringLiteral("I.INAVP")) + QLatin1Char('!');
}

void TellPathRefused(const QString& path) {
    if (LanguageIsEnglish()) {
        MsgBox(PathNotValid(path) + QStringLiteral("\r\nPlease go to the ") + kQuote + QStringLiteral("Main Setup") +
                   kQuote +
                   QStringLiteral(" and fix the path or file name!\r\nFor now the path will be reset to its default "
                                  "value."),
               vbCritical, Tr(QStringLiteral("ERROR"), QStringLiteral("DtoE.Error")));
        return;
    }
    MsgBox(PathNotValid(path) + QStringLiteral("\r\n") + Phrase(QStringLiteral("PtoPl_G.PGTT")) + QLatin1Char(' ') +
               kQuote + Phrase(QStringLiteral("KtoN.Mainsetup")) + kQuote + QLatin1Char(' ') +
               Phrase(QStringLiteral("AtoB.andfix")) + QStringLiteral("!\r\n") + Phrase(QStringLiteral("FtoH.ForNow")) +
               QLatin1Char('.'),
           vbCritical, Tr(QStringLiteral("ERROR"), QStringLiteral("DtoE.Error")));
}

// A path that is not whole is refused before anything is stored: it would
// name another file, or none, depending on the folder the program is
// started from, so that no default can stand in for what was meant.
void TellPathNotWhole(const QString& path) {
    QString text = PathNotValid(path);
    if (LanguageIsEnglish())
        text += QStringLiteral("\r\nPlease type the whole path, from the top folder \"/\" down (as Browse writes it).");
    MsgBox(text, vbCritical, Tr(QStringLiteral("ERROR"), QStringLiteral("DtoE.Error")));
}

// What the database box stores, and what is told of it.
struct DatabasePathChoice {
    std::optional<QString> stored;  // none: a path that is not whole, refused with nothing stored
    bool reset = false;             // refused: the register's own file is stored in its place
    QString path;                   // as the message quotes it
};

// A database the register can work on is stored (in the settings' form when
// it lies in the data folder); any other path gives way to the register's
// own file, after a message.
DatabasePathChoice JudgeDatabasePath(const QString& typed) {
    const QString local = QString::fromLatin1(LocalDatabaseFile);
    const QString path = TrimSpaces(typed);
    if (path.isEmpty()) return {local, false, path};
    if (!QDir::isAbsolutePath(MapFixedPath(path))) return {std::nullopt, false, path};
    // The start-up's own test: a ".mdb" file the register can work on.
    if (!SharedDatabaseProblem(path).isEmpty()) return {local, true, path};
    // The box shows the file's real path; a file of the data folder is kept
    // in the settings' own form, any other as typed.
    const QString fixed = FixedPathForm(path);
    return {fixed == path ? typed : fixed, false, path};
}

void TellBackupRefused(const QString& folder, const QString& problem) {
    const QString text =
        LanguageIsEnglish()
            ? QStringLiteral("The backup folder \"%1\" %2\r\nExit leaves its copy of the database file in this "
                             "folder: choose one with Browse, or type none for no copy.")
                  .arg(folder, problem)
            : Phrase(QStringLiteral("UtoZ.YAB")) + QStringLiteral("!\r\n\"") + folder + kQuote;
    MsgBox(text, vbCritical, Tr(QStringLiteral("ERROR"), QStringLiteral("DtoE.Error")));
}

}  // namespace

void Form8::ImgCom2_Click() {
    if (!settingsLoad_.AllowsSaving()) return;
    PressButtonPause(ImgCom2, ClkImgCom2);
    if (!StoreLocalSettings() || !RaiseInvoiceCounter()) return;
    ConfirmSettingsSaved();
    RestartMainScreen();
}

// The paths are judged (and a refusal told) before the row is opened.
bool Form8::StoreLocalSettings() {
    // Days with a fraction go to the nearest whole day; a text that is no
    // number, or days beyond what the field holds, keep the stored value.
    const std::optional<qint64> days =
        WholeNumberWithin(Text6->text(), std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    const DatabasePathChoice database = JudgeDatabasePath(Text3->text());
    if (!database.stored) {
        TellPathNotWhole(database.path);
        Text3->setFocus();
        return false;
    }
    // Exit copies the database file this save names into the backup folder:
    // a folder it could not copy into is refused now, while it can be put
    // right, not found out at Exit with no copy made.
    const QString backup = NoneWhenBlank(Text7->text());
    const QString copied = MapFixedPath(TrimSpaces(*database.stored));
    if (const QString problem = BackupFolderProblem(backup, copied); !problem.isEmpty()) {
        TellBackupRefused(ExitCopyOf(backup, copied)->folder, problem);
        Text7->setFocus();
        return false;
    }
    if (database.reset) TellPathRefused(database.path);
    const QString logo = Text2->text();
    const bool saved = SaveSettings(SettingsFile::Local, [&] {
        auto t = OpenLocalSetup();
        Recordset& row = SettingsRow(t.rs());
        row.Edit();
        if (days) row.SetValue(QStringLiteral("bDayNoteDays"), *days);
        row.SetValue(QStringLiteral("bDayNote"), BirthdayNoticeTicked() ? 1 : 0);
        row.SetValue(QStringLiteral("custinfo"), OptionSelected(3));
        row.SetValue(QStringLiteral("AutoComplete"), OptionSelected(1));
        row.SetValue(QStringLiteral("databasepath"), *database.stored);
        row.SetValue(QStringLiteral("logo"), NoneWhenBlank(logo));
        row.SetValue(QStringLiteral("backup"), backup);
        row.Update();
    });
    // The Clear All of the restart shows the logo from here; the restarted
    // main screen reads the stored one again.
    if (saved) LogoPath = logo;
    return saved;
}

// The counter of the file in use now (a new path takes effect at the
// restart) is raised, never lowered. A number that is none, too large for
// the counter or not above the next one leaves it as it is, without a word.
bool Form8::RaiseInvoiceCounter() {
    const std::optional<qint64> next =
        WholeNumberWithin(Text5->text(), std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max() - 1);
    if (!next) return true;
    return SaveSettings(SettingsFile::Shared, [&] {
        auto t = OpenSetup();
        RaiseSetupCounter(t.db(), QStringLiteral("invnum"), long(*next));
    });
}

void Form8::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    ImgUnOpt_Click(4);
    Text2->setText(kNone);
    Text3->setText(MapFixedPath(QString::fromLatin1(LocalDatabaseFile)));
    Text5->setText(QStringLiteral("0"));
    Text6->setText(QStringLiteral("0"));
    Text7->setText(kNone);
    ImgChk1_Click();
    ImgUnOpt_Click(1);
}

void Form8::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    ShowMainScreen();
}

}  // namespace qv
