#pragma once
// A caption stays inside the box its screen gives it. A label whose caption
// fits draws it itself, exactly as designed; one whose caption does not fit
// has it wrapped within its box (a word too long for a line broken inside
// it) and, where the box holds fewer lines than that, cut with an ellipsis
// at the end of its last line. The label's text stays the whole caption:
// only the drawing keeps to the box.

#include <QRect>
#include <QString>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qv {

// How a label's caption is drawn.
struct ShownCaption {
    QStringList lines;     // as drawn, the last one ending in "…" when cut
    QRect rect;            // where the text stands, in the label's coordinates
    bool laidOut = false;  // false: the label draws its caption itself
    bool cut = false;
};
ShownCaption CaptionAsShown(const QLabel* label);

// The label keeps its caption inside its box from now on, whatever caption
// it is given later. Labels showing a picture or rich text are left alone.
void KeepCaptionInBox(QLabel* label);
// A frame's caption likewise: cut with an ellipsis where it is wider than
// the frame.
void KeepTitleInBox(QGroupBox* frame);
QString TitleAsShown(const QGroupBox* frame);
// A command button's caption likewise: a caption that fits is drawn by the
// button itself; one that does not is wrapped within the button's face and
// cut with an ellipsis there.
void KeepCaptionInBox(QPushButton* button);
ShownCaption CaptionAsShown(const QPushButton* button);
// Every label, frame and command button of the window.
void KeepCaptionsInBoxes(QWidget* window);
// A label that draws its caption in a way of its own (as bars, say) is left
// to draw it, kept in its box or not: its caption's width in letters says
// nothing of what it draws.
void LetLabelDrawItself(QLabel* label);

// A box that offers a prompt as its text ("Select or create a new class"):
// while it holds the prompt and does not have the focus, the prompt is shown
// in a font lowered until it fits (7 pixels at the smallest) and, past that,
// cut with an ellipsis. Any other text is shown as the box shows it.
void KeepPromptInBox(QLineEdit* box, const QString& prompt);
void KeepPromptInBox(QComboBox* box, const QString& prompt);
// How the box shows its text now: the font's pixel size and the text.
struct ShownPrompt {
    int pixelSize = 0;
    QString text;
};
ShownPrompt PromptAsShown(const QLineEdit* box);

}  // namespace qv
