#pragma once
// The message of a save that wrote nothing because the record it rested on
// was changed or deleted at another register after this one showed it.

#include <QString>

#include "db/loaded_record.h"

namespace qv {

// `record` names what was shown, as a sentence begins: "The coupon \"Lunch
// Deal\"". After a change the editor shows the stored record again, after a
// delete it shows none: the message says which.
void TellChangedElsewhere(StoredState state, const QString& record);

// The text of that message.
QString ChangedElsewhereText(StoredState state, const QString& record);

}  // namespace qv
