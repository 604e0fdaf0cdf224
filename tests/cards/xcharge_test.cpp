// The X-Charge screen with the stand-in card program: sales approved,
// declined, cancelled and approved late; the program's exact command line;
// the result file read and removed; refunds; the saved accounts.

#include <QComboBox>
#include <QProcess>
#include <QTest>

#include "card_fixture.h"
#include "cards/card_payments.h"
#include "mainscreen/login_form.h"
#include "platform/clock.h"
#include "ui/click_label.h"
#include "ui/log_in.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/regional.h"
#include "mainscreen/form1.h"
#include "ui/sale_in_progress.h"

namespace qv {
namespace {

// Runs the X-Charge screen against a helper program whose answers are set through environment
// variables. A test rings a ticket, sets the answer and queues a handler for the screen; tendering
// by card then opens the screen, and the handler presses its buttons while the tender call is
// still running. The helper's result file decides the outcome: the payment text and invoice
// change, a message is shown, or an approval is recorded for voiding. Starts, invoices, messages
// and recorded approvals add up within a test, so loops compare with earlier counts or clear them,
// and leave an empty ticket for the next case.
class XChargeTest : public test::CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        UseProcessor("X-Charge");
        // The program path of this account is the helper, so pressing a sale or refund button
        // starts the helper.
        AddXChargeAccount("clerk1", SealCardSecret("s3cret"), "M100", HELPER_xcharge_standin);
        // A second of the screen's waiting is a tenth of a second here.
        SetPauseScale(0.1);
    }
    static bool ScreenOpen() { return screen<XCHARGE>().IsLoaded(); }
};

// An approval closes the screen by itself and writes the invoice. A decline or a missing answer
// leaves the screen open, and Cancel then returns to the unpaid ticket.
TEST_F(XChargeTest, ASaleEndsAsTheCardProgramAnswers) {
    const struct {
        const char* outcome;
        bool approved;
        const char* message;  // null: none
    } cases[] = {
        {"approved", true, nullptr},
        {"declined", false,
         "X-Charge: The card program answered \"DECLINED\".\r\nThe card payment of 25.00 is not made; the sale "
         "stays open."},
        {"cancelled", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        RingTicket();
        StandIn(c.outcome);
        const qsizetype invoicesBefore = Invoices().size();
        bool stillOpen = false;
        // Without a result file the screen asks whether to go on waiting; "No" ends the wait and
        // gives no message.
        if (QByteArray(c.outcome) == "cancelled") AnswerQuestion("vbNo");  // no result comes: stop waiting
        WhenXCharge([&](XCHARGE& x) {
            x.ImgCom7_Click();  // Credit Sale
            // Noted inside the handler, because the screen is closed in each case by the time the
            // tender call returns.
            stillOpen = x.IsLoaded();
            if (stillOpen) {
                EXPECT_FALSE(QFileInfo::exists(XChargeResultPath())) << "the result file holds card data";
                x.ImgCom1_Click();  // Cancel
            }
        });
        TenderByCard();
        EXPECT_EQ(stillOpen, !c.approved);
        EXPECT_FALSE(ScreenOpen());
        if (c.approved) {
            EXPECT_EQ(PaymentText, "CC:****4242 Approval:004217");  // the code as the program gave it
            ASSERT_EQ(Invoices().size(), invoicesBefore + 1);
            EXPECT_EQ(Invoices().last().payment, "CC:****4242 Approval:004217");
            EXPECT_TRUE(Lines().isEmpty());
        } else {
            // A bare "CC:" is the card payment text before any card was approved.
            EXPECT_EQ(PaymentText, "CC:");
            EXPECT_EQ(Invoices().size(), invoicesBefore);
            EXPECT_EQ(Lines().size(), 2);  // the ticket stays open
            // An unpaid ticket keeps its two lines, and the next ring would add to them.
            F().ImgCom3_Click();           // Clear All for the next case
        }
        EXPECT_FALSE(QFileInfo::exists(XChargeResultPath()));
        EXPECT_EQ(Messages(), c.message ? QStringList{c.message} : QStringList());
        ClearRecordedMsgBoxes();
    }
    // One start per case: neither the decline nor the missing answer made the screen try again by
    // itself.
    EXPECT_EQ(Starts().size(), 3);
    EXPECT_TRUE(RecordedApprovals().isEmpty()) << "nothing for the shop to void";
}

// The word SUCCESS alone is not enough: the answer must also give an approval code and an approved
// amount equal to the one sent. For example, 1.00 approved of 25.00 leaves the sale unpaid, yet it
// is recorded, because the card may have been charged that 1.00.
TEST_F(XChargeTest, OnlyAResultThatProvesThePaymentPaysTheSale) {
    // What the card program writes, and what the cashier is told. An answer
    // that approved something is recorded for voiding.
    const struct {
        const char* name;
        // Pairs of variable name and value, set on top of the plain approved answer.
        // QV_STANDIN_RAW gives the whole content of the file, so a one-line SUCCESS has no card,
        // code or amount to record.
        QList<QPair<const char*, const char*>> standIn;  // its environment
        const char* what;                                // the first line of the message
        bool recorded;
        const char* approval;
        // Kept apart from zero: when the program gives no readable amount, such as "25,00" with a
        // comma, the record must hold null rather than a made-up figure.
        QVariant amount;  // recorded; invalid: not given
    } cases[] = {
        {"a one-line SUCCESS", {{"QV_STANDIN_RAW", "SUCCESS\r\n"}},
         "The card program answered \"SUCCESS\", but it gives no approval code.", false, "", {}},
        {"UNSUCCESS", {{"QV_STANDIN_RESULT", "UNSUCCESS"}}, "The card program answered \"UNSUCCESS\".", false, "", {}},
        {"a decline", {{"QV_STANDIN_OUTCOME", "declined"}}, "The card program answered \"DECLINED\".", false, "", {}},
        {"an empty file", {{"QV_STANDIN_RAW", ""}}, "The card program's result is empty.", false, "", {}},
        {"1.00 approved of 25.00", {{"QV_STANDIN_AMOUNT", "1.00"}},
         "The card program answered \"SUCCESS\", but it approved 1.00, not the 25.00 sent.", true, "004217", 1.0},
        {"no approval code", {{"QV_STANDIN_APPROVAL", ""}},
         "The card program answered \"SUCCESS\", but it gives no approval code.", true, "", 25.0},
        {"no amount", {{"QV_STANDIN_AMOUNT", "none"}},
         "The card program answered \"SUCCESS\", but it gives no approved amount.", true, "004217", {}},
        {"an amount that is no number", {{"QV_STANDIN_AMOUNT", "25,00"}},
         "The card program answered \"SUCCESS\", but it gives no approved amount.", true, "004217", {}},
    };
    // The clock is fixed so that the date and time of a record can be compared exactly.
    SetNow(QDateTime(QDate(2026, 5, 4), QTime(13, 7, 9)));
    RegisterName = "Bar 2";
    // The records of earlier cases stay in the table, so each case looks at the growth: one more
    // row if it is to be recorded, else none.
    qsizetype recordedBefore = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RingTicket();
        StandIn("approved");
        // Variables set by the case before would otherwise still shape this answer.
        for (const char* name : {"QV_STANDIN_RAW", "QV_STANDIN_RESULT", "QV_STANDIN_AMOUNT", "QV_STANDIN_APPROVAL"})
            qunsetenv(name);
        // Comes last, so that the outcome "declined" of its case replaces the approved one asked
        // for above.
        for (const auto& [name, value] : c.standIn) qputenv(name, value);
        WhenXCharge([](XCHARGE& x) {
            x.ImgCom7_Click();
            // A failed ASSERT here leaves just the lambda; the checks after the tender call still
            // run.
            ASSERT_TRUE(x.IsLoaded()) << "the screen stays for another try";
            EXPECT_FALSE(QFileInfo::exists(XChargeResultPath())) << "the result file holds card data";
            x.ImgCom1_Click();
        });
        TenderByCard();
        EXPECT_EQ(PaymentText, "CC:");
        EXPECT_TRUE(Invoices().isEmpty());
        EXPECT_EQ(Lines().size(), 2) << "the sale stays on the ticket";
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        const MsgBoxRecord shown = RecordedMsgBoxes().first();
        EXPECT_EQ(shown.icon, vbCritical);
        // The first line gives the reason, the second says what became of the payment, and a third
        // follows when an approval was recorded. Reading with value() gives an empty string for a
        // line that is not there.
        const QStringList lines = shown.prompt.split("\r\n");
        EXPECT_EQ(lines.value(0), c.what);
        EXPECT_EQ(lines.value(1), "The card payment of 25.00 is not made; the sale stays open.");
        const QList<RecordedApproval> recorded = RecordedApprovals();
        ASSERT_EQ(recorded.size(), recordedBefore + (c.recorded ? 1 : 0));
        if (c.recorded) {
            const RecordedApproval& r = recorded.last();
            EXPECT_EQ(r.date, "2026-05-04");
            EXPECT_EQ(r.time, "13:07:09");
            EXPECT_EQ(r.register_, "Bar 2");
            EXPECT_EQ(r.invoice, SaleInvoiceNumber);
            EXPECT_EQ(r.processor, "X-Charge");
            EXPECT_EQ(r.card, "****4242");
            EXPECT_EQ(r.approval, c.approval);
            // Compared before the number, because a null amount would also read as 0.0.
            EXPECT_EQ(r.amount.isNull(), c.amount.isNull());
            if (!c.amount.isNull()) {
                EXPECT_DOUBLE_EQ(r.amount.toDouble(), c.amount.toDouble());
            }
            // The record carries the same reason the cashier saw, so the shop can match the two.
            EXPECT_TRUE(r.note.startsWith(c.what)) << r.note.toStdString();
            EXPECT_TRUE(lines.value(2).startsWith("The approval ****4242")) << "shown for voiding";
        }
        recordedBefore = recorded.size();
        ClearRecordedMsgBoxes();
        F().ImgCom3_Click();  // Clear All for the next case
    }
    // The environment belongs to the whole process, so values left here would change the answers
    // in later tests.
    for (const char* name : {"QV_STANDIN_RAW", "QV_STANDIN_RESULT", "QV_STANDIN_AMOUNT", "QV_STANDIN_APPROVAL"})
        qunsetenv(name);
}

// The amount is checked before the program is started, for credit and debit alike. In the second
// case 10.00 for A1 less 11.80 for the coupon gives -1.80.
TEST_F(XChargeTest, NoCardTransactionForAnAmountOfZeroOrLess) {
    AddItem({.id = "Z0", .supply = 0, .description = "Free refill"});
    AddItem({.id = "CPN", .supply = -11.8, .description = "Coupon"});
    const struct {
        const char* name;
        QStringList items;
        const char* amount;
    } cases[] = {{"zero", {"Z0"}, "0.00"}, {"below zero", {"A1", "CPN"}, "-1.80"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& item : c.items) Ring(item);
        // Set to approve, so that a start by mistake would show up as a paid sale as well as in
        // the list of starts.
        StandIn("approved");
        WhenXCharge([](XCHARGE& x) {
            x.ImgCom7_Click();  // Credit Sale
            x.ImgCom4_Click();  // Debit Sale
            EXPECT_TRUE(x.IsLoaded());
            x.ImgCom1_Click();
        });
        TenderByCard();
        EXPECT_TRUE(Starts().isEmpty()) << "nothing sent";
        const QString message = QString("X-Charge: A card can only be charged or refunded an amount above zero, not ") +
                                c.amount + ".\r\nNothing was sent to the card processor.";
        // The same message twice, once for each button pressed.
        EXPECT_EQ(Messages(), QStringList({message, message}));
        EXPECT_EQ(Lines().size(), c.items.size());
        ClearRecordedMsgBoxes();
        F().ImgCom3_Click();
    }
}

// The helper reports its arguments as it received them, so a value that was split at a blank or
// changed by quoting would show in the list.
TEST_F(XChargeTest, TheProgramGetsOneArgumentPerSwitchWithValuesWhole) {
    // Values with blanks, slashes and shell characters stay inside their own
    // argument: nothing reaches a shell.
    AddXChargeAccount("front desk", SealCardSecret("p w;$(touch x)&'\""), "M 1/2", HELPER_xcharge_standin);
    CurrentEmployeeNumber = "E 7";
    Ring("C3");  // 1234.50
    StandIn("approved");
    WhenXCharge([](XCHARGE& x) {
        // Setting the text alone does not pick the account; the click handler fills password,
        // merchant and path from the saved row.
        x.Combo1->setEditText("front desk");
        x.Combo1_Click();
        EXPECT_EQ(x.TextAmount->text(), "1,234.50") << "the amount box groups its digits";
        x.ImgCom4_Click();  // Debit Sale
    });
    TenderByCard();
    ASSERT_EQ(Starts().size(), 1);
    // The box shows "1,234.50" but the switch carries 1234.50. The password is opened from its
    // sealed form before it is passed on.
    EXPECT_EQ(Starts().first(),
              (QStringList{"/TRANSACTIONTYPE:DEBITPURCHASE", "/LOCKTRANTYPE", "/AMOUNT:1234.50", "/LOCKAMOUNT",
                           "/MID:M 1/2", "/LOCKMID", "/RECEIPT:" + SaleInvoiceNumber, "/LOCKRECEIPT", "/CLERK:E 7",
                           "/LOCKCLERK", "/RESULTFILE:" + XChargeResultPath(), "/AUTOCLOSE", "/SMALLWINDOW",
                           "/STAYONTOP", "/USERID:front desk", "/PASSWORD:p w;$(touch x)&'\""}));
    // If a shell had read the password, its "touch x" part would have made this file.
    EXPECT_FALSE(QFileInfo::exists(FilePath("x")));
    EXPECT_EQ(PaymentText, "CC:****4242 Approval:004217");
}

// A result that arrives while the screen is still open, after the cashier chose not to wait, pays
// the sale. Both the next press and Cancel look for it first, so neither charges the card again
// nor loses the approval.
TEST_F(XChargeTest, AnApprovalAfterTheWaitWasGivenUpIsRecordedNotCharged) {
    const struct {
        const char* name;
        bool pressAgain;  // else Cancel
    } cases[] = {{"the next press", true}, {"Cancel", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RingTicket();
        const qsizetype startsBefore = Starts().size();
        // With the pause scale of 0.1 the 26 polls take 2.6 s, so an answer after 4 s comes about
        // 1.4 s after the wait is over.
        StandIn("approved", 4000);  // after the 26 polls of 2.6 s
        AnswerQuestion("vbNo");
        WhenXCharge([&](XCHARGE& x) {
            x.ImgCom7_Click();
            ASSERT_TRUE(x.IsLoaded());  // "No": nothing written, the screen stays
            EXPECT_EQ(PaymentText, "CC:");
            // Waits inside the handler, so that the file is there before the button is pressed and
            // the screen is still open to take it.
            ASSERT_TRUE(WaitForResultFile());
            if (c.pressAgain)
                x.ImgCom7_Click();
            else
                x.ImgCom1_Click();
        });
        TenderByCard();
        ASSERT_EQ(questions.size(), 1);
        EXPECT_TRUE(questions.first().startsWith("Would you like to continue to wait?\n - If the card was already"));
        questions.clear();
        // The second press took the waiting result instead of starting the program a second time.
        EXPECT_EQ(Starts().size(), startsBefore + 1) << "the card is charged once";
        EXPECT_EQ(PaymentText, "CC:****4242 Approval:004217");
        ASSERT_FALSE(Invoices().isEmpty());
        EXPECT_EQ(Invoices().last().payment, "CC:****4242 Approval:004217");
        EXPECT_TRUE(Lines().isEmpty());
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_TRUE(RecordedMsgBoxes().first().prompt.contains("approved after all:\r\n****4242 Approval:004217 (25.00)"));
        EXPECT_FALSE(QFileInfo::exists(XChargeResultPath()));
        ClearRecordedMsgBoxes();
        // Recorded before the sale went on, in case it is not finished.
        ASSERT_FALSE(RecordedApprovals().isEmpty());
        EXPECT_EQ(RecordedApprovals().last().note,
                  "Approved after the cashier stopped waiting for it; taken as the payment of invoice " +
                      SaleInvoiceNumber + ".");
    }
    // One record for each case, although both sales were finished and paid.
    EXPECT_EQ(RecordedApprovals().size(), 2);
}

// Here Cancel comes before the answer, so the sale can no longer take the approval. It must still
// be found without a card screen, recorded under the invoice given up, and not be used to pay a
// later tender.
TEST_F(XChargeTest, AnApprovalThatComesAfterCancelIsRecordedAndItsFileRemovedAsItComes) {
    // The clock stands still at this time, so the record shows 21:30:00 although the answer comes
    // seconds later.
    SetNow(QDateTime(QDate(2026, 5, 4), QTime(21, 30, 0)));
    RingTicket();
    StandIn("approved", 4000);  // after the 26 polls of 2.6 s
    AnswerQuestion("vbNo");
    WhenXCharge([](XCHARGE& x) {
        x.ImgCom7_Click();
        ASSERT_TRUE(x.IsLoaded());
        // If the answer were there already, Cancel would take it as the payment, which is the case
        // of the test before.
        ASSERT_FALSE(QFileInfo::exists(XChargeResultPath())) << "the test needs Cancel before the answer";
        x.ImgCom1_Click();  // Cancel
        EXPECT_FALSE(x.IsLoaded());
    });
    TenderByCard();
    // Kept now, so that the record can be compared with the invoice that was on the ticket when
    // the wait was given up.
    const QString givenUpInvoice = SaleInvoiceNumber;
    EXPECT_EQ(Lines().size(), 2);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());

    // The card program approves after all, with no card screen open: the
    // approval is recorded and told as it comes, and its file is gone.
    ASSERT_TRUE(QTest::qWaitFor([] { return !RecordedApprovals().isEmpty(); }, 20000));
    EXPECT_FALSE(QFileInfo::exists(XChargeResultPath())) << "it holds card data";
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes().first().prompt,
              "An approved card transaction that no sale recorded was found:\r\n****4242 Approval:004217 (25.00)\r\n"
              "It is recorded in the card approvals: void it with the card processor if it was not meant.");
    const QList<RecordedApproval> recorded = RecordedApprovals();
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded[0].date, "2026-05-04");
    EXPECT_EQ(recorded[0].time, "21:30:00");
    EXPECT_EQ(recorded[0].register_, RegisterName);
    EXPECT_EQ(recorded[0].invoice, givenUpInvoice);
    EXPECT_EQ(recorded[0].card, "****4242");
    EXPECT_EQ(recorded[0].approval, "004217");
    EXPECT_DOUBLE_EQ(recorded[0].amount.toDouble(), 25.0);
    EXPECT_EQ(recorded[0].note,
              "Approved after the cashier stopped waiting for it (payment of 25.00); taken by no sale or refund: void "
              "it with the card processor if it was not meant.");

    // The next card payment finds nothing left to tell, and charges no card by itself.
    ClearRecordedMsgBoxes();
    // Opens the card screen and leaves it at once: opening must neither repeat the message nor
    // take the old approval as payment for the ticket.
    WhenXCharge([](XCHARGE& x) { x.ImgCom1_Click(); });
    TenderByCard();
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_EQ(Starts().size(), 1) << "no second charge";
    EXPECT_EQ(RecordedApprovals().size(), 1);
    EXPECT_TRUE(Invoices().isEmpty());
    EXPECT_EQ(Lines().size(), 2);
}

// Simulates a restart: the main form is unloaded, a result file is put in place and the form is
// shown again. An approval is recorded and told; a decline is removed without a word.
TEST_F(XChargeTest, AResultFileLeftByAnEarlierRunIsTakenAtStartUp) {
    const QList<QPair<QByteArray, bool>> leftovers = {{ApprovedResult("A7Q2", "XXXXXXXXXXXX1881"), true},
                                                      {"TRANSACTION RESULT: DECLINED\r\n", false}};
    for (const auto& [content, approved] : leftovers) {
        SCOPED_TRACE(approved ? "approved" : "declined");
        F().Unload();
        // Deferred deletes normally wait for the event loop. Sending them now clears away what the
        // old form left before the new one is built.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WriteResultFile(content);
        ClearRecordedMsgBoxes();
        // Queued before Show, because this modal form opens while Show is still running and has to
        // be closed for it to return.
        WhenModal("Form61", [](Screen& s) { static_cast<Form61&>(s).ImgCom1_Click(); });
        F().Show();
        EXPECT_FALSE(QFileInfo::exists(XChargeResultPath())) << "read, then removed";
        // Leaves out the display warning, which start-up may also show and which has nothing to do
        // with card results.
        const QList<MsgBoxRecord> told = test::MessagesBesidesDisplayWarning();
        ASSERT_EQ(told.size(), approved ? 1 : 0);
        if (approved) {
            EXPECT_TRUE(told.first().prompt.startsWith("An approved card transaction that no sale recorded"));
        }
    }
    // Counted after both rounds: the approved file gave one record and the declined one gave none.
    ASSERT_EQ(RecordedApprovals().size(), 1);
    EXPECT_EQ(RecordedApprovals().first().approval, "A7Q2");
    EXPECT_EQ(RecordedApprovals().first().note,
              "Approved with no card transaction waiting for it; taken by no sale or refund: void it with the card "
              "processor if it was not meant.");
}

// The left file belongs to some earlier transaction, so it must not pay the ticket now open. The
// sale is paid by its own new charge to card 4242, and the left approval for card 1881 is just
// recorded.
TEST_F(XChargeTest, AResultFileLeftFromBeforeIsShownWhenApprovedAndDroppedWhenNot) {
    // Approved: recorded and shown as the screen opens, before anything is
    // charged; a press then charges this sale.
    const QList<QPair<QByteArray, bool>> leftovers = {{ApprovedResult("A7Q2", "XXXXXXXXXXXX1881"), true},
                                                      {"TRANSACTION RESULT: DECLINED\r\n", false}};
    for (const auto& [content, approved] : leftovers) {
        SCOPED_TRACE(approved ? "approved" : "declined");
        RingTicket();
        WriteResultFile(content);
        StandIn("approved");
        WhenXCharge([approved](XCHARGE& x) {
            // Checked before the button is pressed, which shows that opening the screen dealt with
            // the file.
            EXPECT_EQ(RecordedMsgBoxes().size(), approved ? 1 : 0);
            EXPECT_FALSE(QFileInfo::exists(XChargeResultPath())) << "read, then removed";
            x.ImgCom7_Click();
        });
        TenderByCard();
        EXPECT_EQ(PaymentText, "CC:****4242 Approval:004217");
        ClearRecordedMsgBoxes();
    }
    // One start per round: the left file neither replaced a charge nor caused an extra one.
    EXPECT_EQ(Starts().size(), 2);
    ASSERT_EQ(RecordedApprovals().size(), 1);
    EXPECT_EQ(RecordedApprovals().first().card, "****1881");
    EXPECT_EQ(RecordedApprovals().first().approval, "A7Q2");
    EXPECT_EQ(RecordedApprovals().first().note,
              "Approved with no card transaction waiting for it; taken by no sale or refund: void it with the card "
              "processor if it was not meant.");
}

// The path is checked before the result file is touched, so a refused press starts nothing and
// removes nothing.
TEST_F(XChargeTest, AProgramPathThatNamesNoFileIsRefused) {
    RingTicket();
    WhenXCharge([](XCHARGE& x) {
        // Written once the screen is open; a file placed earlier would be read and removed during
        // opening.
        WriteResultFile("TRANSACTION RESULT: DECLINED\r\n");
        // The blanks around the path are trimmed, as the message below shows, so the refusal is
        // due to the missing file.
        x.Text1->setText("  /no/such/XCharge.exe ");
        x.ImgCom7_Click();
        x.ImgCom1_Click();
    });
    TenderByCard();
    EXPECT_EQ(Messages(), QStringList{"Error:: /no/such/XCharge.exe is not a valid path or file name!"});
    EXPECT_TRUE(Starts().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(XChargeResultPath())) << "left alone";
}

// A refund returns its outcome to the caller and writes no invoice. A decline followed by Cancel
// still counts as Declined; Cancelled means that no refund was tried.
TEST_F(XChargeTest, RefundsReportHowTheyEnded) {
    const struct {
        const char* name;
        const char* outcome;  // of the stand-in; null: Cancel without a try
        CardRefundOutcome expected;
    } cases[] = {
        {"approved", "approved", CardRefundOutcome::Approved},
        {"declined, then closed", "declined", CardRefundOutcome::Declined},
        {"cancelled", nullptr, CardRefundOutcome::Cancelled},
    };
    // Unlike the message for a sale, this one does not speak of an open sale, since a refund has
    // none.
    const QString declined =
        "X-Charge: The card program answered \"DECLINED\".\r\nThe card refund of 12.50 is not made.";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype startsBefore = Starts().size();
        // The handler reads the case by reference, which is fine because the refund call below
        // runs it before the case ends.
        WhenXCharge([&](XCHARGE& x) {
            // Refund mode: only the refund buttons and Cancel.
            for (QWidget* hidden : {static_cast<QWidget*>(x.ImgCom7), static_cast<QWidget*>(x.Label39),
                                    static_cast<QWidget*>(x.ImgCom4), static_cast<QWidget*>(x.Label36),
                                    static_cast<QWidget*>(x.ImgCom11), static_cast<QWidget*>(x.Label32)})
                EXPECT_TRUE(hidden->isHidden());
            EXPECT_FALSE(x.ImgCom2->isHidden() || x.ImgCom5->isHidden() || x.ImgCom1->isHidden());
            EXPECT_EQ(x.TextAmount->text(), "12.50");
            // Passed as " 1007 " with blanks and shown trimmed.
            EXPECT_EQ(x.Text3->text(), "1007");
            EXPECT_EQ(x.Text2->text(), "emp9");
            if (c.outcome) {
                StandIn(c.outcome);
                x.ImgCom2_Click();  // Credit Refund
            }
            // An approved refund has closed the screen already, so Cancel is pressed just for the
            // other two outcomes.
            if (x.IsLoaded()) x.ImgCom1_Click();
        });
        EXPECT_EQ(RefundByCard(12.5, " 1007 ", "emp9"), c.expected);
        if (c.outcome) {
            ASSERT_EQ(Starts().size(), startsBefore + 1);
            EXPECT_TRUE(Starts().last().contains("/TRANSACTIONTYPE:RETURN"));
            EXPECT_TRUE(Starts().last().contains("/AMOUNT:12.50"));
        }
        EXPECT_FALSE(screen<XCHARGE>().IsLoaded());
        EXPECT_FALSE(QFileInfo::exists(XChargeResultPath()));
        // The text for a refund not done is empty for Approved, and must say something for the
        // other outcomes.
        EXPECT_EQ(CardRefundNotDoneMessage(c.expected).isEmpty(), c.expected == CardRefundOutcome::Approved);
        EXPECT_EQ(Messages(), c.expected == CardRefundOutcome::Declined ? QStringList{declined} : QStringList());
        ClearRecordedMsgBoxes();
    }
    EXPECT_TRUE(Invoices().isEmpty());  // a refund writes no sale

    // Processors other than X-Charge return before a card screen opens, so no handler is queued.
    // MerchantWARE explains itself with a message, while "none" just reports NoCardScreen.
    UseProcessor("MerchantWARE");
    EXPECT_EQ(RefundByCard(12.5, "1007", "emp9"), CardRefundOutcome::NotSupported);
    EXPECT_EQ(Messages(), QStringList{"Operation Not Possible: We apologize for the inconvenience, this operation is "
                                      "not yet supported by MerchantWare (please issue a cash refund)"});
    UseProcessor("none");
    EXPECT_EQ(RefundByCard(12.5, "1007", "emp9"), CardRefundOutcome::NoCardScreen);
}

// Works on the loaded screen without a tender. Saving and picking match user ids without regard to
// case, whereas the entries of the drop-down list are removed by exact text.
TEST_F(XChargeTest, AccountsAreSavedPickedAndRemoved) {
    XCHARGE& x = screen<XCHARGE>();
    x.Load();
    EXPECT_EQ(x.Combo1->currentText(), "clerk1");
    EXPECT_EQ(x.Text4->text(), "s3cret");
    EXPECT_EQ(x.Text4->echoMode(), QLineEdit::Password);
    EXPECT_EQ(x.Text5->echoMode(), QLineEdit::Password);

    // Saving: every box needed; a user id saved already in another case or
    // with blanks is refused; trimmed values, the password sealed.
    x.Command3_Click();  // Clear Fields
    EXPECT_EQ(x.Text1->text(), HELPER_xcharge_standin) << "the path stays";
    x.Combo1->setEditText(" clerk2 ");
    // Refused: the password and merchant boxes are empty after Clear Fields, and saving needs all
    // four values.
    x.Command2_Click();
    x.Text4->setText(" pw2 ");
    x.Text5->setText(" M200 ");
    x.Command2_Click();
    // Differs from the saved "clerk2" by case and a trailing blank, and is still taken as the same
    // user.
    x.Combo1->setEditText("CLERK2 ");
    x.Command2_Click();
    // Three presses of Command2 give these three messages in order: values missing, saved, already
    // there.
    EXPECT_EQ(
        Messages(),
        (QStringList{"Error: Please enter a UserID, Password, MerchantID and the path to the X-Charge program first!",
                     "Done: Operation Completed!",
                     "Already Exists: This UserID is already saved!\r\nIf you need to change its Password or "
                     "MerchantID, simply remove it and add it again with a correct Password or MerchantID."}));
    EXPECT_EQ(Column(OpenXCharge, "UserID"), (QStringList{"clerk1", "clerk2"}));
    EXPECT_EQ(Column(OpenXCharge, "MerchantID"), (QStringList{"M100", "M200"}));
    const QString stored = Column(OpenXCharge, "Password").last();
    EXPECT_TRUE(IsSealedCardSecret(stored));
    // Opening the sealed text gives "pw2", so the blanks were trimmed before the password was
    // sealed.
    EXPECT_EQ(OpenCardSecret(stored), "pw2");
    EXPECT_EQ(x.Combo1->count(), 2);

    // Picking fills the boxes from the row.
    x.Command3_Click();
    // Another case than the saved "clerk1" still finds its row.
    x.Combo1->setEditText("Clerk1");
    x.Combo1_Click();
    EXPECT_EQ(x.Text4->text(), "s3cret");
    EXPECT_EQ(x.Text5->text(), "M100");

    // Removing needs the user, password and merchant of the row; the list
    // entry goes whatever happened in the table.
    x.Text4->setText("wrong");
    x.Command1_Click();
    EXPECT_EQ(Column(OpenXCharge, "UserID"), (QStringList{"clerk1", "clerk2"}));
    EXPECT_EQ(x.Combo1->count(), 2) << "\"Clerk1\" is not exactly the entry \"clerk1\"";
    x.Combo1->setEditText("clerk2");
    // Password and merchant are given in another case than they were saved, and the row is removed
    // all the same.
    x.Text4->setText("PW2");
    x.Text5->setText("m200");
    x.Command1_Click();
    EXPECT_EQ(Column(OpenXCharge, "UserID"), QStringList{"clerk1"});
    EXPECT_EQ(x.Combo1->count(), 1);
    EXPECT_EQ(x.Combo1->currentText(), "");
    EXPECT_EQ(x.Text4->text(), "");
}

// With no account at all the screen shows "none" and a default program path. A saved account named
// "none" shows no user or password, but keeps its merchant and path.
TEST_F(XChargeTest, TheLoadShowsNoLoginOfAnAccountWithoutOne) {
    {
        auto t = OpenXCharge();
        // The block lets go of the table object before the screen loads its accounts.
        t.db().Execute("DELETE FROM XCharge");
    }
    XCHARGE& x = screen<XCHARGE>();
    x.Load();
    EXPECT_EQ(x.Combo1->currentText(), "none");
    EXPECT_EQ(x.Text1->text(), "C:\\Program Files\\X-Charge\\XCharge.exe");
    EXPECT_EQ(x.Combo1->count(), 0);
    // The accounts are read on loading, so the screen is unloaded before a row is added and loaded
    // again.
    x.Unload();

    // Capitals and a trailing blank still count as the name "none".
    AddXChargeAccount("NONE ", "abc", "M9", "/opt/xc");
    x.Load();
    EXPECT_EQ(x.Combo1->currentText(), "");
    EXPECT_EQ(x.Text4->text(), "");
    EXPECT_EQ(x.Text5->text(), "M9");
    EXPECT_EQ(x.Text1->text(), "/opt/xc");
    // The list keeps the id as it was saved, even though the edit box is left empty for it.
    EXPECT_EQ(x.Combo1->itemText(0), "NONE ");
}

// The amount reaches the program as digits and a point, with no grouping,
// even where the regional decimal sign is a comma and the box shows "1.234,50". The regional settings are fixed for a
// run, so this case runs the test program again under a German locale.
TEST_F(XChargeTest, TheAmountIsSentInAFixedFormWhateverTheRegionalSettings) {
    // The variable marks the second run. It makes the child do the real check and return, instead
    // of starting yet another child.
    if (qEnvironmentVariableIsSet("QV_COMMA_LOCALE_CHILD")) {
        // Makes sure the German settings took hold; with a decimal point the check below would
        // prove nothing.
        ASSERT_EQ(Regional().decimalPoint(), ",");
        Ring("C3");
        StandIn("approved");
        WhenXCharge([](XCHARGE& x) {
            EXPECT_EQ(x.TextAmount->text(), "1.234,50");  // the box in the regional form
            x.ImgCom7_Click();
        });
        TenderByCard();
        ASSERT_EQ(Starts().size(), 1);
        EXPECT_TRUE(Starts().first().contains("/AMOUNT:1234.50")) << Starts().first().join(' ').toStdString();
        return;
    }
    QProcess child;
    // Starts from the current environment, because the child gets this set in place of its own and
    // would otherwise lack what the test program needs to run.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QV_COMMA_LOCALE_CHILD", "1");
    // LC_ALL takes precedence over LANG and the single LC_ settings, so the parent's own locale
    // cannot show through.
    env.insert("LC_ALL", "de_DE.UTF-8");
    env.insert("LANG", "de_DE.UTF-8");
    child.setProcessEnvironment(env);
    // The filter holds this test's full name, so it has to change with the name; otherwise the
    // child would run no test.
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=XChargeTest.TheAmountIsSentInAFixedFormWhateverTheRegionalSettings"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput() + child.readAllStandardError());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // The exit code alone is not enough, since a run in which the filter matches nothing can also
    // end with 0.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace
}  // namespace qv
