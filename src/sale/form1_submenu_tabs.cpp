// The sub-menu tabs of the sale screen: a row of eight named tabs from the
// register's MainSubMenuButtons, each selecting a sub-menu of quick buttons,
// and two arrows stepping between the rows. The row shown is known only by
// the name on its first tab; every step finds it again by that name.

#include <QLabel>

#include "ui/controls.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/sub_menu_tabs.h"
#include "db/table_openers.h"
#include "mainscreen/form1.h"

namespace qv {
namespace {

SubMenuTabs TabsOf(Form1& f) {
    return SubMenuTabs([&f](const QString& name) { return f.Control(name); });
}

void SetTabCaptions(Form1& f, const Recordset& row) {
    QStringList names;
    for (int tab = 1; tab <= SubMenuTabs::kTabs; ++tab) names << row.Text(QStringLiteral("button%1").arg(tab));
    TabsOf(f).SetCaptions(names);
}

// The row whose first name is `name`, compared exactly; an empty name names no row.
bool IsRowOf(const Recordset& row, const QString& name) {
    const QString first = row.Text(QStringLiteral("button1"));
    return !first.isEmpty() && first == name;
}

void SelectFirstTab(Form1& f) {
    f.QuickPage = 1;
    f.QuickSubMenu = TabsOf(f).Caption(1)->text();
}

void PressArrow(Form1& f, const char* number) {
    PressButtonPause(f.Control(QStringLiteral("ImgCom") + QLatin1String(number)),
                     f.Control(QStringLiteral("ClkImgCom") + QLatin1String(number)));
}

}  // namespace

void Form1::LoadFirstSubMenuTabCaptions() {
    auto t = OpenLocalMainSubMenuButtons();
    if (!t->Eof()) SetTabCaptions(*this, t.rs());
}

void Form1::ShowUsedSubMenuTabs() { TabsOf(*this).ShowUsed(); }

void Form1::RefreshMainSubMenuButtons() {
    TabsOf(*this).HideRow();
    LoadFirstSubMenuTabCaptions();
    SelectFirstTab(*this);
    ShowUsedSubMenuTabs();
}

void Form1::LoadSubMenuTabRow() {
    TabsOf(*this).HideRow();
    {
        auto t = OpenLocalMainSubMenuButtons();
        while (!t->Eof() && !IsRowOf(t.rs(), QuickSubMenu)) t->MoveNext();
        if (!t->Eof()) SetTabCaptions(*this, t.rs());
    }
    SelectFirstTab(*this);
    ShowUsedSubMenuTabs();
}

void Form1::SubMenuTab_Click(int tab) {
    const SubMenuTabs tabs = TabsOf(*this);
    QuickSubMenu = tabs.Caption(tab)->text();
    QuickPage = 1;
    tabs.Select(tab);
    RefreshMainButtons();
}

void Form1::ImgCom87_Click() {
    PressArrow(*this, "87");
    const QString shown = TabsOf(*this).Caption(1)->text();
    {
        auto t = OpenLocalMainSubMenuButtons();
        while (!t->Eof() && !IsRowOf(t.rs(), shown)) t->MoveNext();
        if (t->Eof()) return;
        t->MoveNext();
        // On the last row the row, its pressed tab and the page all stay as they are.
        if (t->Eof()) return;
        TabsOf(*this).HideRow();
        SetTabCaptions(*this, t.rs());
    }
    SelectFirstTab(*this);
    ShowUsedSubMenuTabs();
    RefreshMainButtons();
}

void Form1::ImgCom88_Click() {
    PressArrow(*this, "88");
    TabsOf(*this).HideRow();
    const QString shown = TabsOf(*this).Caption(1)->text();
    {
        auto t = OpenLocalMainSubMenuButtons();
        if (!t->Eof()) {
            t->MoveLast();
            while (!t->Bof() && !IsRowOf(t.rs(), shown)) t->MovePrevious();
            if (!t->Bof()) t->MovePrevious();
            // On the first row the selection stays as it is; the row shown is then
            // found again by its first name below, and its tab 1 is selected.
            if (!t->Bof()) QuickSubMenu = t->Text(QStringLiteral("button1"));
        }
    }
    LoadSubMenuTabRow();
    RefreshMainButtons();
}

void Form1::ConnectSubMenuTabs() {
    // A tab's caption forwards its clicks to the tab's picture.
    for (int tab = 1; tab <= SubMenuTabs::kTabs; ++tab)
        OnClick(Control(QStringLiteral("ImgCom%1").arg(SubMenuTabs::Number(tab))), [this, tab] { SubMenuTab_Click(tab); });
    OnClick(Control(QStringLiteral("ImgCom87")), [this] { ImgCom87_Click(); });
    OnClick(Control(QStringLiteral("ImgCom88")), [this] { ImgCom88_Click(); });
}

}  // namespace qv
