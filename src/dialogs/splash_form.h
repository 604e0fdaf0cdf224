#pragma once
// The version splash: the program's picture with its version, shown for a
// moment at start-up before the log-in.

#include "ui/screen.h"

class QLabel;

namespace qv {

class Form40 : public Screen {
public:
    Form40() : Screen("Form40") {}

    Ctl<QLabel> Image2{this};
    Ctl<QLabel> Label1{this};  // "Ver." and the version

protected:
    void BuildControls() override;
    void Form_Load() override;
};

}  // namespace qv
