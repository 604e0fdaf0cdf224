#pragma once
// What the punch screen and the time-clock entry editor have alike: a date
// box, the employee's number and names, and the day's six time boxes under
// their IN and OUT captions, grey boxes with black bold text beside bold
// captions.

#include <QList>
#include <QStringList>

#include "ui/screen.h"

class QLineEdit;

namespace qv {

class ClickLabel;

class TimeClockScreen : public Screen {
public:
    using Screen::Screen;

    Ctl<QLineEdit> Text9{this};   // the date (and time)
    Ctl<QLineEdit> Text1{this};   // the employee's number
    Ctl<QLineEdit> Text2{this};   // empfn
    Ctl<QLineEdit> Text10{this};  // empln
    // in1, out1, in2, out2, in3, out3
    Ctl<QLineEdit> Text3{this}, Text4{this}, Text5{this}, Text6{this}, Text7{this}, Text8{this};

    Ctl<ClickLabel> Label4{this}, Label1{this}, Label2{this}, Label5{this};
    // "IN", "OUT", "IN", "OUT", "IN", "OUT" from left to right
    Ctl<ClickLabel> Label3{this}, Label8{this}, Label6{this}, Label9{this}, Label7{this}, Label10{this};

    // The six time boxes, in1 .. out3.
    QList<QLineEdit*> TimeBoxes();
    QStringList TimeBoxTexts();

protected:
    // Where the boxes stand, in twips.
    struct BoxLayout {
        int screenWidth, screenHeight;
        int captionLeft, captionWidth, boxLeft, boxWidth;  // the date, number and name rows
        int timesLeft, timesTop, timeWidth, timeGap;       // the row of six time boxes
    };
    void BuildBoxes(const BoxLayout& layout, const QString& dateCaption);
    // Each box shows its field, an empty field an empty box.
    void ShowTimes(const QStringList& times);
    // The captions of the boxes in the chosen language, the date's caption
    // by `dateKey`.
    void TranslateBoxCaptions(const QString& dateKey);
};

}  // namespace qv
