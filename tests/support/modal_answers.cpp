/*
 * Answers dialogs by handing WhenModal a handler for a form name, so the answers have to be set up
 * before the action that opens the dialog. A handler notes the question, then fills in the box and
 * calls its button handler. The other functions turn the recorded printing and message boxes into
 * lists a test can compare.
 */
#include "support/modal_answers.h"

#include <QLabel>
#include <QLineEdit>

#include "dialogs/input_boxes.h"
#include "dialogs/yes_no_box.h"
#include "ui/msgbox_recorder.h"
#include "ui/screen.h"
#include "platform/printer.h"

namespace qv::test {

void AnswerInputBoxes(const QStringList& answers, QStringList* prompts, QStringList* defaults) {
    for (const QString& answer : answers)
        WhenModal(QStringLiteral("Form43"), [prompts, defaults, answer](Screen& s) {
            // The cast is unchecked and rests on the form name: what opens as Form43 has to be an
            // InputBoxScreen.
            auto& box = static_cast<InputBoxScreen&>(s);
            if (prompts) *prompts << box.Label1->text();
            // Read before setText below replaces what the box offered.
            if (defaults) *defaults << box.Text1->text();
            // Only a null string cancels. An empty but non-null one is typed, clearing the box,
            // and OK is pressed.
            if (answer.isNull()) return box.ImgCom71_Click();
            box.Text1->setText(answer);
            box.ImgCom72_Click();
        });
}

void AnswerYesNo(bool yes, QString* question) {
    WhenModal(QStringLiteral("Form44"), [yes, question](Screen& s) {
        auto& box = static_cast<Form44&>(s);
        if (question) *question = box.Label1->text();
        yes ? box.ImgCom1_Click() : box.ImgCom2_Click();
    });
}

// Appends, so one list can gather the questions of several boxes in turn. Unlike the other
// overload, it needs a list: `questions` must not be null.
void AnswerYesNo(bool yes, QStringList* questions) {
    WhenModal(QStringLiteral("Form44"), [yes, questions](Screen& s) {
        auto& box = static_cast<Form44&>(s);
        *questions << box.Label1->text();
        yes ? box.ImgCom1_Click() : box.ImgCom2_Click();
    });
}

QStringList PrintedTexts() {
    QStringList texts;
    for (const PrintedText& t : PrintRecording().texts) texts << t.text;
    return texts;
}

QMap<QPair<int, int>, QStringList> PrintedPages() {
    QMap<QPair<int, int>, QStringList> pages;
    // The map sorts by document, then page, and a page without text has no entry.
    for (const PrintedText& t : PrintRecording().texts) pages[{t.document, t.page}] << t.text;
    return pages;
}

QStringList MessageTexts() { return MessageTexts(RecordedMsgBoxes()); }

QStringList MessageTexts(const QList<MsgBoxRecord>& shown) {
    QStringList texts;
    for (const MsgBoxRecord& r : shown) texts << r.title + QStringLiteral(": ") + r.prompt;
    return texts;
}

QStringList MessagePrompts() { return MessagePrompts(RecordedMsgBoxes()); }

QStringList MessagePrompts(const QList<MsgBoxRecord>& shown) {
    QStringList prompts;
    for (const MsgBoxRecord& r : shown) prompts << r.prompt;
    return prompts;
}

QList<MsgBoxRecord> MessagesBesidesDisplayWarning() {
    QList<MsgBoxRecord> shown;
    // Tells the warning by its title alone, so whatever else carries that title is left out as
    // well.
    for (const MsgBoxRecord& r : RecordedMsgBoxes())
        if (r.title != QLatin1String("Attention!")) shown << r;
    return shown;
}

}  // namespace qv::test
