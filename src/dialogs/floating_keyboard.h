#pragma once
// The floating on-screen keyboard: a captioned window that stays on top of
// every other and types into the box that last had the focus, without
// taking the focus from it.

#include <functional>

#include "dialogs/onscreen_keyboard.h"
#include "ui/screen.h"

namespace qv {

class Form42 : public Screen {
public:
    Form42() : Screen("Form42") {}

    Ctl<OnScreenKeyboard> Keyboard{this};
    KeyboardState keyboardState;  // kept for the whole run

    void Enter();  // Command61

    // What Enter does while `box` is the keyboard's target (the main screen's
    // item box rings up the item typed). Any other target: Enter does nothing.
    static void SetEnterAction(QWidget* box, std::function<void()> action);

protected:
    WindowStyle Style() const override { return WindowStyle::Captioned; }
    void BuildControls() override;
    void Form_Load() override;
    void Form_Unload() override;
    void Form_Activate() override;

private:
    bool placePending_ = false;
};

}  // namespace qv
