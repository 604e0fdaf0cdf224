#pragma once
// The customer pole display: a two-line character display on a serial port,
// facing the guest. Each operation opens the port (PolePort, 9600 8N1),
// writes one byte string in the display's Epson command set and closes the
// port again, so the port is held only for one write. The line width is
// PoleWidth. Callers decide when to call, and only when PoleInUse().

#include <QByteArray>
#include <QString>

namespace qv {

// True when PolePort, trimmed and lower-cased, is neither "none" nor empty.
bool PoleInUse();

// The device a pole port setting names: "COMn" (any case) is /dev/ttyS(n-1);
// "none" or an empty setting name no device (""); anything else is taken as
// the device itself ("/dev/ttyUSB0").
QString PoleDevicePath(const QString& port);

// The text of a line, fitted to `width` characters and encoded in
// Windows-1252, without the line's cursor codes.
// Caption and value: the value ends in the last column; a caption too long
// for both is cut (from its trimmed form) to leave one blank before the value.
QByteArray PoleTwoPartLine(const QString& caption, const QString& value, int width);
// Centred: half the room left over (a half to the even number) in blanks
// before the text; a text too long is cut to its first `width` characters.
QByteArray PoleCenteredLine(const QString& text, int width);

// Puts the display into its Epson command mode; called at start-up and after
// the hardware settings are saved. When the port cannot be opened or written
// it tells the user, takes the pole out of use (PolePort and the register's
// Setup.PolePORT become "none") and returns false: the caller then skips the
// welcome. The program goes on without the display.
bool PoleSetEpsonMode();

// The line operations. Each returns false when the port could not be opened
// or written; nothing is shown then (see the source).
bool PoleClear1();                                                  // home, clear line 1
bool PoleClear2();                                                  // line 2, clear it
bool PoleItemPrice1(const QString& caption, const QString& value);  // line 1: item and price
bool PoleTotal2(const QString& caption, const QString& value);      // line 2: caption and total
// The welcome: "Welcome to:" on line 1, the company name on line 2, both
// centred. With a blank company name neither writes anything (true).
bool PoleCenter1(const QString& companyName);
bool PoleCenter2(const QString& companyName);

}  // namespace qv
