#pragma once
// The printer of each printing task, and the cash drawer.
//
// The register's Setup names one printer per task (ReceiptPrinter,
// ReportsPrinter, BarcodePrinter, KitchenPrinter, BarPrinter) by its position
// in InstalledPrinters(), or "none". Every print job starts with its task's
// selector. The drawer opens on the codes of DrawerCodeMode and DrawerCodes
// (filled at start-up from Setup.cashdrawerstring), sent to DrawerDevice.

#include <QString>

namespace qv {

// Each makes its task's printer current. A setting of "none", or a position
// that no printer has, leaves the current printer as it was; when none was
// chosen yet, printing goes to our PDF printer (the receipt one for receipts,
// kitchen and bar tickets, the page one for reports and labels). Reports are
// the exception: with no printer of their own they always go to the page PDF
// printer, never to whatever printed last. Nothing is reported. All but the
// barcode selector then set the receipt font, as far as it is known.
void SelectReceiptPrinter();
void SelectReportsPrinter();
void SelectBarcodePrinter();
void SelectKitchenPrinter();
void SelectBarPrinter();

// The device a drawer setting names: "LPTn" (any case) is /dev/usb/lp(n-1),
// "COMn" /dev/ttyS(n-1); anything else is taken as the device itself.
QString DrawerDevicePath(const QString& drawer);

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

}  // namespace qv
