#pragma once
// The main screen: the register's hub, loaded first and kept loaded while the
// program runs. Its handlers live in the folders of the subsystems they
// belong to; this folder holds its design, start-up, menus, layout and exit.

#include <QHash>
#include <QPointer>

#include "core/screen.h"

class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTableView;
class QAction;

namespace qv {

class ClickLabel;

class Form1 : public Screen {
public:
    Form1() : Screen("Form1") {}

    // The designed size of the main screen, in twips, and of its area below
    // the menu bar.
    static constexpr int kDesignWidth = 15360;
    static constexpr int kDesignHeight = 11075;
    static constexpr int kClientHeight = 10725;

    // Controls the code speaks to by name; every designed control is also
    // reachable through Control().
    Ctl<QWidget> Client{this};  // the area below the menu bar
    Ctl<QMenuBar> MenuBar{this};
    Ctl<QLabel> Label1{this};    // the company name
    Ctl<QLabel> Label3{this};    // tax 1's name
    Ctl<QLabel> Label15{this};   // tax 2's name
    Ctl<QLabel> Image8{this};    // the logo
    Ctl<QLineEdit> Text1{this};  // "Item #"
    Ctl<QLineEdit> Text6{this};  // "Line Number:"
    Ctl<QLineEdit> Text7{this};  // "Qty."
    Ctl<QTableView> DataGrid1{this};

    // A designed control by its name ("ImgCom29", "Label24", "Text5"); null
    // for a name the screen does not have.
    QWidget* Control(const QString& name);
    template <typename T>
    T* ControlAs(const QString& name) {
        return qobject_cast<T*>(Control(name));
    }
    // The menu entry of a name ("FInv", "ext"), for a top-level menu its menu's action.
    QAction* MenuEntry(const QString& name);

    // The number of the last line of the sale in progress.
    int LineCounter = 0;

    // ---- start-up, settings and language ----
    void TZ();
    void TZForm1();
    void ShowCompanyName();
    void MigrateMerchantWareColumns();
    void MigrateXchargeColumns();

    // ---- buttons and menus ----
    void ImgCom29_Click();  // Log-Out
    void ImgCom27_Click();  // the floating keyboard
    void ImgCom13_Click();  // Floor Table View
    void ImgCom24_Click();  // Pickup or Delivery
    void Image1_Click();    // minimise
    void Image2_Click();    // maximise / restore
    void Image3_Click();    // close: Exit
    void ext_Click();       // Exit with the backup copy
    void abt_Click();
    void ColorMenuBar();

    // ---- the pole display (for the sale's operations) ----
    QString PoleItemCaption, PoleItemValue, PoleTotalCaption, PoleTotalValue;
    bool Pole_Set_Epson_Mode();
    void Pole_Clear_1();
    void Pole_Clear_2();
    void Pole_Item_Price_1();
    void Pole_Total_2();
    void Pole_Center_1();
    void Pole_Center_2();
    // Clears both lines and greets, when a pole display is in use.
    void PoleGreeting();

    // The re-layout on maximise: offsets in twips, and the controls it moves.
    int LayoutOffsetX = 0;
    int LayoutOffsetY = 0;
    QList<QWidget*> LayoutControls();
    void LayoutMaximized();
    void LayoutRestored();

    // ---- sale entry: item entry, ticket lines, totals and line edits ----
    // (members of src/sale/ and src/completion/ are declared here)

    // ---- quick buttons and sub-menu tabs ----

    // ---- type-ahead completion and the weight scale ----

protected:
    void BuildControls() override;
    void Form_Load() override;
    void Form_CloseRequest() override { ext_Click(); }

private:
    void BuildMenus();
    void RunStartUp();
    bool CheckDisplay();
    bool CheckDatabaseVersion(bool shared);
    void ApplySettingsToScreen();
    void ShowLogo();
    void PressWindowButton(const char* normal, const char* pressed);

    QHash<QString, QPointer<QWidget>> controls_;
    QHash<QString, QPointer<QAction>> menuEntries_;
    bool maximizePending_ = false;
};

// Where the main screen goes on a display of this many pixels: centred on one
// larger than the design, else at the top left corner, with a warning about
// a display narrower or lower than the design.
struct DisplayFit {
    bool centred = false;
    bool narrow = false;
    bool low = false;
};
DisplayFit FitDisplay(double widthPixels, double heightPixels);

// Clears the open sale, unloads every screen and loads the main screen
// again, so that changed settings are read.
void RestartMainScreen();

}  // namespace qv
