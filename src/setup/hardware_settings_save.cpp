// The hardware settings screen's buttons: Submit Changes (the row, the
// device settings in use, the pole display's greeting on its new port, the
// restart), Restore Defaults and Main Menu.

#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <optional>

#include "completion/cash_drawer.h"
#include "completion/serial_ports.h"
#include "db/table_openers.h"
#include "mainscreen/main_screen.h"
#include "mainscreen/register_settings.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "setup/hardware_settings.h"
#include "setup/settings_rows.h"
#include "ui/click_label.h"
#include "ui/helpers.h"
#include "ui/keyboard_target.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/regional.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

const QString kNone = QStringLiteral("none");

// A pole display shows from 1 to 255 characters a line; anything else
// would make every line it is sent wrong.
std::optional<int> PoleLineWidth(const QString& text) {
    const std::optional<double> n = ParseNumber(text);
    if (!n || *n != std::floor(*n) || *n < 1 || *n > 255) return std::nullopt;
    return int(*n);
}

// Code boxes as stored: each trimmed, a box that is not a code put back to
// "0" on the screen as well. A box may hold a ";" of its own; the drawer
// sends five codes, so only the first five are stored.
QString CodeString(const char* kind, std::initializer_list<QLineEdit*> boxes, bool (*isCode)(const QString&)) {
    QStringList codes;
    for (QLineEdit* box : boxes) {
        if (!isCode(TrimSpaces(box->text()))) box->setText(QStringLiteral("0"));
        codes << TrimSpaces(box->text());
    }
    const QString joined = QLatin1String(kind) + codes.join(QLatin1Char(';'));
    if (boxes.size() == 1) return joined;
    const std::array<QString, 5> firstFive = SplitDrawerCodes(joined);
    return QLatin1String(kind) + QStringList(firstFive.begin(), firstFive.end()).join(QLatin1Char(';'));
}

bool IsDecimalCode(const QString& text) { return ParseNumber(text).has_value(); }
bool IsGiven(const QString& text) { return !text.isEmpty(); }

// The first box of a code the drawer could not take, told with the drawer's
// own message (every cash sale would tell it otherwise); null when each can
// be sent. A box that holds no code at all is stored as "0".
QLineEdit* RefuseDrawerCode(std::initializer_list<QLineEdit*> boxes, int base) {
    for (QLineEdit* box : boxes) {
        const QString code = TrimSpaces(box->text());
        if (!(base == 10 ? IsDecimalCode(code) : IsGiven(code)) || DrawerCodeValue(code, base)) continue;
        MsgBox(DrawerCodeRefusal(code, base), vbCritical, QStringLiteral("Error"));
        return box;
    }
    return nullptr;
}

}  // namespace

QString Form54::StoredPort(const QString& text) {
    const QString port = TrimSpaces(text);
    const QString key = port.toUpper();
    for (int n = 1; n <= 4; ++n)
        if (key == QStringLiteral("COM%1").arg(n) || key == QStringLiteral("COM %1").arg(n))
            return QStringLiteral("COM%1").arg(n);
    // A device of this machine (a USB serial adapter) is kept as named.
    if (port.startsWith(QLatin1Char('/')) && IsCharacterDevice(port)) return port;
    return kNone;
}

void Form54::ImgCom2_Click() {
    if (!settingsLoad_.AllowsSaving()) return;
    PressButtonPause(ImgCom2, ClkImgCom2);
    if (!StoreSettings()) return;
    GreetOnPole();
    ConfirmSettingsSaved();
    RestartMainScreen();
}

bool Form54::StoreSettings() {
    if (OptionSelected(23) && (OptionSelected(8) || OptionSelected(9))) {
        QLineEdit* refused = OptionSelected(8) ? RefuseDrawerCode({Text20, Text21, Text22, Text23, Text24}, 10)
                                               : RefuseDrawerCode({Text8, Text9, Text10, Text11, Text12}, 16);
        if (refused) {
            refused->setFocus();
            KeyboardTarget = refused;
            return false;
        }
    }
    // What is not stored is told before anything is written.
    const QString barcode = TrimSpaces(Text1->text());
    const bool barcodeRead = ParseNumber(barcode).has_value();
    if (!barcodeRead && LanguageIsEnglish())
        MsgBox(QStringLiteral("Barcode Length info not updated, please next time make sure you enter a numeric value."),
               vbCritical, QStringLiteral("Error"));
    const std::optional<int> poleWidth = PoleLineWidth(Text13->text());
    if (!poleWidth && LanguageIsEnglish())
        MsgBox(QStringLiteral("Pole Display's characters per line info not updated, please next time make sure you "
                              "enter a whole number from 1 to 255."),
               vbCritical, QStringLiteral("Error"));
    const QString polePort = StoredPort(Combo2->currentText());
    const QString scalePort = StoredPort(Combo1->currentText());

    QString drawer, codes;
    const bool saved = SaveSettings(SettingsFile::Local, [&] {
        auto t = OpenLocalSetup();
        Recordset& row = SettingsRow(t.rs());
        row.Edit();
        StorePrinters(row);
        StoreDrawer(row);
        if (OptionSelected(7)) {
            row.SetValue(QStringLiteral("printeroff"), true);
        } else {
            row.SetValue(QStringLiteral("Printer"), !OptionSelected(1));
            row.SetValue(QStringLiteral("printeroff"), false);
        }
        if (barcodeRead) row.SetValue(QStringLiteral("barcode"), barcode);
        row.SetValue(QStringLiteral("PolePORT"), polePort);
        if (poleWidth) row.SetValue(QStringLiteral("PoleChars"), QString::number(*poleWidth));
        row.SetValue(QStringLiteral("ScalePORT"), scalePort);
        row.Update();
        drawer = row.Text(QStringLiteral("drawer"));
        codes = row.Text(QStringLiteral("cashdrawerstring"));
    });
    if (!saved) return false;

    PolePort = polePort;
    if (poleWidth) PoleWidth = *poleWidth;
    ScalePort = scalePort;
    DrawerDevice = drawer;
    if (drawer != kNone && codes != kNone) ParseDrawerCodes(codes);
    return true;
}

void Form54::StorePrinters(Recordset& row) {
    const QStringList printers = InstalledPrinters();
    const struct {
        Ctl<QComboBox>* box;
        const char* field;
    } tasks[] = {{&Combo5, "ReceiptPrinter"},
                 {&Combo4, "ReportsPrinter"},
                 {&Combo3, "BarcodePrinter"},
                 {&Combo7, "BarPrinter"},
                 {&Combo6, "KitchenPrinter"}};
    for (const auto& task : tasks) {
        const QString text = (*task.box)->currentText();
        const QString field = QLatin1String(task.field);
        const qsizetype position = printers.indexOf(text);
        // The name beside the position: a printer added to the machine later
        // moves the position, not the task. A name no printer has leaves the
        // task's printer as it was.
        if (text.isEmpty() || text == PrinterPrompt()) {
            row.SetValue(field, kNone);
            row.SetValue(PrinterNameField(field), QString());
        } else if (position >= 0) {
            row.SetValue(field, QString::number(position));
            row.SetValue(PrinterNameField(field), text);
        }
    }
}

void Form54::StoreDrawer(Recordset& row) {
    if (!OptionSelected(23)) {
        row.SetValue(QStringLiteral("drawer"), kNone);
        return;
    }
    // The prompt still in the box names no device.
    const QString device = TrimSpaces(Text4->text());
    const bool named = !device.isEmpty() && device != TrimSpaces(DrawerPortPrompt());
    row.SetValue(QStringLiteral("drawer"), named ? device : kNone);
    QString codes;
    if (OptionSelected(8)) {
        codes = CodeString("dec", {Text20, Text21, Text22, Text23, Text24}, IsDecimalCode);
    } else if (OptionSelected(9)) {
        codes = CodeString("hex", {Text8, Text9, Text10, Text11, Text12}, IsGiven);
    } else {
        codes = CodeString("con", {Text15}, IsGiven);
    }
    row.SetValue(QStringLiteral("cashdrawerstring"), codes);
}

void Form54::GreetOnPole() {
    // Through the main screen's own operations: a port that cannot be opened
    // is told there and set to "none", and the save goes on.
    RestartPoleDisplay();
}

void Form54::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    ImgUnOpt_Click(22);
    ImgUnOpt_Click(1);
    Text1->setText(QStringLiteral("13"));
    Text13->setText(QStringLiteral("20"));
    Text4->setText(DrawerPortPrompt());
    for (QComboBox* box : {Combo2.get(), Combo1.get()}) box->setEditText(PortPrompt());
    for (QComboBox* box : {Combo5.get(), Combo4.get(), Combo3.get(), Combo7.get(), Combo6.get()})
        box->setEditText(PrinterPrompt());
}

void Form54::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    ShowMainScreen();
}

}  // namespace qv
