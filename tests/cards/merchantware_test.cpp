// The MerchantWARE screen against stand-in hosted payment pages served from
// this machine: the post, an approved and a declined payment, the result
// address, and the server setting.

#include "cards/merchantware.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebEngineView>

#include "card_fixture.h"
#include "cards/merchantware_post.h"
#include "platform/installation_settings.h"
#include "mainscreen/form1.h"
#include "ui/click_label.h"
#include "ui/log_in.h"
#include "ui/msgbox_recorder.h"
#include "ui/sale_in_progress.h"

namespace qv {
namespace {

// The processor's pages as far as the register sees them: the transport page
// takes the post and shows a card-entry page, which leads to the result page.
class StandInPaymentPages {
public:
    // One request as it came off the wire. path is the second word of the request line, so it
    // still holds the query: a result page arrives as "/TransPortWeb/Processed.aspx?Result=...".
    struct Request {
        QByteArray method, path, body;
        QMap<QByteArray, QByteArray> headers;  // names lower-cased
    };

    // Listens on the loopback address with no port named, so the system picks a free one.
    // Address() therefore has a usable port only once the constructor has run. The handlers
    // capture this, so the object has to stay where it was built.
    StandInPaymentPages() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            // One signal may find several connections waiting; the loop takes them until
            // nextPendingConnection gives null.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                // A request can arrive in several pieces, so each connection gathers its bytes in
                // a buffer of its own. The handler holds the shared pointer, and the buffer goes
                // when the socket and its connection go.
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    Answer(socket, *buffer);
                });
                // The socket belongs to the server and would otherwise stay until the server is
                // destroyed. deleteLater is needed because the socket is still emitting its own
                // signal here.
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString Address() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

    // The query of the result page the card entry leads to.
    QByteArray resultQuery;
    // Complete requests in the order they were finished, those answered with 404 included. A test
    // that expects no post can therefore ask for an empty list.
    QList<Request> requests;

private:
    // Called after each piece with all the bytes so far. It returns without a trace until the
    // headers and the whole body are there, then records the request, answers it once and closes
    // the connection.
    void Answer(QTcpSocket* socket, const QByteArray& buffer) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) return;
        Request r;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.first().trimmed().split(' ');
        r.method = first.value(0);
        r.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0) r.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
        // A GET has no content-length and counts as 0, so it is complete at the blank line. The 4
        // added below is the length of "\r\n\r\n": with end at 200 and a body of 50, at least 254
        // bytes must have come.
        const qsizetype length = r.headers.value("content-length", "0").toLongLong();
        if (buffer.size() < end + 4 + length) return;  // the body is still coming
        r.body = buffer.mid(end + 4, length);
        requests << r;

        QByteArray status = "200 OK", page;
        if (r.method == "POST" && r.path == "/TransPortWeb/transportweb.aspx") {
            // The delay of 200 ms keeps the card-entry page up long enough for the 50 ms watch in
            // PayWith to see the browser. resultQuery is read when the post is answered, so a test
            // must set it before paying.
            page =
                "<html><body><p>Card entry</p><script>setTimeout(function(){location.replace("
                "'/TransPortWeb/Processed.aspx?" +
                resultQuery + "');}, 200);</script></body></html>";
        } else if (r.path.startsWith("/TransPortWeb/Processed.aspx?")) {
            page = "<html><body><p>Processed</p></body></html>";
        } else {
            status = "404 Not Found";
        }
        // The stated length and "Connection: close" tell the browser where the page ends and that
        // the next request needs a new connection. disconnectFromHost lets the written bytes go
        // out before it closes.
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nContent-Length: " +
                      QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" + page);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
};

class MerchantWareTest : public test::CardTest {
protected:
    // Runs once, ahead of the first test of the suite, and so before any screen here can make a
    // browser.
    static void SetUpTestSuite() { test::RunWebEngineHeadless(); }
    // The base set-up comes first, since the settings and the table row build on it. Name, site id
    // and key hold "&", "=" and spaces on purpose, so that the posted body shows whether they are
    // encoded. The key is stored sealed, and the screen must show it opened.
    void SetUp() override {
        CardTest::SetUp();
        UseProcessor("MerchantWARE");
        SetServer(pages.Address());
        auto t = OpenMerchantWARE();
        t->AddNew();
        t->SetValue("AccountName", "Main & Bar");
        t->SetValue("SiteID", "S 1");
        t->SetValue("Key", SealCardSecret("K=1&2"));
        t->SetValue("ForcedDuplicates", true);
        t->Update();
    }
    // The temporary QSettings writes its change out when it is destroyed at the end of the
    // statement, so the address is in place when the function returns.
    static void SetServer(const QString& address) {
        QSettings(InstallationSettingsFile(), QSettings::IniFormat).setValue("merchantware/server", address);
    }

    // TENDER by card with the screen driven by `onOpen`, and `whileOpen` run
    // every 50 ms until the screen is gone; a payment that never ends fails
    // the test instead of hanging it.
    void PayWith(std::function<void(MerchantWare&)> onOpen, std::function<void(MerchantWare&)> whileOpen = {}) {
        // Everything is prepared before TenderByCard, because that call does not return until the
        // modal screen is gone. The timers below run in the event loop of that screen. The cast
        // relies on the name given to WhenModal.
        WhenModal("MerchantWare", [onOpen](Screen& s) { onOpen(static_cast<MerchantWare&>(s)); });
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
            // The timer can fire when the screen is not loaded, so the callback runs only while it
            // is.
            MerchantWare& m = screen<MerchantWare>();
            if (m.IsLoaded() && whileOpen) whileOpen(m);
        });
        watch.start(50);
        // watch is the context object: once PayWith returns and destroys it, this shot can no
        // longer fire into a later test. When it does fire, the Unload ends the modal screen so
        // that TenderByCard can return.
        QTimer::singleShot(60000, &watch, [] {
            ADD_FAILURE() << "the hosted payment did not end in time";
            screen<MerchantWare>().Unload();
        });
        TenderByCard();
    }

    // A new fixture is built for each test, so requests starts empty and the port may differ. That
    // is why SetUp stores the address again each time.
    StandInPaymentPages pages;
};

// The whole round trip: the screen posts the sale, the card-entry page leads to the result page,
// and its address alone makes the screen pay the sale and close.
TEST_F(MerchantWareTest, AnApprovedPaymentPostsTheSaleAndFinishesIt) {
    CurrentEmployeeNumber = "7";
    F().Label1->setText("Joe's Bar & Grill");
    Ring("C3");  // 1234.50
    // The amount equals the ticket's total; an approval for another amount would not pay the sale.
    pages.resultQuery =
        "Result=APPROVED&RefID=789&AuthCode=123456&ExpDate=1226&CardNumber=XXXXXXXXXXXX4242&Amount=1234.50";
    // Shows that the checks in the second callback ran at least once. Without it the test would
    // pass even if the browser never came up.
    bool browserShown = false;
    PayWith(
        [](MerchantWare& m) {
            EXPECT_EQ(m.Combo1->currentText(), "Main & Bar");
            EXPECT_EQ(m.Text2->text(), "K=1&2");
            EXPECT_TRUE(m.Check1->isChecked());
            EXPECT_EQ(m.Height(), MerchantWare::kSmallHeight);
            m.ImgCom2_Click();  // Process Card
        },
        [&](MerchantWare& m) {
            if (m.BrowserShown()) {
                browserShown = true;
                EXPECT_EQ(m.Height(), MerchantWare::kLargeHeight);
                EXPECT_TRUE(m.Frame1->isHidden());
            }
        });
    EXPECT_TRUE(browserShown);
    // The post and the result page make two; the browser may ask for more, hence "at least". The
    // assertion also guards the first() below against an empty list.
    ASSERT_GE(pages.requests.size(), 2);
    const auto& post = pages.requests.first();
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.path, "/TransPortWeb/transportweb.aspx");
    EXPECT_EQ(post.headers.value("content-type"), "application/x-www-form-urlencoded");
    // Form encoding turns a space into "+", "&" into "%26", "=" into "%3D" and an apostrophe into
    // "%27", so "Main & Bar" is sent as "Main+%26+Bar". The amount has two decimals and no
    // thousands separator. ForceDuplicate follows the ticked box.
    EXPECT_EQ(post.body, "TransType=SALE&Name=Main+%26+Bar&SiteID=S+1&Key=K%3D1%262&Amount=1234.50&OrderNumber=" +
                             SaleInvoiceNumber.toLatin1() +
                             "&ClerkID=7&DBA=Joe%27s+Bar+%26+Grill&SoftwareName=Pos+Quorvel&SoftwareVersion=2.3"
                             "&ForceDuplicate=True");
    EXPECT_EQ(Messages(), QStringList{"APPROVED: Authorization Code: 123456\r\nReference Number: 789"});
    // Only the last four digits of the masked card number are kept, and the authorization code
    // comes ahead of the reference, the other way round than in the result address.
    EXPECT_EQ(PaymentText, "CC:****4242 AuthCode:123456 RefNum:789");
    ASSERT_EQ(Invoices().size(), 1);
    EXPECT_EQ(Invoices().first().payment, PaymentText);
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_FALSE(screen<MerchantWare>().IsLoaded());
}

TEST_F(MerchantWareTest, AccountsAreSavedPickedAndRemoved) {
    MerchantWare& m = screen<MerchantWare>();
    m.Load();
    EXPECT_EQ(m.Text1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(m.Text2->echoMode(), QLineEdit::Password);

    // Saving: name, site id and key needed; a name saved already in another
    // case is refused; the name and key trimmed, "Force duplicate" as ticked.
    m.Command2_Click();  // Clear Fields
    EXPECT_FALSE(m.Check1->isChecked());
    m.Combo1->setEditText(" Patio ");
    // Three saves give the three messages below. Here the site id and key are still empty from
    // Clear Fields, so nothing is stored; the second try stores Patio; the third is refused
    // because "main & bar " equals "Main & Bar" once trimmed and compared without case.
    m.Command1_Click();
    m.Text1->setText("S2");
    m.Text2->setText(" k2 ");
    m.Command1_Click();
    m.Combo1->setEditText("main & bar ");
    m.Command1_Click();
    EXPECT_EQ(Messages(),
              (QStringList{"Error: Please enter an AccountName, SiteID and a Key first!", "Done: Operation Completed!",
                           "Already Exists: This Account Name is already saved!\r\nIf you need to "
                           "change its SiteID or Key, simply remove it and add it again with a "
                           "correct SiteID or Key."}));
    EXPECT_EQ(Column(OpenMerchantWARE, "AccountName"), (QStringList{"Main & Bar", "Patio"}));
    EXPECT_EQ(Column(OpenMerchantWARE, "ForcedDuplicates"), (QStringList{"1", "0"}));
    EXPECT_EQ(OpenCardSecret(Column(OpenMerchantWARE, "Key").last()), "k2");
    // The refused save adds nothing to the list either: it holds Main & Bar and Patio.
    EXPECT_EQ(m.Combo1->count(), 2);

    // Picking fills the boxes from the row.
    m.Combo1->setEditText("MAIN & BAR");
    m.Combo1_Click();
    EXPECT_EQ(m.Text1->text(), "S 1");
    EXPECT_EQ(m.Text2->text(), "K=1&2");
    EXPECT_TRUE(m.Check1->isChecked());
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it itself.
    m.Combo1->setCurrentIndex(1);  // chosen from the list
    emit m.Combo1->activated(1);
    EXPECT_EQ(m.Text1->text(), "S2");
    EXPECT_EQ(m.Text2->text(), "k2");
    EXPECT_FALSE(m.Check1->isChecked());

    // Removing needs the name, site id and key of the row; the list entry
    // goes whatever happened in the table.
    m.Combo1->setEditText("Patio");
    // With a wrong key the row stays in the table, yet the list drops from two entries to one and
    // the boxes are cleared.
    m.Text2->setText("wrong");
    m.Command18_Click();
    EXPECT_EQ(Column(OpenMerchantWARE, "AccountName"), (QStringList{"Main & Bar", "Patio"}));
    EXPECT_EQ(m.Combo1->count(), 1);
    EXPECT_EQ(m.Text1->text(), "");
    // The row is still stored although the list no longer shows it. "patio ", "s2" and "K2" match
    // "Patio", "S2" and "k2", so case does not count, not even in the key. The list stays at one
    // entry, as Patio had left it already.
    m.Combo1->setEditText("patio ");
    m.Text1->setText("s2");
    m.Text2->setText("K2");
    m.Command18_Click();
    EXPECT_EQ(Column(OpenMerchantWARE, "AccountName"), QStringList{"Main & Bar"});
    EXPECT_EQ(m.Combo1->count(), 1);
    EXPECT_EQ(m.Combo1->currentText(), "");
    EXPECT_EQ(m.Text2->text(), "");
}

TEST_F(MerchantWareTest, ADeclinedPaymentLeavesTheScreenForAnotherTry) {
    RingTicket();
    pages.resultQuery = "Result=DECLINED&RefID=790&AuthCode=&ExpDate=&CardNumber=";
    bool checked = false;
    PayWith([](MerchantWare& m) { m.ImgCom2_Click(); },
            [&](MerchantWare& m) {
                // The recorded message stays, so later ticks would find it again; the flag keeps
                // the checks and the Cancel to a single run.
                if (RecordedMsgBoxes().isEmpty() || checked) return;
                checked = true;
                EXPECT_EQ(Messages(), QStringList{"Error: Result Code: DECLINED\r\nThe card payment of 25.00 is "
                                                  "not made; the sale stays open."});
                EXPECT_FALSE(m.BrowserShown());
                EXPECT_EQ(m.Height(), MerchantWare::kSmallHeight);
                EXPECT_FALSE(m.Frame1->isHidden());
                EXPECT_EQ(m.lblResult->text(), "DECLINED");
                EXPECT_EQ(PaymentText, "CC:");
                // A declined payment does not close the screen, so without this Cancel the test
                // would wait for the 60 second limit.
                m.ImgCom1_Click();  // Cancel
            });
    EXPECT_TRUE(checked);
    EXPECT_TRUE(Invoices().isEmpty());
    EXPECT_EQ(Lines().size(), 2);
}

TEST_F(MerchantWareTest, OnlyTheResultPageOfTheServerEndsThePayment) {
    MerchantWare& m = screen<MerchantWare>();
    m.Load();
    const QString server = pages.Address();
    // The post page, another page of the same server, the result page in lower case and the result
    // page of another host. None may end the payment, so the address must match host, port, path
    // and case.
    for (const QString& other :
         QStringList{server + "/TransPortWeb/transportweb.aspx", server + "/TransPortWeb/CardEntry.aspx",
                     server + "/transportweb/processed.aspx?Result=APPROVED",
                     "http://127.0.0.2:1/TransPortWeb/Processed.aspx?Result=APPROVED"})
        m.Wb_DocumentComplete(other);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_TRUE(m.IsLoaded());
    // Blanks around the address are dropped, and the result is decoded: "%3A" becomes ":" and "+"
    // a space.
    m.Wb_DocumentComplete(" " + server + "/TransPortWeb/Processed.aspx?Result=Declined%3A+card+expired&RefID=1 ");
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_TRUE(RecordedMsgBoxes().first().prompt.startsWith("Result Code: Declined: card expired\r\n"));
}

TEST_F(MerchantWareTest, OnlyAResultThatProvesThePaymentPaysTheSale) {
    // None of these pays the sale. The last three are approved and carry reference 5, so they are
    // recorded for follow-up all the same; the first has neither reference nor code, and the
    // second is declined, so neither leaves a record.
    const struct {
        const char* query;
        const char* what;  // the first line of the message
        bool recorded;
        QVariant amount;  // recorded; invalid: not given
    } cases[] = {
        {"Result=APPROVED", "Result Code: APPROVED, but it gives no approval code.", false, {}},
        {"Result=DECLINED&RefID=5&AuthCode=&ExpDate=&CardNumber=&Amount=25.00", "Result Code: DECLINED", false, {}},
        {"Result=APPROVED&RefID=5&AuthCode=77&ExpDate=1226&CardNumber=XXXX4242&Amount=1.00",
         "Result Code: APPROVED, but it approved 1.00, not the 25.00 sent.", true, 1.0},
        {"Result=APPROVED&RefID=5&AuthCode=77&ExpDate=1226&CardNumber=XXXX4242",
         "Result Code: APPROVED, but it gives no approved amount.", true, {}},
        {"Result=APPROVED&RefID=5&AuthCode=&ExpDate=1226&CardNumber=XXXX4242&Amount=25.00",
         "Result Code: APPROVED, but it gives no approval code.", true, 25.0},
    };
    // Approvals add up over the cases, so each count is compared with the one before: 0, 0, 1, 2
    // and 3 after the five cases.
    qsizetype recordedBefore = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        RingTicket();
        WhenModal("MerchantWare", [&](Screen& s) {
            auto& m = static_cast<MerchantWare&>(s);
            m.Wb_DocumentComplete(pages.Address() + "/TransPortWeb/Processed.aspx?" + c.query);
            EXPECT_TRUE(m.IsLoaded()) << "the screen stays for another try";
            m.ImgCom1_Click();
        });
        TenderByCard();
        EXPECT_EQ(PaymentText, "CC:");
        EXPECT_TRUE(Invoices().isEmpty());
        EXPECT_EQ(Lines().size(), 2);
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        const QStringList lines = RecordedMsgBoxes().first().prompt.split("\r\n");
        EXPECT_EQ(lines.value(0), c.what);
        EXPECT_EQ(lines.value(1), "The card payment of 25.00 is not made; the sale stays open.");
        const QList<RecordedApproval> recorded = RecordedApprovals();
        ASSERT_EQ(recorded.size(), recordedBefore + (c.recorded ? 1 : 0));
        if (c.recorded) {
            EXPECT_EQ(recorded.last().processor, "MerchantWARE");
            EXPECT_EQ(recorded.last().card, "****4242");
            EXPECT_EQ(recorded.last().reference, "5");
            EXPECT_EQ(recorded.last().invoice, SaleInvoiceNumber);
            // An amount that was not given is recorded as null and not as 0, so it cannot be taken
            // for an approval of nothing.
            EXPECT_EQ(recorded.last().amount.isNull(), c.amount.isNull());
            if (!c.amount.isNull()) {
                EXPECT_DOUBLE_EQ(recorded.last().amount.toDouble(), c.amount.toDouble());
            }
        }
        recordedBefore = recorded.size();
        ClearRecordedMsgBoxes();
        F().ImgCom3_Click();
    }
}

TEST_F(MerchantWareTest, NoPostForAnAmountOfZeroOrLess) {
    // The coupon takes 11.80 off and brings the ticket to -1.80, the amount named in the message
    // below.
    AddItem({.id = "CPN", .supply = -11.8, .description = "Coupon"});
    Ring("A1");
    Ring("CPN");
    WhenModal("MerchantWare", [](Screen& s) {
        auto& m = static_cast<MerchantWare&>(s);
        m.ImgCom2_Click();  // Process Card
        EXPECT_EQ(m.Wb.peek(), nullptr) << "no browser made";
        m.ImgCom1_Click();
    });
    TenderByCard();
    EXPECT_TRUE(pages.requests.isEmpty());
    EXPECT_EQ(Messages(), QStringList{"MerchantWare: A card can only be charged or refunded an amount above zero, not "
                                      "-1.80.\r\nNothing was sent to the card processor."});
    EXPECT_EQ(Lines().size(), 2);
}

TEST_F(MerchantWareTest, RunByRootThePageIsRefusedAndTheScreenStays) {
    Ring("A1");
    // Stays in force until the test ends, so it must be declared before TENDER opens the screen.
    test::RunningAsRootWithSandbox root;
    WhenModal("MerchantWare", [](Screen& s) {
        auto& m = static_cast<MerchantWare&>(s);
        m.ImgCom2_Click();  // Process Card
        EXPECT_EQ(m.Wb.peek(), nullptr) << "no browser made: it would end the program";
        EXPECT_TRUE(m.IsLoaded());
        m.ImgCom1_Click();
    });
    TenderByCard();
    EXPECT_TRUE(pages.requests.isEmpty());
    EXPECT_EQ(Messages(),
              QStringList{"Error: The card processor's page cannot be shown here: no card was charged. Web pages "
                          "cannot be shown to this user: the program runs as the system's administrator (root), for "
                          "whom the web browser it uses does not start. Run the program as an ordinary user."});
    // The refusal is only a message: the register keeps running and the ticket keeps its line.
    EXPECT_FALSE(ProgramEnding());
    EXPECT_EQ(Lines().size(), 1);
}

TEST_F(MerchantWareTest, TheResultAddressIsReadByPosition) {
    // The names in the query do not matter: the first value is the result, the second the
    // reference, the third the authorization and the fifth the card. A value ends at a second "=",
    // so "a=1=9" gives "1"; a part without "=" gives an empty text. Approval ignores case and the
    // trailing blank, though result keeps both.
    const struct {
        const char* address;
        const char* result;
        const char* reference;
        const char* authorization;
        const char* card;
        bool approved;
    } cases[] = {
        {"https://h/TransPortWeb/Processed.aspx?R=approved &a=1&b=2&c=3&d=XXXX4242", "approved ", "1", "2", "XXXX4242",
         true},
        {"https://h/TransPortWeb/Processed.aspx?R=APPROVED&a=1=9&b", "APPROVED", "1", "", "", true},
        {"https://h/TransPortWeb/Processed.aspx?Result", "", "", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const MerchantWareResult r = ParseMerchantWareResult(c.address);
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.reference, c.reference);
        EXPECT_EQ(r.authorization, c.authorization);
        EXPECT_EQ(r.card, c.card);
        EXPECT_EQ(r.Approved(), c.approved);
    }
}

TEST_F(MerchantWareTest, NoPostWithoutASecureServerAddress) {
    const struct {
        const char* server;
        const char* message;  // null: the address is fine
    } cases[] = {
        {"",
         "Error: The address of the MerchantWare payment server is not set up (\"merchantware/server\" in "
         "quorvel.ini)!"},
        {"http://pay.example.com",
         "Error: The MerchantWare payment server must have a secure (https) address: "
         "http://pay.example.com"},
        {"https://pay.example.com/", nullptr},
        {"http://localhost:8080", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server);
        SetServer(c.server);
        // A good address is only checked, never opened, so the test makes no connection to it.
        if (!c.message) {
            EXPECT_EQ(MerchantWareServerProblem(), "");
            continue;
        }
        MerchantWare& m = screen<MerchantWare>();
        m.Load();
        m.ImgCom2_Click();
        EXPECT_EQ(Messages(), QStringList{c.message});
        EXPECT_EQ(m.Wb.peek(), nullptr) << "no browser made";
        m.Unload();
        ClearRecordedMsgBoxes();
    }
    // The slash at the end of the setting must not be doubled when the page's path is added.
    SetServer("https://pay.example.com/");
    EXPECT_EQ(MerchantWareTransportPage().toString(), "https://pay.example.com/TransPortWeb/transportweb.aspx");
    EXPECT_EQ(MerchantWareResultPrefix(), "https://pay.example.com/TransPortWeb/Processed.aspx?");
}

}  // namespace
}  // namespace qv
