// The main screen's menu bar: every back-office screen is reached from here,
// sensitive ones behind an access right.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "completion/cash_drawer.h"
#include "dialogs/about_form.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "dialogs/floating_keyboard.h"
#include "ui/helpers.h"
#include "inventory/item_editor.h"
#include "mainscreen/access_rights.h"
#include "mainscreen/form1.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// An entry of the menu bar. A top-level menu without entries acts itself.
// An entry with no action yet belongs to a screen that is not built: it is
// shown, but disabled, until that screen comes.
struct MenuEntryDesign {
    const char* menu;  // the top-level menu's name
    const char* name;  // the entry's name; the same as `menu` for the top-level one
    const char* caption;
    const char* right;  // the access right that guards it, or nullptr
    // Null for a heading that only opens its menu, as well as for an entry whose screen is not
    // built; BuildMenus() tells the two apart with HasEntries().
    void (Form1::*action)();
};

// The order is the order on the bar. A top-level row must come before its entries and they must
// follow it directly, because BuildMenus() adds an entry to the menu it opened last and does not
// look at the entry's own menu name.
constexpr MenuEntryDesign kMenus[] = {
    {"Inv", "Inv", "Inventory", nullptr, nullptr},
    {"Inv", "FInv", "Fill, Update or Delete in  Inventory", nullptr, &Form1::FInv_Click},  // the editor checks pass10
    {"Inv", "BrwsInv", "Browse Non-Confidential Inventory Data", nullptr, &Form1::BrwsInv_Click},
    {"Inv", "bcid", "Browse Confidential Inventory Data", "pass10", &Form1::bcid_Click},
    {"Inv", "ins", "Inventory Search", nullptr, &Form1::ins_Click},
    {"Inv", "CD", "Coupon Designer", nullptr, &Form1::CD_Click},
    {"Inv", "CR", "Coupon Rules", nullptr, &Form1::CR_Click},
    {"Inv", "CPrnt", "Coupon Printing", nullptr, &Form1::CPrnt_Click},
    {"rpts", "rpts", "Reports", nullptr, nullptr},
    {"rpts", "mr", "Close Register / General Report", "pass11", &Form1::mr_Click},
    {"rpts", "cdb", "Cash Drawer Balance", nullptr, &Form1::cdb_Click},
    {"rpts", "pr", "Profit Reports", "pass11", &Form1::pr_Click},
    {"rpts", "btr", "Business Traffic Report", "pass11", &Form1::btr_Click},
    {"rpts", "lsr", "Low Stock Report", nullptr, &Form1::lsr_Click},
    {"rpts", "cstrep", "Customized Reports", "pass11", &Form1::cstrep_Click},
    {"Stp", "Stp", "Setup", nullptr, nullptr},
    {"Stp", "ri", "Main Setup", "pass12", &Form1::ri_Click},
    {"Stp", "Hs", "Hardware Setup", "pass12", &Form1::Hs_Click},
    {"Stp", "Gi", "General Info", "pass12", &Form1::Gi_Click},
    {"Stp", "rds", "Invoice / Receipt Setup", "pass12", &Form1::rds_Click},
    {"Stp", "rss", "Regional Standards and Settings", "pass12", &Form1::rss_Click},
    {"Stp", "qmb", "Quick Menu Buttons", "pass12", &Form1::qmb_Click},
    {"Stp", "omb", "Order Menu Buttons", "pass12", &Form1::omb_Click},
    {"Stp", "scrt", "Security", "pass7", &Form1::scrt_Click},
    {"Stp", "rdfv", "Re-Design Floor View", "pass12", &Form1::rdfv_Click},
    {"hst", "hst", "History", nullptr, nullptr},
    {"hst", "pi", "Reprint Past Invoices", nullptr, &Form1::pi_Click},
    {"hst", "lpi", "Lookup Past Invoices", nullptr, &Form1::lpi_Click},
    {"hst", "PLI", "Print Last Invoice", nullptr, &Form1::PLI_Click},
    {"mm", "mm", "Manager's Menu", nullptr, nullptr},
    {"mm", "ref", "Refund", "pass6", &Form1::ref_Click},
    {"mm", "tor", "Open CashDrawer", "pass9", &Form1::tor_Click},
    {"mm", "et", "Employee Table", "pass5", &Form1::et_Click},
    {"mm", "tct", "Time Clock Table", "pass8", &Form1::tct_Click},
    {"mm", "cp", "Calculate Pay", "pass4", &Form1::cp_Click},
    {"tc", "tc", "TimeClock", nullptr, &Form1::tc_Click},
    {"cust", "cust", "Customer", nullptr, nullptr},
    {"cust", "ap", "Reservations/Scheduling", nullptr, &Form1::ap_Click},
    {"cust", "wwl", "Walk-In/Waiting List", nullptr, &Form1::wwl_Click},
    {"cust", "ci", "Customer Search, Add, Update", nullptr, &Form1::ci_Click},
    {"cust", "MLS", "Mailing Lists", nullptr, &Form1::MLS_Click},
    {"cust", "bcd", "Browse Customer Data", "pass2", &Form1::bcd_Click},
    {"cust", "cc", "Customer Credit", nullptr, &Form1::Acc_Click},
    {"Acc", "Acc", "Accounting", nullptr, &Form1::Acc_Click},
    {"id", "id", "Data", nullptr, nullptr},
    {"id", "ix", "Import from Excel", "pass12", &Form1::ix_Click},
    {"id", "ud", "Upgrade Database", "pass12", &Form1::ud_Click},
    {"id", "Rd", "Repair Database", nullptr, &Form1::Rd_Click},
    {"abt", "abt", "About", nullptr, &Form1::abt_Click},
    {"hlp", "hlp", "Online-Help", nullptr, &Form1::hlp_Click},
    {"ext", "ext", "Exit", nullptr, &Form1::ext_Click},
};

// Looks for a row that names this menu but is not the top-level row itself. "Inv" has such rows
// and becomes a drop-down menu; "tc" has none and becomes an entry that acts when clicked.
bool HasEntries(const char* menu) {
    for (const auto& e : kMenus)
        if (qstrcmp(e.menu, menu) == 0 && qstrcmp(e.name, menu) != 0) return true;
    return false;
}

}  // namespace

// Walks kMenus once, makes an action for each row and files it under the row's name, so that
// MenuEntry() and through it the translated captions can find it. BuildControls() calls this
// before it makes the client area.
void Form1::BuildMenus() {
    // The actions of an earlier load are forgotten before the new bar is filled.
    menuEntries_.clear();
    auto* bar = new QMenuBar(Window());
    bar->setObjectName(QStringLiteral("MenuBar"));
    bar->setFont(ScreenFont(QStringLiteral("Tahoma"), 8.25));
    MenuBar = bar;
    // The drop-down menu being filled. It stays null until the first row with entries, so the
    // table may not begin with an entry of a menu.
    QMenu* current = nullptr;
    for (const MenuEntryDesign& e : kMenus) {
        const QString caption = QLatin1String(e.caption);
        // Equal names mark the top-level row, as in {"Stp", "Stp"}; {"Stp", "Hs"} is an entry
        // below it.
        const bool topLevel = qstrcmp(e.menu, e.name) == 0;
        QAction* action = nullptr;
        if (topLevel && HasEntries(e.menu)) {
            current = bar->addMenu(caption);
            current->setObjectName(QLatin1String(e.name));
            // A drop-down menu is filed by the action that stands for it on the bar, so its
            // caption can be set in the same way as an entry's.
            action = current->menuAction();
        } else if (topLevel) {
            action = bar->addAction(caption);
        } else {
            action = current->addAction(caption);
        }
        action->setObjectName(QLatin1String(e.name));
        menuEntries_.insert(QLatin1String(e.name), action);
        // A heading needs no handler, and it must leave the loop here: its null action would
        // otherwise disable it, and its entries could not be reached.
        if (topLevel && HasEntries(e.menu)) continue;
        if (!e.action) {
            action->setEnabled(false);
            continue;
        }
        // The handler below runs long after this loop, so it takes copies of the two values. The
        // text behind the right is a literal in kMenus and outlives the screen.
        const char* right = e.right;
        auto handler = e.action;
        OnClick(action, [this, right, handler] {
            // The right is asked for at each click, and a refusal ends the click before the
            // screen's method is called. "ref" needs "pass6" before ref_Click() runs, while "pi"
            // has no right and goes straight to pi_Click(). The check belongs to the menu entry: a
            // method called from elsewhere, as Image3_Click() calls ext_Click(), does not pass
            // through it.
            if (right && !CheckEmployeeRight(QLatin1String(right))) return;
            (this->*handler)();
        });
    }
}

// Loads the screen if need be, so a caption can be set before the screen was first shown. An
// unknown name gives null, which callers have to check as TZForm1() does.
QAction* Form1::MenuEntry(const QString& name) {
    if (!IsLoaded()) Load();
    return menuEntries_.value(name).data();
}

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

void Form1::abt_Click() { screen<Form11>().Show(); }

void Form1::tor_Click() {
    // With the device set to "none" there is no drawer to open, and the click does nothing. The
    // menu has already asked for "pass9" by then.
    if (DrawerDevice != QLatin1String("none")) OpenCashDrawer();
}

void Form1::FInv_Click() { screen<Form2>().OpenEmpty(); }

void Form1::ImgCom27_Click() {
    // Shows the button pressed for a moment before Form42 opens. No duration is given, so the
    // helper's default applies, unlike the 0.1 that PressWindowButton() passes.
    PressButtonPause(Control(QStringLiteral("ImgCom27")), Control(QStringLiteral("ClkImgCom27")));
    screen<Form42>().Show();
}

}  // namespace qv
