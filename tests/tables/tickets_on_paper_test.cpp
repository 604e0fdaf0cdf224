// The kitchen, bar and waiter's tickets and a kitchen message on 80 mm roll
// printers: every word stays inside what the printer can print on, and
// nothing of a long dish or message is lost on the way.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <algorithm>

#include "db/table_openers.h"
#include "order_fixture.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "support/modal_answers.h"
#include "support/pdf_words.h"
#include "support/private_cups.h"

namespace qv {
namespace {

using test::PrivateCups;

// An inch is 25.4 mm or 72 points, so the 80 mm roll is about 226.8 points wide and a word may lie
// between 8 and about 218.8 points across.
constexpr double kRoll = 80 / 25.4 * 72, kMargin = 8;  // points

// Each test sends an order or a message from the order screen to three private print queues, waits
// for the three jobs and reads the words and their positions back from each job's PDF.
class TicketsOnPaperTest : public test::OrderScreenTest {
protected:
    void SetUp() override {
        OrderScreenTest::SetUp();
        // A failed assertion here ends SetUp, and the test body is then skipped, though TearDown
        // still runs.
        ASSERT_TRUE(cups_.Running()) << cups_.Log().toStdString();
        SetNow(QDateTime(QDate(2026, 3, 4), QTime(18, 5, 9)));
        const QStringList printers = InstalledPrinters();
        ASSERT_TRUE(printers.contains("Waiter")) << printers.join(", ").toStdString();
        // Printers are chosen by their position in the installed list, so each position is looked
        // up by name rather than assumed from the order in which the queues are declared.
        SetPrinters(printers.indexOf("Waiter"), printers.indexOf("Kitchen"), printers.indexOf("Bar"));
        {
            // The block ends the life of the settings handle before the order screen is opened.
            auto t = OpenSetup6();
            t->Edit();
            t->SetValue("ReceiptFontName", "Arial");
            t->SetValue("ReceiptFontSize", "10");
            t->Update();
        }
        OpenForSeat("11");
        O().Text4->setText("Anna");
    }
    // The printer and the clock are reset so that neither the last queue nor the fixed time
    // carries over into a later test.
    void TearDown() override {
        CurrentPrinter().Reset();
        SetNow(QDateTime());
        OrderScreenTest::TearDown();
    }

    // Every word of each ticket inside the roll's printable width, and the
    // ticket's words, read in order, holding `text`.
    void ExpectOnPaperWhole(const QList<PrivateCups::Job>& jobs, const QString& text) const {
        // A fatal failure leaves only this helper, not the test that called it.
        ASSERT_EQ(jobs.size(), 3);
        QStringList queues;
        for (const PrivateCups::Job& job : jobs) {
            SCOPED_TRACE(job.queue.toStdString());
            queues << job.queue;
            const QList<test::PdfWord> words = test::PdfWords(job.path);
            ASSERT_FALSE(words.isEmpty()) << "pdftotext reads the ticket";
            QString read;
            for (const test::PdfWord& word : words) {
                // Half a point of tolerance on either side accepts words from 7.5 to about 219.3
                // points.
                EXPECT_GE(word.box.left(), kMargin - 0.5) << word.text.toStdString();
                EXPECT_LE(word.box.right(), kRoll - kMargin + 0.5) << word.text.toStdString();
                read += word.text;
            }
            // Words are joined without spaces and the expected text loses its own, so a line
            // break, even inside a word, does not matter: "1 Grilled Atlantic" is sought as
            // "1GrilledAtlantic". Lost, reordered or interposed text still fails.
            EXPECT_TRUE(read.contains(QString(text).remove(' '))) << read.toStdString();
        }
        // The jobs must also come in this order: waiter, kitchen, bar.
        EXPECT_EQ(queues, (QStringList{"Waiter", "Kitchen", "Bar"}));
    }

    PrivateCups cups_{{{"Bar", PrivateCups::kIdle, QSizeF(kRoll, 841.89), kMargin},
                       {"Kitchen", PrivateCups::kIdle, QSizeF(kRoll, 841.89), kMargin},
                       {"Waiter", PrivateCups::kIdle, QSizeF(kRoll, 841.89), kMargin}}};
};

TEST_F(TicketsOnPaperTest, ALongDishStaysOnEachTicket) {
    const QString dish = "Grilled Atlantic salmon fillet with lemon butter sauce, roasted potatoes and seasonal greens";
    AddItem({.id = "SALMON", .description = dish});
    Enter("SALMON");
    O().ImgCom71_Click();
    ExpectOnPaperWhole(cups_.WaitForJobs(3), "1 " + dish);
}

TEST_F(TicketsOnPaperTest, AMessageOf200CharactersStaysOnEachTicket) {
    const QString message =
        "Guest at table 11 has a severe peanut allergy: no peanuts, no peanut oil, no satay sauce and no crushed "
        "nuts on any dish. Please cook with clean pans and utensils, and ask the waiter when unsure of it";
    ASSERT_EQ(message.size(), 200);
    QStringList prompts;
    // The answer is set up before the click, which asks for the message.
    test::AnswerInputBoxes({message}, &prompts);
    O().ImgCom97_Click();
    ExpectOnPaperWhole(cups_.WaitForJobs(3), message);
}

// A dish named in English and Hebrew prints in the order it was typed, as
// the order screen shows it, on every ticket.
TEST_F(TicketsOnPaperTest, ADishInTwoScriptsKeepsItsTypedOrder) {
    AddItem({.id = "PIZZA", .description = "Pizza פיצה Margherita מרגריטה large"});
    Enter("PIZZA", "2");
    O().ImgCom71_Click();
    const QList<PrivateCups::Job> jobs = cups_.WaitForJobs(3);
    ASSERT_EQ(jobs.size(), 3);
    QStringList expected;
    for (const char* word : {"2", "Pizza", "פיצה", "Margherita", "מרגריטה", "large"})
        expected << test::ComparableWord(QString::fromUtf8(word));
    for (const PrivateCups::Job& job : jobs) {
        SCOPED_TRACE(job.queue.toStdString());
        const QList<test::PdfWord> words = test::PdfWords(job.path);
        // The word "Pizza" marks the dish's line: its page and vertical centre select the words to
        // compare, quantity first.
        const auto pizza = std::find_if(words.cbegin(), words.cend(), [](auto& w) { return w.text == "Pizza"; });
        ASSERT_NE(pizza, words.cend());
        EXPECT_EQ(test::LineWords(words, pizza->page, pizza->box.center().y()), expected);
    }
}

}  // namespace
}  // namespace qv
