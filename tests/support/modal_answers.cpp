#include "support/modal_answers.h"

#include <QLabel>
#include <QLineEdit>

#include "dialogs/input_boxes.h"
#include "ui/screen.h"
#include "platform/printer.h"

namespace qv::test {

void AnswerInputBoxes(const QStringList& answers, QStringList* prompts, QStringList* defaults) {
    for (const QString& answer : answers)
        WhenModal(QStringLiteral("Form43"), [prompts, defaults, answer](Screen& s) {
            auto& box = static_cast<InputBoxScreen&>(s);
            if (prompts) *prompts << box.Label1->text();
            if (defaults) *defaults << box.Text1->text();
            if (answer.isNull()) return box.ImgCom71_Click();
            box.Text1->setText(answer);
            box.ImgCom72_Click();
        });
}

QStringList PrintedTexts() {
    QStringList texts;
    for (const PrintedText& t : PrintRecording().texts) texts << t.text;
    return texts;
}

}  // namespace qv::test
