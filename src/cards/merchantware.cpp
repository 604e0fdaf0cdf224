/*
 * Takes a card payment on the processor's web page, shown inside the register's own screen.
 * Loading fills the boxes from the saved accounts and the sale; ImgCom2_Click checks them, posts
 * the sale into a web view and returns without an outcome. The outcome arrives later, when a page
 * finishes whose address starts with MerchantWareResultPrefix. An approval that holds goes on
 * through HandOnApprovedCard, and any other result leaves the screen open for another try.
 * ShowDetails switches the one window between the account boxes and the browser.
 */
#include "cards/merchantware.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHostAddress>
#include <QLineEdit>
#include <QPushButton>
#include <QWebEngineHttpRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "cards/card_accounts.h"
#include "cards/card_approvals.h"
#include "cards/card_steps.h"
#include "cards/merchantware_post.h"
#include "platform/web_pages.h"
#include "ui/button_designs.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/log_in.h"
#include "db/table_openers.h"
#include "mainscreen/main_screen.h"
#include "ui/msgbox.h"

namespace qv {
namespace {

const QString kTitle = QStringLiteral("MerchantWare");
constexpr int kBoxWidth = 2175;
constexpr int kCommandWidth = 1455;

// "Force duplicate" as an account stores it: unticked only for a stored False.
bool ForcedDuplicates(Recordset& rs) {
    // The null test comes first, so an account without a stored value counts as ticked.
    return rs.IsNull(QStringLiteral("ForcedDuplicates")) || rs.YesNo(QStringLiteral("ForcedDuplicates"));
}

}  // namespace

void MerchantWare::BuildControls() {
    QWidget* w = Window();
    // This size lasts only until the load, where LoadAccounts calls ShowDetails(true) and shrinks
    // the window.
    Resize(kDesignWidth, kLargeHeight);
    SetBackColor(w, VbColor(0x00F4ECE5));
    w->setWindowTitle(QStringLiteral("MerchantWare"));

    Frame1 = new QGroupBox(QStringLiteral("Transaction Details"), w);
    Place(Frame1, 120, 120, 7440, 2805);
    Frame1->setFont(CardScreenFont());
    QWidget* f = Frame1;
    MakeCaptionBeside(f, QStringLiteral("Account Name"), 120, 300, 1335);
    Combo1 = MakeAccountList(f, 1560, 300, kBoxWidth, [this] { Combo1_Click(); });
    MakeCaptionBeside(f, QStringLiteral("Site ID"), 120, 720, 1335);
    Text1 = MakeCardBox(f, 1560, 720, kBoxWidth, true);
    MakeCaptionBeside(f, QStringLiteral("Key"), 120, 1140, 1335);
    Text2 = MakeCardBox(f, 1560, 1140, kBoxWidth, true);
    Command1 = MakeCardCommand(f, QStringLiteral("Save Account"), 120, 1680, kCommandWidth);
    Command2 = MakeCardCommand(f, QStringLiteral("Clear Fields"), 1680, 1680, kCommandWidth);
    Command18 = MakeCardCommand(f, QStringLiteral("Remove Account"), 3240, 1680, kCommandWidth);
    MakeCaptionBeside(f, QStringLiteral("Amount"), 3840, 300, 1215);
    // Read-only, like the invoice box, so the amount charged is the one the sale put there and not
    // one typed by the cashier.
    TextAmount = MakeCardBox(f, 5160, 300, kBoxWidth, false, true);
    MakeCaptionBeside(f, QStringLiteral("Invoice #"), 3840, 720, 1215);
    Text3 = MakeCardBox(f, 5160, 720, kBoxWidth, false, true);
    Check1 = new QCheckBox(QStringLiteral("Force duplicate"), f);
    Place(Check1, 5160, 1140, kBoxWidth, 315);
    Check1->setFont(CardScreenFont());
    Image2 = MakeLabel(f, QString(), 5040, 1620, 2175, 1035, CardScreenFont());
    DrawCardPicture(Image2, QStringLiteral("MerchantWARE"));

    // The four labels share one place and stay hidden: they hold the last outcome as text and are
    // not meant to be seen.
    for (Ctl<QLabel>* result : {&lblResult, &lblRefID, &lblAuthCode, &lblLast4Digits}) {
        *result = MakeLabel(w, QString(), 7680, 2280, 1095, 255, CardScreenFont());
        result->get()->hide();
    }

    MakeButtons(w, {
                       {&ImgCom11, &ClkImgCom11, &Label32, "Change Processor", 7680, 120, 7740, 390, 975, 375,
                        [this] { ImgCom11_Click(); }},
                       {&ImgCom1, &ClkImgCom1, &Label37, "Cancel", 8880, 120, 8940, 390, 975, 375,
                        [this] { ImgCom1_Click(); }},
                       {&ImgCom2, &ClkImgCom2, &Label1, "Process Card", 7680, 1200, 7740, 1470, 975, 375,
                        [this] { ImgCom2_Click(); }},
                   });

    OnClick(Command1, [this] { Command1_Click(); });
    OnClick(Command2, [this] { Command2_Click(); });
    OnClick(Command18, [this] { Command18_Click(); });
}

void MerchantWare::Form_Load() {
    LoadAccounts();
    // The program may be ending by the time the accounts are loaded; the sale's boxes are then
    // left alone.
    if (ProgramEnding()) return;
    FillCardSaleBoxes(TextAmount, Text3);
}

void MerchantWare::LoadAccounts() {
    ShowDetails(true);
    LoadSavedAccounts(CardAccountTable::MerchantWARE, Combo1, [this](Recordset& rs) {
        // With no saved account the boxes keep what they hold and the cashier types the details.
        if (rs.Eof()) return;
        const QString key = OpenSecretForBox(CardAccountTable::MerchantWARE, rs.Text(QStringLiteral("Key"))).trimmed();
        // Read before the loop below, which leaves the recordset at its end. With accounts A and B
        // the list gets both, while the boxes show A.
        const QString name = rs.Text(QStringLiteral("AccountName")).trimmed();
        Text1->setText(rs.Text(QStringLiteral("SiteID")).trimmed());
        Text2->setText(key);
        Check1->setChecked(ForcedDuplicates(rs));
        for (; !rs.Eof(); rs.MoveNext()) Combo1->addItem(rs.Text(QStringLiteral("AccountName")).trimmed());
        // Set after the items, because adding the first item to an empty list can change the edit
        // text.
        Combo1->setEditText(name);
    });
}

// The browser and the details frame are never meant to show together. Before the first payment
// there is no view yet, so only the size and the frame change.
void MerchantWare::ShowDetails(bool details) {
    Resize(kDesignWidth, details ? kSmallHeight : kLargeHeight);
    CenterForm(*this);
    if (QWebEngineView* view = Wb.peek()) {
        view->setVisible(!details);
        // The buttons beside the frame are not hidden here, so the view has to be raised to cover
        // them.
        if (!details) view->raise();
    }
    Frame1->setVisible(details);
}

bool MerchantWare::BrowserShown() {
    QWebEngineView* view = Wb.peek();
    // isHidden tells whether the view itself was hidden, whereas isVisible would also be false
    // while its window is not on view.
    return IsLoaded() && view && !view->isHidden();
}

// Made at the first payment that passes its checks and reused afterwards, so merely opening the
// screen does not start the browser engine.
QWebEngineView* MerchantWare::Browser() {
    if (QWebEngineView* view = Wb.peek()) return view;
    auto* view = new QWebEngineView(Window());
    // The processor's pages keep nothing on this machine.
    view->setPage(new QWebEnginePage(PrivateWebProfile(), view));
    Place(view, 0, 0, 8655, 9855);
    // Stays hidden until ShowDetails(false) brings it up.
    view->hide();
    // Runs for each page that finishes. The success flag is ignored because the outcome is read
    // from the address, so a result page that failed to load still reports.
    QObject::connect(view, &QWebEngineView::loadFinished, view, [this, view](bool) {
        // Only the browser of the screen on view reports.
        if (!IsLoaded() || Wb.peek() != view) return;
        // FullyEncoded keeps percent escapes as they are, so an escaped "&" inside a value (%26)
        // stays distinct from a separator.
        RunHandler([this, view] { Wb_DocumentComplete(view->url().toString(QUrl::FullyEncoded)); });
    });
    Wb = view;
    return view;
}

bool MerchantWare::BrowserOffline() {
    // A server on this machine is always within reach.
    const QString host = QUrl(MerchantWareServer()).host();
    if (host == QLatin1String("localhost") || QHostAddress(host).isLoopback()) return false;
    return NetworkOffline();
}

// ---- accounts -------------------------------------------------------------

void MerchantWare::Combo1_Click() {
    // Names are compared without regard to case or outer spaces. The loop runs on after a match,
    // so of several rows with the same name the last one fills the boxes.
    const QString picked = Combo1->currentText();
    auto t = OpenMerchantWARE();
    for (; !t->Eof(); t->MoveNext()) {
        if (t->Text(QStringLiteral("AccountName")).trimmed().compare(picked.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        Text1->setText(t->Text(QStringLiteral("SiteID")).trimmed());
        Text2->setText(OpenSecretForBox(CardAccountTable::MerchantWARE, t->Text(QStringLiteral("Key"))).trimmed());
        Check1->setChecked(ForcedDuplicates(t.rs()));
    }
}

void MerchantWare::Command1_Click() {
    const QString name = Combo1->currentText().trimmed(), key = Text2->text().trimmed();
    // Spaces alone count as empty. The site ID is handed on as typed, and the code that reads it
    // back trims it.
    if (Text1->text().trimmed().isEmpty() || key.isEmpty() || name.isEmpty()) {
        MsgBox(QStringLiteral("Please enter an AccountName, SiteID and a Key first!"), vbCritical,
               QStringLiteral("Error"));
        return;
    }
    SaveNewAccount(CardAccountTable::MerchantWARE, Combo1, name,
                   {{QStringLiteral("AccountName"), name},
                    {QStringLiteral("SiteID"), Text1->text()},
                    {QStringLiteral("Key"), key},
                    {QStringLiteral("ForcedDuplicates"), Check1->isChecked()}},
                   QStringLiteral("This Account Name is already saved!\r\n"
                                  "If you need to change its SiteID or Key, simply remove it and add it again with a "
                                  "correct SiteID or Key."));
}

// Empties the boxes only: the saved accounts, the amount and the invoice number stay.
void MerchantWare::Command2_Click() {
    Check1->setChecked(false);
    Combo1->setEditText(QString());
    Text1->clear();
    Text2->clear();
}

void MerchantWare::Command18_Click() {
    RemoveShownAccount(CardAccountTable::MerchantWARE, Combo1,
                       {{QStringLiteral("SiteID"), Text1}, {QStringLiteral("Key"), Text2}});
}

// ---- the payment ----------------------------------------------------------------

void MerchantWare::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    MerchantWareSale sale;
    sale.name = Combo1->currentText().trimmed();
    sale.siteId = Text1->text().trimmed();
    sale.key = Text2->text().trimmed();
    // The box shows a grouped amount, such as "1,234.50"; the processor gets "1234.50".
    sale.amount = ProcessorAmount(TextAmount->text());
    sale.orderNumber = Text3->text().trimmed();
    sale.clerk = CurrentEmployeeNumber.trimmed();
    sale.business = ShownCompanyName().trimmed();
    sale.forceDuplicate = Check1->isChecked();
    // Cleared so that a result of an earlier try cannot be taken for this one.
    for (Ctl<QLabel>* result : {&lblResult, &lblRefID, &lblAuthCode, &lblLast4Digits}) result->get()->clear();

    // Only prepared here; the checks that follow decide whether it is loaded.
    QWebEngineHttpRequest request(MerchantWareTransportPage(), QWebEngineHttpRequest::Post);
    request.setHeader(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setPostData(MerchantWarePostData(sale));

    if (const QString problem = MerchantWareServerProblem(); !problem.isEmpty()) {
        MsgBox(problem, vbCritical, QStringLiteral("Error"));
        return;
    }
    // Text that is not a plain number counts as 0 here and is judged like a zero amount.
    if (!CardAmountAboveZero(ProcessorAmountValue(sale.amount).value_or(0), kTitle)) return;
    if (BrowserOffline()) {
        MsgBox(QStringLiteral("You must have an active internet connection to process Credit Cards with MerchantWare!"),
               vbCritical, QStringLiteral("Error"));
        return;
    }
    // The browser engine would end the program where it cannot start.
    if (const QString refusal = WebPagesRefusal(); !refusal.isEmpty()) {
        MsgBox(QStringLiteral("The card processor's page cannot be shown here: no card was charged. ") + refusal,
               vbCritical, QStringLiteral("Error"));
        return;
    }
    // The view must exist before ShowDetails(false), which only shows a view that has been made
    // already.
    QWebEngineView* view = Browser();
    ShowDetails(false);
    // The pages load while the register goes on serving events; the outcome
    // comes as the result page's address.
    view->load(request);
}

// Called for every page that finishes in the view, so it has to tell the result page from the rest
// by the start of its address.
void MerchantWare::Wb_DocumentComplete(const QString& address) {
    // The processor's own pages (card entry and the like) are left to the cashier.
    if (!address.trimmed().startsWith(MerchantWareResultPrefix(), Qt::CaseSensitive)) return;
    const MerchantWareResult r = ParseMerchantWareResult(address);
    lblResult->setText(r.result);
    lblRefID->setText(r.reference);
    lblAuthCode->setText(r.authorization);
    // Hides the browser before the message boxes below, and leaves the account boxes ready if the
    // payment did not go through.
    ShowDetails(true);
    // The same conversion as in ImgCom2_Click on a read-only box, so this is the amount that was
    // posted.
    const double sent = ProcessorAmountValue(ProcessorAmount(TextAmount->text())).value_or(0);
    const QString lastFour = r.card.right(4);
    const CardApproval approval{.processor = QStringLiteral("MerchantWARE"),
                                .card = QStringLiteral("****") + lastFour,
                                .approval = r.authorization,
                                .reference = r.reference,
                                .amount = r.amount,
                                .invoice = Text3->text().trimmed()};
    QString problem = QStringLiteral("Result Code: ") + r.result;
    std::optional<CardApproval> recorded;
    if (r.Approved()) {
        // An approved result code alone is not enough: the authorization and the returned amount
        // are checked against the amount sent, and only an empty answer lets the card pay for the
        // sale.
        const QString missing = ApprovalProblem(r.authorization, r.amount, sent);
        if (missing.isEmpty()) return TakeApproved(r, approval);
        problem += QStringLiteral(", but ") + missing + QLatin1Char('.');
        // The card may have been charged although the approval is not accepted, so whatever the
        // processor gave, a code or an amount, is recorded for voiding. With neither there is
        // nothing to record.
        if (!r.authorization.isEmpty() || r.amount) {
            RecordCardApproval(approval, problem + QStringLiteral(" Not taken as the payment: void it with the card "
                                                                  "processor."));
            recorded = approval;
        }
    }
    // The screen stays for another try, Change Processor or Cancel.
    MsgBox(NotPaidMessage(problem, sent, false, recorded), vbCritical, QStringLiteral("Error"));
}

// Reached only for an approval without a problem. The cashier confirms the codes first, because
// the hand-on unloads this screen; it therefore has to stay the last step.
void MerchantWare::TakeApproved(const MerchantWareResult& r, const CardApproval& approval) {
    const QString lastFour = r.card.right(4);
    lblLast4Digits->setText(lastFour);
    MsgBox(QStringLiteral("Authorization Code: ") + r.authorization + QStringLiteral("\r\nReference Number: ") +
               r.reference,
           vbNoIcon, r.result);
    // For card 1234, authorization A1 and reference 77 the single text is "CC:****1234 AuthCode:A1
    // RefNum:77" and the split part is "CC:1234 AuthCode:A1 ". The closing space keeps the part
    // apart from the earlier ones that SplitPaymentText puts behind it.
    HandOnApprovedCard(*this,
                       QStringLiteral("CC:****") + lastFour + QStringLiteral(" AuthCode:") + r.authorization +
                           QStringLiteral(" RefNum:") + r.reference,
                       QStringLiteral("CC:") + lastFour + QStringLiteral(" AuthCode:") + r.authorization +
                           QLatin1Char(' '),
                       approval);
}

void MerchantWare::ImgCom11_Click() {
    PressButtonPause(ImgCom11, ClkImgCom11);
    // Parts of a split payment approved so far stay noted, so the next part can go through another
    // processor.
    ChangeProcessor(*this);
}

void MerchantWare::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    // When the cashier declines to give up charged split parts, this returns with the screen still
    // open.
    CancelCardPayment();
}

}  // namespace qv
