#include "completion/cash_drawer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <optional>

#include "completion/serial_ports.h"
#include "db/db_error.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "platform/printer.h"
#include "ui/msgbox.h"
#include "ui/settings_copies.h"

namespace qv {

namespace {

// The printing tasks: the setting of each, how the user calls its printer
// and what it prints, and our PDF printer that stands in for it.
struct PrintingTask {
    const char* field;
    const char* printer;
    const char* prints;
    const char* pdf;
};
constexpr PrintingTask kTasks[] = {
    {"ReceiptPrinter", "receipt printer", "receipts and invoices", ReceiptPdfPrinterName},
    {"ReportsPrinter", "reports printer", "reports", PagePdfPrinterName},
    {"BarcodePrinter", "barcodes printer", "barcode labels", PagePdfPrinterName},
    {"KitchenPrinter", "kitchen printer", "kitchen tickets", ReceiptPdfPrinterName},
    {"BarPrinter", "bar printer", "bar tickets", ReceiptPdfPrinterName},
};

// A task's setting: the position of its printer in the list of installed
// printers (nothing for "none" or a text that is no whole number), and the
// printer's name (empty for a setting stored before names were kept).
struct StoredPrinter {
    std::optional<int> position;
    QString name;
};

StoredPrinter ReadStoredPrinter(const Recordset& row, const QString& field) {
    StoredPrinter stored;
    bool ok = false;
    const double value = row.Text(field).trimmed().toDouble(&ok);
    if (ok && value == std::floor(value) && value >= 0 && value <= 1e6) stored.position = int(value);
    const QString nameField = PrinterNameField(field);
    if (row.HasField(nameField)) stored.name = row.Text(nameField);
    return stored;
}

// The printer of a setting kept by position only (an earlier version's),
// when the list has one there. Empty for none.
QString PrinterAtPosition(const StoredPrinter& stored) {
    if (!stored.position || !stored.name.isEmpty()) return QString();
    const QStringList printers = InstalledPrinters();
    return *stored.position < printers.size() ? printers.at(*stored.position) : QString();
}

// The one way a printout comes to its task's printer. A printer chosen by
// name is that printer wherever the list has it now; never another one
// that took its place in the list. When it is not there, the task's PDF
// printer (`fallback`) stands in for it, and every document it takes is
// told as one that did not reach its printer, naming the printer and the
// PDF file (Printer::SelectOrStandIn). A task whose printer is not set (or
// is kept by a position no printer has) prints where the last job printed,
// or on `fallback` before any; with `ownFallback` it always prints on
// `fallback`: a report never comes out on the receipt roll because a sale
// printed last.
void SelectTaskPrinter(const char* field, const char* fallback, bool receiptFont, bool ownFallback = false) {
    Printer& printer = CurrentPrinter();
    StoredPrinter stored;
    try {
        auto setup = OpenLocalSetup();
        if (!setup->Eof()) stored = ReadStoredPrinter(setup.rs(), QLatin1String(field));
    } catch (const DbError&) {
    }
    const QString atPosition = PrinterAtPosition(stored);
    if (stored.position && !stored.name.isEmpty()) {
        printer.SelectOrStandIn(stored.name, QLatin1String(fallback));
    } else if (atPosition.isEmpty() || !printer.Select(atPosition)) {
        if (!printer.Chosen() || ownFallback)
            printer.Select(QLatin1String(fallback));
        else if (!printer.StandsInFor().isEmpty())
            // Where the last job printed, as this task's own: not for the
            // printer the last task missed.
            printer.Select(printer.DeviceName());
    }
    if (!receiptFont) return;
    printer.SetFontName(ReceiptFontName);
    printer.SetFontSize(ReceiptFontSize);
}

void DrawerError(const QString& text) { MsgBox(text, vbCritical, QStringLiteral("Error")); }

// The five codes as bytes, or nothing (the user told) when one is not a
// number from 0 to 255 in the mode's base.
std::optional<QByteArray> DrawerBytes(int base) {
    QByteArray bytes;
    for (const QString& code : DrawerCodes) {
        const std::optional<int> value = DrawerCodeValue(code, base);
        if (!value) {
            DrawerError(DrawerCodeRefusal(code, base));
            return std::nullopt;
        }
        bytes += char(*value);
    }
    return bytes + "\r\n";
}

// Writes to a character device only: a drawer setting that names a file
// would otherwise overwrite it. A terminal is set to 9600 8N1, raw.
void WriteToDrawer(const QString& path, const QByteArray& bytes) {
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (path.isEmpty() || ::stat(native.constData(), &st) != 0) {
        DrawerError(QStringLiteral("The cash drawer's device %1 is not there.").arg(path));
        return;
    }
    if (!S_ISCHR(st.st_mode)) {
        DrawerError(
            QStringLiteral("The cash drawer's device %1 is not a device: nothing was written to it.").arg(path));
        return;
    }
    const int fd = ::open(native.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        DrawerError(QStringLiteral("The cash drawer's device %1 cannot be opened.").arg(path));
        return;
    }
    if (::isatty(fd)) {
        termios tio{};
        if (::tcgetattr(fd, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::cfsetispeed(&tio, B9600);
            ::cfsetospeed(&tio, B9600);
            tio.c_cflag &= ~(CSTOPB | PARENB | CRTSCTS);
            tio.c_cflag |= CS8 | CLOCAL;
            ::tcsetattr(fd, TCSANOW, &tio);
        }
    }
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    if (::isatty(fd)) ::tcdrain(fd);
    ::close(fd);
    if (done < bytes.size()) DrawerError(QStringLiteral("The cash drawer's device %1 cannot be written.").arg(path));
}

}  // namespace

QString PrinterNameField(const QString& positionField) { return positionField + QStringLiteral("Name"); }

void FollowTaskPrinters() {
    static QSet<QString> told;  // "task/printer" told this run
    const QString local = QString::fromLatin1(LocalDatabaseFile);
    DbHandle h = OpenDatabase(local);
    for (const PrintingTask& task : kTasks)
        AddColumnIfMissing(h.db(), QStringLiteral("Setup"), PrinterNameField(QLatin1String(task.field)),
                           QStringLiteral("TEXT COLLATE NOCASE DEFAULT ''"));
    const QStringList printers = InstalledPrinters();
    QStringList missing;
    auto t = OpenLocalSetup();
    Recordset& row = t.rs();
    if (row.Eof()) return;
    bool changed = false;
    row.Edit();
    for (const PrintingTask& task : kTasks) {
        const QString field = QLatin1String(task.field);
        const StoredPrinter stored = ReadStoredPrinter(row, field);
        if (!stored.position) continue;
        if (stored.name.isEmpty()) {
            // Kept by position only so far: the printer there now is the one meant.
            if (*stored.position < printers.size()) {
                row.SetValue(PrinterNameField(field), printers.at(*stored.position));
                changed = true;
            }
            continue;
        }
        const qsizetype now = printers.indexOf(stored.name);
        if (now >= 0 && now != *stored.position) {
            row.SetValue(field, QString::number(now));
            changed = true;
        } else if (now < 0 && !told.contains(field + QLatin1Char('/') + stored.name)) {
            told.insert(field + QLatin1Char('/') + stored.name);
            missing << QStringLiteral("The %1 \"%2\" is not installed any more: %3 go to \"%4\" until it is back or "
                                      "another printer is chosen in Hardware Setup.")
                           .arg(QLatin1String(task.printer), stored.name, QLatin1String(task.prints),
                                QLatin1String(task.pdf));
        }
    }
    if (changed)
        row.Update();
    else
        row.CancelUpdate();
    t.Close();
    if (!missing.isEmpty()) MsgBox(missing.join(QStringLiteral("\r\n")), vbExclamation, QStringLiteral("Printers"));
}

std::optional<int> DrawerCodeValue(const QString& code, int base) {
    bool ok = false;
    const int value = code.trimmed().toInt(&ok, base);
    if (!ok || value < 0 || value > 255) return std::nullopt;
    return value;
}

QString DrawerCodeRefusal(const QString& code, int base) {
    return QStringLiteral("The cash drawer code \"%1\" is not a %2 number from 0 to 255.")
        .arg(code, base == 16 ? QStringLiteral("hexadecimal") : QStringLiteral("decimal"));
}

void SelectReceiptPrinter() { SelectTaskPrinter("ReceiptPrinter", ReceiptPdfPrinterName, true); }
void SelectReportsPrinter() { SelectTaskPrinter("ReportsPrinter", PagePdfPrinterName, true, true); }
void SelectBarcodePrinter() { SelectTaskPrinter("BarcodePrinter", PagePdfPrinterName, false); }
void SelectKitchenPrinter() { SelectTaskPrinter("KitchenPrinter", ReceiptPdfPrinterName, true); }
void SelectBarPrinter() { SelectTaskPrinter("BarPrinter", ReceiptPdfPrinterName, true); }

QString DrawerDevicePath(const QString& drawer) {
    static const QRegularExpression lpt(QStringLiteral("^LPT(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = lpt.match(drawer.trimmed());
    if (m.hasMatch() && m.captured(1).toInt() >= 1)
        return QStringLiteral("/dev/usb/lp%1").arg(m.captured(1).toInt() - 1);
    return SerialDevicePath(drawer);
}

void OpenCashDrawer() {
    const QString mode = DrawerCodeMode;
    if (mode == QLatin1String("dec") || mode == QLatin1String("hex")) {
        if (const auto bytes = DrawerBytes(mode == QLatin1String("hex") ? 16 : 10))
            WriteToDrawer(DrawerDevicePath(DrawerDevice), *bytes);
    } else if (mode == QLatin1String("con")) {
        SelectReceiptPrinter();
        Printer& printer = CurrentPrinter();
        if (!IsPdfPrinter(printer.DeviceName())) PrintRaw(printer.DeviceName(), ToCp1252(DrawerCodes[0]));
        printer.SetFontName(QStringLiteral("Arial"));
        printer.SetFontSize(10);
        printer.EndDoc();
    }
}

void OpenCashDrawerOnRequest() {
    if (DrawerDevice != QLatin1String("none")) OpenCashDrawer();
}

}  // namespace qv
