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

// What a settings screen could read at its load. A screen that could not
// read a row it saves offers no " Submit Changes" until it is opened again
// and reads it: it would store what it shows (its placeholders, switches
// off) over settings it never showed.
class SettingsLoad {
public:
    // A new load: nothing has failed yet.
    void Begin() { complete_ = true; }
    // ReadSettings of a row the screen saves; its failure message also says
    // that nothing can be saved from the screen.
    bool Read(SettingsFile file, const std::function<void()>& read);
    bool Complete() const { return complete_; }
    // For " Submit Changes": true after a complete load; else the user is
    // told why nothing is saved, and false.
    bool AllowsSaving() const;

private:
    bool complete_ = true;
};

// The one row of an opened settings table; a table without a row is a
// failure of its file.
Recordset& SettingsRow(Recordset& table);

// "Info updated succesfully!" after a save; in another language its phrase
// (the English text when the language has none for it).
void ConfirmSettingsSaved();

}  // namespace qv
