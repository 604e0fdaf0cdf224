#pragma once
// Card payments under test: the real main screen with a ticket of 25.00 on
// it, printing off, the register's card processor set by the test, and the
// stand-in X-Charge program told through its environment what to answer.

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QThread>

#include "cards/card_secrets.h"
#include "cards/xcharge.h"
#include "cards/xcharge_program.h"
#include "completion/multiple_funding.h"
#include "ui/helpers.h"
#include "mainscreen/form1.h"
#include "sale/sale_fixture.h"
#include "support/modal_answers.h"
#include "ui/settings_copies.h"

namespace qv::test {

class CardTest : public SaleScreenTest {
protected:
    void SetUp() override {
        SaleScreenTest::SetUp();
        DrawerDevice = QStringLiteral("none");
        PolePort = QStringLiteral("none");
        {
            auto t = OpenLocalSetup();
            t->Edit();
            t->SetValue("printeroff", true);
            t->Update();
        }
        AddItem({.id = "A1", .supply = 10, .description = "Soup"});
        AddItem({.id = "B2", .supply = 7.5, .description = "Bread"});
        AddItem({.id = "C3", .supply = 1234.5, .description = "Banquet"});
        for (const char* name :
             {"QV_STANDIN_ARGS", "QV_STANDIN_OUTCOME", "QV_STANDIN_DELAY_MS", "QV_STANDIN_APPROVAL", "QV_STANDIN_CARD",
              "QV_STANDIN_RESULT", "QV_STANDIN_AMOUNT", "QV_STANDIN_RAW"})
            qunsetenv(name);
        qputenv("QV_STANDIN_ARGS", ArgsFile().toLocal8Bit());
    }
    void TearDown() override {
        SetPauseScale(0);
        SaleScreenTest::TearDown();
    }

    // Rings up a ticket of 25.00: Soup 10.00 and 2 Bread 15.00.
    static void RingTicket() {
        Ring("A1");
        Ring("B2", "2");
        ASSERT_EQ(F().Text5->text(), "25.00");
    }
    // Charge selected, then TENDER.
    static void TenderByCard() {
        F().ImgUnOpt_Click(2);
        F().ImgCom4_Click();
    }
    // Multiple Funding with two cards: 10.00 on row 1 and 15.00 on row 2.
    static void SubmitTwoCards() {
        F().ImgUnOpt_Click(4);
        F().ImgCom4_Click();
        Form50& split = screen<Form50>();
        ASSERT_TRUE(split.IsLoaded());
        split.ImgCom4_Click();  // Multiple Cards
        split.TickRow(1);
        split.Text1->setText("10");
        split.TickRow(2);
        split.Text2->setText("15");
        split.ImgCom7_Click();  // Submit
    }
    static void UseProcessor(const QString& processor) {
        CardProcessor = processor;
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue("CCProcessing", processor);
        t->Update();
    }

    // ---- the stand-in card program ----
    QString ArgsFile() const { return FilePath("standin-args.txt"); }
    static void StandIn(const char* outcome, int delayMs = 0) {
        qputenv("QV_STANDIN_OUTCOME", outcome);
        qputenv("QV_STANDIN_DELAY_MS", QByteArray::number(delayMs));
    }
    // The command line of every start of the stand-in, in order.
    QList<QStringList> Starts() const {
        QList<QStringList> starts;
        QFile file(ArgsFile());
        if (!file.open(QIODevice::ReadOnly)) return starts;
        for (const QString& line : QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
            if (line == "--")
                starts.append(QStringList());
            else if (!starts.isEmpty())
                starts.last() << line;
        }
        return starts;
    }
    // Waits (bounded) until the stand-in has written its result file.
    static bool WaitForResultFile(int ms = 15000) {
        QDeadlineTimer deadline(ms);
        while (!QFileInfo::exists(XChargeResultPath()) && !deadline.hasExpired()) QThread::msleep(20);
        return QFileInfo::exists(XChargeResultPath());
    }
    static void WriteResultFile(const QByteArray& content) {
        QFile file(XChargeResultPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray ApprovedResult(const char* approval = "004217", const char* card = "XXXXXXXXXXXX1881") {
        return QByteArray("TRANSACTION RESULT: SUCCESS\r\nTRANSACTION TYPE: PURCHASE\r\nAPPROVALCODE:") + approval +
               "\r\nAMOUNT: 25.00\r\n\r\n\r\nCARD TYPE: VISA\r\nACCOUNT NUMBER: " + card + "\r\n";
    }

    // ---- the X-Charge accounts ----
    static void AddXChargeAccount(const QString& user, const QString& storedPassword, const QString& merchant,
                                  const QString& path) {
        auto t = OpenXCharge();
        t->AddNew();
        t->SetValue("UserID", user);
        t->SetValue("Password", storedPassword);
        t->SetValue("MerchantID", merchant);
        t->SetValue("xcpath", path);
        t->Update();
    }
    static QStringList Column(DbHandle (*open)(), const char* field) {
        QStringList values;
        for (auto t = open(); !t->Eof(); t->MoveNext()) values << t->Text(field);
        return values;
    }

    // When the X-Charge screen opens: the stand-in program as its program, then `then`.
    static void WhenXCharge(std::function<void(XCHARGE&)> then) {
        WhenModal("XCHARGE", [then](Screen& s) {
            auto& x = static_cast<XCHARGE&>(s);
            x.Text1->setText(QStringLiteral(HELPER_xcharge_standin));
            then(x);
        });
    }
    // Answers the next Yes/No question, keeping its text.
    QStringList questions;
    void AnswerQuestion(const char* answer) { AnswerYesNo(QByteArray(answer) == "vbYes", &questions); }

    struct StoredInvoice {
        QString payment, split;
    };
    static QList<StoredInvoice> Invoices() {
        QList<StoredInvoice> rows;
        for (auto t = OpenInvoice(); !t->Eof(); t->MoveNext())
            rows.append({t->Text("payment"), t->Text("MultiPayAmnts")});
        return rows;
    }

    // The approvals recorded for the shop to check, as a shop owner reads
    // them; none while the shared database has no such table yet.
    struct RecordedApproval {
        QString date, time, register_, invoice, processor, card, approval, reference;
        QVariant amount;
        QString note;
    };
    static QList<RecordedApproval> RecordedApprovals() {
        QList<RecordedApproval> rows;
        DbHandle h = OpenDatabase(DatabasePath);
        if (h.db().SelectValue("SELECT count(*) FROM sqlite_master WHERE name = 'CardApprovals'").toInt() == 0)
            return rows;
        for (const QVariantList& r :
             h.db().SelectRows("SELECT Date, Time, register, invoiceid, Processor, Card, Approval, Reference, Amount, "
                               "Note FROM CardApprovals ORDER BY rowid"))
            rows.append({r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString(),
                         r[5].toString(), r[6].toString(), r[7].toString(), r[8], r[9].toString()});
        return rows;
    }
};

}  // namespace qv::test
