#pragma once
// The load of the chosen language's phrases at start-up.

#include "ui/phrases.h"

namespace qv {

// Loads the phrases of LanguageName into PhraseTable from the language file:
// in each phrase table the first row whose Language equals the name exactly.
// A failure (no file, a missing table or column, a Null phrase) ends the
// load where it happens and is thrown to the caller; the phrases stored
// before it stay. Returns normally when every table was read.
void LoadLanguagePhrases();

}  // namespace qv
