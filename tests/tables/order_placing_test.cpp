// Placing an order: stock and open order lines stored together, a ticket per
// print option, the phone order's banner on the first ticket only, and a
// file that fails storing nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "db/table_openers.h"
#include "dialogs/input_boxes.h"
#include "order_fixture.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "support/modal_answers.h"
#include "support/pdf_words.h"
#include "support/private_cups.h"
#include "support/receipt_printer.h"
#include "platform/data_folder.h"
#include "tables/floor_view.h"
#include "tables/open_order_lines.h"
#include "tables/order_placing.h"
#include "ui/language.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/regional.h"
#include "support/main_screen_access.h"
#include "ui/sale_in_progress.h"

namespace qv {
namespace {

// Enters lines on the order screen, places them, and compares three results: the rows and stock in
// the database, the tickets printed, and the messages shown. SetUp fixes the clock and the
// printers and opens table 12, so a ticket's text can be foretold word for word. Most tests read
// the tickets from the print recording, while those about failing printers turn it off and look at
// real PDF files and at the jobs of a private print server. Stored rows, recorded prints and
// messages add up within a test, so the loops clear them or keep running totals.
class OrderPlacingTest : public test::OrderScreenTest {
protected:
    void SetUp() override {
        OrderScreenTest::SetUp();
        // The printers and the clock are set before OpenForSeat, because the load decides from the
        // printer settings which print options are ticked; "0" for the three of them ticks all
        // three.
        SetInstalledPrintersForTest(QStringList{});  // 0 is the receipt PDF printer
        RecordPrinting(true);
        SetNow(QDateTime(QDate(2026, 3, 4), QTime(18, 5, 9)));
        SetPrinters("0", "0", "0");
        OpenForSeat("12");
        // The blanks around the name are there to be trimmed: the stored rows and the tickets are
        // expected to say "Anna".
        O().Text4->setText(" Anna ");
        AddItem({.id = "BURGER", .description = "Burger", .stock = 10});
        AddItem({.id = "COLA", .description = "Cola", .stock = 5, .dtq = true});
    }
    // Takes back what SetUp put in place of the real printing, printers and clock, so that the
    // next test does not inherit it, and then lets the base class clean up.
    void TearDown() override {
        RecordPrinting(false);
        SetInstalledPrintersForTest(std::nullopt);
        SetNow(QDateTime());
        OrderScreenTest::TearDown();
    }

    // Groups the recorded texts by their document number, one list for each ticket in printing
    // order. A document without text shows as an empty list if a later one has text; at the end of
    // the recording it would not show at all.
    static QList<QStringList> Tickets() {
        QList<QStringList> tickets;
        for (const PrintedText& t : PrintRecording().texts) {
            while (tickets.size() <= t.document) tickets.append(QStringList());
            tickets[t.document] << t.text;
        }
        return tickets;
    }
    // Reads the order from the database, one "number|quantity|item|waiter" string for each line.
    // The qv:: is needed because the fixture has an OrderLines() of its own, which gives the lines
    // on the screen.
    static QStringList Stored(const QString& designation) {
        auto t = OpenTableGrid();
        QStringList rows;
        for (const OrderLine& l : qv::OrderLines(t.db(), designation))
            rows << l.lineNumber + "|" + l.quantity + "|" + l.itemId + "|" + l.waiter;
        return rows;
    }
    // Calls the button's handler directly, without going through the clicked signal.
    static void Place() { O().ImgCom71_Click(); }
    // What the waiter is told of a kitchen ticket its printer did not take
    // (`why`), kept as the PDF file `path`.
    static QString KitchenTicketKept(const QString& why, const QString& path) {
        return "Printing failed: The \"Kitchen copy\" could not be printed: " + why + "; the printout is in the PDF "
               "file " + path + ", to be printed from there.\n\nThe order is placed all the same: its lines are "
               "stored and show with \" View Existing Order\", but the kitchen did not get its ticket. Please check "
               "the printer and tell the kitchen.";
    }
    // The date and time line of a ticket, in the regional formats, for the moment SetUp gave the
    // clock.
    static QString Head() { return ShortDate(QDate(2026, 3, 4)) + " " + LongTime(QTime(18, 5, 9)); }
};

TEST_F(OrderPlacingTest, EachTickedOptionPrintsItsCopyAfterTheLinesAreStored) {
    const struct {
        const char* name;
        bool ticked[3];
        QStringList titles;
    } cases[] = {
        {"all three", {true, true, true}, {"Waiter's copy", "Kitchen copy", "Bar copy"}},
        {"kitchen only", {false, true, false}, {"Kitchen copy"}},
        {"none", {false, false, false}, {}},
    };
    // The cases place onto the same table one after another, so both totals run on: 8, 6 and 4
    // burgers are left, and 2, 4 and 6 lines are stored.
    double burgers = 10;
    int stored = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrintRecording().Clear();
        // The ticks stay from case to case, so just the options that differ are clicked, on
        // whichever of their two images is showing.
        for (int option = 1; option <= 3; ++option)
            if (O().PrintOptionTicked(option) != c.ticked[option - 1])
                Click(QString(c.ticked[option - 1] ? "ImgUnChk%1" : "ImgChk%1").arg(option));
        // The code is typed in lower case and the quantity with a blank. The stored line has
        // BURGER and "2", while the ticket keeps the quantity as typed, " 2 Burger".
        Enter("burger", " 2");
        Enter("COLA", "1");
        Place();
        burgers -= 2;
        stored += 2;
        EXPECT_EQ(Stock("BURGER"), burgers);
        EXPECT_EQ(Stock("COLA"), 5) << "untracked stock stays";
        const QStringList rows = Stored("12");
        ASSERT_EQ(rows.size(), stored);
        // Takes the last two rows, those of this placement. The lines are stored even in the last
        // case, where no option is ticked and no ticket is printed.
        EXPECT_EQ(rows.mid(stored - 2), (QStringList{"1|2|BURGER|Anna", "2|1|COLA|Anna"}))
            << "each placement numbers from 1, the quantity in its stored form";
        EXPECT_TRUE(OrderLines().isEmpty());
        const QList<QStringList> tickets = Tickets();
        ASSERT_EQ(tickets.size(), c.titles.size());
        for (qsizetype i = 0; i < tickets.size(); ++i)
            EXPECT_EQ(tickets[i], (QStringList{c.titles[i], Head(), "For:  12", "Employee:  Anna", " 2 Burger",
                                               "1 Cola"}));
    }
    EXPECT_TRUE(Messages().isEmpty());
}

// The waiter's screen showed table 12's order and has two more lines for
// it; meanwhile another register (a process of its own) changes the table.
// When 12's order has left, placing places nothing, prints nothing, says
// where the order went and shows 12 as it is stored; while it is there (more
// placed at 12 meanwhile) the lines are placed as ever.
TEST_F(OrderPlacingTest, PlacingForAnOrderThatLeftItsTablePlacesNothingAndSaysWhereItWent) {
    // In kPaidAndReseated table 12 has lines again when the order is placed, but not the ones the
    // screen showed, so finding the table occupied is not enough to place onto it.
    enum Meanwhile { kSwitched, kMerged, kPaidAndReseated, kMorePlaced };
    const struct {
        const char* what;
        Meanwhile meanwhile;
        const char* told;      // in the message; nullptr: placed, nothing told
        QStringList shown;     // the screen's lines afterwards
    } cases[] = {
        {"switched to 13", kSwitched, "was moved to \"13\" at another register", {}},
        {"merged into 13", kMerged, "was moved to \"13\" at another register", {}},
        {"paid, and new guests at 12", kPaidAndReseated, "was paid or moved at another register",
         {"1|1|Cola|COLA"}},
        {"more placed at 12", kMorePlaced, nullptr, {}},
    };
    // The helper process works on the database file itself, so it is given the file's real path.
    const QString file = MapFixedPath(DatabasePath);
    Sql("UPDATE Inventory SET stock = 1000 WHERE ItemID = 'BURGER'");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sql("DELETE FROM TableGrid");
        StoreOrderLines({{"1", "1", "Burger", "BURGER"}, {"2", "1", "Cola", "COLA"}}, "12", "Anna");
        // This is what tells a merge from a switch: in the merge table 13 already has an order
        // before 12's lines arrive.
        if (c.meanwhile == kMerged) StoreOrderLines({{"1", "2", "Burger", "BURGER"}}, "13", "Bo");
        // The load has to come before the change below, so that the screen knows 12's order as it
        // was.
        OpenForSeat("12");
        Enter("BURGER", "2");
        Enter("COLA", "1");
        switch (c.meanwhile) {
            case kSwitched:
            case kMerged: {
                // The connections of this process are closed before the other one starts to change
                // the file.
                CloseAllConnections();
                QProcess other;
                other.start(HELPER_move_order, {file, "12", "13"});
                ASSERT_TRUE(other.waitForFinished(60000));
                ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().constData();
                break;
            }
            case kPaidAndReseated:
                Sql("DELETE FROM TableGrid WHERE \"table\" = '12'");
                StoreOrderLines({{"1", "1", "Cola", "COLA"}}, "12", "Cy");
                break;
            // The lines the screen knows are still stored and one has been added to them, so the
            // order counts as the same and placing goes on.
            case kMorePlaced: StoreOrderLines({{"1", "1", "Cola", "COLA"}}, "12", "Cy"); break;
        }
        // Taken after the other register's change and before placing, so that a difference found
        // later comes from Place alone.
        const QStringList at12 = Stored("12"), at13 = Stored("13");
        const double burgers = Stock("BURGER");
        PrintRecording().Clear();
        ClearRecordedMsgBoxes();
        Place();
        // The case that is placed ends here: two more lines, two burgers fewer and no message. The
        // checks below are for the refused cases.
        if (!c.told) {
            EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
            EXPECT_EQ(Stored("12").size(), at12.size() + 2);
            EXPECT_EQ(Stock("BURGER"), burgers - 2);
            continue;
        }
        ASSERT_EQ(Messages().size(), 1);
        const QString told = Messages().first();
        EXPECT_TRUE(told.contains(c.told)) << told.toStdString();
        EXPECT_TRUE(told.contains("2 Burger") && told.contains("1 Cola")) << "the lines not placed are named";
        EXPECT_EQ(Stored("12"), at12) << "a line was placed";
        EXPECT_EQ(Stored("13"), at13);
        EXPECT_EQ(Stock("BURGER"), burgers);
        EXPECT_TRUE(PrintRecording().texts.isEmpty()) << "a ticket went to the kitchen";
        EXPECT_EQ(OrderLines(), c.shown) << "the order as stored";
        // With new guests at 12 the screen goes over to showing their stored order; with the table
        // empty there is no order to view.
        EXPECT_EQ(O().vieword, !c.shown.isEmpty());
        // The screen now knows the order as stored: the lines entered again are placed.
        Enter("BURGER", "2");
        ClearRecordedMsgBoxes();
        Place();
        EXPECT_TRUE(Messages().isEmpty());
        // One line more and not two, since the burger alone was entered again.
        EXPECT_EQ(Stored("12").size(), at12.size() + 1);
    }
}

// The screen opened again on its table, still loaded, reads the order as
// it is stored then: the new guests' lines are the order it places onto.
TEST_F(OrderPlacingTest, OpenedAgainOnItsTableTheScreenPlacesOntoTheOrderStoredThen) {
    Sql("DELETE FROM TableGrid");
    StoreOrderLines({{"1", "1", "Burger", "BURGER"}}, "12", "Anna");
    OpenForSeat("12");
    Sql("DELETE FROM TableGrid");
    StoreOrderLines({{"1", "1", "Cola", "COLA"}}, "12", "Cy");
    // The screen has not been closed and still knows Anna's burger as the order of 12. If it did
    // not read the table again here, placing would be refused, as it is above for new guests at
    // the table.
    O().OpenOrder("12", false);
    Enter("BURGER", "1");
    ClearRecordedMsgBoxes();
    Place();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
    // Both lines have number 1 because each placement counts from 1. The new line carries Cy, the
    // waiter of the order found on reopening, and no longer Anna.
    EXPECT_EQ(Stored("12"), (QStringList{"1|1|COLA|Cy", "1|1|BURGER|Cy"}));
}

// With no lines entered the click leaves nothing behind, although the three print options are
// ticked.
TEST_F(OrderPlacingTest, EmptyListsPlaceAndPrintNothing) {
    Place();
    EXPECT_TRUE(Stored("12").isEmpty());
    EXPECT_TRUE(PrintRecording().texts.isEmpty());
}

TEST_F(OrderPlacingTest, OnlyTheFirstTicketCarriesThePhoneOrdersBanner) {
    // The phone is stored with blanks and must still match the number without them. The second
    // customer has the same number, and the first one stored is the one used.
    Sql("INSERT INTO Customer (FName, Lname, home, Address, Comments, Comment2, comment3) VALUES "
        "('Ida', 'Berg', ' 555-0101 ', 'none', 'Ring twice', 'none', 'Side door')");
    Sql("INSERT INTO Customer (FName, Lname, home) VALUES ('Other', 'One', '555-0101')");
    // A delivery prints the address and the comments, where a comment of "none" is left out but an
    // address of "none" is printed. A pickup prints the phone as stored instead. For an unknown
    // number the two banner lines stand with nothing between them.
    const struct {
        const char* name;
        const char* word;
        const char* phone;
        QStringList banner;
    } cases[] = {
        {"delivery", "DELIVERY", "555-0101",
         {"*** DELIVERY ***", "Ida Berg", "none", "Ring twice", "Side door", "*** DELIVERY ***", "1 Burger"}},
        {"pickup", "PICKUP", "555-0101", {"*** PICKUP ***", "Ida Berg", " 555-0101 ", "*** PICKUP ***", "1 Burger"}},
        {"no such guest", "PICKUP", "555-9999", {"*** PICKUP ***", "*** PICKUP ***", "1 Burger"}},
        {"no phone order", "", "555-0101", {"1 Burger"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrintRecording().Clear();
        O().Text3->setText(c.phone);
        O().Label10->setText(c.word);
        Enter("BURGER", "1");
        Place();
        const QList<QStringList> tickets = Tickets();
        ASSERT_EQ(tickets.size(), 3);
        // The first four texts are the title, the date and time, the table and the employee; the
        // banner and the item follow. A ticket without a banner therefore has five texts.
        EXPECT_EQ(tickets[0].mid(4), c.banner) << "blank lines leave no text";
        EXPECT_EQ(tickets[1].size(), 5) << "the kitchen copy has no banner";
        EXPECT_EQ(tickets[2].size(), 5);
        // Placing clears the word, so the next order is not taken for a phone order; each case
        // sets it again.
        EXPECT_TRUE(O().Label10->text().isEmpty());
    }
}

TEST_F(OrderPlacingTest, AFileThatFailsStoresAndPrintsNothingAndKeepsTheLines) {
    // The trigger lets the burger's line in and fails on the cola's. By then part of the order has
    // been written, and the checks below show that it is taken back, stock included.
    Sql("CREATE TRIGGER refuse AFTER INSERT ON TableGrid WHEN NEW.ItemID = 'COLA' BEGIN SELECT RAISE(ABORT, 'full'); "
        "END");
    Enter("BURGER", "2");
    Enter("COLA", "1");
    // The click goes through the signal here, as it does for a user, and the failure has to end as
    // one message on the screen.
    emit Clickable("ImgCom71")->clicked();
    EXPECT_EQ(Stock("BURGER"), 10);
    EXPECT_TRUE(Stored("12").isEmpty());
    EXPECT_TRUE(PrintRecording().texts.isEmpty());
    // The lines stay on the screen, so the order can be placed again without typing it anew.
    EXPECT_EQ(OrderLines().size(), 2);
    EXPECT_EQ(Messages().size(), 1);
}

TEST_F(OrderPlacingTest, AMessageIsPrintedOnEachTickedPrinterAndChangesNothing) {
    // This line stays on the screen through all the cases, to show that sending a message neither
    // places nor clears an order.
    Enter("BURGER", "1");
    // An empty answer and a cancelled box differ: the first prints a ticket without words, the
    // second prints nothing and says so. With no option ticked the question is still asked, but
    // nothing is printed.
    const struct {
        const char* name;
        QString answer;
        bool ticked;  // the kitchen option; the others are unticked
        QStringList ticket;  // empty: nothing printed
        QStringList messages;
    } cases[] = {
        {"a message", "No onions", true,
         {"Kitchen copy", "", "Table#: 12", "Waiter: Anna", "*** MESSAGE ***", "No onions"}, {}},
        {"nothing typed", "", true, {"Kitchen copy", "", "Table#: 12", "Waiter: Anna", "*** MESSAGE ***"}, {}},
        {"no option ticked", "No onions", false, {}, {}},
        {"cancelled", test::kCancel, true, {}, {"Operation Canceled!: Operation Canceled!"}},
    };
    Click("ImgChk1");
    Click("ImgChk3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrintRecording().Clear();
        ClearRecordedMsgBoxes();
        if (O().PrintOptionTicked(2) != c.ticked) Click(c.ticked ? "ImgUnChk2" : "ImgChk2");
        QStringList prompts;
        // The answer has to be set up before the click, because the click opens the box and waits
        // for it.
        test::AnswerInputBoxes({c.answer}, &prompts);
        emit Clickable("Label12")->clicked();
        EXPECT_EQ(prompts, QStringList{"Please Input the Message for the Kitchen/Bar:"});
        QStringList expected = c.ticket;
        // The second text of a ticket is the date and time, filled in here for the empty string in
        // the case.
        if (!expected.isEmpty()) expected[1] = Head();
        EXPECT_EQ(test::PrintedTexts(), expected);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(OrderLines().size(), 1);
        EXPECT_TRUE(Stored("12").isEmpty());
    }
}

// The receipt PDF printer cannot write its file (its folder is a file): the
// lines are placed, the lists cleared, and the failed copies named.
TEST_F(OrderPlacingTest, ATicketThatCannotBePrintedIsNamedAndItsLinesStayPlaced) {
    // With the recording off, the printing really tries to write its files. A plain file under the
    // folder's name then makes that fail, since nothing can be created inside it.
    RecordPrinting(false);
    QDir(PrintFolder()).removeRecursively();
    QFile blocker(PrintFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Click("ImgChk3");  // the bar copy is not asked for
    Enter("BURGER", "2");
    Place();
    EXPECT_EQ(Stored("12"), QStringList{"1|2|BURGER|Anna"});
    EXPECT_EQ(Stock("BURGER"), 8);
    EXPECT_TRUE(OrderLines().isEmpty());
    // The two failed copies are told in one box, a sentence for each, and the lines are already
    // stored by then.
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes().first().icon, vbExclamation);
    const QString why = "the file could not be written in " + PrintFolder();
    EXPECT_EQ(Messages().first(),
              "Printing failed: The \"Waiter's copy\" could not be printed: " + why +
                  ".\nThe \"Kitchen copy\" could not be printed: " + why +
                  ".\n\nThe order is placed all the same: its lines are stored and show with \" View Existing Order\", "
                  "but the kitchen did not get its ticket. Please check the printer and tell the kitchen.");

    // The printer back: the next ticket prints and nothing is said.
    QFile::remove(PrintFolder());
    ClearRecordedMsgBoxes();
    Enter("COLA", "1");
    Place();
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    // One file each for the waiter's and the kitchen copy; the bar option is still unticked from
    // above.
    EXPECT_EQ(QDir(PrintFolder()).entryList(QDir::Files).size(), 2);
}

// The kitchen's print queue deleted between two orders while the register
// runs: the second order is placed, its kitchen ticket kept as a PDF file,
// and the message names the printer, the file, and that the kitchen did not
// get its ticket; the bar gets its own as before. A kitchen message is told
// the same way.
TEST_F(OrderPlacingTest, AKitchenPrinterDeletedBetweenTwoOrdersIsNamedWithTheTicketsFile) {
    RecordPrinting(false);
    // Lets go of the empty printer list from SetUp, so that the queues of the private print server
    // are found.
    SetInstalledPrintersForTest(std::nullopt);
    test::PrivateCups cups({{"Kitchen"}, {"Bar"}});
    ASSERT_TRUE(cups.Running()) << cups.Log().toStdString();
    // The options stay ticked from the load in SetUp; what changes is the printer behind each of
    // them.
    test::UseTaskPrinter("KitchenPrinter", "Kitchen");
    test::UseTaskPrinter("BarPrinter", "Bar");
    Click("ImgChk1");  // no waiter's copy
    Enter("BURGER", "1");
    Place();
    // One job for the kitchen and one for the bar. This shows the kitchen queue working before it
    // is deleted.
    ASSERT_EQ(cups.WaitForJobs(2).size(), 2);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();

    ASSERT_TRUE(cups.DeleteQueue("Kitchen")) << cups.Log().toStdString();
    Enter("BURGER", "3");
    Place();
    EXPECT_EQ(Stored("12"), (QStringList{"1|1|BURGER|Anna", "1|3|BURGER|Anna"}));
    const QStringList kept = QDir(PrintFolder()).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const QString path = PrintFolder() + "/" + kept[0];
    EXPECT_TRUE(kept[0].startsWith("kitchen-copy-")) << kept[0].toStdString();
    EXPECT_EQ(Messages(), QStringList{KitchenTicketKept("the printer \"Kitchen\" is not there", path)});
    QStringList words;
    for (const test::PdfWord& w : test::PdfWords(path)) words << w.text;
    // The words are joined with single blanks, so the wide gap after "Employee:" on the ticket
    // does not matter here.
    EXPECT_TRUE(words.join(' ').endsWith("Employee: Anna 3 Burger")) << words.join(' ').toStdString();
    // Jobs are counted from the server's start: two of the first order and one of the second,
    // which is the bar's.
    const auto jobs = cups.WaitForJobs(3);
    ASSERT_EQ(jobs.size(), 3);
    EXPECT_EQ(jobs[2].queue, "Bar");

    ClearRecordedMsgBoxes();
    QStringList prompts;
    test::AnswerInputBoxes({"No peanuts at table 12"}, &prompts);
    emit Clickable("Label12")->clicked();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith("Printing failed: The \"Kitchen copy\" could not be printed: the printer "
                                         "\"Kitchen\" is not there; the printout is in the PDF file "))
        << Messages()[0].toStdString();
    EXPECT_TRUE(Messages()[0].endsWith("\n\nThe message did not reach the kitchen: please check the printer."))
        << Messages()[0].toStdString();
    // The kitchen message is kept as a PDF file as well, beside the ticket of the second order.
    EXPECT_EQ(QDir(PrintFolder()).entryList({"*.pdf"}, QDir::Files).size(), 2);
}

// Nothing else prints a kitchen ticket again: a kitchen queue that is
// stopped (cupsdisable) or rejects jobs (cupsreject) gets nothing, and the
// ticket is kept as a PDF file named in the message, as for a deleted queue
// (above), while the order is placed and the bar gets its own; a kitchen
// message the same.
TEST_F(OrderPlacingTest, AKitchenTicketItsQueueDidNotTakeIsKeptAndNamed) {
    RecordPrinting(false);
    SetInstalledPrintersForTest(std::nullopt);
    // The bar's queue works normally, so a job that reaches it shows that one failing printer does
    // not hold up the other.
    test::PrivateCups cups({{"Bar"},
                            {"Rejecting", test::PrivateCups::kRejecting},
                            {"Stopped", test::PrivateCups::kStopped}});
    ASSERT_TRUE(cups.Running()) << cups.Log().toStdString();
    test::UseTaskPrinter("BarPrinter", "Bar");
    Click("ImgChk1");  // no waiter's copy
    const struct {
        const char* queue;
        const char* why;
    } cases[] = {
        {"Stopped", "the printer \"Stopped\" is stopped"},
        {"Rejecting", "the printer \"Rejecting\" rejects jobs"},
    };
    // Both counts run on through the cases, and each case adds two, one for the order and one for
    // the message: 1 and 2 with the stopped queue, 3 and 4 with the rejecting one.
    int barJobs = 0, kept = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.queue);
        ClearRecordedMsgBoxes();
        test::UseTaskPrinter("KitchenPrinter", c.queue);
        Enter("BURGER", "2");
        Place();
        // QDir::Time sorts the newest file first, so the first entry is the ticket just kept and
        // not one from the case before.
        const QStringList files = QDir(PrintFolder()).entryList({"kitchen-copy-*.pdf"}, QDir::Files, QDir::Time);
        ASSERT_EQ(files.size(), ++kept);
        const QString path = PrintFolder() + "/" + files.first();
        EXPECT_EQ(Messages(), QStringList{KitchenTicketKept(c.why, path)});
        QStringList words;
        for (const test::PdfWord& w : test::PdfWords(path)) words << w.text;
        EXPECT_TRUE(words.join(' ').startsWith("Kitchen copy")) << words.join(' ').toStdString();
        EXPECT_TRUE(words.join(' ').endsWith("Employee: Anna 2 Burger")) << words.join(' ').toStdString();
        const auto jobs = cups.WaitForJobs(++barJobs);
        ASSERT_EQ(jobs.size(), barJobs) << "the bar's ticket only";
        EXPECT_EQ(jobs.last().queue, "Bar");

        ClearRecordedMsgBoxes();
        test::AnswerInputBoxes({"No peanuts at table 12"}, nullptr, nullptr);
        emit Clickable("Label12")->clicked();
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_TRUE(Messages()[0].startsWith("Printing failed: The \"Kitchen copy\" could not be printed: " +
                                             QString(c.why) + "; the printout is in the PDF file "))
            << Messages()[0].toStdString();
        EXPECT_EQ(QDir(PrintFolder()).entryList({"kitchen-copy-*.pdf"}, QDir::Files).size(), ++kept);
        ASSERT_EQ(cups.WaitForJobs(++barJobs).size(), barJobs);
    }
    // Waiting until the server is idle comes before the last look at its jobs, so that a late job
    // for one of the kitchen queues would still be seen.
    EXPECT_TRUE(cups.WaitUntilIdle());
    for (const auto& job : cups.Jobs()) EXPECT_EQ(job.queue, "Bar");
    EXPECT_EQ(Stored("12").size(), 2) << "every order placed";
}

// Control characters pasted into the kitchen message (a BEL, an ESC, a
// NUL) are taken out as they reach its box: the ticket prints the message's
// words alone.
TEST_F(OrderPlacingTest, ControlCharactersPastedIntoAMessageAreTakenOut) {
    // The NUL is added as a QChar of its own, because fromUtf8 reads a C string and would stop at
    // a NUL inside it. The blank after \x1b also matters: a hex digit there would be taken into
    // the escape.
    QApplication::clipboard()->setText(QString::fromUtf8("No peanuts\a at\x1b table") + QChar(0) + " 12");
    // Set up before the click that opens the box. The cast relies on Form43 being the input box,
    // and the text is pasted, not set, so that it takes the same way in as a user's paste.
    WhenModal(QStringLiteral("Form43"), [](Screen& s) {
        auto& box = static_cast<InputBoxScreen&>(s);
        box.Text1->clear();
        box.Text1->paste();
        box.ImgCom72_Click();
    });
    emit Clickable("Label12")->clicked();
    // Without this check the loop below would pass with nothing printed at all.
    ASSERT_FALSE(Tickets().isEmpty());
    for (const QStringList& ticket : Tickets()) EXPECT_EQ(ticket.last(), "No peanuts at table 12");
}

TEST_F(OrderPlacingTest, TicketsInAnotherLanguageUseItsPhrases) {
    UseAnotherLanguage();
    // The bar copy's phrase is present but empty, which is a different case from a missing key.
    for (const auto& [key, phrase] : {std::pair{"UtoZ.WC", "Kellnerkopie"}, {"KtoN.KC", "Küchenkopie"},
                                      {"AtoB.BarCopy", ""}, {"FtoH.For", "Für"}, {"DtoE.employee", "Kellner"}})
        PhraseTable.insert(key, QString::fromUtf8(phrase));
    Sql("INSERT INTO Customer (FName, Lname, home, Address, Comments, Comment2, comment3) VALUES "
        "('Ida', 'Berg', '555-0101', 'Hafen 2', 'none', 'none', 'none')");
    O().Text3->setText("555-0101");
    // The word on the label is printed in the banner as it stands. The banner has the address and
    // not the phone, so the order is treated as a delivery under this word too.
    O().Label10->setText("Lieferung");
    Enter("BURGER", "1");
    Place();
    const QList<QStringList> tickets = Tickets();
    ASSERT_EQ(tickets.size(), 3);
    const QStringList head{Head(), "Für:  555-0101", "Kellner:  Anna"};
    const QStringList banner{"*** Lieferung ***", "Ida Berg", "Hafen 2", "*** Lieferung ***"};
    EXPECT_EQ(tickets[0], QStringList{"Kellnerkopie"} + head + banner + QStringList{"1 Burger"});
    EXPECT_EQ(tickets[1], QStringList{"Küchenkopie"} + head + QStringList{"1 Burger"});
    // An empty text is not recorded, so the bar's ticket begins with the date and time.
    EXPECT_EQ(tickets[2], head + QStringList{"1 Burger"}) << "an empty phrase leaves an empty title line";
}

// A delivery whose banner went on no ticket: its bill is printed at once and
// the main screen shown; the order stays open.
TEST_F(OrderPlacingTest, ADeliveryPlacedWithoutTicketsPrintsItsTableReceipt) {
    // SetUp's load ticked all three options, so one click on each leaves no ticket to carry the
    // banner.
    for (int option = 1; option <= 3; ++option) Click(QString("ImgChk%1").arg(option));
    O().Text3->setText("555-0101");
    O().Label10->setText("DELIVERY");
    Enter("BURGER", "2");
    Place();
    // The bill is printed but not paid: the line stays stored for the table, its stock is taken,
    // and the checks at the end of this part find no sale left in progress.
    EXPECT_EQ(Stored("555-0101"), QStringList{"1|2|BURGER|Anna"});
    EXPECT_EQ(Stock("BURGER"), 8);
    EXPECT_FALSE(O().IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
    const QStringList printed = test::PrintedTexts();
    EXPECT_TRUE(printed.contains("For: 555-0101"));
    EXPECT_TRUE(printed.contains("1  Burger (2)"));
    auto t = OpenLocalSalesGrid();
    EXPECT_TRUE(t->Eof());
    EXPECT_FALSE(SaleFromTable);

    // A pickup never leads to a table receipt.
    OpenForSeat("555-0102");
    // The new load has set the ticks from the printers again, so they are taken off once more
    // before the pickup is placed.
    for (int option = 1; option <= 3; ++option)
        if (O().PrintOptionTicked(option)) Click(QString("ImgChk%1").arg(option));
    O().Label10->setText("PICKUP");
    PrintRecording().Clear();
    Enter("BURGER", "1");
    Place();
    // Unlike the delivery, the pickup leaves the order screen open, and no bill is printed.
    EXPECT_TRUE(O().Visible());
    EXPECT_TRUE(test::PrintedTexts().isEmpty());
}

}  // namespace
}  // namespace qv
