// The settings screens on a real display, where the focus leaving a box runs
// its rule: the currency and language boxes take the entry a typed text
// names, and the screens open again after " Main Menu" left them with a box
// still holding the focus.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include "display/display_fixture.h"
#include "setup/hardware_settings.h"
#include "setup/regional_settings.h"
#include "support/main_screen_access.h"
#include "ui/click_label.h"

namespace qv {
namespace {

class SettingsOnDisplayTest : public test::DisplayTest {
protected:
    template <typename T>
    static T& OpenFromMenu(const char* entry) {
        MainMenuEntry(entry)->trigger();
        T& s = screen<T>();
        EXPECT_TRUE(s.Visible());
        EXPECT_TRUE(Activated(s.Window()));
        return s;
    }

    // " Main Menu" clicked while a box of the screen has the focus.
    template <typename T>
    static void LeaveWithMainMenu(T& s, QWidget* caption) {
        Click(caption);
        ASSERT_TRUE(WaitFor([&s] { return !s.IsLoaded(); }));
        ASSERT_TRUE(Activated(MainScreenWindow()));
        QTest::qWait(100);  // late focus events of the window that went
        EXPECT_FALSE(s.IsLoaded()) << "loaded again by its own unload";
    }
};

TEST_F(SettingsOnDisplayTest, LeavingTheCurrencyAndLanguageBoxesTakesWhatTheyName) {
    Form41& s = OpenFromMenu<Form41>("rss");
    const struct {
        QComboBox* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {s.Combo2, "united states of america - dollars - $", "United States of America - Dollars - $"},
        {s.Combo2, "dollars", "Select your currency"},
        {s.Combo1, " english", "English"},
        {s.Combo1, "klingon", "Select your language"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(ClickInto(c.box));
        c.box->lineEdit()->selectAll();
        Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->currentText(), c.typed) << "nothing happens while the box has the focus";
        ASSERT_TRUE(ClickInto(s.Text8.peek()));
        EXPECT_EQ(c.box->currentText(), c.shown);
    }
}

TEST_F(SettingsOnDisplayTest, TheSettingsScreensOpenAgainAfterMainMenu) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        Form41& regional = OpenFromMenu<Form41>("rss");
        EXPECT_EQ(regional.Combo2->currentText(), "United States of America - Dollars - $") << "a fresh screen";
        ASSERT_TRUE(ClickInto(regional.Combo2.peek()));
        Type(QStringLiteral("xyz"));
        LeaveWithMainMenu(regional, regional.Label3.peek());

        Form54& hardware = OpenFromMenu<Form54>("Hs");
        EXPECT_EQ(hardware.Combo2->currentText(), "Select a Port");
        ASSERT_TRUE(ClickInto(hardware.Combo2.peek()));
        Type(QStringLiteral("com 9"));
        LeaveWithMainMenu(hardware, hardware.Label26.peek());
    }
}

}  // namespace
}  // namespace qv
