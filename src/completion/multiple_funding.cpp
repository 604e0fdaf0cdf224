/*
 * Splits an amount due over up to three parts, cash, card and check, and completes the sale once
 * they cover it. Each change of an amount updates the balance; Submit writes the parts into
 * PaymentText and PaymentSplit and flags the card parts as pending. DispatchCardPayments then
 * hands over one pending card per call, so it has to be called again after each card until none is
 * left and the sale is stored. The pending flags are shared variables, while charged_ and
 * chargingRow_ remember what was already paid, so that a repeated Submit does not charge it again.
 */
#include "completion/multiple_funding.h"

#include <QLineEdit>

#include "cards/card_payments.h"
#include "cards/card_steps.h"
#include "completion/sale_completion.h"
#include "ui/controls.h"
#include "ui/decimal.h"
#include "ui/dialog_results.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "dialogs/input_boxes.h"
#include "ui/msgbox.h"
#include "ui/regional.h"
#include "ui/caption_fitting.h"
#include "ui/phrases.h"
#include "mainscreen/main_screen.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");
constexpr int kRowTops[3] = {960, 1560, 2160};

ClickLabel* MakeRowCaption(QWidget* parent, const QString& text, int top) {
    ClickLabel* l = MakeLabel(parent, text, 0, top, 2295, 315, ScreenFont(kTahoma, 9.75, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLineEdit* MakeAmountBox(QWidget* parent, int top) {
    auto* box = new QLineEdit(QStringLiteral("0.00"), parent);
    Place(box, 2760, top, 1455, 315);
    box->setFont(ScreenFont(kTahoma, 9.75, true));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetBackColor(box, VbColor(0x00C0C0C0));
    SetForeColor(box, Qt::black);
    // Disabled boxes stay legible.
    QPalette p = box->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Base, VbColor(0x00C0C0C0));
    box->setPalette(p);
    box->setEnabled(false);
    MakeKeyboardTargets({box});
    return box;
}

// An amount box's value, rounded to money as its part is charged; text that
// is not a number counts as 0.
double BoxValue(const QLineEdit* box) { return MoneyAmount(box->text()); }

QString Amount(const QLineEdit* box) { return FormatMoneyGrouped(BoxValue(box)); }

// The parts' sum, rounded once.
double PartsTotal(const QLineEdit* a, const QLineEdit* b, const QLineEdit* c) {
    return (Decimal(BoxValue(a)) + Decimal(BoxValue(b)) + Decimal(BoxValue(c))).Money();
}

// a - b, each as shown.
double Difference(double a, double b) { return (Decimal(a) - Decimal(b)).Money(); }

QString TenderTitle() { return Tr(QStringLiteral("Tender"), QStringLiteral("TtoTh.Tender")); }

// Adds one part to the split-payment text, with ";" before all but the first.
void AddPart(const QString& tag, const QString& amount) {
    // A sale of 10.00 in cash and 5.95 by card becomes "Cash=10.00;CC=5.95".
    if (!PaymentSplit.trimmed().isEmpty()) PaymentSplit += QLatin1Char(';');
    PaymentSplit += tag + amount;
}

// Rows count from 1 to 3, as in the whole screen. The flag is raised by Submit, and
// DispatchCardPayments takes its clearing as the sign that the part was charged.
bool* PendingFlag(int row) {
    static bool* const flags[3] = {&PendingCardPayment1, &PendingCardPayment2, &PendingCardPayment3};
    return flags[row - 1];
}

}  // namespace

void Form50::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, VbColor(0x00F4ECE5));
    w->setWindowTitle(QStringLiteral("Multiple Funding"));
    const QFont bold = ScreenFont(kTahoma, 9.75, true);

    Label5 = MakeLabel(w, QStringLiteral("Please collect the following amount:"), 60, 180, 4080, 315, bold);
    Label6 = MakeLabel(w, QString(), 4140, 180, 1275, 315, ScreenFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    const QString texts[3] = {QStringLiteral("Cash Amount"), QStringLiteral("Charge Amount"),
                              QStringLiteral("Check Amount")};
    for (int row = 1; row <= 3; ++row) {
        // The Row refers to the screen's own members, so assigning through it fills Label1 to
        // Label3, the tick pictures and Text1 to Text3.
        const Row r = RowControls(row);
        const int top = kRowTops[row - 1];
        r.caption = MakeRowCaption(w, texts[row - 1], top);
        PictureToggle check = MakePictureCheckBox(w, 2400, top - 15, 420, 345);
        r.ticked = check.on;
        r.unticked = check.off;
        check.SetValue(false);
        // Two pictures make one check box: a click on the empty one ticks the row, a click on the
        // ticked one unticks it.
        OnClick(check.off, [this, row] { TickRow(row); });
        OnClick(check.on, [this, row] { UntickRow(row); });
        r.amount = MakeAmountBox(w, top);
        OnChange(r.amount, [this] { UpdateTenderBalance(); });
    }

    Label4 = MakeLabel(w, QStringLiteral("TOTAL"), 0, 2700, 2295, 315, bold);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* total = new QLineEdit(QStringLiteral("0.00"), w);
    Place(total, 2760, 2700, 1455, 315);
    total->setFont(bold);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setFrame(false);
    total->setEnabled(false);
    QPalette p = total->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Base, VbColor(0x00F4ECE5));
    total->setPalette(p);
    MakeKeyboardTargets({total});
    Text4 = total;

    Label7 = MakeLabel(w, QStringLiteral("You are $"), 120, 3240, 1215, 315, bold);
    Label8 = MakeLabel(w, QStringLiteral("Short!"), 1335, 3240, 2880, 315, bold);

    MakeCaptionedButton(w, {4320, 600}, QStringLiteral("Cancel"), ImgCom1, ClkImgCom1, Label23,
                        [this] { ImgCom1_Click(); });
    MakeCaptionedButton(w, {4320, 1560}, QStringLiteral(" Multiple Cards"), ImgCom4, ClkImgCom4, Label39,
                        [this] { ImgCom4_Click(); }, 375);
    MakeCaptionedButton(w, {4320, 2760}, QStringLiteral("Submit"), ImgCom7, ClkImgCom7, Label37,
                        [this] { ImgCom7_Click(); });
}

void Form50::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    // A new split starts with nothing charged. A mark left from an earlier one would make Submit
    // skip that row's card while still listing its amount as paid.
    PendingCardPayment1 = PendingCardPayment2 = PendingCardPayment3 = false;
    for (bool& c : charged_) c = false;
    chargingRow_ = 0;
    paymentAdded_.clear();
    if (DecimalPlaces == 3) {
        // Written before the amount due is known: the balance stays "Short!".
        for (QLineEdit* box : {Text1.get(), Text2.get(), Text3.get(), Text4.get()}) {
            // With signals on, the change would run UpdateTenderBalance while Label6 is still
            // empty. Due and total would both be 0, count as settled, and all rows would be locked
            // before anything was typed.
            const QSignalBlocker quiet(box);
            box->setText(QStringLiteral("0.000"));
        }
    }
}

void Form50::TranslateCaptions() {
    Label5->setText(Phrase(QStringLiteral("PtoPl_G.PCTF")) + QStringLiteral(":"));
    Label1->setText(Phrase(QStringLiteral("C.CashAmount")));
    Label2->setText(Phrase(QStringLiteral("C.ChargeAmount")));
    Label3->setText(Phrase(QStringLiteral("C.CheckAmount")));
    Label4->setText(Phrase(QStringLiteral("TitoT.total")));
    Label7->setText(Phrase(QStringLiteral("UtoZ.YA")));
    Label8->setText(Phrase(QStringLiteral("S.Short")));
    Label23->setText(Phrase(QStringLiteral("C.Cancel")));
    Label39->setText(Phrase(QStringLiteral("KtoN.MultipleCards")));
    Label37->setText(Phrase(QStringLiteral("S.Submit")));
    for (QLabel* l : {Label5.get(), Label1.get(), Label2.get(), Label3.get(), Label4.get(), Label7.get(), Label8.get(),
                      Label23.get(), Label39.get(), Label37.get()})
        FitCaption(l);
}

// Any row other than 1 or 2 yields the third, so callers must stay within 1 to 3.
Form50::Row Form50::RowControls(int row) {
    switch (row) {
        case 1:
            return {Label1, ImgChk1, ImgUnChk1, Text1};
        case 2:
            return {Label2, ImgChk2, ImgUnChk2, Text2};
        default:
            return {Label3, ImgChk3, ImgUnChk3, Text3};
    }
}

QLineEdit* Form50::AmountBox(int row) { return RowControls(row).amount; }

// The visible picture is the only record of the tick. isHidden() asks about the picture itself, so
// the answer holds even while the screen is not shown.
bool Form50::RowTicked(int row) { return !RowControls(row).ticked->isHidden(); }

// The caption decides how a row is paid: a row captioned like row 2 is a card row. Changing the
// text of one caption alone therefore changes how its amount is collected.
bool Form50::IsCardRow(int row) { return RowControls(row).caption->text().trimmed() == Label2->text().trimmed(); }

void Form50::TickRow(int row) {
    const Row r = RowControls(row);
    r.ticked->show();
    r.unticked->hide();
    r.amount->setEnabled(true);
    r.amount->setText(QStringLiteral("0.00"));
}

void Form50::UntickRow(int row) {
    const Row r = RowControls(row);
    r.unticked->show();
    r.ticked->hide();
    // The sum takes in all three boxes, ticked or not, while Submit lists ticked rows only. The
    // amount must go back to zero here, or it would count towards the total without being
    // collected.
    r.amount->setText(QStringLiteral("0.00"));
    r.amount->setEnabled(false);
}

void Form50::UpdateTenderBalance() {
    // Shown whole in its box, however long: a sum too large to show says
    // "(too large to show)" in full, never the end of it.
    FitBoxText(Text4, FormatMoneyGrouped(PartsTotal(Text1, Text2, Text3)), ScreenFont(kTahoma, 9.75, true));
    // Read back from the box, where a sum too large to show is no number and counts as 0. Submit
    // adds up the parts again for its own checks.
    const double total = BoxValue(Text4);
    const double due = MoneyAmount(Label6->text());
    // Compared in cents: 10.00 + 5.95 makes 15.95 exactly.
    const int balance = CompareMoney(due, total);
    // With 15.95 due, a cash part of 10.00 shows "5.95 Short!"; a card part of 5.95 beside it
    // settles the balance and locks the rows.
    if (balance > 0) {
        SetFittedCaption(Label8, FormatMoneyGrouped(Difference(due, total)) + QStringLiteral(" Short!"));
    } else if (balance < 0) {
        SetFittedCaption(Label8, FormatMoneyGrouped(Difference(total, due)) + QStringLiteral(" OVER !"));
    } else {
        // The parts make the amount due: only Submit and Cancel are left.
        Label7->clear();
        Label8->clear();
        ImgCom7->show();
        Label37->show();
        HideMultipleCards();
        for (int row = 1; row <= 3; ++row) LockRow(row);
    }
}

// The pictures are locked along with the box, since a click on either would set the amount back to
// 0.00, even for a card part already charged.
void Form50::LockRow(int row) {
    const Row r = RowControls(row);
    r.amount->setEnabled(false);
    r.ticked->setEnabled(false);
    r.unticked->setEnabled(false);
}

void Form50::HideMultipleCards() {
    ImgCom4->hide();
    ClkImgCom4->hide();
    Label39->hide();
}

void Form50::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    // Card parts already charged stay charged: the cashier is told, and they
    // are recorded so that they can be given back through the card processor.
    if (!GiveUpApprovedSplitParts()) return;
    Unload();
    ShowMainScreen();
}

void Form50::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    // Taking over the card caption turns rows 1 and 3 into card rows for IsCardRow. Ticks and
    // amounts already entered stay and are now charged to cards.
    Label1->setText(Label2->text());
    Label3->setText(Label2->text());
    HideMultipleCards();
}

void Form50::ImgCom7_Click() {
    PressButtonPause(ImgCom7, ClkImgCom7);
    // The parts must make at least the amount due: a short split payment
    // would store a sale that was never paid in full.
    const double due = MoneyAmount(Label6->text());
    // Both checks come before any payment variable is touched, so a refused Submit leaves the sale
    // as it was.
    const double total = PartsTotal(Text1, Text2, Text3);
    // No part, nor their sum, beyond what an amount of money can be.
    for (const double amount : {BoxValue(Text1), BoxValue(Text2), BoxValue(Text3), total}) {
        if (WithinAmountLimit(amount)) continue;
        MsgBox(AmountLimitMessage(), vbExclamation,
               TenderTitle());
        return;
    }
    // Only a shortfall is refused. Parts above the amount due pass, and their full sum becomes the
    // tendered amount.
    if (CompareMoney(due, total) > 0) {
        MsgBox(QStringLiteral("The parts do not cover the amount due yet: ") + FormatMoneyGrouped(Difference(due, total)) +
                   QStringLiteral(" short."),
               vbExclamation, TenderTitle());
        return;
    }

    // A Submit that comes again (after a cancelled prompt or card) starts from
    // the payment text as it was before the last Submit.
    if (!paymentAdded_.isEmpty() && PaymentText.endsWith(paymentAdded_)) PaymentText.chop(paymentAdded_.size());
    const qsizetype before = PaymentText.size();
    // Rebuilt in full each time, including card parts charged earlier: those are not flagged again
    // but must still be listed.
    PaymentSplit.clear();
    const bool english = LanguageIsEnglish();
    const auto markPending = [this](int row) {
        // A part charged already is never charged again.
        if (!charged_[row - 1]) *PendingFlag(row) = true;
    };

    // Cash and check are dealt with before any card is contacted, so cancelling the check number
    // stops the Submit before it charges anything.
    if (RowTicked(1)) {
        if (IsCardRow(1)) {
            markPending(1);
            AddPart(QStringLiteral("CC="), Amount(Text1));
        } else {
            PaymentText += QStringLiteral("Cash ");
            MsgBox((english ? QStringLiteral("Please collect: ")
                            : Phrase(QStringLiteral("PtoPl_G.PleaseCollect")) + QStringLiteral(": ")) +
                       Amount(Text1),
                   vbInformation, TenderTitle());
            AddPart(QStringLiteral("Cash="), Amount(Text1));
        }
    }
    if (RowTicked(3)) {
        if (IsCardRow(3)) {
            markPending(3);
            AddPart(QStringLiteral("CC="), Amount(Text3));
        } else {
            MsgBox((english ? QStringLiteral("Please collect a check with the amount of: ")
                            : Phrase(QStringLiteral("PtoPl_G.PCAC")) + QStringLiteral(": ")) +
                       Amount(Text3),
                   vbInformation, TenderTitle());
            const QString check = TextInputBox(Tr(QStringLiteral("Please input the check number used in this purchase: "),
                                                  QStringLiteral("Pl_ItoPl.PITCN"), QStringLiteral(": ")),
                                               QString());
            PaymentText += QStringLiteral("Chk#: ") + check + QStringLiteral(" ");
            AddPart(QStringLiteral("Chk="), Amount(Text3));
        }
    }
    // Noted before the cancel test below, so that the next Submit can take the text back even when
    // this one is given up.
    paymentAdded_ = PaymentText.mid(before);
    if (InputBoxCancelled) {
        const QString text = Tr(QStringLiteral("Operation Canceled!"), QStringLiteral("O.OCanceled"), QStringLiteral("!"));
        MsgBox(text, vbCritical, text);
        // The flag is shared and tested on each Submit. Left set, it could cancel a later one that
        // asks for no check number.
        InputBoxCancelled = false;
        return;
    }
    // Row 2 is a card row in any case, and its part comes last: 10.00 cash, 5.00 by check and 5.95
    // by card give "Cash=10.00;Chk=5.00;CC=5.95".
    if (RowTicked(2)) {
        markPending(2);
        AddPart(QStringLiteral("CC="), Amount(Text2));
    }
    DispatchCardPayments();
}

// A variable rather than a direct call, so another way of charging can be put in its place. It
// receives the amount as formatted text.
std::function<void(const QString& amount)> ChargeCardPart = ChargeSplitCardPart;

// With rows 1 and 2 pending, the first call hands over row 1 and returns. Once that flag is clear,
// the next call marks row 1 as charged, locks it and hands over row 2. A flag still set means the
// card did not go through, and the same row is handed over again.
void DispatchCardPayments() {
    Form50& split = screen<Form50>();
    // The row handed to the processor last is charged once its flag is clear.
    if (split.chargingRow_ != 0 && !*PendingFlag(split.chargingRow_)) {
        split.charged_[split.chargingRow_ - 1] = true;
        split.LockRow(split.chargingRow_);
        split.chargingRow_ = 0;
    }
    for (int row = 1; row <= 3; ++row) {
        if (!*PendingFlag(row)) continue;
        // Noted before the charge starts, so that the row is known if charging leads back into
        // this function before it returns.
        split.chargingRow_ = row;
        ChargeCardPart(Amount(split.AmountBox(row)));
        return;
    }
    // Reached when no card is pending, also for a split without cards. With 15.95 due and parts of
    // 20.00, the tendered amount is 20.00; it must be set before the sale is completed below.
    TenderedAmount = BoxValue(split.Text4);
    // A sale that could not be stored keeps its split payment open: Submit
    // again stores it without charging its card parts a second time.
    if (ResolveSaleCustomer(Tr(QStringLiteral("Transaction done!"), QStringLiteral("TitoT.TDone"), QStringLiteral("!"))))
        split.Unload();
}

}  // namespace qv
