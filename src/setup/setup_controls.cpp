/*
 * Builds the widgets of the settings screens in one shared look, from positions in twips relative
 * to the parent. Each Make function creates its control under the given parent, which owns it as
 * usual in Qt, styles it, places it and returns it for the screen to keep. Text and combo boxes
 * share their colours through GreyBox.
 */
#include "setup/setup_controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "ui/controls.h"
#include "ui/screen.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");

// The palette is read after the two colours are set, so they are kept and only the disabled text
// colour is replaced.
void GreyBox(QWidget* box) {
    box->setFont(ScreenFont(kTahoma, 9.75, true));
    SetBackColor(box, VbColor(0x00C0C0C0));
    SetForeColor(box, Qt::black);
    // A box that is shut shows it: its text greys out, as its caption does.
    QPalette p = box->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    box->setPalette(p);
}

}  // namespace

// The pressed twin is switched along with the others because it takes clicks too.
void OfferButton(QWidget* normal, QWidget* pressed, QWidget* caption, bool offered) {
    for (QWidget* w : {normal, pressed, caption}) w->setEnabled(offered);
}

void DesignSettingsScreen(Screen& screen, int width, int height) {
    screen.Resize(width, height);
    // VB colours hold blue in the high byte and red in the low one: F4 is blue 244, EC green 236
    // and E5 red 229.
    SetBackColor(screen.Window(), VbColor(0x00F4ECE5));
}

QGroupBox* MakeSettingsFrame(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setFont(ScreenFont(kTahoma, 8.25, true));
    Place(frame, left, top, width, height);
    return frame;
}

ClickLabel* MakeSettingsLabel(QWidget* parent, const QString& text, int left, int top, int width, int height,
                              bool wrap) {
    ClickLabel* label = MakeLabel(parent, text, left, top, width, height, ScreenFont(kTahoma, 8.25, true));
    label->setWordWrap(wrap);
    // A wrapped text starts at the top, a single line is centred in its height. A caller that
    // wants another alignment sets it afterwards, as the tax name captions do.
    label->setAlignment(Qt::AlignLeft | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
    return label;
}

QLineEdit* MakeSettingsBox(QWidget* parent, const QString& text, int left, int top, int width, int height) {
    auto* box = new QLineEdit(text, parent);
    GreyBox(box);
    Place(box, left, top, width, height);
    return box;
}

QComboBox* MakeSettingsCombo(QWidget* parent, const QString& text, int left, int top, int width, int height) {
    auto* box = new QComboBox(parent);
    // This must come first: the completer and the edit text below belong to the line edit that an
    // editable box has.
    box->setEditable(true);
    // What is typed stays typed: the screen's own rules decide what it names.
    box->setCompleter(nullptr);
    // Otherwise pressing Enter would add the typed text to the list, and it would then pass for a
    // listed entry.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(20);
    GreyBox(box);
    Place(box, left, top, width, height);
    // The text is shown without being an item, so a prompt can stand in a box whose list is empty.
    box->setEditText(text);
    return box;
}

}  // namespace qv
