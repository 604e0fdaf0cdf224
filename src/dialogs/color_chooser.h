#pragma once
// The colour chooser: the desktop's colour dialog laid into a screen of the
// program, opened modally over the screen that asks, with the 16 custom
// colours that screen keeps between openings.
//
//   std::array<QRgb, 16> custom{};
//   if (auto colour = ChooseColor(custom)) ...   // none when cancelled
//
// Tests answer it as any modal screen: "when ColorChooser opens, set the
// colour and accept".

#include <QColor>
#include <QRgb>
#include <array>
#include <optional>

#include "ui/screen.h"

class QColorDialog;

namespace qv {

// Opens the chooser with no colour preset; the colour chosen, or none when
// cancelled. The custom colours go in, and come back as the user left them
// when a colour is chosen; a cancel leaves them as they were.
std::optional<QColor> ChooseColor(std::array<QRgb, 16>& customColors);

class ColorChooser : public Screen {
public:
    ColorChooser() : Screen("ColorChooser") {}

    Ctl<QColorDialog> Dialog{this};

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    friend std::optional<QColor> ChooseColor(std::array<QRgb, 16>& customColors);
    std::optional<QColor> chosen_;
    std::array<QRgb, 16> custom_{};
};

}  // namespace qv
