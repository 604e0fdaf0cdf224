#include "completion/cash_drawer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <optional>

#include "completion/serial_ports.h"
#include "db/db_error.h"
#include "ui/globals.h"
#include "ui/msgbox.h"
#include "db/table_openers.h"
#include "platform/printer.h"

namespace qv {

namespace {

// The stored position of a task's printer; nothing when the setting is
// "none", not a whole number, or cannot be read.
std::optional<int> StoredPrinterIndex(const char* field) {
    try {
        auto setup = OpenLocalSetup();
        if (setup->Eof()) return std::nullopt;
        bool ok = false;
        const double value = setup->Text(QLatin1String(field)).trimmed().toDouble(&ok);
        if (!ok || value != std::floor(value) || value < 0 || value > 1e6) return std::nullopt;
        return int(value);
    } catch (const DbError&) {
        return std::nullopt;
    }
}

// A task whose printer is not set (or names none installed) prints where
// the last job printed, or on `fallback` before any; with `ownFallback` it
// always prints on `fallback`: a report never comes out on the receipt roll
// because a sale printed last.
void SelectTaskPrinter(const char* field, const char* fallback, bool receiptFont, bool ownFallback = false) {
    Printer& printer = CurrentPrinter();
    const QStringList printers = InstalledPrinters();
    const std::optional<int> index = StoredPrinterIndex(field);
    if (index && *index < printers.size())
        printer.Select(printers.at(*index));
    else if (!printer.Chosen() || ownFallback)
        printer.Select(QLatin1String(fallback));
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
        bool ok = false;
        const int value = code.trimmed().toInt(&ok, base);
        if (!ok || value < 0 || value > 255) {
            DrawerError(QStringLiteral("The cash drawer code \"%1\" is not a %2 number from 0 to 255.")
                            .arg(code, base == 16 ? QStringLiteral("hexadecimal") : QStringLiteral("decimal")));
            return std::nullopt;
        }
        bytes += char(value);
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

}  // namespace qv
