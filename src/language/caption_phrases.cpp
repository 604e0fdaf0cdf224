/*
 * Puts phrases on controls of different kinds by finding each control's Qt class and calling the
 * setter that class has for its caption.
 */
#include "language/caption_phrases.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/caption_fitting.h"
#include "ui/phrases.h"

namespace qv {

void SetCaptionPhrases(std::initializer_list<CaptionPhrase> table) {
    for (const CaptionPhrase& c : table) {
        // A null key skips the lookup, so the caption is the suffix alone, empty by default.
        const QString text =
            (c.key ? Phrase(QString::fromLatin1(c.key)) : QString()) + QString::fromLatin1(c.suffix);
        // A null control, or one of no listed class, matches no branch and is passed over
        // silently.
        if (auto* label = qobject_cast<QLabel*>(c.control))
            SetFittedCaption(label, text);
        else if (auto* frame = qobject_cast<QGroupBox*>(c.control))
            frame->setTitle(text);
        else if (auto* box = qobject_cast<QLineEdit*>(c.control))
            box->setText(text);
        else if (auto* combo = qobject_cast<QComboBox*>(c.control))
            combo->setEditText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(c.control))
            button->setText(text);
    }
}

}  // namespace qv
