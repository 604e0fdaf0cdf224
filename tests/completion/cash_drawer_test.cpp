// The cash drawer: the exact bytes of its codes on a real pseudo-terminal,
// devices that are no devices, and the control-code form on the receipt
// printer's queue.

#include "completion/cash_drawer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/screen.h"
#include "db/table_openers.h"
#include "platform/printer.h"
#include "support/pseudo_terminal.h"
#include "support/screen_fixture.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// Opens the cash drawer through OpenCashDrawer and OpenCashDrawerOnRequest and watches where the
// codes end up: as bytes on a pseudo-terminal, as a raw job in the print recording, or nowhere.
// The drawer is described by globals, DrawerCodeMode, the five DrawerCodes and DrawerDevice, which
// have to be filled before the call. TearDown sets them back to no drawer and no codes, so that a
// later test does not inherit them. Loops over cases clear the recorder they count in before each
// call.
class CashDrawerTest : public test::ScreenTest {
protected:
    void TearDown() override {
        RecordPrinting(false);
        SetInstalledPrintersForTest(std::nullopt);
        DrawerCodeMode.clear();
        for (QString& code : DrawerCodes) code.clear();
        DrawerDevice = "none";
        ScreenTest::TearDown();
    }
    static void SetCodes(const QString& mode, const QStringList& codes) {
        DrawerCodeMode = mode;
        // value(i) gives an empty string past the end of the list, so a short list such as {"A"}
        // also clears the codes left by an earlier call.
        for (int i = 0; i < 5; ++i) DrawerCodes[i] = codes.value(i);
    }
};

TEST(DrawerDevicePath, PortNamesAndPaths) {
    const struct {
        const char* setting;
        const char* path;
    } cases[] = {
        {"LPT1", "/dev/usb/lp0"}, {"lpt2", "/dev/usb/lp1"},         {"COM1", "/dev/ttyS0"},
        {"com3", "/dev/ttyS2"},   {"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"none", ""},
    };
    // Port names count from 1 and devices from 0, so COM3 becomes /dev/ttyS2. Case does not
    // matter, a path passes unchanged, and "none" gives an empty path.
    for (const auto& c : cases) EXPECT_EQ(DrawerDevicePath(c.setting), c.path) << c.setting;
}

TEST_F(CashDrawerTest, TheCodesReachTheDeviceAsBytes) {
    // The length is given because the third byte is zero; without it the array would end after two
    // bytes. Decimal 27, 112, 0, 25, 250 are hexadecimal 1B, 70, 00, 19, FA, and a carriage return
    // and line feed follow the codes.
    const QByteArray kick("\x1B\x70\x00\x19\xFA\r\n", 7);
    const struct {
        const char* name;
        const char* mode;
        QStringList codes;
        QByteArray bytes;  // empty: nothing written, the user told
    } cases[] = {
        {"decimal", "dec", {"27", "112", "0", "25", "250"}, kick},
        {"hexadecimal", "hex", {"1B", "70", "00", "19", "FA"}, kick},
        {"hexadecimal in small letters", "hex", {"1b", "70", "0", "19", "fa"}, kick},
        {"a decimal code past 255", "dec", {"27", "112", "0", "25", "256"}, {}},
        {"a code that is no number", "dec", {"27", "p", "0", "25", "250"}, {}},
        {"an empty code", "hex", {"1B", "70", "", "19", "FA"}, {}},
    };
    test::PseudoTerminal pty;
    ASSERT_TRUE(pty.IsOpen());
    DrawerDevice = pty.Path();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedMsgBoxes();
        SetCodes(c.mode, c.codes);
        OpenCashDrawer();
        // With 256 as the last code the first four are valid, yet nothing may arrive: one bad code
        // stops the whole sequence, not just itself.
        EXPECT_EQ(pty.Received(c.bytes.isEmpty() ? 50 : 500).toHex(' '), c.bytes.toHex(' '));
        ASSERT_EQ(RecordedMsgBoxes().size(), c.bytes.isEmpty() ? 1 : 0);
        if (c.bytes.isEmpty()) {
            EXPECT_EQ(RecordedMsgBoxes().first().icon, vbCritical);
        }
    }
}

TEST_F(CashDrawerTest, ANonDeviceIsNeverWritten) {
    const QString file = FilePath("receipt.txt");
    {
        // The inner scope closes the file, so its text is on disk before the drawer code meets the
        // path.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    SetCodes("dec", {"27", "112", "0", "25", "250"});
    for (const QString& device : {file, Folder(), FilePath("missing")}) {
        SCOPED_TRACE(device.toStdString());
        ClearRecordedMsgBoxes();
        DrawerDevice = device;
        OpenCashDrawer();
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_EQ(RecordedMsgBoxes().first().icon, vbCritical);
        EXPECT_TRUE(RecordedMsgBoxes().first().prompt.contains(device));
    }
    // Reading the text back shows the file was neither cut short nor added to.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "keep me");
    EXPECT_FALSE(QFileInfo::exists(FilePath("missing")));
}

TEST_F(CashDrawerTest, TheControlFormGoesRawToTheReceiptPrinter) {
    // Two installed printers take numbers 0 and 1, which makes 2 the receipt PDF printer in the
    // cases below.
    SetInstalledPrintersForTest(QStringList{"Counter", "Kitchen"});
    RecordPrinting(true);
    SetCodes("con", {"A"});
    DrawerDevice = "LPT1";
    const struct {
        const char* name;
        const char* receiptPrinter;
        QList<QPair<QString, QByteArray>> jobs;
    } cases[] = {
        {"a system printer gets the text as a raw job", "0", {{"Counter", "A"}}},
        {"the receipt PDF printer gets nothing", "2", {}},
        {"no receipt printer: the receipt PDF printer, nothing", "none", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentPrinter().Reset();
        PrintRecording().Clear();
        auto setup = OpenLocalSetup();
        setup->Edit();
        setup->SetValue("ReceiptPrinter", c.receiptPrinter);
        setup->Update();
        setup.Close();
        // A font other than the expected one is set first, so Arial 10 afterwards proves that the
        // call sets the font, also where no job is sent.
        CurrentPrinter().SetFontName("Courier New");
        OpenCashDrawer();
        EXPECT_EQ(PrintRecording().rawJobs, c.jobs);
        EXPECT_TRUE(PrintRecording().texts.isEmpty());
        EXPECT_EQ(CurrentPrinter().FontName(), "Arial");
        EXPECT_EQ(CurrentPrinter().FontSize(), 10);
    }
    EXPECT_TRUE(QDir(PrintFolder()).entryList({"*.pdf"}, QDir::Files).isEmpty()) << "no PDF file for a drawer";
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(CashDrawerTest, NoDrawerOrNoCodesDoNothing) {
    test::PseudoTerminal pty;
    ASSERT_TRUE(pty.IsOpen());
    // No codes configured: nothing, whatever the device.
    DrawerDevice = pty.Path();
    // The codes are valid here; the empty mode alone keeps them from being sent.
    SetCodes("", {"27", "112", "0", "25", "250"});
    OpenCashDrawer();
    EXPECT_TRUE(pty.Received(50).isEmpty());
    // The menu command with no drawer: nothing sent, nothing said.
    DrawerDevice = "none";
    SetCodes("dec", {"27", "112", "0", "25", "250"});
    OpenCashDrawerOnRequest();
    EXPECT_TRUE(pty.Received(50).isEmpty());
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    // ... and with the drawer set, it opens.
    DrawerDevice = pty.Path();
    OpenCashDrawerOnRequest();
    EXPECT_EQ(pty.Received(500), QByteArray("\x1B\x70\x00\x19\xFA\r\n", 7));
}

}  // namespace
}  // namespace qv
