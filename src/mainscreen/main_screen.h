#pragma once
// The way back to the main screen for every other screen: what they need of
// it (show it again, tell it a setting changed, clear or re-read the ticket)
// without its class, so that a change to the main screen rebuilds only its
// own files.

#include <QString>

namespace qv {

// ---- showing it ----
// Shows the main screen, loading it when it is not loaded.
void ShowMainScreen();
// Shows it only when it is loaded (a screen opened with the main screen
// unloaded goes away quietly).
void ShowMainScreenIfLoaded();
bool MainScreenIsLoaded();
void UnloadMainScreen();
// Puts the cursor into "Item #", when the main screen is loaded.
void FocusItemNumber();

// Clears the open sale as Clear All does: on the main screen when it is
// loaded; otherwise its lines go and their stock comes back, and the main
// screen stays unloaded. A failure is shown.
void ClearOpenSale();
// Clear All on the main screen (loading it): the reset at the end of every sale.
void ClearAllOnMainScreen();
// Clears the open sale, unloads every screen and loads the main screen
// again, so that changed settings are read.
void RestartMainScreen();

// ---- ringing up on the main screen ----
// Rings up what stands for a number typed into "Item #" and Enter, without
// a type-ahead completion (a synthetic item, a coupon's line).
void RingUpTyped(const QString& typed);
// Rings up one order line of a table's guest check with its quantity, as
// the order line `orderLineId` (0: none known).
void RingUpOrderLine(const QString& itemId, const QString& quantity, qint64 orderLineId = 0);
// Whether the sale on the main screen is tax exempt.
bool SaleIsTaxExempt();
// "Item #" emptied and "Qty." back to 1.
void ResetItemEntry();
// Shows the ticket as it is stored, its grid and its totals.
void ShowTicketAsStored();

// ---- the ticket ----
// The ticket's totals as the main screen shows them.
struct ShownTotals {
    double tax1 = 0;
    double tax2 = 0;
    double grandTotal = 0;
};
ShownTotals ShownTicketTotals();
// Re-reads the ticket into the grid, when the main screen is loaded.
void RefreshTicketGrid();
// One of the three discounts (1 a percentage off a line, 2 a percentage of
// the whole sale, 3 a fixed amount), as the discount chooser hands it over.
void GiveDiscount(int kind);

// ---- captions, buttons and the pole after a setting changed ----
// The company name over the ticket; empty when the main screen is not loaded.
QString ShownCompanyName();
// Shows a new company name, when the main screen is loaded.
void ShowNewCompanyName(const QString& company);
// Shows the new currency symbol and tax names, when the main screen is loaded.
void ShowNewTaxNamesAndSymbol(const QString& tax1, const QString& tax2);
// The taxes' captions as the main screen shows them (loading it).
struct TaxCaptions {
    QString tax1;
    QString tax2;
    bool secondTaxShown = false;
};
TaxCaptions ShownTaxCaptions();
// Shows the first row of sub-menu tabs and its quick buttons afresh.
void RefreshQuickMenu();
// Sets the pole display up again and greets on it, when the main screen is
// loaded; a port that cannot be opened is told and set to "none".
void RestartPoleDisplay();

// Where the main screen goes on a display of this many pixels: centred on one
// larger than the design, else at the top left corner, with a warning about
// a display narrower or lower than the design.
struct DisplayFit {
    bool centred = false;
    bool narrow = false;
    bool low = false;
};
DisplayFit FitDisplay(double widthPixels, double heightPixels);

}  // namespace qv
