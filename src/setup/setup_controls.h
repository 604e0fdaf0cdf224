#pragma once
// The look the settings screens share: red 229, green 236, blue 244 behind
// everything, captions in bold Tahoma 8.25 pt, text and combo boxes in bold
// Tahoma 9.75 pt on grey. Places are in twips, inside the parent.

#include <QString>
#include <cstddef>

#include "ui/controls.h"
#include "ui/screen.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace qv {


// The window: its designed size and ground colour.
void DesignSettingsScreen(Screen& screen, int width, int height);
QGroupBox* MakeSettingsFrame(QWidget* parent, const QString& caption, int left, int top, int width, int height);
// A caption; `wrap` lets a long one run over several lines.
ClickLabel* MakeSettingsLabel(QWidget* parent, const QString& text, int left, int top, int width, int height,
                              bool wrap = false);
QLineEdit* MakeSettingsBox(QWidget* parent, const QString& text, int left, int top, int width, int height = 315);
// An editable drop-down box: the user picks an entry or types any text.
QComboBox* MakeSettingsCombo(QWidget* parent, const QString& text, int left, int top, int width, int height = 345);

// The screen's row of picture buttons, all at one height: each with its
// pressed twin and its caption, a click on either running the button's Click.
template <typename Form>
struct SettingsButton {
    Ctl<ClickLabel> Form::*normal;
    Ctl<ClickLabel> Form::*pressed;
    Ctl<ClickLabel> Form::*caption;
    const char* text;
    int left;
    void (Form::*click)();
};

// A picture button offered or not: not offered, its picture and caption are
// greyed and take no click.
void OfferButton(QWidget* normal, QWidget* pressed, QWidget* caption, bool offered);

template <typename Form, std::size_t N>
void MakeSettingsButtons(Form& form, const SettingsButton<Form> (&buttons)[N], int top) {
    for (const SettingsButton<Form>& b : buttons)
        MakeCaptionedButton(form.Window(), {b.left, top}, QString::fromLatin1(b.text), form.*(b.normal),
                            form.*(b.pressed), form.*(b.caption), [&form, click = b.click] { (form.*click)(); }, 435);
}

}  // namespace qv
