// The main screen's load: it brings the register up in one pass, and runs
// again whenever the main screen is loaded anew (after a settings change).

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <functional>

#include "cards/xcharge.h"
#include "completion/cash_drawer.h"
#include "completion/sale_completion.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/keyboard_target.h"
#include "ui/msgbox.h"
#include "mainscreen/passwords.h"
#include "dialogs/splash_form.h"
#include "db/key_index.h"
#include "db/table_rebuild.h"
#include "db/table_openers.h"
#include "platform/text.h"
#include "ui/phrases.h"
#include "cards/card_accounts.h"
#include "mainscreen/card_table_migrations.h"
#include "mainscreen/form1.h"
#include "mainscreen/main_screen.h"
#include "mainscreen/login_form.h"
#include "mainscreen/register_settings.h"
#include "mainscreen/startup_files.h"
#include "platform/data_folder.h"
#include "sale/ticket_changes.h"
#include "sale/ticket_lines.h"
#include "ui/program_version.h"
#include "ui/reprint_flags.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"
#include "upgrade/upgrade_openers.h"

namespace qv {
namespace {

constexpr double kLowestDatabaseVersion = 2.29;

// One step of the load: a failure leaves what it would have set as it was.
void Step(const std::function<void()>& step) {
    try {
        step();
    } catch (const DbError&) {
    }
}

QString DisplayWarning(bool narrow, bool low) {
    const QString second = LanguageIsEnglish()
                               ? QStringLiteral(
                                     "You will not be able to see the entire screen of the software at your "
                                     "resolution settings.")
                               : Phrase(QStringLiteral("UtoZ.YWNB")) + QLatin1Char('.');
    QString first, third;
    if (LanguageIsEnglish()) {
        first = narrow && low ? QStringLiteral(
                                    "The software has detected that you are using a resolution lower than "
                                    "1024 x 768")
                : narrow ? QStringLiteral(
                               "The software has detected that you are using a horizontal resolution "
                               "lower than 1024 pixels")
                         : QStringLiteral(
                               "The software has detected that you are using a vertical resolution lower "
                               "than 768 pixels");
        third = narrow && low ? QStringLiteral("Please increase your resolution settings to 1024 x 768.")
                              : QStringLiteral("Please increase your resolution settings to at least 1024 x 768.");
    } else {
        first = narrow && low ? Phrase(QStringLiteral("TtoTh.TSHD2")) + QStringLiteral(" 1024 x 768")
                : narrow      ? Phrase(QStringLiteral("TtoTh.TSHD")) + QStringLiteral(" 1024p")
                              : Phrase(QStringLiteral("TtoTh.TSHD3")) + QStringLiteral(" 768p");
        third = Phrase(QStringLiteral("Pl_ItoPl.PIYR")) + QStringLiteral(" 1024 x 768.");
    }
    return first + QStringLiteral("\r\n") + second + QStringLiteral("\r\n") + third;
}

QString VersionMessage(bool shared, const QString& stored) {
    const QString q = QStringLiteral("\"");
    return QStringLiteral("Incorrect Database Version!\r\n") + QStringLiteral("This software version is ") +
           ProgramVersion +
           (shared ? QStringLiteral(", however your shared database version is ")
                   : QStringLiteral(", however this database version is ")) +
           stored + QStringLiteral(".\r\n") +
           QStringLiteral(
               "If you have just upgraded the software, from an older version to a newer one, this "
               "upgrade was done improperly. Please follow the exact instructions for upgrade, as "
               "provided in the ") +
           q + QStringLiteral("Online-Help") + q +
           QStringLiteral(" section of the software and our website, under the ") + q + QStringLiteral("Support") + q +
           QStringLiteral(" tab.\r\n") + QStringLiteral("THE PROGRAM WILL END NOW!");
}

}  // namespace

void Form1::Form_Load() {
    ConnectQuickButtons();
    ConnectSubMenuTabs();
    ConnectTypeAhead();
    RunStartUp();
}

bool Form1::CheckDisplay() {
    // The window is sized and placed; the client area below the menu bar
    // carries the design.
    Resize(kDesignWidth, kDesignHeight);
    const int clientHeight = TwipsToPixels(kClientHeight);
    const int menuHeight = Window()->height() - clientHeight;
    MenuBar->setGeometry(0, 0, Window()->width(), menuHeight);
    Client->setGeometry(0, menuHeight, Window()->width(), clientHeight);

    const QRect display = QGuiApplication::primaryScreen()->geometry();
    const DisplayFit fit = FitDisplay(display.width(), display.height());
    if (fit.centred) {
        CenterForm(*this);
        return true;
    }
    Move(PixelsToTwips(display.x()), PixelsToTwips(display.y()));
    if (fit.narrow || fit.low)
        MsgBox(DisplayWarning(fit.narrow, fit.low), vbExclamation,
               LanguageIsEnglish() ? QStringLiteral("Attention!") : Phrase(QStringLiteral("AtoB.Attention")) + "!");
    return true;
}

// True when the version is new enough; otherwise the message has been shown
// and the program is ending.
bool Form1::CheckDatabaseVersion(bool shared) {
    QVariant stored;
    try {
        auto t = shared ? OpenSetup() : OpenLocalSetup();
        if (t->Eof()) throw DbError(ErrNoCurrentRecord, QStringLiteral("The table \"Setup\" has no row."));
        stored = t->Value(QStringLiteral("dbver"));
    } catch (const DbError& e) {
        // A file that cannot be read at all: nothing can run on it.
        ReportStartUpFailure(QStringLiteral("The database file cannot be used!\r\n") + e.text() +
                             QStringLiteral("\r\nTHE PROGRAM WILL END NOW!"));
        EndProgram(1);
        return false;
    }
    const QString text =
        stored.isValid()
            ? (stored.typeId() == QMetaType::Double ? QString::number(stored.toDouble(), 'g', 15) : stored.toString())
            : QString();
    if (!stored.isValid() || LeadingNumber(text) < kLowestDatabaseVersion) {
        ReportStartUpFailure(VersionMessage(shared, text));
        EndProgram(1);
        return false;
    }
    return true;
}

void Form1::RunStartUp() {
    CheckDisplay();
    ColorMenuBar();
    KeyboardTarget = Text1.get();
    CardCopyReprint = false;
    PendingDiscountPercent = QStringLiteral("0");
    Control(QStringLiteral("ImgCom9"))->show();
    Control(QStringLiteral("ClkImgCom9"))->hide();
    ControlAs<QLabel>(QStringLiteral("LblCom9"))->setText(QStringLiteral("Discount"));
    // The main screen is not shown while it is being filled: the messages
    // of the start-up (a damaged file, a setting that cannot be read) stand
    // over nothing of it, not over its design's empty tabs and "TAX"
    // captions. The log-in shows it whole.
    PaymentText = QStringLiteral("Cash");
    Text7->setText(QStringLiteral("1"));
    LineCounter = 0;

    // The register's own file is looked at before anything opens it, so
    // that a file that cannot serve is told and left exactly as it is.
    // So is damage inside it, which the engine would meet only at the first
    // sale: told before anything is written, and the owner decides.
    // A damaged file may be repaired at once, before anything writes into it.
    bool repair = false;
    const auto goOnWith = [&repair](const QString& file) {
        const DamagedFileChoice choice = ChooseForDamagedFile(file, repair);
        repair = repair || choice == DamagedFileChoice::kRepair;
        return choice != DamagedFileChoice::kEnd;
    };
    const QString localFile = MapFixedPath(QString::fromLatin1(LocalDatabaseFile));
    if (!LocalDatabaseUsable() || !goOnWith(localFile)) {
        EndProgram(1);
        return;
    }
    if (!CheckDatabaseVersion(false)) return;
    Step([this] { ApplySettingsToScreen(); });
    // A shared file that a repair at another register replaces, and that
    // could not be waited for.
    if (ProgramEnding()) return;
    if (TrimSpaces(DatabasePath).toLower() != QLatin1String("c:\\pos\\qv229.mdb") && !CheckDatabaseVersion(true))
        return;
    // The shared file likewise, before the steps below write into it.
    const QString sharedFile = MapFixedPath(TrimSpaces(DatabasePath));
    if (!SameFile(sharedFile, localFile) && !goOnWith(sharedFile)) {
        EndProgram(1);
        return;
    }
    if (repair) {
        RepairDatabase();
        if (!GoOnAfterRepairAtStart({sharedFile, localFile})) {
            EndProgram(1);
            return;
        }
    }

    // Files of an earlier build get today's indexes before anything reads
    // them, the register's ticket its table mark, the stored invoice lines
    // the column their descriptions are kept in, and the open order lines
    // their own numbers.
    for (const QString& file : {QString::fromLatin1(LocalDatabaseFile), DatabasePath}) {
        Step([&] { UpdateIndexes(file); });
        Step([&] {
            auto handle = OpenDatabase(file);
            for (const char* table : {"Cross", "TableGrid"}) UpdateTableLayout(handle.db(), QLatin1String(table));
        });
    }
    Step([] {
        auto local = OpenLocalSalesGrid();
        UpdateTableLayout(local.db(), QStringLiteral("SalesGrid"));
    });

    // Both migrations are decided before either runs, so an old file gets both.
    double shared = 0;
    Step([&] {
        auto t = OpenSetup();
        if (!t->Eof()) shared = LeadingNumber(t->Text(QStringLiteral("dbver")));
    });
    const bool merchantWareDue = shared < 2.2996, xchargeDue = shared < 2.2997;
    if (merchantWareDue) Step([] { MigrateMerchantWareColumns(); });
    if (xchargeDue) Step([] { MigrateXchargeColumns(); });

    Step([] {
        auto t = OpenSetup6();
        if (!t->Eof()) PostTaxMode = t->YesNo(QStringLiteral("PostTaxInsertion"));
    });
    // A sale whose storing was cut short by the last run is finished or
    // given back to the ticket before the ticket is read.
    InterruptedSale settled;
    Step([&settled] { settled = FinishInterruptedSale(); });
    // Stock the ticket's changes moved, and which the shared file did not
    // take before the last run stopped, reaches it now.
    Step([] { SettleStockMoves(); });
    // A ticket left open by the last run is shown again with its totals.
    Step([this] { ShowStoredTicket(); });
    Step([] { HashPlainPasswordsAtStart(); });
    Step([] { SealPlainCardSecrets(); });
    // A card approval that came after the last run stopped waiting for it.
    Step([] { TakeUnclaimedXChargeResult(); });
    // Each task's printer followed to where the machine lists it now.
    Step([] { FollowTaskPrinters(); });
    CheckLanguageFile();
    if (!LanguageIsEnglish()) Step([this] { TZ(); });

    // The screen is whole before the log-in shows it: what a log-in tells
    // (the factory password's reminder) stands over the shop's own quick
    // buttons, never over the design's empty ones.
    ShowCurrencySymbol();
    Step([this] { ShowLogo(); });
    Step([this] { ShowCompanyName(); });
    // The quick menu: the first tab row with its tab 1 selected at page 1.
    Step([this] { LoadFirstSubMenuTabCaptions(); });
    Step([this] { ShowUsedSubMenuTabs(); });
    Step([this] { RefreshMainSubMenuButtons(); });
    Step([this] { RefreshMainButtons(); });

    // The splash, then the log-in; the main screen waits hidden.
    Window()->hide();
    screen<Form40>().Show();
    Pause(3);
    screen<Form40>().Unload();
    ImgCom29_Click();
    if (ProgramEnding()) return;
    // Told as TENDER tells it, once someone is at the register to read it.
    if (settled.outcome == InterruptedSale::kFinished)
        Step([&settled] { TellSaleStoredBeforeStop(settled, !TicketIsEmpty()); });

    if (Pole_Set_Epson_Mode()) Step([this] { PoleGreeting(); });
    Step([this] { Scale_Set_NCI_ECR_Mode(); });
}

void Form1::ImgCom29_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom29")), Control(QStringLiteral("ClkImgCom29")));
    UnloadAllButMain();
    Step([this] { PoleGreeting(); });
    screen<Form61>().ShowModal();
}

}  // namespace qv
