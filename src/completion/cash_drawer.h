#pragma once
// The printer of each printing task, and the cash drawer.
//
// The register's Setup names one printer per task (ReceiptPrinter,
// ReportsPrinter, BarcodePrinter, KitchenPrinter, BarPrinter) by its position
// in InstalledPrinters(), or "none", and by its name beside it. Every print job starts with its task's
// selector. The drawer opens on the codes of DrawerCodeMode and DrawerCodes
// (filled at start-up from Setup.cashdrawerstring), sent to DrawerDevice.

#include <QString>
#include <optional>

namespace qv {

// Each makes its task's printer current: the printer the setting names,
// wherever the list of installed printers has it now; for a setting without
// a name, the printer at its position. A named printer that is not there
// when the printout is made is never silently replaced: our PDF printer
// (the receipt one for receipts, kitchen and bar tickets, the page one for
// reports and labels) stands in for it, and each document it ends counts as
// one that did not come out, its failure naming the printer and the PDF
// file it went to, for the printout's outcome to tell
// (ui/printout_outcome.h). A setting of "none", or a position that no
// printer has, leaves the current printer as it was; when none was chosen
// yet, printing goes to that PDF printer. Reports are the exception: with
// no printer of their own they always go to the page PDF printer, never to
// whatever printed last. All but the barcode selector then set the receipt
// font, as far as it is known.
void SelectReceiptPrinter();
void SelectReportsPrinter();
void SelectBarcodePrinter();
void SelectKitchenPrinter();
void SelectBarPrinter();

// A task's printer is kept under its name too, beside the position: in the
// position's field followed by "Name" ("ReceiptPrinterName").
QString PrinterNameField(const QString& positionField);

// At start-up: a task whose setting names its printer follows it to its
// place in the list of installed printers now (the position is stored
// again, as files read by older programs rely on it); a setting kept by
// position only takes the name of the printer at that position. A named
// printer that is not installed any more is told once a run, naming the
// task and the printer; its task prints to our PDF printer meanwhile.
void FollowTaskPrinters();

// The device a drawer setting names: "LPTn" (any case) is /dev/usb/lp(n-1),
// "COMn" /dev/ttyS(n-1); anything else is taken as the device itself.
QString DrawerDevicePath(const QString& drawer);

// A drawer code as the drawer takes it: a whole number from 0 to 255
// written in `base` (10 or 16), blanks around it allowed; nothing for any
// other text.
std::optional<int> DrawerCodeValue(const QString& code, int base);
// What the user is told of a code the drawer cannot take.
QString DrawerCodeRefusal(const QString& code, int base);

// Opens the drawer by DrawerCodeMode:
// - "dec" / "hex": the five DrawerCodes, read as decimal or hexadecimal
//   numbers 0..255, are written as five bytes and CR LF to DrawerDevice (a
//   serial port at 9600 8N1). Only a character device is written to; a code
//   that is not such a number, a path that is no device and a device that
//   cannot be opened are told to the user (nothing is written then).
// - "con": DrawerCodes[0] goes as a raw job to the receipt printer's queue,
//   where the printer takes it as its drawer command; with a PDF receipt
//   printer nothing is sent. The current printer is left at Arial 10, with
//   any document in progress ended.
// - anything else: nothing.
void OpenCashDrawer();

// The manager's "Open CashDrawer": the drawer opens when one is set up.
void OpenCashDrawerOnRequest();

}  // namespace qv
