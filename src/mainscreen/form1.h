#pragma once
// The main screen: the register's hub, loaded first and kept loaded while the
// program runs.

#include "core/screen.h"

class QLabel;

namespace qv {

class Form1 : public Screen {
public:
    Form1() : Screen("Form1") {}

    // The designed size of the main screen, in twips.
    static constexpr int kDesignWidth = 15360;
    static constexpr int kDesignHeight = 11075;

    Ctl<QLabel> Label1{this};  // the company name

    // Loads the chosen language's phrases, then shows the main screen's
    // captions in it. A failure ends it where it happens and goes to the
    // caller, whose load goes on with English captions.
    void TZ();
    // The main screen's captions from the loaded phrases.
    void TZForm1();

protected:
    void BuildControls() override;
    void Form_Load() override;
};

}  // namespace qv
