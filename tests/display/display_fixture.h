#pragma once
// The main screen on a real X display: windows become active as the X server
// gives them the input focus, the pointer clicks through the server, and keys
// go to whichever box has the focus.

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "display/x_server.h"
#include "sale/sale_fixture.h"
#include "support/main_screen_access.h"

namespace qv::test {

class DisplayTest : public SaleScreenTest {
protected:
    // Generous: a loaded two-core machine; a wait never ends the test early
    // when the thing waited for happens.
    static constexpr int kWaitMs = 20000;

    void SetUp() override {
        SaleScreenTest::SetUp();
        ASSERT_TRUE(Activated(MainScreenWindow())) << "the main screen never became the active window";
    }

    // Waits until the window is the active one, as the X server's focus says.
    static bool Activated(QWidget* window) { return QTest::qWaitForWindowActive(window, kWaitMs); }

    template <typename Condition>
    static bool WaitFor(Condition condition) {
        return QTest::qWaitFor(condition, kWaitMs);
    }

    // A click of the pointer on the middle of a control.
    static void Click(QWidget* control) { XClickAt(control->mapToGlobal(control->rect().center())); }

    // A click into a box, waiting until the box has the focus it gives.
    static bool ClickInto(QWidget* box) {
        Click(box);
        return WaitFor([box] { return box->hasFocus(); });
    }

    // Keys typed on the keyboard: they go to the window that has the focus,
    // and in it to the box that has the focus.
    static void Type(const QString& text) {
        for (const QChar c : text) QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
    }
    static void PressEnter() { QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return); }
};

}  // namespace qv::test
