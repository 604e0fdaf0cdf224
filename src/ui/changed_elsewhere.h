#pragma once
// The message of a write that wrote nothing because the record it rested on
// was changed or deleted at another register after this one showed it.

#include <QString>

#include "db/loaded_record.h"

namespace qv {

// What the register was doing with the record it showed.
enum class ShownRecordUse {
    Save,    // writing the boxes into it
    Delete,  // deleting it
    Take,    // taking it on for what comes next (a customer for a sale)
};

// `record` names what was shown, as a sentence begins: "The coupon \"Lunch
// Deal\"". After a change the screen shows the stored record again, after a
// delete it shows none: the message says which, and what was not done.
void TellChangedElsewhere(StoredState state, const QString& record, ShownRecordUse use = ShownRecordUse::Save);

// The text of that message.
QString ChangedElsewhereText(StoredState state, const QString& record, ShownRecordUse use = ShownRecordUse::Save);

}  // namespace qv
