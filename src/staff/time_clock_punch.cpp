/*
 * Turns an employee number into one stored punch. A press of the button finds the employee, shows
 * the names, hands the number and the current time to Punch and shows the six fields that come
 * back. Punch alone chooses the field and writes it; this screen shows the outcome and tells when
 * the day is full. Of the boxes only Text1 is read, the others are for display.
 */
#include "staff/time_clock_punch.h"

#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include "db/table_openers.h"
#include "mainscreen/main_screen.h"
#include "platform/clock.h"
#include "staff/employee_editor.h"
#include "staff/time_clock.h"
#include "ui/caption_fitting.h"
#include "ui/controls.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/regional.h"

namespace qv {
namespace {

// The little clock face beside the employee's boxes.
QPixmap ClockPicture(int size) {
    QPixmap picture(size, size);
    // A new QPixmap has undefined content, so the corners around the circle must be cleared first.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 90), 3));
    p.setBrush(Qt::white);
    const QPointF middle(size / 2.0, size / 2.0);
    p.drawEllipse(middle, size / 2.0 - 3, size / 2.0 - 3);
    // The hands come after the circle, whose white filling would cover them. y grows downwards: at
    // a size of 72 the long hand goes 23 up, the short one about 16 right and 6 down.
    p.drawLine(middle, middle + QPointF(0, -size * 0.32));
    p.drawLine(middle, middle + QPointF(size * 0.22, size * 0.08));
    return picture;
}

}  // namespace

void Form19::BuildControls() {
    // The time boxes start at 30 and step by 1060 + 45 = 1105, so the sixth ends at 6615 of the
    // 6660 twips.
    BuildBoxes({kDesignWidth, kDesignHeight, 120, 2220, 2400, 2880, 30, 2400, 1060, 45},
               QStringLiteral("Date and time"));
    Text9->setReadOnly(true);
    QWidget* w = Window();
    auto* picture = new ClickLabel(w);
    Place(picture, 5460, 600, 1080, 1080);
    // Place counts in twips but a pixmap in pixels, hence the conversion of the same 1080.
    picture->setPixmap(ClockPicture(TwipsToPixels(1080)));
    Image1 = picture;
    MakeCaptionedButton(w, {2160, 3000, 2340, 1215}, QStringLiteral(" Punch In/Out"), ImgCom2, ClkImgCom2, Label30,
                        [this] { ImgCom2_Click(); });
    MakeCaptionedButton(w, {kDesignWidth - 120 - 1335, kDesignHeight - 120 - 1095, 1335, 1095},
                        QStringLiteral(" Main Menu"), ImgCom1, ClkImgCom1, Label13, [this] { ImgCom1_Click(); });
}

void Form19::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    // When the screen came up; it is not refreshed.
    const QDateTime now = Now();
    Text9->setText(ShortDate(now.date()) + QStringLiteral("  ") + PunchTimeText(now.time()));
}

void Form19::TranslateCaptions() {
    TranslateBoxCaptions(QStringLiteral("DtoE.DateTime"));
    Label30->setText(Phrase(QStringLiteral("PmtoR.PIO")));
    Label13->setText(Phrase(QStringLiteral("KtoN.MainMenu")));
    for (ClickLabel* l : {Label4.get(), Label1.get(), Label2.get(), Label5.get(), Label3.get(), Label8.get(),
                          Label6.get(), Label9.get(), Label7.get(), Label10.get(), Label30.get(), Label13.get()})
        FitCaption(l);
}

void Form19::PunchInOut() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    {
        // The employee table is closed at the end of this block, before Punch opens the database
        // for its own transaction.
        auto employees = OpenEmployee();
        if (!Form17::FindEmployee(employees.rs(), Text1->text())) {
            // Nothing is written; the boxes keep what they showed.
            MsgBox(Tr(QStringLiteral("No such employee number!"), QStringLiteral("KtoN.NSE"), QStringLiteral("!")),
                   vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
            return;
        }
        Text2->setText(employees->Text(QStringLiteral("empfn")));
        Text10->setText(employees->Text(QStringLiteral("empln")));
    }
    // The clock is read anew, so the stored time can be later than the one in Text9. The first
    // press of a day fills in1, the second out1; once all six are filled, a further press writes
    // nothing.
    const PunchResult punched = Punch(Text1->text(), Now());
    // Shown before the limit message, so a full day's six times already stand in the boxes behind
    // it.
    ShowTimes(punched.times);
    if (punched.limitReached)
        MsgBox(Tr(QStringLiteral("You can't punch in/out anymore today, the limit of breaks was reached already!"),
                  QStringLiteral("UtoZ.YCP"), QStringLiteral("!")),
               vbCritical, QStringLiteral("Restaurant Quorvel"));
}

void Form19::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    ShowMainScreen();
}

}  // namespace qv
