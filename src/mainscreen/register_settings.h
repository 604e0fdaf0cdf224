#pragma once
// The register's settings: one pass over the local Setup row at every load of
// the main screen copies them into the process-wide state.

#include <QString>
#include <array>
#include <optional>

namespace qv {

// What the pass found that the main screen shows.
struct ScreenSettings {
    QString tax1, tax2;  // tax names; tax2 "none" means a single tax
    bool taxesRead = false;
    int decimals = 0;  // the stored decimals, 0 when unreadable
};

// Reads the local Setup row into the settings globals (LanguageName,
// TaxCodependent, PolePort, ..., DatabasePath), stamps it with the program's
// version and takes the cash-drawer codes apart. A field that is missing or
// does not convert leaves its setting as it was.
//
// A stored database path that is not a ".mdb" file this register can work on
// (missing, damaged, read-only, ...) is refused with a message naming the file
// and the reason, and this run uses the register's own file; the stored path
// is kept, so the register goes back to the shared file once it is usable.
// A shared file that Repair Database at another register is building anew
// is waited for instead; when the register cannot wait for the end, it says
// so and the program ends (ProgramEnding), never working on its own file.
ScreenSettings LoadRegisterSettings();

// The database path alone, read into DatabasePath as the pass above reads it
// (refused alike): the shared file the settings name now.
void LoadDatabasePath();

// The number a text starts with, blanks ignored ("2.2997", " 2.29abc"); 0 when
// it starts with none.
double LeadingNumber(const QString& text);

// The currency symbol of a Curency setting ("country - name - symbol"): its
// third part, trimmed; none when it has fewer than three parts.
std::optional<QString> CurrencySymbolOf(const QString& curency);

// The five codes of a stored "dec" or "hex" cashdrawerstring, after its
// kind: the codes between ";", missing ones empty, any beyond the fifth
// left out.
std::array<QString, 5> SplitDrawerCodes(const QString& stored);

// Takes a stored cashdrawerstring apart into DrawerCodeMode and DrawerCodes
// ("dec27;112;0;25;250", "hex1B;70;00;19;FA", "con" + text); any other form
// leaves them as they were.
void ParseDrawerCodes(const QString& stored);

}  // namespace qv
