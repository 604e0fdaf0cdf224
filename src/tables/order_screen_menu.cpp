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
#include "ui/helpers.h"
#include "ui/picture_files.h"
#include "ui/sub_menu_tabs.h"

namespace qv {
namespace {

// A free menu slot holds the caption of its own number ("Button7" in slot
// 7); case counts.
QString SlotPlaceholder(int n) { return QStringLiteral("Button%1").arg(n); }

SubMenuTabs TabsOf(Form53& f) {
    return SubMenuTabs([&f](const QString& name) { return f.Control(name); });
}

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

void Form53::HideModifierButton(int n) { TabsOf(*this).SetLook(n, SubMenuTabs::Look::Hidden); }

void Form53::ShowModifierButton(int n) { TabsOf(*this).SetLook(n, SubMenuTabs::Look::Normal); }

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

void Form53::ShowUsedOrderTabs() { TabsOf(*this).ShowUsed(); }

void Form53::ShowOrderTabRow() {
    TabsOf(*this).HideRow();
    // No row of that name: the captions stay and are shown again.
    RunHandler([this] {
        auto t = OpenSubMenuButtons();
        if (!FindTabRow(t.rs(), SubMenu)) return;
        QStringList names;
        for (int s = 1; s <= kTabs; ++s)
            names << FieldOr(t.rs(), QStringLiteral("button%1").arg(s), SubMenuTabs::Placeholder(s));
        TabsOf(*this).SetCaptions(names);
    });
    ShowUsedOrderTabs();
}

void Form53::SelectOrderTabRow() {
    // ShowUsedOrderTabs runs twice here; it only shows, so the second run
    // finds every tab as the first left it.
    ShowOrderTabRow();
    MenuNum = 1;
    SubMenu = TabsOf(*this).Caption(1)->text();
    ShowUsedOrderTabs();
}

void Form53::SubMenuTab_Click(int slot) {
    SubMenu = TabsOf(*this).Caption(slot)->text();
    MenuNum = 1;
    ModPg = 1;
    Text5->setText(QStringLiteral("1"));
    TabsOf(*this).Select(slot);
    ShowOrderMenuPage();
    ShowModifierPage();
}

void Form53::ImgCom87_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom87")), Control(QStringLiteral("ClkImgCom87")));
    bool moved = false;
    RunHandler([this, &moved] {
        auto t = OpenSubMenuButtons();
        BrandNew = t->RecordCount() == 1 && t->Text(QStringLiteral("button1")) == SubMenuTabs::Placeholder(1);
        if (BrandNew) return;
        if (!FindTabRow(t.rs(), TabsOf(*this).Caption(1)->text())) return;
        t->MoveNext();
        // On the last row the row, its pressed tab and the page stay as they are.
        if (t->Eof()) return;
        SubMenu = t->Text(QStringLiteral("button1"));
        MenuNum = 1;
        moved = true;
    });
    if (BrandNew) {
        SubMenuTab_Click(1);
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
    TabsOf(*this).HideRow();
    const QString shown = TabsOf(*this).Caption(1)->text();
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
