// The sub-menu tabs of the sale screen: a row of eight named tabs from the
// register's MainSubMenuButtons, each selecting a sub-menu of quick buttons,
// and two arrows stepping between the rows. The row shown is known only by
// the name on its first tab; every step finds it again by that name.

#include <QLabel>

#include "ui/controls.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "db/table_openers.h"
#include "mainscreen/form1.h"

namespace qv {
namespace {

constexpr int kTabs = 8;
// The control number of each tab, left to right (ImgCom, ClkImgCom, LblCom).
constexpr int kTabControls[kTabs] = {91, 90, 93, 92, 94, 95, 96, 89};

struct SubMenuTab {
    QWidget* normal;
    QWidget* pressed;
    QLabel* caption;
};

SubMenuTab TabAt(Form1& f, int tab) {
    const QString n = QString::number(kTabControls[tab - 1]);
    return {f.Control(QStringLiteral("ImgCom") + n), f.Control(QStringLiteral("ClkImgCom") + n),
            f.ControlAs<QLabel>(QStringLiteral("LblCom") + n)};
}

// A free tab holds the name of its own slot: "Sub Menu 1" on tab 1.
QString Placeholder(int tab) { return QStringLiteral("Sub Menu %1").arg(tab); }

enum class Look { Pressed, Normal, Hidden };

void SetLook(const SubMenuTab& t, Look look) {
    t.normal->setVisible(look == Look::Normal);
    t.pressed->setVisible(look == Look::Pressed);
    t.caption->setVisible(look != Look::Hidden);
}

void HideTabRow(Form1& f) {
    for (int tab = 1; tab <= kTabs; ++tab) SetLook(TabAt(f, tab), Look::Hidden);
    for (const char* name : {"ImgCom87", "ClkImgCom87", "ImgCom88", "ClkImgCom88"})
        f.Control(QLatin1String(name))->hide();
}

void SetTabCaptions(Form1& f, const Recordset& row) {
    for (int tab = 1; tab <= kTabs; ++tab)
        TabAt(f, tab).caption->setText(row.Text(QStringLiteral("button%1").arg(tab)));
}

// The row whose first name is `name`, compared exactly; an empty name names no row.
bool IsRowOf(const Recordset& row, const QString& name) {
    const QString first = row.Text(QStringLiteral("button1"));
    return !first.isEmpty() && first == name;
}

void SelectFirstTab(Form1& f) {
    f.QuickPage = 1;
    f.QuickSubMenu = TabAt(f, 1).caption->text();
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

void Form1::ShowUsedSubMenuTabs() {
    // Only shows: the callers have hidden the row first.
    bool used = false;
    for (int tab = 1; tab <= kTabs; ++tab) {
        const SubMenuTab t = TabAt(*this, tab);
        if (t.caption->text() == Placeholder(tab)) continue;
        SetLook(t, tab == 1 ? Look::Pressed : Look::Normal);
        used = true;
    }
    if (used) {
        Control(QStringLiteral("ImgCom88"))->show();
        Control(QStringLiteral("ImgCom87"))->show();
    }
}

void Form1::RefreshMainSubMenuButtons() {
    HideTabRow(*this);
    LoadFirstSubMenuTabCaptions();
    SelectFirstTab(*this);
    ShowUsedSubMenuTabs();
}

void Form1::LoadSubMenuTabRow() {
    HideTabRow(*this);
    {
        auto t = OpenLocalMainSubMenuButtons();
        while (!t->Eof() && !IsRowOf(t.rs(), QuickSubMenu)) t->MoveNext();
        if (!t->Eof()) SetTabCaptions(*this, t.rs());
    }
    SelectFirstTab(*this);
    ShowUsedSubMenuTabs();
}

void Form1::SubMenuTab_Click(int tab) {
    const SubMenuTab chosen = TabAt(*this, tab);
    QuickSubMenu = chosen.caption->text();
    QuickPage = 1;
    if (!chosen.normal->isHidden()) SetLook(chosen, Look::Pressed);
    for (int other = 1; other <= kTabs; ++other) {
        const SubMenuTab t = TabAt(*this, other);
        if (other != tab && !t.pressed->isHidden()) SetLook(t, Look::Normal);
    }
    RefreshMainButtons();
}

void Form1::ImgCom87_Click() {
    PressArrow(*this, "87");
    const QString shown = TabAt(*this, 1).caption->text();
    {
        auto t = OpenLocalMainSubMenuButtons();
        while (!t->Eof() && !IsRowOf(t.rs(), shown)) t->MoveNext();
        if (t->Eof()) return;
        t->MoveNext();
        // On the last row the row, its pressed tab and the page all stay as they are.
        if (t->Eof()) return;
        HideTabRow(*this);
        SetTabCaptions(*this, t.rs());
    }
    SelectFirstTab(*this);
    ShowUsedSubMenuTabs();
    RefreshMainButtons();
}

void Form1::ImgCom88_Click() {
    PressArrow(*this, "88");
    HideTabRow(*this);
    const QString shown = TabAt(*this, 1).caption->text();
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
    for (int tab = 1; tab <= kTabs; ++tab)
        OnClick(Control(QStringLiteral("ImgCom%1").arg(kTabControls[tab - 1])), [this, tab] { SubMenuTab_Click(tab); });
    OnClick(Control(QStringLiteral("ImgCom87")), [this] { ImgCom87_Click(); });
    OnClick(Control(QStringLiteral("ImgCom88")), [this] { ImgCom88_Click(); });
}

}  // namespace qv
