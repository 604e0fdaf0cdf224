#pragma once
// The settings rows as the setup screens read and write them: the
// register's own Setup row, the shop's Setup6 row in the shared file and
// the language list of the language file. A screen opens a row at its load
// and again at its save, and never keeps fields in between.

#include <functional>

namespace qv {

class Recordset;

enum class SettingsFile {
    Local,     // the register's own file (Setup)
    Shared,    // the shared file DatabasePath names (Setup6)
    Language,  // the language file (the phrase table AtoB)
};

// Runs one read or write of a settings file. A failure of the file, its
// table, its row or a field is shown in one message that names the file
// (titled "Error") and gives false; the caller then stops what needs it.
bool ReadSettings(SettingsFile file, const std::function<void()>& read);
bool SaveSettings(SettingsFile file, const std::function<void()>& write);

// The one row of an opened settings table; a table without a row is a
// failure of its file.
Recordset& SettingsRow(Recordset& table);

// "Info updated succesfully!" after a save; in another language its phrase
// (the English text when the language has none for it).
void ConfirmSettingsSaved();

}  // namespace qv
