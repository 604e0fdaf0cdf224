/*
 * Turns the register's port settings into device paths and open ports, and switches a setting off
 * when its device is missing. OpenSerialPort gets its path from SerialDevicePath, which asks
 * SerialPortInUse first, so "none" and blank settings stop before a device is touched. A failed
 * open is only reported: the caller decides whether to call DropMissingSerialDevice.
 */
#include "completion/serial_ports.h"

#include <sys/stat.h>

#include <QFile>
#include <QRegularExpression>
#include <QSerialPort>

#include "db/table_openers.h"
#include "platform/text.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {

bool SerialPortInUse(const QString& port) {
    const QString name = TrimSpaces(port).toLower();
    return !name.isEmpty() && name != QLatin1String("none");
}

QString SerialDevicePath(const QString& port) {
    const QString name = TrimSpaces(port);
    if (!SerialPortInUse(name)) return QString();
    static const QRegularExpression com(QStringLiteral("^COM(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(name);
    // A name that is not COM and digits goes back trimmed but in its own case, because device
    // paths are case-sensitive.
    if (!m.hasMatch()) return name;
    const int number = m.captured(1).toInt();
    // COM1 gives /dev/ttyS0 and COM3 gives /dev/ttyS2. COM0 gives the empty path, and so does a
    // number too large for an int, for which toInt returns 0.
    return number >= 1 ? QStringLiteral("/dev/ttyS%1").arg(number - 1) : QString();
}

bool IsCharacterDevice(const QString& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a device counts as the device.
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode);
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
