#pragma once
// The logo holder: a small screen that is never shown, whose picture box
// holds the receipt logo while a roll receipt's header reads the picture and
// its size from it. Its load reads ReceiptLogoEnabled and LogoPath.

#include <QLabel>

#include "ui/screen.h"

namespace qv {

class Form31 : public Screen {
public:
    Form31() : Screen("Form31") {}

    // The logo at its own size; hidden and empty when there is none.
    Ctl<QLabel> Image8{this};

protected:
    void BuildControls() override;
    void Form_Load() override;
};

}  // namespace qv
