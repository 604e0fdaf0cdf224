#pragma once
// The two menu editors, where a manager lays out the buttons that ring items
// up: Form37 the main screen's quick menu (pages of 17 buttons in Setup2, tab
// rows in the register's own MainSubMenuButtons), Form38 the order screen's
// menu (pages of 24 buttons over Setup4, Setup3 and Setup5, tab rows in the
// shared SubMenuButtons). They are one screen with two designs: everything
// the two do differently stands in their MenuEditor::Design.
//
// Every change goes straight to the tables the sale screens read; there is
// no save step. An operation's writes to one file are one transaction, so a
// failure leaves the menu as it was.
//
//   screen<Form37>().OpenEditor();   // from the main screen's Setup menu

#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "db/database.h"
#include "db/loaded_record.h"
#include "ui/changed_elsewhere.h"
#include "ui/screen.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace qv {

class ClickLabel;
class SubMenuTabs;

class MenuEditor : public Screen {
public:
    static constexpr int kTabs = 8;

    // One page table: its slots' captions and pictures (0 when it has none).
    struct PageTable {
        const char* name;
        DbHandle (*open)();
        int firstCaption, lastCaption;
        int firstPicture, lastPicture;
    };
    // A place in twips.
    struct Place {
        int left, top, width, height;
    };
    // Everything in which the two editors differ.
    struct Design {
        int width, height;
        int slotCount;  // button slots on a page
        DbHandle (*openTabs)();
        const char* tabFile;  // the file of the tab table, as the settings name it ("" for the shared file)
        // The page tables in the order a page is written and deleted, and
        // the order in which a page is shown (indexes into `tables`).
        const PageTable* tables;
        int tableCount;
        const int* shownOrder;
        int captionTable;  // the table whose row says that a page exists
        const char* frame1Caption;
        bool frame1FittedFirst;
        void (*slotPlace)(int slot, int& left, int& top);
        Place previousPage, nextPage, pageBox;
        Place drive, folders, files, select, selectCaption, cancel, cancelCaption;
        Place frame1, text18, text1;
        Place deletePage, deletePageCaption, deleteSubMenu, deleteSubMenuCaption, mainMenu, mainMenuCaption;
    };

    // Loads the editor and shows it; an editor whose menu tables cannot be
    // read says so and does not open.
    void OpenEditor();

    // ---- controls ----
    Ctl<QLineEdit> Text1{this};   // Button Text: the caption to stamp
    Ctl<QLineEdit> Text5{this};   // the page shown
    Ctl<QLineEdit> Text18{this};  // Selected File/Picture: the picture path to stamp, or "none"
    Ctl<QComboBox> Drive1{this};
    Ctl<QListWidget> Dir1{this};
    Ctl<QListWidget> File1{this};
    Ctl<QGroupBox> Frame1{this}, Frame4{this};
    Ctl<QLabel> ASF{this};  // hidden: measures translated frame captions
    // Any control by its name ("ImgCom91", "LblCom5", "Label38"); null for a
    // name the screen does not have.
    QWidget* Control(const QString& name);
    template <typename T>
    T* ControlAs(const QString& name) {
        return qobject_cast<T*>(Control(name));
    }

    // ---- the screen's variables ----
    QString MainSubMenu;  // the sub-menu shown
    int mainMenuNum = 0;  // its page shown
    bool BrandNew = false;
    QString NewName;
    bool SameSubName = false;
    bool nm = false;

    // ---- load, captions and return ----
    void TranslateCaptions();
    void ImgCom100_Click();  // " Main Menu"

    // ---- the tab strip (slot 1..8, left to right) ----
    void ShowUsedTabs();
    void ReloadFirstTabRow();
    void GoToLastTabRow();
    void Tab_Click(int slot);  // ImgCom91, 90, 93, 92, 94, 95, 96, 89
    void ImgCom87_Click();     // next tab row
    void ImgCom88_Click();     // previous tab row
    void ShowTabRowOfSubMenu();
    static int TabControl(int slot);

    // ---- the page ----
    void ShowMenuPage();

    // ---- sub-menus ----
    void ImgCom900_Click();  // Add
    void CheckBrandNew();
    void CheckSameSubName();
    void AskNewSubMenu();
    void AppendTabRow();
    void ImgCom800_Click();  // Edit
    void ImgCom68_Click();   // Delete Last SubMenu

    // ---- button slots, chooser and pages ----
    void Slot_Click(int slot);  // ImgCom1.., also LblCom1.. and PicCom1..
    void ImgCom65_Click();      // Cancel
    void ImgCom66_Click();      // " Select File"
    void ImgCom67_Click();      // Delete Last Page
    void ImgCom72_Click();      // previous page
    void ImgCom73_Click();      // next page
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    // The folder the folder list has open (by a double tap on it), and the
    // file list's pattern: none, every file listed, until the first change.
    void OpenChooserFolder(const QString& path);
    QString ChooserFolder() const { return folderPath_; }
    QString FilePattern() const { return filePattern_; }

protected:
    MenuEditor(const char* name, const Design& design);
    void BuildControls() override;
    void Form_Load() override;
    // Where " Main Menu" leaves the editor for.
    virtual void ReturnToMainScreen() = 0;

private:
    void AddControl(const QString& name, QWidget* control);
    void BuildTabStrip(QWidget* w);
    void BuildGrid(QWidget* w);
    void BuildPanel(QWidget* w);
    void BuildCommands(QWidget* w);

    QLabel* TabCaption(int slot);
    QLabel* SlotCaption(int slot);
    QLabel* SlotPicture(int slot);
    void Press(int number);
    SubMenuTabs Tabs();
    void FillPage(const QString& menu, int page);
    bool AskSubMenuName(QLabel* caption, const QString& prompt);
    void RenameTab(int slot);
    // Runs the writes of one operation as one transaction in each file they
    // touch. A failure is shown, nothing of it stays, and the editor starts
    // over as after its Load when asked to; false then.
    bool WriteAtOnce(const std::function<void()>& writes, bool startOverOnFailure = true);
    void StartOver();
    void AddPageRows(const QString& menu, int page);
    void RenameSubMenuPages(const QString& oldName, const QString& newName);
    // Inside an operation's writes: the name is still free in the tab table
    // as it stands now (another register may have taken it since the
    // question), else nothing of the operation stays and the user is told.
    void RequireNameFree(const QString& name);
    // A named sub-menu has its page 1 in every page table: a name taken over
    // from a menu whose pages are gone (another register's, or deleted with
    // the menu's last sub-menu) can still be filled.
    void EnsureFirstPage(const QString& name);
    // Positions on the first row of a page: the stored name exactly as
    // `menu` (case and blanks count), the page as a number; a Null never matches.
    static bool FindPageRow(Recordset& rs, const QString& menu, int page);
    // The page's row of each page table as it is stored now, in the order
    // the page is shown: the slots' captions and pictures.
    LoadedRecord ReadPage(const QString& menu, int page);
    // The page shown, as FillPage read it (the sub-menu's name trimmed):
    // a stamp writes it only while it is stored so.
    LoadedRecord shownPage_;
    QString shownMenu_;
    int shownPageNumber_ = 0;
    // Inside the writes of an operation that rests on the page shown (a
    // stamp on it, a delete of it): a page another register changed or
    // deleted since undoes the operation (see WriteAtOnce) with the message.
    // `*state`, where given, says how it stood.
    void RequireShownPageAsStored(ShownRecordUse use, StoredState* state = nullptr);
    // After such an operation was undone: the page as stored, or the editor
    // started over when the page is gone. Nothing after a failure of
    // another kind.
    void ShowStoredPageAgain(StoredState state);
    // The sub-menu's last page as this editor last read it (with every page
    // it showed of the sub-menu): its number, and its rows and those of any
    // page after it in every page table. Delete Last Page deletes only that
    // page, and only while it is stored so: another register may have
    // deleted it, added a page after it or changed it meanwhile.
    struct LastPage {
        QString menu;
        int number = 0;  // 0: the sub-menu has no page
        LoadedRecord rows;
    };
    LastPage lastPage_;
    // The highest page of `menu` (its name exactly as stored) in the table
    // that says which pages exist; 0 when it has none.
    int StoredLastPage(const QString& menu);
    // The last page of `menu` as it is stored now.
    LastPage ReadLastPage(const QString& menu);
    // Inside a write: the last page of `menu` is still the one last read,
    // as it was read.
    bool LastPageAsRead(const QString& menu);
    // Page `page` of `menu` (the name as its rows are found) shown and made
    // the page of the page box.
    void GoToPage(const QString& menu, int page);
    // After an operation on the last page was refused, since another
    // register changed the sub-menu's pages: its last page as stored now
    // (`last`, read inside the refused write), where the operation can start
    // again; the editor starts over when the sub-menu has no page left.
    void ShowLastPageAsStored(const QString& menu, int last);
    void StartChooser();
    // The page number in the page box; none for a text that is no page.
    std::optional<int> ShownPage();

    const Design& design_;
    QHash<QString, QPointer<QWidget>> controls_;
    bool loadFailed_ = false;
    QString folderPath_, filePattern_;
};

class Form37 : public MenuEditor {
public:
    Form37();

protected:
    void ReturnToMainScreen() override;
};

class Form38 : public MenuEditor {
public:
    Form38();

protected:
    void ReturnToMainScreen() override;
};

}  // namespace qv
