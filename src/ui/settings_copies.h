#pragma once
// The register's settings, copied from its Setup row at every load of the
// main screen (process-wide; reset by ResetGlobals()).

#include <QString>

namespace qv {

extern bool TaxCodependent;  // tax 2 charged on the price plus tax 1
extern QString PolePort;     // "COM1".."COM4", a device path, or "none"
extern int PoleWidth;        // characters per pole-display line
extern QString ScalePort;
extern QString CardProcessor;  // "X-Charge", "MerchantWARE" or "none"
extern int DecimalPlaces;      // 2 or 3
extern bool BirthdayNote;
extern int BirthdayNoteDays;
extern QString DrawerDevice;    // the cash drawer's device, or "none"
extern QString DrawerCodeMode;  // "dec", "hex" or "con"
extern QString DrawerCodes[5];
extern QString RegisterName;
extern QString LocationName;
extern QString CurrencySymbol;
extern QString CurrencySetting;  // the stored currency text, whole
extern QString LogoPath;  // a picture, or "none"
extern int ReceiptMarginPercent;
extern bool PostTaxMode;  // taxes added on top of the prices
// The receipt's font (Setup6.ReceiptFontName and ReceiptFontSize); an empty
// name or a size of 0 leaves the printer's font as it is.
extern QString ReceiptFontName;
extern double ReceiptFontSize;

}  // namespace qv
