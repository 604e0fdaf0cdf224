#pragma once
// The order screen of one designation (a seat of the floor view, a free
// name, a guest's phone number): the order menu with its sub-menu tabs,
// pages and modifiers, item entry by number, and the order lines being
// built or, after " View Existing Order", the lines already placed.
//
// Nothing here writes an order: lines reach TableGrid and the stock only
// when the order is placed.
//
//   screen<Form53>().OpenOrder("12", false);   // a new order for table 12
//   screen<Form53>().OpenOrder("555-0101", true);  // view that order

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "ui/screen.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace qv {

class ClickLabel;
class Database;
class Printer;
struct OrderLine;

// The date and time a ticket of the order screen is printed, as the system
// shows them.
QString TicketTime();

class Form53 : public Screen {
public:
    Form53() : Screen("Form53") {}

    static constexpr int kDesignWidth = 15240;
    static constexpr int kDesignHeight = 10620;
    static constexpr int kMenuSlots = 24;
    static constexpr int kModifierSlots = 8;
    static constexpr int kTabs = 8;

    // ---- opening ----
    // Loads the screen when it is not loaded, writes the designation into
    // "Table#", shows the screen and, when asked, the designation's placed
    // lines. A designation other than the one the lists were built for
    // starts the lists afresh.
    void OpenOrder(const QString& designation, bool view);

    // ---- controls ----
    Ctl<QLineEdit> Text1{this};  // Item #
    Ctl<QLineEdit> Text2{this};  // Line Number:
    Ctl<QLineEdit> Text3{this};  // Table# (the designation)
    Ctl<QLineEdit> Text4{this};  // Waiter
    Ctl<QLineEdit> Text5{this};  // menu page
    Ctl<QLineEdit> Text7{this};  // Qty.
    Ctl<QLineEdit> Text8{this};  // modifier page
    Ctl<QListWidget> List1{this}, List2{this}, List3{this}, List4{this};  // line, qty, description, item
    Ctl<QLabel> Label10{this};  // DELIVERY or PICKUP while a phone order is placed
    Ctl<QLabel> ASF{this};      // hidden: measures translated frame captions
    Ctl<QGroupBox> Frame2{this}, Frame3{this}, Frame4{this}, Frame5{this};
    // Any control by its name ("ImgCom71", "LblCom91", "PicCom5"); null for
    // a name the screen does not have.
    QWidget* Control(const QString& name);
    template <typename T>
    T* ControlAs(const QString& name) {
        return qobject_cast<T*>(Control(name));
    }

    // ---- the screen's variables ----
    QString SubMenu;  // the selected sub-menu
    int MenuNum = 1;  // its page shown
    int ModPg = 1;    // its modifier page shown
    int TotMod = 0;   // its number of modifiers
    int k = 1;        // the number of the next line entered
    bool vieword = false;  // the lists show the placed order
    bool nm = false;       // a next menu page exists
    bool BrandNew = false;  // the menu has only its first, unnamed tab row

    // ---- order menu ----
    void ShowOrderMenuPage();
    void ShowUsedOrderButtons();
    void ShowOrderTabRow();
    void ShowUsedOrderTabs();
    void SelectOrderTabRow();
    void ShowModifierPage();
    void ShowUsedModifiers();
    // Slot looks, by control number (1..24, 77..84).
    void HideOrderButton(int n);
    void ShowOrderButton(int n);
    void HideModifierButton(int n);
    void ShowModifierButton(int n);

    void MenuButton_Click(int n);  // ImgCom1..24 and the modifiers ImgCom77..84
    void SubMenuTab_Click(int slot);  // tabs 1 to 8, left to right: ImgCom91, 90, 93, 92, 94, 95, 96, 89
    void ImgCom72_Click();         // previous menu page
    void ImgCom73_Click();         // next menu page
    void ImgCom75_Click();         // next modifier page
    void ImgCom76_Click();         // previous modifier page
    void ImgCom87_Click();         // next tab row
    void ImgCom88_Click();         // previous tab row

    // ---- item entry ----
    void Text1_KeyPress(int& keyAscii);
    void Text7_KeyPress(int& keyAscii);
    void Text1_Change();
    void Text3_Change();
    // Writes the number into "Item #" and enters it as Enter does, without a
    // type-ahead completion (the menu, the modifiers, Custom Item).
    void EnterOrderItem(const QString& number);

    // ---- order lines ----
    void ImgCom68_Click();  // " View Existing Order"
    void ImgCom69_Click();  // "Clear All"
    void ImgCom70_Click();  // "Delete a Line"
    void ImgCom65_Click();  // "< Back"
    void ImgCom71_Click();  // " Print and Place Order"
    void ImgCom97_Click();  // " Kitchen or Bar Message"
    void ImgCom99_Click();  // " Switch Tables"
    void ImgCom66_Click();  // " Check Out"
    void ImgCom74_Click();  // " Print a Table Receipt"
    void ImgCom67_Click();  // " Split This Bill"
    void ImgCom98_Click();  // "Custom Item"

    // ---- print options: a click on the ticked picture unticks ----
    void ImgChk_Click(int option);
    void ImgUnChk_Click(int option);
    bool PrintOptionTicked(int option);

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void BuildOrderLines(QWidget* w);
    void BuildMenuFrames(QWidget* w);
    void BuildActionButtons(QWidget* w);
    void BuildPrintOptions(QWidget* w);
    void ConnectBoxes();
    void TranslateCaptions();
    void TickPrintOptions();
    void FirstSubMenu();
    void AddControl(const QString& name, QWidget* control);

    void EnterItem();
    void StartNewOrder();  // the lists emptied, as "Clear All" leaves them
    void AppendLine(const QString& number, const QString& quantity, const QString& description,
                    const QString& item);
    void ShowPlaceOrder(bool shown);
    void CoupleScrolling();
    // The one way of every action of the screen on the stored order
    // (check-out, split, the table receipt, placing, switch and merge, and
    // View Existing Order), so that none can act on guests it never showed.
    // Inside one transaction of the shared file the designation's lines are
    // read and `act` runs on them, unless the order the screen showed has
    // left the designation since (none of its lines is on it any more:
    // moved, or paid and the table seated again). Then nothing runs: the
    // waiter is told where the order went, `notDone(movedTo)` ending that
    // sentence (", so nothing was checked out."), the screen shows the
    // designation as stored, and the result is false; false too when the
    // file failed (shown). Otherwise the screen remembers the lines read.
    using OrderAction =
        std::function<void(Database& shared, const QString& designation, const QList<OrderLine>& stored)>;
    bool OnOrderShown(const OrderAction& act, const QString& title,
                      const std::function<QString(const QStringList& movedTo)>& notDone);
    // The designation's lines as stored, read through OnOrderShown; nothing
    // when the order has left (told) or could not be read (shown).
    std::optional<QList<OrderLine>> ShownOrder(const QString& title, const QString& notDone);
    // The lines in the lists (view mode), or empty lists when there are
    // none; the screen remembers them as the order it showed.
    void ShowStoredOrder(const QList<OrderLine>& lines);
    void RememberOrder(const QList<OrderLine>& lines);
    // Ends the sentence telling that the order left: the lines entered on
    // the screen were not placed, and where to place them.
    QString NotPlacedText(const QStringList& movedTo);
    void ShowAsWorkingLines(const QList<OrderLine>& lines);
    // The phone order's banner block for the first ticket of a placement;
    // the banner word is taken off the screen, so later tickets have none.
    QStringList TakeBanner();
    // What did not come out of the ticked copies: a line for each, naming
    // it and why, and who did not get theirs ("the kitchen", "the bar"; none
    // when only the waiter's copy failed).
    struct UnprintedCopies {
        QStringList told;
        QStringList missedBy;
    };
    // Prints each ticked copy, each a document of its own named for its
    // title.
    UnprintedCopies PrintTickedCopies(const std::function<void(Printer&, const QString& title)>& print);

    QHash<QString, QPointer<QWidget>> controls_;
    QString listsDesignation_;  // the designation the lists were built for
    // The order's lines (their own numbers) as the screen last read them:
    // every action on the stored order checks that the order is still there.
    QList<qint64> shownOrderLines_;
};

}  // namespace qv
