#pragma once
// A caption stays inside the box its screen gives it. A label whose caption
// fits draws it itself, exactly as designed; one whose caption does not fit
// has it wrapped within its box (a word too long for a line broken inside
// it, the break marked with a hyphen) and, where the box holds fewer lines
// than that, cut with an ellipsis at the end of its last line. A caption
// that carries a value (a date, a register, a table's name) is drawn in a
// smaller font first, so that the value is read whole wherever a smaller
// font can show it. The label's text stays the whole caption: only the
// drawing keeps to the box.

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qv {

// How a label's caption is drawn.
struct ShownCaption {
    QStringList lines;     // as drawn, the last one ending in "…" when cut
    QRect rect;            // where the text stands, in the label's coordinates
    QFont font;            // the font it is drawn in
    bool laidOut = false;  // false: the label draws its caption itself
    bool cut = false;
};
ShownCaption CaptionAsShown(const QLabel* label);

// The label keeps its caption inside its box from now on, whatever caption
// it is given later. Labels showing a picture or rich text are left alone.
void KeepCaptionInBox(QLabel* label);
// The label's caption carries a value: where it does not fit, it is drawn
// in the largest font down to the smallest (7 pixels) in which it fits its
// box whole, and only past that wrapped and cut. Kept in its box from now on.
void KeepValueInBox(QLabel* label);
// A caption lying on a picture button (`picture`, the button's normal
// picture): FitCaption fits it to the button's face, over as many lines as
// the face holds, rather than to the box it was given.
void PlaceOnButton(QLabel* caption, QWidget* picture);
// The picture button the caption lies on; none for any other label.
QWidget* ButtonUnder(const QLabel* caption);
// A frame's caption likewise: cut with an ellipsis where it is wider than
// the frame.
void KeepTitleInBox(QGroupBox* frame);
QString TitleAsShown(const QGroupBox* frame);
// A command button's caption likewise: a caption that fits is drawn by the
// button itself; one that does not is wrapped within the button's face and
// cut with an ellipsis there.
void KeepCaptionInBox(QPushButton* button);
ShownCaption CaptionAsShown(const QPushButton* button);
// A check box's or an option's caption likewise, beside its indicator: it
// names what the box stands for (a table), so it shrinks before it is cut.
void KeepCaptionInBox(QCheckBox* box);
void KeepCaptionInBox(QRadioButton* option);
ShownCaption CaptionAsShown(const QCheckBox* box);
ShownCaption CaptionAsShown(const QRadioButton* option);
// Every label, frame, command button, check box and option of the window.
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
