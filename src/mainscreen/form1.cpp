#include "mainscreen/form1.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "core/controls.h"
#include "core/helpers.h"
#include "language/translation.h"

namespace qv {

void Form1::BuildControls() {
    QWidget* w = Window();
    SetBackColor(w, VbColor(0x00F4ECE5));
    // The sale screen, menus and start-up are not built yet: the main screen
    // says so rather than offering controls that do nothing.
    Label1 = MakeLabel(w, QStringLiteral("Restaurant Quorvel\n\nThe register's sale screen is not available yet."), 0,
                       4000, kDesignWidth, 2000, ScreenFont(QStringLiteral("Tahoma"), 18, true));
    Label1->setAlignment(Qt::AlignCenter);
}

void Form1::TZ() {
    LoadLanguagePhrases();
    TZForm1();
}

void Form1::TZForm1() {
    // The main screen's menus, buttons and captions come with its start-up;
    // until then it has no caption to translate.
}

void Form1::Form_Load() {
    Resize(kDesignWidth, kDesignHeight);
    // A display larger than the design gets the screen in its middle; any
    // other gets it at the top left corner.
    const QSize display = QGuiApplication::primaryScreen()->geometry().size();
    if (display.width() > 1024 && display.height() > 768) {
        CenterForm(*this);
    } else {
        Move(0, 0);
    }
}

}  // namespace qv
