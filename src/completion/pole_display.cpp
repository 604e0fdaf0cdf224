#include "completion/pole_display.h"

#include <QSerialPort>

#include "completion/serial_ports.h"
#include "platform/text.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// The display's codes (Epson customer-display command set).
const QByteArray kEpsonMode("\x04\x01\x4D\x31\x17", 5);
const QByteArray kLine1("\x0B\x18", 2);      // cursor home, clear line 1
const QByteArray kLine2("\x1F\x42\x18", 3);  // cursor to line 2, clear it

// A write of a few dozen bytes at 9600 baud takes a few milliseconds; a port
// that has not taken them after this long is not going to.
constexpr int kWriteTimeoutMs = 2000;

QByteArray TrimBlanks(const QByteArray& text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin) == ' ') ++begin;
    while (end > begin && text.at(end - 1) == ' ') --end;
    return text.mid(begin, end - begin);
}

// Opens the pole's port, writes `bytes`, waits for them to leave and closes.
bool WriteToPole(const QByteArray& bytes) {
    QSerialPort port;
    if (!OpenSerialPort(port, PolePort, QIODevice::WriteOnly)) return false;
    const bool written = port.write(bytes) == bytes.size() && port.waitForBytesWritten(kWriteTimeoutMs);
    port.close();
    return written;
}

}  // namespace

bool PoleInUse() { return SerialPortInUse(PolePort); }

QString PoleDevicePath(const QString& port) { return SerialDevicePath(port); }

QByteArray PoleTwoPartLine(const QString& caption, const QString& value, int width) {
    const QByteArray c = ToCp1252(caption), v = ToCp1252(value);
    const qsizetype cLen = TrimBlanks(c).size(), vLen = TrimBlanks(v).size();
    const qsizetype n = cLen + vLen + 1;
    if (n < width) return c + QByteArray(width - cLen - vLen, ' ') + v;
    if (n == width) return c + ' ' + v;
    // A value of the full width or more leaves no room for a caption: we show
    // the value's last `width` characters, which keep the amount's cents.
    if (vLen >= width) return TrimBlanks(v).right(qMax(0, width));
    return TrimBlanks(c).left(width - vLen - 1) + ' ' + v;
}

QByteArray PoleCenteredLine(const QString& text, int width) {
    const QByteArray t = ToCp1252(text);
    const qsizetype len = TrimBlanks(t).size();
    if (len > width) return TrimBlanks(t).left(qMax(0, width));
    if (len == width) return t;
    // Half the room left over, a half going to the even neighbour.
    const qsizetype room = width - len;
    qsizetype blanks = room / 2;
    if (room % 2 == 1 && blanks % 2 == 1) ++blanks;
    return QByteArray(blanks, ' ') + t;
}

bool PoleSetEpsonMode() {
    if (WriteToPole(kEpsonMode)) return true;
    // The program goes on without the display; the next start does not try
    // it again.
    DropMissingSerialDevice("Pole Display", "T2.TPDP", PolePort, "PolePORT");
    return false;
}

// After start-up a port that cannot be opened (the display unplugged,
// another program holding it) is passed over quietly: a sale never stops
// for the pole display.
bool PoleClear1() { return WriteToPole(kLine1); }

bool PoleClear2() { return WriteToPole(kLine2); }

bool PoleItemPrice1(const QString& caption, const QString& value) {
    return WriteToPole(kLine1 + PoleTwoPartLine(caption, value, PoleWidth));
}

bool PoleTotal2(const QString& caption, const QString& value) {
    return WriteToPole(kLine2 + PoleTwoPartLine(caption, value, PoleWidth));
}

bool PoleCenter1(const QString& companyName) {
    if (TrimSpaces(companyName).isEmpty()) return true;
    return WriteToPole(kLine1 + PoleCenteredLine(QStringLiteral("Welcome to:"), PoleWidth));
}

bool PoleCenter2(const QString& companyName) {
    const QString name = TrimSpaces(companyName);
    if (name.isEmpty()) return true;
    return WriteToPole(kLine2 + PoleCenteredLine(name, PoleWidth));
}

}  // namespace qv
