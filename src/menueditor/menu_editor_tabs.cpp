// The tab strip of the editors: one row of eight sub-menu tabs at a time,
// the pressed tab the sub-menu shown, and the arrows to the other rows. The
// row shown is known only by the name on its first tab; the arrows find it
// again by that name, exactly as stored (case and blanks count).

#include <QLabel>
#include <QStringList>

#include "menueditor/menu_editors.h"
#include "ui/helpers.h"
#include "ui/sub_menu_tabs.h"

namespace qv {
namespace {

// The names of the row the recordset stands on; a Null names no sub-menu.
QStringList RowNames(const Recordset& rs) {
    QStringList names;
    for (int slot = 1; slot <= MenuEditor::kTabs; ++slot) {
        const QString field = QStringLiteral("button%1").arg(slot);
        names << (rs.IsNull(field) ? SubMenuTabs::Placeholder(slot) : rs.Text(field));
    }
    return names;
}

// The whole tab table in its stored order: a few rows at the most.
QList<QStringList> TabRows(DbHandle t) {
    QList<QStringList> rows;
    for (; !t->Eof(); t->MoveNext()) rows << RowNames(t.rs());
    return rows;
}

}  // namespace

SubMenuTabs MenuEditor::Tabs() {
    return SubMenuTabs([this](const QString& name) { return Control(name); });
}

// ---- filling the strip -----------------------------------------------------

void MenuEditor::ShowUsedTabs() { Tabs().ShowUsed(); }

void MenuEditor::ReloadFirstTabRow() {
    Tabs().HideRow();
    {
        auto t = design_.openTabs();
        if (!t->Eof()) Tabs().SetCaptions(RowNames(t.rs()));
    }
    mainMenuNum = 1;
    MainSubMenu = TabCaption(1)->text();
    ShowUsedTabs();
}

void MenuEditor::GoToLastTabRow() {
    Tabs().HideRow();
    {
        auto t = design_.openTabs();
        if (!t->Eof()) {
            t->MoveLast();
            Tabs().SetCaptions(RowNames(t.rs()));
        }
    }
    MainSubMenu = TabCaption(1)->text();
    mainMenuNum = 1;
    ShowUsedTabs();
    ShowMenuPage();
}

// ---- selecting and paging --------------------------------------------------

void MenuEditor::Tab_Click(int slot) {
    // A tab has no press of its own: being pressed is its answer.
    MainSubMenu = TabCaption(slot)->text();
    mainMenuNum = 1;
    Tabs().Select(slot);
    ShowMenuPage();
}

void MenuEditor::ImgCom87_Click() {
    Press(87);
    Tabs().HideRow();
    const QString shown = TabCaption(1)->text();
    const QList<QStringList> rows = TabRows(design_.openTabs());
    // The row after the last row that bears the shown name and has one after it.
    bool found = false;
    for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        if (rows[i].first() != shown) continue;
        MainSubMenu = rows[i + 1].first();
        found = true;
    }
    if (found) {
        for (const QStringList& row : rows) {
            if (row.first() != MainSubMenu) continue;
            Tabs().SetCaptions(row);
            break;
        }
    } else {
        // On the last row the row stays, its first tab selected.
        MainSubMenu = shown;
    }
    mainMenuNum = 1;
    ShowUsedTabs();
    ShowMenuPage();
}

void MenuEditor::ImgCom88_Click() {
    Tabs().HideRow();
    const QString shown = TabCaption(1)->text();
    const QList<QStringList> rows = TabRows(design_.openTabs());
    // The row before the first row that bears the shown name and has one before it.
    for (qsizetype i = rows.size() - 1; i >= 1; --i) {
        if (rows[i].first() != shown) continue;
        MainSubMenu = rows[i - 1].first();
        mainMenuNum = 1;
    }
    ShowTabRowOfSubMenu();
    ShowMenuPage();
    // The left arrow's press shows after the row it brought.
    Press(88);
}

void MenuEditor::ShowTabRowOfSubMenu() {
    Tabs().HideRow();
    for (const QStringList& row : TabRows(design_.openTabs())) {
        if (row.first() != MainSubMenu) continue;
        Tabs().SetCaptions(row);
        break;
    }
    mainMenuNum = 1;
    MainSubMenu = TabCaption(1)->text();
    ShowUsedTabs();
}

}  // namespace qv
