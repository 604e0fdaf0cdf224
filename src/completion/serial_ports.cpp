#include "completion/serial_ports.h"

#include <QRegularExpression>
#include <QSerialPort>

#include "ui/globals.h"
#include "ui/msgbox.h"
#include "db/table_openers.h"
#include "platform/text.h"
#include "ui/phrases.h"

namespace qv {
namespace {

// Windows-1252 at 0x80..0x9F, where it differs from Latin-1 (0 = unused).
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Our own table rather than the ICU codec: ICU writes the control code 0x1A
// for a character the device cannot show, we write '?'. One byte per
// character, so a device's line width counts what it shows.
char Cp1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] != 0 && kCp1252High[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

bool SerialPortInUse(const QString& port) {
    const QString name = TrimSpaces(port).toLower();
    return !name.isEmpty() && name != QLatin1String("none");
}

QString SerialDevicePath(const QString& port) {
    const QString name = TrimSpaces(port);
    if (!SerialPortInUse(name)) return QString();
    static const QRegularExpression com(QStringLiteral("^COM(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(name);
    if (!m.hasMatch()) return name;
    const int number = m.captured(1).toInt();
    return number >= 1 ? QStringLiteral("/dev/ttyS%1").arg(number - 1) : QString();
}

bool OpenSerialPort(QSerialPort& serial, const QString& port, QIODevice::OpenMode mode) {
    const QString device = SerialDevicePath(port);
    if (device.isEmpty()) return false;
    serial.setPortName(device);
    serial.setBaudRate(QSerialPort::Baud9600);
    serial.setDataBits(QSerialPort::Data8);
    serial.setParity(QSerialPort::NoParity);
    serial.setStopBits(QSerialPort::OneStop);
    serial.setFlowControl(QSerialPort::NoFlowControl);
    return serial.open(mode);
}

QByteArray ToCp1252(const QString& text) {
    QByteArray out;
    for (char32_t cp : text.toUcs4()) out += Cp1252Byte(cp);
    return out;
}

QString FromCp1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        const bool high = byte >= 0x80 && byte < 0xA0 && kCp1252High[byte - 0x80] != 0;
        out += QChar(high ? kCp1252High[byte - 0x80] : char16_t(byte));
    }
    return out;
}

void DropMissingSerialDevice(const char* englishName, const char* phraseKey, QString& port, const char* setupField) {
    // The program goes on without the device, with the open ticket as it was.
    // The language file has no phrase for that (its own lines say the
    // program ends, which it does not), so those lines are in English.
    const QString goesOn = QStringLiteral(
                               "This Port has been turned off (set to 'none'), and the sale goes on without the %1.\n"
                               "You can set the Port again in the \"Hardware Setup\".")
                               .arg(QLatin1String(englishName));
    if (LanguageIsEnglish()) {
        MsgBox(QStringLiteral("The %1 Port, that you've selected is not available on your PC!\n")
                       .arg(QLatin1String(englishName)) +
                   goesOn,
               vbCritical, QStringLiteral("Error"));
    } else {
        MsgBox(Phrase(QLatin1String(phraseKey)) + "!\n" + goesOn, vbCritical, Phrase("DtoE.Error"));
    }
    port = QStringLiteral("none");
    auto setup = OpenLocalSetup();
    setup->Edit();
    setup->SetValue(QLatin1String(setupField), QStringLiteral("none"));
    setup->Update();
}

}  // namespace qv
