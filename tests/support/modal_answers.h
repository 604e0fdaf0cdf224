#pragma once
// The program's input boxes and questions answered the way a cashier would,
// and what it showed and printed read back, for screens under test.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

namespace qv {
struct MsgBoxRecord;  // ui/msgbox_recorder.h
}  // namespace qv

namespace qv::test {

// An answer that presses Cancel.
inline const QString kCancel;

// Answers the next input boxes in order: a null answer presses Cancel, any
// other is typed and OK pressed. Each box's prompt is added to `prompts`, and
// the text the box offered to `defaults`, where given; both must outlive the
// boxes.
void AnswerInputBoxes(const QStringList& answers, QStringList* prompts, QStringList* defaults = nullptr);

// Answers the next Yes/No question: Yes or No pressed. Its text is kept in
// `question`, or added to `questions`, where given (it must outlive the box).
void AnswerYesNo(bool yes, QString* question = nullptr);
void AnswerYesNo(bool yes, QStringList* questions);

// The texts printed on the recording device, in the order printed; and
// those of each page, by document and page.
QStringList PrintedTexts();
QMap<QPair<int, int>, QStringList> PrintedPages();

// The messages shown (recorded, unless given), each as "title: prompt", or
// as its prompt.
QStringList MessageTexts();
QStringList MessageTexts(const QList<MsgBoxRecord>& shown);
QStringList MessagePrompts();
QStringList MessagePrompts(const QList<MsgBoxRecord>& shown);
// The messages shown but the warning about the small display the tests run
// on, which every start of the main screen gives.
QList<MsgBoxRecord> MessagesBesidesDisplayWarning();

}  // namespace qv::test
