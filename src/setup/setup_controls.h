#pragma once
// The look the settings screens share: red 229, green 236, blue 244 behind
// everything, captions in bold Tahoma 8.25 pt, text and combo boxes in bold
// Tahoma 9.75 pt on grey. Places are in twips, inside the parent.

#include <QString>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace qv {

class ClickLabel;
class Screen;

// The window: its designed size and ground colour.
void DesignSettingsScreen(Screen& screen, int width, int height);
QGroupBox* MakeSettingsFrame(QWidget* parent, const QString& caption, int left, int top, int width, int height);
// A caption; `wrap` lets a long one run over several lines.
ClickLabel* MakeSettingsLabel(QWidget* parent, const QString& text, int left, int top, int width, int height,
                              bool wrap = false);
QLineEdit* MakeSettingsBox(QWidget* parent, const QString& text, int left, int top, int width, int height = 315);
// An editable drop-down box: the user picks an entry or types any text.
QComboBox* MakeSettingsCombo(QWidget* parent, const QString& text, int left, int top, int width, int height = 345);

}  // namespace qv
