/*
 * Asks a question in a modal box and hands the answer back through the shared YesNoAnswer.
 * YesNoBox loads the box, sets the question and waits; both buttons and the window's close go
 * through Answer, which stores the result and unloads the box, and YesNoBox then returns what was
 * stored.
 */
#include "dialogs/yes_no_box.h"

#include <QLabel>

#include "ui/controls.h"
#include "ui/dialog_results.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/caption_fitting.h"
#include "ui/phrases.h"

namespace qv {

QString YesNoBox(const QString& question) {
    Form44& box = screen<Form44>();
    // Loading comes first, as Label1 has to exist before it can take the question.
    box.Load();
    box.Label1->setText(question);
    box.ShowModal();
    return YesNoAnswer;
}

void Form44::BuildControls() {
    QWidget* w = Window();
    SetBackColor(w, VbColor(0x00F4ECE5));
    Label1 = MakeLabel(w, QString(), 120, 120, 4815, 855, ScreenFont(QStringLiteral("Tahoma"), 8.25, true));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    MakeCaptionedButton(w, {840, 1200, 1575, 630}, QStringLiteral("Yes"), ImgCom1, ClkImgCom1, Label2,
                        [this] { ImgCom1_Click(); });
    MakeCaptionedButton(w, {2640, 1200, 1575, 630}, QStringLiteral("No"), ImgCom2, ClkImgCom2, Label3,
                        [this] { ImgCom2_Click(); });
}

void Form44::Form_Load() {
    Resize(5055, 1920);
    CenterForm(*this);
    if (!LanguageIsEnglish()) {
        Label2->setText(Phrase(QStringLiteral("UtoZ.Yes")));
        Label3->setText(Phrase(QStringLiteral("KtoN.no")));
        FitCaption(Label2);
        FitCaption(Label3);
    }
}

void Form44::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Answer("vbYes");
}

void Form44::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    Answer("vbNo");
}

void Form44::Form_CloseRequest() { Answer("vbNo"); }

void Form44::Answer(const char* answer) {
    // Stored before the box unloads, so it is in place when YesNoBox reads it.
    YesNoAnswer = QLatin1String(answer);
    Unload();
}

}  // namespace qv
