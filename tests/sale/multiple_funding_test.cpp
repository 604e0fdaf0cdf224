// Multiple Funding: the running balance and its lock, Submit's messages and
// parts, the card parts handed on one by one, and the stored split sale.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

#include "cards/card_approvals.h"
#include "cards/card_payments.h"
#include "cards/card_steps.h"
#include "cards/processor_choice.h"
#include "completion/multiple_funding.h"
#include "tender_fixture.h"
#include "support/modal_answers.h"
#include "mainscreen/form1.h"
#include "ui/click_label.h"
#include "ui/msgbox_recorder.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

class MultipleFundingTest : public test::TenderTest {
protected:
    void SetUp() override {
        TenderTest::SetUp();
        ChargeCardPart = [this](const QString& amount) { charges << amount; };
    }
    void TearDown() override {
        ChargeCardPart = ChargeSplitCardPart;
        TenderTest::TearDown();
    }

    // The card parts handed to the card processor, in order.
    QStringList charges;

    static Form50& S() { return screen<Form50>(); }

    // Rings up the 25.00 ticket and opens the split screen with TENDER.
    void OpenSplit() {
        RingTicket();
        Select(4);
        ClearRecordedMsgBoxes();
        F().ImgCom4_Click();
        ASSERT_TRUE(S().IsLoaded());
    }
    static void Type(int row, const QString& amount) {
        S().TickRow(row);
        S().AmountBox(row)->setText(amount);
    }
    static bool Locked() { return !S().Text1->isEnabled() && !S().Text2->isEnabled() && !S().Text3->isEnabled(); }
    static QString StoredSplit() {
        auto t = OpenInvoice();
        return t.db().SelectValue("SELECT MultiPayAmnts FROM Invoice ORDER BY rowid DESC LIMIT 1").toString();
    }
};

TEST_F(MultipleFundingTest, TenderOpensTheScreenWithTheAmountDue) {
    SetSetupCounter("invnum", 10);
    OpenSplit();
    EXPECT_TRUE(S().Visible());
    EXPECT_EQ(S().Label6->text(), "25.00");
    EXPECT_EQ(S().Label8->text(), "25.00 Short!");
    EXPECT_EQ(PaymentText, "Multiple: ");
    EXPECT_EQ(SaleInvoiceNumber, "11");
    EXPECT_TRUE(Messages().isEmpty());
    // TENDER again while the split is open brings it forward; no second number.
    F().ImgCom4_Click();
    EXPECT_EQ(SetupCounter("invnum"), 11);
    EXPECT_TRUE(Invoices().isEmpty());
}

TEST_F(MultipleFundingTest, TheBalanceFollowsTheAmountsAndLocksWhenTheyMatch) {
    const struct {
        const char* name;
        QList<QPair<int, QString>> amounts;
        QString total, balance;
        bool locked;
    } cases[] = {
        {"one part short", {{1, "10"}}, "10.00", "15.00 Short!", false},
        {"over", {{1, "10"}, {3, "20"}}, "30.00", "5.00 OVER !", false},
        {"not a number counts as 0", {{1, "ten"}, {2, "5"}}, "5.00", "20.00 Short!", false},
        {"exact", {{1, "10"}, {2, "15"}}, "25.00", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSplit();
        for (const auto& [row, amount] : c.amounts) Type(row, amount);
        EXPECT_EQ(S().Text4->text(), c.total);
        EXPECT_EQ(S().Label8->text(), c.balance);
        EXPECT_EQ(Locked(), c.locked);
        EXPECT_EQ(S().ImgCom4->isHidden(), c.locked);
        S().ImgCom1_Click();  // Cancel: the ticket stays
        EXPECT_FALSE(S().IsLoaded());
        EXPECT_EQ(Lines().size(), 2);
        F().ImgCom3_Click();
    }
}

TEST_F(MultipleFundingTest, UntickingClearsTheRowAndThreeDecimalsStartAtZero) {
    OpenSplit();
    Type(1, "10");
    S().UntickRow(1);
    EXPECT_EQ(S().Text1->text(), "0.00");
    EXPECT_FALSE(S().Text1->isEnabled());
    EXPECT_EQ(S().Label8->text(), "25.00 Short!");
    S().ImgCom1_Click();

    DecimalPlaces = 3;
    S().Load();
    EXPECT_EQ(S().Text1->text(), "0.000");
    EXPECT_EQ(S().Text4->text(), "0.000");
    S().TickRow(2);
    EXPECT_EQ(S().Text2->text(), "0.00");  // ticking writes two decimals
    S().Unload();
    DecimalPlaces = 2;
}

TEST_F(MultipleFundingTest, CashAndCheckAreCollectedAndTheSaleStoredWithItsParts) {
    OpenSplit();
    Type(1, "10");
    Type(3, "15");
    Answer({"4711"});
    S().ImgCom7_Click();
    EXPECT_EQ(Messages(), (QStringList{"Tender: Please collect: 10.00",
                                       "Tender: Please collect a check with the amount of: 15.00",
                                       "Thank you!: Transaction done!"}));
    EXPECT_EQ(prompts, QStringList{"Please input the check number used in this purchase: "});
    EXPECT_TRUE(charges.isEmpty());
    EXPECT_FALSE(S().IsLoaded());
    ASSERT_EQ(Invoices().size(), 1);
    EXPECT_EQ(Invoices()[0].payment, "Multiple: Cash Chk#: 4711 ");
    EXPECT_EQ(StoredSplit(), "Cash=10.00;Chk=15.00");
    EXPECT_TRUE(Lines().isEmpty());
    // The next sale, paid in cash, has no split.
    RingTicket();
    Select(1);
    Answer({"25"});
    F().ImgCom4_Click();
    EXPECT_TRUE(Invoices().last().multiNull);
}

TEST_F(MultipleFundingTest, SubmitRefusesPartsThatDoNotCoverTheAmountDue) {
    OpenSplit();
    Type(1, "10");
    S().ImgCom7_Click();
    EXPECT_EQ(Messages(), QStringList{"Tender: The parts do not cover the amount due yet: 15.00 short."});
    EXPECT_EQ(PaymentText, "Multiple: ");
    EXPECT_TRUE(S().IsLoaded());
    EXPECT_TRUE(Invoices().isEmpty());
    // A part, or the parts together, beyond what an amount can be: no part
    // is taken.
    for (const char* part : {"1e300", "999999999999.99"}) {
        SCOPED_TRACE(part);
        Type(2, part);
        ClearRecordedMsgBoxes();
        S().ImgCom7_Click();
        EXPECT_EQ(Messages(), QStringList{"Tender: Please enter an amount below 1,000,000,000,000!"});
        EXPECT_TRUE(charges.isEmpty());
        EXPECT_TRUE(Invoices().isEmpty());
    }
    // Over is taken: the cash row gives change.
    Type(2, "20");
    ClearRecordedMsgBoxes();
    S().ImgCom7_Click();
    EXPECT_EQ(charges, QStringList{"20.00"});
}

TEST_F(MultipleFundingTest, ACancelledCheckNumberLeavesTheScreenOpenAndASecondSubmitAddsNothingTwice) {
    OpenSplit();
    Type(1, "5");
    Type(2, "10");
    Type(3, "10");
    Answer({test::kCancel});
    S().ImgCom7_Click();
    EXPECT_EQ(Messages().last(), "Operation Canceled!: Operation Canceled!");
    EXPECT_FALSE(PendingCardPayment2);  // the card row is not reached
    EXPECT_TRUE(charges.isEmpty());
    EXPECT_EQ(PaymentSplit, "Cash=5.00;Chk=10.00");
    EXPECT_TRUE(S().IsLoaded());

    Answer({"88"});
    S().ImgCom7_Click();
    EXPECT_EQ(PaymentText, "Multiple: Cash Chk#: 88 ");
    EXPECT_EQ(PaymentSplit, "Cash=5.00;Chk=10.00;CC=10.00");
    EXPECT_EQ(charges, QStringList{"10.00"});
}

TEST_F(MultipleFundingTest, CardPartsAreChargedInRowOrderAndNeverTwice) {
    OpenSplit();
    S().ImgCom4_Click();  // Multiple Cards
    EXPECT_EQ(S().Label1->text(), "Charge Amount");
    EXPECT_TRUE(S().IsCardRow(1) && S().IsCardRow(3));
    EXPECT_TRUE(S().ImgCom4->isHidden());
    Type(1, "5");
    Type(2, "8");
    Type(3, "12");
    S().ImgCom7_Click();
    EXPECT_EQ(PaymentSplit, "CC=5.00;CC=12.00;CC=8.00");
    EXPECT_TRUE(PendingCardPayment1 && PendingCardPayment2 && PendingCardPayment3);
    EXPECT_EQ(charges, QStringList{"5.00"});
    EXPECT_TRUE(Messages().isEmpty());  // no collect message, no check prompt

    // The processor approves row 1; row 2 is then cancelled at the card.
    PendingCardPayment1 = false;
    DispatchCardPayments();
    EXPECT_EQ(charges, (QStringList{"5.00", "8.00"}));
    EXPECT_TRUE(S().RowCharged(1));

    // Submit again: row 1 is not charged a second time.
    S().ImgCom7_Click();
    EXPECT_FALSE(PendingCardPayment1);
    EXPECT_EQ(charges, (QStringList{"5.00", "8.00", "8.00"}));
    PendingCardPayment2 = false;
    DispatchCardPayments();
    PendingCardPayment3 = false;
    DispatchCardPayments();
    EXPECT_EQ(charges, (QStringList{"5.00", "8.00", "8.00", "12.00"}));
    EXPECT_EQ(Messages().last(), "Thank you!: Transaction done!");
    EXPECT_DOUBLE_EQ(TenderedAmount, 0);  // used by the receipt, then cleared with the ticket
    ASSERT_EQ(Invoices().size(), 1);
    EXPECT_EQ(StoredSplit(), "CC=5.00;CC=12.00;CC=8.00");
    EXPECT_FALSE(S().IsLoaded());
}

TEST_F(MultipleFundingTest, CancelAfterAChargedCardPartWarnsFirst) {
    OpenSplit();
    S().ImgCom4_Click();
    Type(1, "10");
    Type(2, "15");
    S().ImgCom7_Click();
    // Row 1 approved, handed on as a card screen does; row 2 then cancelled at the card.
    SetSplitPartAmount("10.00");
    HandOnApprovedCard(screen<Form67>(), QString(), "CC:1111 ",
                       {.processor = "X-Charge", .card = "****1111", .approval = "A1"});
    ASSERT_EQ(charges, (QStringList{"10.00", "15.00"}));
    ASSERT_TRUE(S().RowCharged(1));
    for (const bool leave : {false, true}) {
        QString question;
        test::AnswerYesNo(leave, &question);
        S().ImgCom1_Click();
        EXPECT_TRUE(question.contains("10.00")) << question.toStdString();
        EXPECT_EQ(S().IsLoaded(), !leave);
    }
    EXPECT_EQ(Lines().size(), 2);
    EXPECT_TRUE(Invoices().isEmpty());
}

// Every amount from 1.00 to 200.00 split into parts that add up to it
// exactly (by turns a whole part and the rest, as 10.00 + 5.95 makes 15.95,
// and two parts with cents) makes a total equal to the amount due, locks
// the screen and is taken by Submit: never "0.00 Short!".
TEST_F(MultipleFundingTest, EveryExactSplitWithCentsIsTaken) {
    OpenSplit();
    QStringList refused;
    for (int due = 100; due <= 20000; ++due) {
        const int cash = due % 2 ? due * 37 / 100 : due / 200 * 100;
        const QString dueText = FormatMoney(due / 100.0), cashText = FormatMoney(cash / 100.0),
                      cardText = FormatMoney((due - cash) / 100.0);
        S().UntickRow(1);
        S().UntickRow(2);
        S().Label6->setText(dueText);
        Type(1, cashText);
        Type(2, cardText);
        const qsizetype charged = charges.size();
        ClearRecordedMsgBoxes();
        S().ImgCom7_Click();
        const bool taken = S().Text4->text() == dueText && S().Label8->text().isEmpty() && Locked() &&
                           Messages() == QStringList{"Tender: Please collect: " + cashText} &&
                           charges.size() == charged + 1 && charges.last() == cardText;
        if (!taken) refused << cashText + " + " + cardText + " = " + dueText + " (" + S().Label8->text() + ")";
    }
    EXPECT_TRUE(refused.isEmpty()) << refused.size() << " refused, first: "
                                   << refused.mid(0, 5).join("; ").toStdString();
}

// A part that is no number counts as 0, "inf" and "nan" included; a part
// of a large amount keeps its cents.
TEST_F(MultipleFundingTest, PartsAreReadAsFiniteAmountsToTheCent) {
    OpenSplit();
    for (const char* text : {"inf", "nan", "-inf", "1e309"}) {
        SCOPED_TRACE(text);
        Type(1, text);
        Type(2, "5");
        EXPECT_EQ(S().Text4->text(), "5.00");
        EXPECT_EQ(S().Label8->text(), "20.00 Short!");
        S().UntickRow(1);
        S().UntickRow(2);
    }
    S().Label6->setText("123456.78");
    Type(1, "100000.01");
    Type(2, "23456.77");
    EXPECT_EQ(S().Text4->text(), "123,456.78");
    EXPECT_TRUE(Locked());
    S().ImgCom7_Click();
    // The parts as the boxes show them, grouped; the processor is handed the
    // plain form.
    EXPECT_EQ(charges, QStringList{"23,456.77"});
    EXPECT_EQ(PaymentSplit, "Cash=100,000.01;CC=23,456.77");
}

// The TOTAL box shows its whole text, also the widest: a sum too large to
// show says so in full rather than "large to show)".
TEST_F(MultipleFundingTest, TheTotalIsShownWholeInItsBox) {
    OpenSplit();
    QLineEdit* box = S().Text4;
    const QFont design = box->font();
    for (const auto& [typed, shown] : {std::pair{"1e300", "(too large to show)"}, std::pair{"5", "5.00"},
                                       std::pair{"999999999999.99", "999,999,999,999.99"}}) {
        SCOPED_TRACE(typed);
        Type(1, typed);
        EXPECT_EQ(box->text(), shown);
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()), box->width() - 2 * frame - 2 * 2);
        S().UntickRow(1);
    }
    // A total that fits keeps the screen's font.
    Type(1, "5");
    EXPECT_EQ(box->font().pixelSize(), design.pixelSize());
}

}  // namespace
}  // namespace qv
