#pragma once
// The program's process-wide state, under the names the whole program uses.
// Set where each value is owned, read everywhere; tests reset it with
// ResetGlobals() before each case.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "db/table_openers.h"

namespace qv {

// DatabasePath, CurrentDatabase and CurrentRecordset belong to the table
// openers (db/table_openers.h).

// The program's version, shown by the About and splash screens and written to
// the register's settings.
extern const QString ProgramVersion;

// The register's language (Setup.Language as stored); "English" in any case
// and with any blanks around it means the built-in English texts.
extern QString LanguageName;

// The chosen language's phrases, by key "Table.Column". Empty until a
// language is loaded; "N2.NAN" may hold Null.
extern QHash<QString, QVariant> PhraseTable;

// The text or combo box that last got the focus: every on-screen keyboard
// types into it. A box that is gone leaves it empty.
extern QPointer<QWidget> KeyboardTarget;

// What the text and password input boxes leave for their caller.
extern QString InputBoxResult;
extern bool InputBoxCancelled;

// The Yes/No box's answer: "vbYes" or "vbNo".
extern QString YesNoAnswer;

// Type-ahead completion of the item number: enabled by the settings, and
// armed while the next change of the box may be completed.
extern bool AutoCompleteEnabled;
extern bool AutoCompleteArmed;

// ---- the register's settings, copied from its Setup row at every load of
// the main screen ----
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

// ---- the log-in ----
extern QString SessionPassword;        // as typed at log-in, or "disabled"
extern QString CurrentEmployeeNumber;  // empty for the manager

// ---- the sale in progress ----
extern QString SaleInvoiceNumber;
extern long SaleCustomerNumber;
extern double TenderedAmount;   // the cash handed over
extern bool TipReceiptPrinted;  // a tip receipt was printed for the sale not yet paid
extern bool TableReceiptMode;   // a table's guest check is being printed
extern QString PaymentText;
// A split payment's parts ("Cash=10.00;Chk=5.00;CC=7.50"), stored with the invoice.
extern QString PaymentSplit;
// The card rows of a split payment still to be charged (rows 1, 2 and 3).
extern bool PendingCardPayment1;
extern bool PendingCardPayment2;
extern bool PendingCardPayment3;
// The sale was checked out from a table: its paid order lines leave TableGrid.
extern bool SaleFromTable;
extern QString SaleTableName;

// ---- table service ----
// The designation of the floor view's seat touched last, as its caption
// shows it (untrimmed); "0" after each load of the floor view. The order
// screen's load takes it, trimmed, as its designation.
extern QString SelectedSeat;
extern QString PendingDiscountPercent;
extern bool CardCopyReprint;
extern bool ForceRollReprint;  // true only while "Print Last Invoice" reprints

void ResetGlobals();

}  // namespace qv
