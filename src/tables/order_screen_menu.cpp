// The order menu: a page of 24 item buttons of the selected sub-menu (their
// captions from Setup4, their pictures from Setup3 and Setup5), a row of
// eight sub-menu tabs from SubMenuButtons, and the arrows that step through
// pages and tab rows. The row shown is known only by the name on its first
// tab; each step finds it again by that name. Nothing is kept between steps:
// an edit in the menu editor shows the next time that part is shown.

#include <QLabel>
#include <QLineEdit>

#include "db/table_openers.h"
#include "platform/text.h"
#include "tables/order_screen.h"
#include "ui/events.h"
#include "ui/globals.h"
#include "ui/helpers.h"
#include "ui/picture_files.h"

namespace qv {
namespace {

// Left to right, tab slot s is the control TabControl(s).
constexpr int kTabControls[Form53::kTabs] = {91, 90, 93, 92, 94, 95, 96, 89};
int TabControl(int s) { return kTabControls[s - 1]; }

// A free menu slot holds the caption of its own number ("Button7" in slot
// 7), a free tab its own ("Sub Menu 3" on tab 3); case counts.
QString SlotPlaceholder(int n) { return QStringLiteral("Button%1").arg(n); }
QString TabPlaceholder(int s) { return QStringLiteral("Sub Menu %1").arg(s); }

// A Null field names nothing: the slot counts as free.
QString FieldOr(const Recordset& rs, const QString& field, const QString& free) {
    return rs.IsNull(field) ? free : rs.Text(field);
}

// Positions on the first row of the sub-menu's page: the stored name exactly
// (case and blanks count) against the sub-menu trimmed, the page as a number.
bool FindMenuPage(Recordset& rs, const QString& subMenu, int page) {
    return rs.FindFirst(QStringLiteral(R"("Menu" = ?1 COLLATE BINARY AND "Page" = ?2)"), {TrimSpaces(subMenu), page});
}

// Positions on the first tab row whose first name is `name`, exactly.
bool FindTabRow(Recordset& rs, const QString& name) {
    return rs.FindFirst(QStringLiteral(R"("button1" = ?1 COLLATE BINARY)"), {name});
}

}  // namespace

// ---- slot looks ----------------------------------------------------------

void Form53::HideOrderButton(int n) {
    for (const char* kind : {"ImgCom", "ClkImgCom", "LblCom", "PicCom"})
        Control(QLatin1String(kind) + QString::number(n))->hide();
}

void Form53::ShowOrderButton(int n) {
    const QString number = QString::number(n);
    Control(QStringLiteral("ImgCom") + number)->show();
    Control(QStringLiteral("ClkImgCom") + number)->hide();
    Control(QStringLiteral("PicCom") + number)->show();
    Control(QStringLiteral("LblCom") + number)->show();
    // Over the button picture, where the design puts them.
    Control(QStringLiteral("PicCom") + number)->raise();
    Control(QStringLiteral("LblCom") + number)->raise();
}

void Form53::HideModifierButton(int n) { HideSubMenuTab(n); }

void Form53::ShowModifierButton(int n) { ShowSubMenuTab(n); }

void Form53::HideSubMenuTab(int n) {
    for (const char* kind : {"ImgCom", "ClkImgCom", "LblCom"}) Control(QLatin1String(kind) + QString::number(n))->hide();
}

void Form53::ShowSubMenuTab(int n) {
    const QString number = QString::number(n);
    Control(QStringLiteral("ImgCom") + number)->show();
    Control(QStringLiteral("ClkImgCom") + number)->hide();
    Control(QStringLiteral("LblCom") + number)->show();
}

void Form53::SetSubMenuTabPressed(int n) {
    const QString number = QString::number(n);
    Control(QStringLiteral("ImgCom") + number)->hide();
    Control(QStringLiteral("ClkImgCom") + number)->show();
    Control(QStringLiteral("LblCom") + number)->show();
}

// ---- the page ------------------------------------------------------------

void Form53::ShowOrderMenuPage() {
    for (int n = 1; n <= kMenuSlots; ++n) HideOrderButton(n);
    for (const char* arrow : {"ImgCom72", "ClkImgCom72", "ImgCom73", "ClkImgCom73"})
        Control(QLatin1String(arrow))->hide();
    // A page that one of the tables has no row for shows without the
    // captions or pictures of that table, never with those of the page shown
    // before (they would enter another sub-menu's items). A failure is shown
    // and the page shows what could be read.
    auto pictures = [this](DbHandle t, int first, int last) {
        const bool found = FindMenuPage(t.rs(), SubMenu, MenuNum);
        for (int n = first; n <= last; ++n)
            ShowPictureKeepingShape(ControlAs<QLabel>(QStringLiteral("PicCom%1").arg(n)),
                                    found ? t->Text(QStringLiteral("bp%1").arg(n)) : QStringLiteral("none"));
    };
    RunHandler([&] { pictures(OpenSetup3(), 1, 16); });
    RunHandler([this] {
        auto t = OpenSetup4();
        const bool found = FindMenuPage(t.rs(), SubMenu, MenuNum);
        for (int n = 1; n <= kMenuSlots; ++n)
            ControlAs<QLabel>(QStringLiteral("LblCom%1").arg(n))
                ->setText(found ? FieldOr(t.rs(), QStringLiteral("button%1").arg(n), SlotPlaceholder(n))
                                : SlotPlaceholder(n));
    });
    RunHandler([&] { pictures(OpenSetup5(), 17, 24); });
    ShowUsedOrderButtons();
}

void Form53::ShowUsedOrderButtons() {
    bool used = false;
    for (int n = 1; n <= kMenuSlots; ++n) {
        if (ControlAs<QLabel>(QStringLiteral("LblCom%1").arg(n))->text() == SlotPlaceholder(n)) continue;
        ShowOrderButton(n);
        used = true;
    }
    if (!used) return;
    // On every page with a button, the first and the last included.
    Control(QStringLiteral("ImgCom72"))->show();
    Control(QStringLiteral("ImgCom73"))->show();
}

void Form53::ImgCom72_Click() {
    bool ok = false;
    const int shown = TrimSpaces(Text5->text()).toInt(&ok);
    if (ok) MenuNum = shown;
    if (MenuNum < 2) return;
    --MenuNum;
    Text5->setText(QString::number(MenuNum));
    ShowOrderMenuPage();
}

// Only Setup4 tells whether a next page exists; there is no message at the last.
void Form53::ImgCom73_Click() {
    nm = false;
    RunHandler([this] {
        auto t = OpenSetup4();
        nm = FindMenuPage(t.rs(), SubMenu, MenuNum + 1);
    });
    if (!nm) return;
    bool ok = false;
    const int shown = TrimSpaces(Text5->text()).toInt(&ok);
    MenuNum = (ok ? shown : MenuNum) + 1;
    Text5->setText(QString::number(MenuNum));
    ShowOrderMenuPage();
}

// A press enters the caption as it stands, never completed by type-ahead;
// a placeholder caption is entered like any number.
void Form53::MenuButton_Click(int n) {
    const QString number = QString::number(n);
    PressButtonPause(Control(QStringLiteral("ImgCom") + number), Control(QStringLiteral("ClkImgCom") + number));
    EnterOrderItem(ControlAs<QLabel>(QStringLiteral("LblCom") + number)->text());
}

// ---- the tabs ------------------------------------------------------------

void Form53::FirstSubMenu() {
    RunHandler([this] {
        auto t = OpenSubMenuButtons();
        SubMenu = t->Eof() ? QString() : t->Text(QStringLiteral("button1"));
    });
}

void Form53::ShowUsedOrderTabs() {
    bool used = false;
    for (int s = 1; s <= kTabs; ++s) {
        if (ControlAs<QLabel>(QStringLiteral("LblCom%1").arg(TabControl(s)))->text() == TabPlaceholder(s)) continue;
        if (s == 1)
            SetSubMenuTabPressed(TabControl(s));
        else
            ShowSubMenuTab(TabControl(s));
        used = true;
    }
    if (!used) return;
    Control(QStringLiteral("ImgCom87"))->show();
    Control(QStringLiteral("ImgCom88"))->show();
}

void Form53::ShowOrderTabRow() {
    for (int s = 1; s <= kTabs; ++s) HideSubMenuTab(TabControl(s));
    for (const char* arrow : {"ImgCom87", "ClkImgCom87", "ImgCom88", "ClkImgCom88"})
        Control(QLatin1String(arrow))->hide();
    // No row of that name: the captions stay and are shown again.
    RunHandler([this] {
        auto t = OpenSubMenuButtons();
        if (!FindTabRow(t.rs(), SubMenu)) return;
        for (int s = 1; s <= kTabs; ++s)
            ControlAs<QLabel>(QStringLiteral("LblCom%1").arg(TabControl(s)))
                ->setText(FieldOr(t.rs(), QStringLiteral("button%1").arg(s), TabPlaceholder(s)));
    });
    ShowUsedOrderTabs();
}

void Form53::SelectOrderTabRow() {
    // ShowUsedOrderTabs runs twice here; it only shows, so the second run
    // finds every tab as the first left it.
    ShowOrderTabRow();
    MenuNum = 1;
    SubMenu = ControlAs<QLabel>(QStringLiteral("LblCom%1").arg(TabControl(1)))->text();
    ShowUsedOrderTabs();
}

void Form53::SubMenuTab_Click(int n) {
    SubMenu = ControlAs<QLabel>(QStringLiteral("LblCom%1").arg(n))->text();
    MenuNum = 1;
    ModPg = 1;
    Text5->setText(QStringLiteral("1"));
    if (!Control(QStringLiteral("ImgCom%1").arg(n))->isHidden()) SetSubMenuTabPressed(n);
    for (int s = 1; s <= kTabs; ++s) {
        const int other = TabControl(s);
        if (other != n && !Control(QStringLiteral("ClkImgCom%1").arg(other))->isHidden()) ShowSubMenuTab(other);
    }
    ShowOrderMenuPage();
    ShowModifierPage();
}

void Form53::ImgCom87_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom87")), Control(QStringLiteral("ClkImgCom87")));
    bool moved = false;
    RunHandler([this, &moved] {
        auto t = OpenSubMenuButtons();
        BrandNew = t->RecordCount() == 1 && t->Text(QStringLiteral("button1")) == TabPlaceholder(1);
        if (BrandNew) return;
        if (!FindTabRow(t.rs(), ControlAs<QLabel>(QStringLiteral("LblCom91"))->text())) return;
        t->MoveNext();
        // On the last row the row, its pressed tab and the page stay as they are.
        if (t->Eof()) return;
        SubMenu = t->Text(QStringLiteral("button1"));
        MenuNum = 1;
        moved = true;
    });
    if (BrandNew) {
        SubMenuTab_Click(TabControl(1));
        return;
    }
    if (!moved) return;
    ModPg = 1;
    Text5->setText(QStringLiteral("1"));
    ShowOrderTabRow();
    ShowOrderMenuPage();
    ShowModifierPage();
}

// On the first row this selects the row's first tab again, at page 1.
void Form53::ImgCom88_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom88")), Control(QStringLiteral("ClkImgCom88")));
    for (int s = 1; s <= kTabs; ++s) HideSubMenuTab(TabControl(s));
    for (const char* arrow : {"ImgCom87", "ImgCom88"}) Control(QLatin1String(arrow))->hide();
    const QString shown = ControlAs<QLabel>(QStringLiteral("LblCom91"))->text();
    RunHandler([this, &shown] {
        auto t = OpenSubMenuButtons();
        if (t->Eof()) return;
        t->MoveLast();
        while (!t->Bof() && t->Text(QStringLiteral("button1")) != shown) t->MovePrevious();
        if (t->Bof()) return;
        t->MovePrevious();
        if (!t->Bof()) SubMenu = t->Text(QStringLiteral("button1"));
    });
    SelectOrderTabRow();
    ModPg = 1;
    Text5->setText(QStringLiteral("1"));
    ShowOrderMenuPage();
    ShowModifierPage();
}

}  // namespace qv
