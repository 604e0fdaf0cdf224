// The customer pole display: lines fitted to the display's width, the exact
// bytes each operation sends down a real pseudo-terminal, and a port that is
// not there.

#include "completion/pole_display.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <functional>
#include <span>

#include "ui/language.h"
#include "db/table_openers.h"
#include "support/pseudo_terminal.h"
#include "support/screen_fixture.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/reset_globals.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

QByteArray Blanks(int n) { return QByteArray(n, ' '); }

// Both fitting tests share this row. The expected line is a QByteArray because the display gets
// one byte per character: the accented capitals and the euro sign stand in the rows as single
// bytes such as \xC8 and \x80, not as UTF-8.
struct LineCase {
    const char* name;
    QString caption;  // empty for the centred lines
    QString text;     // the value, or the centred text
    int width;
    QByteArray expected;
};

TEST(PoleLineFitting, TwoPartLines) {
    // The blanks in between are the width less both trimmed lengths: 20 - 6 - 4 = 10 for BURGER
    // and 5.99. A caption that is too long gets what the value and one blank leave, 20 - 5 - 1 =
    // 14 characters, "CHICKEN CAESAR". A line that fits is written untrimmed, so " BURGER" with
    // "5.99 " comes out 22 bytes long.
    const LineCase cases[] = {
        {"room to spare: the value ends in the last column", "BURGER", "5.99", 20, "BURGER" + Blanks(10) + "5.99"},
        {"too long: the caption is cut to leave one blank", "CHICKEN CAESAR SALAD LARGE", "12.50", 20,
         "CHICKEN CAESAR 12.50"},
        {"a cut caption comes from its trimmed form", "   CHICKEN CAESAR SALAD LARGE", "12.50", 20,
         "CHICKEN CAESAR 12.50"},
        {"exactly the width: one blank", "SPAGHETTI BOLO", "12.50", 20, "SPAGHETTI BOLO 12.50"},
        {"lengths count trimmed, texts written as held", " BURGER", "5.99 ", 20, " BURGER" + Blanks(10) + "5.99 "},
        {"total line", "TOTAL:", "$ 17.49", 20, "TOTAL:" + Blanks(7) + "$ 17.49"},
        {"characters, not UTF-8 bytes, are counted", QString::fromUtf8("CRÈME BRÛLÉE"), QString::fromUtf8("€ 4.50"), 20,
         "CR\xC8ME BR\xDBL\xC9"
         "E" +
             Blanks(2) + "\x80 4.50"},
        {"what the display lacks is a question mark", QString::fromUtf8("TEA ☃"), "1.00", 12,
         "TEA ?" + Blanks(3) + "1.00"},
        {"a value one short of the width leaves no caption", "BURGER", "1234567890123456789", 20,
         " 1234567890123456789"},
        {"a value of the width or more: its last characters", "TOTAL:", "$ 12345678901234567.89", 20,
         "12345678901234567.89"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray line = PoleTwoPartLine(c.caption, c.text, c.width);
        EXPECT_EQ(line, c.expected);
    }
}

TEST(PoleLineFitting, CentredLines) {
    // The indent is half the spare width, a tie going to the even number: 11 characters in 20
    // leave 4.5, so 4, and 13 leave 3.5, also 4. Nothing is padded after the text. Trimming comes
    // before cutting, so the long name starts at "The".
    const LineCase cases[] = {
        {"4.5 blanks round to 4", {}, "Welcome to:", 20, Blanks(4) + "Welcome to:"},
        {"3.5 blanks round to 4", {}, "Thirteen char", 20, Blanks(4) + "Thirteen char"},
        {"2.5 blanks round to 2", {}, "Fifteen chars!!", 20, Blanks(2) + "Fifteen chars!!"},
        {"0.5 blanks round to 0", {}, "Twenty characters!!!", 21, "Twenty characters!!!"},
        {"exactly the width", {}, "Twenty characters!!!", 20, "Twenty characters!!!"},
        {"too long: its first characters, no blanks", {}, "  The Grand Harbour Bistro!", 20, "The Grand Harbour Bi"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PoleCenteredLine(c.text, c.width), c.expected);
    }
}

TEST(PolePort, SettingNamesTheDevice) {
    // COM ports count from 1 and ttyS devices from 0, so COM10 is ttyS9. A device path passes
    // through as it is, and an empty setting means the same as "none".
    const struct {
        const char* setting;
        const char* device;
        bool inUse;
    } cases[] = {
        {"COM1", "/dev/ttyS0", true},
        {"com2", "/dev/ttyS1", true},
        {" COM10 ", "/dev/ttyS9", true},
        {"/dev/ttyUSB0", "/dev/ttyUSB0", true},
        {"none", "", false},
        {" NONE ", "", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(PoleDevicePath(c.setting), c.device);
        // PoleDevicePath takes the setting as an argument, but PoleInUse reads the global, so the
        // setting has to go there as well.
        PolePort = c.setting;
        EXPECT_EQ(PoleInUse(), c.inUse);
    }
    // This test runs without the fixture and its loop leaves PolePort changed, so it puts the
    // globals back itself.
    ResetGlobals();
}

// Every operation, with the bytes it sends at width 20.
struct Operation {
    const char* name;
    std::function<bool()> run;
    QByteArray bytes;
};
// The lead-in of each line: the clear operations send it alone, the others send it before their
// text. Both constants must stay above kOperations, whose rows are built from them when the
// program starts, in order of definition.
const QByteArray kLine1("\x0B\x18", 2);
const QByteArray kLine2("\x1F\x42\x18", 3);
// Epson mode must stay the first row, because the missing-port test skips row 0 as the set-up. The
// welcome row sends "Welcome to:" and not the name it is given; the name just decides whether
// anything is sent.
const Operation kOperations[] = {
    {"Epson mode", PoleSetEpsonMode, QByteArray("\x04\x01\x4D\x31\x17", 5)},
    {"clear 1", PoleClear1, kLine1},
    {"clear 2", PoleClear2, kLine2},
    {"item and price", [] { return PoleItemPrice1("BURGER", "5.99"); }, kLine1 + "BURGER" + Blanks(10) + "5.99"},
    {"total", [] { return PoleTotal2("TOTAL:", QString::fromUtf8("€ 17.49")); },
     kLine2 + "TOTAL:" + Blanks(7) + "\x80 17.49"},
    {"welcome", [] { return PoleCenter1("Joe's Diner"); }, kLine1 + Blanks(4) + "Welcome to:"},
    {"company name, trimmed", [] { return PoleCenter2(QString::fromUtf8("  Café Olé  ")); },
     kLine2 + Blanks(6) + "Caf\xE9 Ol\xE9"},
};

// A pseudo-terminal standing for the display: the program opens its far end
// by path, the test reads what arrived from the near end.
class PoleDisplayTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(pole_.IsOpen());
        PolePort = pole_.Path();
        // The blanks in kOperations are counted for this width, for example 20 - 6 - 7 = 7 in the
        // total row.
        PoleWidth = 20;
    }

    // What reached the display since the last look.
    QByteArray Received() { return pole_.Received(); }

    // Writes the stored copy of the port and leaves the global PolePort alone, so a test can check
    // the two separately.
    static void SetStoredPolePort(const QString& port) {
        auto setup = OpenLocalSetup();
        setup->Edit();
        setup->SetValue("PolePORT", port);
        setup->Update();
    }
    static QString StoredPolePort() { return OpenLocalSetup()->Text("PolePORT"); }

    // GoogleTest builds a new fixture object for each test, so bytes left unread by one test do
    // not reach the next.
    test::PseudoTerminal pole_;
};

TEST_F(PoleDisplayTest, EachOperationSendsItsBytes) {
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.name);
        EXPECT_TRUE(op.run());
        // Received hands over what came since the last look, so each round sees its own bytes. Hex
        // keeps the control bytes readable when a comparison fails.
        EXPECT_EQ(Received().toHex(' '), op.bytes.toHex(' '));
    }
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(PoleDisplayTest, ABlankCompanyNameSendsNoWelcome) {
    // Having nothing to show counts as success, and not even the line's lead-in is sent.
    EXPECT_TRUE(PoleCenter1("   "));
    EXPECT_TRUE(PoleCenter2(""));
    EXPECT_EQ(Received(), QByteArray());
}

TEST_F(PoleDisplayTest, AMissingPortAtStartUpIsReportedAndTakenOutOfUse) {
    const struct {
        const char* language;
        QString prompt;
        QString title;
    } cases[] = {
        {"English",
         "The Pole Display Port, that you've selected is not available on your PC!\n"
         "This Port has been turned off (set to 'none'), and the sale goes on without the Pole Display.\n"
         "You can set the Port again in the \"Hardware Setup\".",
         "Error"},
        {"Deutsch",
         "Anzeige fehlt!\nThis Port has been turned off (set to 'none'), and the sale goes on without the Pole "
         "Display.\nYou can set the Port again in the \"Hardware Setup\".",
         "Fehler"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        LanguageName = c.language;
        // Two of these phrases, T2.TPWB and UtoZ.YCR, must not turn up in the prompt: the German
        // row expects the translated first sentence and title, with the rest in English. The table
        // is also filled in the English round, which must ignore it.
        PhraseTable = {{"T2.TPDP", "Anzeige fehlt"},
                       {"T2.TPWB", "Port wird 'none'"},
                       {"UtoZ.YCR", "Neu starten"},
                       {"DtoE.Error", "Fehler"}};
        // The operation under test sets both copies of the port to "none", so each round has to
        // name the missing port again.
        PolePort = FilePath("no-such-port");
        SetStoredPolePort(PolePort);
        ClearRecordedMsgBoxes();

        EXPECT_FALSE(PoleSetEpsonMode());
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_EQ(RecordedMsgBoxes()[0].prompt, c.prompt);
        EXPECT_EQ(RecordedMsgBoxes()[0].title, c.title);
        EXPECT_EQ(RecordedMsgBoxes()[0].icon, vbCritical);
        EXPECT_EQ(PolePort, "none");
        EXPECT_EQ(StoredPolePort(), "none");
        EXPECT_FALSE(PoleInUse());
    }
}

TEST_F(PoleDisplayTest, LaterOperationsPassOverAMissingPortQuietly) {
    PolePort = FilePath("unplugged");
    SetStoredPolePort(PolePort);
    for (const Operation& op : std::span(kOperations).subspan(1)) {  // all but the set-up
        SCOPED_TRACE(op.name);
        EXPECT_FALSE(op.run());
    }
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    // Unlike the set-up, these operations fail without a message and keep the setting, both in the
    // global and in the store.
    EXPECT_EQ(PolePort, FilePath("unplugged"));
    EXPECT_EQ(StoredPolePort(), FilePath("unplugged"));
}

}  // namespace
}  // namespace qv
