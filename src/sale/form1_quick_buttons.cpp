// The quick buttons of the sale screen: one page of up to 17 item buttons of
// the selected sub-menu, read from Setup2, and the two page arrows. A press
// rings its caption up through the item entry, as Enter in "Item #" would.

#include <QLabel>
#include <QLineEdit>

#include "ui/controls.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/picture_files.h"
#include "db/table_openers.h"
#include "mainscreen/form1.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

constexpr int kSlots = 17;
// The control number of each slot (ImgCom, ClkImgCom, LblCom and PicCom with
// that number); 9 and 13 are the Discount and floor-view buttons.
constexpr int kSlotControls[kSlots] = {5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

struct QuickSlot {
    QWidget* normal;
    QWidget* pressed;
    QLabel* caption;
    QLabel* picture;
};

QuickSlot SlotAt(Form1& f, int slot) {
    const QString n = QString::number(kSlotControls[slot - 1]);
    return {f.Control(QStringLiteral("ImgCom") + n), f.Control(QStringLiteral("ClkImgCom") + n),
            f.ControlAs<QLabel>(QStringLiteral("LblCom") + n), f.ControlAs<QLabel>(QStringLiteral("PicCom") + n)};
}

// A free slot holds the caption of its own number: "Button1" for slot 1.
QString Placeholder(int slot) { return QStringLiteral("Button%1").arg(slot); }

void SetSlotShown(const QuickSlot& s, bool shown) {
    s.normal->setVisible(shown);
    s.pressed->hide();
    s.caption->setVisible(shown);
    s.picture->setVisible(shown);
}

void HidePageArrows(Form1& f) {
    for (const char* name : {"ImgCom72", "ClkImgCom72", "ImgCom73", "ClkImgCom73"})
        f.Control(QLatin1String(name))->hide();
}

// Positions on the Setup2 row of a sub-menu's page: the name exactly as
// written, the page as a number; a Null in either never matches.
bool FindMenuPage(Recordset& rs, const QString& menu, int page) {
    return rs.FindFirst(QStringLiteral(R"("Menu" = ?1 COLLATE BINARY AND "Page" = ?2)"), {menu, page});
}

// Fills the page from the current Setup2 row: captions as stored, then pictures.
void LoadPageRow(Form1& f, const Recordset& rs) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        const QString field = QStringLiteral("button%1").arg(slot);
        // A Null caption names no item: the slot counts as free.
        SlotAt(f, slot).caption->setText(rs.IsNull(field) ? Placeholder(slot) : rs.Text(field));
    }
    for (int slot = 1; slot <= kSlots; ++slot)
        ShowPicture(SlotAt(f, slot).picture, rs.Text(QStringLiteral("bp%1").arg(slot)));
}

// A sub-menu page without a row (or one that cannot be read) shows as an
// empty page, rather than keeping the buttons of the page shown before.
void ClearPage(Form1& f) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        const QuickSlot s = SlotAt(f, slot);
        s.caption->setText(Placeholder(slot));
        s.picture->clear();
    }
}

void ShowUsedQuickButtons(Form1& f) {
    bool used = false;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const QuickSlot s = SlotAt(f, slot);
        if (s.caption->text() != Placeholder(slot)) {
            SetSlotShown(s, true);
            used = true;
        }
    }
    if (used) {
        f.Control(QStringLiteral("ImgCom72"))->show();
        f.Control(QStringLiteral("ImgCom73"))->show();
    }
}

}  // namespace

void Form1::RefreshMainButtons() {
    // Everything is hidden before the table is read and shown only after it
    // is closed, so a page never shows half of the last one.
    for (int slot = 1; slot <= kSlots; ++slot) SetSlotShown(SlotAt(*this, slot), false);
    HidePageArrows(*this);
    bool loaded = false;
    try {
        auto t = OpenSetup2();
        if (FindMenuPage(t.rs(), QuickSubMenu, QuickPage)) {
            LoadPageRow(*this, t.rs());
            loaded = true;
        }
    } catch (const DbError&) {
        // The callers go on in every case; the page then stays empty.
        loaded = false;
    }
    if (!loaded) ClearPage(*this);
    ShowUsedQuickButtons(*this);
}

void Form1::QuickButton_Click(int slot) {
    const QuickSlot s = SlotAt(*this, slot);
    PressButtonPause(s.normal, s.pressed);
    // Writing "Item #" must not start its type-ahead completion.
    AutoCompleteArmed = false;
    Text1->setText(s.caption->text());
    Text1->setFocus();
    int keyAscii = 13;
    Text1_KeyPress(keyAscii);
    if (AutoCompleteEnabled) AutoCompleteArmed = true;
}

void Form1::ImgCom72_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom72")), Control(QStringLiteral("ClkImgCom72")));
    // Pages are reached one at a time from page 1, so the one below exists.
    if (QuickPage <= 1) return;
    --QuickPage;
    RefreshMainButtons();
}

void Form1::ImgCom73_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom73")), Control(QStringLiteral("ClkImgCom73")));
    // The same comparison as the display, so the next page is offered exactly
    // when it can be shown.
    bool exists = false;
    try {
        auto t = OpenSetup2();
        exists = FindMenuPage(t.rs(), QuickSubMenu, QuickPage + 1);
    } catch (const DbError&) {
        exists = false;
    }
    if (!exists) return;
    ++QuickPage;
    RefreshMainButtons();
}

void Form1::ConnectQuickButtons() {
    // The caption label and the picture of a slot forward their clicks to its button.
    for (int slot = 1; slot <= kSlots; ++slot)
        OnClick(Control(QStringLiteral("ImgCom%1").arg(kSlotControls[slot - 1])),
                [this, slot] { QuickButton_Click(slot); });
    OnClick(Control(QStringLiteral("ImgCom72")), [this] { ImgCom72_Click(); });
    OnClick(Control(QStringLiteral("ImgCom73")), [this] { ImgCom73_Click(); });
}

}  // namespace qv
