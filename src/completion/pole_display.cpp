#include "completion/pole_display.h"

#include <QRegularExpression>
#include <QSerialPort>

#include "core/globals.h"
#include "core/msgbox.h"
#include "core/table_openers.h"
#include "core/text.h"
#include "language/translation.h"

namespace qv {
namespace {

// The display's codes (Epson customer-display command set).
const QByteArray kEpsonMode("\x04\x01\x4D\x31\x17", 5);
const QByteArray kLine1("\x0B\x18", 2);      // cursor home, clear line 1
const QByteArray kLine2("\x1F\x42\x18", 3);  // cursor to line 2, clear it

// A write of a few dozen bytes at 9600 baud takes a few milliseconds; a port
// that has not taken them after this long is not going to.
constexpr int kWriteTimeoutMs = 2000;

// Windows-1252 at 0x80..0x9F, where it differs from Latin-1 (0 = unused).
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Our own table rather than the ICU codec: ICU writes the control code 0x1A
// for a character the display cannot show, we write '?'. One byte per
// character, so the fitting below counts what the display shows.
char Cp1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] != 0 && kCp1252High[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

QByteArray Cp1252(const QString& text) {
    QByteArray out;
    for (char32_t cp : text.toUcs4()) out += Cp1252Byte(cp);
    return out;
}

QByteArray TrimBlanks(const QByteArray& text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin) == ' ') ++begin;
    while (end > begin && text.at(end - 1) == ' ') --end;
    return text.mid(begin, end - begin);
}

// Opens the pole's port, writes `bytes`, waits for them to leave and closes.
bool WriteToPole(const QByteArray& bytes) {
    const QString device = PoleDevicePath(PolePort);
    if (device.isEmpty()) return false;
    QSerialPort port;
    port.setPortName(device);
    port.setBaudRate(QSerialPort::Baud9600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    if (!port.open(QIODevice::WriteOnly)) return false;
    const bool written = port.write(bytes) == bytes.size() && port.waitForBytesWritten(kWriteTimeoutMs);
    port.close();
    return written;
}

void ReportMissingPolePort() {
    if (LanguageIsEnglish()) {
        MsgBox(QStringLiteral("The Pole Display Port, that you've selected is not available on your PC!\n"
                              "This Port will be reset to 'none' and the software will exit now.\n"
                              "You can run the software again, after this, without a problem."),
               vbCritical, QStringLiteral("Error"));
    } else {
        MsgBox(Phrase("T2.TPDP") + "!\n" + Phrase("T2.TPWB") + ".\n" + Phrase("UtoZ.YCR") + ".", vbCritical,
               Phrase("DtoE.Error"));
    }
}

}  // namespace

bool PoleInUse() {
    const QString port = TrimSpaces(PolePort).toLower();
    return !port.isEmpty() && port != QLatin1String("none");
}

QString PoleDevicePath(const QString& port) {
    const QString name = TrimSpaces(port);
    if (name.isEmpty() || name.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) return QString();
    static const QRegularExpression com(QStringLiteral("^COM(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(name);
    if (!m.hasMatch()) return name;
    const int number = m.captured(1).toInt();
    return number >= 1 ? QStringLiteral("/dev/ttyS%1").arg(number - 1) : QString();
}

QByteArray PoleTwoPartLine(const QString& caption, const QString& value, int width) {
    const QByteArray c = Cp1252(caption), v = Cp1252(value);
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
    const QByteArray t = Cp1252(text);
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
    ReportMissingPolePort();
    // The program goes on without the display; the next start does not try
    // it again.
    PolePort = QStringLiteral("none");
    auto setup = OpenLocalSetup();
    setup->Edit();
    setup->SetValue("PolePORT", QStringLiteral("none"));
    setup->Update();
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
