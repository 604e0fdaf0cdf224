// The order screen acts only on the order it showed. This register (the
// test's own screens) shows table 12's order; another register, a process of
// its own on the same file, moves or pays it, and new guests at 12 order the
// same dishes. Whatever the waiter presses then (Check Out, Split This Bill,
// the table receipt, View Existing Order and Place) touches neither party's
// lines: it says where the order went and shows 12 as it is stored.

#include <gtest/gtest.h>

#include <QProcess>

#include "db/table_openers.h"
#include "mainscreen/form1.h"
#include "order_fixture.h"
#include "platform/data_folder.h"
#include "platform/printer.h"
#include "support/modal_answers.h"
#include "support/query_rows.h"
#include "tables/open_order_lines.h"
#include "tables/order_placing.h"
#include "tables/split_bill.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

class StaleOrderScreenTest : public test::OrderScreenTest {
protected:
    void SetUp() override {
        OrderScreenTest::SetUp();
        SetInstalledPrintersForTest(QStringList{});
        RecordPrinting(true);
        SetPrinters("none", "none", "none");
        AddItem({.id = "BURGER", .description = "Cheeseburger"});
        AddItem({.id = "FRIES", .description = "French fries"});
        AddItem({.id = "COLA", .description = "Cola", .dtq = true});
        file_ = MapFixedPath(DatabasePath);
        other_ = MakeRegister("other");
        SetDataFolder(Folder());
    }
    void TearDown() override {
        RecordPrinting(false);
        SetInstalledPrintersForTest(std::nullopt);
        OrderScreenTest::TearDown();
    }

    // A party's order of a Cheeseburger, French fries and a Cola, placed at
    // another register.
    static void PartyOrders(const QString& designation, const QString& waiter = "Anna") {
        StoreOrderLines({{"1", "1", "Cheeseburger", "BURGER"}, {"2", "1", "French fries", "FRIES"},
                         {"3", "1", "Cola", "COLA"}},
                        designation, waiter);
    }
    // The other register, a process of its own on the same file.
    void Other(const QString& program, const QStringList& args) {
        CloseAllConnections();
        QProcess p;
        p.start(program, args);
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    }
    void OtherMoves(const QString& from, const QString& to) { Other(HELPER_move_order, {file_, from, to}); }
    void OtherPays(const QString& designation) {
        Other(HELPER_table_register, {other_, file_, "checkout", designation});
        Other(HELPER_table_register, {other_, file_, "tender"});
    }

    // Every order line as "number table qty item", in stored order.
    static QStringList OrderRows() {
        auto t = OpenTableGrid();
        return test::RowTexts(t.db(), "SELECT placedid, \"table\", qty, ItemID FROM TableGrid ORDER BY placedid");
    }
    static int Invoices() { return OpenInvoice().db().SelectValue("SELECT count(*) FROM Invoice").toInt(); }
    static QStringList Ticket() {
        auto t = OpenLocalSalesGrid();
        return test::RowTexts(t.db(), "SELECT qty, ItemID, OrderLineId FROM SalesGrid ORDER BY rowid");
    }
    static void Tender() {
        QStringList prompts;
        test::AnswerInputBoxes({"1000"}, &prompts);
        screen<Form1>().TenderSale();
    }

    QString file_, other_;
};

TEST_F(StaleOrderScreenTest, AnActionOnAnOrderThatLeftItsTableDoesNothingAndSaysWhereItWent) {
    enum Meanwhile { kSwitchedAndReseated, kPaidAndReseated };
    enum Action { kCheckOut, kSplit, kTableReceipt, kView };
    const struct {
        const char* what;
        Meanwhile meanwhile;
        Action action;
        const char* title;
    } cases[] = {
        {"check-out after a switch and new guests", kSwitchedAndReseated, kCheckOut, "Nothing checked out"},
        {"check-out after a payment and new guests", kPaidAndReseated, kCheckOut, "Nothing checked out"},
        {"split after a switch and new guests", kSwitchedAndReseated, kSplit, "Bill not split"},
        {"split after a payment and new guests", kPaidAndReseated, kSplit, "Bill not split"},
        {"table receipt after a switch and new guests", kSwitchedAndReseated, kTableReceipt, "No table receipt"},
        {"view after a payment and new guests", kPaidAndReseated, kView, "Order moved or paid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sql("DELETE FROM TableGrid");
        PartyOrders("12");
        OpenForSeat("12");
        O().ImgCom68_Click();
        ASSERT_EQ(O().List1->count(), 3);
        const char* told = nullptr;
        if (c.meanwhile == kSwitchedAndReseated) {
            OtherMoves("12", "13");
            told = "The order of \"12\" was moved to \"13\" at another register after this screen showed it";
        } else {
            OtherPays("12");
            told = "The order of \"12\" was paid or moved at another register after this screen showed it";
        }
        PartyOrders("12", "Bo");  // the new guests, their own waiter
        const QStringList rows = OrderRows();
        const int invoices = Invoices();
        ClearRecordedMsgBoxes();
        PrintRecording().Clear();
        switch (c.action) {
            case kCheckOut: O().ImgCom66_Click(); break;
            case kSplit: O().ImgCom67_Click(); break;
            case kTableReceipt: O().ImgCom74_Click(); break;
            case kView: O().ImgCom68_Click(); break;
        }
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        const MsgBoxRecord& message = RecordedMsgBoxes().first();
        EXPECT_EQ(message.title, QLatin1String(c.title));
        EXPECT_TRUE(message.prompt.startsWith(QLatin1String(told))) << message.prompt.toStdString();
        EXPECT_TRUE(message.prompt.endsWith("The screen now shows \"12\" as it is stored."))
            << message.prompt.toStdString();
        EXPECT_EQ(OrderRows(), rows) << "an order line was touched";
        EXPECT_TRUE(Ticket().isEmpty()) << "lines reached the ticket";
        EXPECT_FALSE(screen<Form36>().IsLoaded());
        EXPECT_TRUE(PrintRecording().texts.isEmpty()) << "something was printed";
        EXPECT_EQ(Invoices(), invoices);
        EXPECT_TRUE(O().IsLoaded() && O().Visible());
        EXPECT_EQ(OrderLines(), (QStringList{"1|1|Cheeseburger|BURGER", "2|1|French fries|FRIES", "3|1|Cola|COLA"}))
            << "12 as stored: the new guests' order";
        EXPECT_EQ(O().Text4->text(), "Bo");
        // The screen now knows the order it shows: checked out, it is paid once.
        O().ImgCom66_Click();
        EXPECT_EQ(Ticket().size(), 3);
        Tender();
        EXPECT_EQ(Invoices(), invoices + 1);
        EXPECT_EQ(OrderRows(), c.meanwhile == kSwitchedAndReseated ? rows.mid(0, 3) : QStringList{});
    }
}

// The waiter picked French fries and a Cola for 12; the other register moved
// 12's order to 13. View Existing Order says so, naming the lines not placed,
// and shows 12 as stored (empty now); Place then places nothing and no
// kitchen ticket "For: 12" comes out. A view of the order that is left after
// it moved (to 14) shows 12 empty as well.
TEST_F(StaleOrderScreenTest, ViewExistingOrderShowsTheOrderAsStoredAndSaysWhereItWent) {
    SetPrinters("0", "0", "0");
    PartyOrders("12");
    OpenForSeat("12");
    Enter("FRIES");
    Enter("COLA");
    OtherMoves("12", "13");
    ClearRecordedMsgBoxes();
    O().ImgCom68_Click();
    ASSERT_EQ(Messages().size(), 1);
    const QString told = Messages().first();
    EXPECT_TRUE(told.contains("The order of \"12\" was moved to \"13\" at another register")) << told.toStdString();
    EXPECT_TRUE(told.contains("these lines were not placed:\n1 French fries\n1 Cola\n")) << told.toStdString();
    EXPECT_TRUE(OrderLines().isEmpty());
    EXPECT_FALSE(O().vieword);

    ClearRecordedMsgBoxes();
    PrintRecording().Clear();
    O().ImgCom71_Click();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(PrintRecording().texts.isEmpty()) << "a ticket went to the kitchen";
    EXPECT_EQ(OrderRows().size(), 3);
    EXPECT_TRUE(qv::OrderLines(OpenTableGrid().db(), "12").isEmpty()) << "a line was placed on the emptied 12";

    // A view of 13's order, which then moves on to 14.
    O().OpenOrder("13", true);
    ASSERT_EQ(O().List1->count(), 3);
    OtherMoves("13", "14");
    ClearRecordedMsgBoxes();
    O().ImgCom68_Click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().first().contains("was moved to \"14\" at another register")) << Messages().first().toStdString();
    EXPECT_TRUE(OrderLines().isEmpty()) << "the lines that left are still listed under 13";
    EXPECT_FALSE(O().vieword);
    EXPECT_TRUE(Visible("ImgCom71"));
}

// More placed for the same party at the other register while this screen
// showed the order: the order is still at 12, and Check Out takes every
// line of it, the other register's too; the sale pays each once.
TEST_F(StaleOrderScreenTest, ACheckOutTakesTheLinesAnotherRegisterAddedForTheSameParty) {
    AddItem({.id = "PLACED", .description = "Side salad"});
    PartyOrders("12");
    OpenForSeat("12");
    O().ImgCom68_Click();
    Other(HELPER_place_orders, {Folder(), "12", "1", "2"});  // two more lines, in the same file
    ClearRecordedMsgBoxes();
    O().ImgCom66_Click();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
    EXPECT_EQ(Ticket().size(), 5);
    Tender();
    EXPECT_TRUE(OrderRows().isEmpty());
    EXPECT_EQ(Invoices(), 1);
}

}  // namespace
}  // namespace qv
