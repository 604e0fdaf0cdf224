// Sub-menus: Add (naming the first one of a new menu, filling the first free
// tab of the last row, or starting a new row), Edit (a new name for the
// pressed tab and all its pages) and Delete Last SubMenu (the last one of the
// last row, with its pages). Names are trimmed as typed and then compared
// exactly, case and blanks counting; a name is never used twice, placeholders
// included. The questions all come before the first write, and each
// operation's writes are stored together or not at all. What the questions
// rested on is checked again inside the writes (another register may have
// changed the menu while a question was open): a tab found taken or gone,
// or a name found used, undoes the operation with a message.

#include <QLabel>
#include <QLineEdit>

#include "db/db_error.h"
#include "dialogs/input_boxes.h"
#include "dialogs/yes_no_box.h"
#include "menueditor/menu_editors.h"
#include "platform/text.h"
#include "ui/dialog_results.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/sub_menu_tabs.h"

namespace qv {
namespace {

QString TabField(int slot) { return QStringLiteral("button%1").arg(slot); }

// A tab's stored name; a Null names no sub-menu.
QString TabName(const Recordset& rs, int slot) {
    return rs.IsNull(TabField(slot)) ? SubMenuTabs::Placeholder(slot) : rs.Text(TabField(slot));
}

bool IsMenu(const Recordset& rs, const QString& name) {
    return !rs.IsNull(QStringLiteral("Menu")) && rs.Text(QStringLiteral("Menu")) == name;
}

// Undoes the writes of the operation under way (see WriteAtOnce), which
// tells the user `text`.
[[noreturn]] void UndoAndTell(const QString& text) { throw DbError(ErrGeneral, text); }

QString NameUsedText() {
    return Tr(QStringLiteral("There is a button with the same name already!"), QStringLiteral("TtoTh.TIAB"),
              QStringLiteral("!"));
}

// The cancel, once reported, is over.
void TellCancelled() {
    const QString text = Tr(QStringLiteral("Operation Canceled!"), QStringLiteral("O.OCanceled"), QStringLiteral("!"));
    MsgBox(text, vbCritical, text);
    InputBoxCancelled = false;
}

void TellNameUsed() { MsgBox(NameUsedText(), vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error"))); }

QString NewNamePrompt() {
    return Tr(QStringLiteral("Enter the new name of the Sub-Menu:"), QStringLiteral("DtoE.ETNN"), QStringLiteral(":"));
}

// Every row of the sub-menu in one page table goes, but a table is never
// emptied: the last row left there is kept as a free "Sub Menu 1".
void DeleteSubMenuRows(DbHandle t, const QString& name) {
    long others = 0, matches = 0;
    for (; !t->Eof(); t->MoveNext()) (IsMenu(t.rs(), name) ? matches : others) += 1;
    if (matches == 0) return;
    long seen = 0;
    for (t->MoveFirst(); !t->Eof(); t->MoveNext()) {
        if (!IsMenu(t.rs(), name)) continue;
        if (others == 0 && ++seen == matches) {
            t->Edit();
            t->SetValue(QStringLiteral("Menu"), QStringLiteral("Sub Menu 1"));
            t->Update();
        } else {
            t->Delete();
        }
    }
}

// The last row's last used tab; on a menu without a sub-menu, its first
// placeholder (not used).
struct LastTab {
    int slot = 1;
    QString name = SubMenuTabs::Placeholder(1);
    bool used = false;
};
LastTab LastTabOf(Recordset& tabs) {
    LastTab last;
    if (tabs.Eof()) return last;
    tabs.MoveLast();
    for (int slot = MenuEditor::kTabs; slot >= 1; --slot)
        if (TabName(tabs, slot) != SubMenuTabs::Placeholder(slot)) return {slot, TabName(tabs, slot), true};
    return last;
}

}  // namespace

// ---- shared steps ----------------------------------------------------------

void MenuEditor::CheckBrandNew() {
    auto t = design_.openTabs();
    BrandNew = t->RecordCount() == 1 && TabName(t.rs(), 1) == SubMenuTabs::Placeholder(1);
}

void MenuEditor::CheckSameSubName() {
    SameSubName = false;
    for (auto t = design_.openTabs(); !t->Eof() && !SameSubName; t->MoveNext())
        for (int slot = 1; slot <= kTabs && !SameSubName; ++slot) SameSubName = TabName(t.rs(), slot) == NewName;
}

// Asks into `caption` until a name is typed; a Cancel puts the name it had
// back and gives false.
bool MenuEditor::AskSubMenuName(QLabel* caption, const QString& prompt) {
    const QString old = caption->text();
    caption->setText(QString());
    while (caption->text().isEmpty()) {
        caption->setText(TrimSpaces(TextInputBox(prompt, QString())));
        if (InputBoxCancelled) caption->setText(old);
        if (InputBoxCancelled) return false;
    }
    return true;
}

void MenuEditor::AskNewSubMenu() {
    if (YesNoBox(Tr(QStringLiteral("Would you like to create another sub-menu?"), QStringLiteral("UtoZ.WYL3"),
                    QStringLiteral("?"))) != QLatin1String("vbYes")) {
        InputBoxCancelled = true;
        return;
    }
    MainSubMenu.clear();
    const QString prompt =
        Tr(QStringLiteral("Enter the name of the new Sub-Menu:"), QStringLiteral("DtoE.ETNOTN"), QStringLiteral(":"));
    while (MainSubMenu.isEmpty()) {
        MainSubMenu = TrimSpaces(TextInputBox(prompt, QString()));
        if (InputBoxCancelled) {
            MainSubMenu.clear();
            return;
        }
    }
    NewName = MainSubMenu;
    CheckSameSubName();
    if (SameSubName) {
        TellNameUsed();
        ReloadFirstTabRow();
        ShowMenuPage();
        return;
    }
    // Page 1 is written by the caller, together with the new tab.
    mainMenuNum = 1;
    Text5->setText(QStringLiteral("1"));
}

void MenuEditor::AddPageRows(const QString& menu, int page) {
    for (int i = 0; i < design_.tableCount; ++i) {
        auto t = design_.tables[i].open();
        t->AddNew();
        t->SetValue(QStringLiteral("Menu"), menu);
        t->SetValue(QStringLiteral("Page"), page);
        t->Update();
    }
}

void MenuEditor::RequireNameFree(const QString& name) {
    NewName = name;
    CheckSameSubName();
    if (SameSubName) UndoAndTell(NameUsedText());
}

void MenuEditor::EnsureFirstPage(const QString& name) {
    for (int i = 0; i < design_.tableCount; ++i) {
        auto t = design_.tables[i].open();
        if (FindPageRow(t.rs(), name, 1)) continue;
        t->AddNew();
        t->SetValue(QStringLiteral("Menu"), name);
        t->SetValue(QStringLiteral("Page"), 1);
        t->Update();
    }
}

void MenuEditor::RenameSubMenuPages(const QString& oldName, const QString& newName) {
    for (int i = 0; i < design_.tableCount; ++i) {
        for (auto t = design_.tables[i].open(); !t->Eof(); t->MoveNext()) {
            if (!IsMenu(t.rs(), oldName)) continue;
            t->Edit();
            t->SetValue(QStringLiteral("Menu"), newName);
            t->Update();
        }
    }
}

void MenuEditor::AppendTabRow() {
    AskNewSubMenu();
    if (InputBoxCancelled || SameSubName || MainSubMenu.isEmpty() || MainSubMenu == TabCaption(8)->text()) return;
    const QString name = MainSubMenu;
    const bool stored = WriteAtOnce([this, name] {
        RequireNameFree(name);
        AddPageRows(TrimSpaces(name), 1);
        auto t = design_.openTabs();
        t->AddNew();
        t->SetValue(TabField(1), name);
        t->Update();
    });
    if (!stored) return;
    ReloadFirstTabRow();
    ShowMenuPage();
}

// ---- Add -------------------------------------------------------------------

void MenuEditor::ImgCom900_Click() {
    Press(900);
    GoToLastTabRow();
    CheckBrandNew();
    if (BrandNew) {
        // The first sub-menu of a new menu takes the place of "Sub Menu 1".
        RenameTab(1);
        return;
    }

    // The first free tab of the last row after the first, gaps first.
    int free = 0;
    for (int slot = 2; slot <= kTabs && !free; ++slot)
        if (TabCaption(slot)->isHidden()) free = slot;
    if (!free) {
        AppendTabRow();
        if (InputBoxCancelled) TellCancelled();
        return;
    }
    AskNewSubMenu();
    if (InputBoxCancelled) {
        TellCancelled();
        return;
    }
    const QString before = TabCaption(free - 1)->text();
    if (MainSubMenu.isEmpty() || MainSubMenu == before || SameSubName) return;
    const QString name = MainSubMenu;
    const bool stored = WriteAtOnce([this, name, before, free] {
        RequireNameFree(name);
        AddPageRows(TrimSpaces(name), 1);
        auto t = design_.openTabs();
        if (!t->FindFirst(QStringLiteral(R"("%1" = ?1 COLLATE BINARY)").arg(TabField(free - 1)), {before}))
            UndoAndTell(QStringLiteral("The tab row of \"%1\" was changed on another register meanwhile: \"%2\" "
                                       "was not added. Please add it again.")
                            .arg(before, name));
        if (TabName(t.rs(), free) != SubMenuTabs::Placeholder(free))
            UndoAndTell(QStringLiteral("Another register has just put \"%1\" into this tab: \"%2\" was not added. "
                                       "Please add it again.")
                            .arg(TabName(t.rs(), free), name));
        t->Edit();
        t->SetValue(TabField(free), name);
        t->Update();
    });
    if (!stored) return;
    mainMenuNum = 1;
    TabCaption(free)->setText(name);
    // Normal first: a tab's click presses it only when its normal picture shows.
    Tabs().SetLook(TabControl(free), SubMenuTabs::Look::Normal);
    Tab_Click(free);
}

// ---- Edit ------------------------------------------------------------------

void MenuEditor::ImgCom800_Click() {
    Press(800);
    // The pressed tab, tested in the order of the controls' numbers.
    int slot = 0;
    for (int number = 89; number <= 96 && !slot; ++number) {
        if (Control(QStringLiteral("ClkImgCom%1").arg(number))->isHidden()) continue;
        for (int s = 1; s <= kTabs; ++s)
            if (TabControl(s) == number) slot = s;
    }
    if (slot) RenameTab(slot);
}

// Asks a new name for the sub-menu of a tab and gives it to the tab and all
// the sub-menu's pages (a page 1 made when it has none); the editor then
// starts over on its first row.
void MenuEditor::RenameTab(int slot) {
    QLabel* caption = TabCaption(slot);
    const QString old = caption->text();
    if (!AskSubMenuName(caption, NewNamePrompt())) {
        TellCancelled();
        return;
    }
    NewName = caption->text();
    CheckSameSubName();
    if (SameSubName) {
        TellNameUsed();
        caption->setText(old);
        return;
    }
    const QString name = NewName;
    const bool stored = WriteAtOnce([this, old, name, slot] {
        RequireNameFree(name);
        RenameSubMenuPages(old, name);
        bool renamed = false;
        for (auto t = design_.openTabs(); !t->Eof(); t->MoveNext()) {
            if (TabName(t.rs(), slot) != old) continue;
            t->Edit();
            t->SetValue(TabField(slot), name);
            t->Update();
            renamed = true;
        }
        if (!renamed)
            UndoAndTell(QStringLiteral("The tab \"%1\" was changed on another register meanwhile: it was not "
                                       "renamed.")
                            .arg(old));
        EnsureFirstPage(name);
    });
    if (!stored) return;
    ReloadFirstTabRow();
    ShowMenuPage();
}

// ---- Delete Last SubMenu ---------------------------------------------------

void MenuEditor::ImgCom68_Click() {
    Press(68);
    // The sub-menu the question is about: the one last when it is asked.
    const LastTab asked = LastTabOf(design_.openTabs().rs());
    if (YesNoBox(Tr(QStringLiteral("Are you sure you want to delete this item ?"), QStringLiteral("AtoB.AYSdeleteItem"),
                    QStringLiteral("?"))) != QLatin1String("vbYes"))
        return;
    const bool stored = WriteAtOnce([this, asked] {
        LastTab last;
        {
            auto t = design_.openTabs();
            last = LastTabOf(t.rs());
            if (last.name != asked.name)
                UndoAndTell(QStringLiteral("The last tab, \"%1\", was changed on another register meanwhile: nothing "
                                           "was deleted.")
                                .arg(asked.name));
            if (!last.used) return;
            // A row goes with its first tab; the only row never does: it
            // starts over as a new menu.
            if (last.slot >= 2 || t->RecordCount() <= 1) {
                t->Edit();
                t->SetValue(TabField(last.slot), SubMenuTabs::Placeholder(last.slot));
                t->Update();
            } else {
                t->Delete();
            }
        }
        // The page shown, when it is one of the sub-menu's, goes only as it
        // was shown.
        if (TrimSpaces(last.name) == shownMenu_) RequireShownPageAsStored(ShownRecordUse::Delete);
        for (int i = 0; i < design_.tableCount; ++i) DeleteSubMenuRows(design_.tables[i].open(), last.name);
    });
    if (!stored) return;
    MsgBox(Tr(QStringLiteral("Data Deleted Succesfully!"), QStringLiteral("DtoE.DataDeleted"), QStringLiteral("!")),
           vbInformation, Tr(QStringLiteral("Information"), QStringLiteral("I.Information")));
    Form_Load();
}

}  // namespace qv
