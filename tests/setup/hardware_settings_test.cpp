// The hardware settings screen through the real screen offscreen, with a
// list of printers of the test's own and pseudo-terminals for serial
// devices: what its save stores, what its load shows again, its messages,
// and the pole display's greeting on the new port.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <functional>

#include "completion/cash_drawer.h"
#include "platform/printer.h"
#include "setup/hardware_settings.h"
#include "setup_fixture.h"
#include "support/pseudo_terminal.h"
#include "support/main_screen_access.h"
#include "ui/click_label.h"
#include "ui/keyboard_target.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// Installed: Alpha 0, Beta 1, Gamma 2, then Receipt (PDF) 3 and Page (PDF) 4.
const QStringList kPrinters = {"Alpha", "Beta", "Gamma"};

// Drives the real hardware settings screen against a known printer list and a pseudo-terminal.
// Most tests follow one path: put values into the local row with SetLocal, open the screen so that
// it loads them, click and type as a user would, then save. After a save that restarts the
// program, results are read from `saved`; where nothing may be stored, Local reads the row
// directly. Tests that open the screen several times need a restart or a Close in between, so that
// the next Open loads the row afresh.
class HardwareSettingsTest : public test::SetupScreenTest {
protected:
    // The printer list is replaced before the base set-up runs, so whatever that set-up starts
    // already meets the test's printers. The ASSERT stops a test early when no pseudo-terminal
    // could be had, as several tests depend on its path.
    void SetUp() override {
        SetInstalledPrintersForTest(kPrinters);
        SetupScreenTest::SetUp();
        ASSERT_TRUE(pole_.IsOpen());
    }
    // The reverse order of SetUp: the base is taken down while the test's printers still stand,
    // and only then is the override lifted, so that it does not leak into other tests.
    void TearDown() override {
        SetupScreenTest::TearDown();
        SetInstalledPrintersForTest(std::nullopt);
    }
    static Form54& Open() {
        Form54& s = screen<Form54>();
        s.Show();
        return s;
    }
    // For saves that must succeed. The restart is announced before the click, and the recorded
    // boxes are cleared so that Shown() afterwards starts with the save's own messages. The ASSERT
    // leaves only this helper, not the calling test, which goes on with its own checks. A save
    // meant to be refused must not go through here.
    void Submit(Form54& s) {
        ExpectRestart();
        ClearRecordedMsgBoxes();
        s.ImgCom2_Click();
        ASSERT_TRUE(Restarted());
    }
    static QStringList Texts(std::initializer_list<QLineEdit*> boxes) {
        QStringList texts;
        for (QLineEdit* b : boxes) texts << b->text();
        return texts;
    }
    // Pairs boxes and texts by position, so `texts` needs at least as many entries as there are
    // boxes; QStringList::at does not allow an index past the end.
    static void Type(std::initializer_list<QLineEdit*> boxes, const QStringList& texts) {
        int i = 0;
        for (QLineEdit* b : boxes) b->setText(texts.at(i++));
    }

    test::PseudoTerminal pole_;
};

using Field = QPair<QString, QVariant>;

// One round of load, edit and save. Columns absent from `expected` are not checked, so a case
// lists only what it is about.
struct SaveCase {
    const char* name;
    QList<Field> stored;                 // before the screen opens
    std::function<void(Form54&)> typed;  // what the user does on it
    QList<Field> expected;               // in the row the save leaves
};

// The cases run in turn within one test, and only the two ports are put back at the end of each
// round. A case that depends on another column must therefore name it in `stored` or set it on the
// screen, not count on a default.
TEST_F(HardwareSettingsTest, SubmitStoresWhatTheScreenShows) {
    const SaveCase cases[] = {
        {"Restore Defaults",
         {{"ReceiptPrinter", "1"}, {"KitchenPrinter", "2"}, {"drawer", "COM1"}, {"cashdrawerstring", "dec7;7;7;7;7"},
          {"Printer", true}, {"printeroff", true}, {"barcode", "8"}, {"PolePORT", "COM1"}, {"PoleChars", "40"},
          {"ScalePORT", "COM2"}},
         [](Form54& s) { s.ImgCom3_Click(); },
         {{"ReceiptPrinter", "none"}, {"ReportsPrinter", "none"}, {"BarcodePrinter", "none"},
          {"KitchenPrinter", "none"}, {"BarPrinter", "none"}, {"drawer", "none"}, {"cashdrawerstring", "dec7;7;7;7;7"},
          {"Printer", false}, {"printeroff", false}, {"barcode", "13"}, {"PolePORT", "none"}, {"PoleChars", "20"},
          {"ScalePORT", "none"}}},
        {"printers by their place in the list",
         {{"ReceiptPrinter", "0"}, {"ReportsPrinter", "1"}, {"BarcodePrinter", "9"}},
         [](Form54& s) {
             // Printers are stored as their position in the list, PDF entries included: "Gamma"
             // gives 2 for the kitchen and "Page (PDF)" gives 4 for the bar. A name that is not in
             // the list and an empty box both give "none", while the reports printer, left alone
             // here, keeps its stored 1.
             s.Combo6->setEditText("Gamma");
             s.Combo7->setEditText("Page (PDF)");
             s.Combo4->setEditText("Delta");  // not installed
             s.Combo5->setEditText("");
         },
         {{"ReceiptPrinter", "none"}, {"ReportsPrinter", "1"}, {"BarcodePrinter", "none"}, {"KitchenPrinter", "2"},
          {"BarPrinter", "4"}}},
        {"decimal codes",
         {},
         [](Form54& s) {
             // Option 23 turns the drawer on, without which no device would be stored. The blanks
             // around the path and before 112 are trimmed off in the stored values.
             s.ImgUnOpt_Click(23);
             s.Text4->setText(" /dev/usb/lp0 ");
             Type({s.Text20, s.Text21, s.Text22, s.Text23, s.Text24}, {"27", " 112", "0", "25", "250"});
         },
         {{"drawer", "/dev/usb/lp0"}, {"cashdrawerstring", "dec27;112;0;25;250"}}},
        {"letters in a decimal code",
         {},
         [](Form54& s) {
             // Text that is no number is stored as 0 rather than refused: "p", the empty box and
             // "inf" give the three zeros in the middle, and " 12 " is trimmed to 12. Numbers that
             // do not fit a byte are a different matter; the refusal test below covers them.
             s.ImgUnOpt_Click(23);
             s.Text4->setText("LPT1");
             Type({s.Text20, s.Text21, s.Text22, s.Text23, s.Text24}, {"27", "p", "", "inf", " 12 "});
         },
         {{"drawer", "LPT1"}, {"cashdrawerstring", "dec27;0;0;0;12"}}},
        {"hexadecimal codes, a blank one as 0",
         {},
         [](Form54& s) {
             // The drawer has to be turned on before the kind is chosen: without a drawer a click
             // on a kind is ignored, and turning it on selects decimal again. Option 9 must
             // therefore be the later click.
             s.ImgUnOpt_Click(23);
             s.Text4->setText("COM1");
             s.ImgUnOpt_Click(9);
             // Hexadecimal digits keep the case they were typed in, so "fa" and "FA" stay
             // different in the stored string; only the blank box is replaced, by 0.
             Type({s.Text8, s.Text9, s.Text10, s.Text11, s.Text12}, {"1B", "70", " ", "fa", "FA"});
         },
         {{"drawer", "COM1"}, {"cashdrawerstring", "hex1B;70;0;fa;FA"}}},
        {"a blank control text",
         {},
         [](Form54& s) {
             s.ImgUnOpt_Click(23);
             s.Text4->setText("COM1");
             // Again after option 23, since kind 10, the control text, can only be picked with a
             // drawer on. A text of blanks alone is stored as "con0", not as a bare prefix.
             s.ImgUnOpt_Click(10);
             s.Text15->setText("  ");
         },
         {{"cashdrawerstring", "con0"}}},
        {"the drawer's prompt names no device",
         {{"drawer", "none"}, {"cashdrawerstring", "none"}},
         [](Form54& s) {
             // Turning the drawer off fills the device box with its prompt, and turning it on
             // again leaves that prompt there. The save must not take it for a device name:
             // `drawer` stays "none", though the code string is still written, with all five codes
             // 0.
             s.ImgUnOpt_Click(22);
             s.ImgUnOpt_Click(23);
         },
         {{"drawer", "none"}, {"cashdrawerstring", "dec0;0;0;0;0"}}},
        {"ports in other forms",
         {},
         [](Form54& s) {
             // "COM5" lies outside the four ports and becomes "none"; " com 2" is brought to the
             // stored form "COM2" despite its blanks and small letters.
             s.Combo2->setEditText("COM5");
             s.Combo1->setEditText(" com 2");
         },
         {{"PolePORT", "none"}, {"ScalePORT", "COM2"}}},
        {"printing off keeps the printer's kind",
         {{"Printer", true}, {"printeroff", false}},
         [](Form54& s) { s.ImgUnOpt_Click(7); },
         {{"Printer", true}, {"printeroff", true}}},
        {"an invoice printer",
         {{"Printer", false}, {"printeroff", true}},
         [](Form54& s) { s.ImgUnOpt_Click(2); },
         {{"Printer", true}, {"printeroff", false}}},
        {"a barcode length and a line width that are no numbers are kept",
         {{"barcode", "12"}, {"PolePORT", "COM1"}, {"PoleChars", "40"}},
         [](Form54& s) {
             // Two ways of being unusable: "twelve" is no number at all and 300 is above the limit
             // of 255. Either way the old value stays, 12 and 40, and the rest of the save still
             // goes through.
             s.Text1->setText("twelve");
             s.Text13->setText("300");
         },
         {{"barcode", "12"}, {"PoleChars", "40"}}},
    };
    // SCOPED_TRACE adds the case's name to each failure inside the round, which is needed because
    // all rounds share the same lines.
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Field& f : c.stored) SetLocal(f.first, f.second);
        Form54& s = Open();
        c.typed(s);
        Submit(s);
        for (const Field& f : c.expected) {
            // Yes/no columns are compared as zero or not zero, so the test does not depend on
            // which number stands for yes. Other columns are compared as text, which also covers
            // numbers, such as "13" for the barcode length.
            const QVariant value = saved.value(f.first);
            if (f.second.typeId() == QMetaType::Bool)
                EXPECT_EQ(value.toInt() != 0, f.second.toBool()) << f.first.toStdString();
            else
                EXPECT_EQ(value.toString(), f.second.toString()) << f.first.toStdString();
        }
        // Back to a register without devices for the next case.
        for (const char* port : {"PolePORT", "ScalePORT"}) SetLocal(port, "none");
    }
}

// A code the drawer cannot send would be told at every cash sale after the
// save: it is refused at the save, with the drawer's own message.
TEST_F(HardwareSettingsTest, DrawerCodesTheDrawerCannotTakeAreRefused) {
    // Each row has exactly one bad code, and `refused` is its index among the five boxes. The
    // limits are tested closely: decimal 256 and hexadecimal 100, which is also 256, are one too
    // many. " 1.5 " shows that the message quotes the trimmed text.
    const struct {
        int kind;  // 8 decimal, 9 hexadecimal
        QStringList typed;
        // Used as an index into `boxes` below, to check where the keyboard is sent after the
        // refusal.
        int refused;  // the box told, 0 to 4
        const char* message;
    } cases[] = {
        {8, {"27", "-1", "0", "25", "250"}, 1, "The cash drawer code \"-1\" is not a decimal number from 0 to 255."},
        {8, {"1e308", "112", "0", "25", "250"}, 0, "The cash drawer code \"1e308\" is not a decimal number from 0 to 255."},
        {8, {"27", "112", " 1.5 ", "25", "250"}, 2, "The cash drawer code \"1.5\" is not a decimal number from 0 to 255."},
        {8, {"27", "112", "0", "25", "256"}, 4, "The cash drawer code \"256\" is not a decimal number from 0 to 255."},
        {9, {"1B", "70", "0", "ZZ", "FA"}, 3, "The cash drawer code \"ZZ\" is not a hexadecimal number from 0 to 255."},
        {9, {"1B;70", "0", "19", "FA", "7"}, 0,
         "The cash drawer code \"1B;70\" is not a hexadecimal number from 0 to 255."},
        {9, {"1B", "100", "0", "19", "FA"}, 1, "The cash drawer code \"100\" is not a hexadecimal number from 0 to 255."},
    };
    // A valid string is stored first, so that a refused save which had written anything would show
    // as a difference from it.
    SetLocal("drawer", "COM1");
    SetLocal("cashdrawerstring", "dec27;112;0;25;250");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Form54& s = Open();
        s.ImgUnOpt_Click(c.kind);
        // The two kinds have separate sets of five boxes; the typed texts must go into the set
        // that belongs to the chosen kind, as the refusal is expected to point at a box of that
        // set.
        const QList<QLineEdit*> boxes = c.kind == 8 ? QList<QLineEdit*>{s.Text20, s.Text21, s.Text22, s.Text23, s.Text24}
                                                    : QList<QLineEdit*>{s.Text8, s.Text9, s.Text10, s.Text11, s.Text12};
        for (int i = 0; i < 5; ++i) boxes[i]->setText(c.typed[i]);
        // A good change elsewhere on the screen. That the barcode length is still 13 afterwards
        // shows that the whole save is called off, not just the codes.
        s.Text1->setText("8");
        // The steps of Submit written out, because Submit asserts a restart and here none may
        // happen. ExpectRestart is still called, so that Restarted() can tell if one came after
        // all.
        ExpectRestart();
        ClearRecordedMsgBoxes();
        s.ImgCom2_Click();
        EXPECT_EQ(ShownTexts(), QStringList{QString("Error: ") + c.message});
        EXPECT_FALSE(Restarted());
        EXPECT_TRUE(s.Visible());
        EXPECT_EQ(KeyboardTarget.data(), boxes[c.refused]) << "the box to put right";
        EXPECT_EQ(Local("cashdrawerstring"), "dec27;112;0;25;250") << "nothing stored";
        EXPECT_EQ(Local("barcode"), "13");
        // The refused save leaves the screen open with the bad texts in it; closing it lets the
        // next round load the stored row again.
        Close<Form54>();
    }
    // Put right, it is stored.
    Form54& s = Open();
    // "ff" is 255, the highest code allowed, and it is stored in small letters as typed.
    s.ImgUnOpt_Click(9);
    Type({s.Text8, s.Text9, s.Text10, s.Text11, s.Text12}, {"1B", "70", "0", "19", "ff"});
    Submit(s);
    EXPECT_EQ(saved.value("cashdrawerstring").toString(), "hex1B;70;0;19;ff");
}

// The load side of the code strings: the prefix picks the kind, and the boxes of the other kinds
// fall back to their defaults, 0 for the codes and "A" for the control text.
TEST_F(HardwareSettingsTest, StoredCodesAndPrintersAreShownAgain) {
    struct Case {
        const char* codes;
        int kind;
        QStringList decimal, hexadecimal;
        const char* control;
    };
    // Short strings leave the missing boxes empty rather than 0, so "dec1;2" fills two boxes; of
    // seven codes the first five are shown. After "con" a leading blank is kept and a trailing one
    // dropped. With a blank before the prefix no kind is recognised, and the screen shows decimal
    // with defaults.
    const Case cases[] = {
        {"dec27;112;0;25;250", 8, {"27", "112", "0", "25", "250"}, {"0", "0", "0", "0", "0"}, "A"},
        {"hex1B;70;0;19;FA", 9, {"0", "0", "0", "0", "0"}, {"1B", "70", "0", "19", "FA"}, "A"},
        {"dec1;2", 8, {"1", "2", "", "", ""}, {"0", "0", "0", "0", "0"}, "A"},
        {"dec1;2;3;4;5;6;7", 8, {"1", "2", "3", "4", "5"}, {"0", "0", "0", "0", "0"}, "A"},
        {"con A B ", 10, {"0", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0"}, " A B"},
        {" conAB", 8, {"0", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0"}, "A"},  // no kind: as designed
    };
    SetLocal("drawer", "COM3");
    SetLocal("ReceiptPrinter", "2");
    SetLocal("KitchenPrinter", "3");
    // The list has positions 0 to 4, so 5 names no printer and the box must show its prompt
    // instead of reading past the end.
    SetLocal("BarPrinter", "5");  // one past the list's end
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codes);
        SetLocal("cashdrawerstring", c.codes);
        Form54& s = Open();
        EXPECT_TRUE(s.OptionSelected(23));
        EXPECT_TRUE(s.OptionSelected(c.kind));
        EXPECT_EQ(s.Text4->text(), "COM3");
        EXPECT_EQ(Texts({s.Text20, s.Text21, s.Text22, s.Text23, s.Text24}), c.decimal);
        EXPECT_EQ(Texts({s.Text8, s.Text9, s.Text10, s.Text11, s.Text12}), c.hexadecimal);
        EXPECT_EQ(s.Text15->text(), c.control);
        // Receipt position 2 is "Gamma" and kitchen position 3 is the first PDF entry, right
        // behind the three installed printers. The other two boxes show the prompt.
        EXPECT_EQ(s.Combo5->currentText(), "Gamma");
        EXPECT_EQ(s.Combo6->currentText(), "Receipt (PDF)");
        EXPECT_EQ(s.Combo7->currentText(), "Select a printer");
        EXPECT_EQ(s.Combo4->currentText(), "Select a printer");
        Close<Form54>();
    }
    // Checked once after all rounds: odd strings and a position past the end are loaded without a
    // message to the user.
    EXPECT_TRUE(Shown().isEmpty()) << ShownTexts().join("\n").toStdString();
}

// A task keeps its printer by name beside the position: a print queue added
// to the machine ahead of it moves the position, not the task.
TEST_F(HardwareSettingsTest, APrinterSettingKeepsItsPrinterWhenTheMachinesListChanges) {
    // Recording is ended by a scope guard, which also runs when a failed ASSERT leaves the test
    // early, so that it cannot stay on for later tests.
    RecordPrinting(true);
    const auto stopRecording = qScopeGuard([] { RecordPrinting(false); });
    Form54& s = Open();
    s.Combo5->setEditText("Page (PDF)");
    s.Combo6->setEditText("Beta");
    Submit(s);
    // Position and name are stored side by side; the steps below change the list and check which
    // of the two is followed.
    EXPECT_EQ(saved.value("ReceiptPrinter").toString(), "4");
    EXPECT_EQ(saved.value("ReceiptPrinterName").toString(), "Page (PDF)");
    EXPECT_EQ(saved.value("KitchenPrinter").toString(), "1");
    EXPECT_EQ(saved.value("KitchenPrinterName").toString(), "Beta");

    // A queue added ahead of both: the tasks print where they did.
    SetInstalledPrintersForTest(QStringList{"Aardvark", "Alpha", "Beta", "Gamma"});
    // In the new list "Receipt (PDF)" is at 4 and "Page (PDF)" at 5, while the save stored 4 for
    // the receipts. Going by position would pick the wrong PDF printer; the name leads to the
    // right one. Likewise position 1 is now "Alpha", but the kitchen still gets "Beta".
    SelectReceiptPrinter();
    EXPECT_EQ(CurrentPrinter().DeviceName(), "Page (PDF)") << "not the Receipt (PDF) that took its place";
    SelectKitchenPrinter();
    EXPECT_EQ(CurrentPrinter().DeviceName(), "Beta");
    // The next start stores the new positions, which files read by older
    // programs go by; nothing is said.
    StartAgain();
    EXPECT_EQ(Local("ReceiptPrinter"), "5");
    EXPECT_EQ(Local("KitchenPrinter"), "2");
    ClearRecordedMsgBoxes();
    // Called once more with the positions already up to date: following printers that are all
    // present must stay silent.
    FollowTaskPrinters();
    EXPECT_TRUE(Shown().isEmpty()) << ShownTexts().join("\n").toStdString();

    // The kitchen printer taken off the machine: told once, naming the task
    // and the printer; kitchen tickets go to a PDF file, not to whatever
    // printer is at its place now; the setting stays for its return.
    SetInstalledPrintersForTest(QStringList{"Aardvark", "Alpha", "Gamma"});
    // "Gamma" now stands at position 2, the kitchen's stored position, so falling back on the
    // position would send kitchen tickets to the wrong printer.
    FollowTaskPrinters();
    EXPECT_EQ(ShownTexts(), QStringList{"Printers: The kitchen printer \"Beta\" is not installed any more: kitchen "
                                        "tickets go to \"Receipt (PDF)\" until it is back or another printer is "
                                        "chosen in Hardware Setup."});
    EXPECT_EQ(Shown().first().icon, vbExclamation);
    FollowTaskPrinters();
    EXPECT_EQ(Shown().size(), 1) << "once a run";
    SelectKitchenPrinter();
    EXPECT_EQ(CurrentPrinter().DeviceName(), "Receipt (PDF)");
    // Neither position nor name is overwritten while the printer is away. The name is what lets
    // the setting find "Beta" again further down.
    EXPECT_EQ(Local("KitchenPrinter"), "2");
    EXPECT_EQ(Local("KitchenPrinterName"), "Beta");
    Form54& again = Open();
    EXPECT_EQ(again.Combo6->currentText(), "Beta") << "the screen names the printer the task waits for";
    Close<Form54>();

    // Back on the machine, it is followed again.
    SetInstalledPrintersForTest(QStringList{"Beta"});
    // "Beta" comes back at the head of the list, so the stored position moves from 2 to 0, found
    // through the name that was kept.
    FollowTaskPrinters();
    EXPECT_EQ(Local("KitchenPrinter"), "0");
    SelectKitchenPrinter();
    EXPECT_EQ(CurrentPrinter().DeviceName(), "Beta");
}

// A setting stored by position only, by an earlier version, takes the name
// of the printer at that position at the next start.
TEST_F(HardwareSettingsTest, APrinterKeptByPositionOnlyTakesItsNameAtStart) {
    // The empty names make these settings look as if only a position had been stored.
    // FollowTaskPrinters is called directly, without a whole restart. Position 2 gives "Gamma";
    // position 9 is past the list's end of 4, so its name stays empty and no message comes.
    SetLocal("BarPrinter", "2");
    SetLocal("BarPrinterName", "");
    SetLocal("ReportsPrinter", "9");  // no printer there
    SetLocal("ReportsPrinterName", "");
    FollowTaskPrinters();
    EXPECT_EQ(Local("BarPrinterName"), "Gamma");
    EXPECT_EQ(Local("BarPrinter"), "2");
    EXPECT_EQ(Local("ReportsPrinterName"), "");
    EXPECT_TRUE(Shown().isEmpty());
}

// The clicks build on one another and their order matters: each step starts from the selection and
// the texts that the one before left behind.
TEST_F(HardwareSettingsTest, TheDrawerOptionsOpenAndShutTheirBoxes) {
    SetLocal("drawer", "COM1");
    SetLocal("cashdrawerstring", "dec27;112;0;25;250");
    Form54& s = Open();
    // A stored decimal string opens with every code box open.
    for (QLineEdit* box : {s.Text20.get(), s.Text8.get(), s.Text15.get()}) EXPECT_TRUE(box->isEnabled());

    // Choosing hexadecimal does more than shut the decimal box: its text goes from the loaded 27
    // back to 0, so codes of a kind no longer chosen do not linger.
    s.ImgUnOpt_Click(9);
    EXPECT_FALSE(s.Text20->isEnabled());
    EXPECT_EQ(s.Text20->text(), "0");
    EXPECT_TRUE(s.Text8->isEnabled());
    EXPECT_FALSE(s.Text15->isEnabled());

    s.ImgUnOpt_Click(22);
    // The casts give the list one element type; without them the compiler could not deduce it from
    // the differing widget pointers.
    for (QWidget* w : {static_cast<QWidget*>(s.Text4), static_cast<QWidget*>(s.Text8),
                       static_cast<QWidget*>(s.Text15), static_cast<QWidget*>(s.Label17)})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(s.Text4->text(), "Enter a Port");
    // Kind 9 was chosen before the drawer was turned off, and it must stay selected: the click on
    // 10 has no effect while there is no drawer.
    s.ImgUnOpt_Click(10);
    EXPECT_TRUE(s.OptionSelected(9)) << "no kind is picked without a drawer";

    // Turning the drawer on goes back to decimal even though hexadecimal was the last kind chosen,
    // and it opens the boxes to match.
    s.ImgUnOpt_Click(23);
    EXPECT_TRUE(s.OptionSelected(8));
    EXPECT_TRUE(s.Text20->isEnabled());
    EXPECT_FALSE(s.Text8->isEnabled());
    EXPECT_EQ(s.Text4->text(), "Enter a Port") << "the device box keeps its text";
}

TEST_F(HardwareSettingsTest, PortsAreTheFourSerialPortsOrADeviceOfThisMachine) {
    const struct {
        QString typed;
        QString stored;
    } cases[] = {
        {"COM1", "COM1"},       {"com 2", "COM2"},         {" Com3 ", "COM3"},     {"COM 4", "COM4"},
        {"COM5", "none"},       {"COM0", "none"},          {"LPT1", "none"},       {"none", "none"},
        {"Select a Port", "none"}, {"", "none"},           {pole_.Path(), pole_.Path()},
        {" " + pole_.Path() + " ", pole_.Path()},          {pole_.Path().toUpper(), "none"},
        {"/etc/hostname", "none"}, {"/dev/no-such-port", "none"}, {"dev/null", "none"},
    };
    // For the four COM ports, case and blanks do not matter. A device path is trimmed but
    // otherwise taken exactly: in capitals it is refused, as paths are case-sensitive. An ordinary
    // file, a path that does not exist and a relative path give "none" as well.
    for (const auto& c : cases) EXPECT_EQ(Form54::StoredPort(c.typed), c.stored) << c.typed.toStdString();

    // Through the screen: a device path is stored and shown again as it is.
    Form54& s = Open();
    s.Combo1->setEditText(pole_.Path());
    Submit(s);
    EXPECT_EQ(saved.value("ScalePORT").toString(), pole_.Path());
    EXPECT_EQ(Open().Combo1->currentText(), pole_.Path());
}

// What differs between the languages is only the message. In both, the text "abc" is not stored
// and the length stays 13.
TEST_F(HardwareSettingsTest, TheBarcodeMessageIsEnglishOnly) {
    for (const char* language : {"English", "Deutsch"}) {
        SCOPED_TRACE(language);
        if (QString(language) == "Deutsch") {
            AddGermanPhrases();
            SetLocal("Language", language);
            // The language is changed in the row, so the program has to start again before the
            // screen is opened in German.
            StartAgain();
        }
        Form54& s = Open();
        s.Text1->setText("abc");
        // A valid line width keeps its own error out of the list, which is compared as a whole.
        s.Text13->setText("20");
        Submit(s);
        QStringList errors;
        // A save also reports success in a box, so only the critical ones are collected here.
        for (const MsgBoxRecord& m : Shown())
            if (m.icon == vbCritical) errors << m.prompt;
        if (QString(language) == "English")
            EXPECT_EQ(errors, QStringList(
                                  "Barcode Length info not updated, please next time make sure you enter a numeric value."));
        else
            EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
        EXPECT_EQ(saved.value("barcode").toString(), "13");
    }
}

TEST_F(HardwareSettingsTest, InAnotherLanguageTheCaptionsArePhrases) {
    AddGermanPhrases();
    SetLocal("Language", "Deutsch");
    // One printer is stored and the kitchen's is not, so that the test sees a real printer name
    // left untranslated beside a translated prompt.
    SetLocal("ReceiptPrinter", "1");
    StartAgain();
    Form54& s = Open();
    EXPECT_EQ(s.Frame1->title(), "de Printersoption");
    EXPECT_EQ(s.Label23->text(), "");
    EXPECT_EQ(s.Label27->text(), "de SubmitChanges");
    EXPECT_EQ(s.Combo2->currentText(), "de SelectPort");
    EXPECT_EQ(s.Text4->text(), "de SelectPort") << "the drawer's prompt";
    EXPECT_EQ(s.Combo5->currentText(), "Beta");
    EXPECT_EQ(s.Combo6->currentText(), "de Selectprinter");
    // The translated prompt must be recognised as a prompt too: if only the English text were
    // compared, "de SelectPort" would be stored as the drawer's device. The printer prompt is put
    // to the same test by the kitchen's "none".
    s.Text4->setText("de SelectPort");
    s.ImgUnOpt_Click(23);
    Submit(s);
    EXPECT_EQ(saved.value("ReceiptPrinter").toString(), "1");
    EXPECT_EQ(saved.value("KitchenPrinter").toString(), "none");
    EXPECT_EQ(saved.value("drawer").toString(), "none");
}

// Zero and 256 are the nearest values outside the range; the others are a fraction, a word that
// some number parsers accept as infinity, an empty box and plain letters. Each leaves the stored
// width at 20 while the save itself completes.
TEST_F(HardwareSettingsTest, ALineWidthOutsideOneTo255IsNotStored) {
    for (const char* typed : {"0", "256", "20.5", "inf", "", "abc"}) {
        SCOPED_TRACE(typed);
        Form54& s = Open();
        s.Text13->setText(typed);
        Submit(s);
        // An ASSERT, because first() on an empty list is not allowed.
        ASSERT_FALSE(Shown().isEmpty());
        EXPECT_EQ(Shown().first().prompt,
                  "Pole Display's characters per line info not updated, please next time make sure you enter a "
                  "whole number from 1 to 255.");
        EXPECT_EQ(saved.value("PoleChars").toString(), "20");
    }
}

TEST_F(HardwareSettingsTest, ThePoleGreetsOnItsNewPortAfterTheSave) {
    SetLocal("CompanyName", "Joe's Diner");
    // Makes the running program take up the company name just stored, which the greeting has to
    // contain.
    StartAgain();
    Form54& s = Open();
    s.Combo2->setEditText(pole_.Path());
    s.Text13->setText("20");
    QByteArray beforeRestart;
    // The hook takes what the port has received at the moment of the restart. This separates the
    // greeting sent by the save from the one the main screen sends when it starts again. It must
    // be set before Submit.
    atRestart = [&] { beforeRestart = pole_.Received(); };
    Submit(s);
    EXPECT_EQ(saved.value("PolePORT").toString(), pole_.Path());
    // Both lines are centred in 20 characters: "Welcome to:" and "Joe's Diner" are 11 long each,
    // which leaves 9 spare and, halved and rounded down, 4 blanks in front. Another width or name
    // needs other blanks here.
    const QByteArray greeting = QByteArray("\x04\x01\x4D\x31\x17", 5) + QByteArray("\x0B\x18", 2) +
                                QByteArray("\x1F\x42\x18", 3) + QByteArray("\x0B\x18", 2) + "    Welcome to:" +
                                QByteArray("\x1F\x42\x18", 3) + "    Joe's Diner";
    EXPECT_TRUE(beforeRestart.startsWith(greeting)) << beforeRestart.toHex(' ').toStdString();
    EXPECT_TRUE(pole_.Received().contains(greeting)) << "the main screen greets again at its start";
    // The running program's own values are checked as well as the row, since it is these that the
    // restarted program works with.
    EXPECT_EQ(PolePort, pole_.Path());
    EXPECT_EQ(PoleWidth, 20);
}

TEST_F(HardwareSettingsTest, APoleThatCannotBeOpenedIsToldAndSetToNone) {
    Form54& s = Open();
    s.Combo2->setEditText("/dev/null");  // a device, but no serial port
    Submit(s);
    ASSERT_FALSE(Shown().isEmpty());
    EXPECT_TRUE(Shown().first().prompt.startsWith("The Pole Display Port, that you've selected is not available"));
    EXPECT_EQ(saved.value("PolePORT").toString(), "none");
    // The failed port does not stop the save: its message comes first, the port is set to "none",
    // and the usual success message and the restart follow.
    EXPECT_EQ(Shown().at(1).prompt, "Info updated succesfully!");
    EXPECT_TRUE(MainScreenVisible());
}

TEST_F(HardwareSettingsTest, ARowThatCannotBeWrittenIsNamedAndNothingRestarts) {
    Form54& s = Open();
    s.Text1->setText("8");
    // With the row gone there is nothing for the save to write to, which makes the write fail
    // while the database itself can still be opened.
    OpenLocalSetup().db().Execute("DELETE FROM Setup");
    ExpectRestart();
    ClearRecordedMsgBoxes();
    s.ImgCom2_Click();
    // Exactly one box: no success message may follow the error. The ASSERT also guards the calls
    // of first() below.
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown().first().title, "Error");
    EXPECT_TRUE(Shown().first().prompt.contains(MapFixedPath(LocalDatabaseFile)));
    EXPECT_FALSE(Restarted());
    EXPECT_TRUE(s.Visible());
}

// Opens the screen through its menu entry instead of Open(), so the entry is tested too. Two edits
// are made and then left by the main menu button; the stored row must still hold 13 and printing
// must not be off.
TEST_F(HardwareSettingsTest, MainMenuStoresNothing) {
    QAction* entry = MainMenuEntry("Hs");
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    Form54& s = screen<Form54>();
    ASSERT_TRUE(s.Visible());
    s.Text1->setText("8");
    s.ImgUnOpt_Click(7);
    s.ImgCom1_Click();
    EXPECT_EQ(Local("barcode"), "13");
    EXPECT_FALSE(LocalYesNo("printeroff"));
    EXPECT_TRUE(MainScreenVisible());
}

}  // namespace
}  // namespace qv
