// A card approved for a sale that could not be stored is never charged
// again for that ticket: its approval stays with the ticket (in the
// register's file, across a restart), the next TENDER of the unchanged
// ticket stores the sale with it, and a changed or cleared ticket has it
// recorded for voiding and told before it is paid afresh.

#include "completion/kept_card_payment.h"

#include <QCoreApplication>

#include "card_fixture.h"
#include "completion/multiple_funding.h"
#include "platform/data_folder.h"
#include "mainscreen/form1.h"
#include "ui/msgbox_recorder.h"
#include "ui/sale_in_progress.h"

namespace qv {
namespace {

class KeptCardPaymentTest : public test::CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        UseProcessor("X-Charge");
        SetPauseScale(0.1);
        shared_ = UseSeparateSharedFile();
        AddItem({.id = "A1", .supply = 10, .description = "Soup"});
        AddItem({.id = "B2", .supply = 7.5, .description = "Bread"});
        for (const QString& file : {shared_, QString::fromLatin1(LocalDatabaseFile)}) {
            DatabasePath = file;
            AddXChargeAccount("clerk1", SealCardSecret("pw"), "M100", HELPER_xcharge_standin);
        }
        UseSharedFile(true);
    }

    // The register works on the shared file, or on its own file only; its
    // settings say so for the next start.
    void UseSharedFile(bool shared) {
        DatabasePath = shared ? shared_ : QString::fromLatin1(LocalDatabaseFile);
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue("databasepath", DatabasePath);
        t->Update();
    }
    // The file the sales go into can be read but not written.
    static void SalesFileWritable(bool writable) {
        OpenDatabase(DatabasePath).db().Execute(writable ? "PRAGMA query_only = 0" : "PRAGMA query_only = 1");
    }
    QString SalesFileMessage() const {
        return "Sale not stored: The sale could not be stored: the database file \"" +
               QFileInfo(MapFixedPath(DatabasePath)).absoluteFilePath() +
               "\" is read-only.\r\nThe register's user must be allowed to write the file and its folder (their "
               "permissions), on a disk that is not mounted read-only.\r\nThe sale is still on the ticket.";
    }
    // The next X-Charge screen charges the card (approval `code`), the sales
    // file failing from then on when `failing`.
    void ChargeNextCard(const char* code, bool failing = false, const char* card = "XXXXXXXXXXXX4242") {
        WhenXCharge([=](XCHARGE& x) {
            qputenv("QV_STANDIN_APPROVAL", code);
            qputenv("QV_STANDIN_CARD", card);
            if (failing) SalesFileWritable(false);
            x.ImgCom7_Click();
        });
    }
    // The program stopped (the screens and what the run held in memory
    // gone) and started again, its ticket left open.
    void Restart() {
        UnloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PaymentText = "Cash";
        PaymentSplit.clear();
        TenderedAmount = 0;
        StartMainScreen();
        ASSERT_EQ(DatabasePath, shared_);
        ASSERT_EQ(F().Text5->text(), "25.00");
    }
    // The rows of the register's own file that keep a card payment.
    static int KeptRows() {
        DbHandle h = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
        if (!h.db().SelectValue("SELECT 1 FROM sqlite_master WHERE name = 'KeptCardPayment'").isValid()) return 0;
        return h.db().SelectValue("SELECT count(*) FROM KeptCardPayment").toInt();
    }

    QString shared_;
};

TEST_F(KeptCardPaymentTest, TheNextTenderOfTheTicketIsPaidByTheApprovalOfTheSaleNotStored) {
    const struct {
        const char* name;
        bool sharedFile;  // else the register's own file holds the sales too
        bool restart;
        const char* keptNote;
    } cases[] = {
        {"a shared file", true, false, ": tendering this ticket again uses it, and the card is not charged again."},
        {"a shared file, across a restart", true, true,
         ": tendering this ticket again uses it, and the card is not charged again."},
        // The one file cannot take it either: the run holds it.
        {"the register's own file", false, false,
         " until the program is closed (the register's file \"%1\" could not take it): tendering this ticket again "
         "before then uses it, and the card is not charged again.\r\nNote it down: if the program is closed first, "
         "it must be voided with the card processor."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseSharedFile(c.sharedFile);
        RingTicket();
        ClearRecordedMsgBoxes();
        const qsizetype starts = Starts().size(), invoices = Invoices().size();
        ChargeNextCard("004217", true);
        TenderByCard();
        const QString local = QFileInfo(MapFixedPath(QString::fromLatin1(LocalDatabaseFile))).absoluteFilePath();
        EXPECT_EQ(Messages(), QStringList{SalesFileMessage() +
                                          "\r\nThe approved card payment ****4242 Approval:004217 (25.00) is kept "
                                          "with the ticket" +
                                          (c.sharedFile ? QString::fromLatin1(c.keptNote)
                                                        : QString::fromLatin1(c.keptNote).arg(local))});
        EXPECT_EQ(Lines().size(), 2);
        SalesFileWritable(true);
        EXPECT_EQ(KeptRows(), c.sharedFile ? 1 : 0);
        if (c.restart) Restart();

        // The file is back: TENDER stores the sale with that approval.
        ClearRecordedMsgBoxes();
        TenderByCard();
        EXPECT_EQ(Messages(), QStringList{"Card payment kept: This ticket was paid by card before, but its sale could "
                                          "not be stored then: ****4242 Approval:004217 (25.00).\r\nThat approved "
                                          "card payment is used now; the card is not charged again."});
        EXPECT_EQ(Starts().size(), starts + 1) << "one card transaction in all";
        EXPECT_TRUE(UnexpectedModalScreens().isEmpty()) << "no card screen";
        ASSERT_EQ(Invoices().size(), invoices + 1);
        EXPECT_EQ(Invoices().last().payment, "CC:****4242 Approval:004217");
        EXPECT_TRUE(Lines().isEmpty());
        EXPECT_EQ(KeptRows(), 0);
        EXPECT_FALSE(KeptPayment()) << "it paid one sale only";
        EXPECT_TRUE(RecordedApprovals().isEmpty()) << "nothing to void";
    }
}

TEST_F(KeptCardPaymentTest, AChangedOrClearedTicketHasTheApprovalSetAsideAndIsChargedAfresh) {
    const struct {
        const char* name;
        std::function<void()> change;
        const char* what;
        const char* totals;
    } cases[] = {
        {"a line added", [] { Ring("A1"); }, "the ticket was changed",
         " (its total is 35.00 now, the payment was for 25.00)"},
        // The same lines rung up again may be another customer's.
        {"cleared and rung up again",
         [] {
             F().ImgCom3_Click();
             RingTicket();
         },
         "the ticket was cleared", ""},
        {"its lines deleted and rung up again",
         [] {
             for (const char* line : {"2", "1"}) {
                 F().Text6->setText(line);
                 F().ImgCom2_Click();  // Delete a line
             }
             RingTicket();
         },
         "the ticket was cleared", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        F().ImgCom3_Click();
        RingTicket();
        const qsizetype starts = Starts().size(), invoices = Invoices().size();
        ChargeNextCard("004217", true);
        TenderByCard();
        const QString firstInvoice = SaleInvoiceNumber;
        SalesFileWritable(true);
        c.change();

        ClearRecordedMsgBoxes();
        ChargeNextCard("009999");
        TenderByCard();
        EXPECT_EQ(Messages(), QStringList{QString("Card payment not used: An approved card payment of 25.00 (****4242 "
                                                  "Approval:004217) was not used: ") +
                                          c.what + " after its sale could not be stored" + c.totals +
                                          ".\r\nIt must be voided with the card processor; it is recorded in the "
                                          "card approvals."});
        EXPECT_EQ(Starts().size(), starts + 2) << "the changed ticket is charged afresh";
        ASSERT_EQ(Invoices().size(), invoices + 1);
        EXPECT_EQ(Invoices().last().payment, "CC:****4242 Approval:009999");
        EXPECT_EQ(KeptRows(), 0);
        const QList<RecordedApproval> recorded = RecordedApprovals();
        ASSERT_EQ(recorded.size(), 1);
        EXPECT_EQ(recorded[0].invoice, firstInvoice);
        EXPECT_EQ(recorded[0].approval, "004217");
        EXPECT_DOUBLE_EQ(recorded[0].amount.toDouble(), 25.0);
        EXPECT_EQ(recorded[0].note,
                  "Approved for invoice " + firstInvoice + ", whose sale could not be stored; not used, as " + c.what +
                      " before it was tendered again" + c.totals + ": void it with the card processor.");
        OpenDatabase(DatabasePath).db().Execute("DELETE FROM CardApprovals");
    }
}

// Split payments keep their approved card parts the same way: within the
// run the split screen stays open and Submit stores the sale without
// charging them again; after a restart TENDER stores it with them; a split
// cancelled records them once for voiding.
TEST_F(KeptCardPaymentTest, TheCardPartsOfASplitSaleNotStoredAreNeverChargedAgain) {
    enum Then { kSubmitAgain, kRestart, kCancelSplit };
    for (const Then then : {kSubmitAgain, kRestart, kCancelSplit}) {
        SCOPED_TRACE(int(then));
        F().ImgCom3_Click();
        RingTicket();
        ClearRecordedMsgBoxes();
        const qsizetype starts = Starts().size(), invoices = Invoices().size();
        ChargeNextCard("001111", false, "XXXXXXXXXXXX1111");
        ChargeNextCard("002222", true, "XXXXXXXXXXXX2222");
        SubmitTwoCards();
        Form50& split = screen<Form50>();
        EXPECT_EQ(Messages(), QStringList{SalesFileMessage() +
                                          "\r\nThe approved card payments ****1111 Approval:001111 (10.00), ****2222 "
                                          "Approval:002222 (15.00) are kept with the ticket: tendering this ticket "
                                          "again uses them, and no card is charged again."});
        EXPECT_EQ(Starts().size(), starts + 2);
        ASSERT_TRUE(split.IsLoaded());
        SalesFileWritable(true);
        EXPECT_EQ(KeptRows(), 2);
        ClearRecordedMsgBoxes();

        if (then == kCancelSplit) {
            AnswerQuestion("vbYes");
            split.ImgCom1_Click();
            EXPECT_EQ(RecordedApprovals().size(), 2);
            EXPECT_EQ(KeptRows(), 0);
            // The next TENDER charges afresh, with nothing more to set aside.
            ClearRecordedMsgBoxes();
            ChargeNextCard("003333");
            TenderByCard();
            EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
            EXPECT_EQ(RecordedApprovals().size(), 2);
            EXPECT_EQ(Starts().size(), starts + 3);
            EXPECT_EQ(Invoices().last().payment, "CC:****4242 Approval:003333");
            OpenDatabase(DatabasePath).db().Execute("DELETE FROM CardApprovals");
            continue;
        }
        if (then == kSubmitAgain) {
            split.ImgCom7_Click();
            EXPECT_EQ(Messages(), QStringList{"Thank you!: Transaction done!"});
        } else {
            Restart();
            TenderByCard();
            EXPECT_EQ(Messages(),
                      (QStringList{"Card payment kept: This ticket was paid by card before, but its sale could not be "
                                   "stored then: ****1111 Approval:001111 (10.00), ****2222 Approval:002222 "
                                   "(15.00).\r\nThose approved card payments are used now; no card is charged again.",
                                   "Thank you!: Transaction done!"}));
        }
        EXPECT_EQ(Starts().size(), starts + 2) << "each part charged once";
        ASSERT_EQ(Invoices().size(), invoices + 1);
        EXPECT_EQ(Invoices().last().payment, "Multiple: CC:2222 CC:1111 ");
        EXPECT_EQ(Invoices().last().split, "CC=10.00;CC=15.00");
        EXPECT_EQ(KeptRows(), 0);
        EXPECT_TRUE(RecordedApprovals().isEmpty());
    }
}

}  // namespace
}  // namespace qv
