// The main screen's menu bar: every back-office screen is reached from here,
// sensitive ones behind an access right.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "accounting/accounting_openers.h"
#include "appointments/appointment_openers.h"
#include "completion/cash_drawer.h"
#include "coupons/coupon_openers.h"
#include "customers/customer_openers.h"
#include "dialogs/about_form.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "dialogs/floating_keyboard.h"
#include "ui/helpers.h"
#include "history/history_openers.h"
#include "inventory/inventory_openers.h"
#include "mainscreen/access_rights.h"
#include "mainscreen/form1.h"
#include "menueditor/menu_editor_openers.h"
#include "reports/report_openers.h"
#include "setup/setup_openers.h"
#include "staff/staff_openers.h"
#include "tables/floor_designer.h"
#include "upgrade/upgrade_openers.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// Exit is the main screen's own: its backup copy and the end of the program.
void ExitFromMenu() { screen<Form1>().ext_Click(); }

// An entry of the menu bar. A top-level menu without entries acts itself.
// An entry opens its screen through that screen's own opener, after the
// access right that guards it.
// An entry with no action yet belongs to a screen that is not built: it is
// shown, but disabled, until that screen comes.
struct MenuEntryDesign {
    const char* menu;  // the top-level menu's name
    const char* name;  // the entry's name; the same as `menu` for the top-level one
    const char* caption;
    const char* right;  // the access right that guards it, or nullptr
    void (*action)();
};

// The order here is the order on screen. A top-level row must come before its entries, since
// BuildMenus adds each entry to the menu it made last. Names must be unique across the whole
// table, upper and lower case being different, because menuEntries_ keeps one action per name and
// a repeated name would replace the earlier one.
constexpr MenuEntryDesign kMenus[] = {
    {"Inv", "Inv", "Inventory", nullptr, nullptr},
    {"Inv", "FInv", "Fill, Update or Delete in  Inventory", nullptr, &OpenItemEditor},  // the editor checks pass10
    {"Inv", "BrwsInv", "Browse Non-Confidential Inventory Data", nullptr, &OpenInventoryBrowser},
    {"Inv", "bcid", "Browse Confidential Inventory Data", "pass10", &OpenConfidentialInventoryBrowser},
    {"Inv", "ins", "Inventory Search", nullptr, &OpenInventorySearch},
    {"Inv", "CD", "Coupon Designer", nullptr, &OpenCouponDesigner},
    {"Inv", "CR", "Coupon Rules", nullptr, &OpenCouponRules},
    {"Inv", "CPrnt", "Coupon Printing", nullptr, &OpenCouponPrinting},
    {"rpts", "rpts", "Reports", nullptr, nullptr},
    {"rpts", "mr", "Close Register / General Report", "pass11", &OpenCloseRegisterReport},
    {"rpts", "cdb", "Cash Drawer Balance", nullptr, &OpenCashDrawerBalance},
    {"rpts", "pr", "Profit Reports", "pass11", &OpenProfitReports},
    {"rpts", "btr", "Business Traffic Report", "pass11", &OpenTrafficReport},
    {"rpts", "lsr", "Low Stock Report", nullptr, &OpenLowStockReport},
    {"rpts", "cstrep", "Customized Reports", "pass11", &OpenCustomizedReports},
    {"Stp", "Stp", "Setup", nullptr, nullptr},
    {"Stp", "ri", "Main Setup", "pass12", &OpenMainSetup},
    {"Stp", "Hs", "Hardware Setup", "pass12", &OpenHardwareSetup},
    {"Stp", "Gi", "General Info", "pass12", &OpenGeneralInfo},
    {"Stp", "rds", "Invoice / Receipt Setup", "pass12", &OpenReceiptSetup},
    {"Stp", "rss", "Regional Standards and Settings", "pass12", &OpenRegionalSettings},
    {"Stp", "qmb", "Quick Menu Buttons", "pass12", &OpenQuickMenuEditor},
    {"Stp", "omb", "Order Menu Buttons", "pass12", &OpenOrderMenuEditor},
    {"Stp", "scrt", "Security", "pass7", &OpenSecurity},
    {"Stp", "rdfv", "Re-Design Floor View", "pass12", &OpenFloorDesigner},
    {"hst", "hst", "History", nullptr, nullptr},
    {"hst", "pi", "Reprint Past Invoices", nullptr, &OpenInvoiceReprint},
    {"hst", "lpi", "Lookup Past Invoices", nullptr, &OpenInvoiceLookup},
    {"hst", "PLI", "Print Last Invoice", nullptr, &PrintLastInvoice},
    {"mm", "mm", "Manager's Menu", nullptr, nullptr},
    {"mm", "ref", "Refund", "pass6", &OpenRefund},
    {"mm", "tor", "Open CashDrawer", "pass9", &OpenCashDrawerOnRequest},
    {"mm", "et", "Employee Table", "pass5", &OpenEmployeeTable},
    {"mm", "tct", "Time Clock Table", "pass8", &OpenTimeClockTable},
    {"mm", "cp", "Calculate Pay", "pass4", &OpenCalculatePay},
    {"tc", "tc", "TimeClock", nullptr, &OpenTimeClockPunch},
    {"cust", "cust", "Customer", nullptr, nullptr},
    {"cust", "ap", "Reservations/Scheduling", nullptr, &OpenAppointmentBook},
    {"cust", "wwl", "Walk-In/Waiting List", nullptr, &OpenWaitingList},
    {"cust", "ci", "Customer Search, Add, Update", nullptr, &OpenCustomerEditor},
    {"cust", "MLS", "Mailing Lists", nullptr, &OpenMailingLists},
    {"cust", "bcd", "Browse Customer Data", "pass2", &OpenCustomerGrid},
    {"cust", "cc", "Customer Credit", nullptr, &OpenCheckbook},
    {"Acc", "Acc", "Accounting", nullptr, &OpenCheckbook},
    {"id", "id", "Data", nullptr, nullptr},
    {"id", "ix", "Import from Excel", "pass12", &OpenInventoryImport},
    {"id", "ud", "Upgrade Database", "pass12", &OpenUpgrade},
    {"id", "Rd", "Repair Database", nullptr, &RepairDatabase},
    {"abt", "abt", "About", nullptr, &OpenAbout},
    {"hlp", "hlp", "Online-Help", nullptr, &OpenOnlineHelp},
    {"ext", "ext", "Exit", nullptr, &ExitFromMenu},
};

// A row counts as an entry when its menu matches and its own name differs. "Inv" has entries
// because of the "FInv" row, while "Acc" has none, its only row being its own. The texts are
// compared with qstrcmp because equal literals need not share an address.
bool HasEntries(const char* menu) {
    for (const auto& e : kMenus)
        if (qstrcmp(e.menu, menu) == 0 && qstrcmp(e.name, menu) != 0) return true;
    return false;
}

}  // namespace

// Goes through kMenus once and makes one of three things from each row: "Inv" becomes a drop-down
// menu, "Acc" a plain action on the bar, and "FInv" an action in the menu made last.
void Form1::BuildMenus() {
    // Emptied first so that no action of an earlier bar can be found by name once a new bar is
    // built.
    menuEntries_.clear();
    auto* bar = new QMenuBar(Window());
    bar->setObjectName(QStringLiteral("MenuBar"));
    bar->setFont(ScreenFont(QStringLiteral("Tahoma"), 8.25));
    MenuBar = bar;
    // Carries the open drop-down menu from row to row. It is null until the first top-level row
    // with entries, so the table can't begin with an entry.
    QMenu* current = nullptr;
    for (const MenuEntryDesign& e : kMenus) {
        const QString caption = QLatin1String(e.caption);
        const bool topLevel = qstrcmp(e.menu, e.name) == 0;
        QAction* action = nullptr;
        if (topLevel && HasEntries(e.menu)) {
            current = bar->addMenu(caption);
            current->setObjectName(QLatin1String(e.name));
            action = current->menuAction();
        } else if (topLevel) {
            action = bar->addAction(caption);
        } else {
            action = current->addAction(caption);
        }
        action->setObjectName(QLatin1String(e.name));
        // Registered before the early exits below, so that MenuEntry also finds drop-down menus
        // and disabled entries.
        menuEntries_.insert(QLatin1String(e.name), action);
        // A drop-down menu has no action of its own. Without this exit the next test would disable
        // it, and its entries could no longer be reached.
        if (topLevel && HasEntries(e.menu)) continue;
        if (!e.action) {
            action->setEnabled(false);
            continue;
        }
        // Copied out of the row so that the handler holds the two pointers by value. Both stay
        // valid for the whole run, one being a string literal and the other a plain function.
        const char* right = e.right;
        auto opener = e.action;
        // The right is checked at each click, not when the menu is built, so the answer is the one
        // that holds at that moment. For "bcid" the handler asks for "pass10" and opens nothing if
        // refused; a null right skips the check.
        OnClick(action, [right, opener] {
            if (right && !CheckEmployeeRight(QLatin1String(right))) return;
            opener();
        });
    }
}

// Loads the screen first if needed, because the map is empty until the menus are built. A name
// that is not in the table gives a null pointer, so callers must test for it.
QAction* Form1::MenuEntry(const QString& name) {
    if (!IsLoaded()) Load();
    return menuEntries_.value(name).data();
}

// Set on the bar alone: the drop-down menus are made by the bar's addMenu and are its children, so
// Qt passes the style sheet down to them. RunStartUp calls this at every load, once the bar
// exists.
void Form1::ColorMenuBar() {
    // Mid grey, the bar and its drop-down menus alike.
    MenuBar->setStyleSheet(
        QStringLiteral("QMenuBar { background-color: rgb(128,128,128); color: white; }"
                       "QMenuBar::item { background-color: rgb(128,128,128); padding: 3px 8px; }"
                       "QMenuBar::item:selected { background-color: rgb(96,96,96); }"
                       "QMenuBar::item:disabled { color: rgb(190,190,190); }"
                       "QMenu { background-color: rgb(128,128,128); color: white; }"
                       "QMenu::item:selected { background-color: rgb(96,96,96); }"
                       "QMenu::item:disabled { color: rgb(190,190,190); }"));
}

// Show does not wait for the screen to be closed, unlike the ShowModal that ImgCom29_Click uses.
void Form1::ImgCom27_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom27")), Control(QStringLiteral("ClkImgCom27")));
    screen<Form42>().Show();
}

}  // namespace qv
