#pragma once
// What the serial devices of the register (pole display, weight scale) share:
// the port a setting names, the line settings, the single-byte Windows-1252
// text they speak, and what happens when a device's port is not there.

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include "platform/cp1252.h"

class QSerialPort;

namespace qv {

// True when a port setting, trimmed and lower-cased, is neither "none" nor
// empty.
bool SerialPortInUse(const QString& port);

// The device a port setting names: "COMn" (any case) is /dev/ttyS(n-1);
// "none" or an empty setting names no device (""); anything else is taken as
// the device itself ("/dev/ttyUSB0").
QString SerialDevicePath(const QString& port);

// True for an existing character device (a serial port, a pseudo-terminal,
// a printer port), the only kind of file the program sends device codes to.
bool IsCharacterDevice(const QString& path);

// Opens the device a port setting names at 9600 baud, 8 data bits, no parity,
// 1 stop bit, no flow control. False when the setting names no device or the
// device cannot be opened so.
bool OpenSerialPort(QSerialPort& serial, const QString& port, QIODevice::OpenMode mode);

// A device whose port is not available: the user is told (in English "The
// <englishName> Port, that you've selected is not available on your PC!", in
// another language the phrase `phraseKey`) that the port has been turned off
// and the sale goes on without the device, and the device is taken out of use
// for this run and the next ones: `port` and the register's Setup field
// `setupField` become "none".
// Nothing else changes: the open ticket stays and the program goes on.
void DropMissingSerialDevice(const char* englishName, const char* phraseKey, QString& port, const char* setupField);

}  // namespace qv
