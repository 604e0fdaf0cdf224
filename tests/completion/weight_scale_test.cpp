// The weight scale: a pseudo-terminal plays the scale, answering the weight
// request as a scale would; the readings it gives, silence, stale bytes, and
// a port that is not there, at a weighing and at start-up.

#include "completion/weight_scale.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "ui/language.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/screen.h"
#include "db/table_openers.h"
#include "mainscreen/login_form.h"
#include "support/pseudo_terminal.h"
#include "support/screen_fixture.h"
#include "support/stored_fields.h"
#include "mainscreen/main_screen.h"
#include "support/main_screen_access.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

using test::SetLocalSetupField;
// Plays a scale at the master end of a pseudo-terminal while the code under test opens the other
// end by its path. Weigh runs both sides at once: a thread reads the request and writes the
// answer, and ScaleReadWeight runs on the test's own thread. The port is held twice, in the
// running ScalePort and in the stored ScalePORT field that Local reads back. SetUp points both at
// the terminal, and the tests of a missing port check that both end as "none". The last test
// reaches the same code through ShowMainScreen.
QString Local(const QString& field) { return OpenLocalSetup()->Text(field); }

// The first character of a scale's answer (the reading follows it).
const QByteArray kStx("\x02");

class WeightScaleTest : public test::ScreenTest {
protected:
    // A failed ASSERT here keeps the test body from running, so no test polls or writes with
    // master_ still at -1.
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(scale_.IsOpen());
        master_ = scale_.Master();
        device_ = scale_.Path();
        ScalePort = device_;
        SetLocalSetupField("ScalePORT", device_);
    }

    // The scale thread fills `request` and the weighing thread fills `weight`; the two are read
    // together after the join.
    struct Weighing {
        QByteArray request;  // what reached the scale
        std::optional<double> weight;
    };
    // A weighing: the scale waits for the request ended by a carriage return,
    // then sends its answer in `pieces`, a little apart.
    Weighing Weigh(const std::vector<QByteArray>& pieces) {
        Weighing w;
        // ScaleReadWeight does not return until it has an answer or gives up, so the scale has to
        // answer from a second thread. The thread works on `w` by reference and must be finished
        // before `w` is returned.
        std::thread scale([&] {
            pollfd p{master_, POLLIN, 0};
            // The request may come in several reads, so they are gathered up to the carriage
            // return. Two seconds of silence end the wait, so that a request that never comes
            // fails the comparison instead of hanging the join.
            while (!w.request.contains('\r') && poll(&p, 1, 2000) > 0) {
                char buf[64];
                const ssize_t n = read(master_, buf, sizeof buf);
                if (n <= 0) break;
                w.request.append(buf, n);
            }
            for (size_t i = 0; i < pieces.size(); ++i) {
                // The gap makes the pieces arrive as separate reads; the first piece goes out at
                // once.
                if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(15));
                (void)!write(master_, pieces[i].constData(), pieces[i].size());
            }
        });
        w.weight = ScaleReadWeight();
        // The join comes before `w` is used, as the thread may still be writing to it. Destroying
        // a thread that was not joined would also end the program.
        scale.join();
        return w;
    }

    test::PseudoTerminal scale_;
    int master_ = -1;
    QString device_;
};

TEST_F(WeightScaleTest, TheAnswerGivesTheWeight) {
    // Length counts the first character: kStx + "0012.5K" is 1 + 6 + 1 = 8 and gives 12.5, while
    // kStx + "001.25" is 1 + 6 = 7 and gives nothing. A reading of zero or below is no weight, not
    // a weight of 0.
    const struct {
        const char* name;
        // kStx is joined on at run time because "\x02" directly before digits in one literal would
        // take them into the hex escape.
        std::vector<QByteArray> answer;
        std::optional<double> weight;
    } cases[] = {
        {"three zeros and 1.25 between any first and ninth character", {kStx + "0001.25\r"}, 1.25},
        {"eight characters: two zeros, 12.5 and a letter", {kStx + "0012.5K"}, 12.5},
        {"blanks before the number", {"\n   2.5LB\r\n"}, 2.5},
        {"blanks inside the number do not count", {kStx + " 1 2.5 \r"}, 12.5},
        {"a carriage return ends the number", {kStx + "12.5\r99"}, 12.5},
        {"a comma is no decimal point", {kStx + "0001,25"}, 1.0},
        {"an answer in pieces", {kStx + "00", "01.25\r"}, 1.25},
        {"a long answer", {kStx + "0003.50" + QByteArray(30, 'x')}, 3.5},
        {"seven characters", {kStx + "001.25"}, std::nullopt},
        {"all zeros", {kStx + "0000000\r"}, std::nullopt},
        {"no number", {kStx + "ABCDEFG\r"}, std::nullopt},
        {"a negative reading", {kStx + "-001.50\r"}, std::nullopt},
        {"no answer", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Weighing w = Weigh(c.answer);
        EXPECT_EQ(w.request, QByteArray("W\r"));
        EXPECT_EQ(w.weight, c.weight);
    }
    // A silent or unreadable scale is not a missing port: nothing is reported and the port stays
    // in use.
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_EQ(ScalePort, device_);
}

TEST_F(WeightScaleTest, BytesWaitingFromBeforeAreNoAnswer) {
    // Nine characters with a positive number, so by length and content it would pass as a weight
    // of 9.99; its age alone rules it out.
    const QByteArray stale = kStx + "0009.99\r";
    ASSERT_EQ(write(master_, stale.constData(), stale.size()), stale.size());
    // Gives the bytes time to reach the device side before the weighing starts, so that they are
    // old by then.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Weigh({}).weight, std::nullopt);
}

TEST_F(WeightScaleTest, NoScaleIsNeverAsked) {
    for (const char* port : {"none", " NONE ", ""}) {
        SCOPED_TRACE(port);
        // The stored field still names the terminal here, so the answer has to come from the
        // running value, with blanks and letter case ignored.
        ScalePort = port;
        EXPECT_FALSE(ScaleInUse());
        EXPECT_EQ(ScaleReadWeight(), std::nullopt);
    }
    pollfd p{master_, POLLIN, 0};
    // The terminal is still open, so a request sent to it would make poll return 1 instead of
    // running out its 50 ms.
    EXPECT_EQ(poll(&p, 1, 50), 0) << "nothing was sent";
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(WeightScaleTest, APortThatIsThereIsSetUpAtStart) {
    // No thread plays the scale here, so the set-up has to succeed without a reply.
    EXPECT_TRUE(ScaleSetNciEcrMode());
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_EQ(ScalePort, device_);
}

TEST_F(WeightScaleTest, AMissingPortIsReportedAndTakenOutOfUse) {
    const QString english =
        "The Weight Scale Port, that you've selected is not available on your PC!\n"
        "This Port has been turned off (set to 'none'), and the sale goes on without the Weight Scale.\n"
        "You can set the Port again in the \"Hardware Setup\".";
    const struct {
        const char* name;
        std::function<void()> run;
        const char* language;
        QString prompt;
        QString title;
    } cases[] = {
        {"at a weighing", [] { EXPECT_EQ(ScaleReadWeight(), std::nullopt); }, "English", english, "Error"},
        {"at start-up", [] { EXPECT_FALSE(ScaleSetNciEcrMode()); }, "English", english, "Error"},
        {"at a weighing, in another language", [] { ScaleReadWeight(); }, "Deutsch",
         "Waage fehlt!\nThis Port has been turned off (set to 'none'), and the sale goes on without the Weight "
         "Scale.\nYou can set the Port again in the \"Hardware Setup\".",
         "Fehler"},
        {"a port setting that names no device",
         [] {
             // Replaces the path the loop has just set, while the stored field keeps that path;
             // both must still end as "none".
             ScalePort = "COM0";
             ScaleReadWeight();
         },
         "English", english, "Error"},
    };
    // The table is filled for all the cases, but the English ones must not use it. In German the
    // message takes "Waage fehlt" and keeps its other sentences in English, so "Port wird 'none'"
    // and "Neu starten" must not turn up.
    PhraseTable = {{"T2.TWSP", "Waage fehlt"},
                   {"T2.TPWB", "Port wird 'none'"},
                   {"UtoZ.YCR", "Neu starten"},
                   {"DtoE.Error", "Fehler"}};
    {
        // One line on the open ticket, to show later that dropping the scale does not clear the
        // sale. The block closes the table before the loop opens it again.
        auto ticket = OpenLocalSalesGrid();
        ticket->AddNew();
        ticket->SetValue("itemno", 1);
        ticket->SetValue("ItemID", "APPLES");
        ticket->Update();
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LanguageName = c.language;
        // The pole's port is set in both places as a neighbour that must come through unchanged.
        // The scale's port is set anew as well, since the case before left it at "none".
        PolePort = "COM2";
        SetLocalSetupField("PolePORT", "COM2");
        ScalePort = FilePath("unplugged");
        SetLocalSetupField("ScalePORT", ScalePort);
        ClearRecordedMsgBoxes();

        c.run();
        // An ASSERT, because the lines below index the first record.
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_EQ(RecordedMsgBoxes()[0].prompt, c.prompt);
        EXPECT_EQ(RecordedMsgBoxes()[0].title, c.title);
        EXPECT_EQ(RecordedMsgBoxes()[0].icon, vbCritical);
        EXPECT_EQ(ScalePort, "none");
        EXPECT_EQ(Local("ScalePORT"), "none");
        EXPECT_FALSE(ScaleInUse());
        EXPECT_EQ(PolePort, "COM2");
        EXPECT_EQ(Local("PolePORT"), "COM2");
        EXPECT_EQ(OpenLocalSalesGrid()->RecordCount(), 1) << "the open ticket stays";
        EXPECT_FALSE(ProgramEnding());
    }
}

// The main screen's start-up, last step: a scale whose port is not there is
// reported and dropped, and the register comes up without it.
TEST_F(WeightScaleTest, StartUpSetsUpTheScale) {
    const struct {
        const char* name;
        QString stored;
        int messages;
    } cases[] = {
        {"no scale", "none", 0},
        {"a scale that is not there", FilePath("unplugged"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetScreens();
        SetLocalSetupField("Managerpass", "disabled");
        // The missing path is given through the stored field alone, so the start-up has to read it
        // from there to report it.
        SetLocalSetupField("ScalePORT", c.stored);
        // Laid down before ShowMainScreen, because a modal screen holds up the call that opens it.
        WhenModal("Form61", [](Screen& s) { static_cast<Form61&>(s).ImgCom1_Click(); });
        ClearRecordedMsgBoxes();

        ShowMainScreen();
        // Messages on other subjects are left out of the count; the missing port's prompt contains
        // "Weight Scale".
        QList<MsgBoxRecord> scaleMessages;
        for (const MsgBoxRecord& r : RecordedMsgBoxes())
            if (r.prompt.contains("Weight Scale")) scaleMessages << r;
        EXPECT_EQ(scaleMessages.size(), c.messages);
        EXPECT_EQ(Local("ScalePORT"), "none");
        EXPECT_FALSE(ProgramEnding());
        EXPECT_TRUE(MainScreenVisible());
    }
}

}  // namespace
}  // namespace qv
