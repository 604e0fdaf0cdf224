#pragma once
// The full-page invoice: a screen that is never shown, printed whole on a
// receipt printer whose page is large enough. Its load fills the header from
// the settings, the sale and the invoice's row; the caller puts the ticket
// lines into its five column lists, 21 to a sheet, and fills the totals for
// the last sheet. The load reads the sale's state (SaleInvoiceNumber,
// SaleCustomerNumber, PaymentText, CurrentEmployeeNumber, TipReceiptPrinting,
// TableReceiptMode; SaleDate and SaleTime when the invoice has no row, as
// for a guest check) and the receipt settings.

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRect>
#include <QString>

#include "ui/screen.h"

namespace qv {

// The receipt printer's sheet must be at least this size (twips) for the page
// invoice; a smaller one gets the roll receipt.
inline constexpr double kPageInvoiceMinWidth = 11700;
inline constexpr double kPageInvoiceMinHeight = 14625;
// Rows on one printed sheet: 21 lines, fewer where a line takes more rows.
inline constexpr int kPageInvoiceLines = 21;

// True when the current printer's page takes the page invoice.
bool PrinterTakesPageInvoice();

class Form6 : public Screen {
public:
    Form6() : Screen("Form6") {}

    Ctl<QWidget> Image2{this};  // the page's background
    Ctl<QLabel> Label7{this};   // "Page # 1"
    Ctl<QLabel> Image8{this};   // the logo, stretched to its box
    Ctl<QLabel> l1{this}, l2{this}, l4{this}, l7{this}, l5{this}, l8{this}, l9{this};
    Ctl<QLabel> Label6{this};                                                          // payment
    Ctl<QLabel> Label1{this}, Label2{this}, Label3{this}, Label8{this}, Label9{this};  // column headings
    Ctl<QListWidget> List1{this}, List2{this}, List3{this}, List7{this}, List8{this};
    Ctl<QLabel> Label15{this};                                // employee
    Ctl<QLabel> Label14{this};                                // invoice number as a Code 39 barcode
    Ctl<QLabel> Label11{this}, Label12{this}, Label10{this};  // tax 1, tax 2, total
    Ctl<QLabel> Label13{this};                                // comments: end messages or the signature line
    Ctl<QLabel> Label19{this}, Label20{this};                 // collected, change due
    Ctl<QLabel> Label16{this}, Label17{this}, Label18{this};  // customer name, address, phones
    Ctl<QLabel> ASF{this};                                    // scratch label of caption fitting

    // The texts put in front of values, in the register's language.
    QString registerPrefix, locationPrefix, invoicePrefix, paymentPrefix, customerIdPrefix;

    // Shows the logo when the receipt logo is on and its file exists, hides
    // it otherwise.
    void SettleLogo();
    // Adds one ticket line; a sheet that already holds 21 rows is printed
    // first and the next one started. A description (or item number) wider
    // than its column goes on over the rows below it; such a line goes
    // whole onto the next sheet when its rows do not fit on this one.
    void AddLine(int number, const QString& description, const QString& itemId, double quantity, double amount);
    int PageNumber() const { return page_; }
    // Prints the page as it stands (the screen whole) and ends the document.
    // A box whose text takes more lines than it holds is made higher for
    // them first, and whatever stands below it moves down: no text is
    // printed over another, and none is cut. The page then grows longer,
    // and is printed a little smaller to fit the sheet.
    void PrintPage();

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void TranslateCaptions();
    void MakeRoomForTexts();
    int page_ = 1;
    // Each control's place as the load left it (its captions fitted), before
    // any box was made higher for its text.
    QList<QPair<QPointer<QWidget>, QRect>> design_;
};

// What a page invoice is printed for: the sale just stored, or a reprint of
// a past invoice (its own, a card copy or a refund's printout).
enum class PageInvoiceUse { Sale, Reprint };

// Prints invoice `invoiceNumber` from its Invoice row and Cross lines as the
// page invoice on the current printer: the header, the lines (by their line
// numbers) 21 to a sheet, and on the last sheet the taxes and total and, for
// a cash payment, the amount collected and the change when TenderedAmount is
// above 0, or the refund as the change due while RefundReceiptMode is set.
// For a sale, a card payment gets the signature line and the cash drawer
// opens just before the last sheet when there is one; a reprint opens no
// drawer and has no signature line. SaleInvoiceNumber, SaleCustomerNumber,
// PaymentText and CurrentEmployeeNumber are set from the invoice. False, and
// nothing printed, when the invoice has no row.
bool PrintPageInvoice(int invoiceNumber, PageInvoiceUse use = PageInvoiceUse::Sale);

}  // namespace qv
