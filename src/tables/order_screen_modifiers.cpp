// The modifiers of the selected sub-menu, eight to a page: the item numbers
// of the Modifiers rows whose sub-menu is the selected one (letter case and
// outer blanks aside), in stored order. A press enters the modifier as a
// line of its own, after the lines before it.

#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "db/table_openers.h"
#include "tables/order_screen.h"
#include "ui/events.h"
#include "ui/helpers.h"

namespace qv {
namespace {

constexpr int kFirstModifier = 77;  // modifier slot j is the control 76 + j

QString ModifierPlaceholder(int j) { return QStringLiteral("Modifier %1").arg(j); }

}  // namespace

void Form53::ShowModifierPage() {
    QStringList modifiers;
    RunHandler([this, &modifiers] {
        const QString menu = KeyOf(SubMenu);
        for (auto t = OpenModifiers(); !t->Eof(); t->MoveNext())
            if (KeyOf(t->Text(QStringLiteral("Menu"))) == menu) modifiers << t->Text(QStringLiteral("modifier"));
    });
    TotMod = int(modifiers.size());
    for (int j = 1; j <= kModifierSlots; ++j) {
        const int n = kFirstModifier + j - 1;
        ControlAs<QLabel>(QStringLiteral("LblCom%1").arg(n))->setText(ModifierPlaceholder(j));
        HideModifierButton(n);
    }
    for (const char* control : {"ImgCom75", "ClkImgCom75", "ImgCom76", "ClkImgCom76"})
        Control(QLatin1String(control))->hide();
    Text8->hide();

    // A page past the last modifier fills nothing and keeps the page box's text.
    const int first = (ModPg - 1) * kModifierSlots;
    if (first >= 0 && first < TotMod) {
        Text8->setText(QString::number(ModPg));
        for (int j = 1; j <= kModifierSlots && first + j - 1 < TotMod; ++j)
            ControlAs<QLabel>(QStringLiteral("LblCom%1").arg(kFirstModifier + j - 1))
                ->setText(modifiers.at(first + j - 1));
    }
    ShowUsedModifiers();
}

void Form53::ShowUsedModifiers() {
    bool used = false;
    for (int j = 1; j <= kModifierSlots; ++j) {
        const int n = kFirstModifier + j - 1;
        if (ControlAs<QLabel>(QStringLiteral("LblCom%1").arg(n))->text() == ModifierPlaceholder(j)) continue;
        ShowModifierButton(n);
        used = true;
    }
    if (!used) return;
    Control(QStringLiteral("ImgCom75"))->show();
    Control(QStringLiteral("ImgCom76"))->show();
    Text8->show();
}

void Form53::ImgCom75_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom75")), Control(QStringLiteral("ClkImgCom75")));
    if (ControlAs<QLabel>(QStringLiteral("LblCom84"))->text() == ModifierPlaceholder(8)) return;
    if (ModPg * kModifierSlots >= TotMod) return;
    ++ModPg;
    ShowModifierPage();
}

void Form53::ImgCom76_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom76")), Control(QStringLiteral("ClkImgCom76")));
    if (ModPg <= 1) return;
    --ModPg;
    ShowModifierPage();
}

}  // namespace qv
