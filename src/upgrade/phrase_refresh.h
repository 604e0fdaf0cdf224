#pragma once
// The translations of the previous version carried into the language file,
// at the end of an upgrade run in a language other than English.

namespace qv {

// The previous version's language file, in the form the program names
// fixed files.
inline constexpr const char* PreviousLanguageFile = "C:\\pos\\tz228.mdb";

// Appends the rows of the previous language file's 20 phrase tables that
// the program's own do not have: no row of a language whose name ends in
// " (Beta)", none without a name, no "English" row but in AtoB, C and
// DtoE, and no row of a language the table already holds (names compared
// trimmed and upper-cased), so the language box lists every language once.
// Each source column goes into the column of its name. Nothing happens
// when either file is missing. Each table is one transaction. Throws
// DbError.
void RefreshPhraseTables();

}  // namespace qv
