#include "cards/xcharge.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <optional>
#include <utility>

#include "cards/card_accounts.h"
#include "cards/card_approvals.h"
#include "cards/card_steps.h"
#include "ui/button_designs.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/log_in.h"
#include "ui/msgbox.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "dialogs/yes_no_box.h"
#include "platform/data_folder.h"

namespace qv {
namespace {

const QString kNone = QStringLiteral("none");
constexpr int kPollsBeforeQuestion = 26;
constexpr int kCommandWidth = 1695;

const QString kTitle = QStringLiteral("X-Charge");

bool IsNone(const QString& value) { return value.trimmed().toLower() == QLatin1String("none"); }

bool IsRefund(const QString& type) { return type == QLatin1String("RETURN") || type == QLatin1String("DEBITRETURN"); }

// "payment" or "refund", for the notes and messages.
QString Purpose(const QString& type) { return IsRefund(type) ? QStringLiteral("refund") : QStringLiteral("payment"); }

// A card transaction started and not answered while it was waited for. It
// outlives the screen: its result may come after the screen was closed.
struct AwaitedTransaction {
    QString type;
    double amount = 0;
    QString invoice;
};
std::optional<AwaitedTransaction>& Awaited() {
    static std::optional<AwaitedTransaction> awaited;
    return awaited;
}

CardApproval ApprovalOf(const XChargeResult& r, const QString& invoice) {
    return {.processor = kTitle,
            .card = QStringLiteral("****") + r.lastFour,
            .approval = r.approval,
            .reference = {},
            .amount = r.amount,
            .invoice = invoice};
}

// An approval that no sale or refund takes (it came after its screen was
// closed, with no transaction waiting, or is left from an earlier run):
// recorded for voiding, then told. False when the result approved nothing.
bool RecordUnclaimedResult(const XChargeResult& r, const std::optional<AwaitedTransaction>& awaited,
                           const QString& toldAfter = QString()) {
    if (!r.approved && r.approval.isEmpty()) return false;
    const CardApproval approval = ApprovalOf(r, awaited ? awaited->invoice : QString());
    RecordCardApproval(
        approval,
        awaited ? QStringLiteral("Approved after the cashier stopped waiting for it (%1 of %2); taken by no sale or "
                                 "refund: void it with the card processor if it was not meant.")
                      .arg(Purpose(awaited->type), FormatMoney(awaited->amount))
                : QStringLiteral("Approved with no card transaction waiting for it; taken by no sale or refund: void "
                                 "it with the card processor if it was not meant."));
    MsgBox(QStringLiteral("An approved card transaction that no sale recorded was found:\r\n") + approval.Text() +
               QStringLiteral("\r\nIt is recorded in the card approvals: void it with the card processor if it was "
                              "not meant.") +
               toldAfter,
           vbExclamation, kTitle);
    return true;
}

QTimer& LateResultWatch();

// While a transaction given up on may still be answered and its screen is
// closed, its result file is looked for once a second: the answer is
// recorded, and the file (it holds card data) removed, as soon as it comes.
void LookForLateResult() {
    if (!Awaited()) {
        LateResultWatch().stop();
        return;
    }
    // An open card screen reads it itself.
    if (screen<XCHARGE>().IsLoaded() || !QFileInfo::exists(XChargeResultPath())) return;
    LateResultWatch().stop();
    RunHandler([] { TakeUnclaimedXChargeResult(); });
}

QTimer& LateResultWatch() {
    static QTimer* watch = [] {
        auto* t = new QTimer(QCoreApplication::instance());
        t->setInterval(1000);
        QObject::connect(t, &QTimer::timeout, t, LookForLateResult);
        return t;
    }();
    return *watch;
}

}  // namespace

void TakeUnclaimedXChargeResult() {
    if (!QFileInfo::exists(XChargeResultPath())) return;
    const XChargeResult r = ParseXChargeResult(ReadSettledResultFile());
    RemoveResultFile();
    RecordUnclaimedResult(r, std::exchange(Awaited(), std::nullopt));
}

void XCHARGE::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, VbColor(0x00F4ECE5));
    w->setWindowTitle(QStringLiteral("X-Charge"));

    Image1 = MakeLabel(w, QString(), 120, 120, 1095, 1095, CardScreenFont());
    DrawCardPicture(Image1, QStringLiteral("X-Charge"));

    MakeCaptionBeside(w, QStringLiteral("UserID"), 1320, 120, 1215);
    Combo1 = MakeAccountList(w, 2640, 120, 2055, [this] { Combo1_Click(); });
    MakeCaptionBeside(w, QStringLiteral("Password"), 1320, 540, 1215);
    Text4 = MakeCardBox(w, 2640, 540, 2055, true);
    MakeCaptionBeside(w, QStringLiteral("Merchant ID"), 1320, 960, 1215);
    Text5 = MakeCardBox(w, 2640, 960, 2055, true);

    MakeCaptionBeside(w, QStringLiteral("Amount"), 4800, 120, 1095);
    TextAmount = MakeCardBox(w, 6000, 120, 2655, false, true);
    TextAmount->setText(QStringLiteral("0.00"));
    MakeCaptionBeside(w, QStringLiteral("Invoice #"), 4800, 540, 1095);
    Text3 = MakeCardBox(w, 6000, 540, 2655, false, true);
    MakeCaptionBeside(w, QStringLiteral("Employee"), 4800, 960, 1095);
    Text2 = MakeCardBox(w, 6000, 960, 2655, false, true);

    Command2 = MakeCardCommand(w, QStringLiteral("Save Account"), 120, 1380, kCommandWidth);
    Command3 = MakeCardCommand(w, QStringLiteral("Clear Fields"), 1920, 1380, kCommandWidth);
    Command1 = MakeCardCommand(w, QStringLiteral("Remove Account"), 3720, 1380, kCommandWidth);

    ClickLabel* pathCaption = MakeLabel(w, QStringLiteral("Full Path to the X-Charge program on your PC:"), 120, 1860,
                                        8655, 255, CardScreenFont());
    pathCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Text1 = MakeCardBox(w, 120, 2130, 8655);
    Text1->setText(QStringLiteral("C:\\Program Files\\X-Charge\\XCharge.exe"));

    MakeButtons(w, {
                       {&ImgCom7, &ClkImgCom7, &Label39, "Credit Sale", 120, 2580, 180, 2850, 975, 375,
                        [this] { ImgCom7_Click(); }},
                       {&ImgCom4, &ClkImgCom4, &Label36, "  Debit  Sale", 1560, 2580, 1620, 2850, 975, 375,
                        [this] { ImgCom4_Click(); }},
                       {&ImgCom2, &ClkImgCom2, &Label4, "Credit Refund", 3000, 2580, 3060, 2850, 975, 375,
                        [this] { ImgCom2_Click(); }},
                       {&ImgCom5, &ClkImgCom5, &Label38, "Debit Refund", 4440, 2580, 4500, 2850, 975, 375,
                        [this] { ImgCom5_Click(); }},
                       {&ImgCom11, &ClkImgCom11, &Label32, "Change Processor", 5880, 2580, 5940, 2850, 975, 375,
                        [this] { ImgCom11_Click(); }},
                       {&ImgCom1, &ClkImgCom1, &Label37, "Cancel", 7320, 2580, 7380, 2850, 975, 375,
                        [this] { ImgCom1_Click(); }},
                   });

    OnClick(Command2, [this] { Command2_Click(); });
    OnClick(Command3, [this] { Command3_Click(); });
    OnClick(Command1, [this] { Command1_Click(); });
}

void XCHARGE::Form_Load() {
    waiting_ = false;
    awaitedHere_ = false;
    refundOutcome_ = CardRefundOutcome::Cancelled;
    CenterForm(*this);
    LoadAccounts();
    if (ProgramEnding()) return;
    FillCardSaleBoxes(TextAmount, Text3);
    Text2->setText(CurrentEmployeeNumber);
    // An approval that came after its screen was closed is recorded and
    // shown before anything else happens on the register's card program.
    if (QFileInfo::exists(XChargeResultPath())) TakeResultFileFirst(false);
}

void XCHARGE::LoadAccounts() {
    LoadSavedAccounts(CardAccountTable::XCharge, Combo1, [this](Recordset& rs) {
        if (rs.Eof()) {
            Combo1->setEditText(kNone);
            return;
        }
        const QString user = rs.Text(QStringLiteral("UserID"));
        const QString stored = rs.Text(QStringLiteral("Password"));
        const bool withLogin = !IsNone(user) && !IsNone(stored);
        const QString password = withLogin ? OpenSecretForBox(CardAccountTable::XCharge, stored) : QString();
        Text1->setText(rs.Text(QStringLiteral("xcpath")));
        Text5->setText(rs.Text(QStringLiteral("MerchantID")));
        for (; !rs.Eof(); rs.MoveNext()) Combo1->addItem(rs.Text(QStringLiteral("UserID")));
        Combo1->setEditText(withLogin ? user : QString());
        Text4->setText(password);
    });
}

void XCHARGE::HideRefundButtons() {
    for (QWidget* c :
         {static_cast<QWidget*>(ImgCom2), static_cast<QWidget*>(ClkImgCom2), static_cast<QWidget*>(Label4),
          static_cast<QWidget*>(ImgCom5), static_cast<QWidget*>(ClkImgCom5), static_cast<QWidget*>(Label38)})
        c->hide();
}

void XCHARGE::HideSaleButtons() {
    for (QWidget* c :
         {static_cast<QWidget*>(ImgCom7), static_cast<QWidget*>(ClkImgCom7), static_cast<QWidget*>(Label39),
          static_cast<QWidget*>(ImgCom4), static_cast<QWidget*>(ClkImgCom4), static_cast<QWidget*>(Label36),
          static_cast<QWidget*>(ImgCom11), static_cast<QWidget*>(ClkImgCom11), static_cast<QWidget*>(Label32)})
        c->hide();
}

// ---- accounts -------------------------------------------------------------

void XCHARGE::Combo1_Click() {
    if (waiting_) return;
    const QString picked = Combo1->currentText().trimmed();
    auto t = OpenXCharge();
    if (!t->FindFirst(QStringLiteral("upper(trim(\"UserID\")) = upper(?1)"), {picked})) return;
    const QString user = t->Text(QStringLiteral("UserID"));
    const QString stored = t->Text(QStringLiteral("Password"));
    // A password that cannot be opened leaves the box empty, never showing
    // another account's.
    if (!IsNone(user) && !IsNone(stored)) Text4->setText(OpenSecretForBox(CardAccountTable::XCharge, stored));
    Text5->setText(t->Text(QStringLiteral("MerchantID")));
    Text1->setText(t->Text(QStringLiteral("xcpath")));
}

void XCHARGE::Command2_Click() {
    if (waiting_) return;
    const QString user = Combo1->currentText().trimmed(), password = Text4->text().trimmed(),
                  merchant = Text5->text().trimmed(), path = Text1->text().trimmed();
    if (password.isEmpty() || merchant.isEmpty() || user.isEmpty() || path.isEmpty()) {
        MsgBox(
            QStringLiteral("Please enter a UserID, Password, MerchantID and the path to the X-Charge program first!"),
            vbCritical, QStringLiteral("Error"));
        return;
    }
    SaveNewAccount(CardAccountTable::XCharge, Combo1, user,
                   {{QStringLiteral("UserID"), user},
                    {QStringLiteral("Password"), password},
                    {QStringLiteral("MerchantID"), merchant},
                    {QStringLiteral("xcpath"), path}},
                   QStringLiteral("This UserID is already saved!\r\n"
                                  "If you need to change its Password or MerchantID, simply remove it and add it "
                                  "again with a correct Password or MerchantID."));
}

void XCHARGE::Command3_Click() {
    if (waiting_) return;
    Combo1->setEditText(QString());
    Text4->clear();
    Text5->clear();
}

void XCHARGE::Command1_Click() {
    if (waiting_) return;
    RemoveShownAccount(CardAccountTable::XCharge, Combo1,
                       {{QStringLiteral("Password"), Text4}, {QStringLiteral("MerchantID"), Text5}});
}

// ---- transactions ------------------------------------------------------------

void XCHARGE::ImgCom7_Click() { Transaction(ImgCom7, ClkImgCom7, "PURCHASE"); }
void XCHARGE::ImgCom4_Click() { Transaction(ImgCom4, ClkImgCom4, "DEBITPURCHASE"); }
void XCHARGE::ImgCom2_Click() { Transaction(ImgCom2, ClkImgCom2, "RETURN"); }
void XCHARGE::ImgCom5_Click() { Transaction(ImgCom5, ClkImgCom5, "DEBITRETURN"); }

void XCHARGE::Transaction(ClickLabel* normal, ClickLabel* pressed, const char* type) {
    // One transaction at a time: presses while one is awaited are ignored.
    if (waiting_) return;
    PressButtonPause(normal, pressed);
    const QString path = Text1->text().trimmed();
    const QString program = MapFixedPath(path);
    if (!FileExists(program)) {
        MsgBox(path + QStringLiteral(" is not a valid path or file name!"), vbNoIcon, QStringLiteral("Error:"));
        return;
    }
    XChargeTransaction t;
    t.type = QString::fromLatin1(type);
    t.amount = ProcessorAmount(TextAmount->text());
    const double amount = ProcessorAmountValue(t.amount).value_or(0);
    if (!CardAmountAboveZero(amount, kTitle)) return;
    // A result file already there is read before anything else: an approval
    // that came after the wait was given up is never thrown away.
    if (QFileInfo::exists(XChargeResultPath())) {
        if (TakeResultFileFirst(true) != Leftover::None) return;
        if (!RemoveResultFile()) {
            MsgBox(QStringLiteral("The result file of an earlier card transaction cannot be removed: ") +
                       XChargeResultPath() + QStringLiteral("\r\nNo card transaction was started."),
                   vbCritical, QStringLiteral("Error"));
            return;
        }
    }

    t.merchant = Text5->text().trimmed();
    t.receipt = Text3->text().trimmed();
    t.clerk = Text2->text().trimmed();
    t.user = Combo1->currentText().trimmed();
    t.password = Text4->text().trimmed();
    // The program takes its password on its command line only.
    if (!QProcess::startDetached(program, XChargeArguments(t))) {
        MsgBox(path + QStringLiteral(" could not be started!"), vbNoIcon, QStringLiteral("Error:"));
        return;
    }
    Awaited() = AwaitedTransaction{t.type, amount, t.receipt};
    awaitedHere_ = true;
    waiting_ = true;
    const bool found = WaitForResult();
    if (!found) {
        waiting_ = false;
        return;  // the cashier stopped waiting; a late result is read first thing later
    }
    const QByteArray content = ReadSettledResultFile();
    RemoveResultFile();  // it holds card data
    waiting_ = false;
    awaitedHere_ = false;
    Awaited().reset();
    Conclude(t.type, amount, ParseXChargeResult(content), false);
}

bool XCHARGE::WaitForResult() {
    const QString result = XChargeResultPath();
    bool found = false;
    for (;;) {
        for (int poll = 1; poll <= kPollsBeforeQuestion; ++poll) {
            found = found || QFileInfo::exists(result);
            Pause(1);
            if (ProgramEnding()) return false;
            if (found && poll < kPollsBeforeQuestion) return true;
        }
        const QString answer =
            YesNoBox(QStringLiteral("Would you like to continue to wait?\n"
                                    " - If the card was already processed or if it wasn't and you want to cancel this "
                                    "process, select \"NO\"\n"
                                    " - If you need more time to process, select \"YES\""));
        if (ProgramEnding()) return false;
        if (answer == QLatin1String("vbYes")) {
            if (found) return true;
        } else {
            return found || QFileInfo::exists(result);
        }
    }
}

// Acts on the result of the transaction of `type` for `amount`: it pays only
// when it proves the payment; an approval that does not is recorded for
// voiding. A `late` result (the cashier had stopped waiting) is recorded
// and shown before the screen moves on.
void XCHARGE::Conclude(const QString& type, double amount, const XChargeResult& r, bool late) {
    const bool refund = IsRefund(type);
    const CardApproval approval = ApprovalOf(r, Text3->text().trimmed());
    QString problem;
    if (!r.approved)
        problem = r.outcome.isEmpty() ? QStringLiteral("The card program's result is empty.")
                                      : QStringLiteral("The card program answered \"%1\".").arg(r.outcome);
    else if (const QString missing = ApprovalProblem(r.approval, r.amount, amount); !missing.isEmpty())
        problem = QStringLiteral("The card program answered \"SUCCESS\", but ") + missing + QLatin1Char('.');
    if (!problem.isEmpty()) {
        std::optional<CardApproval> recorded;
        if (r.approved && (!r.approval.isEmpty() || r.amount)) {
            RecordCardApproval(approval, problem + QStringLiteral(" Not taken as the ") + Purpose(type) +
                                             QStringLiteral(": void it with the card processor."));
            recorded = approval;
        }
        MsgBox(NotPaidMessage(problem, amount, refund, recorded), vbCritical, kTitle);
        if (refund) refundOutcome_ = CardRefundOutcome::Declined;
        return;
    }
    if (late) {
        RecordCardApproval(approval, QStringLiteral("Approved after the cashier stopped waiting for it; taken as the ") +
                                         Purpose(type) + QStringLiteral(" of invoice ") + approval.invoice +
                                         QLatin1Char('.'));
        MsgBox(QStringLiteral("The card transaction you stopped waiting for was approved after all:\r\n") +
                   approval.Text() + QStringLiteral("\r\nIt is recorded now; no new card transaction was started."),
               vbInformation, kTitle);
    }
    if (refund) {
        refundOutcome_ = CardRefundOutcome::Approved;
        Unload();
        return;
    }
    HandOnApprovedCard(*this, QStringLiteral("CC:****") + r.lastFour + QStringLiteral(" Approval:") + r.approval,
                       QStringLiteral("CC:") + r.lastFour + QLatin1Char(' '), approval);
}

// A result file found before a new transaction starts, at the load, at
// Cancel or at Change Processor. It is read and removed. The result of the
// transaction this screen stopped waiting for is taken as its result (Ours);
// any other approval is recorded for voiding and shown (Foreign); anything
// else is dropped (None).
XCHARGE::Leftover XCHARGE::TakeResultFileFirst(bool pressedForNewTransaction) {
    const XChargeResult r = ParseXChargeResult(ReadSettledResultFile());
    RemoveResultFile();
    const std::optional<AwaitedTransaction> awaited = std::exchange(Awaited(), std::nullopt);
    const bool ours = awaitedHere_ && awaited;
    awaitedHere_ = false;
    // A decline of a transaction given up on changes nothing.
    if (!r.approved && r.approval.isEmpty()) return Leftover::None;
    if (ours) {
        Conclude(awaited->type, awaited->amount, r, true);
        return Leftover::Ours;
    }
    RecordUnclaimedResult(r, awaited,
                          pressedForNewTransaction ? QStringLiteral("\r\nNo new card transaction was started; press "
                                                                    "the button again to charge this sale.")
                                                   : QString());
    return Leftover::Foreign;
}

void XCHARGE::Form_Unload() {
    // The transaction given up on may still be answered after the screen
    // has gone: its answer is taken as soon as it comes (and at once when it
    // is there already), not left with its card data until the next opening.
    awaitedHere_ = false;
    if (!Awaited()) return;
    LateResultWatch().start();
    QTimer::singleShot(0, &LateResultWatch(), LookForLateResult);
}

void XCHARGE::ImgCom11_Click() {
    if (waiting_) return;
    PressButtonPause(ImgCom11, ClkImgCom11);
    if (awaitedHere_ && QFileInfo::exists(XChargeResultPath()) && TakeResultFileFirst(false) == Leftover::Ours)
        return;
    ChangeProcessor(*this);
}

void XCHARGE::ImgCom1_Click() {
    if (waiting_) return;
    PressButtonPause(ImgCom1, ClkImgCom1);
    // A transaction that was given up on may have been approved meanwhile.
    if (awaitedHere_ && QFileInfo::exists(XChargeResultPath()) && TakeResultFileFirst(false) == Leftover::Ours)
        return;
    if (ImgCom7->isHidden()) {
        // Refund mode: only this screen closes; the refund's opener goes on
        // and is told how it ended (cancelled, or declined before).
        Unload();
        return;
    }
    CancelCardPayment();
}

}  // namespace qv
