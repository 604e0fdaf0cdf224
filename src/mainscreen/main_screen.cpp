// The way back to the main screen for every other screen.

#include "mainscreen/main_screen.h"

#include <QLabel>
#include <QLineEdit>

#include "mainscreen/form1.h"
#include "ui/regional.h"

namespace qv {
namespace {

// Lets other screens drive the main screen through plain functions, each working on the Form1 that
// Main() fetches at the time of the call. Several test IsLoaded() first and do nothing without it;
// the others go straight to the form.
Form1& Main() { return screen<Form1>(); }

}  // namespace

void ShowMainScreen() { Main().Show(); }

void ShowMainScreenIfLoaded() {
    if (Main().IsLoaded()) Main().Show();
}

bool MainScreenIsLoaded() { return Main().IsLoaded(); }

void UnloadMainScreen() { Main().Unload(); }

void RingUpTyped(const QString& typed) { Main().EnterItemNumber(typed); }

void RingUpOrderLine(const QString& itemId, const QString& quantity, qint64 orderLineId) {
    Main().pttr(itemId, quantity, orderLineId);
}

bool SaleIsTaxExempt() { return Main().TaxExemptSale(); }

void ResetItemEntry() { Main().ClearItemEntry(); }

void ShowTicketAsStored() { Main().ShowStoredTicket(); }

void FocusItemNumber() {
    if (Main().IsLoaded()) Main().Text1->setFocus();
}

void ClearAllOnMainScreen() { Main().ImgCom3_Click(); }

void RestartMainScreen() {
    // Clear All first: the open sale's lines go and their stock comes back.
    ClearOpenSale();
    // Main() is asked for again only after this, so no reference to the form is held across the
    // unload.
    UnloadAllForms();
    Main().Show();
}

// Parsed back from the text boxes, not added up from the ticket, so the amounts are only as fresh
// as the last display.
ShownTotals ShownTicketTotals() {
    Form1& main = Main();
    ShownTotals totals;
    totals.tax1 = MoneyAmount(main.Text2->text());
    totals.tax2 = MoneyAmount(main.Text8->text());
    totals.grandTotal = MoneyAmount(main.Text5->text());
    return totals;
}

void RefreshTicketGrid() {
    if (Main().IsLoaded()) Main().Adodc1_Refresh();
}

// Any kind other than 1 or 2, even 0, ends in Discount3().
void GiveDiscount(int kind) {
    Form1& main = Main();
    if (kind == 1)
        main.Discount1();
    else if (kind == 2)
        main.Discount2();
    else
        main.Discount3();
}

QString ShownCompanyName() { return Main().IsLoaded() ? Main().Label1->text() : QString(); }

void ShowNewCompanyName(const QString& company) {
    if (Main().IsLoaded()) Main().Label1->setText(company);
}

void ShowNewTaxNamesAndSymbol(const QString& tax1, const QString& tax2) {
    Form1& main = Main();
    if (!main.IsLoaded()) return;
    main.ShowCurrencySymbol();
    main.ShowTaxNames(tax1, tax2);
}

// isHidden() tells whether the label itself was hidden; isVisible() would also be false while the
// whole screen is not showing.
TaxCaptions ShownTaxCaptions() {
    Form1& main = Main();
    TaxCaptions captions;
    captions.tax1 = main.Label3->text();
    captions.tax2 = main.Label15->text();
    captions.secondTaxShown = !main.Label15->isHidden();
    return captions;
}

void RefreshQuickMenu() {
    Form1& main = Main();
    main.RefreshMainSubMenuButtons();
    main.RefreshMainButtons();
}

void RestartPoleDisplay() {
    Form1& main = Main();
    if (!main.IsLoaded()) return;
    if (main.Pole_Set_Epson_Mode()) main.PoleGreeting();
}

// Exactly 1024 x 768 sets no flag; 1280 x 720 sets only low, as centring needs both sides larger.
DisplayFit FitDisplay(double widthPixels, double heightPixels) {
    DisplayFit fit;
    fit.centred = widthPixels > 1024 && heightPixels > 768;
    fit.narrow = widthPixels < 1024;
    fit.low = heightPixels < 768;
    return fit;
}

}  // namespace qv
