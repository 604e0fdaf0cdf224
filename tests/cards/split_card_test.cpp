// Card parts of a split payment: one card screen per part, each approval put
// in front of the payment text, and a part approved before never forgotten
// when a later one is cancelled.

#include "card_fixture.h"
#include "cards/card_steps.h"
#include "completion/multiple_funding.h"
#include "dialogs/input_boxes.h"
#include "mainscreen/form1.h"
#include "ui/click_label.h"
#include "ui/reset_globals.h"
#include "ui/sale_in_progress.h"

namespace qv {
namespace {

// Drives the split-payment screen with two card parts and checks the charges sent, the payment and
// split texts of the invoice, and the approvals recorded when a split is given up. Handlers for
// the card screens are queued first; submitting the split then opens one card screen per part, and
// the queued handlers answer them in order. X-Charge parts run the helper program, while processor
// "none" takes typed digits through an input box. The last test needs no screen: it checks the
// text helper and the pending-row flags directly.
class SplitCardTest : public test::CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        UseProcessor("X-Charge");
        AddXChargeAccount("clerk1", SealCardSecret("pw"), "M100", HELPER_xcharge_standin);
        SetPauseScale(0.1);
        RingTicket();
    }
    // The next X-Charge screen charges with the stand-in's card `card`.
    void ApproveWith(const char* card, QStringList* amounts) {
        // The list is captured as a pointer and filled when the screen opens, so it must outlive
        // the submit that follows.
        WhenXCharge([card, amounts](XCHARGE& x) {
            *amounts << x.TextAmount->text();
            // Set inside the handler, not when it is queued: with two handlers waiting, the second
            // card would otherwise overwrite the first before either part is charged.
            qputenv("QV_STANDIN_CARD", card);
            x.ImgCom7_Click();
        });
    }
};

// The parts are charged in the order 10.00, then 15.00, but the payment text reads newest first:
// 1111 is put in, then 4242 goes in front of it.
TEST_F(SplitCardTest, EachCardPartIsChargedAndGoesInFront) {
    QStringList amounts;
    ApproveWith("XXXXXXXXXXXX1111", &amounts);
    ApproveWith("XXXXXXXXXXXX4242", &amounts);
    SubmitTwoCards();
    EXPECT_EQ(amounts, (QStringList{"10.00", "15.00"}));
    EXPECT_EQ(Starts().size(), 2);
    EXPECT_TRUE(Starts()[0].contains("/AMOUNT:10.00"));
    EXPECT_TRUE(Starts()[1].contains("/AMOUNT:15.00"));
    ASSERT_EQ(Invoices().size(), 1);
    EXPECT_EQ(Invoices().first().payment, "Multiple: CC:4242 CC:1111 ");
    EXPECT_EQ(Invoices().first().split, "CC=10.00;CC=15.00");
    // A pending flag still set here would mean that a part was submitted but never settled.
    EXPECT_FALSE(PendingCardPayment1 || PendingCardPayment2 || PendingCardPayment3);
    EXPECT_FALSE(screen<Form50>().IsLoaded());
}

TEST_F(SplitCardTest, CancellingALaterPartNamesThePartsApprovedBefore) {
    const struct {
        const char* answer;
        bool cancelled;
    } cases[] = {{"vbNo", false}, {"vbYes", true}};
    // The order of the cases matters: "No" ends in an invoice and records nothing, so the list of
    // recorded approvals is still empty when "Yes" adds its one entry.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Taken per case, since the invoice of the "No" case is still there in the "Yes" case.
        const qsizetype invoicesBefore = Invoices().size();
        QStringList amounts;
        ApproveWith("XXXXXXXXXXXX1111", &amounts);
        AnswerQuestion(c.answer);
        WhenXCharge([&](XCHARGE& x) {
            x.ImgCom1_Click();  // Cancel the second part
            EXPECT_EQ(x.IsLoaded(), !c.cancelled);
            if (x.IsLoaded()) {
                qputenv("QV_STANDIN_CARD", "XXXXXXXXXXXX4242");
                x.ImgCom7_Click();  // the cashier charges the part after all
            }
        });
        SubmitTwoCards();
        // One question for two parts: the first part was approved without asking, and pressing the
        // charge button after "No" asks nothing more.
        ASSERT_EQ(questions.size(), 1);
        EXPECT_EQ(questions.first(),
                  "Card parts of this sale are charged already:\r\n****1111 Approval:004217 (10.00)"
                  "\r\nThey stay charged: if the sale is not finished, they are noted in the card approvals and "
                  "must be refunded through the card processor. Cancel the split payment anyway?");
        questions.clear();
        if (c.cancelled) {
            EXPECT_EQ(Invoices().size(), invoicesBefore);
            EXPECT_EQ(PaymentSplit, "");
            EXPECT_FALSE(screen<Form50>().IsLoaded());
            // Giving up the split leaves the ticket itself as it was, with its two lines.
            EXPECT_EQ(Lines().size(), 2);
            // Written before the screens went, for the shop to refund.
            const QList<RecordedApproval> recorded = RecordedApprovals();
            ASSERT_EQ(recorded.size(), 1);
            EXPECT_EQ(recorded[0].processor, "X-Charge");
            EXPECT_EQ(recorded[0].card, "****1111");
            EXPECT_EQ(recorded[0].approval, "004217");
            EXPECT_DOUBLE_EQ(recorded[0].amount.toDouble(), 10.0);
            EXPECT_EQ(recorded[0].invoice, SaleInvoiceNumber);
            EXPECT_EQ(recorded[0].note, "Part of a split payment that was cancelled: refund or void it.");
        } else {
            EXPECT_TRUE(RecordedApprovals().isEmpty()) << "the part went into the sale";
            ASSERT_EQ(Invoices().size(), invoicesBefore + 1);
            EXPECT_EQ(Invoices().last().payment, "Multiple: CC:4242 CC:1111 ");
            // The finished sale emptied the ticket, so the next case needs a new one.
            RingTicket();
        }
    }
}

// With processor "none" the digits are typed by hand, so two ticked rows mean two input boxes and
// no program start.
TEST_F(SplitCardTest, TheOwnProcessorTakesOneEntryPerCardPart) {
    UseProcessor("none");
    QStringList prompts;
    // Digits are captured by value because the loop variable is gone when the boxes open; the
    // first box gets 1111, the second 2222.
    for (const char* digits : {"1111", "2222"})
        WhenModal("Form43", [&prompts, digits](Screen& s) {
            auto& box = static_cast<InputBoxScreen&>(s);
            prompts << box.Label1->text();
            box.Text1->setText(digits);
            box.ImgCom72_Click();
        });
    F().ImgUnOpt_Click(4);
    F().ImgCom4_Click();
    Form50& split = screen<Form50>();
    split.ImgCom4_Click();  // Multiple Cards
    // Row 1 stays unticked, which shows that the rows need not start at the first. The amounts 5
    // and 20 make up the ticket's 25.00.
    split.TickRow(2);
    split.Text2->setText("5");
    split.TickRow(3);
    split.Text3->setText("20");
    split.ImgCom7_Click();
    EXPECT_EQ(prompts.size(), 2);  // row 2, then row 3
    ASSERT_EQ(Invoices().size(), 1);
    EXPECT_EQ(Invoices().first().payment, "Multiple: CC:2222 CC:1111 ");
    EXPECT_EQ(Invoices().first().split, "CC=20.00;CC=5.00");
    EXPECT_TRUE(Starts().isEmpty());
}

TEST_F(SplitCardTest, CancellingTheSplitScreenRecordsThePartsApprovedBefore) {
    // The own processor: the second part's entry is cancelled, which leaves
    // the split screen open with the first part charged.
    UseProcessor("none");
    WhenModal("Form43", [](Screen& s) {
        auto& box = static_cast<InputBoxScreen&>(s);
        box.Text1->setText("1111");
        box.ImgCom72_Click();
    });
    WhenModal("Form43", [](Screen& s) { static_cast<InputBoxScreen&>(s).ImgCom71_Click(); });  // Cancel
    SubmitTwoCards();
    Form50& split = screen<Form50>();
    ASSERT_TRUE(split.IsLoaded());
    // Queued after the entry was cancelled, because it is the Cancel of the split screen that has
    // to ask.
    AnswerQuestion("vbYes");
    split.ImgCom1_Click();  // Cancel
    ASSERT_EQ(questions.size(), 1);
    // Typed digits come with no approval code, so the line goes from the card straight to the
    // amount.
    EXPECT_TRUE(questions.first().contains("\r\n****1111 (10.00)\r\n"));
    EXPECT_FALSE(split.IsLoaded());
    const QList<RecordedApproval> recorded = RecordedApprovals();
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded[0].processor, "Own processor");
    EXPECT_EQ(recorded[0].card, "****1111");
    EXPECT_DOUBLE_EQ(recorded[0].amount.toDouble(), 10.0);
    EXPECT_TRUE(Invoices().isEmpty());
}

TEST(SplitPaymentTextTest, TheNewCardPartGoesRightBehindMultiple) {
    const struct {
        const char* old;
        const char* expected;
    } cases[] = {
        {"Multiple: ", "Multiple: CC:4242 "},
        {"Multiple: Cash ", "Multiple: CC:4242 Cash "},
        {"Multiple: CC:1111 Chk#: 12 ", "Multiple: CC:4242 CC:1111 Chk#: 12 "},
        {"Multiple: X", "Multiple: CC:4242 "},  // 11 characters: nothing behind is kept
    };
    // The prefix "Multiple: " is 10 characters long. "Multiple: Cash " has 15, so its last 5 move
    // behind the new part, while the single character behind the prefix in "Multiple: X" is
    // dropped.
    for (const auto& c : cases) EXPECT_EQ(SplitPaymentText(c.old, "CC:4242 "), c.expected) << c.old;

    // The first pending row is cleared: row 1, else row 2, else row 3.
    const struct {
        bool before[3], after[3];
    } flags[] = {
        {{true, false, true}, {false, false, true}},
        {{false, true, true}, {false, false, true}},
        {{false, false, true}, {false, false, false}},
    };
    // One call clears one flag: with rows 1 and 3 pending, row 1 goes and row 3 waits for the next
    // approval.
    for (const auto& f : flags) {
        PendingCardPayment1 = f.before[0], PendingCardPayment2 = f.before[1], PendingCardPayment3 = f.before[2];
        ClearFirstPendingCardFlag();
        EXPECT_EQ(PendingCardPayment1, f.after[0]);
        EXPECT_EQ(PendingCardPayment2, f.after[1]);
        EXPECT_EQ(PendingCardPayment3, f.after[2]);
    }
    // The flags are globals and this test has no fixture, so it puts them back itself for the
    // tests that run after it.
    ResetGlobals();
}

}  // namespace
}  // namespace qv
