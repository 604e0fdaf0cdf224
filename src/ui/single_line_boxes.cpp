#include "ui/single_line_boxes.h"

#include <QLineEdit>
#include <QValidator>

#include "platform/text.h"

namespace qv {
namespace {

// One line, and no control character pasted along (a BEL or an ESC would
// be stored, and printed as a box).
QString BoxLine(const QString& text) { return SingleLine(WithoutControlCharacters(text)); }

// A box runs its validator on every change of its text, typed, pasted or
// set by code, and takes the text the validator gives back.
class SingleLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        const QString line = BoxLine(input);
        if (line != input) {
            pos = int(BoxLine(input.left(pos)).size());
            input = line;
        }
        return Acceptable;
    }
};

}  // namespace

void KeepBoxSingleLine(QLineEdit* box) {
    // A box that checks its text already (a number box) keeps its own rule.
    if (!box->validator()) box->setValidator(new SingleLineValidator(box));
}

void KeepBoxesSingleLine(QWidget* window) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) KeepBoxSingleLine(box);
}

}  // namespace qv
