// The process-wide state of the subject headers below, and its reset.
#include "ui/reset_globals.h"

#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "ui/dialog_results.h"
#include "ui/keyboard_target.h"
#include "ui/language.h"
#include "ui/log_in.h"
#include "ui/program_version.h"
#include "ui/reprint_flags.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"
#include "ui/table_service.h"
#include "ui/type_ahead_state.h"

namespace qv {

// Holds the values that screens, dialogs and money rounding share across the program, and puts
// them back to their start values on request. Each variable is defined once here with its initial
// value, and ResetGlobals() assigns that same value again, so the two lists have to agree. The
// version is const and so stays out of the reset.
const QString ProgramVersion = QStringLiteral("2.29991");
QString LanguageName = QStringLiteral("English");
QHash<QString, QVariant> PhraseTable;
// A QPointer turns null by itself when its widget is destroyed, so a closed screen leaves no
// dangling target. MakeKeyboardTargets() sets it as a box gets the focus.
QPointer<QWidget> KeyboardTarget;
QString InputBoxResult;
bool InputBoxCancelled = false;
QString YesNoAnswer;
bool AutoCompleteEnabled = false;
bool AutoCompleteArmed = false;
bool TaxCodependent = false;
QString PolePort;
int PoleWidth = 0;
QString ScalePort;
QString CardProcessor;
int DecimalPlaces = 2;
bool BirthdayNote = false;
int BirthdayNoteDays = 0;
QString DrawerDevice;
QString DrawerCodeMode;
QString DrawerCodes[5];
QString RegisterName;
QString LocationName;
QString CurrencySymbol;
QString CurrencySetting;
QString LogoPath;
int ReceiptMarginPercent = 0;
bool PostTaxMode = false;
QString ReceiptFontName;
double ReceiptFontSize = 0;
QString SessionPassword;
QString CurrentEmployeeNumber;
QString SaleInvoiceNumber;
long SaleCustomerNumber = 0;
double TenderedAmount = 0;
bool TipReceiptPrinted = false;
bool TableReceiptMode = false;
QString PaymentText = QStringLiteral("Cash");
QString PaymentSplit;
bool PendingCardPayment1 = false;
bool PendingCardPayment2 = false;
bool PendingCardPayment3 = false;
bool SaleFromTable = false;
QString SaleTableName;
QString SelectedSeat;
QString PendingDiscountPercent = QStringLiteral("0");
bool CardCopyReprint = false;
bool ForceRollReprint = false;

// Nothing ties this list to the definitions above: a variable added there without a line here
// keeps its value through a reset.
void ResetGlobals() {
    // These three are defined with the table openers, but are reset here with the rest.
    DatabasePath = QString::fromLatin1(LocalDatabaseFile);
    CurrentDatabase = Database();
    CurrentRecordset = Recordset();
    LanguageName = QStringLiteral("English");
    PhraseTable.clear();
    // Only the pointer is cleared; the widget itself is left alone.
    KeyboardTarget = nullptr;
    InputBoxResult.clear();
    InputBoxCancelled = false;
    YesNoAnswer.clear();
    AutoCompleteEnabled = false;
    AutoCompleteArmed = false;
    TaxCodependent = false;
    PolePort.clear();
    PoleWidth = 0;
    ScalePort.clear();
    CardProcessor.clear();
    DecimalPlaces = 2;
    BirthdayNote = false;
    BirthdayNoteDays = 0;
    DrawerDevice.clear();
    DrawerCodeMode.clear();
    // By reference, so that the array's own strings are cleared and not copies.
    for (QString& code : DrawerCodes) code.clear();
    RegisterName.clear();
    LocationName.clear();
    CurrencySymbol.clear();
    CurrencySetting.clear();
    LogoPath.clear();
    ReceiptMarginPercent = 0;
    PostTaxMode = false;
    ReceiptFontName.clear();
    ReceiptFontSize = 0;
    SessionPassword.clear();
    CurrentEmployeeNumber.clear();
    SaleInvoiceNumber.clear();
    SaleCustomerNumber = 0;
    TenderedAmount = 0;
    TipReceiptPrinted = false;
    TableReceiptMode = false;
    PaymentText = QStringLiteral("Cash");
    PaymentSplit.clear();
    PendingCardPayment1 = PendingCardPayment2 = PendingCardPayment3 = false;
    SaleFromTable = false;
    SaleTableName.clear();
    SelectedSeat.clear();
    // The start value is the text "0", not an empty string.
    PendingDiscountPercent = QStringLiteral("0");
    CardCopyReprint = false;
    ForceRollReprint = false;
}

}  // namespace qv
