#pragma once
// The program's input boxes answered the way a cashier would, and what it
// printed read back, for screens under test.

#include <QString>
#include <QStringList>

namespace qv::test {

// An answer that presses Cancel.
inline const QString kCancel;

// Answers the next input boxes in order: a null answer presses Cancel, any
// other is typed and OK pressed. Each box's prompt is added to `prompts`, and
// the text the box offered to `defaults`, where given; both must outlive the
// boxes.
void AnswerInputBoxes(const QStringList& answers, QStringList* prompts, QStringList* defaults = nullptr);

// The texts printed on the recording device, in the order printed.
QStringList PrintedTexts();

}  // namespace qv::test
