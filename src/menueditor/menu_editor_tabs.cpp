// The tab strip of the editors: one row of eight sub-menu tabs at a time,
// the pressed tab the sub-menu shown, and the arrows to the other rows. The
// row shown is known only by the name on its first tab; the arrows find it
// again by that name, exactly as stored (case and blanks count).

#include <QLabel>
#include <QStringList>

#include "menueditor/menu_editors.h"
#include "ui/helpers.h"

namespace qv {
namespace {

// A free tab holds the name of its own slot: "Sub Menu 3" on tab 3.
QString Placeholder(int slot) { return QStringLiteral("Sub Menu %1").arg(slot); }

// The names of the row the recordset stands on; a Null names no sub-menu.
QStringList RowNames(const Recordset& rs) {
    QStringList names;
    for (int slot = 1; slot <= MenuEditor::kTabs; ++slot) {
        const QString field = QStringLiteral("button%1").arg(slot);
        names << (rs.IsNull(field) ? Placeholder(slot) : rs.Text(field));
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

// ---- the three looks -------------------------------------------------------

void MenuEditor::ShowTabNormal(int slot) {
    const QString n = QString::number(TabControl(slot));
    Control(QStringLiteral("ImgCom") + n)->show();
    Control(QStringLiteral("ClkImgCom") + n)->hide();
    Control(QStringLiteral("LblCom") + n)->show();
}

void MenuEditor::ShowTabPressed(int slot) {
    const QString n = QString::number(TabControl(slot));
    Control(QStringLiteral("ImgCom") + n)->hide();
    Control(QStringLiteral("ClkImgCom") + n)->show();
    Control(QStringLiteral("LblCom") + n)->show();
}

void MenuEditor::HideTab(int slot) {
    const QString n = QString::number(TabControl(slot));
    Control(QStringLiteral("ImgCom") + n)->hide();
    Control(QStringLiteral("ClkImgCom") + n)->hide();
    Control(QStringLiteral("LblCom") + n)->hide();
}

// ---- filling the strip -----------------------------------------------------

void MenuEditor::HideTabRow() {
    for (int slot = 1; slot <= kTabs; ++slot) HideTab(slot);
    Control(QStringLiteral("ImgCom87"))->hide();
    Control(QStringLiteral("ImgCom88"))->hide();
}

void MenuEditor::SetTabCaptions(const QStringList& names) {
    for (int slot = 1; slot <= kTabs; ++slot) TabCaption(slot)->setText(names.at(slot - 1));
}

void MenuEditor::ShowUsedTabs() {
    // Only shows: the callers have hidden the row first.
    bool used = false;
    for (int slot = 1; slot <= kTabs; ++slot) {
        if (TabCaption(slot)->text() == Placeholder(slot)) continue;
        if (slot == 1)
            ShowTabPressed(slot);
        else
            ShowTabNormal(slot);
        used = true;
    }
    if (!used) return;
    Control(QStringLiteral("ImgCom87"))->show();
    Control(QStringLiteral("ImgCom88"))->show();
}

void MenuEditor::ReloadFirstTabRow() {
    HideTabRow();
    {
        auto t = design_.openTabs();
        if (!t->Eof()) SetTabCaptions(RowNames(t.rs()));
    }
    mainMenuNum = 1;
    MainSubMenu = TabCaption(1)->text();
    ShowUsedTabs();
}

void MenuEditor::GoToLastTabRow() {
    HideTabRow();
    {
        auto t = design_.openTabs();
        if (!t->Eof()) {
            t->MoveLast();
            SetTabCaptions(RowNames(t.rs()));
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
    const QString n = QString::number(TabControl(slot));
    if (!Control(QStringLiteral("ImgCom") + n)->isHidden()) ShowTabPressed(slot);
    for (int other = 1; other <= kTabs; ++other) {
        if (other == slot) continue;
        if (!Control(QStringLiteral("ClkImgCom%1").arg(TabControl(other)))->isHidden()) ShowTabNormal(other);
    }
    ShowMenuPage();
}

void MenuEditor::ImgCom87_Click() {
    Press(87);
    HideTabRow();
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
            SetTabCaptions(row);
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
    HideTabRow();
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
    HideTabRow();
    for (const QStringList& row : TabRows(design_.openTabs())) {
        if (row.first() != MainSubMenu) continue;
        SetTabCaptions(row);
        break;
    }
    mainMenuNum = 1;
    MainSubMenu = TabCaption(1)->text();
    ShowUsedTabs();
}

}  // namespace qv
