#pragma once
// The key press of a type-ahead box: a key that takes back (Backspace, Escape,
// DEL) disarms completion, so that a completed text can be shortened; any
// other key arms it again while the register's type-ahead setting is on. A
// box still empty (or blank) changes nothing.

#include <QString>

#include "platform/text.h"
#include "ui/type_ahead_state.h"

namespace qv {

inline void ArmTypeAhead(const QString& boxText, int keyAscii) {
    if (TrimSpaces(boxText).isEmpty()) return;
    if (keyAscii == 8 || keyAscii == 27 || keyAscii == 127) {
        AutoCompleteArmed = false;
    } else if (AutoCompleteEnabled) {
        AutoCompleteArmed = true;
    }
}

}  // namespace qv
