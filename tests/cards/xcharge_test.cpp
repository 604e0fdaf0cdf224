// The X-Charge screen with the stand-in card program: sales approved,
// declined, cancelled and approved late; the program's exact command line;
// the result file read and removed; refunds; the saved accounts.

#include <QComboBox>
#include <QProcess>

#include "card_fixture.h"
#include "cards/card_payments.h"
#include "ui/regional.h"

namespace qv {
namespace {

class XChargeTest : public test::CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        UseProcessor("X-Charge");
        AddXChargeAccount("clerk1", SealCardSecret("s3cret"), "M100", HELPER_xcharge_standin);
        // A second of the screen's waiting is a tenth of a second here.
        SetPauseScale(0.1);
    }
    static bool ScreenOpen() { return screen<XCHARGE>().IsLoaded(); }
};

TEST_F(XChargeTest, ASaleEndsAsTheCardProgramAnswers) {
    const struct {
        const char* outcome;
        bool approved;
    } cases[] = {{"approved", true}, {"declined", false}, {"cancelled", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        RingTicket();
        StandIn(c.outcome);
        const qsizetype invoicesBefore = Invoices().size();
        bool stillOpen = false;
        if (QByteArray(c.outcome) == "cancelled") AnswerQuestion("vbNo");  // no result comes: stop waiting
        WhenXCharge([&](XCHARGE& x) {
            x.ImgCom7_Click();  // Credit Sale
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
            EXPECT_EQ(PaymentText, "CC:");
            EXPECT_EQ(Invoices().size(), invoicesBefore);
            EXPECT_EQ(Lines().size(), 2);  // the ticket stays open
            F().ImgCom3_Click();           // Clear All for the next case
        }
        EXPECT_FALSE(QFileInfo::exists(XChargeResultPath()));
        EXPECT_TRUE(RecordedMsgBoxes().isEmpty()) << Messages().join('|').toStdString();
        ClearRecordedMsgBoxes();
    }
    EXPECT_EQ(Starts().size(), 3);
}

TEST_F(XChargeTest, TheProgramGetsOneArgumentPerSwitchWithValuesWhole) {
    // Values with blanks, slashes and shell characters stay inside their own
    // argument: nothing reaches a shell.
    AddXChargeAccount("front desk", SealCardSecret("p w;$(touch x)&'\""), "M 1/2", HELPER_xcharge_standin);
    CurrentEmployeeNumber = "E 7";
    Ring("C3");  // 1234.50
    StandIn("approved");
    WhenXCharge([](XCHARGE& x) {
        x.Combo1->setEditText("front desk");
        x.Combo1_Click();
        EXPECT_EQ(x.TextAmount->text(), FormatMoney(1234.5));
        x.ImgCom4_Click();  // Debit Sale
    });
    TenderByCard();
    ASSERT_EQ(Starts().size(), 1);
    EXPECT_EQ(Starts().first(),
              (QStringList{"/TRANSACTIONTYPE:DEBITPURCHASE", "/LOCKTRANTYPE", "/AMOUNT:1234.50", "/LOCKAMOUNT",
                           "/MID:M 1/2", "/LOCKMID", "/RECEIPT:" + SaleInvoiceNumber, "/LOCKRECEIPT", "/CLERK:E 7",
                           "/LOCKCLERK", "/RESULTFILE:" + XChargeResultPath(), "/AUTOCLOSE", "/SMALLWINDOW",
                           "/STAYONTOP", "/USERID:front desk", "/PASSWORD:p w;$(touch x)&'\""}));
    EXPECT_FALSE(QFileInfo::exists(FilePath("x")));
    EXPECT_EQ(PaymentText, "CC:****4242 Approval:004217");
}

TEST_F(XChargeTest, AnApprovalAfterTheWaitWasGivenUpIsRecordedNotCharged) {
    const struct {
        const char* name;
        bool pressAgain;  // else Cancel
    } cases[] = {{"the next press", true}, {"Cancel", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RingTicket();
        const qsizetype startsBefore = Starts().size();
        StandIn("approved", 4000);  // after the 26 polls of 2.6 s
        AnswerQuestion("vbNo");
        WhenXCharge([&](XCHARGE& x) {
            x.ImgCom7_Click();
            ASSERT_TRUE(x.IsLoaded());  // "No": nothing written, the screen stays
            EXPECT_EQ(PaymentText, "CC:");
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
        EXPECT_EQ(Starts().size(), startsBefore + 1) << "the card is charged once";
        EXPECT_EQ(PaymentText, "CC:****4242 Approval:004217");
        ASSERT_FALSE(Invoices().isEmpty());
        EXPECT_EQ(Invoices().last().payment, "CC:****4242 Approval:004217");
        EXPECT_TRUE(Lines().isEmpty());
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_TRUE(RecordedMsgBoxes().first().prompt.contains("approved after all"));
        EXPECT_FALSE(QFileInfo::exists(XChargeResultPath()));
        ClearRecordedMsgBoxes();
    }
}

TEST_F(XChargeTest, AResultFileLeftFromBeforeIsShownWhenApprovedAndDroppedWhenNot) {
    // Approved: shown for reversal, no new charge with that press.
    RingTicket();
    WriteResultFile(ApprovedResult("A7Q2", "XXXXXXXXXXXX1881"));
    StandIn("approved");
    WhenXCharge([](XCHARGE& x) {
        x.ImgCom7_Click();
        EXPECT_TRUE(x.IsLoaded());
        x.ImgCom1_Click();
    });
    TenderByCard();
    EXPECT_TRUE(Starts().isEmpty());
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_TRUE(RecordedMsgBoxes().first().prompt.contains("****1881 Approval:A7Q2"));
    EXPECT_FALSE(QFileInfo::exists(XChargeResultPath()));
    ClearRecordedMsgBoxes();

    // Declined: removed before the program starts, as before.
    WriteResultFile("TRANSACTION RESULT: DECLINED\r\n");
    WhenXCharge([](XCHARGE& x) { x.ImgCom7_Click(); });
    TenderByCard();
    EXPECT_EQ(Starts().size(), 1);
    EXPECT_EQ(PaymentText, "CC:****4242 Approval:004217");
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(XChargeTest, AProgramPathThatNamesNoFileIsRefused) {
    RingTicket();
    WriteResultFile("TRANSACTION RESULT: DECLINED\r\n");
    WhenXCharge([](XCHARGE& x) {
        x.Text1->setText("  /no/such/XCharge.exe ");
        x.ImgCom7_Click();
        x.ImgCom1_Click();
    });
    TenderByCard();
    EXPECT_EQ(Messages(), QStringList{"Error:: /no/such/XCharge.exe is not a valid path or file name!"});
    EXPECT_TRUE(Starts().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(XChargeResultPath())) << "left alone";
}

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype startsBefore = Starts().size();
        WhenXCharge([&](XCHARGE& x) {
            // Refund mode: only the refund buttons and Cancel.
            for (QWidget* hidden : {static_cast<QWidget*>(x.ImgCom7), static_cast<QWidget*>(x.Label39),
                                    static_cast<QWidget*>(x.ImgCom4), static_cast<QWidget*>(x.Label36),
                                    static_cast<QWidget*>(x.ImgCom11), static_cast<QWidget*>(x.Label32)})
                EXPECT_TRUE(hidden->isHidden());
            EXPECT_FALSE(x.ImgCom2->isHidden() || x.ImgCom5->isHidden() || x.ImgCom1->isHidden());
            EXPECT_EQ(x.TextAmount->text(), "12.50");
            EXPECT_EQ(x.Text3->text(), "1007");
            EXPECT_EQ(x.Text2->text(), "emp9");
            if (c.outcome) {
                StandIn(c.outcome);
                x.ImgCom2_Click();  // Credit Refund
            }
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
        EXPECT_EQ(CardRefundNotDoneMessage(c.expected).isEmpty(), c.expected == CardRefundOutcome::Approved);
    }
    EXPECT_TRUE(Invoices().isEmpty());  // a refund writes no sale

    UseProcessor("MerchantWARE");
    EXPECT_EQ(RefundByCard(12.5, "1007", "emp9"), CardRefundOutcome::NotSupported);
    EXPECT_EQ(Messages(), QStringList{"Operation Not Possible: We apologize for the inconvenience, this operation is "
                                      "not yet supported by MerchantWare (please issue a cash refund)"});
    UseProcessor("none");
    EXPECT_EQ(RefundByCard(12.5, "1007", "emp9"), CardRefundOutcome::NoCardScreen);
}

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
    x.Command2_Click();
    x.Text4->setText(" pw2 ");
    x.Text5->setText(" M200 ");
    x.Command2_Click();
    x.Combo1->setEditText("CLERK2 ");
    x.Command2_Click();
    EXPECT_EQ(
        Messages(),
        (QStringList{"Error: Please enter a UserID, Password, MerchantID and the path to the X-Charge program first!",
                     "Done: Operation Completed!",
                     "Already Exists: This UserID is already saved!\r\nIf you need to change its Password or "
                     "MerchantID,\r\nsimply remove it and add it again with a correct Password or MerchantID."}));
    EXPECT_EQ(Column(OpenXCharge, "UserID"), (QStringList{"clerk1", "clerk2"}));
    EXPECT_EQ(Column(OpenXCharge, "MerchantID"), (QStringList{"M100", "M200"}));
    const QString stored = Column(OpenXCharge, "Password").last();
    EXPECT_TRUE(IsSealedCardSecret(stored));
    EXPECT_EQ(OpenCardSecret(stored), "pw2");
    EXPECT_EQ(x.Combo1->count(), 2);

    // Picking fills the boxes from the row.
    x.Command3_Click();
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
    x.Text4->setText("PW2");
    x.Text5->setText("m200");
    x.Command1_Click();
    EXPECT_EQ(Column(OpenXCharge, "UserID"), QStringList{"clerk1"});
    EXPECT_EQ(x.Combo1->count(), 1);
    EXPECT_EQ(x.Combo1->currentText(), "");
    EXPECT_EQ(x.Text4->text(), "");
}

TEST_F(XChargeTest, TheLoadShowsNoLoginOfAnAccountWithoutOne) {
    {
        auto t = OpenXCharge();
        t.db().Execute("DELETE FROM XCharge");
    }
    XCHARGE& x = screen<XCHARGE>();
    x.Load();
    EXPECT_EQ(x.Combo1->currentText(), "none");
    EXPECT_EQ(x.Text1->text(), "C:\\Program Files\\X-Charge\\XCharge.exe");
    EXPECT_EQ(x.Combo1->count(), 0);
    x.Unload();

    AddXChargeAccount("NONE ", "abc", "M9", "/opt/xc");
    x.Load();
    EXPECT_EQ(x.Combo1->currentText(), "");
    EXPECT_EQ(x.Text4->text(), "");
    EXPECT_EQ(x.Text5->text(), "M9");
    EXPECT_EQ(x.Text1->text(), "/opt/xc");
    EXPECT_EQ(x.Combo1->itemText(0), "NONE ");
}

// The amount reaches the program as digits and a point even where the
// regional decimal sign is a comma. The regional settings are fixed for a
// run, so this case runs the test program again under a German locale.
TEST_F(XChargeTest, TheAmountIsSentInAFixedFormWhateverTheRegionalSettings) {
    if (qEnvironmentVariableIsSet("QV_COMMA_LOCALE_CHILD")) {
        ASSERT_EQ(Regional().decimalPoint(), ",");
        Ring("C3");
        StandIn("approved");
        WhenXCharge([](XCHARGE& x) {
            EXPECT_EQ(x.TextAmount->text(), "1234,50");
            x.ImgCom7_Click();
        });
        TenderByCard();
        ASSERT_EQ(Starts().size(), 1);
        EXPECT_TRUE(Starts().first().contains("/AMOUNT:1234.50")) << Starts().first().join(' ').toStdString();
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QV_COMMA_LOCALE_CHILD", "1");
    env.insert("LC_ALL", "de_DE.UTF-8");
    env.insert("LANG", "de_DE.UTF-8");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=XChargeTest.TheAmountIsSentInAFixedFormWhateverTheRegionalSettings"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput() + child.readAllStandardError());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace
}  // namespace qv
